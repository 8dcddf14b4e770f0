// The grid tools of the style view: drawing a border and joining it to a neighbour's edge,
// the outline's control points, gliding, inserting and deleting lattice lines, choosing a
// grid, the partial and the dividing rotation, the cell size and the show and hide
// commands; and the keys of the grid and selection tools.
#include "AdjustParamBar.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DabPixels.h"
#include "MainFrm.h"
#include "OutlineEdit.h"
#include "PaintMath.h"
#include "SetGridDlg.h"
#include "resource.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

const char kUniteFirstText[] = "Please first incorporative public side";
const char kBorderFirstText[] = "Operation at delineation front";
const char kBorderFirstCaption[] = "Operation mistake!";
const char kDeleteGridText[] = "Really want to delete to specify the mesh?";
const char kHintCaption[] = "Hint";
const char kNoPivotText[] = "Did not pick out to revolve the point!Please choose afresh";
const char kNoHeightText[] = "Did not pick out to revolve the high tab stop!Please choose afresh";
const char kNoWidthText[] = "Did not pick out to revolve the width tab stop!Please choose afresh";
const char kThreePicksText[] = "Please make selection to revolve the mesh three tab stops for musts";
const char kNoAxisText[] = "Did not pick out the axis of revolution";
const char kTooFineText[] = "The grid cells are too small for the grid's outline; the grid stays as it was.";

// The inverting black pen and brush of the grid tools' marks and rubber lines.
class CInvertBlack {
public:
    explicit CInvertBlack(CDC* pDC) : m_pDC(pDC), m_pen(PS_SOLID, 1, RGB(0, 0, 0))
    {
        m_pOldPen = pDC->SelectObject(&m_pen);
        m_hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(BLACK_BRUSH));
        m_nOldRop = pDC->SetROP2(R2_NOT);
    }
    ~CInvertBlack()
    {
        m_pDC->SetROP2(m_nOldRop);
        ::SelectObject(m_pDC->m_hDC, m_hOldBrush);
        m_pDC->SelectObject(m_pOldPen);
    }

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOldPen;
    HGDIOBJ m_hOldBrush;
    int m_nOldRop;
};

std::vector<GridPoint> ToGrid(const CArray<CPoint, CPoint>& a)
{
    std::vector<GridPoint> v;
    for (INT_PTR i = 0; i < a.GetSize(); i++)
        v.push_back(GridPoint{a[i].x, a[i].y});
    return v;
}
} // namespace

// ---- the commands

void CCorvaneView::ResetToolState(DrawTool nTool)
{
    switch (nTool) {
    case toolArc:
        m_pCtrlPts = new GridPoint[3]();
        m_pCurvePts = new GridPoint[kMaxPathPoints]();
        m_nArcStage = 0;
        m_nCurvePts = 0;
        break;
    case toolCurve:
        m_pCtrlPts = new GridPoint[kMaxCurveControls]();
        m_pCurvePts = new GridPoint[kMaxPathPoints]();
        m_nCtrlCount = m_nCurvePts = 0;
        m_bCurveDraw = TRUE;
        break;
    case toolAdjustFigure:
        for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
            if (m_aGrids[i]->m_bShowGrid) {
                m_aGrids[i]->m_bShowOutline = TRUE;
                m_aGrids[i]->m_bShowGrid = FALSE;
            }
        }
        if (m_hWnd != nullptr)
            Invalidate();
        break;
    case toolDrawBorder:
        m_aPoints.RemoveAll();
        m_nBorderPoints = 0;
        break;
    case toolRotateGrid:
        m_nRotStep = m_nRotAngle = 0;
        if (m_pGrid != nullptr && m_hWnd != nullptr) {
            CClientDC dc(this);
            dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
            if (m_pGrid->m_bShowOutline) {
                m_pGrid->DrawOutline(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
                m_pGrid->m_bShowOutline = FALSE;
            }
            if (!m_pGrid->m_bShowGrid) {
                m_pGrid->m_bShowGrid = TRUE;
                m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
            }
        }
        break;
    case toolUniteBorder:
        m_ptRubber = CPoint(-1, -1);
        break;
    case toolModifyEdge:
        m_sizeEdgePiece = CSize(0, 0);
        if (m_hWnd != nullptr) {
            CClientDC dc(this);
            dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
            SelectClipToSelection(&dc);
            if (m_pGrid != nullptr && m_pGrid->m_bShowGrid) {
                const BOOL bOutline = m_pGrid->m_bShowOutline;
                m_pGrid->m_bShowOutline = FALSE;
                m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
                m_pGrid->m_bShowOutline = bOutline;
                m_pGrid->m_bShowGrid = FALSE;
            }
            DrawStretchedFigure(&dc, -1, -1);
            dc.SelectClipRgn(nullptr);
        }
        break;
    default:
        break;
    }
}

