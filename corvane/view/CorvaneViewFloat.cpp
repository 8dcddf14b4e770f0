// The floating piece of the style view: lifted from the selection by the rectangle tool or
// made by Paste, dragged over the image, and written into it when dropped. Like the
// selection it lives in image coordinates; drawing scales it to the canvas.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DibImage.h"
#include "MainFrm.h"
#include "resource.h"

namespace {
const UINT_PTR kAntsTimer = 10010;
const UINT kAntsMillis = 250;

CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// A memory DC with a bitmap selected, given back on the way out.
class CBitmapDC {
public:
    explicit CBitmapDC(HBITMAP hBitmap) : m_hDC(CreateCompatibleDC(nullptr)), m_hOld(nullptr)
    {
        if (m_hDC != nullptr && hBitmap != nullptr)
            m_hOld = SelectObject(m_hDC, hBitmap);
    }
    CBitmapDC(const CBitmapDC&) = delete;
    CBitmapDC& operator=(const CBitmapDC&) = delete;
    ~CBitmapDC()
    {
        if (m_hOld != nullptr)
            SelectObject(m_hDC, m_hOld);
        if (m_hDC != nullptr)
            DeleteDC(m_hDC);
    }
    bool Ok() const { return m_hDC != nullptr && m_hOld != nullptr; }
    HDC m_hDC;

private:
    HGDIOBJ m_hOld;
};
} // namespace

HBITMAP CreateWhiteMask(HDC, HBITMAP hSource, int x, int y, int cx, int cy)
{
    HBITMAP hMask = CreateBitmap(cx, cy, 1, 1, nullptr);
    if (hMask == nullptr)
        return nullptr;
    CBitmapDC from(hSource), to(hMask);
    if (!from.Ok() || !to.Ok()) {
        DeleteObject(hMask);
        return nullptr;
    }
    // Colour to mono: pixels of the source's background colour become 1.
    SetBkColor(from.m_hDC, RGB(255, 255, 255));
    BitBlt(to.m_hDC, 0, 0, cx, cy, from.m_hDC, x, y, SRCCOPY);
    return hMask;
}

namespace {
// T = piece XOR mask, as a colour bitmap: transparent parts black, the rest the piece.
HBITMAP MaskedPiece(HDC hPiece, HDC hMask, int xs, int ys, int cx, int cy)
{
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hT = CreateCompatibleBitmap(hScreen, cx, cy);
    ::ReleaseDC(nullptr, hScreen);
    if (hT == nullptr)
        return nullptr;
    CBitmapDC t(hT);
    if (!t.Ok()) {
        DeleteObject(hT);
        return nullptr;
    }
    // Mono to colour: 1 bits take the background colour (white), 0 bits the text colour.
    SetBkColor(t.m_hDC, RGB(255, 255, 255));
    SetTextColor(t.m_hDC, RGB(0, 0, 0));
    BitBlt(t.m_hDC, 0, 0, cx, cy, hPiece, xs, ys, SRCCOPY);
    BitBlt(t.m_hDC, 0, 0, cx, cy, hMask, 0, 0, SRCINVERT);
    return hT;
}
} // namespace

BOOL PasteThroughMask(HBITMAP hImage, HBITMAP hPiece, HBITMAP hMask, int x, int y, int xs, int ys, int cx, int cy,
                      const CRgn* pClip)
{
    CBitmapDC piece(hPiece), mask(hMask);
    if (!piece.Ok() || !mask.Ok())
        return FALSE;
    HBITMAP hT = MaskedPiece(piece.m_hDC, mask.m_hDC, xs, ys, cx, cy);
    if (hT == nullptr)
        return FALSE;
    BOOL bDone = FALSE;
    {
        CBitmapDC image(hImage), t(hT);
        if (image.Ok() && t.Ok()) {
            if (pClip != nullptr && pClip->GetSafeHandle() != nullptr)
                SelectClipRgn(image.m_hDC, (HRGN)pClip->GetSafeHandle());
            SetBkColor(image.m_hDC, RGB(255, 255, 255));
            SetTextColor(image.m_hDC, RGB(0, 0, 0));
            BitBlt(image.m_hDC, x, y, cx, cy, mask.m_hDC, 0, 0, SRCAND);
            BitBlt(image.m_hDC, x, y, cx, cy, t.m_hDC, 0, 0, SRCPAINT);
            bDone = TRUE;
        }
    }
    DeleteObject(hT);
    return bDone;
}

