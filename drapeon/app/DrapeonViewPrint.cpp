// Printing and the print preview. The GL view cannot draw into a printer, so the screen pass
// renders the design and reads the frame back (without the reference picture, which only the
// paint handler draws); the print pass paints that picture onto the page.
#include "DrapeonView.h"

#include "MainFrm.h"
#include "core/PrintPlacement.h"

void CDrapeonView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting()) {
        CRect rcTarget;
        if (!PrintTargetRect(pDC, &rcTarget))
            return;
        CRect rcSource = GetMainFrame()->m_rcPicture;
        m_captureDib.Paint(pDC->GetSafeHdc(), rcTarget, rcSource);
        return;
    }
    // The screen pass: the picture's size in inches at the screen's resolution.
    const CRect& rc = GetMainFrame()->m_rcPicture;
    const int nDpiX = pDC->GetDeviceCaps(LOGPIXELSX), nDpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    m_fPrintWidthInch = nDpiX > 0 ? (double)rc.Width() / nDpiX : 0;
    m_fPrintHeightInch = nDpiY > 0 ? (double)rc.Height() / nDpiY : 0;
    Render();
}

BOOL CDrapeonView::PrintTargetRect(CDC* pDC, CRect* pTarget) const
{
    if (m_captureDib.m_hDib == nullptr)
        return FALSE;
    const CMainFrame* pFrame = GetMainFrame();
    const CRect& rcPicture = pFrame->m_rcPicture;
    // The source must lie within what was captured.
    const BITMAPINFOHEADER& info = m_captureDib.m_pInfo->bmiHeader;
    CRect rcDib(0, 0, info.biWidth, info.biHeight < 0 ? -info.biHeight : info.biHeight);
    CRect rcInside;
    if (!rcInside.IntersectRect(&rcPicture, &rcDib) || rcInside != rcPicture)
        return FALSE;
    scene::PrintSettings s = {pFrame->m_nPrintScaleMode, pFrame->m_nPrintSideMode, pFrame->m_dPrintScale,
                              pFrame->m_fLeftMarginCm, pFrame->m_fRightMarginCm};
    scene::PrintPage page = {pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES), pDC->GetDeviceCaps(LOGPIXELSX),
                             pDC->GetDeviceCaps(LOGPIXELSY)};
    scene::PrintTarget t;
    if (!scene::PlacePrintedPicture(s, page, m_fPrintWidthInch, m_fPrintHeightInch, rcPicture.Width(),
                                    rcPicture.Height(), &t))
        return FALSE;
    pTarget->SetRect(t.left, t.top, t.right, t.bottom);
    return TRUE;
}

BOOL CDrapeonView::CapturePrintPicture()
{
    m_captureDib.Free();
    HDC hGL = GLDC();
    if (hGL == nullptr || m_hGLRC == nullptr)
        return FALSE;
    CRect rc;
    GetClientRect(&rc);
    // Only what the frame holds can be printed: a picture rectangle of an earlier, larger paint
    // is kept within it (one of no width or height stays empty and prints nothing).
    CRect& rcPicture = GetMainFrame()->m_rcPicture;
    rcPicture.IntersectRect(&rcPicture, &rc);
    CClientDC dc(this);
    CWaitCursor wait;
    ::wglMakeCurrent(hGL, m_hGLRC);
    OnDraw(&dc);
    return m_captureDib.Capture(CDC::FromHandle(hGL), 0, 0, rc.Width(), rc.Height());
}

void CDrapeonView::PrintPreview()
{
    UpdateWindow();
    // Hidden while the screen is painted and captured; as before afterwards.
    const int bReference = m_refPicture.m_bVisible;
    m_refPicture.SetVisible(false);
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CapturePrintPicture();
    m_refPicture.SetVisible(bReference != 0);
    CView::OnFilePrintPreview();
}

void CDrapeonView::OnFilePrintPreview() { PrintPreview(); }

BOOL CDrapeonView::OnPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo->m_bPreview)
        CapturePrintPicture();
    if (DoPreparePrinting(pInfo))
        return TRUE;
    // No printing follows, so no OnEndPrinting either.
    m_captureDib.Free();
    return FALSE;
}

void CDrapeonView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CDrapeonView::OnEndPrinting(CDC*, CPrintInfo*) { m_captureDib.Free(); }

void CDrapeonView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView)
{
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    GetMainFrame()->ShowPanelsAfterPreview();
}
