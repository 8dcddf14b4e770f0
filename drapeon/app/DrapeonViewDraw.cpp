// The drawing tools of the 3D view: outlines and topstitch lines from clicked points (a click
// on a scene point reuses it, so neighbours share their boundary), offset copies of a line,
// lines along an outline section and the narrow adjacent-face grid along a section.
//
// Ownership: entries of m_drawPoints that the frame's point list holds are the frame's; the
// others (the rubber-band point last) are the view's until the object is made.
#include "DrapeonView.h"

#include "DrapeonDoc.h"
#include "FabricGrid.h"
#include "Layer.h"
#include "MainFrm.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

#include <algorithm>
#include <cmath>

namespace {
// 1 when p lies on the side of the polyline that a positive offset moves to (the right of its
// direction, as OffsetPoint goes), -1 on the other; judged at the segment nearest p.
float SideOfPolyline(const CControlPoint& p, const CPointArray& line)
{
    if (line.size() < 2)
        return 1;
    float x = p.m_fX, y = p.m_fY;
    int i = NearestOutlinePoint(&x, &y, line);
    if (i < 1)
        i = 1;
    const CControlPoint& a = line[i - 1];
    const CControlPoint& b = line[i];
    double cross = ((double)b.m_fX - a.m_fX) * ((double)p.m_fY - a.m_fY) - ((double)b.m_fY - a.m_fY) * ((double)p.m_fX - a.m_fX);
    return cross > 0 ? -1.0f : 1.0f;
}
} // namespace

void CDrapeonView::BeginDrawOutline()
{
    DropDrawPoints(m_drawPoints);
    m_nTool = toolOutline;
    m_nSelPoint = -1;
}

void CDrapeonView::OffsetPolyline(CPointArray& dst, const CPointRow& src, float d)
{
    size_t n = src.size();
    dst.resize(n);
    if (n == 0)
        return;
    if (n == 1) {
        dst[0] = *src[0];
        return;
    }
    for (size_t k = 0; k + 1 < n; k++) {
        const CControlPoint& b = *src[n - 1 - k];
        const CControlPoint& a = *src[n - 2 - k];
        CControlPoint q = b;
        OffsetPoint(&q.m_fX, &q.m_fY, b.m_fX, b.m_fY, a.m_fX, a.m_fY, b.m_fX, b.m_fY, 0, d);
        dst[k] = q;
    }
    const CControlPoint& a = *src[0];
    const CControlPoint& c = *src[1];
    CControlPoint q = a;
    OffsetPoint(&q.m_fX, &q.m_fY, a.m_fX, a.m_fY, a.m_fX, a.m_fY, c.m_fX, c.m_fY, 0, d);
    dst[n - 1] = q;
}

// ---- outlines

void CDrapeonView::PressOutline(const CControlPoint& p, UINT nFlags)
{
    CMainFrame* pFrame = GetMainFrame();
    ConfineMouse();
    m_nSelPoint = -1;
    int nIndex = -1, nKind = 0;
    bool bHit = HitScenePoint(p, &nIndex, &nKind);
    CControlPoint* q = nullptr;
    int nSegment = -1;
    if (SelectedLayerVisible() && m_pSelOutline != nullptr && !bHit && m_bCapturePoint &&
        m_pSelOutline->HitSegment(p, &nSegment)) {
        // The new point goes into the outline's edge, and the new outline starts on it.
        TakeUndoSnapshot();
        q = new CControlPoint(p.m_fX, p.m_fY, 0);
        pFrame->AddPoint(q);
        m_pSelOutline->InsertPointAt(q, nSegment + 1);
        m_pSelOutline->RebuildCurve();
        m_pSelOutline->RebuildMeshIfShown();
        m_pSelOutline->SetListsDirty(1);
        MarkModified();
        Repaint();
    } else if (bHit && nKind == pointOfOutline && m_bCapturePoint) {
        q = pFrame->GetPoint(nIndex);
    } else {
        q = NewPointAt(p, nFlags);
    }
    if (!m_drawPoints.empty() && !pFrame->HasPoint(m_drawPoints.back())) {
        delete m_drawPoints.back();
        m_drawPoints.pop_back();
    }
    m_drawPoints.push_back(q);
    m_drawPoints.push_back(new CControlPoint(p.m_fX, p.m_fY, 0));
    m_nClickCount++;
    Repaint();
}

