// The shape tools of the style view: the arc through three points, the curve of corner and
// smooth points with its adjust mode, and the rectangle and ellipse, plain, rounded or solid
// and blended by Diaphaneity. Figures are shown inverted while they are made and painted
// into the picture, after an undo snapshot, when they are finished.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DabPixels.h"
#include "MainFrm.h"
#include "OutlineEdit.h"
#include "PaintMath.h"
#include "resource.h"

#include <algorithm>
#include <vector>

extern int g_nDabCounter;

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

bool Held(UINT nFlags, UINT nKey) { return (nFlags & nKey) != 0; }

// The pen, brush and raster operation of an inverted figure, given back when it ends.
class CInvertDraw {
public:
    CInvertDraw(CDC* pDC, COLORREF cr, BOOL bNullBrush)
        : m_pDC(pDC), m_pen(PS_SOLID, 1, cr)
    {
        if (!bNullBrush)
            m_brush.CreateSolidBrush(cr);
        m_pOldPen = pDC->SelectObject(&m_pen);
        m_hOldBrush = ::SelectObject(pDC->m_hDC, bNullBrush ? ::GetStockObject(NULL_BRUSH) : m_brush.GetSafeHandle());
        m_nOldRop = pDC->SetROP2(R2_NOT);
    }
    ~CInvertDraw()
    {
        m_pDC->SetROP2(m_nOldRop);
        ::SelectObject(m_pDC->m_hDC, m_hOldBrush);
        m_pDC->SelectObject(m_pOldPen);
    }

private:
    CDC* m_pDC;
    CPen m_pen;
    CBrush m_brush;
    CPen* m_pOldPen;
    HGDIOBJ m_hOldBrush;
    int m_nOldRop;
};

const int kCurveHit = 4;
} // namespace

void CCorvaneView::FreeToolBuffers()
{
    delete[] m_pCtrlPts;
    delete[] m_pCurvePts;
    m_pCtrlPts = m_pCurvePts = nullptr;
    m_nArcStage = m_nCtrlCount = m_nCurvePts = 0;
    m_bDragPoint = FALSE;
}

void CCorvaneView::OnShapeTool(UINT nID) { RunToolCommand(nID); }

