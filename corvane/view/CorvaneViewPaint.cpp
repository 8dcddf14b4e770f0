// The painting tools of the style view: the soft brush, the pencil, the rubber and the
// beeline, and the machinery they share (the brush of the brush panel, dab spacing along the
// mouse path, the stroke's coverage, the blend and the copy of each dab to the window).
//
// Dabs work on the picture's bytes: the rows of the dab's box are read once, changed and
// written back, and only pixels inside the picture and the selection (image coordinates,
// whatever the zoom) are touched. The circles are the platform's elliptic regions; a dab's
// pixels are the region's rectangles.
#include "AdjustParamBar.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DabPixels.h"
#include "Dib.h"
#include "DibImage.h"
#include "MainFrm.h"
#include "PaintMath.h"
#include "PaletteDlg.h"
#include "resource.h"

#include <cmath>

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

} // namespace

// Path points passed since the last dab; every dab line procedure shares it.
int g_nDabCounter = 0;

namespace {
HRGN EmptyRgn() { return CreateRectRgn(0, 0, 0, 0); }
} // namespace

// ---- the brush

void CCorvaneView::ApplyCurrentBrush()
{
    CMainFrame* pFrame = MainFrame();
    const BrushEntry* pEntry =
        (pFrame != nullptr && pFrame->m_pPalette != nullptr) ? pFrame->m_pPalette->m_wndBrushPanel.CurrentBrush() : nullptr;
    if (pEntry != nullptr) {
        m_nBrushKind = pEntry->nKind;
        m_strBrushBitmap = pEntry->strBitmap;
        m_nBrushSize = pEntry->nSize;
        m_nRigidity = pEntry->nRigidity;
        m_nClearance = pEntry->nClearance;
        m_nBrushAngle = pEntry->nAngle;
        m_nRoundness = pEntry->nRoundness;
    }
    if (m_hBrushBitmap != nullptr) {
        DeleteObject(m_hBrushBitmap);
        m_hBrushBitmap = nullptr;
    }
    if (m_nBrushKind != 0) {
        CDibImage image;
        const float f = (float)(m_nBrushSize * 0.01);
        if (image.LoadFile(m_strBrushBitmap) && image.Scale(f, f) && image.Rotate((float)m_nBrushAngle, TRUE)) {
            HBITMAP hBitmap = DibToDdb(image.m_hDib, nullptr);
            if (hBitmap != nullptr) {
                m_hBrushBitmap = hBitmap;
                m_nBrushSize = image.m_nWidth;
                m_nRigidity = image.m_nHeight;
            }
        }
    }
    paint::DabGeometry g = paint::ComputeDabGeometry(m_nBrushSize, m_nRigidity, m_nClearance, m_dZoom);
    m_nDabStep = g.m_nDabStep;
    m_dSoftWidth = g.m_dSoftWidth;
    m_nRadius = g.m_nRadius;
    m_nHardRadius = g.m_nHardRadius;
}

// ---- the shared steps of a dab

void CCorvaneView::ReduceByStroke(HRGN hShape, HRGN hOther)
{
    HRGN hStroke = (HRGN)m_rgnStroke.GetSafeHandle();
    if (hStroke == nullptr) {
        if (m_rgnStroke.CreateRectRgn(0, 0, 0, 0))
            CombineRgn((HRGN)m_rgnStroke.GetSafeHandle(), hShape, nullptr, RGN_COPY);
        return;
    }
    CombineRgn(hShape, hShape, hStroke, RGN_DIFF);
    if (hOther != nullptr)
        CombineRgn(hOther, hOther, hStroke, RGN_DIFF);
    CombineRgn(hStroke, hStroke, hShape, RGN_OR);
}

void CCorvaneView::ClipToSelectionRgn(HRGN hRgn) const
{
    if (m_rgnSelect.GetSafeHandle() != nullptr)
        CombineRgn(hRgn, hRgn, (HRGN)m_rgnSelect.GetSafeHandle(), RGN_AND);
}

void CCorvaneView::CopyDabToView(CDC* pViewDC, CPoint ptImage, int x, int y, int r)
{
    // The whole box of 2r + 1 pixels: a box of the brush's width alone leaves the last
    // column and row of an odd brush unshown until the next repaint.
    const int nSide = 2 * r + 1;
    RECT rcSrc = {ptImage.x - r, ptImage.y - r, ptImage.x - r + nSide, ptImage.y - r + nSide};
    const int nFrom = paint::Round(r * m_dZoom), nTo = paint::Round(nSide * m_dZoom);
    RECT rcDst = {x - nFrom, y - nFrom, x - nFrom + nTo, y - nFrom + nTo};
    BlitBitmap(m_hImage, &rcSrc, &rcDst, pViewDC);
}