void CCorvaneView::OnAdjustFigure() { RunToolCommand(ID_ADJUST_FIGURE); }

void CCorvaneView::OnUpdateAdjustFigure(CCmdUI* pCmdUI)
{
    UpdateToolCheck(pCmdUI);
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    if (pFrame->m_nCurTool == toolAdjustFigure) {
        m_bShowNodes = TRUE;
    } else if (m_bShowNodes) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        DrawGridNodeMarkers(&dc);
        m_bShowNodes = FALSE;
    }
}

void CCorvaneView::OnDrawBorder()
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr && pFrame->m_nCurTool == toolUniteBorder && !m_bUnited) {
        AfxMessageBox(kUniteFirstText, MB_OK);
        return;
    }
    RunToolCommand(ID_TOOL_DRAW_BORDER);
}

void CCorvaneView::OnUpdateDrawBorder(CCmdUI* pCmdUI)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return;
    if (pFrame->m_nCurTool == toolDrawBorder) {
        pCmdUI->SetCheck(1);
        return;
    }
    pCmdUI->SetCheck(0);
    if (pFrame->m_hToolCursor == LoadToolCursor(kCrossCursor))
        pFrame->m_hToolCursor = LoadToolCursor(kArrowCursor);
}

void CCorvaneView::OnUniteBorder()
{
    if (m_nBorderPoints == 0) {
        MessageBox(kBorderFirstText, kBorderFirstCaption, MB_OK);
        return;
    }
    RunToolCommand(ID_TOOL_UNITE_BORDER);
}

void CCorvaneView::OnGridTool(UINT nID) { RunToolCommand(nID); }

void CCorvaneView::OnUpdateGridTool(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

void CCorvaneView::OnShowOutline()
{
    if (m_aGrids.GetSize() == 0 || m_nCurGrid < 0 || m_pGrid == nullptr)
        return;
    const BOOL bShow = !m_pGrid->m_bShowOutline;
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++)
        m_aGrids[i]->m_bShowOutline = bShow;
    Invalidate();
}

void CCorvaneView::OnUpdateShowOutline(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pGrid != nullptr && m_pGrid->m_bShowOutline); }

void CCorvaneView::OnShowGrid()
{
    if (m_aGrids.GetSize() == 0 || m_nCurGrid < 0 || m_pGrid == nullptr)
        return;
    const BOOL bShow = !m_pGrid->m_bShowGrid;
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++)
        m_aGrids[i]->m_bShowGrid = bShow;
    Invalidate();
}

void CCorvaneView::OnUpdateShowGrid(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_pGrid != nullptr && m_pGrid->m_bShowGrid); }

void CCorvaneView::OnSetGridSize()
{
    CSetGridDlg dlg(this);
    if (m_pGrid != nullptr)
        dlg.SetValues(m_pGrid->m_nCellWidth, m_pGrid->m_nCellHeight, m_pGrid->m_nAngle);
    else
        dlg.SetValues(10, 10, 0);
    if (dlg.DoModal() != IDOK || m_pGrid == nullptr)
        return;
    CClientDC dc(this);
    dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
    const BOOL bOutline = m_pGrid->m_bShowOutline;
    m_pGrid->m_bShowOutline = FALSE;
    m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
    const int nWidth = m_pGrid->m_nCellWidth, nHeight = m_pGrid->m_nCellHeight, nAngle = m_pGrid->m_nAngle;
    if (!m_pGrid->SetCellSize(dlg.m_nWidth, dlg.m_nHeight, dlg.m_nAngle)) {
        // A lattice that cannot be laid keeps the old one, and the values that made it.
        m_pGrid->m_nCellWidth = nWidth;
        m_pGrid->m_nCellHeight = nHeight;
        m_pGrid->m_nAngle = nAngle;
        AfxMessageBox(kTooFineText, MB_OK);
    } else {
        SetGridsOwned();
        if (CCorvaneDoc* pDoc = GetDocument())
            pDoc->SetModifiedFlag();
    }
    m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
    m_pGrid->m_bShowOutline = bOutline;
}

