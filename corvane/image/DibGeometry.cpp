#include "DibGeometry.h"

#include "DibLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
void SwapPixels(uint8_t* a, uint8_t* b, int n)
{
    for (int i = 0; i < n; i++)
        std::swap(a[i], b[i]);
}
} // namespace

void GeoMask::Reset(const GeoRect& box, int nWidth, int nHeight)
{
    m_box = box;
    m_map.left = std::max(box.left, 0);
    m_map.top = std::max(box.top, 0);
    m_map.right = std::min(box.right, nWidth);
    m_map.bottom = std::min(box.bottom, nHeight);
    if (m_map.right < m_map.left)
        m_map.right = m_map.left;
    if (m_map.bottom < m_map.top)
        m_map.bottom = m_map.top;
    m_in.assign((size_t)(m_map.right - m_map.left) * (m_map.bottom - m_map.top), 0);
}

void GeoMask::Include(const GeoRect& rc)
{
    int l = std::max(rc.left, m_map.left), r = std::min(rc.right, m_map.right);
    int t = std::max(rc.top, m_map.top), b = std::min(rc.bottom, m_map.bottom);
    for (int y = t; y < b; y++) {
        if (l < r)
            memset(&m_in[(size_t)(y - m_map.top) * (m_map.right - m_map.left) + (l - m_map.left)], 1, (size_t)(r - l));
    }
}

bool GeoCanvasFits(int64_t nWidth, int64_t nHeight, int nBitCount)
{
    if (nWidth <= 0 || nHeight <= 0 || nWidth > kDibMaxSide || nHeight > kDibMaxSide)
        return false;
    uint32_t nStride = DibStride(nWidth, (uint32_t)nBitCount);
    return nStride != 0 && (uint64_t)nStride * (uint64_t)nHeight <= kDibMaxImageBytes;
}

int GeoRound(double v) { return (int)(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5)); }

void GeoFlipVertical(const GeoPixels& px, const GeoMask& mask)
{
    const GeoRect& box = mask.m_box;
    int nHalf = (box.bottom - box.top) / 2;
    for (int x = box.left; x < box.right; x++) {
        for (int t = 0; t < nHalf; t++) {
            int y0 = box.top + t, y1 = box.bottom - 1 - t;
            // The partner may lie outside the region, never outside the picture.
            if (mask.In(x, y0) && px.Inside(x, y1))
                SwapPixels(px.At(x, y0), px.At(x, y1), px.m_nBytesPerPixel);
        }
    }
}

void GeoFlipHorizontal(const GeoPixels& px, const GeoMask& mask)
{
    const GeoRect& box = mask.m_box;
    int nHalf = (box.right - box.left) / 2;
    for (int y = box.top; y < box.bottom; y++) {
        for (int t = 0; t < nHalf; t++) {
            int x0 = box.left + t, x1 = box.right - 1 - t;
            if (mask.In(x0, y) && px.Inside(x1, y))
                SwapPixels(px.At(x0, y), px.At(x1, y), px.m_nBytesPerPixel);
        }
    }
}

GeoTurn::GeoTurn(const GeoRect& box, float fAngle)
{
    float fRad = fAngle * 0.017453292f;
    m_cos = std::cos(fRad);
    m_sin = std::sin(fRad);
    m_cx = (box.left + box.right) / 2;
    m_cy = (box.top + box.bottom) / 2;
    const int corners[4][2] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    for (int i = 0; i < 4; i++) {
        float dx = (float)(corners[i][0] - m_cx), dy = (float)(corners[i][1] - m_cy);
        int x = GeoRound(dx * m_cos - dy * m_sin + m_cx), y = GeoRound(dy * m_cos + dx * m_sin + m_cy);
        if (i == 0) {
            m_turned = GeoRect{x, y, x, y};
            continue;
        }
        m_turned.left = std::min(m_turned.left, x);
        m_turned.top = std::min(m_turned.top, y);
        m_turned.right = std::max(m_turned.right, x);
        m_turned.bottom = std::max(m_turned.bottom, y);
    }
}

