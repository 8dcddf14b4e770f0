#include "ImagePreview.h"

#include "DibImage.h"

namespace {
const char kUnreadableText[] = "Open the document to come amiss!";

int RoundHalfAway(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }
} // namespace

CRect FitPictureRect(const CRect& rcCell, int nWidth, int nHeight)
{
    if (nWidth <= 0 || nHeight <= 0)
        return CRect(rcCell.left, rcCell.top, rcCell.left, rcCell.top);
    double s = (double)rcCell.Width() / nWidth;
    if ((double)rcCell.Height() / nHeight < s)
        s = (double)rcCell.Height() / nHeight;
    int cx = RoundHalfAway(s * nWidth), cy = RoundHalfAway(s * nHeight);
    int x = rcCell.left + RoundHalfAway((rcCell.Width() - cx) / 2.0);
    int y = rcCell.top + RoundHalfAway((rcCell.Height() - cy) / 2.0);
    return CRect(x, y, x + cx, y + cy);
}

BEGIN_MESSAGE_MAP(CImagePreview, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CImagePreview::SetFile(LPCTSTR lpszPath)
{
    m_strFile = lpszPath;
    if (m_hWnd != nullptr)
        Invalidate();
}

void CImagePreview::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    if (m_strFile.IsEmpty()) {
        dc.FillSolidRect(&rc, dc.GetBkColor());
        return;
    }
    // Read without the picture object's boxes: a paint handler must not ask anything.
    CDibImage image;
    if (!AfxFileExists(m_strFile) || !image.Attach(image.LoadDibFile(m_strFile))) {
        dc.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
        dc.SetBkMode(TRANSPARENT);
        dc.DrawText(kUnreadableText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    CRect rcInside = rc;
    rcInside.DeflateRect(1, 1);
    dc.FillSolidRect(&rcInside, RGB(255, 255, 255));
    CRect rcPicture = FitPictureRect(rc, image.m_nWidth, image.m_nHeight);
    dc.SetStretchBltMode(COLORONCOLOR);
    image.Draw(&dc, &rcPicture, nullptr, nullptr);
}