// ---- shared steps

int CCorvaneView::GridAt(CPoint ptImage) const
{
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
        const CRgn& rgn = m_aGrids[i]->m_rgnOutline;
        if (rgn.GetSafeHandle() != nullptr && rgn.PtInRegion(ptImage))
            return (int)i;
    }
    return -1;
}

void CCorvaneView::ShowGridDiaphaneity()
{
    CMainFrame* pFrame = MainFrame();
    CAdjustParamBar* pBar = pFrame != nullptr ? pFrame->m_pParamBar : nullptr;
    if (pBar == nullptr || m_pGrid == nullptr)
        return;
    const int d = m_pGrid->m_nDiaphaneity;
    pBar->m_nDiaphaneityValue = d;
    if (pBar->m_hWnd == nullptr)
        return;
    pBar->m_sldDiaphaneity.SendMessage(TBM_SETPOS, TRUE, d);
    pBar->m_strDiaphaneity.Format("%d", d);
    pBar->UpdateData(FALSE);
}

CGridMesh* CCorvaneView::AddGridFromPoints(const std::vector<GridPoint>& aPoints)
{
    CGridMesh* pGrid = new CGridMesh;
    pGrid->m_bShowOutline = TRUE;
    pGrid->m_bShowGrid = FALSE;
    pGrid->SetOutline(aPoints);
    m_nCurGrid = (int)m_aGrids.GetSize();
    m_pGrid = pGrid;
    m_aGrids.Add(pGrid);
    for (int k = 0; k < m_nCurGrid; k++) {
        CGridMesh* pOld = m_aGrids[k];
        CGridMesh* pOuter = nullptr;
        CGridMesh* pInner = nullptr;
        if (RegionBoxContains(pGrid->m_rgnOutline, pOld->m_rgnOutline)) {
            pOuter = pGrid, pInner = pOld;
        } else if (RegionBoxContains(pOld->m_rgnOutline, pGrid->m_rgnOutline)) {
            pOuter = pOld, pInner = pGrid;
        } else {
            continue;
        }
        if (pOuter->m_rgnNested.GetSafeHandle() == nullptr)
            pOuter->m_rgnNested.CreateRectRgn(0, 0, 0, 0);
        pOuter->m_rgnNested.CombineRgn(&pOuter->m_rgnNested, &pInner->m_rgnOutline, RGN_OR);
    }
    SetGridsOwned();
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
    Invalidate();
    return pGrid;
}

// ---- tool 1, the border, and tool 7, its joining

void CCorvaneView::BorderRightButton(CDC* pDC, UINT nFlags)
{
    CMainFrame* pFrame = MainFrame();
    ReleaseConfine();
    const int n = (int)m_aPoints.GetSize();
    if (m_nBorderPoints == 0 || n == 0) {
        m_nBorderPoints = 0;
        return;
    }
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    CInvertBlack ink(pDC);
    auto line = [&](CPoint a, CPoint b) {
        pDC->MoveTo(ImageToCanvas(a));
        pDC->LineTo(ImageToCanvas(b));
    };
    if (!bCtrl && m_ptRubber != CPoint(-1, -1)) {
        pDC->MoveTo(ImageToCanvas(m_aPoints[n - 1]));
        pDC->LineTo(m_ptRubber);
    }
    m_ptRubber = CPoint(-1, -1);
    BOOL bToUnite = FALSE;
    if (n < 3) {
        if (n == 2)
            line(m_aPoints[0], m_aPoints[1]);
        m_aPoints.RemoveAll();
    } else if (bCtrl) {
        bToUnite = TRUE;
    } else {
        line(m_aPoints[n - 1], m_aPoints[0]);
        AddGridFromPoints(ToGrid(m_aPoints));
    }
    if (pFrame != nullptr) {
        pFrame->m_hToolCursor = LoadToolCursor(kArrowCursor);
        ::SetCursor(pFrame->m_hToolCursor);
    }
    // Points dropped end the border whatever the keys: a kept count without points would
    // let the joining tool work on nothing.
    if (bToUnite) {
        if (pFrame != nullptr)
            pFrame->m_nCurTool = toolUniteBorder;
        return;
    }
    m_nBorderPoints = 0;
    m_aPoints.RemoveAll();
    if (pFrame != nullptr)
        pFrame->m_nCurTool = toolAdjustFigure;
}

