// The geometric operations of the picture object, over the portable row code.
#include "DibGeometry.h"
#include "DibImage.h"

namespace {
const COLORREF kWhite = 0xFFFFFF;
const char kRotateFailedText[] = "Revolve the failure";
const char kCutTooBigText[] = "Cut the size too big";
const char kCutFailedText[] = "Cut the failure";

GeoPixels PixelsOf(const CDibImage& image, const CDibImage::CLockedBits& lock)
{
    return GeoPixels{lock.Bits(), image.m_nWidth, image.m_nHeight, image.m_nStride, image.m_nBitCount / 8};
}

// The mask as a map; an image without one counts as wholly selected.
void MaskOf(const CDibImage& image, GeoMask& mask)
{
    const CImageMask* pMask = image.GetMask();
    if (pMask == nullptr) {
        GeoRect whole = {0, 0, image.m_nWidth, image.m_nHeight};
        mask.Reset(whole, image.m_nWidth, image.m_nHeight);
        mask.Include(whole);
        return;
    }
    const RECT& rc = pMask->m_rcBox;
    mask.Reset(GeoRect{(int)rc.left, (int)rc.top, (int)rc.right, (int)rc.bottom}, image.m_nWidth, image.m_nHeight);
    std::vector<RECT> rects;
    image.GetMaskRects(rects);
    for (const RECT& r : rects)
        mask.Include(GeoRect{(int)r.left, (int)r.top, (int)r.right, (int)r.bottom});
}

bool WholeBytePixels(int nBitCount) { return nBitCount == 8 || nBitCount == 16 || nBitCount == 24 || nBitCount == 32; }
} // namespace

BOOL CDibImage::AttachCanvas(CDibImage& canvas)
{
    HDIB hDib = canvas.m_hDib;
    canvas.m_hDib = nullptr;
    canvas.Free();
    return Attach(hDib);
}

BOOL CDibImage::FlipVertical()
{
    if (m_hDib == nullptr || !WholeBytePixels(m_nBitCount))
        return FALSE;
    GeoMask mask;
    MaskOf(*this, mask);
    CLockedBits lock(*this);
    if (lock.Bits() == nullptr)
        return FALSE;
    GeoFlipVertical(PixelsOf(*this, lock), mask);
    return TRUE;
}

BOOL CDibImage::FlipHorizontal()
{
    if (m_hDib == nullptr || !WholeBytePixels(m_nBitCount))
        return FALSE;
    GeoMask mask;
    MaskOf(*this, mask);
    CLockedBits lock(*this);
    if (lock.Bits() == nullptr)
        return FALSE;
    GeoFlipHorizontal(PixelsOf(*this, lock), mask);
    return TRUE;
}

BOOL CDibImage::Rotate(float fAngle, BOOL bGrow) { return RotateInto(fAngle, bGrow, FALSE); }

BOOL CDibImage::RotateMasked(float fAngle) { return RotateInto(fAngle, FALSE, TRUE); }

BOOL CDibImage::RotateInto(float fAngle, BOOL bGrow, BOOL bFillBackground)
{
    if (m_hDib == nullptr || m_nBitCount != 24)
        return FALSE;
    GeoMask mask;
    MaskOf(*this, mask);
    GeoTurn turn(mask.m_box, fAngle);
    CDibImage canvas;
    BOOL bMade;
    // Whole quarter turns move every pixel exactly; other angles sample about the centre.
    int nQuarters = bGrow ? GeoQuarterTurns(fAngle) : -1;
    if (nQuarters >= 0) {
        int64_t bw = (int64_t)mask.m_box.right - mask.m_box.left, bh = (int64_t)mask.m_box.bottom - mask.m_box.top;
        int64_t w = nQuarters & 1 ? bh : bw, h = nQuarters & 1 ? bw : bh;
        bMade = GeoCanvasFits(w, h, m_nBitCount) && canvas.Create((int)w, (int)h, m_nBitCount, kWhite);
    } else if (bGrow) {
        int64_t w = (int64_t)turn.m_turned.right - turn.m_turned.left, h = (int64_t)turn.m_turned.bottom - turn.m_turned.top;
        // Checked before the canvas is asked for: a turned box may exceed any picture.
        bMade = GeoCanvasFits(w, h, m_nBitCount) && canvas.Create((int)w, (int)h, m_nBitCount, kWhite);
    } else {
        bMade = canvas.Attach(GlobalCopyHandle(m_hDib));
    }
    if (!bMade) {
        AfxMessageBox(kRotateFailedText, MB_OK);
        return FALSE;
    }
    {
        CLockedBits from(*this), to(canvas);
        if (from.Bits() == nullptr || to.Bits() == nullptr) {
            AfxMessageBox(kRotateFailedText, MB_OK);
            return FALSE;
        }
        if (nQuarters >= 0) {
            GeoQuarterTurnGrow(PixelsOf(*this, from), mask, nQuarters, PixelsOf(canvas, to));
        } else if (bGrow) {
            GeoRotateGrow(PixelsOf(*this, from), mask, turn, PixelsOf(canvas, to));
        } else {
            const uint8_t fill[3] = {GetBValue(m_crBackground), GetGValue(m_crBackground), GetRValue(m_crBackground)};
            GeoRotateInPlace(PixelsOf(*this, from), mask, turn, PixelsOf(canvas, to), bFillBackground ? fill : nullptr);
        }
    }
    return AttachCanvas(canvas);
}