BOOL PreviewThroughMask(HDC hTarget, HDC hBackground, HBITMAP hPiece, HBITMAP hMask, int x, int y, int xs, int ys,
                        int cx, int cy, BOOL bUsePiece)
{
    CBitmapDC mask(hMask);
    if (!mask.Ok())
        return FALSE;
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hB = CreateCompatibleBitmap(hScreen, cx, cy);
    ::ReleaseDC(nullptr, hScreen);
    if (hB == nullptr)
        return FALSE;
    BOOL bDone = FALSE;
    HBITMAP hT = nullptr;
    {
        CBitmapDC piece(bUsePiece ? hPiece : nullptr);
        HDC hFrom = bUsePiece ? piece.m_hDC : hBackground;
        if (!bUsePiece || piece.Ok())
            hT = MaskedPiece(hFrom, mask.m_hDC, bUsePiece ? xs : x, bUsePiece ? ys : y, cx, cy);
    }
    if (hT != nullptr) {
        CBitmapDC b(hB), t(hT);
        if (b.Ok() && t.Ok()) {
            SetBkColor(b.m_hDC, RGB(255, 255, 255));
            SetTextColor(b.m_hDC, RGB(0, 0, 0));
            BitBlt(b.m_hDC, 0, 0, cx, cy, hBackground, x, y, SRCCOPY);
            BitBlt(b.m_hDC, 0, 0, cx, cy, mask.m_hDC, 0, 0, SRCAND);
            BitBlt(b.m_hDC, 0, 0, cx, cy, t.m_hDC, 0, 0, SRCPAINT);
            BitBlt(hTarget, 0, 0, cx, cy, b.m_hDC, 0, 0, SRCCOPY);
            bDone = TRUE;
        }
        DeleteObject(hT);
    }
    DeleteObject(hB);
    return bDone;
}

// ---- the piece in the view

void CCorvaneView::DiscardFloat()
{
    if (m_hFloatMask != nullptr)
        DeleteObject(m_hFloatMask);
    m_hFloatMask = nullptr;
    if (m_bmpFloat.GetSafeHandle() != nullptr)
        m_bmpFloat.DeleteObject();
    if (m_bmpFloatSource.GetSafeHandle() != nullptr)
        m_bmpFloatSource.DeleteObject();
    if (m_rgnCutFrom.GetSafeHandle() != nullptr)
        m_rgnCutFrom.DeleteObject();
}