// ---- the painters

void CCorvaneView::PaintBrushDab(CDC* pViewDC, int x, int y)
{
    const CPoint c = CanvasToImage(CPoint(x, y));
    if (m_nBrushKind != 0 && m_hBrushBitmap != nullptr) {
        PaintBitmapDab(pViewDC, c.x, c.y);
        return;
    }
    const int r = m_nRadius, h = m_nHardRadius;
    CCorvaneDoc* pDoc = GetDocument();
    if (r <= 0 || pDoc == nullptr)
        return;
    HRGN hOuter = CircleRgn(c, r), hCore = CircleRgn(c, h), hRing = EmptyRgn();
    CombineRgn(hRing, hOuter, hCore, RGN_DIFF);
    HRGN hWholeCore = EmptyRgn();
    CombineRgn(hWholeCore, hCore, nullptr, RGN_COPY);
    ReduceByStroke(hCore, hRing);
    ClipToSelectionRgn(hCore);
    ClipToSelectionRgn(hRing);
    ClipToSelectionRgn(hWholeCore);
    const RECT rcBox = DabBox(c, r);
    CDabPixels px;
    if (px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox)) {
        if (m_nLastDiaphaneity == 0)
            ForRegionPixels(hWholeCore, rcBox, px, [&](int qx, int qy) { px.Set(qx, qy, m_crDraw); });
        else
            ForRegionPixels(hCore, rcBox, px, [&](int qx, int qy) {
                px.Set(qx, qy, paint::BlendColor(m_crDraw, px.Get(qx, qy), m_dOpacity));
            });
        CRegionPixels ring;
        ring.Build(hRing, rcBox);
        const int sw = paint::Round(m_dSoftWidth);
        paint::WalkMirrored(r, [&](int dx, int dy) {
            const int qx = c.x + dx, qy = c.y + dy;
            if (!paint::WithinRingRadius(dx, dy, r) || !ring.Has(qx, qy) || !px.Inside(qx, qy))
                return;
            const double w = paint::RingWeight(std::sqrt((double)(dx * dx + dy * dy)), h, sw, m_dOpacity);
            px.Set(qx, qy, paint::BlendColor(m_crDraw, px.Get(qx, qy), w));
        });
        px.Write(m_hImage);
        CopyDabToView(pViewDC, c, x, y, r);
    }
    for (HRGN hRgn : {hOuter, hCore, hRing, hWholeCore})
        DeleteObject(hRgn);
}

void CCorvaneView::PaintPencilDab(CDC* pViewDC, int x, int y)
{
    CMainFrame* pFrame = MainFrame();
    const BOOL bRubber = pFrame != nullptr && pFrame->m_nCurTool == toolRubber;
    const CPoint c = CanvasToImage(CPoint(x, y));
    if (!bRubber && m_nBrushKind != 0 && m_hBrushBitmap != nullptr) {
        PaintBitmapDab(pViewDC, c.x, c.y);
        return;
    }
    const int r = m_nRadius;
    CCorvaneDoc* pDoc = GetDocument();
    if (r <= 0 || pDoc == nullptr)
        return;
    HRGN hDisc = CircleRgn(c, r), hWhole = EmptyRgn();
    CombineRgn(hWhole, hDisc, nullptr, RGN_COPY);
    ReduceByStroke(hDisc, nullptr);
    ClipToSelectionRgn(hDisc);
    ClipToSelectionRgn(hWhole);
    const RECT rcBox = DabBox(c, r);
    CDabPixels px;
    if (px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox)) {
        if (!bRubber && m_nLastDiaphaneity != 0)
            ForRegionPixels(hDisc, rcBox, px, [&](int qx, int qy) {
                px.Set(qx, qy, paint::BlendColor(m_crDraw, px.Get(qx, qy), m_dOpacity));
            });
        else {
            const COLORREF cr = bRubber ? m_crBack : m_crDraw;
            ForRegionPixels(hWhole, rcBox, px, [&](int qx, int qy) { px.Set(qx, qy, cr); });
        }
        px.Write(m_hImage);
        CopyDabToView(pViewDC, c, x, y, r);
    }
    DeleteObject(hDisc);
    DeleteObject(hWhole);
}