void CDrapeonView::MoveOutline(const CControlPoint& p)
{
    if (m_nClickCount <= 0 || m_drawPoints.empty())
        return;
    CControlPoint* last = m_drawPoints.back();
    if (last->m_fX == p.m_fX || last->m_fY == p.m_fY)
        return;
    if (!GetMainFrame()->HasPoint(last)) {
        last->m_fX = p.m_fX;
        last->m_fY = p.m_fY;
    }
    Repaint();
}

void CDrapeonView::DblClkOutline()
{
    CMainFrame* pFrame = GetMainFrame();
    TakeUndoSnapshot();
    for (int i = 0; i < 2 && !m_drawPoints.empty(); i++) {
        if (pFrame->HasPoint(m_drawPoints.back()))
            break;
        delete m_drawPoints.back();
        m_drawPoints.pop_back();
    }
    if (m_pSelLayer != nullptr && !m_drawPoints.empty()) {
        for (CControlPoint* q : m_drawPoints)
            if (!pFrame->HasPoint(q))
                pFrame->AddPoint(q);
        COutlinePart* o = new COutlinePart;
        o->SetPoints(m_drawPoints);
        o->RebuildCurve();
        o->ApplyFabric("");
        o->SetListsDirty(1);
        pFrame->AddOutline(o);
        m_pSelLayer->AddOutline(o);
        m_drawPoints.clear();
        m_nClickCount = 0;
    } else {
        DropDrawPoints(m_drawPoints);
        m_nClickCount = 0;
    }
    MarkModified();
    Repaint();
    UpdateThumbnailAndPopup();
    m_nTool = toolSelect;
    UpdateToolPanel();
    ReleaseMouse();
}

void CDrapeonView::RightOutline()
{
    int c = m_nClickCount;
    if (c >= 1 && c < (int)m_drawPoints.size()) {
        DeleteIfNew(m_drawPoints[c - 1]);
        m_drawPoints.erase(m_drawPoints.begin() + (c - 1));
        m_nClickCount--;
        if (c == 1) {
            ReleaseMouse();
            DropDrawPoints(m_drawPoints); // the rubber band alone is left
        }
        Repaint();
    } else {
        ReleaseMouse();
        m_nClickCount = 0;
        DropDrawPoints(m_drawPoints);
    }
}

// ---- topstitch lines

void CDrapeonView::PressTopstitch(const CControlPoint& p, UINT nFlags)
{
    CMainFrame* pFrame = GetMainFrame();
    ConfineMouse();
    bool bCopying = false;
    if (m_pSelTopstitch != nullptr) {
        if (m_nClickCount == 0 && !m_bCapturePoint && m_pSelTopstitch->HitAndCopyPoints(p, &m_pickedPoints)) {
            m_bPickedReversed = IsCounterClockwiseList(m_pickedPoints.data(), (int)m_pickedPoints.size());
            DropDrawPoints(m_drawPoints);
            for (size_t i = 0; i < m_pickedPoints.size(); i++)
                m_drawPoints.push_back(new CControlPoint);
            m_ptDragStart = p;
            bCopying = true;
        } else if (!m_bCapturePoint && m_pSelOutline == nullptr) {
            bCopying = true;
        }
    }
    if (!bCopying) {
        if ((nFlags & MK_CONTROL) && m_pSelOutline != nullptr) {
            CreateTopstitchFromOutline(m_pSelOutline, p);
            ReleaseMouse();
            Repaint(FALSE);
            return;
        }
        int nIndex = -1, nKind = 0;
        m_nSelPoint = -1;
        CControlPoint* q = nullptr;
        if (m_bCapturePoint && HitScenePoint(p, &nIndex, &nKind) &&
            (nKind == pointOfOutline || nKind == pointOfTopstitch))
            q = pFrame->GetPoint(nIndex);
        else
            q = NewPointAt(p, nFlags);
        if (!m_drawPoints.empty() && !pFrame->HasPoint(m_drawPoints.back())) {
            delete m_drawPoints.back();
            m_drawPoints.pop_back();
        }
        m_drawPoints.push_back(q);
        m_drawPoints.push_back(new CControlPoint(p.m_fX, p.m_fY, 0));
        Repaint();
    }
    m_nClickCount++;
    if (m_nClickCount == 2 && m_pSelTopstitch != nullptr && !m_bCapturePoint) {
        if (m_drawPoints.empty() || m_pickedPoints.empty()) {
            // Nothing was picked: the press on the line missed.
            DropDrawPoints(m_drawPoints);
            m_nClickCount = 0;
            ReleaseMouse();
            return;
        }
        TakeUndoSnapshot();
        for (CControlPoint* q : m_drawPoints)
            if (!pFrame->HasPoint(q))
                pFrame->AddPoint(q);
        ::StitchPair pairs[5];
        int nCount = 0;
        float fWidth = 1;
        m_pSelTopstitch->GetPattern(pairs, &nCount, &fWidth);
        CTopstitchLine* pLine = new CTopstitchLine;
        pLine->Assign(m_drawPoints, pairs, nCount, (int)fWidth);
        pLine->Recompute();
        pFrame->AddTopstitchLine(pLine);
        if (m_pSelLayer != nullptr)
            m_pSelLayer->AddTopstitchLine(pLine);
        MarkModified();
        m_drawPoints.clear();
        m_offsetPoints.clear();
        m_pickedPoints.clear();
        m_nClickCount = 0;
        ReleaseMouse();
    }
}

