// Templates and the floating object. A template from the design template library is blended
// over the style with the Diaphaneity, white transparent; the pixels under it and the blend
// are kept, so taking it out restores what the user has not painted over since. With no tool
// chosen (-1) the lifted template and the selection with its floating piece are moved and
// resized by their grips; a double click commits them. Templates, selections and pieces are
// kept in image coordinates, so what is committed lands where the user sees it at any zoom.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "LibraryKind.h"
#include "MainFrm.h"
#include "SelectStyleDlg.h"
#include "resource.h"

namespace {
const UINT_PTR kAntsTimer = 10010;
const char kTemplateMistake[] = "Template operation mistake";
const char kInsertFailure[] = "Insert the template failure";

CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// The view's picture as a packed 24-bit image.
BOOL ImageOfBitmap(HBITMAP hBitmap, CDibImage& image)
{
    return hBitmap != nullptr && image.Attach(DdbToDib(hBitmap, nullptr));
}

// Edges of r moved to the point by the grip; with Ctrl the width-to-height ratio of r as it
// was stays.
void MoveGrip(CRect& r, int nHit, CPoint p, BOOL bCtrl)
{
    const float ratio = r.Height() != 0 ? (float)r.Width() / (float)r.Height() : 0.0f;
    switch (nHit) {
    case 1: r.left = p.x, r.top = p.y; break;
    case 2: r.top = p.y; break;
    case 3: r.right = p.x, r.top = p.y; break;
    case 4: r.right = p.x; break;
    case 5: r.right = p.x, r.bottom = p.y; break;
    case 6: r.bottom = p.y; break;
    case 7: r.left = p.x, r.bottom = p.y; break;
    case 8: r.left = p.x; break;
    default: return;
    }
    if (!bCtrl || !(ratio > 0.0f))
        return;
    switch (nHit) {
    case 1:
    case 3:
    case 4:
    case 8: r.top = r.bottom - Round(r.Width() / ratio); break;
    case 5:
    case 7: r.bottom = r.top + Round(r.Width() / ratio); break;
    case 2: r.right = r.left + Round(r.Height() * ratio); break;
    case 6: r.left = r.right - Round(r.Height() * ratio); break;
    default: break;
    }
}

// The selection's grips are hit on the canvas, at the size they are seen.
CHandleTracker CanvasTracker(const CRect& box, double dZoom)
{
    return CHandleTracker(Round(box.left * dZoom), Round(box.top * dZoom), Round(box.right * dZoom), Round(box.bottom * dZoom));
}

void ShowBox(LPCTSTR lpszText) { AfxMessageBox(lpszText, MB_OK); }
} // namespace

// ---- commands

void CCorvaneView::OnInsertTemplate()
{
    CSelectStyleDlg dlg(this);
    dlg.m_nKind = libraryTemplate;
    dlg.m_bChooseOnly = TRUE;
    if (dlg.DoModal() != IDOK || dlg.m_strPath.IsEmpty())
        return;
    InsertTemplateFile(dlg.m_strPath);
}

BOOL CCorvaneView::InsertTemplateFile(LPCTSTR lpszPath)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_hImage == nullptr)
        return FALSE;
    CWaitCursor wait;
    CDibImage loaded;
    if (!loaded.LoadFile(lpszPath))
        return FALSE;
    // A template lifted from an earlier insertion goes; the image already shows what lay
    // under it.
    if (m_bTemplateLifted)
        InvalidateTemplateFrame(FALSE);
    m_imgTemplate.Free();
    if (!m_imgTemplate.Assign(loaded)) {
        ShowBox(kTemplateMistake);
        return FALSE;
    }
    const int left = Round((pDoc->m_nImageWidth - m_imgTemplate.m_nWidth) * 0.5);
    const int top = Round((pDoc->m_nImageHeight - m_imgTemplate.m_nHeight) * 0.5);
    m_bTemplate = m_bTemplateLifted = FALSE;
    if (!BlendTemplateAt(CRect(left, top, left + m_imgTemplate.m_nWidth, top + m_imgTemplate.m_nHeight))) {
        m_imgTemplate.Free();
        return FALSE;
    }
    return TRUE;
}

