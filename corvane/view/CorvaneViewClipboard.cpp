// Copy and Cut of the style view: the selection's box on the clipboard as a 24-bit packed
// bitmap, its pixels outside the selection in the background colour.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DibImage.h"
#include "resource.h"

namespace {
const char kClipboardFailedText[] = "The picture could not be put on the clipboard; nothing was cut.";

int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }
} // namespace

BOOL CCorvaneView::LoadImageForClipboard(CDibImage& image)
{
    COLORREF crDraw;
    GetDrawColors(crDraw, m_crBack);
    image.SetBackgroundColor(m_crBack);
    if (m_hImage == nullptr || !image.Attach(DdbToDib(m_hImage, nullptr)))
        return FALSE;
    if (m_rgnSelect.GetSafeHandle() != nullptr)
        image.SetMask(new CImageMask(&m_rgnSelect));
    return TRUE;
}

void CCorvaneView::OnEditCopy()
{
    CWaitCursor wait;
    CDibImage image;
    if (LoadImageForClipboard(image))
        image.CopyToClipboard();
}

void CCorvaneView::OnEditCut()
{
    CWaitCursor wait;
    CDibImage image;
    if (!LoadImageForClipboard(image))
        return;
    // Only a picture that reached the clipboard is taken out of the image.
    if (!image.CopyToClipboard()) {
        AfxMessageBox(kClipboardFailedText, MB_OK);
        return;
    }
    SaveSnapshot(m_hImage);
    CCorvaneDoc* pDoc = GetDocument();
    if (!image.FillColor(m_crBack))
        return;
    HBITMAP hCut = DibToDdb(image.m_hDib, nullptr);
    if (hCut == nullptr)
        return;
    ReplaceImage(hCut, image.m_nWidth, image.m_nHeight);
    const RECT& rcBox = image.GetMask()->m_rcBox;
    CRect rc(Round(rcBox.left * m_dZoom), Round(rcBox.top * m_dZoom), Round(rcBox.right * m_dZoom),
             Round(rcBox.bottom * m_dZoom));
    rc.OffsetRect(-m_nScrollX, -m_nScrollY);
    rc.InflateRect(1, 1);
    InvalidateRect(&rc, FALSE);
    if (pDoc != nullptr)
        pDoc->SetModifiedFlag();
}

void CCorvaneView::OnUpdateEditCopy(CCmdUI* pCmdUI) { pCmdUI->Enable(m_hImage != nullptr); }
