// The modify-edge tool: eight handles on the box of the current grid's outline; dragging one
// reshapes the outline, and letting go stretches the picture of the old box into the new
// one, clipped to the smooth curve through the new outline.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "MainFrm.h"
#include "OutlineEdit.h"
#include "resource.h"

#include <cstdlib>
#include <vector>

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

const UINT kHandleCursors[kStretchHandles] = {IDC_STRETCH_NWSE_CURSOR, IDC_STRETCH_NS_CURSOR, IDC_STRETCH_NESW_CURSOR,
                                               IDC_STRETCH_WE_CURSOR,   IDC_STRETCH_NWSE_CURSOR, IDC_STRETCH_NS_CURSOR,
                                               IDC_STRETCH_NESW_CURSOR, IDC_STRETCH_WE_CURSOR};

// The handle points of a box, clockwise from the top-left corner.
void HandlePoints(const CRect& rc, POINT pts[kStretchHandles])
{
    const int mx = (rc.left + rc.right) / 2, my = (rc.top + rc.bottom) / 2;
    const POINT all[kStretchHandles] = {{rc.left, rc.top},     {mx, rc.top},         {rc.right, rc.top},
                                        {rc.right, my},        {rc.right, rc.bottom}, {mx, rc.bottom},
                                        {rc.left, rc.bottom},  {rc.left, my}};
    for (int i = 0; i < kStretchHandles; i++)
        pts[i] = all[i];
}

// The region inside the smooth closed curve through the points, in the coordinates given;
// FALSE for fewer than three points.
BOOL SplineRegion(const std::vector<GridPoint>& aPoints, CRgn& rgn)
{
    if (aPoints.size() < 3)
        return FALSE;
    std::vector<GridPoint> samples((size_t)kMaxPathPoints);
    const int n = SampleSpline(aPoints.data(), samples.data(), (int)aPoints.size(), 1, kMaxPathPoints);
    if (n < 3)
        return FALSE;
    std::vector<POINT> pts;
    for (int i = 0; i < n; i++)
        pts.push_back(POINT{samples[(size_t)i].x, samples[(size_t)i].y});
    return rgn.CreatePolygonRgn(pts.data(), (int)pts.size(), ALTERNATE);
}
} // namespace

void CCorvaneView::OnModifyEdge() { RunToolCommand(ID_TOOL_MODIFY_EDGE); }

void CCorvaneView::OnUpdateModifyEdge(CCmdUI* pCmdUI)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    if (pFrame->m_nCurTool == toolModifyEdge) {
        pCmdUI->SetCheck(1);
        m_bEdgeMode = TRUE;
        m_bShowNodes = FALSE;
        return;
    }
    pCmdUI->SetCheck(0);
    if (m_bEdgeMode) {
        m_bEdgeMode = FALSE;
        if (m_pGrid != nullptr)
            m_pGrid->m_bShowOutline = FALSE;
        Invalidate();
    }
}

int CCorvaneView::HitStretchHandle(int x, int y)
{
    CMainFrame* pFrame = MainFrame();
    int nHit = -1;
    if (m_pGrid != nullptr && m_pGrid->m_rgnOutline.GetSafeHandle() != nullptr) {
        CRect box;
        m_pGrid->m_rgnOutline.GetRgnBox(&box);
        const CRect rc(Round(box.left * m_dZoom), Round(box.top * m_dZoom), Round(box.right * m_dZoom),
                       Round(box.bottom * m_dZoom));
        POINT pts[kStretchHandles];
        HandlePoints(rc, pts);
        for (int i = 0; i < kStretchHandles && nHit < 0; i++) {
            if (std::abs(x - pts[i].x) <= 3 && std::abs(y - pts[i].y) <= 3)
                nHit = i;
        }
    }
    if (pFrame != nullptr) {
        HCURSOR hCursor = LoadToolCursor(nHit >= 0 ? kHandleCursors[nHit] : kArrowCursor);
        if (hCursor != nullptr) {
            pFrame->m_hToolCursor = hCursor;
            ::SetCursor(hCursor);
        }
    }
    return nHit;
}

void CCorvaneView::DrawStretchHandles(CDC* pDC, int left, int top, int right, int bottom)
{
    const CPoint ptOld = pDC->SetViewportOrg(-m_nScrollX, -m_nScrollY);
    HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(BLACK_BRUSH));
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_PEN));
    POINT pts[kStretchHandles];
    HandlePoints(CRect(left, top, right, bottom), pts);
    for (const POINT& p : pts)
        pDC->Rectangle(p.x - 3, p.y - 3, p.x + 3, p.y + 3);
    ::SelectObject(pDC->m_hDC, hOldPen);
    ::SelectObject(pDC->m_hDC, hOldBrush);
    pDC->SetViewportOrg(ptOld);
}