void CDrapeonView::MoveTopstitch(const CControlPoint& p)
{
    if (m_nClickCount <= 0 || m_drawPoints.empty())
        return;
    CControlPoint* last = m_drawPoints.back();
    if (last->m_fX == p.m_fX || last->m_fY == p.m_fY)
        return;
    if (!(m_pSelTopstitch != nullptr && !m_bCapturePoint && m_pSelOutline == nullptr)) {
        if (!GetMainFrame()->HasPoint(last)) {
            last->m_fX = p.m_fX;
            last->m_fY = p.m_fY;
        }
        Repaint();
        return;
    }
    // The copy goes to the side of the line the mouse is on.
    CPointArray picked = CopiesOf(m_pickedPoints);
    float d = (float)DistanceToCurve(p, picked) * SideOfPolyline(p, picked);
    m_fOffsetWidth = d;
    OffsetPolyline(m_offsetPoints, m_pickedPoints, d);
    if (m_offsetPoints.size() == m_drawPoints.size())
        for (size_t i = 0; i < m_drawPoints.size(); i++)
            m_drawPoints[i]->Assign(m_offsetPoints[i]);
    Repaint();
}

void CDrapeonView::DblClkTopstitch()
{
    CMainFrame* pFrame = GetMainFrame();
    TakeUndoSnapshot();
    for (int i = 0; i < 2 && !m_drawPoints.empty(); i++) {
        if (pFrame->HasPoint(m_drawPoints.back()))
            break;
        delete m_drawPoints.back();
        m_drawPoints.pop_back();
    }
    if (m_pSelLayer != nullptr && !m_drawPoints.empty()) {
        for (CControlPoint* q : m_drawPoints)
            if (!pFrame->HasPoint(q))
                pFrame->AddPoint(q);
        ::StitchPair pairs[5];
        for (int i = 0; i < 5; i++) {
            pairs[i].nStyle = m_stitchPattern[i].nStyle;
            pairs[i].nRepeat = m_stitchPattern[i].nRepeat;
        }
        CTopstitchLine* pLine = new CTopstitchLine;
        pLine->Assign(m_drawPoints, pairs, m_nStitchPairs, (int)m_fStitchWidth);
        pLine->Recompute();
        pFrame->AddTopstitchLine(pLine);
        m_pSelLayer->AddTopstitchLine(pLine);
        MarkModified();
        m_drawPoints.clear();
    } else {
        DropDrawPoints(m_drawPoints);
    }
    m_nClickCount = 0;
    ReleaseMouse();
    Repaint();
}

void CDrapeonView::RightTopstitch()
{
    if (m_nClickCount <= 0)
        return;
    if (m_pSelTopstitch != nullptr) {
        DropDrawPoints(m_drawPoints);
        m_offsetPoints.clear();
        m_pickedPoints.clear();
        m_nClickCount = 0;
        ReleaseMouse();
        Repaint();
        return;
    }
    if (!m_drawPoints.empty())
        RightOutline();
    Repaint();
}

// ---- adjacent faces