void CCorvaneView::DrawFloat(CDC* pDC)
{
    // While tool -1 drags the selection only its ants show.
    if (m_bmpFloat.GetSafeHandle() == nullptr || m_hFloatMask == nullptr || m_rgnSelect.GetSafeHandle() == nullptr ||
        m_hImage == nullptr || m_nDragTarget == 2)
        return;
    CRect rcBox;
    m_rgnSelect.GetRgnBox(&rcBox);
    BITMAP bm;
    if (!m_bmpFloat.GetBitmap(&bm))
        return;
    // The piece over the image at image scale, then stretched onto the canvas.
    HDC hScreen = ::GetDC(nullptr);
    HBITMAP hShown = CreateCompatibleBitmap(hScreen, bm.bmWidth, bm.bmHeight);
    ::ReleaseDC(nullptr, hScreen);
    if (hShown == nullptr)
        return;
    {
        CBitmapDC image(m_hImage), shown(hShown);
        if (image.Ok() && shown.Ok() &&
            PreviewThroughMask(shown.m_hDC, image.m_hDC, (HBITMAP)m_bmpFloat.GetSafeHandle(), m_hFloatMask, rcBox.left,
                               rcBox.top, 0, 0, bm.bmWidth, bm.bmHeight, TRUE)) {
            int nSaved = pDC->SaveDC();
            SelectClipToSelection(pDC);
            pDC->SetStretchBltMode(COLORONCOLOR);
            ::StretchBlt(pDC->m_hDC, Round(rcBox.left * m_dZoom), Round(rcBox.top * m_dZoom), Round(bm.bmWidth * m_dZoom),
                         Round(bm.bmHeight * m_dZoom), shown.m_hDC, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
            pDC->RestoreDC(nSaved);
        }
    }
    DeleteObject(hShown);
}

void CCorvaneView::LiftFloat(CPoint ptImage)
{
    CRect rcBox;
    m_rgnSelect.GetRgnBox(&rcBox);
    if (m_bmpFloat.GetSafeHandle() == nullptr) {
        m_ptCutOrigin = rcBox.TopLeft();
        m_bFloatPasted = FALSE;
        CClientDC dc(this);
        if (!m_bmpFloat.CreateCompatibleBitmap(&dc, rcBox.Width(), rcBox.Height()))
            return;
        CBitmapDC piece((HBITMAP)m_bmpFloat.GetSafeHandle()), image(m_hImage);
        if (!piece.Ok() || !image.Ok()) {
            m_bmpFloat.DeleteObject();
            return;
        }
        BitBlt(piece.m_hDC, 0, 0, rcBox.Width(), rcBox.Height(), image.m_hDC, rcBox.left, rcBox.top, SRCCOPY);
    }
    if (m_hFloatMask != nullptr)
        DeleteObject(m_hFloatMask);
    COLORREF crDraw;
    GetDrawColors(crDraw, m_crBack);
    BITMAP bm;
    m_bmpFloat.GetBitmap(&bm);
    m_hFloatMask = CreateWhiteMask(nullptr, (HBITMAP)m_bmpFloat.GetSafeHandle(), 0, 0, bm.bmWidth, bm.bmHeight);
    if (m_hFloatMask == nullptr) {
        DiscardFloat();
        return;
    }
    m_bMoveFloat = TRUE;
    m_ptAnchor = ptImage;
    CRect rcClient;
    GetClientRect(&rcClient);
    ClientToScreen(&rcClient);
    ClipCursor(&rcClient);
    SetCapture();
}

void CCorvaneView::MoveFloat(CPoint point)
{
    const CPoint p = CanvasToImage(ClientToCanvas(point));
    const int dx = p.x - m_ptAnchor.x, dy = p.y - m_ptAnchor.y;
    m_ptAnchor = p;
    if (dx == 0 && dy == 0)
        return;
    CRect rcOld;
    m_rgnSelect.GetRgnBox(&rcOld);
    m_rgnSelect.OffsetRgn(dx, dy);
    CRect rcNew = rcOld;
    rcNew.OffsetRect(dx, dy);
    // The uncovered area shows the image again, the new place the piece over it.
    InvalidateImageRect(rcOld);
    InvalidateImageRect(rcNew);
    UpdateWindow();
    CClientDC dc(this);
    dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
    AutoScrollAtEdge(&dc, point);
}

void CCorvaneView::DropFloat()
{
    if (m_bmpFloat.GetSafeHandle() == nullptr || m_rgnSelect.GetSafeHandle() == nullptr || m_hImage == nullptr) {
        DiscardFloat();
        return;
    }
    SaveSnapshot(m_hImage);
    CMainFrame* pFrame = MainFrame();
    CRect rcBox;
    m_rgnSelect.GetRgnBox(&rcBox);
    if (pFrame != nullptr && pFrame->m_bCutMode && !m_bFloatPasted) {
        // The place the piece was lifted from turns white.
        CPoint ptNow = rcBox.TopLeft();
        m_rgnSelect.OffsetRgn(m_ptCutOrigin.x - ptNow.x, m_ptCutOrigin.y - ptNow.y);
        // A piece resized or moved by tool -1 whitens the place it was cut from, not its box.
        const CRgn& rgnFrom = m_rgnCutFrom.GetSafeHandle() != nullptr ? m_rgnCutFrom : m_rgnSelect;
        CBitmapDC image(m_hImage);
        if (image.Ok()) {
            HBRUSH hWhite = CreateSolidBrush(RGB(255, 255, 255));
            FillRgn(image.m_hDC, (HRGN)rgnFrom.GetSafeHandle(), hWhite);
            DeleteObject(hWhite);
        }
        CRect rcFrom;
        rgnFrom.GetRgnBox(&rcFrom);
        InvalidateImageRect(rcFrom);
        m_rgnSelect.OffsetRgn(ptNow.x - m_ptCutOrigin.x, ptNow.y - m_ptCutOrigin.y);
    }
    BITMAP bm;
    m_bmpFloat.GetBitmap(&bm);
    PasteThroughMask(m_hImage, (HBITMAP)m_bmpFloat.GetSafeHandle(), m_hFloatMask, rcBox.left, rcBox.top, 0, 0,
                     bm.bmWidth, bm.bmHeight, &m_rgnSelect);
    InvalidateImageRect(rcBox);
    DiscardFloat();
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}

void CCorvaneView::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CMainFrame* pFrame = MainFrame();
    const DrawTool nTool = pFrame != nullptr ? pFrame->m_nCurTool : toolFloating;
    if ((nTool == toolRectArea || nTool == toolIrregularArea) && m_rgnSelect.GetSafeHandle() != nullptr) {
        const CPoint pt = CanvasToImage(ClientToCanvas(point));
        if (m_rgnSelect.PtInRegion(pt)) {
            if (m_bMoveFloat) {
                ClipCursor(nullptr);
                ReleaseCapture();
                m_bMoveFloat = FALSE;
            }
            DropFloat();
            Deselect();
        }
    }
    if (nTool == toolFloating && pFrame != nullptr)
        FloatingDoubleClick(ClientToCanvas(point));
    if (nTool == toolCurve) {
        CClientDC dc(this);
        dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
        ShapeDoubleClick(&dc, ClientToCanvas(point));
    }
    CScrollView::OnLButtonDblClk(nFlags, point);
}

