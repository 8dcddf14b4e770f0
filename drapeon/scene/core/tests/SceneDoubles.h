// Stand-ins of the scene tests for the main frame's point list and the view: a point store of
// the test's own and a view whose selected layer, undo snapshots, modified marks and repaints
// the test sets and counts.
#pragma once
#include "SceneHost.h"
#include "ViewZoom.h"

#include <gtest/gtest.h>

#include <cstdlib>

// A click, or any point given by value, at (x, y).
inline CControlPoint ClickAt(float x, float y)
{
    CControlPoint p;
    p.m_fX = x;
    p.m_fY = y;
    return p;
}

class CTestView : public CSceneView {
public:
    bool SelectedLayerHasPoint(const CControlPoint*) const override { return false; }
    // A window of 200 x 200 pixels, as without a view.
    void ModelToWindow(float x, float y, float fFactor, int* pxw, int* pyw) override
    {
        *pxw = (int)(100 + x * fFactor);
        *pyw = std::abs((int)(100 - y * fFactor));
    }
    bool HasSelectedLayer() const override { return m_bLayerSelected; }
    void TakeUndoSnapshot() override { m_nSnapshots++; }
    void MarkModified() override { m_nModified++; }
    void Invalidate(bool bErase) override { (bErase ? m_nErased : m_nRepainted)++; }

    bool m_bLayerSelected = true;
    int m_nSnapshots = 0, m_nModified = 0, m_nErased = 0, m_nRepainted = 0;
};

// Registers the store and the view for the test's lifetime; zoom 1 unless the test sets one.
class SceneTest : public ::testing::Test {
protected:
    SceneTest()
    {
        SetScenePoints(&m_points);
        SetSceneView(&m_view);
    }
    ~SceneTest() override
    {
        SetScenePoints(nullptr);
        SetSceneView(nullptr);
        SetViewZoomSource(nullptr);
    }
    // A point of the scene without tangents.
    CControlPoint* Point(float x, float y)
    {
        CControlPoint* p = new CControlPoint;
        p->m_fX = x;
        p->m_fY = y;
        p->m_fDx1 = p->m_fDy1 = p->m_fDx2 = p->m_fDy2 = 0;
        m_points.AddPoint(p);
        return p;
    }
    void SetZoom(float fZoom)
    {
        m_fZoom = fZoom;
        SetViewZoomSource(&m_fZoom);
    }

    CScenePointStore m_points;
    CTestView m_view;
    float m_fZoom = 1;
};