void CCorvaneView::UniteBorderDown(CDC* pDC, CPoint ptImage)
{
    const int nHit = GridAt(ptImage);
    if (nHit >= 0) {
        m_nCurGrid = nHit;
        m_pGrid = m_aGrids[nHit];
    }
    // Without a grid to join, or no outline point near both ends, the border waits.
    if (m_pGrid == nullptr || m_aPoints.GetSize() < 3 || m_pGrid->m_aOutline.size() < 3)
        return;
    const std::vector<GridPoint> border = ToGrid(m_aPoints);
    const std::vector<GridPoint>& outline = m_pGrid->m_aOutline;
    const GridPoint F = border.front(), L = border.back();
    const int M = FindNearestPoint(outline, F, 100.0), w = FindNearestPoint(outline, L, 100.0);
    if (M < 0 || w < 0)
        return;
    {
        CInvertBlack ink(pDC);
        pDC->MoveTo(ImageToCanvas(CPoint(L.x, L.y)));
        pDC->LineTo(ImageToCanvas(CPoint(outline[(size_t)w].x, outline[(size_t)w].y)));
        pDC->MoveTo(ImageToCanvas(CPoint(F.x, F.y)));
        pDC->LineTo(ImageToCanvas(CPoint(outline[(size_t)M].x, outline[(size_t)M].y)));
    }
    std::vector<GridPoint> trial = border;
    const std::vector<GridPoint> forward = OutlineRun(outline, w, M, true);
    trial.insert(trial.end(), forward.begin(), forward.end());
    std::vector<POINT> pts;
    for (const GridPoint& p : trial)
        pts.push_back(POINT{p.x, p.y});
    CRgn rgnTrial, rgnBoth;
    BOOL bOverlap = FALSE;
    if (rgnTrial.CreatePolygonRgn(pts.data(), (int)pts.size(), ALTERNATE) && rgnBoth.CreateRectRgn(0, 0, 0, 0) &&
        m_pGrid->m_rgnOutline.GetSafeHandle() != nullptr)
        bOverlap = rgnBoth.CombineRgn(&rgnTrial, &m_pGrid->m_rgnOutline, RGN_AND) > NULLREGION;
    std::vector<GridPoint> completed = border;
    const std::vector<GridPoint> run = bOverlap ? OutlineRun(outline, w, M, false) : forward;
    completed.insert(completed.end(), run.begin(), run.end());
    AddGridFromPoints(completed);
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr) {
        pFrame->m_hToolCursor = LoadToolCursor(kArrowCursor);
        pFrame->m_nCurTool = toolAdjustFigure;
    }
    m_nBorderPoints = 0;
    m_aPoints.RemoveAll();
    m_bUnited = TRUE;
    Invalidate();
}

// ---- tool 0, the outline's control points

void CCorvaneView::DrawDraggedEdges(CDC* pDC)
{
    const int n = (int)m_aPoints.GetSize();
    if (m_nDragPoint < 0 || m_nDragPoint >= n)
        return;
    const CPoint p = ImageToCanvas(m_aPoints[m_nDragPoint]);
    const CPoint before = ImageToCanvas(m_aPoints[(m_nDragPoint + n - 1) % n]);
    const CPoint after = ImageToCanvas(m_aPoints[(m_nDragPoint + 1) % n]);
    CInvertBlack ink(pDC);
    pDC->Rectangle(std::max((int)p.x - 2, 0), std::max((int)p.y - 2, 0), p.x + 2, p.y + 2);
    pDC->MoveTo(before);
    pDC->LineTo(p);
    pDC->LineTo(after);
}