void CCorvaneView::DrawStretchedFigure(CDC* pDC, int x, int y)
{
    if (m_pGrid == nullptr || pDC == nullptr)
        return;
    if (m_bShowNodes) {
        DrawGridNodeMarkers(pDC);
        m_bShowNodes = FALSE;
    }
    const int ox = -m_nScrollX, oy = -m_nScrollY;
    if (x == -1 && y == -1) {
        for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
            CGridMesh* pGrid = m_aGrids[i];
            if (pGrid->m_bShowGrid) {
                const BOOL bOutline = pGrid->m_bShowOutline;
                pGrid->m_bShowOutline = FALSE;
                pGrid->DrawGrid(pDC, ox, oy, m_dZoom);
                pGrid->m_bShowOutline = bOutline;
            }
            if (pGrid->m_bShowOutline)
                pGrid->DrawOutline(pDC, ox, oy, m_dZoom);
            pGrid->m_bShowGrid = pGrid->m_bShowOutline = FALSE;
        }
        m_pGrid->m_bShowOutline = TRUE;
        m_pGrid->DrawOutline(pDC, ox, oy, m_dZoom);
    } else {
        if (m_nHitCode < 0 || m_aEdgeOutline.size() < 3)
            return;
        // Always from the outline as it was at the button down, so that rounding does not
        // add up over the moves.
        CRect rcOld(m_rcEdgeBox);
        m_pGrid->m_aOutline = StretchOutline(m_aEdgeOutline, GridBox{rcOld.left, rcOld.top, rcOld.right, rcOld.bottom},
                                             m_nHitCode, x / m_dZoom, y / m_dZoom);
        m_pGrid->RebuildOutlineRegion();
        // The moved figure is shown by a repaint of the old and the new box.
        CRect box;
        m_pGrid->m_rgnOutline.GetRgnBox(&box);
        box.UnionRect(&box, &rcOld);
        if (CRgn spline; SplineRegion(m_pGrid->m_aOutline, spline)) {
            CRect rcSpline;
            spline.GetRgnBox(&rcSpline);
            box.UnionRect(&box, &rcSpline);
        }
        CRect rcAll = box;
        if (!m_rcEdgeShown.IsRectEmpty())
            rcAll.UnionRect(&rcAll, &m_rcEdgeShown);
        m_rcEdgeShown = box;
        InvalidateImageRect(CRect(rcAll.left - 5, rcAll.top - 5, rcAll.right + 5, rcAll.bottom + 5));
        UpdateWindow();
        return;
    }
    DrawEdgeOverlay(pDC);
}

void CCorvaneView::DrawEdgePiece(CDC* pDC)
{
    if (m_pGrid == nullptr || m_pGrid->m_rgnOutline.GetSafeHandle() == nullptr)
        return;
    const int ox = -m_nScrollX, oy = -m_nScrollY;
    // While a handle is held, the old box's picture is shown stretched into the new figure.
    if (m_nHitCode >= 0 && m_bmpEdgePiece.GetSafeHandle() != nullptr && m_sizeEdgePiece.cx > 0) {
        std::vector<GridPoint> zoomed;
        for (const GridPoint& p : m_pGrid->m_aOutline)
            zoomed.push_back(GridPoint{Round(p.x * m_dZoom), Round(p.y * m_dZoom)});
        CRgn clip;
        if (SplineRegion(zoomed, clip)) {
            CRect rcTo;
            clip.GetRgnBox(&rcTo);
            clip.OffsetRgn(ox, oy);
            pDC->SelectClipRgn(&clip);
            CDC memDC;
            if (memDC.CreateCompatibleDC(pDC)) {
                HGDIOBJ hOld = ::SelectObject(memDC.m_hDC, m_bmpEdgePiece.GetSafeHandle());
                pDC->SetStretchBltMode(COLORONCOLOR);
                pDC->StretchBlt(rcTo.left, rcTo.top, rcTo.Width(), rcTo.Height(), &memDC, 0, 0, m_sizeEdgePiece.cx,
                                m_sizeEdgePiece.cy, SRCCOPY);
                ::SelectObject(memDC.m_hDC, hOld);
            }
            pDC->SelectClipRgn(nullptr);
        }
    }
}

void CCorvaneView::DrawEdgeOverlay(CDC* pDC)
{
    if (m_pGrid == nullptr || m_pGrid->m_rgnOutline.GetSafeHandle() == nullptr)
        return;
    CRect box;
    m_pGrid->m_rgnOutline.GetRgnBox(&box);
    const CRect rc(Round(box.left * m_dZoom), Round(box.top * m_dZoom), Round(box.right * m_dZoom),
                   Round(box.bottom * m_dZoom));
    {
        CPen pen(PS_DASHDOT, 1, RGB(0, 0, 0));
        CPen* pOldPen = pDC->SelectObject(&pen);
        HGDIOBJ hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(NULL_BRUSH));
        const int nOldRop = pDC->SetROP2(R2_NOT);
        const int nOldBkMode = pDC->SetBkMode(TRANSPARENT);
        pDC->Rectangle(rc.left, rc.top, rc.right, rc.bottom);
        pDC->SetBkMode(nOldBkMode);
        pDC->SetROP2(nOldRop);
        ::SelectObject(pDC->m_hDC, hOldBrush);
        pDC->SelectObject(pOldPen);
    }
    DrawStretchHandles(pDC, rc.left, rc.top, rc.right, rc.bottom);
}