BOOL CCorvaneView::BlendTemplateAt(const CRect& rcImage)
{
    CCorvaneDoc* pDoc = GetDocument();
    const int d = GetOpacity();
    m_nLastDiaphaneity = d;
    CDibImage piece(m_imgTemplate), picture;
    if (piece.m_hDib == nullptr || !ImageOfBitmap(m_hImage, picture)) {
        ShowBox(kTemplateMistake);
        return FALSE;
    }
    if (rcImage.Width() != m_imgTemplate.m_nWidth || rcImage.Height() != m_imgTemplate.m_nHeight) {
        if (!piece.Scale((float)rcImage.Width() / (float)m_imgTemplate.m_nWidth,
                         (float)rcImage.Height() / (float)m_imgTemplate.m_nHeight)) {
            ShowBox(kInsertFailure);
            return FALSE;
        }
    }
    CRgn rgn;
    rgn.CreateRectRgnIndirect(&rcImage);
    picture.SetMask(new CImageMask(&rgn));
    CDibImage under, applied;
    if (!picture.CopyMasked(&under, TRUE)) {
        ShowBox(kTemplateMistake);
        return FALSE;
    }
    if (!picture.BlendFrom(piece, (float)((100 - d) * 0.01), rcImage.left, rcImage.top, RGB(255, 255, 255))) {
        ShowBox(kInsertFailure);
        return FALSE;
    }
    if (!picture.CopyMasked(&applied, TRUE)) {
        ShowBox(kTemplateMistake);
        return FALSE;
    }
    HBITMAP hBitmap = DibToDdb(picture.m_hDib, nullptr);
    if (hBitmap == nullptr)
        return FALSE;
    m_imgUnder.Free();
    m_imgApplied.Free();
    m_imgUnder.Assign(under);
    m_imgApplied.Assign(applied);
    // Also where the frame of a lifted template was.
    if (m_bTemplateLifted)
        InvalidateTemplateFrame(FALSE);
    m_tracker.SetRect(rcImage.left, rcImage.top, rcImage.right, rcImage.bottom);
    ReplaceImage(hBitmap, pDoc->m_nImageWidth, pDoc->m_nImageHeight, FALSE);
    InvalidateImageRect(rcImage);
    m_bTemplate = TRUE;
    m_bTemplateLifted = FALSE;
    // No undo step (Delete Temple takes it out), but the picture has changed.
    pDoc->SetModifiedFlag();
    return TRUE;
}

BOOL CCorvaneView::RemoveTemplate()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr)
        return FALSE;
    CWaitCursor wait;
    CDibImage picture;
    // Only pixels that still show the blend get back what lay under it.
    if (!ImageOfBitmap(m_hImage, picture) ||
        !picture.PasteWithMask(m_imgUnder, m_imgApplied, m_tracker.m_rect.left, m_tracker.m_rect.top)) {
        ShowBox(kTemplateMistake);
        return FALSE;
    }
    HBITMAP hBitmap = DibToDdb(picture.m_hDib, nullptr);
    if (hBitmap == nullptr)
        return FALSE;
    ReplaceImage(hBitmap, pDoc->m_nImageWidth, pDoc->m_nImageHeight, FALSE);
    InvalidateImageRect(m_tracker.m_rect);
    m_imgUnder.Free();
    m_imgApplied.Free();
    pDoc->SetModifiedFlag();
    return TRUE;
}

void CCorvaneView::OnDeleteTemplate()
{
    if (!m_bTemplate)
        return;
    // A lifted template is no longer in the image: only its frame goes.
    if (m_bTemplateLifted)
        InvalidateTemplateFrame(FALSE);
    else if (!RemoveTemplate())
        return;
    m_imgTemplate.Free();
    m_bTemplate = m_bTemplateLifted = FALSE;
    m_nDragTarget = -1;
}