void CCorvaneView::OnUpdateShapeTool(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

// ---- drawing of the figures while they are made

void CCorvaneView::DrawPath(CDC* pDC)
{
    if (m_pCurvePts == nullptr || m_nCurvePts < 2)
        return;
    std::vector<POINT> pts;
    for (int i = 0; i < m_nCurvePts; i++)
        pts.push_back(ImageToCanvas(CPoint(m_pCurvePts[i].x, m_pCurvePts[i].y)));
    CInvertDraw ink(pDC, m_crDraw, TRUE);
    pDC->Polyline(pts.data(), (int)pts.size());
}

void CCorvaneView::DrawCurveMarker(CDC* pDC, const GridPoint& p)
{
    const GridPoint at = ControlPosition(p);
    const CPoint c = ImageToCanvas(CPoint(at.x, at.y));
    CInvertDraw ink(pDC, m_crDraw, FALSE);
    if (IsSmoothControl(p)) {
        pDC->Ellipse(c.x - 3, c.y - 3, c.x + 3, c.y + 3);
    } else {
        const POINT tri[3] = {{c.x - 3, c.y + 3}, {c.x + 3, c.y + 3}, {c.x, c.y - 3}};
        pDC->Polygon(tri, 3);
    }
}

void CCorvaneView::RebuildCurvePath()
{
    if (m_pCtrlPts == nullptr || m_pCurvePts == nullptr)
        return;
    m_nCurvePts = BuildCurvePath(m_pCtrlPts, m_nCtrlCount, m_pCurvePts, kMaxPathPoints);
}

void CCorvaneView::DrawShapeRubber(CDC* pDC, DrawTool nTool, UINT nFlags)
{
    const CPoint a = ImageToCanvas(m_ptAnchor), b = ImageToCanvas(m_ptRubber);
    CInvertDraw ink(pDC, RGB(0, 0, 0), TRUE);
    if (nTool == toolEllipse)
        pDC->Ellipse(a.x, a.y, b.x, b.y);
    else if (Held(nFlags, MK_CONTROL))
        pDC->RoundRect(a.x, a.y, b.x, b.y, 20, 20);
    else
        pDC->Rectangle(a.x, a.y, b.x, b.y);
}

// ---- painting into the picture

void CCorvaneView::PaintPath(CDC* pDC)
{
    if (m_pCurvePts == nullptr)
        return;
    if (m_rgnStroke.GetSafeHandle() != nullptr)
        m_rgnStroke.DeleteObject();
    g_nDabCounter = 0;
    for (int i = 0; i + 1 < m_nCurvePts; i++) {
        m_ptAnchor = CPoint((int)(m_pCurvePts[i].x * m_dZoom + 0.5), (int)(m_pCurvePts[i].y * m_dZoom + 0.5));
        m_ptRubber = CPoint((int)(m_pCurvePts[i + 1].x * m_dZoom + 0.5), (int)(m_pCurvePts[i + 1].y * m_dZoom + 0.5));
        ::LineDDA(m_ptAnchor.x, m_ptAnchor.y, m_ptRubber.x, m_ptRubber.y, BrushLineProc, reinterpret_cast<LPARAM>(pDC));
    }
    m_ptAnchor = m_ptRubber = CPoint(-1, -1);
}

void CCorvaneView::PaintBoxFigure(DrawTool nTool, UINT nFlags)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_hImage == nullptr)
        return;
    const CRect box(std::min(m_ptAnchor.x, m_ptRubber.x), std::min(m_ptAnchor.y, m_ptRubber.y),
                    std::max(m_ptAnchor.x, m_ptRubber.x), std::max(m_ptAnchor.y, m_ptRubber.y));
    const BOOL bSolid = Held(nFlags, MK_SHIFT);
    const BOOL bRound = nTool == toolRectangle && Held(nFlags, MK_CONTROL);
    const int d = m_nLastDiaphaneity;
    SaveSnapshot(m_hImage);
    if (bSolid && d >= 100)
        return;
    if (bSolid && d > 0) {
        HRGN hFigure = nTool == toolEllipse ? CreateEllipticRgn(box.left, box.top, box.right, box.bottom)
                       : bRound           ? CreateRoundRectRgn(box.left, box.top, box.right, box.bottom, 20, 20)
                                          : CreateRectRgn(box.left, box.top, box.right, box.bottom);
        ClipToSelectionRgn(hFigure);
        CDabPixels px;
        if (px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, box)) {
            ForRegionPixels(hFigure, box, px, [&](int x, int y) {
                px.Set(x, y, paint::BlendColorByDiaphaneity(m_crDraw, px.Get(x, y), d));
            });
            px.Write(m_hImage);
        }
        DeleteObject(hFigure);
        return;
    }
    CDC memDC;
    if (!memDC.CreateCompatibleDC(nullptr))
        return;
    HGDIOBJ hOldBitmap = ::SelectObject(memDC.m_hDC, m_hImage);
    // The picture's DC is in image coordinates: the selection clips as it is.
    if (m_rgnSelect.GetSafeHandle() != nullptr)
        memDC.SelectClipRgn(&m_rgnSelect);
    CPen pen(PS_SOLID, std::max(m_nBrushSize - 1, 0), m_crDraw);
    CBrush brush(m_crDraw);
    CPen* pOldPen = memDC.SelectObject(&pen);
    HGDIOBJ hOldBrush = ::SelectObject(memDC.m_hDC, bSolid ? brush.GetSafeHandle() : ::GetStockObject(NULL_BRUSH));
    if (nTool == toolEllipse)
        memDC.Ellipse(box.left, box.top, box.right, box.bottom);
    else if (bRound)
        memDC.RoundRect(box.left, box.top, box.right, box.bottom, 20, 20);
    else
        memDC.Rectangle(box.left, box.top, box.right, box.bottom);
    ::SelectObject(memDC.m_hDC, hOldBrush);
    memDC.SelectObject(pOldPen);
    memDC.SelectClipRgn(nullptr);
    ::SelectObject(memDC.m_hDC, hOldBitmap);
}