void CCorvaneView::AdjustFigureDown(CDC* pDC, UINT nFlags, CPoint ptImage, CPoint ptCanvas)
{
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0, bShift = (nFlags & MK_SHIFT) != 0;
    const int ox = -m_nScrollX, oy = -m_nScrollY;
    // Erases or draws a grid with its marks around an edit of its outline.
    auto redraw = [&](CGridMesh* pGrid) {
        pGrid->DrawGrid(pDC, ox, oy, m_dZoom);
        pGrid->DrawOutline(pDC, ox, oy, m_dZoom);
        DrawGridNodeMarkers(pDC);
    };
    if (bCtrl) {
        int nBestGrid = -1;
        double dBest = 10000.0;
        const GridPoint p{ptImage.x, ptImage.y};
        for (INT_PTR g = 0; g < m_aGrids.GetSize(); g++) {
            if (!m_aGrids[g]->m_bShowOutline)
                continue;
            const int k = FindNearestPoint(m_aGrids[g]->m_aOutline, p, dBest);
            if (k >= 0) {
                const GridPoint a = m_aGrids[g]->m_aOutline[(size_t)k];
                dBest = std::sqrt((double)(a.x - p.x) * (a.x - p.x) + (double)(a.y - p.y) * (a.y - p.y));
                nBestGrid = (int)g;
            }
        }
        if (nBestGrid < 0)
            return;
        m_nCurGrid = nBestGrid;
        m_pGrid = m_aGrids[nBestGrid];
        std::vector<GridPoint> outline = m_pGrid->m_aOutline;
        const int k = OutlineInsertIndex(outline, p);
        redraw(m_pGrid);
        outline.insert(outline.begin() + std::max(k, 0), p);
        m_pGrid->m_aOutline = outline;
        redraw(m_pGrid);
        SetGridsOwned();
        return;
    }
    for (INT_PTR g = 0; g < m_aGrids.GetSize(); g++) {
        CGridMesh* pGrid = m_aGrids[g];
        if (!pGrid->m_bShowOutline)
            continue;
        m_aPoints.RemoveAll();
        for (const GridPoint& q : pGrid->m_aOutline)
            m_aPoints.Add(CPoint(q.x, q.y));
        for (INT_PTR i = 0; i < m_aPoints.GetSize(); i++) {
            const CPoint c = ImageToCanvas(m_aPoints[i]);
            if (std::abs(ptCanvas.x - c.x) > 3 || std::abs(ptCanvas.y - c.y) > 3)
                continue;
            m_nCurGrid = (int)g;
            m_pGrid = pGrid;
            if (bShift) {
                // An outline of three points stays a closed figure.
                if (pGrid->m_aOutline.size() <= 3)
                    return;
                redraw(pGrid);
                pGrid->m_aOutline.erase(pGrid->m_aOutline.begin() + i);
                redraw(pGrid);
                SetGridsOwned();
                return;
            }
            SetCapture();
            m_bDragOutlinePoint = TRUE;
            m_nDragPoint = (int)i;
            return;
        }
    }
    m_aPoints.RemoveAll();
}

// ---- tools 5, 6 and 26

void CCorvaneView::SelectGridDown(UINT nFlags, CPoint ptImage)
{
    std::vector<int> hits;
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
        const CRgn& rgn = m_aGrids[i]->m_rgnOutline;
        if (rgn.GetSafeHandle() != nullptr && rgn.PtInRegion(ptImage))
            hits.push_back((int)i);
    }
    if (hits.empty()) {
        m_nCurGrid = -1;
        m_pGrid = nullptr;
        return;
    }
    if (hits.size() == 1) {
        m_nCurGrid = hits[0];
    } else {
        const CRgn& a = m_aGrids[hits[0]]->m_rgnOutline;
        const CRgn& b = m_aGrids[hits[1]]->m_rgnOutline;
        if (RegionBoxContains(a, b))
            m_nCurGrid = hits[1];
        else if (RegionBoxContains(b, a))
            m_nCurGrid = hits[0];
    }
    m_pGrid = m_nCurGrid >= 0 && m_nCurGrid < m_aGrids.GetSize() ? m_aGrids[m_nCurGrid] : nullptr;
    if (m_pGrid == nullptr)
        return;
    if ((nFlags & MK_CONTROL) != 0) {
        m_strFabric = kPlainColorFabric;
        FillGrid();
        return;
    }
    ShowGridDiaphaneity();
    if (!m_pGrid->m_bShowGrid) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        const BOOL bOutline = m_pGrid->m_bShowOutline;
        m_pGrid->m_bShowOutline = FALSE;
        m_pGrid->m_bShowGrid = TRUE;
        m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
        m_pGrid->m_bShowOutline = bOutline;
    }
}