void CDrapeonView::PressAdjacent(const CControlPoint& p)
{
    CMainFrame* pFrame = GetMainFrame();
    int nIndex = -1;
    if (SelectedLayerVisible() && m_pSelTopstitch == nullptr && m_pSelOutline == nullptr) {
        if (m_pSelLayer->HitOutline(p, &nIndex)) {
            m_pSelOutline = m_pSelLayer->GetOutline(nIndex);
            m_pSelOutline->SetSelected(1);
            m_pSelOutline->SetNormalView(0);
            m_pSelOutline->SetFabricShown(0);
            m_pSelOutline->BuildFillList();
            ConfineMouse();
        } else if (m_pSelLayer->HitTopstitchLine(p, &nIndex)) {
            m_pSelTopstitch = m_pSelLayer->GetTopstitchLine(nIndex);
            m_pSelTopstitch->m_bSelected = 1;
            ConfineMouse();
        }
    }
    if (m_pSelOutline == nullptr && m_pSelTopstitch == nullptr) {
        ReleaseMouse();
        return;
    }
    if (m_nAdjacentClicks == 0) {
        bool bHit = m_pSelOutline != nullptr ? m_pSelOutline->CollectSectionAt(p, &m_pickedPoints)
                                             : m_pSelTopstitch->CollectSectionAt(p, &m_pickedPoints);
        if (bHit) {
            m_bPickedReversed = IsCounterClockwiseList(m_pickedPoints.data(), (int)m_pickedPoints.size());
            m_ptDragStart = p;
        }
    }
    if (!m_pickedPoints.empty())
        m_nAdjacentClicks++;
    if (m_nAdjacentClicks != 2)
        return;
    size_t n = m_pickedPoints.size();
    if (n >= 2) {
        TakeUndoSnapshot();
        CPointRow b = m_pickedPoints;
        for (CControlPoint* q : b)
            q->ResetHandles();
        CPointRow offset;
        for (size_t i = 0; i < n; i++) {
            // Each point across its own segment; the first one across the segment to the second.
            const CControlPoint& pt = *b[i];
            const CControlPoint& a = i == 0 ? *b[0] : *b[i - 1];
            const CControlPoint& c = i == 0 ? *b[1] : *b[i];
            CControlPoint* q = new CControlPoint(pt);
            OffsetPoint(&q->m_fX, &q->m_fY, pt.m_fX, pt.m_fY, a.m_fX, a.m_fY, c.m_fX, c.m_fY, 0, m_fOffsetWidth);
            pFrame->AddPoint(q);
            offset.push_back(q);
        }
        CPointRow a = offset;
        if (m_bPickedReversed)
            std::reverse(a.begin(), a.end());
        for (CControlPoint* q : a)
            q->ResetHandles();
        CFabricGrid* g = new CFabricGrid;
        // The first row goes in as given; the second runs the same way, so that each offset
        // point faces its picked point and the face is not twisted.
        if (m_bPickedReversed) {
            g->InsertNetLine(CGridSurface::lineRow, 0, a, 4);
            g->InsertNetLine(CGridSurface::lineRow, 0, b, 4);
        } else {
            g->InsertNetLine(CGridSurface::lineRow, 0, a, 3);
            g->InsertNetLine(CGridSurface::lineRow, 0, b, 3);
            if (m_fOffsetWidth > 0)
                g->SwapAllHandles();
        }
        g->m_edgePoints = b;
        g->SetMappingMode(10);
        g->BuildPatches();
        g->SetFabricShown(2);
        if (CFabricTexture* f = g->GetCurrentFabric()) {
            f->m_crPlain = 0xFBF3EB;
            f->FreePicture();
        }
        g->m_strFabricPath.Empty();
        g->ApplyFabric();
        g->ComputeNormals();
        g->BuildDisplayList();
        m_pSelLayer->AddGrid(g);
        pFrame->AddGrid(g);
        if (m_pSelOutline != nullptr)
            m_pSelOutline->ClearSpareList();
        m_drawPoints.clear();
        MarkModified();
        Repaint();
    }
    ReleaseMouse();
    m_nAdjacentClicks = 0;
    m_offsetPoints.clear();
    m_pickedPoints.clear();
}

void CDrapeonView::MoveAdjacent(const CControlPoint& p)
{
    if ((m_pSelOutline == nullptr && m_pSelTopstitch == nullptr) || m_nAdjacentClicks <= 0 || m_pickedPoints.empty())
        return;
    CPointArray polyline = CopiesOf(m_pickedPoints);
    float rx = p.m_fX, ry = p.m_fY;
    NearestOutlinePoint(&rx, &ry, polyline);
    float dx = rx - p.m_fX, dy = ry - p.m_fY;
    bool bVertical = fabsf(dy) >= fabsf(dx);
    // The width across the dominant axis, on the side of the section the mouse is on.
    float w = fabsf(bVertical ? dy : dx) * SideOfPolyline(p, polyline);
    m_fOffsetWidth = w;
    OffsetPolyline(m_offsetPoints, m_pickedPoints, w);
    Repaint();
}
