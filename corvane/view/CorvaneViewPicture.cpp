// The commands that give the style another picture as a whole: rotation by any angle,
// resizing the drawing, reloading it from its file, and copying it or its channels into new
// style windows. The copies go to the new documents in memory; the clipboard stays the user's.
#include "AdjustDlgs.h"
#include "CorvaneApp.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DibGeometry.h"
#include "DibImage.h"
#include "NewStyleDlg.h"
#include "resource.h"

#include <cmath>

namespace {
const char kNoMemoryText[] = "Memory not enough";
const char kNoMemoryCaption[] = "Error ";
const char kSplitFailedText[] = "Passage operation failure";

CCorvaneApp* StyleApp() { return static_cast<CCorvaneApp*>(AfxGetApp()); }

// Centimetres and inches at the screen's resolution, rounded half away from zero.
int64_t ResizedPixels(int nUnit, int nValue, int nDpi)
{
    double v = nUnit == 1 ? nDpi * (double)nValue * 0.39370078740157477 : nUnit == 2 ? nDpi * (double)nValue : nValue;
    return (int64_t)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}
} // namespace

void CCorvaneView::OnRotateArbitrary()
{
    if (m_hImage == nullptr)
        return;
    CRotateStyleDlg dlg(this);
    dlg.m_bResizeAllowed = m_rgnSelect.GetSafeHandle() == nullptr;
    if (dlg.DoModal() != IDOK || dlg.m_fAngle == 0.0f)
        return;
    RotateView(dlg.m_fAngle, dlg.m_bResize, dlg.m_bResize);
}

BOOL CCorvaneView::ResizePicture(const CRect& rcNew)
{
    CCorvaneDoc* pDoc = GetDocument();
    int64_t w = rcNew.Width(), h = rcNew.Height();
    CDibImage canvas;
    HBITMAP hNew = nullptr;
    // Checked before the canvas is asked for: a typed size may exceed any picture.
    if (GeoCanvasFits(w, h, 24) && canvas.Create((int)w, (int)h, 24, RGB(255, 255, 255)))
        hNew = DibToDdb(canvas.m_hDib, nullptr);
    if (hNew == nullptr) {
        MessageBox(kNoMemoryText, kNoMemoryCaption, MB_OK);
        return FALSE;
    }
    canvas.Free();
    // The part of the old picture inside the new box lands in the new corner; the rest
    // of the new picture stays white.
    CRect rcCopy = rcNew & CRect(0, 0, pDoc->m_nImageWidth, pDoc->m_nImageHeight);
    if (!rcCopy.IsRectEmpty()) {
        CDC src, dst;
        src.CreateCompatibleDC(nullptr);
        dst.CreateCompatibleDC(nullptr);
        HGDIOBJ hOldSrc = ::SelectObject(src.m_hDC, m_hImage);
        HGDIOBJ hOldDst = ::SelectObject(dst.m_hDC, hNew);
        ::BitBlt(dst.m_hDC, rcCopy.left - rcNew.left, rcCopy.top - rcNew.top, rcCopy.Width(), rcCopy.Height(), src.m_hDC,
                 rcCopy.left, rcCopy.top, SRCCOPY);
        ::SelectObject(src.m_hDC, hOldSrc);
        ::SelectObject(dst.m_hDC, hOldDst);
    }
    SaveSnapshot(m_hImage);
    ReplaceImage(hNew, (int)w, (int)h, TRUE);
    FitChildFrame();
    pDoc->SetModifiedFlag(TRUE);
    return TRUE;
}

