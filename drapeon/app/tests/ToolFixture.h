// The fixture of the editing tool tests: a running program with one selected layer, mouse
// messages sent at model points, and small scene objects made on the frame's points.
#pragma once
#include "DrapeonTesting.h"

#include "FabricGrid.h"
#include "Layer.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include <cmath>

class Tools : public CDrapeonProgramTest {
protected:
    void SetUp() override
    {
        CDrapeonProgramTest::SetUp();
        View()->SetWindowPos(nullptr, 0, 0, 400, 400, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
        m_layer = new CLayer;
        Frame()->AppendLayer(m_layer);
        View()->m_pSelLayer = m_layer;
    }
    void TearDown() override
    {
        ::ClipCursor(nullptr);
        CDrapeonProgramTest::TearDown();
    }
    // The window pixel of a model point at the view's zoom and offsets.
    CPoint Pixel(float x, float y) const
    {
        CDrapeonView* v = View();
        float w = (float)v->m_cxClient, h = (float)v->m_cyClient;
        float perUnit = (h < w ? h : w) * v->m_fScale / 200;
        float xw = (x - v->m_ptPan.m_fX - v->m_ptZoomCentre.m_fX) * perUnit + w / 2;
        float yw = h / 2 - (y - v->m_ptPan.m_fY - v->m_ptZoomCentre.m_fY) * perUnit;
        return CPoint((int)lroundf(xw), (int)lroundf(yw));
    }
    void Send(UINT msg, float x, float y, UINT flags = 0)
    {
        CPoint p = Pixel(x, y);
        View()->SendMessage(msg, flags, MAKELPARAM(p.x, p.y));
    }
    void Click(float x, float y, UINT flags = 0)
    {
        Send(WM_LBUTTONDOWN, x, y, flags | MK_LBUTTON);
        Send(WM_LBUTTONUP, x, y, flags);
    }
    void Right(UINT flags = 0) { View()->SendMessage(WM_RBUTTONDOWN, flags | MK_RBUTTON, MAKELPARAM(5, 5)); }
    // A square outline of new scene points in the layer.
    COutlinePart* Square(float x0, float y0, float side)
    {
        COutlinePart* o = new COutlinePart;
        Frame()->AddOutline(o);
        o->SetPoints({AddFramePoint(x0, y0), AddFramePoint(x0 + side, y0), AddFramePoint(x0 + side, y0 + side),
                      AddFramePoint(x0, y0 + side)});
        o->RebuildCurve();
        m_layer->AddOutline(o);
        return o;
    }
    // A straight line of two new scene points in the layer.
    CTopstitchLine* Line(float x0, float y0, float x1, float y1)
    {
        CTopstitchLine* line = new CTopstitchLine;
        Frame()->AddTopstitchLine(line);
        const StitchPair pattern[2] = {{2, 5}, {1, 7}};
        line->Assign({AddFramePoint(x0, y0), AddFramePoint(x1, y1)}, pattern, 2, 3);
        line->Recompute();
        m_layer->AddTopstitchLine(line);
        return line;
    }
    void Corners(COutlinePart* o)
    {
        for (int i = 0; i < o->GetPointCount(); i++)
            o->GetPoint(i)->m_nType = CControlPoint::pointCorner;
        o->RebuildCurve();
    }
    CLayer* m_layer = nullptr;
};