// ---- the mouse

BOOL CCorvaneView::ShapeToolDown(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint ptCanvas)
{
    if (nTool != toolArc && nTool != toolCurve && nTool != toolRectangle && nTool != toolEllipse)
        return FALSE;
    const CPoint p = CanvasToImage(ptCanvas);
    const GridPoint gp{p.x, p.y};
    // A tool set without its command (a view opened later takes it by its command) still
    // draws into buffers of its own.
    if ((nTool == toolArc || nTool == toolCurve) && (m_pCtrlPts == nullptr || m_pCurvePts == nullptr)) {
        FreeToolBuffers();
        ResetToolState(nTool);
    }
    if (nTool == toolArc) {
        if (m_nArcStage == 0) {
            ConfineCursor();
            m_pCtrlPts[0] = gp;
        } else if (m_nArcStage == 2) {
            m_pCtrlPts[1] = gp;
            DrawPath(pDC); // the chord, shown as the path of its two ends
            m_nCurvePts = SampleSpline(m_pCtrlPts, m_pCurvePts, 3, 1, kMaxPathPoints);
            DrawPath(pDC);
        }
        return TRUE;
    }
    if (nTool == toolCurve) {
        if (m_bCurveDraw) {
            SetCapture();
            m_ptRubber = CPoint(-1, -1);
            // Further clicks past the room are ignored.
            if (m_nCtrlCount < kMaxCurveControls && m_nCurvePts < kMaxPathPoints) {
                m_pCtrlPts[m_nCtrlCount++] = gp;
                m_pCurvePts[m_nCurvePts++] = gp;
            }
            return TRUE;
        }
        auto hit = [&]() {
            for (int i = 0; i < m_nCtrlCount; i++) {
                const GridPoint at = ControlPosition(m_pCtrlPts[i]);
                if (std::abs(at.x - p.x) <= kCurveHit && std::abs(at.y - p.y) <= kCurveHit)
                    return i;
            }
            return -1;
        };
        if (Held(nFlags, MK_CONTROL)) {
            if (m_nCtrlCount >= kMaxCurveControls)
                return TRUE;
            std::vector<GridPoint> pos;
            for (int i = 0; i < m_nCtrlCount; i++)
                pos.push_back(ControlPosition(m_pCtrlPts[i]));
            const int k = std::max(CurveInsertIndex(pos, gp), 0);
            DrawPath(pDC);
            std::copy_backward(m_pCtrlPts + k, m_pCtrlPts + m_nCtrlCount, m_pCtrlPts + m_nCtrlCount + 1);
            m_pCtrlPts[k] = gp;
            m_nCtrlCount++;
            DrawCurveMarker(pDC, gp);
            RebuildCurvePath();
            DrawPath(pDC);
        } else if (Held(nFlags, MK_SHIFT)) {
            const int k = hit();
            if (k < 0)
                return TRUE;
            DrawPath(pDC);
            DrawCurveMarker(pDC, m_pCtrlPts[k]);
            std::copy(m_pCtrlPts + k + 1, m_pCtrlPts + m_nCtrlCount, m_pCtrlPts + k);
            m_nCtrlCount--;
            RebuildCurvePath();
            DrawPath(pDC);
        } else {
            const int k = hit();
            if (k >= 0) {
                SetCapture();
                m_nDragPoint = k;
                m_bDragPoint = TRUE;
            }
        }
        return TRUE;
    }
    GetDrawColors(m_crDraw, m_crBack);
    ApplyCurrentBrush();
    m_nLastDiaphaneity = GetOpacity();
    ConfineCursor();
    m_ptAnchor = p;
    m_ptRubber = CPoint(-1, -1);
    return TRUE;
}