// ---- Paste

void CCorvaneView::OnEditPaste()
{
    COLORREF crDraw;
    GetDrawColors(crDraw, m_crBack);
    CCorvaneDoc* pDoc = GetDocument();
    if (!IsClipboardDibAvailable() || pDoc == nullptr)
        return;
    CWaitCursor wait;
    CDibImage picture;
    picture.SetBackgroundColor(m_crBack);
    if (!picture.PasteFromClipboard())
        return;
    // Selections are in image coordinates: the visible top left is the scroll position
    // taken back to the image.
    CRect rcTarget;
    BOOL bNewSelection = m_rgnSelect.GetSafeHandle() == nullptr;
    if (!bNewSelection) {
        m_rgnSelect.GetRgnBox(&rcTarget);
        if (rcTarget.IsRectEmpty() ||
            !picture.Scale((float)rcTarget.Width() / picture.m_nWidth, (float)rcTarget.Height() / picture.m_nHeight))
            return;
    } else {
        CPoint pt = CanvasToImage(CPoint(m_nScrollX, m_nScrollY));
        rcTarget.SetRect(pt.x, pt.y, pt.x + picture.m_nWidth, pt.y + picture.m_nHeight);
    }
    HBITMAP hPicture = DibToDdb(picture.m_hDib, nullptr);
    if (hPicture == nullptr)
        return;
    DiscardFloat();
    {
        CClientDC dc(this);
        if (m_bmpFloat.CreateCompatibleBitmap(&dc, rcTarget.Width(), rcTarget.Height())) {
            CBitmapDC piece((HBITMAP)m_bmpFloat.GetSafeHandle()), from(hPicture);
            if (piece.Ok() && from.Ok())
                StretchBlt(piece.m_hDC, 0, 0, rcTarget.Width(), rcTarget.Height(), from.m_hDC, 0, 0, picture.m_nWidth,
                           picture.m_nHeight, SRCCOPY);
        }
    }
    DeleteObject(hPicture);
    if (m_bmpFloat.GetSafeHandle() == nullptr)
        return;
    m_hFloatMask = CreateWhiteMask(nullptr, (HBITMAP)m_bmpFloat.GetSafeHandle(), 0, 0, rcTarget.Width(), rcTarget.Height());
    if (m_hFloatMask == nullptr) {
        DiscardFloat();
        return;
    }
    m_bFloatPasted = TRUE;
    if (bNewSelection) {
        m_rgnSelect.CreateRectRgnIndirect(&rcTarget);
        SetTimer(kAntsTimer, kAntsMillis, nullptr);
    }
    InvalidateImageRect(rcTarget);
}

void CCorvaneView::OnUpdateEditPaste(CCmdUI* pCmdUI) { pCmdUI->Enable(IsClipboardDibAvailable()); }