void CCorvaneView::OnResizeStyle()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hImage == nullptr || pDoc == nullptr)
        return;
    if (m_rgnSelect.GetSafeHandle() != nullptr) {
        CRect rcBox;
        m_rgnSelect.GetRgnBox(&rcBox);
        if (rcBox.IsRectEmpty())
            return;
        CWaitCursor wait;
        // The marching ants stop with the selection.
        if (ResizePicture(rcBox))
            Deselect();
        return;
    }
    CNewStyleDlg dlg(this);
    dlg.m_bResize = TRUE;
    dlg.m_nUnit = 0;
    dlg.m_nWidth = pDoc->m_nImageWidth;
    dlg.m_nHeight = pDoc->m_nImageHeight;
    if (dlg.DoModal() != IDOK)
        return;
    CWaitCursor wait;
    CClientDC dc(this);
    int64_t w = ResizedPixels(dlg.m_nUnit, dlg.m_nWidth, dc.GetDeviceCaps(LOGPIXELSX));
    int64_t h = ResizedPixels(dlg.m_nUnit, dlg.m_nHeight, dc.GetDeviceCaps(LOGPIXELSY));
    if (!GeoCanvasFits(w, h, 24)) {
        MessageBox(kNoMemoryText, kNoMemoryCaption, MB_OK);
        return;
    }
    ResizePicture(CRect(0, 0, (int)w, (int)h));
}

void CCorvaneView::OnResumeOriginal()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hImage == nullptr || pDoc == nullptr)
        return;
    CString path = pDoc->m_strFilePath;
    // Loading takes the library kind from the application: the document's own stays.
    CCorvaneApp* pApp = StyleApp();
    int nAppKind = pApp->m_nLibraryKind;
    BOOL bKindFromPath = pApp->m_bKindFromPath;
    pApp->m_nLibraryKind = pDoc->m_nLibraryKind;
    pApp->m_bKindFromPath = FALSE;
    SaveSnapshot(m_hImage);
    // The document loads into a bitmap of its own; the view's picture is replaced by the one
    // replacement afterwards, so the bitmap the view shows is deleted once, and kept when
    // the file cannot be read.
    HBITMAP hShown = pDoc->m_hBitmap;
    pDoc->m_hBitmap = nullptr;
    BOOL bLoaded = pDoc->OnOpenDocument(path);
    HBITMAP hLoaded = pDoc->m_hBitmap;
    pDoc->m_hBitmap = hShown;
    pApp->m_nLibraryKind = nAppKind;
    pApp->m_bKindFromPath = bKindFromPath;
    if (bLoaded && hLoaded != nullptr)
        ReplaceImage(hLoaded, pDoc->m_nImageWidth, pDoc->m_nImageHeight, TRUE);
    OnInitialUpdate();
    Invalidate();
}

void CCorvaneView::OnRgbChannel()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hImage == nullptr || pDoc == nullptr)
        return;
    CWaitCursor wait;
    CDibImage image, channels[3];
    if (!image.Attach(DdbToDib(m_hImage, nullptr)) || !image.SplitChannels(&channels[0], &channels[1], &channels[2])) {
        AfxMessageBox(kSplitFailedText, MB_OK);
        return;
    }
    const char* const kSuffix[3] = {":Red", ":Green", ":Blue"};
    CString title = pDoc->GetTitle();
    for (int i = 0; i < 3; i++) {
        HGLOBAL hDib = GlobalCopyHandle(channels[i].m_hDib);
        if (hDib == nullptr || !StyleApp()->NewStyleFromPicture(hDib, title + kSuffix[i])) {
            AfxMessageBox(kSplitFailedText, MB_OK);
            return;
        }
    }
}

void CCorvaneView::OnWindowNew()
{
    CCorvaneDoc* pDoc = GetDocument();
    if (m_hImage == nullptr || pDoc == nullptr)
        return;
    CWaitCursor wait;
    HGLOBAL hDib = DdbToDib(m_hImage, nullptr);
    if (hDib == nullptr)
        return;
    m_nCopyCount++;
    CString title;
    title.Format("%s:复制%d", (LPCTSTR)pDoc->GetTitle(), m_nCopyCount);
    StyleApp()->NewStyleFromPicture(hDib, title);
}