BOOL CCorvaneView::ShapeToolMove(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint point)
{
    if (nTool != toolArc && nTool != toolCurve && nTool != toolRectangle && nTool != toolEllipse)
        return FALSE;
    const CPoint ptCanvas = ClientToCanvas(point);
    const CPoint p = CanvasToImage(ptCanvas);
    const GridPoint gp{p.x, p.y};
    if (nTool == toolArc) {
        if (!Held(nFlags, MK_LBUTTON) || m_pCtrlPts == nullptr || m_pCurvePts == nullptr)
            return TRUE;
        if (m_nArcStage == 0 || m_nArcStage == 1) {
            if (m_nArcStage == 1)
                DrawPath(pDC);
            m_pCtrlPts[2] = gp;
            m_pCurvePts[0] = m_pCtrlPts[0];
            m_pCurvePts[1] = gp;
            m_nCurvePts = 2;
            DrawPath(pDC);
            m_nArcStage = 1;
        } else {
            DrawPath(pDC);
            m_pCtrlPts[1] = gp;
            m_nCurvePts = SampleSpline(m_pCtrlPts, m_pCurvePts, 3, 1, kMaxPathPoints);
            DrawPath(pDC);
        }
        AutoScrollAtEdge(pDC, point);
        return TRUE;
    }
    if (nTool == toolCurve) {
        if (m_pCtrlPts == nullptr || m_nCtrlCount == 0)
            return TRUE;
        if (m_bCurveDraw) {
            const GridPoint last = m_pCtrlPts[m_nCtrlCount - 1];
            const CPoint from = ImageToCanvas(CPoint(last.x, last.y));
            CInvertDraw ink(pDC, m_crDraw, FALSE);
            if (m_ptRubber != CPoint(-1, -1)) {
                pDC->MoveTo(from);
                pDC->LineTo(m_ptRubber);
            }
            pDC->MoveTo(from);
            pDC->LineTo(ptCanvas);
            m_ptRubber = ptCanvas;
        } else if (m_bDragPoint && m_nDragPoint >= 0 && m_nDragPoint < m_nCtrlCount) {
            DrawPath(pDC);
            GridPoint& q = m_pCtrlPts[m_nDragPoint];
            DrawCurveMarker(pDC, q);
            q = IsSmoothControl(q) ? GridPoint{gp.x - kSmoothShift, gp.y - kSmoothShift} : gp;
            DrawCurveMarker(pDC, q);
            RebuildCurvePath();
            DrawPath(pDC);
        }
        AutoScrollAtEdge(pDC, point);
        return TRUE;
    }
    if (!Held(nFlags, MK_LBUTTON) || m_ptAnchor == CPoint(-1, -1))
        return TRUE;
    if (m_ptRubber != CPoint(-1, -1))
        DrawShapeRubber(pDC, nTool, m_nShapeFlags);
    m_ptRubber = p;
    m_nShapeFlags = nFlags;
    DrawShapeRubber(pDC, nTool, m_nShapeFlags);
    AutoScrollAtEdge(pDC, point);
    return TRUE;
}