BOOL CCorvaneView::EdgeToolDown(CPoint ptCanvas)
{
    m_nHitCode = HitStretchHandle(ptCanvas.x, ptCanvas.y);
    // An outline that cannot be sampled has no figure to stretch into.
    if (m_nHitCode < 0 || m_pGrid == nullptr || m_pGrid->m_aOutline.size() < 3 || m_hImage == nullptr) {
        m_nHitCode = -1;
        return TRUE;
    }
    SetCapture();
    if (m_bmpEdgePiece.GetSafeHandle() != nullptr)
        m_bmpEdgePiece.DeleteObject();
    CRect box;
    m_pGrid->m_rgnOutline.GetRgnBox(&box);
    CClientDC dc(this);
    CDC memDC, imageDC;
    if (box.IsRectEmpty() || !m_bmpEdgePiece.CreateCompatibleBitmap(&dc, box.Width(), box.Height()) ||
        !memDC.CreateCompatibleDC(&dc) || !imageDC.CreateCompatibleDC(&dc)) {
        ReleaseCapture();
        m_nHitCode = -1;
        return TRUE;
    }
    HGDIOBJ hOldPiece = ::SelectObject(memDC.m_hDC, m_bmpEdgePiece.GetSafeHandle());
    HGDIOBJ hOldImage = ::SelectObject(imageDC.m_hDC, m_hImage);
    memDC.BitBlt(0, 0, box.Width(), box.Height(), &imageDC, box.left, box.top, SRCCOPY);
    ::SelectObject(imageDC.m_hDC, hOldImage);
    ::SelectObject(memDC.m_hDC, hOldPiece);
    m_sizeEdgePiece = box.Size();
    m_aEdgeOutline = m_pGrid->m_aOutline;
    m_rcEdgeBox = box;
    m_rcEdgeShown.SetRectEmpty();
    return TRUE;
}

BOOL CCorvaneView::EdgeToolMove(CDC* pDC, CPoint point)
{
    const CPoint ptCanvas = ClientToCanvas(point);
    HitStretchHandle(ptCanvas.x, ptCanvas.y);
    if (m_nHitCode >= 0) {
        DrawStretchedFigure(pDC, ptCanvas.x, ptCanvas.y);
        AutoScrollAtEdge(pDC, point);
    }
    return TRUE;
}

BOOL CCorvaneView::EdgeToolUp(CDC* pDC)
{
    if (m_nHitCode < 0)
        return TRUE;
    SaveSnapshot(m_hImage);
    ReleaseCapture();
    m_nHitCode = -1;
    CCorvaneDoc* pDoc = GetDocument();
    CRgn clip;
    if (m_pGrid != nullptr && m_bmpEdgePiece.GetSafeHandle() != nullptr && SplineRegion(m_pGrid->m_aOutline, clip)) {
        CRect rcTo;
        clip.GetRgnBox(&rcTo);
        CDC imageDC, pieceDC;
        if (imageDC.CreateCompatibleDC(pDC) && pieceDC.CreateCompatibleDC(pDC)) {
            HGDIOBJ hOldImage = ::SelectObject(imageDC.m_hDC, m_hImage);
            HGDIOBJ hOldPiece = ::SelectObject(pieceDC.m_hDC, m_bmpEdgePiece.GetSafeHandle());
            imageDC.SelectClipRgn(&clip);
            imageDC.SetStretchBltMode(COLORONCOLOR);
            pDC->SetStretchBltMode(COLORONCOLOR);
            imageDC.StretchBlt(rcTo.left, rcTo.top, rcTo.Width(), rcTo.Height(), &pieceDC, 0, 0, m_sizeEdgePiece.cx,
                               m_sizeEdgePiece.cy, SRCCOPY);
            imageDC.SelectClipRgn(nullptr);
            ::SelectObject(pieceDC.m_hDC, hOldPiece);
            ::SelectObject(imageDC.m_hDC, hOldImage);
        }
    }
    if (m_bmpEdgePiece.GetSafeHandle() != nullptr)
        m_bmpEdgePiece.DeleteObject();
    m_sizeEdgePiece = CSize(0, 0);
    m_aEdgeOutline.clear();
    SetGridsOwned();
    if (pDoc != nullptr)
        pDoc->SetModifiedFlag();
    // The whole picture again, with the box and handles of the new outline.
    Invalidate(FALSE);
    return TRUE;
}