void GeoTurn::Source(int x, int y, int& sx, int& sy) const
{
    float dx = (float)(x - m_cx), dy = (float)(y - m_cy);
    sx = GeoRound(m_cx + m_cos * dx + m_sin * dy);
    sy = GeoRound(m_cy + m_cos * dy - m_sin * dx);
}

void GeoRotateGrow(const GeoPixels& src, const GeoMask& mask, const GeoTurn& turn, const GeoPixels& canvas)
{
    int n = src.m_nBytesPerPixel;
    for (int i = 0; i < canvas.m_nHeight; i++) {
        for (int j = 0; j < canvas.m_nWidth; j++) {
            int sx, sy;
            turn.Source(turn.m_turned.left + j, turn.m_turned.top + i, sx, sy);
            if (mask.In(sx, sy))
                memcpy(canvas.At(j, i), src.At(sx, sy), (size_t)n);
        }
    }
}

int GeoQuarterTurns(float fAngle)
{
    float a = std::fmod(fAngle, 360.0f);
    if (a < 0)
        a += 360.0f;
    for (int q = 0; q < 4; q++) {
        if (a == 90.0f * (float)q)
            return q;
    }
    return -1;
}

void GeoQuarterTurnGrow(const GeoPixels& src, const GeoMask& mask, int nQuarters, const GeoPixels& canvas)
{
    const GeoRect& b = mask.m_box;
    int n = src.m_nBytesPerPixel;
    for (int i = 0; i < canvas.m_nHeight; i++) {
        for (int j = 0; j < canvas.m_nWidth; j++) {
            int sx, sy;
            switch (nQuarters & 3) {
            case 1: sx = b.left + i, sy = b.bottom - 1 - j; break;
            case 2: sx = b.right - 1 - j, sy = b.bottom - 1 - i; break;
            case 3: sx = b.right - 1 - i, sy = b.top + j; break;
            default: sx = b.left + j, sy = b.top + i; break;
            }
            if (mask.In(sx, sy))
                memcpy(canvas.At(j, i), src.At(sx, sy), (size_t)n);
        }
    }
}

void GeoRotateInPlace(const GeoPixels& src, const GeoMask& mask, const GeoTurn& turn, const GeoPixels& canvas,
                      const uint8_t* pFill)
{
    int n = src.m_nBytesPerPixel;
    for (int y = mask.m_map.top; y < mask.m_map.bottom; y++) {
        for (int x = mask.m_map.left; x < mask.m_map.right; x++) {
            if (!mask.In(x, y))
                continue;
            int sx, sy;
            turn.Source(x, y, sx, sy);
            if (mask.In(sx, sy))
                memcpy(canvas.At(x, y), src.At(sx, sy), (size_t)n);
            else if (pFill != nullptr)
                memcpy(canvas.At(x, y), pFill, (size_t)n);
        }
    }
}

bool GeoCutRect(int nWidth, int nHeight, int nFlags, int n, GeoRect& kept)
{
    kept = GeoRect{0, 0, nWidth, nHeight};
    if (nFlags & geoCutLeft)
        kept.left = n;
    if (nFlags & geoCutRight)
        kept.right = nWidth - n;
    if (nFlags & geoCutTop)
        kept.top = n;
    if (nFlags & geoCutBottom)
        kept.bottom = nHeight - n;
    // A negative band would reach beyond the picture.
    return n >= 0 && kept.right > kept.left && kept.bottom > kept.top;
}

void GeoCopyRect(const GeoPixels& src, const GeoRect& kept, const GeoPixels& canvas)
{
    size_t nRow = (size_t)(kept.right - kept.left) * src.m_nBytesPerPixel;
    for (int y = kept.top; y < kept.bottom; y++)
        memcpy(canvas.At(0, y - kept.top), src.At(kept.left, y), nRow);
}

bool GeoScaledSize(double fx, double fy, int nWidth, int nHeight, int& nNewWidth, int& nNewHeight)
{
    if (fx == 0 || fy == 0)
        return false;
    double w = std::fabs(fx) * nWidth, h = std::fabs(fy) * nHeight;
    // Checked before any conversion to int: a huge factor is no picture.
    if (!(w < kDibMaxSide + 1.0) || !(h < kDibMaxSide + 1.0))
        return false;
    nNewWidth = GeoRound(w);
    nNewHeight = GeoRound(h);
    return nNewWidth > 0 && nNewHeight > 0;
}