void CCorvaneView::OnUpdateDeleteTemplate(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bTemplate); }

void CCorvaneView::OnAdjustFloating() { RunToolCommand(ID_TOOL_FLOATING); }

void CCorvaneView::OnUpdateAdjustFloating(CCmdUI* pCmdUI)
{
    CMainFrame* pFrame = MainFrame();
    pCmdUI->SetCheck(pFrame != nullptr && pFrame->m_nCurTool == toolFloating);
}

// ---- drawing

void CCorvaneView::InvalidateTemplateFrame(BOOL bErase)
{
    // The grips reach four image pixels beyond the rectangle.
    const RECT& r = m_tracker.m_rect;
    CRect rc(Round(r.left * m_dZoom), Round(r.top * m_dZoom), Round(r.right * m_dZoom), Round(r.bottom * m_dZoom));
    const int nGrip = Round(4 * m_dZoom) + 2;
    rc.InflateRect(nGrip, nGrip);
    rc.OffsetRect(-m_nScrollX, -m_nScrollY);
    InvalidateRect(&rc, bErase);
}

void CCorvaneView::DrawTemplateFrame(CDC* pDC, const CRect* pNew)
{
    m_tracker.Draw(pDC, m_nScrollX, m_nScrollY, m_dZoom, pNew);
}

void CCorvaneView::DrawLiftedTemplate(CDC* pDC)
{
    if (!m_bTemplate || !m_bTemplateLifted || m_imgTemplate.m_hDib == nullptr)
        return;
    const RECT& r = m_tracker.m_rect;
    CRect rcTo(Round(r.left * m_dZoom), Round(r.top * m_dZoom), Round(r.right * m_dZoom), Round(r.bottom * m_dZoom));
    const int nMode = pDC->SetStretchBltMode(COLORONCOLOR);
    m_imgTemplate.Draw(pDC, &rcTo, nullptr, nullptr);
    pDC->SetStretchBltMode(nMode);
    // A drag shows only the frame moving; the template follows at the release.
    if (m_nDragTarget != 1)
        DrawTemplateFrame(pDC);
}

BOOL CCorvaneView::ResampleFloat(const CRect& rcBox)
{
    if (m_bmpFloat.GetSafeHandle() == nullptr || rcBox.Width() <= 0 || rcBox.Height() <= 0)
        return FALSE;
    // The pixels as pasted or lifted are kept once; each resize starts again from them.
    BITMAP bm;
    if (m_bmpFloatSource.GetSafeHandle() == nullptr) {
        if (!m_bmpFloat.GetBitmap(&bm))
            return FALSE;
        CClientDC dcView(this);
        CDC from, to;
        if (!m_bmpFloatSource.CreateCompatibleBitmap(&dcView, bm.bmWidth, bm.bmHeight) ||
            !from.CreateCompatibleDC(&dcView) || !to.CreateCompatibleDC(&dcView))
            return FALSE;
        HGDIOBJ hOldFrom = ::SelectObject(from.m_hDC, m_bmpFloat.GetSafeHandle());
        HGDIOBJ hOldTo = ::SelectObject(to.m_hDC, m_bmpFloatSource.GetSafeHandle());
        to.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &from, 0, 0, SRCCOPY);
        ::SelectObject(from.m_hDC, hOldFrom);
        ::SelectObject(to.m_hDC, hOldTo);
    }
    if (!m_bmpFloatSource.GetBitmap(&bm))
        return FALSE;
    CBitmap sized;
    {
        CClientDC dcView(this);
        CDC from, to;
        if (!sized.CreateCompatibleBitmap(&dcView, rcBox.Width(), rcBox.Height()) || !from.CreateCompatibleDC(&dcView) ||
            !to.CreateCompatibleDC(&dcView))
            return FALSE;
        HGDIOBJ hOldFrom = ::SelectObject(from.m_hDC, m_bmpFloatSource.GetSafeHandle());
        HGDIOBJ hOldTo = ::SelectObject(to.m_hDC, sized.GetSafeHandle());
        to.SetStretchBltMode(COLORONCOLOR);
        to.StretchBlt(0, 0, rcBox.Width(), rcBox.Height(), &from, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        ::SelectObject(from.m_hDC, hOldFrom);
        ::SelectObject(to.m_hDC, hOldTo);
    }
    HBITMAP hMask = CreateWhiteMask(nullptr, (HBITMAP)sized.GetSafeHandle(), 0, 0, rcBox.Width(), rcBox.Height());
    if (hMask == nullptr)
        return FALSE;
    m_bmpFloat.DeleteObject();
    m_bmpFloat.Attach(sized.Detach());
    if (m_hFloatMask != nullptr)
        DeleteObject(m_hFloatMask);
    m_hFloatMask = hMask;
    return TRUE;
}