void CCorvaneView::DrawRotateMarks(CDC* pDC)
{
    if (m_pGrid == nullptr)
        return;
    CInvertBlack ink(pDC);
    for (int i = 0; i < m_nRotStep && i < 3; i++) {
        const CPoint c = ImageToCanvas(CPoint(m_pGrid->m_ptRotate[i].x, m_pGrid->m_ptRotate[i].y));
        pDC->Ellipse(c.x - 5, c.y - 5, c.x + 5, c.y + 5);
    }
}

void CCorvaneView::RotateGridDown(CDC* pDC, CPoint ptImage)
{
    if (m_aGrids.GetSize() == 0 || m_nRotStep >= 3)
        return;
    if (m_nRotStep == 0) {
        const int nHit = GridAt(ptImage);
        if (nHit >= 0) {
            m_nCurGrid = nHit;
            m_pGrid = m_aGrids[nHit];
        }
    }
    static const char* const kFailures[3] = {kNoPivotText, kNoHeightText, kNoWidthText};
    const int nStep = m_nRotStep + 1;
    if (m_pGrid == nullptr || !m_pGrid->PickRotateNode(ptImage.x, ptImage.y, nStep)) {
        MessageBox(kFailures[nStep - 1], kHintCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_nRotStep = nStep;
    m_bRotMarks = nStep == 3;
    const CPoint c = ImageToCanvas(CPoint(m_pGrid->m_ptRotate[nStep - 1].x, m_pGrid->m_ptRotate[nStep - 1].y));
    CInvertBlack ink(pDC);
    pDC->Ellipse(c.x - 5, c.y - 5, c.x + 5, c.y + 5);
}

void CCorvaneView::DivideRotateDown(CDC* /*pDC*/, UINT nFlags, CPoint ptCanvas)
{
    m_nDivAngle = 0;
    m_bDivPicked = FALSE;
    const CPoint ptImage = CanvasToImage(ptCanvas);
    int nHit = -1;
    for (INT_PTR i = 0; i < m_aGrids.GetSize() && nHit < 0; i++) {
        const CRgn& rgn = m_aGrids[i]->m_rgnOutline;
        if (m_aGrids[i]->m_bShowGrid && rgn.GetSafeHandle() != nullptr && rgn.PtInRegion(ptImage))
            nHit = (int)i;
    }
    if (nHit < 0)
        return;
    m_nCurGrid = nHit;
    m_pGrid = m_aGrids[nHit];
    if (!m_pGrid->HitLine(ptCanvas.x, ptCanvas.y, (nFlags & MK_CONTROL) != 0, m_dZoom)) {
        AfxMessageBox(kNoAxisText, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_bDivPicked = TRUE;
}

// ---- the mouse

BOOL CCorvaneView::GridToolDown(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint ptCanvas)
{
    const CPoint ptImage = CanvasToImage(ptCanvas);
    switch (nTool) {
    case toolDrawBorder:
        m_ptRubber = CPoint(-1, -1);
        if (m_nBorderPoints == 0) {
            ConfineCursor();
            m_aPoints.RemoveAll();
        }
        m_aPoints.Add(ptImage);
        m_nBorderPoints = (int)m_aPoints.GetSize();
        return TRUE;
    case toolUniteBorder:
        UniteBorderDown(pDC, ptImage);
        return TRUE;
    case toolAdjustFigure:
        AdjustFigureDown(pDC, nFlags, ptImage, ptCanvas);
        return TRUE;
    case toolGlideGrid:
    case toolEditGridLine: {
        const int nHit = GridAt(ptImage);
        if (nHit >= 0) {
            m_nCurGrid = nHit;
            m_pGrid = m_aGrids[nHit];
        }
        if (m_aGrids.GetSize() == 0 || m_pGrid == nullptr)
            return TRUE;
        if (nTool == toolGlideGrid) {
            if (m_pGrid->HitNode(ptImage.x, ptImage.y)) {
                SetCapture();
                m_bDragNode = TRUE;
            }
        } else {
            m_pGrid->EditLineInCell(ptImage.x, ptImage.y, m_nGridMode, pDC, CPoint(-m_nScrollX, -m_nScrollY), m_dZoom);
            SetGridsOwned();
        }
        return TRUE;
    }
    case toolSelectGrid:
        SelectGridDown(nFlags, ptImage);
        return TRUE;
    case toolRotateGrid:
        RotateGridDown(pDC, ptImage);
        return TRUE;
    case toolDivideRotate:
        DivideRotateDown(pDC, nFlags, ptCanvas);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CCorvaneView::GridToolMove(CDC* pDC, DrawTool nTool, UINT nFlags, CPoint point)
{
    const CPoint ptCanvas = ClientToCanvas(point);
    switch (nTool) {
    case toolDrawBorder:
        if (m_nBorderPoints > 0 && m_aPoints.GetSize() > 0) {
            CInvertBlack ink(pDC);
            const CPoint last = ImageToCanvas(m_aPoints[m_aPoints.GetSize() - 1]);
            if (m_ptRubber != CPoint(-1, -1)) {
                pDC->MoveTo(last);
                pDC->LineTo(m_ptRubber);
            }
            pDC->MoveTo(last);
            pDC->LineTo(ptCanvas);
            m_ptRubber = ptCanvas;
        }
        return TRUE;
    case toolAdjustFigure:
        if (m_bDragOutlinePoint) {
            DrawDraggedEdges(pDC);
            if (m_nDragPoint >= 0 && m_nDragPoint < m_aPoints.GetSize())
                m_aPoints[m_nDragPoint] = CanvasToImage(ptCanvas);
            DrawDraggedEdges(pDC);
        }
        return TRUE;
    case toolGlideGrid:
    case toolEditGridLine:
        if (m_bDragNode && m_pGrid != nullptr) {
            const CPoint p = CanvasToImage(ptCanvas);
            CMainFrame* pFrame = MainFrame();
            m_pGrid->DragNode(pDC, p.x, p.y, m_nGridMode, CPoint(-m_nScrollX, -m_nScrollY), m_dZoom,
                              (nFlags & MK_CONTROL) == 0, pFrame != nullptr && pFrame->m_bLinkageGrid);
            SetGridsOwned();
        }
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CCorvaneView::GridToolUp(CDC* pDC, DrawTool nTool)
{
    if (nTool == toolAdjustFigure) {
        if (!m_bDragOutlinePoint)
            return TRUE;
        ReleaseCapture();
        m_bDragOutlinePoint = FALSE;
        if (m_pGrid != nullptr) {
            m_pGrid->DrawGrid(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
            m_pGrid->SetOutline(ToGrid(m_aPoints));
            m_pGrid->DrawGrid(pDC, -m_nScrollX, -m_nScrollY, m_dZoom);
            SetGridsOwned();
        }
        // The dragged edges were drawn apart from the outline: the repaint shows it whole.
        Invalidate(FALSE);
        return TRUE;
    }
    if (nTool == toolGlideGrid || nTool == toolEditGridLine) {
        if (GetCapture() == this)
            ReleaseCapture();
        m_bDragNode = FALSE;
        return TRUE;
    }
    return FALSE;
}

// ---- keys

void CCorvaneView::DeleteCurrentGrid()
{
    if (m_pGrid == nullptr || m_nCurGrid < 0 || m_nCurGrid >= m_aGrids.GetSize())
        return;
    if (AfxMessageBox(kDeleteGridText, MB_YESNO) != IDYES)
        return;
    m_pGrid->m_bShowGrid = m_pGrid->m_bShowOutline = FALSE;
    delete m_pGrid;
    m_aGrids.RemoveAt(m_nCurGrid);
    m_nCurGrid = (int)m_aGrids.GetSize() - 1;
    m_pGrid = m_nCurGrid >= 0 ? m_aGrids[m_nCurGrid] : nullptr;
    SetGridsOwned();
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
    Invalidate();
}

void CCorvaneView::MirrorSelection(UINT nChar)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_hImage == nullptr || m_rgnSelect.GetSafeHandle() == nullptr)
        return;
    CRect box;
    m_rgnSelect.GetRgnBox(&box);
    const int nWidth = pDoc->m_nImageWidth, nHeight = pDoc->m_nImageHeight;
    SaveSnapshot(m_hImage);
    pDoc->SetModifiedFlag();
    m_nLastDiaphaneity = GetOpacity();
    const double K = 1.0 - m_nLastDiaphaneity / 100.0;
    const RECT rcAll = {0, 0, nWidth, nHeight};
    CDabPixels source, target;
    if (!source.Read(m_hImage, nWidth, nHeight, rcAll) || !target.Read(m_hImage, nWidth, nHeight, rcAll))
        return;
    auto mix = [K](int t, int s) { return (int)((1 - K) * t + K * s + 0.5); };
    for (int y = box.top; y <= box.bottom; y++) {
        for (int x = box.left; x <= box.right; x++) {
            if (!m_rgnSelect.PtInRegion(x, y) || !source.Inside(x, y))
                continue;
            int tx = x, ty = y;
            switch (nChar) {
            case VK_LEFT: tx = 2 * box.left - x; break;
            case VK_UP: ty = 2 * box.top - y; break;
            case VK_RIGHT: tx = 2 * box.right - x; break;
            default: ty = 2 * box.bottom - y; break;
            }
            if (!target.Inside(tx, ty))
                continue;
            const COLORREF s = source.Get(x, y), t = source.Get(tx, ty);
            const COLORREF c = RGB(mix(GetRValue(t), GetRValue(s)), mix(GetGValue(t), GetGValue(s)),
                                   mix(GetBValue(t), GetBValue(s)));
            if (c != RGB(255, 255, 255))
                target.Set(tx, ty, c);
        }
    }
    target.Write(m_hImage);
    CRect rcMirror = box;
    switch (nChar) {
    case VK_LEFT: rcMirror.SetRect(2 * box.left - box.right, box.top, box.left + 1, box.bottom + 1); break;
    case VK_UP: rcMirror.SetRect(box.left, 2 * box.top - box.bottom, box.right + 1, box.top + 1); break;
    case VK_RIGHT: rcMirror.SetRect(box.right, box.top, 2 * box.right - box.left + 1, box.bottom + 1); break;
    default: rcMirror.SetRect(box.left, box.bottom, box.right + 1, 2 * box.bottom - box.top + 1); break;
    }
    InvalidateImageRect(rcMirror);
}

void CCorvaneView::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CMainFrame* pFrame = MainFrame();
    const DrawTool nTool = pFrame != nullptr ? pFrame->m_nCurTool : toolFloating;
    const int nDelta = (nChar == '+' || nChar == '=') ? 1 : (nChar == '-' || nChar == '_') ? -1 : 0;
    if (nTool == toolRotateGrid) {
        if (m_nRotStep < 3 || m_pGrid == nullptr) {
            AfxMessageBox(kThreePicksText, MB_OK);
        } else {
            CClientDC dc(this);
            dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
            m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
            if (m_nRotAngle == 0 && m_bRotMarks) {
                DrawRotateMarks(&dc);
                m_bRotMarks = FALSE;
            }
            m_nRotAngle += nDelta;
            m_pGrid->RotatePart(m_nRotAngle);
            m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
            SetGridsOwned();
        }
    } else if (nTool == toolDivideRotate && m_bDivPicked && m_pGrid != nullptr) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
        m_nDivAngle += nDelta;
        m_pGrid->SetDividingRotation(m_nDivAngle);
        m_pGrid->DrawGrid(&dc, -m_nScrollX, -m_nScrollY, m_dZoom);
        SetGridsOwned();
    }
    CScrollView::OnChar(nChar, nRepCnt, nFlags);
}
