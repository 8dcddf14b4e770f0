// Pixel geometry of packed bitmap rows: mirroring, turning, cutting, resampling, blending,
// keyed pasting and channel splitting. Portable: works on rows in memory (bottom-up, each
// row padded to 4 bytes) and a mask map, so it also runs natively under the sanitizers.
// Coordinates are image coordinates: x to the right, y downwards, row 0 at the top.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Rows of one picture; the caller keeps the bytes alive.
struct GeoPixels {
    uint8_t* m_pBits;
    int m_nWidth;
    int m_nHeight;
    int m_nStride;
    int m_nBytesPerPixel; // 1 to 4 whole bytes; deeper or packed pictures are not handled here

    uint8_t* At(int x, int y) const { return m_pBits + (size_t)(m_nHeight - 1 - y) * m_nStride + (size_t)m_nBytesPerPixel * x; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_nWidth && y < m_nHeight; }
};

struct GeoRect {
    int left, top, right, bottom; // right and bottom exclusive
};

// The selection of a picture: the box that operations walk, and for every pixel of the box
// that lies in the picture whether it is in the region. Pixels beyond the map are outside.
struct GeoMask {
    GeoRect m_box;
    GeoRect m_map; // the box clipped to the picture
    std::vector<uint8_t> m_in;

    GeoMask() : m_box{0, 0, 0, 0}, m_map{0, 0, 0, 0} {}
    // Box and map over the picture; every mapped pixel out until Include.
    void Reset(const GeoRect& box, int nWidth, int nHeight);
    void Include(const GeoRect& rc); // rc in image coordinates, clipped to the map
    bool In(int x, int y) const
    {
        if (x < m_map.left || y < m_map.top || x >= m_map.right || y >= m_map.bottom)
            return false;
        return m_in[(size_t)(y - m_map.top) * (m_map.right - m_map.left) + (x - m_map.left)] != 0;
    }
};

// A canvas of this size and depth stays within the limits of any picture taken in.
bool GeoCanvasFits(int64_t nWidth, int64_t nHeight, int nBitCount);

// Rounds half away from zero.
int GeoRound(double v);

void GeoFlipVertical(const GeoPixels& px, const GeoMask& mask);
void GeoFlipHorizontal(const GeoPixels& px, const GeoMask& mask);

// The mask box turned about its centre by the angle (degrees, clockwise on screen).
struct GeoTurn {
    float m_cos, m_sin;
    int m_cx, m_cy;
    GeoRect m_turned; // origin and far corner of the turned box

    GeoTurn(const GeoRect& box, float fAngle);
    // The source position of destination (x, y).
    void Source(int x, int y, int& sx, int& sy) const;
};

// Grown: canvas is the turned box, already white; its pixels whose source lies in the
// mask take the source colour.
void GeoRotateGrow(const GeoPixels& src, const GeoMask& mask, const GeoTurn& turn, const GeoPixels& canvas);
// The clockwise quarter turns (0..3) of an angle that is a whole multiple of 90, else -1.
int GeoQuarterTurns(float fAngle);
// Grown by whole quarter turns: canvas is the mask box turned, already white. Every box
// pixel lands on exactly one canvas pixel, so no row or column is lost or left white; those
// whose source lies outside the mask keep the canvas colour.
void GeoQuarterTurnGrow(const GeoPixels& src, const GeoMask& mask, int nQuarters, const GeoPixels& canvas);
// In place: canvas is a copy of src. Masked pixels take their source's colour when the
// source is masked; otherwise they keep theirs, or take pFill (3 bytes, blue first) when given.
void GeoRotateInPlace(const GeoPixels& src, const GeoMask& mask, const GeoTurn& turn, const GeoPixels& canvas,
                      const uint8_t* pFill);

enum { geoCutLeft = 2, geoCutRight = 4, geoCutTop = 8, geoCutBottom = 16 };
// The rectangle kept when bands of n are cut from the flagged sides; false when nothing is left.
bool GeoCutRect(int nWidth, int nHeight, int nFlags, int n, GeoRect& kept);
// Copies the kept rectangle of src to the canvas (of the kept size, same depth).
void GeoCopyRect(const GeoPixels& src, const GeoRect& kept, const GeoPixels& canvas);

// The size Scale gives: round(f x side); false for a zero factor or a result that is no picture.
bool GeoScaledSize(double fx, double fy, int nWidth, int nHeight, int& nNewWidth, int& nNewHeight);
// Nearest-pixel resampling of src onto the whole canvas (same depth).
void GeoResample(const GeoPixels& src, const GeoPixels& canvas);

// The part of dst covered by a picture of w x h placed at (x, y); false when none.
bool GeoOverlap(const GeoPixels& dst, int w, int h, int x, int y, GeoRect& rc);
// 24-bit both: dst = (1 - a) dst + a src where src is not the transparent colour (0x00BBGGRR).
void GeoBlend(const GeoPixels& dst, const GeoPixels& src, float a, int x, int y, uint32_t crTransparent);
// 24-bit all: where dst equals key, dst takes pattern. False, and nothing changed, when the
// overlap with the pattern reaches beyond the key.
bool GeoPasteWithKey(const GeoPixels& dst, const GeoPixels& pattern, const GeoPixels& key, int x, int y);
// 24-bit all, of one size: red, green and blue as grey pictures.
void GeoSplitChannels(const GeoPixels& src, const GeoPixels& red, const GeoPixels& green, const GeoPixels& blue);