void GeoResample(const GeoPixels& src, const GeoPixels& canvas)
{
    int n = src.m_nBytesPerPixel;
    double fRows = (double)src.m_nHeight / canvas.m_nHeight, fCols = (double)src.m_nWidth / canvas.m_nWidth;
    std::vector<int> cols((size_t)canvas.m_nWidth);
    for (int j = 0; j < canvas.m_nWidth; j++)
        cols[(size_t)j] = std::min(GeoRound(j * fCols), src.m_nWidth - 1);
    for (int i = 0; i < canvas.m_nHeight; i++) {
        int sy = std::min(GeoRound(i * fRows), src.m_nHeight - 1);
        const uint8_t* pFrom = src.At(0, sy);
        uint8_t* pTo = canvas.At(0, i);
        for (int j = 0; j < canvas.m_nWidth; j++)
            memcpy(pTo + (size_t)n * j, pFrom + (size_t)n * cols[(size_t)j], (size_t)n);
    }
}

bool GeoOverlap(const GeoPixels& dst, int w, int h, int x, int y, GeoRect& rc)
{
    // In 64 bits: an offset near the int limits must not wrap into the picture.
    int64_t l = std::max<int64_t>(x, 0), t = std::max<int64_t>(y, 0);
    int64_t r = std::min<int64_t>((int64_t)x + w, dst.m_nWidth), b = std::min<int64_t>((int64_t)y + h, dst.m_nHeight);
    if (l >= r || t >= b)
        return false;
    rc = GeoRect{(int)l, (int)t, (int)r, (int)b};
    return true;
}

void GeoBlend(const GeoPixels& dst, const GeoPixels& src, float a, int x, int y, uint32_t crTransparent)
{
    GeoRect rc;
    if (!GeoOverlap(dst, src.m_nWidth, src.m_nHeight, x, y, rc))
        return;
    uint8_t key[3] = {(uint8_t)(crTransparent >> 16), (uint8_t)(crTransparent >> 8), (uint8_t)crTransparent};
    for (int py = rc.top; py < rc.bottom; py++) {
        uint8_t* pTo = dst.At(rc.left, py);
        const uint8_t* pFrom = src.At(rc.left - x, py - y);
        for (int px = rc.left; px < rc.right; px++, pTo += 3, pFrom += 3) {
            if (memcmp(pFrom, key, 3) == 0)
                continue;
            for (int c = 0; c < 3; c++)
                pTo[c] = (uint8_t)GeoRound((1.0f - a) * pTo[c] + a * pFrom[c]);
        }
    }
}

bool GeoPasteWithKey(const GeoPixels& dst, const GeoPixels& pattern, const GeoPixels& key, int x, int y)
{
    GeoRect rc;
    if (!GeoOverlap(dst, pattern.m_nWidth, pattern.m_nHeight, x, y, rc))
        return true;
    if (rc.right - x > key.m_nWidth || rc.bottom - y > key.m_nHeight)
        return false;
    for (int py = rc.top; py < rc.bottom; py++) {
        uint8_t* pTo = dst.At(rc.left, py);
        const uint8_t* pKey = key.At(rc.left - x, py - y);
        const uint8_t* pPattern = pattern.At(rc.left - x, py - y);
        for (int px = rc.left; px < rc.right; px++, pTo += 3, pKey += 3, pPattern += 3) {
            if (memcmp(pTo, pKey, 3) == 0)
                memcpy(pTo, pPattern, 3);
        }
    }
    return true;
}

void GeoSplitChannels(const GeoPixels& src, const GeoPixels& red, const GeoPixels& green, const GeoPixels& blue)
{
    for (int y = 0; y < src.m_nHeight; y++) {
        const uint8_t* p = src.At(0, y);
        uint8_t *pr = red.At(0, y), *pg = green.At(0, y), *pb = blue.At(0, y);
        for (int x = 0; x < src.m_nWidth; x++, p += 3, pr += 3, pg += 3, pb += 3) {
            memset(pr, p[2], 3);
            memset(pg, p[1], 3);
            memset(pb, p[0], 3);
        }
    }
}