// ---- tool -1

void CCorvaneView::FloatingDown(CPoint ptCanvas)
{
    m_nHitCode = 0;
    m_nDragTarget = -1;
    const CPoint p = CanvasToImage(ptCanvas);
    if (m_bTemplate && m_bTemplateLifted) {
        m_nHitCode = m_tracker.HitTest(p.x, p.y);
        if (m_nHitCode != 0) {
            m_nDragTarget = 1;
            m_rcDragStart = m_tracker.m_rect;
        }
    }
    if (m_rgnSelect.GetSafeHandle() != nullptr && m_nDragTarget != 1) {
        CRect box;
        m_rgnSelect.GetRgnBox(&box);
        const int nHit = CanvasTracker(box, m_dZoom).HitTest(ptCanvas.x, ptCanvas.y);
        if (nHit != 0) {
            m_nHitCode = nHit;
            m_nDragTarget = 2;
            m_rcDragStart = box;
            // The piece leaves the screen while it is dragged; the ants show the box.
            InvalidateImageRect(box);
        }
    }
    if (m_nDragTarget == -1)
        return;
    m_ptAnchor = m_ptDragStart = ptCanvas;
    SetCapture();
}

void CCorvaneView::FloatingMove(UINT nFlags, CPoint ptCanvas)
{
    CMainFrame* pFrame = MainFrame();
    const CPoint p = CanvasToImage(ptCanvas);
    int h = 0;
    if (m_bTemplate && m_bTemplateLifted)
        h = m_tracker.HitTest(p.x, p.y);
    if (m_rgnSelect.GetSafeHandle() != nullptr && h == 0) {
        CRect box;
        m_rgnSelect.GetRgnBox(&box);
        h = CanvasTracker(box, m_dZoom).HitTest(ptCanvas.x, ptCanvas.y);
    }
    if (pFrame != nullptr) {
        const UINT nCursor = CHandleTracker::CursorOf(h);
        if (HCURSOR hCursor = LoadToolCursor(nCursor != 0 ? nCursor : kArrowCursor)) {
            pFrame->m_hToolCursor = hCursor;
            ::SetCursor(hCursor);
        }
    }
    if ((nFlags & MK_LBUTTON) == 0 || m_nDragTarget == -1)
        return;
    const BOOL bCtrl = (nFlags & MK_CONTROL) != 0;
    // Moves count from the button down, at the zoom, so the place shown is the place kept.
    const CSize offset(Round((ptCanvas.x - m_ptDragStart.x) / m_dZoom), Round((ptCanvas.y - m_ptDragStart.y) / m_dZoom));
    // The rectangle as this step leaves it: moved from where the drag began, or a grip moved.
    auto dragged = [&](CRect r) {
        if (m_nHitCode == 9) {
            r = m_rcDragStart;
            r.OffsetRect(offset);
        } else {
            MoveGrip(r, m_nHitCode, p, bCtrl);
        }
        m_ptAnchor = ptCanvas;
        r.NormalizeRect();
        return r;
    };
    if (m_nDragTarget == 1 && m_bTemplate && m_bTemplateLifted) {
        const CRect r = dragged(m_tracker.m_rect);
        CClientDC dc(this);
        DrawTemplateFrame(&dc, &r);
    } else if (m_nDragTarget == 2 && m_rgnSelect.GetSafeHandle() != nullptr) {
        CRect box;
        m_rgnSelect.GetRgnBox(&box);
        const CRect r = dragged(box);
        if (r == box)
            return;
        // A moved or resized selection is its box from now on; a lifted piece keeps the
        // shape it was cut from for cut mode.
        if (m_bmpFloat.GetSafeHandle() != nullptr && !m_bFloatPasted && m_rgnCutFrom.GetSafeHandle() == nullptr &&
            m_rgnCutFrom.CreateRectRgn(0, 0, 0, 0)) {
            m_rgnCutFrom.CopyRgn(&m_rgnSelect);
            m_rgnCutFrom.OffsetRgn(m_ptCutOrigin.x - box.left, m_ptCutOrigin.y - box.top);
        }
        InvalidateImageRect(box);
        InvalidateImageRect(r);
        m_rgnSelect.DeleteObject();
        m_rgnSelect.CreateRectRgnIndirect(&r);
    }
}