void CCorvaneView::PaintBitmapDab(CDC* pViewDC, int ix, int iy)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hBrushBitmap == nullptr || pDoc == nullptr)
        return;
    const int W = m_nBrushSize, H = m_nRigidity;
    const int left = ix - W / 2, top = iy - H / 2;
    CDabPixels brush, px;
    const RECT rcBrush = {0, 0, W, H}, rcBox = {left, top, left + W, top + H};
    if (!brush.Read(m_hBrushBitmap, W, H, rcBrush) || !px.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight, rcBox))
        return;
    CRegionPixels sel;
    const BOOL bSelect = m_rgnSelect.GetSafeHandle() != nullptr;
    if (bSelect)
        sel.Build((HRGN)m_rgnSelect.GetSafeHandle(), rcBox);
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i) {
            const COLORREF crBrush = brush.Get(i, j);
            const int qx = left + i, qy = top + j;
            if (crBrush == 0xFFFFFF || !px.Inside(qx, qy) || (bSelect && !sel.Has(qx, qy)))
                continue;
            px.Set(qx, qy, m_nLastDiaphaneity == 0 ? crBrush : paint::BlendColor(crBrush, px.Get(qx, qy), m_dOpacity));
        }
    px.Write(m_hImage);
    RECT rcSrc = rcBox;
    RECT rcDst = {paint::Round(left * m_dZoom), paint::Round(top * m_dZoom), 0, 0};
    rcDst.right = rcDst.left + paint::Round(W * m_dZoom);
    rcDst.bottom = rcDst.top + paint::Round(H * m_dZoom);
    BlitBitmap(m_hImage, &rcSrc, &rcDst, pViewDC);
}

// ---- dab spacing along the path

// A dab on every (m_nDabStep + 1)-th path point, in the view being dragged in.
static void StepDab(int x, int y, LPARAM lParam, void (CCorvaneView::*pfnDab)(CDC*, int, int))
{
    CMainFrame* pFrame = MainFrame();
    CCorvaneView* pView = pFrame != nullptr ? pFrame->m_pActiveView : nullptr;
    if (pView == nullptr)
        return;
    if (g_nDabCounter < pView->m_nDabStep) {
        g_nDabCounter++;
        return;
    }
    g_nDabCounter = 0;
    (pView->*pfnDab)(reinterpret_cast<CDC*>(lParam), x, y);
}

void CALLBACK CCorvaneView::BrushLineProc(int x, int y, LPARAM lParam) { StepDab(x, y, lParam, &CCorvaneView::PaintBrushDab); }
void CALLBACK CCorvaneView::PencilLineProc(int x, int y, LPARAM lParam) { StepDab(x, y, lParam, &CCorvaneView::PaintPencilDab); }
void CALLBACK CCorvaneView::AirbrushLineProc(int x, int y, LPARAM lParam)
{
    StepDab(x, y, lParam, &CCorvaneView::PaintAirbrushDab);
}
void CALLBACK CCorvaneView::NibLineProc(int x, int y, LPARAM lParam) { StepDab(x, y, lParam, &CCorvaneView::PaintNibDab); }
void CALLBACK CCorvaneView::SmudgeLineProc(int x, int y, LPARAM lParam) { StepDab(x, y, lParam, &CCorvaneView::PaintSmudgeDab); }
void CALLBACK CCorvaneView::FadeOutLineProc(int x, int y, LPARAM lParam)
{
    StepDab(x, y, lParam, &CCorvaneView::PaintFadeOutDab);
}
void CALLBACK CCorvaneView::FadeInLineProc(int x, int y, LPARAM lParam) { StepDab(x, y, lParam, &CCorvaneView::PaintFadeInDab); }

// ---- the mouse

void CCorvaneView::ConfineCursor()
{
    CRect rc;
    GetClientRect(&rc);
    ClientToScreen(&rc);
    ::ClipCursor(&rc);
    SetCapture();
}

void CCorvaneView::ReleaseConfine()
{
    ::ClipCursor(nullptr);
    ReleaseCapture();
}