BOOL CDibImage::CutEdges(int nSides, int nBand)
{
    if (m_hDib == nullptr || m_nBitCount != 24)
        return FALSE;
    GeoRect kept;
    if (!GeoCutRect(m_nWidth, m_nHeight, nSides, nBand, kept)) {
        AfxMessageBox(kCutTooBigText, MB_OK);
        return FALSE;
    }
    CDibImage canvas;
    int w = kept.right - kept.left, h = kept.bottom - kept.top;
    if (!GeoCanvasFits(w, h, 24) || !canvas.Create(w, h, 24, kWhite)) {
        AfxMessageBox(kCutFailedText, MB_OK);
        return FALSE;
    }
    {
        CLockedBits from(*this), to(canvas);
        if (from.Bits() == nullptr || to.Bits() == nullptr) {
            AfxMessageBox(kCutFailedText, MB_OK);
            return FALSE;
        }
        GeoCopyRect(PixelsOf(*this, from), kept, PixelsOf(canvas, to));
    }
    return AttachCanvas(canvas);
}

BOOL CDibImage::ResizeTo(int nWidth, int nHeight)
{
    if (m_hDib == nullptr)
        return FALSE;
    if (m_nBitCount < 16 || (nWidth == m_nWidth && nHeight == m_nHeight))
        return TRUE;
    if (!WholeBytePixels(m_nBitCount) || !GeoCanvasFits(nWidth, nHeight, m_nBitCount))
        return FALSE;
    CDibImage canvas;
    if (!canvas.Create(nWidth, nHeight, m_nBitCount, kWhite))
        return FALSE;
    {
        CLockedBits from(*this), to(canvas);
        if (from.Bits() == nullptr || to.Bits() == nullptr)
            return FALSE;
        GeoResample(PixelsOf(*this, from), PixelsOf(canvas, to));
    }
    return AttachCanvas(canvas);
}

BOOL CDibImage::Scale(float fx, float fy)
{
    if (m_hDib == nullptr)
        return FALSE;
    if (m_nBitCount < 16 || m_nBitCount > 32 || (fx == 1.0f && fy == 1.0f))
        return TRUE;
    int nWidth, nHeight;
    if (!GeoScaledSize(fx, fy, m_nWidth, m_nHeight, nWidth, nHeight))
        return FALSE;
    return ResizeTo(nWidth, nHeight);
}

BOOL CDibImage::BlendFrom(const CDibImage& source, float fOpacity, int x, int y, COLORREF crTransparent)
{
    if (!(fOpacity >= 0.0f && fOpacity <= 1.0f) || m_hDib == nullptr || source.m_hDib == nullptr || m_nBitCount != 24 ||
        source.m_nBitCount != 24)
        return FALSE;
    // Blending an image onto itself reads a copy, not the rows being written.
    if (&source == this) {
        CDibImage copy(*this);
        return copy.m_hDib != nullptr && BlendFrom(copy, fOpacity, x, y, crTransparent);
    }
    CLockedBits to(*this), from(source);
    if (to.Bits() == nullptr || from.Bits() == nullptr)
        return FALSE;
    GeoBlend(PixelsOf(*this, to), PixelsOf(source, from), fOpacity, x, y, crTransparent);
    return TRUE;
}

BOOL CDibImage::PasteWithMask(const CDibImage& pattern, const CDibImage& key, int x, int y)
{
    if (m_hDib == nullptr || pattern.m_hDib == nullptr || key.m_hDib == nullptr || m_nBitCount != 24 ||
        pattern.m_nBitCount != 24 || key.m_nBitCount != 24)
        return FALSE;
    if (&pattern == this || &key == this) {
        CDibImage copy(*this);
        return copy.m_hDib != nullptr &&
               PasteWithMask(&pattern == this ? copy : pattern, &key == this ? copy : key, x, y);
    }
    CLockedBits to(*this), from(pattern), keyBits(key);
    if (to.Bits() == nullptr || from.Bits() == nullptr || keyBits.Bits() == nullptr)
        return FALSE;
    return GeoPasteWithKey(PixelsOf(*this, to), PixelsOf(pattern, from), PixelsOf(key, keyBits), x, y);
}

BOOL CDibImage::SplitChannels(CDibImage* pRed, CDibImage* pGreen, CDibImage* pBlue) const
{
    CDibImage* targets[3] = {pRed, pGreen, pBlue};
    if (m_hDib == nullptr || m_nBitCount != 24)
        return FALSE;
    for (int i = 0; i < 3; i++) {
        for (int j = 0; j < i; j++) {
            if (targets[i] == targets[j])
                return FALSE;
        }
        if (targets[i] == nullptr || targets[i] == this || !targets[i]->Create(m_nWidth, m_nHeight, 24, kWhite))
            return FALSE;
    }
    CLockedBits from(*this), r(*pRed), g(*pGreen), b(*pBlue);
    if (from.Bits() == nullptr || r.Bits() == nullptr || g.Bits() == nullptr || b.Bits() == nullptr)
        return FALSE;
    GeoSplitChannels(PixelsOf(*this, from), PixelsOf(*pRed, r), PixelsOf(*pGreen, g), PixelsOf(*pBlue, b));
    return TRUE;
}
