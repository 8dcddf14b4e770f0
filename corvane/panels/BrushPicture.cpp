#include "BrushPicture.h"

#include "ColorConvert.h"

#include <algorithm>
#include <cmath>
#include <cstring>

const char kBrushUnreadableText[] = "Open the document mistake!";
const char kBrushFailedText[] = "Paintbrush operation mistake";

namespace {
// A white 24-bit picture of that size, or FALSE.
BOOL MakeCanvas(CDibImage* pCanvas, int nWidth, int nHeight)
{
    return nWidth > 0 && nHeight > 0 && pCanvas->Create(nWidth, nHeight, 24, RGB(255, 255, 255));
}
} // namespace

BOOL ToTrueColor(CDibImage* pImage)
{
    if (pImage->m_hDib == nullptr)
        return FALSE;
    if (pImage->m_nBitCount == 24)
        return TRUE;
    CDibImage canvas;
    if (!MakeCanvas(&canvas, pImage->m_nWidth, pImage->m_nHeight))
        return FALSE;
    // The screen's drawing turns any depth and palette into the 24-bit rows.
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = pImage->m_nWidth;
    bi.bmiHeader.biHeight = pImage->m_nHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hSection = ::CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (hSection == nullptr)
        return FALSE;
    HDC hMem = ::CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(hMem, hSection);
    RECT rc = {0, 0, pImage->m_nWidth, pImage->m_nHeight};
    BOOL bDrawn = DibDraw(hMem, &rc, pImage->m_hDib, &rc, nullptr);
    ::GdiFlush();
    if (bDrawn) {
        CDibImage::CLockedBits lock(canvas);
        if (lock.Bits() != nullptr)
            std::memcpy(lock.Bits(), pBits, (size_t)canvas.m_nStride * (size_t)canvas.m_nHeight);
        else
            bDrawn = FALSE;
    }
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    ::DeleteObject(hSection);
    return bDrawn && pImage->Assign(canvas);
}

BOOL ScaleBrushImage(CDibImage* pImage, float fx, float fy)
{
    if (pImage->m_hDib == nullptr || pImage->m_nBitCount != 24 || fx == 0 || fy == 0)
        return FALSE;
    if (fx == 1 && fy == 1)
        return TRUE;
    const int W = pImage->m_nWidth, H = pImage->m_nHeight;
    const int w = RoundToInt(fx * W), h = RoundToInt(fy * H);
    CDibImage canvas;
    if (!MakeCanvas(&canvas, w, h))
        return FALSE;
    {
        CDibImage::CLockedBits from(*pImage), to(canvas);
        if (from.Bits() == nullptr || to.Bits() == nullptr)
            return FALSE;
        for (int i = 0; i < h; i++) {
            const int sy = std::min(RoundToInt(i * ((double)H / h)), H - 1);
            for (int j = 0; j < w; j++) {
                const int sx = std::min(RoundToInt(j * ((double)W / w)), W - 1);
                std::memcpy(canvas.PixelAddress(to.Bits(), j, i), pImage->PixelAddress(from.Bits(), sx, sy), 3);
            }
        }
    }
    return pImage->Assign(canvas);
}

BOOL RotateBrushImage(CDibImage* pImage, float fAngle)
{
    if (pImage->m_hDib == nullptr || pImage->m_nBitCount != 24)
        return FALSE;
    const float fRad = fAngle * 0.017453292f;
    const float c = std::cos(fRad), s = std::sin(fRad);
    const int W = pImage->m_nWidth, H = pImage->m_nHeight;
    const double cx = W / 2.0, cy = H / 2.0;
    const int aCorners[4][2] = {{0, 0}, {W, 0}, {W, H}, {0, H}};
    int nMinX = 0, nMaxX = 0, nMinY = 0, nMaxY = 0;
    for (int k = 0; k < 4; k++) {
        const double x = aCorners[k][0], y = aCorners[k][1];
        const int xt = RoundToInt((x - cx) * c - (y - cy) * s + cx), yt = RoundToInt((y - cy) * c + (x - cx) * s + cy);
        if (k == 0 || xt < nMinX)
            nMinX = xt;
        if (k == 0 || xt > nMaxX)
            nMaxX = xt;
        if (k == 0 || yt < nMinY)
            nMinY = yt;
        if (k == 0 || yt > nMaxY)
            nMaxY = yt;
    }
    CDibImage canvas;
    if (!MakeCanvas(&canvas, nMaxX - nMinX, nMaxY - nMinY))
        return FALSE;
    {
        CDibImage::CLockedBits from(*pImage), to(canvas);
        if (from.Bits() == nullptr || to.Bits() == nullptr)
            return FALSE;
        for (int i = 0; i < canvas.m_nHeight; i++) {
            for (int j = 0; j < canvas.m_nWidth; j++) {
                const double X = nMinX + j, Y = nMinY + i;
                const int sx = RoundToInt(cx + c * (X - cx) + s * (Y - cy)), sy = RoundToInt(cy + c * (Y - cy) - s * (X - cx));
                if (sx >= 0 && sx < W && sy >= 0 && sy < H)
                    std::memcpy(canvas.PixelAddress(to.Bits(), j, i), pImage->PixelAddress(from.Bits(), sx, sy), 3);
            }
        }
    }
    return pImage->Assign(canvas);
}

BrushPictureResult MakeBrushPicture(const BrushEntry& brush, CDibImage* pImage)
{
    if (brush.strBitmap.IsEmpty())
        return brushPictureNone;
    // Read without the image object's boxes: a cell is painted again and again, and a box per
    // paint would never end. The block is checked before it is taken.
    if (!AfxFileExists(brush.strBitmap) || !pImage->Attach(pImage->LoadDibFile(brush.strBitmap)) || pImage->m_hDib == nullptr)
        return brushPictureUnreadable;
    const float f = (float)(brush.nSize * 0.01);
    if (!ToTrueColor(pImage) || !ScaleBrushImage(pImage, f, f) || !RotateBrushImage(pImage, (float)brush.nAngle))
        return brushPictureFailed;
    return brushPictureOk;
}

void DrawRoundDab(CDC* pDC, int cx, int cy, int o, int nRigidity)
{
    const int p = (o + 1) / 2;
    if (nRigidity >= 100) {
        CBrush black(RGB(0, 0, 0));
        CBrush* pOldBrush = pDC->SelectObject(&black);
        CPen* pOldPen = (CPen*)pDC->SelectStockObject(NULL_PEN);
        pDC->Ellipse(cx - p, cy - p, cx + p, cy + p);
        pDC->SelectObject(pOldPen);
        pDC->SelectObject(pOldBrush);
        return;
    }
    const COLORREF crGrey = ::GetSysColor(COLOR_SCROLLBAR);
    const int aGrey[3] = {GetRValue(crGrey), GetGValue(crGrey), GetBValue(crGrey)};
    const double half = o / 2.0, hard = o * nRigidity * 0.005;
    const int nHard = RoundToInt(hard);
    for (int j = -p; j <= p; j++) {
        for (int i = -p; i <= p; i++) {
            if (i * i + j * j > p * p)
                continue;
            const double t = std::sqrt((double)(i * i + j * j)) - nHard;
            int aChannel[3];
            for (int k = 0; k < 3; k++)
                aChannel[k] = std::clamp(RoundToInt(t * aGrey[k] / (half - hard)), 0, aGrey[k]);
            pDC->SetPixel(cx + i, cy + j, RGB(aChannel[0], aChannel[1], aChannel[2]));
        }
    }
}