void CCorvaneView::DrawBeelineRubber(CDC* pDC, CPoint ptEnd)
{
    SelectClipToSelection(pDC);
    int nOldRop = pDC->SetROP2(R2_NOT);
    HGDIOBJ hOldPen = ::SelectObject(pDC->m_hDC, ::GetStockObject(BLACK_PEN));
    pDC->MoveTo(m_ptLineStart);
    pDC->LineTo(ptEnd);
    ::SelectObject(pDC->m_hDC, hOldPen);
    pDC->SetROP2(nOldRop);
    pDC->SelectClipRgn(nullptr);
}

BOOL CCorvaneView::PaintToolDown(CDC* pDC, DrawTool nTool, CPoint ptCanvas)
{
    if (nTool != toolBrush && nTool != toolPencil && nTool != toolRubber && nTool != toolLine)
        return FALSE;
    ConfineCursor();
    SaveSnapshot(m_hImage);
    GetDrawColors(m_crDraw, m_crBack);
    ApplyCurrentBrush();
    m_nLastDiaphaneity = GetOpacity();
    if (nTool == toolLine) {
        m_ptLineStart = ptCanvas;
        m_bLineDown = TRUE;
        return TRUE;
    }
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
    if (m_rgnStroke.GetSafeHandle() != nullptr)
        m_rgnStroke.DeleteObject();
    if (nTool == toolBrush) {
        m_bBrushDown = TRUE;
        PaintBrushDab(pDC, ptCanvas.x, ptCanvas.y);
    } else {
        m_bPencilDown = TRUE;
        PaintPencilDab(pDC, ptCanvas.x, ptCanvas.y);
    }
    m_ptAnchor = ptCanvas;
    g_nDabCounter = 0;
    return TRUE;
}

BOOL CCorvaneView::PaintToolMove(CDC* pDC, DrawTool nTool, CPoint point)
{
    const CPoint ptCanvas = ClientToCanvas(point);
    if (nTool == toolBrush && m_bBrushDown)
        ::LineDDA(m_ptAnchor.x, m_ptAnchor.y, ptCanvas.x, ptCanvas.y, BrushLineProc, reinterpret_cast<LPARAM>(pDC));
    else if ((nTool == toolPencil || nTool == toolRubber) && m_bPencilDown)
        ::LineDDA(m_ptAnchor.x, m_ptAnchor.y, ptCanvas.x, ptCanvas.y, PencilLineProc, reinterpret_cast<LPARAM>(pDC));
    else if (nTool == toolLine && m_bLineDown) {
        if (m_ptRubber != CPoint(-1, -1))
            DrawBeelineRubber(pDC, m_ptRubber);
        DrawBeelineRubber(pDC, ptCanvas);
        m_ptRubber = ptCanvas;
        AutoScrollAtEdge(pDC, point);
        return TRUE;
    } else
        return nTool == toolBrush || nTool == toolPencil || nTool == toolRubber || nTool == toolLine;
    m_ptAnchor = ptCanvas;
    AutoScrollAtEdge(pDC, point);
    return TRUE;
}

BOOL CCorvaneView::PaintToolUp(CDC* pDC, DrawTool nTool)
{
    if ((nTool == toolBrush && m_bBrushDown) || ((nTool == toolPencil || nTool == toolRubber) && m_bPencilDown)) {
        ReleaseConfine();
        m_bBrushDown = m_bPencilDown = FALSE;
        return TRUE;
    }
    if (nTool != toolLine || !m_bLineDown)
        return FALSE;
    ReleaseConfine();
    m_bLineDown = FALSE;
    if (m_rgnStroke.GetSafeHandle() != nullptr)
        m_rgnStroke.DeleteObject();
    if (m_ptRubber != m_ptLineStart && m_ptRubber != CPoint(-1, -1)) {
        DrawBeelineRubber(pDC, m_ptRubber);
        ::LineDDA(m_ptLineStart.x, m_ptLineStart.y, m_ptRubber.x, m_ptRubber.y, BrushLineProc, reinterpret_cast<LPARAM>(pDC));
    }
    m_ptRubber = CPoint(-1, -1);
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
    return TRUE;
}

// ---- the commands

void CCorvaneView::OnPaintTool(UINT nID)
{
    if (nID == ID_TOOL_LINE)
        m_ptRubber = CPoint(-1, -1);
    if (nID == ID_TOOL_STAMP) {
        if (CMainFrame* pFrame = MainFrame())
            pFrame->m_ptStampSource = CPoint(-1, -1);
        m_szStampOffset = CSize(0, 0);
    }
    RunToolCommand(nID);
}

void CCorvaneView::OnUpdatePaintTool(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }
