// Selections of the style view: the rectangle and search-area tools, Selcet All, Reverse
// Select, Delete and Clear, the marching ants and the scrolling while a tool drags.
//
// The one rule for every zoom factor: the selection (m_rgnSelect) is kept in image
// coordinates by every tool and command; the ants, the invalidations and the rubber
// rectangle scale it to canvas coordinates for the screen. At zoom 1 the two agree.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "FloodFill.h"
#include "MainFrm.h"
#include "resource.h"

#include <vector>

namespace {
const UINT_PTR kAntsTimer = 10010;
const UINT kAntsMillis = 250;
const char kStackOverflowText[] = "Stack Overflow";

CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// A copy of a region scaled by a factor; null when it cannot be made.
HRGN ScaledRegion(HRGN hRgn, double dScale)
{
    DWORD nBytes = GetRegionData(hRgn, 0, nullptr);
    if (nBytes == 0)
        return nullptr;
    std::vector<BYTE> data(nBytes);
    if (GetRegionData(hRgn, nBytes, reinterpret_cast<RGNDATA*>(data.data())) == 0)
        return nullptr;
    if (dScale == 1.0)
        return ExtCreateRegion(nullptr, nBytes, reinterpret_cast<RGNDATA*>(data.data()));
    XFORM xf = {(FLOAT)dScale, 0, 0, (FLOAT)dScale, 0, 0};
    return ExtCreateRegion(&xf, nBytes, reinterpret_cast<RGNDATA*>(data.data()));
}

// The 24-bit rows of a screen bitmap, read and written through a packed form.
struct BitmapRows {
    BITMAPINFO m_bmi;
    std::vector<uint8_t> m_bits;
    GeoPixels m_px;

    BOOL Read(HBITMAP hBitmap, int nWidth, int nHeight)
    {
        if (hBitmap == nullptr || nWidth <= 0 || nHeight <= 0)
            return FALSE;
        m_bmi = BITMAPINFO{};
        m_bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        m_bmi.bmiHeader.biWidth = nWidth;
        m_bmi.bmiHeader.biHeight = nHeight;
        m_bmi.bmiHeader.biPlanes = 1;
        m_bmi.bmiHeader.biBitCount = 24;
        int nStride = (int)DibStride(nWidth, 24);
        m_bits.assign((size_t)nStride * nHeight, 0);
        m_px = GeoPixels{m_bits.data(), nWidth, nHeight, nStride, 3};
        HDC hScreen = GetDC(nullptr);
        int nRows = GetDIBits(hScreen, hBitmap, 0, (UINT)nHeight, m_bits.data(), &m_bmi, DIB_RGB_COLORS);
        ReleaseDC(nullptr, hScreen);
        return nRows == nHeight;
    }
    BOOL Write(HBITMAP hBitmap)
    {
        HDC hScreen = GetDC(nullptr);
        int nRows = SetDIBits(hScreen, hBitmap, 0, (UINT)m_px.m_nHeight, m_bits.data(), &m_bmi, DIB_RGB_COLORS);
        ReleaseDC(nullptr, hScreen);
        return nRows == m_px.m_nHeight;
    }
};

// A rectangle from two corners in any order.
CRect Normalized(CPoint a, CPoint b)
{
    CRect rc(a, b);
    rc.NormalizeRect();
    return rc;
}
} // namespace

int CCorvaneView::s_nAntsPhase = 0;

// ---- the selection itself

BOOL CCorvaneView::SelectionOnCanvas(CRgn& rgnCanvas) const
{
    if (m_rgnSelect.GetSafeHandle() == nullptr)
        return FALSE;
    HRGN hScaled = ScaledRegion((HRGN)m_rgnSelect.GetSafeHandle(), m_dZoom);
    return hScaled != nullptr && rgnCanvas.Attach(hScaled);
}

void CCorvaneView::SelectClipToSelection(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    CRgn rgnCanvas;
    if (!SelectionOnCanvas(rgnCanvas)) {
        pDC->SelectClipRgn(nullptr);
        return;
    }
    // Clip regions are in device units: shift the canvas region by the viewport origin.
    CPoint ptOrg = pDC->GetViewportOrg();
    rgnCanvas.OffsetRgn(ptOrg.x, ptOrg.y);
    pDC->SelectClipRgn(&rgnCanvas);
}

void CCorvaneView::InvalidateImageRect(const RECT& rcImage)
{
    CRect rc(Round(rcImage.left * m_dZoom) - 1, Round(rcImage.top * m_dZoom) - 1, Round(rcImage.right * m_dZoom) + 1,
             Round(rcImage.bottom * m_dZoom) + 1);
    rc.OffsetRect(-m_nScrollX, -m_nScrollY);
    InvalidateRect(&rc, FALSE);
}

void CCorvaneView::Deselect()
{
    KillTimer(kAntsTimer);
    if (m_rgnSelect.GetSafeHandle() == nullptr)
        return;
    CRect rcBox;
    m_rgnSelect.GetRgnBox(&rcBox);
    InvalidateImageRect(rcBox);
    m_rgnSelect.DeleteObject();
}

void CCorvaneView::SetSelection(HRGN hRgn)
{
    if (hRgn == nullptr)
        return;
    if (m_rgnSelect.GetSafeHandle() != nullptr)
        m_rgnSelect.DeleteObject();
    m_rgnSelect.Attach(hRgn);
    CRect rcBox;
    m_rgnSelect.GetRgnBox(&rcBox);
    InvalidateImageRect(rcBox);
    SetTimer(kAntsTimer, kAntsMillis, nullptr);
}

// ---- marching ants

void CCorvaneView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == ID_TOOL_AIRBRUSH) {
        AirbrushTick();
        return;
    }
    if (nIDEvent != kAntsTimer) {
        CScrollView::OnTimer(nIDEvent);
        return;
    }
    const int k = s_nAntsPhase;
    CRgn rgnCanvas;
    if (SelectionOnCanvas(rgnCanvas)) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        WORD rowsA[8], rowsB[8];
        BYTE nByte = (BYTE)((0xF0 >> k) | (0xF0 << (8 - k)));
        for (int i = 0; i < 8; i++) {
            rowsA[i] = nByte;
            rowsB[i] = (WORD)(((i - k + 8) % 8) < 4 ? 0xFF : 0x00);
        }
        for (const WORD* pRows : {rowsA, rowsB}) {
            CBitmap bmp;
            CBrush brush;
            if (bmp.CreateBitmap(8, 8, 1, 1, pRows) && brush.CreatePatternBrush(&bmp))
                dc.FrameRgn(&rgnCanvas, &brush, 1, 1);
        }
    }
    s_nAntsPhase = (k + 1) % 8;
    UpdateWindow();
}

// ---- the rectangle tool

void CCorvaneView::DrawRubber(CDC* pDC)
{
    if (m_ptRubber == CPoint(-1, -1))
        return;
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    int nOldRop = pDC->SetROP2(R2_NOT);
    CRect rc = Normalized(ImageToCanvas(m_ptAnchor), ImageToCanvas(m_ptRubber));
    pDC->Rectangle(&rc);
    pDC->SetROP2(nOldRop);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

BOOL CCorvaneView::SelectionToolDown(UINT nFlags, CPoint pt)
{
    if (m_rgnSelect.GetSafeHandle() != nullptr) {
        if (nFlags & (MK_CONTROL | MK_SHIFT)) {
            if (m_bmpFloat.GetSafeHandle() != nullptr) {
                CRect rcBox;
                m_rgnSelect.GetRgnBox(&rcBox);
                InvalidateImageRect(rcBox);
                DiscardFloat();
            }
        } else if (m_rgnSelect.PtInRegion(pt)) {
            LiftFloat(pt);
            return FALSE;
        } else {
            DropFloat();
            Deselect();
        }
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    ClipCursor(&rcClient);
    SetCapture();
    m_bTracing = TRUE;
    return TRUE;
}

void CCorvaneView::RectAreaDown(CDC*, UINT nFlags, CPoint ptCanvas)
{
    m_ptRubber = CPoint(-1, -1);
    const CPoint pt = CanvasToImage(ptCanvas);
    if (SelectionToolDown(nFlags, pt))
        m_ptAnchor = pt;
}

void CCorvaneView::CombineSelection(HRGN hNew, UINT nFlags)
{
    if (m_rgnSelect.GetSafeHandle() == nullptr) {
        SetSelection(hNew);
        return;
    }
    if (nFlags & MK_CONTROL)
        CombineRgn((HRGN)m_rgnSelect.GetSafeHandle(), (HRGN)m_rgnSelect.GetSafeHandle(), hNew, RGN_DIFF);
    else if (nFlags & MK_SHIFT)
        CombineRgn((HRGN)m_rgnSelect.GetSafeHandle(), (HRGN)m_rgnSelect.GetSafeHandle(), hNew, RGN_OR);
    CRect rc;
    GetRgnBox(hNew, &rc);
    InvalidateImageRect(rc);
    DeleteObject(hNew);
}

// ---- the lasso

void CCorvaneView::DrawLassoSegment(CDC* pDC, int i)
{
    CPen pen(PS_DOT, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    int nOldRop = pDC->SetROP2(R2_NOT);
    pDC->MoveTo(ImageToCanvas(m_arrSelectPts[i]));
    pDC->LineTo(ImageToCanvas(m_arrSelectPts[i - 1]));
    pDC->SetROP2(nOldRop);
    pDC->SelectObject(pOldPen);
}

void CCorvaneView::LassoDown(UINT nFlags, CPoint ptCanvas)
{
    m_arrSelectPts.RemoveAll();
    const CPoint pt = CanvasToImage(ptCanvas);
    if (SelectionToolDown(nFlags, pt))
        m_arrSelectPts.Add(pt);
}

void CCorvaneView::LassoMove(CDC* pDC, CPoint point)
{
    m_arrSelectPts.Add(CanvasToImage(ClientToCanvas(point)));
    if (m_arrSelectPts.GetSize() < 2) {
        AfxMessageBox("Operation mistake!", MB_OK);
        m_bTracing = FALSE;
        m_arrSelectPts.RemoveAll();
        return;
    }
    DrawLassoSegment(pDC, (int)m_arrSelectPts.GetSize() - 1);
    AutoScrollAtEdge(pDC, point);
}

void CCorvaneView::LassoUp(CDC* pDC, UINT nFlags)
{
    if (m_bMoveFloat) {
        ClipCursor(nullptr);
        ReleaseCapture();
        m_bMoveFloat = FALSE;
        return;
    }
    if (!m_bTracing)
        return;
    ClipCursor(nullptr);
    ReleaseCapture();
    m_bTracing = FALSE;
    // Drawn once more, the trace goes.
    for (int i = 1; i < (int)m_arrSelectPts.GetSize(); i++)
        DrawLassoSegment(pDC, i);
    if (m_arrSelectPts.GetSize() < 3) {
        m_arrSelectPts.RemoveAll();
        return;
    }
    HRGN hPolygon = CreatePolygonRgn(m_arrSelectPts.GetData(), (int)m_arrSelectPts.GetSize(), ALTERNATE);
    if (hPolygon != nullptr)
        CombineSelection(hPolygon, nFlags);
}

void CCorvaneView::SelectionRightButton(DrawTool nTool)
{
    if (nTool != toolSearchArea)
        m_arrSelectPts.RemoveAll();
    if (m_rgnSelect.GetSafeHandle() == nullptr || m_bMoveFloat)
        return;
    if (nTool != toolSearchArea)
        DiscardFloat();
    Deselect();
}

void CCorvaneView::RectAreaMove(CDC* pDC, CPoint point)
{
    DrawRubber(pDC);
    m_ptRubber = CanvasToImage(ClientToCanvas(point));
    if (m_ptRubber == m_ptAnchor)
        m_ptRubber = CPoint(-1, -1);
    DrawRubber(pDC);
    AutoScrollAtEdge(pDC, point);
}

void CCorvaneView::RectAreaUp(CDC* pDC, UINT nFlags)
{
    if (m_bMoveFloat) {
        // The piece stays floating where it was dragged.
        ClipCursor(nullptr);
        ReleaseCapture();
        m_bMoveFloat = FALSE;
        return;
    }
    if (!m_bTracing)
        return;
    ClipCursor(nullptr);
    ReleaseCapture();
    m_bTracing = FALSE;
    if (m_ptRubber == CPoint(-1, -1))
        return;
    DrawRubber(pDC);
    CRect rc = Normalized(m_ptAnchor, m_ptRubber);
    m_ptRubber = CPoint(-1, -1);
    if (HRGN hRect = CreateRectRgn(rc.left, rc.top, rc.right, rc.bottom))
        CombineSelection(hRect, nFlags);
}

void CCorvaneView::OnMouseMove(UINT nFlags, CPoint point)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame != nullptr && pFrame->m_nCurTool == toolRectArea && m_bMoveFloat) {
        MoveFloat(point);
    } else if (pFrame != nullptr && pFrame->m_nCurTool == toolRectArea && m_bTracing) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        RectAreaMove(&dc, point);
    } else if (pFrame != nullptr && pFrame->m_nCurTool == toolIrregularArea && m_bMoveFloat) {
        MoveFloat(point);
    } else if (pFrame != nullptr && pFrame->m_nCurTool == toolIrregularArea && m_bTracing) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        LassoMove(&dc, point);
    } else if (pFrame != nullptr) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        const DrawTool nTool = pFrame->m_nCurTool;
        if (nTool == toolModifyEdge)
            EdgeToolMove(&dc, point);
        else if (nTool == toolFloating)
            FloatingMove(nFlags, ClientToCanvas(point));
        else if (nTool == toolCharacter)
            TextToolMove(&dc, ClientToCanvas(point));
        else if (!ColorToolMove(&dc, nTool, point) && !PaintToolMove(&dc, nTool, point) && !SprayToolMove(&dc, nTool, nFlags, point) &&
                 !ShapeToolMove(&dc, nTool, nFlags, point))
            GridToolMove(&dc, nTool, nFlags, point);
    }
    CScrollView::OnMouseMove(nFlags, point);
}

void CCorvaneView::AutoScrollAtEdge(CDC* pDC, CPoint q)
{
    CRect rc;
    GetClientRect(&rc);
    const int nRight = rc.right - 1, nBottom = rc.bottom - 1;
    if (q.x > rc.left && q.x < nRight && q.y > rc.top && q.y < nBottom)
        return;
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    int nMaxX = std::max(Round(pDoc->m_nImageWidth * m_dZoom) - (int)rc.right, 0);
    int nMaxY = std::max(Round(pDoc->m_nImageHeight * m_dZoom) - (int)rc.bottom, 0);
    BOOL bMoved = FALSE;
    if (q.x <= rc.left && m_nScrollX > 0) {
        m_nScrollX -= 50, q.x += 50, bMoved = TRUE;
    } else if (q.x >= nRight && m_nScrollX < nMaxX) {
        m_nScrollX += 50, q.x -= 50, bMoved = TRUE;
    }
    if (q.y <= rc.top && m_nScrollY > 0) {
        m_nScrollY -= 50, q.y += 50, bMoved = TRUE;
    } else if (q.y >= nBottom && m_nScrollY < nMaxY) {
        m_nScrollY += 50, q.y -= 50, bMoved = TRUE;
    }
    if (!bMoved)
        return;
    m_nScrollX = std::min(std::max(m_nScrollX, 0), nMaxX);
    m_nScrollY = std::min(std::max(m_nScrollY, 0), nMaxY);
    if (pDC != nullptr)
        pDC->SetViewportOrg(-m_nScrollX, -m_nScrollY);
    ScrollToPosition(CPoint(m_nScrollX, m_nScrollY));
    Invalidate(FALSE);
    ClientToScreen(&q);
    SetCursorPos(q.x, q.y);
}