void CCorvaneView::FloatingUp()
{
    const int nTarget = m_nDragTarget;
    m_nDragTarget = -1;
    if (nTarget == 1 && m_bTemplate && m_bTemplateLifted) {
        // The template drawn at its new place and size, with its frame.
        Invalidate(FALSE);
    } else if (nTarget == 2 && m_rgnSelect.GetSafeHandle() != nullptr) {
        CRect box;
        m_rgnSelect.GetRgnBox(&box);
        if (m_bmpFloat.GetSafeHandle() != nullptr) {
            BITMAP bm;
            if (m_bmpFloat.GetBitmap(&bm) && (bm.bmWidth != box.Width() || bm.bmHeight != box.Height()))
                ResampleFloat(box);
        }
        InvalidateImageRect(box);
    }
    if (GetCapture() == this)
        ReleaseCapture();
}

void CCorvaneView::FloatingDoubleClick(CPoint ptCanvas)
{
    const CPoint p = CanvasToImage(ptCanvas);
    if (m_bTemplate && !m_bTemplateLifted && m_tracker.PtInRect(p.x, p.y)) {
        if (!RemoveTemplate())
            return;
        m_bTemplateLifted = TRUE;
        InvalidateImageRect(m_tracker.m_rect);
        return;
    }
    if (m_bTemplate && m_bTemplateLifted && m_tracker.PtInRect(p.x, p.y)) {
        CWaitCursor wait;
        BlendTemplateAt(m_tracker.m_rect);
        return;
    }
    if (m_rgnSelect.GetSafeHandle() != nullptr && m_rgnSelect.PtInRegion(p)) {
        if (m_bmpFloat.GetSafeHandle() != nullptr)
            DropFloat();
        KillTimer(kAntsTimer);
        m_arrSelectPts.RemoveAll();
        Deselect();
    }
}

void CCorvaneView::FloatingRightButton(UINT nFlags, CPoint ptCanvas)
{
    if (nFlags & MK_LBUTTON)
        return;
    const CPoint p = CanvasToImage(ptCanvas);
    if (m_bTemplate && m_bTemplateLifted && m_tracker.PtInRect(p.x, p.y)) {
        InvalidateTemplateFrame(TRUE);
        m_imgTemplate.Free();
        m_bTemplate = m_bTemplateLifted = FALSE;
        return;
    }
    if (m_rgnSelect.GetSafeHandle() != nullptr && m_rgnSelect.PtInRegion(p)) {
        m_arrSelectPts.RemoveAll();
        DiscardFloat();
        Deselect();
    }
}