BOOL CCorvaneView::ShapeToolUp(CDC* pDC, DrawTool nTool, UINT nFlags)
{
    if (nTool != toolArc && nTool != toolCurve && nTool != toolRectangle && nTool != toolEllipse)
        return FALSE;
    CCorvaneDoc* pDoc = GetDocument();
    if (nTool == toolArc) {
        if (m_nArcStage == 0) {
            ReleaseConfine();
        } else if (m_nArcStage == 1) {
            m_nArcStage = 2;
        } else if (m_nArcStage == 2) {
            ReleaseConfine();
            SaveSnapshot(m_hImage);
            GetDrawColors(m_crDraw, m_crBack);
            ApplyCurrentBrush();
            m_nLastDiaphaneity = GetOpacity();
            if (pDoc != nullptr)
                pDoc->SetModifiedFlag();
            m_nArcStage = 0;
            DrawPath(pDC);
            PaintPath(pDC);
            m_nCurvePts = 0;
        }
        return TRUE;
    }
    if (nTool == toolCurve) {
        if (m_bDragPoint) {
            ReleaseCapture();
            m_bDragPoint = FALSE;
        }
        return TRUE;
    }
    if (m_ptAnchor == CPoint(-1, -1))
        return TRUE;
    ReleaseConfine();
    if (m_ptRubber == CPoint(-1, -1)) {
        m_ptAnchor = CPoint(-1, -1);
        return TRUE;
    }
    const CRect box(std::min(m_ptAnchor.x, m_ptRubber.x), std::min(m_ptAnchor.y, m_ptRubber.y),
                    std::max(m_ptAnchor.x, m_ptRubber.x), std::max(m_ptAnchor.y, m_ptRubber.y));
    PaintBoxFigure(nTool, nFlags);
    CRect rc((int)(box.left * m_dZoom + 0.5), (int)(box.top * m_dZoom + 0.5), (int)(box.right * m_dZoom + 0.5),
             (int)(box.bottom * m_dZoom + 0.5));
    rc.InflateRect(m_nBrushSize, m_nBrushSize);
    rc.OffsetRect(-m_nScrollX, -m_nScrollY);
    InvalidateRect(&rc, FALSE);
    if (pDoc != nullptr)
        pDoc->SetModifiedFlag();
    m_ptAnchor = m_ptRubber = CPoint(-1, -1);
    return TRUE;
}

void CCorvaneView::ShapeRightButton()
{
    if (!m_bCurveDraw || m_pCtrlPts == nullptr)
        return;
    CClientDC dc(this);
    dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
    ReleaseConfine();
    m_bCurveDraw = FALSE;
    if (m_ptRubber != CPoint(-1, -1) && m_nCtrlCount > 0) {
        const GridPoint last = m_pCtrlPts[m_nCtrlCount - 1];
        CInvertDraw ink(&dc, m_crDraw, FALSE);
        dc.MoveTo(ImageToCanvas(CPoint(last.x, last.y)));
        dc.LineTo(m_ptRubber);
    }
    m_ptRubber = CPoint(-1, -1);
    for (int i = 0; i < m_nCtrlCount; i++)
        DrawCurveMarker(&dc, m_pCtrlPts[i]);
    RebuildCurvePath();
}

void CCorvaneView::ShapeDoubleClick(CDC* pDC, CPoint ptCanvas)
{
    if (m_bCurveDraw || m_pCtrlPts == nullptr)
        return;
    for (int i = 0; i < m_nCtrlCount; i++) {
        const GridPoint at = ControlPosition(m_pCtrlPts[i]);
        const CPoint c = ImageToCanvas(CPoint(at.x, at.y));
        if (std::abs(ptCanvas.x - c.x) > 4 || std::abs(ptCanvas.y - c.y) > 4)
            continue;
        DrawPath(pDC);
        DrawCurveMarker(pDC, m_pCtrlPts[i]);
        m_pCtrlPts[i] = IsSmoothControl(m_pCtrlPts[i]) ? at : GridPoint{at.x - kSmoothShift, at.y - kSmoothShift};
        DrawCurveMarker(pDC, m_pCtrlPts[i]);
        RebuildCurvePath();
        DrawPath(pDC);
        return;
    }
}

void CCorvaneView::OnRButtonDblClk(UINT nFlags, CPoint point)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr && pFrame->m_nCurTool == toolCurve && m_pCtrlPts != nullptr) {
        if (m_nCtrlCount > 0) {
            CClientDC dc(this);
            dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
            SaveSnapshot(m_hImage);
            GetDrawColors(m_crDraw, m_crBack);
            ApplyCurrentBrush();
            m_nLastDiaphaneity = GetOpacity();
            if (CCorvaneDoc* pDoc = GetDocument())
                pDoc->SetModifiedFlag();
            RebuildCurvePath();
            PaintPath(&dc);
            Invalidate(FALSE);
        }
        if (GetCapture() == this)
            ReleaseCapture();
        m_bCurveDraw = TRUE;
        m_bDragPoint = FALSE;
        m_nCtrlCount = m_nCurvePts = 0;
    }
    CScrollView::OnRButtonDblClk(nFlags, point);
}