// ---- the search area

HRGN CCorvaneView::FloodFillRegion(int x, int y, RECT& rcChanged, BOOL bBlend)
{
    SetRectEmpty(&rcChanged);
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return nullptr;
    CWaitCursor wait;
    m_nTolerance = GetReferenceValue();
    BitmapRows rows;
    if (!rows.Read(m_hImage, pDoc->m_nImageWidth, pDoc->m_nImageHeight))
        return nullptr;
    FillBlend blend = {m_crDraw, m_nLastDiaphaneity};
    std::vector<FillSpan> spans;
    GeoRect changed;
    FillResult result = FloodFillSpans(rows.m_px, x, y, m_nTolerance, bBlend ? &blend : nullptr, spans, changed);
    if (result == fillOverflow)
        AfxShowMessageBox(::GetFocus(), kStackOverflowText, "", MB_OK);
    SetRect(&rcChanged, changed.left, changed.top, changed.right, changed.bottom);
    if (bBlend) {
        if (!spans.empty())
            rows.Write(m_hImage);
        return nullptr;
    }
    HRGN hRgn = CreateRectRgn(0, 0, 0, 0);
    for (const FillSpan& s : spans) {
        HRGN hSpan = CreateRectRgn(s.m_nLeft, s.m_nY, s.m_nRight, s.m_nY + 1);
        CombineRgn(hRgn, hRgn, hSpan, RGN_OR);
        DeleteObject(hSpan);
    }
    return hRgn;
}

void CCorvaneView::SearchAreaDown(UINT nFlags, CPoint ptCanvas)
{
    const CPoint pt = CanvasToImage(ptCanvas);
    // A seed outside the picture finds nothing and keeps what there was.
    if (!IsInImage(pt.x, pt.y))
        return;
    KillTimer(kAntsTimer);
    if (!(nFlags & MK_CONTROL))
        Deselect();
    RECT rcChanged;
    HRGN hFound = FloodFillRegion(pt.x, pt.y, rcChanged, FALSE);
    if (hFound == nullptr) {
        if (m_rgnSelect.GetSafeHandle() != nullptr)
            SetTimer(kAntsTimer, kAntsMillis, nullptr);
        return;
    }
    if ((nFlags & MK_CONTROL) && m_rgnSelect.GetSafeHandle() != nullptr) {
        CombineRgn((HRGN)m_rgnSelect.GetSafeHandle(), (HRGN)m_rgnSelect.GetSafeHandle(), hFound, RGN_OR);
        DeleteObject(hFound);
        InvalidateImageRect(rcChanged);
        SetTimer(kAntsTimer, kAntsMillis, nullptr);
        return;
    }
    SetSelection(hFound);
}

// ---- tool commands

void CCorvaneView::OnToolIrregularArea()
{
    m_bMoveFloat = FALSE;
    RunToolCommand(ID_TOOL_IRREGULAR_AREA);
}

void CCorvaneView::OnUpdateToolIrregularArea(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

void CCorvaneView::OnToolRectArea()
{
    m_ptRubber = CPoint(-1, -1);
    m_bMoveFloat = FALSE;
    RunToolCommand(ID_TOOL_RECT_AREA);
}

void CCorvaneView::OnUpdateToolRectArea(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

void CCorvaneView::OnToolSearchArea() { RunToolCommand(ID_TOOL_SEARCH_AREA); }

void CCorvaneView::OnUpdateToolSearchArea(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

// ---- selection commands

void CCorvaneView::OnSelectAll()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return;
    Deselect();
    SetSelection(CreateRectRgn(0, 0, pDoc->m_nImageWidth, pDoc->m_nImageHeight));
}

void CCorvaneView::OnReverseSelect()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_rgnSelect.GetSafeHandle() == nullptr)
        return;
    HRGN hWhole = CreateRectRgn(0, 0, pDoc->m_nImageWidth, pDoc->m_nImageHeight);
    if (hWhole == nullptr)
        return;
    CombineRgn((HRGN)m_rgnSelect.GetSafeHandle(), hWhole, (HRGN)m_rgnSelect.GetSafeHandle(), RGN_DIFF);
    DeleteObject(hWhole);
    InvalidateImageRect(CRect(0, 0, pDoc->m_nImageWidth, pDoc->m_nImageHeight));
}

void CCorvaneView::OnUpdateReverseSelect(CCmdUI* pCmdUI) { pCmdUI->Enable(m_rgnSelect.GetSafeHandle() != nullptr); }

void CCorvaneView::OnEditDelete()
{
    CMainFrame* pFrame = MainFrame();
    CCorvaneDoc* pDoc = GetDocument();
    if (pFrame == nullptr || pDoc == nullptr || m_rgnSelect.GetSafeHandle() == nullptr || m_hImage == nullptr)
        return;
    const DrawTool nTool = pFrame->m_nCurTool;
    if (nTool != toolIrregularArea && nTool != toolSearchArea && nTool != toolRectArea)
        return;
    SaveSnapshot(m_hImage);
    pDoc->SetModifiedFlag();
    CDC dcMem;
    if (!dcMem.CreateCompatibleDC(nullptr))
        return;
    HGDIOBJ hOld = ::SelectObject(dcMem.m_hDC, m_hImage);
    CBrush white(RGB(255, 255, 255));
    dcMem.FillRgn(&m_rgnSelect, &white);
    ::SelectObject(dcMem.m_hDC, hOld);
    CRect rcBox;
    m_rgnSelect.GetRgnBox(&rcBox);
    InvalidateImageRect(rcBox);
}

void CCorvaneView::OnUpdateEditDelete(CCmdUI* pCmdUI)
{
    CMainFrame* pFrame = MainFrame();
    const DrawTool nTool = pFrame != nullptr ? pFrame->m_nCurTool : toolFloating;
    pCmdUI->Enable(m_rgnSelect.GetSafeHandle() != nullptr &&
                   (nTool == toolIrregularArea || nTool == toolSearchArea || nTool == toolRectArea));
}

void CCorvaneView::OnEditClear()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_hImage == nullptr)
        return;
    SaveSnapshot(m_hImage);
    m_dZoom = 1.0;
    SetZoomScrollSizes();
    COLORREF crDraw;
    GetDrawColors(crDraw, m_crBack);
    CDC dcMem;
    if (dcMem.CreateCompatibleDC(nullptr)) {
        HGDIOBJ hOld = ::SelectObject(dcMem.m_hDC, m_hImage);
        CBrush brush(m_crBack);
        CRect rc(-1, -1, pDoc->m_nImageWidth + 1, pDoc->m_nImageHeight + 1);
        dcMem.FillRect(&rc, &brush);
        ::SelectObject(dcMem.m_hDC, hOld);
    }
    Invalidate(FALSE);
    pDoc->SetModifiedFlag();
}

// ---- grid node markers

void CCorvaneView::DrawGridNodeMarkers(CDC* pDC)
{
    if (pDC == nullptr)
        return;
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CBrush brush(RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    int nOldRop = pDC->SetROP2(R2_NOT);
    for (INT_PTR i = 0; i < m_aGrids.GetSize(); i++) {
        const CGridMesh* pGrid = m_aGrids[i];
        if (!pGrid->m_bShowOutline)
            continue;
        for (const GridPoint& gp : pGrid->m_aOutline) {
            CPoint pt = ImageToCanvas(CPoint(gp.x, gp.y));
            pDC->Rectangle(std::max((int)pt.x - 2, 0), std::max((int)pt.y - 2, 0), pt.x + 2, pt.y + 2);
        }
    }
    pDC->SetROP2(nOldRop);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}
