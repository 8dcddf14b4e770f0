#include "Geometry.h"
#include "SheetLayoutCore.h"

#include <cmath>
#include <cstring>

namespace {
using namespace strokefont;

uint16_t U16At(const uint8_t* p) { return (uint16_t)(p[0] | p[1] << 8); }
uint32_t U32At(const uint8_t* p) { return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24; }

// The sixteen directions of the shape format, counterclockwise from +x in steps of 22.5
// degrees, on the half-unit grid.
const double kDX[16] = {1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5, 0, 0.5, 1, 1};
const double kDY[16] = {0, 0.5, 1, 1, 1, 1, 1, 0.5, 0, -0.5, -1, -1, -1, -1, -1, -0.5};

// The codes below 16; 16 and up are vectors.
enum : uint8_t {
    cmdEnd = 0,
    cmdPenDown = 1,
    cmdPenUp = 2,
    cmdDivide = 3,
    cmdMultiply = 4,
    cmdSubshape = 7,
    cmdOffset = 8,
    cmdOffsets = 9,
    cmdOctantArc = 10,
    cmdFractionArc = 11,
    cmdBulgeArc = 12,
    cmdBulgeArcs = 13,
    cmdSkipNext = 14,
};

int32_t PlaceUnits(int32_t v) { return ClampToInt((int64_t)v * kUnitNumerator / kUnitDenominator); }

// One glyph's walk over its shape bytes: the position, the pen, the scale and the x extents.
class CGlyphWalk {
public:
    CGlyphWalk(CSheetLayoutCore& sheet, const uint8_t* p, size_t n, int32_t x, int32_t y, double dAngle, uint8_t nScale)
        : m_sheet(sheet), m_p(p), m_n(n), m_i(0), m_x(x), m_y(y), m_c(std::cos(dAngle)), m_s(std::sin(dAngle)),
          m_u(0), m_v(0), m_bPenDown(true), m_nScale(nScale), m_bMoved(false), m_nMinX(0), m_nMaxX(0)
    {
    }

    int32_t Run()
    {
        bool bSkip = false;
        while (m_i < m_n) {
            const uint8_t k = m_p[m_i++];
            if (!Command(k, bSkip))
                break; // its operands run past the glyph
            bSkip = !bSkip && k == cmdSkipNext;
        }
        return m_bMoved ? ClampToInt((int64_t)m_nMaxX - m_nMinX) : 0;
    }

private:
    bool Operand(uint8_t& b)
    {
        if (m_i >= m_n)
            return false;
        b = m_p[m_i++];
        return true;
    }
    bool Operands(size_t n)
    {
        if (m_n - m_i < n)
            return false;
        m_i += n;
        return true;
    }
    int8_t Scaled(uint8_t b) const { return (int8_t)(int)((int)(int8_t)b * m_nScale); }

    // A skipped command reads its operands and does nothing else.
    bool Command(uint8_t k, bool bSkip)
    {
        if (k >= 16) {
            const uint8_t L = (uint8_t)((k >> 4) * m_nScale);
            const int d = k & 15;
            if (!bSkip)
                Move((int8_t)(int)std::trunc(L * kDX[d]), (int8_t)(int)std::trunc(L * kDY[d]));
            return true;
        }
        uint8_t a = 0, b = 0;
        switch (k) {
        case cmdPenDown:
        case cmdPenUp:
            if (!bSkip)
                m_bPenDown = k == cmdPenDown;
            return true;
        case cmdDivide:
            if (!Operand(a))
                return false;
            // A divisor of 0 leaves the scale.
            if (!bSkip && a != 0)
                m_nScale = (uint8_t)(m_nScale / a);
            return true;
        case cmdMultiply:
            if (!Operand(a))
                return false;
            if (!bSkip)
                m_nScale = (uint8_t)(m_nScale * a);
            return true;
        case cmdSubshape:
            if (!Operand(a))
                return false;
            return a != 0 || Operands(2);
        case cmdOffset:
            if (!Operand(a) || !Operand(b))
                return false;
            if (!bSkip)
                Move(Scaled(a), Scaled(b));
            return true;
        case cmdOffsets:
            for (;;) {
                if (!Operand(a) || !Operand(b))
                    return false;
                if (a == 0 && b == 0)
                    return true;
                if (!bSkip)
                    Move(Scaled(a), Scaled(b));
            }
        case cmdOctantArc:
            return Operands(2);
        case cmdFractionArc:
            return Operands(5);
        case cmdBulgeArc:
            return Operands(3);
        case cmdBulgeArcs:
            for (;;) {
                if (!Operand(a) || !Operand(b))
                    return false;
                if (a == 0 && b == 0)
                    return true;
                if (!Operands(1))
                    return false;
                // The arcs are not drawn: their ends only shift the position.
                if (!bSkip) {
                    m_u += Scaled(a);
                    m_v += Scaled(b);
                }
            }
        default: // 0, 5, 6, 14 (its flag is kept by Run), 15
            return true;
        }
    }

    void Extend(int32_t u)
    {
        if (!m_bMoved) {
            m_nMinX = m_nMaxX = u;
            m_bMoved = true;
        }
        m_nMinX = u < m_nMinX ? u : m_nMinX;
        m_nMaxX = u > m_nMaxX ? u : m_nMaxX;
    }

    SheetPoint Turned(int32_t u, int32_t v) const
    {
        return SheetPoint{TruncToInt(u * m_c - v * m_s + 0.5), TruncToInt(u * m_s + v * m_c + 0.5)};
    }

    void Move(int dx, int dy)
    {
        const int32_t u2 = ClampToInt((int64_t)m_u + dx), v2 = ClampToInt((int64_t)m_v + dy);
        Extend(m_u);
        Extend(u2);
        if (m_bPenDown)
            m_sheet.AddStrokeSegment(m_x, m_y, Turned(m_u, m_v), Turned(u2, v2));
        m_u = u2;
        m_v = v2;
    }

    CSheetLayoutCore& m_sheet;
    const uint8_t* m_p;
    size_t m_n;
    size_t m_i;
    int32_t m_x, m_y;
    double m_c, m_s;
    int32_t m_u, m_v;
    bool m_bPenDown;
    uint8_t m_nScale;
    bool m_bMoved;
    int32_t m_nMinX, m_nMaxX;
};
} // namespace

bool CSheetLayoutCore::LoadStrokeFontIndex(const uint8_t* pFile, size_t nBytes)
{
    m_glyphIndex.clear();
    m_strokeFont.clear();
    m_glyphOfCode.clear();
    m_nGlyphCount = m_nRangeCount = 0;
    m_currentGlyph = StrokeGlyphEntry();
    if (pFile == nullptr || nBytes < kRangesAt || nBytes > kMaxFileBytes)
        return false;
    const uint16_t nGlyphs = U16At(pFile + kGlyphCountAt), nRanges = U16At(pFile + kRangeCountAt);
    const size_t nIndexAt = kRangesAt + kRangeBytes * nRanges;
    if (nIndexAt > nBytes || kEntryBytes * nGlyphs > nBytes - nIndexAt)
        return false;
    m_strokeFont.assign(pFile, pFile + nBytes);
    m_glyphIndex.resize(nGlyphs);
    // Texts look up every character: the first entry of each code is found at once, as a
    // search from the index's start would find it.
    m_glyphOfCode.assign(0x10000, -1);
    for (size_t i = 0; i < nGlyphs; ++i) {
        const uint8_t* p = pFile + nIndexAt + kEntryBytes * i;
        m_glyphIndex[i] = StrokeGlyphEntry{U16At(p), U16At(p + 2), U32At(p + 4)};
        if (m_glyphOfCode[m_glyphIndex[i].m_wCode] < 0)
            m_glyphOfCode[m_glyphIndex[i].m_wCode] = (int32_t)i;
    }
    m_nGlyphCount = nGlyphs;
    m_nRangeCount = nRanges;
    return true;
}

int32_t CSheetLayoutCore::FindGlyph(uint16_t wCode)
{
    if (m_glyphOfCode.empty() || m_glyphOfCode[wCode] < 0)
        return -1;
    const StrokeGlyphEntry& e = m_glyphIndex[(size_t)m_glyphOfCode[wCode]];
    m_currentGlyph = e;
    // An offset past the int32 range lies in no file read here.
    return e.m_dwOffset <= (uint32_t)INT32_MAX ? (int32_t)e.m_dwOffset : INT32_MAX;
}

int32_t CSheetLayoutCore::StrokeGlyph(int32_t x, int32_t y, double dAngle, uint8_t nScale)
{
    const StrokeGlyphEntry g = m_currentGlyph;
    // A glyph whose bytes do not lie in the file draws nothing, as one that cannot be read.
    if (g.m_dwOffset > m_strokeFont.size() || g.m_wBytes > m_strokeFont.size() - g.m_dwOffset)
        return 0;
    return CGlyphWalk(*this, m_strokeFont.data() + g.m_dwOffset, g.m_wBytes, x, y, dAngle, nScale).Run();
}

SheetPoint CSheetLayoutCore::StrokeText(const char* pszText, int32_t x, int32_t y, double dAngle, uint8_t nScale)
{
    if (pszText == nullptr)
        return SheetPoint{x, y};
    const double theta = dAngle * 3.14159 / 180;
    const double c = std::cos(theta), s = std::sin(theta);
    const size_t n = strlen(pszText);
    size_t i = 0;
    while (i < n) {
        const uint8_t b = (uint8_t)pszText[i];
        uint16_t wCode;
        if (b & 0x80) {
            // A lead byte at the end pairs with the terminating zero.
            wCode = (uint16_t)(b << 8 | (uint8_t)pszText[i + 1]);
            i += 2;
        } else {
            // ASCII lands on the full-width forms, the space on 0xA3A0.
            wCode = (uint16_t)(b + 0xA380);
            i += 1;
        }
        if (FindGlyph(wCode) == -1)
            continue;
        const int32_t w = StrokeGlyph(x, y, theta, nScale);
        if (i >= n)
            break;
        const int32_t a = ClampToInt((int64_t)PlaceUnits(w) + kGlyphSpacing);
        x = ClampToInt((int64_t)x + TruncToInt(a * c - 0 * s + 0.5));
        y = ClampToInt((int64_t)y + TruncToInt(a * s + 0 * c + 0.5));
    }
    return SheetPoint{x, y};
}

void CSheetLayoutCore::AddStrokeSegment(int32_t x, int32_t y, SheetPoint start, SheetPoint end)
{
    if (m_nStrokeCount < 0)
        m_nStrokeCount = 0;
    if (m_nStrokeCount > kStrokePoints - 2)
        return;
    m_nStrokeX[m_nStrokeCount] = ClampToInt((int64_t)x + PlaceUnits(start.x));
    m_nStrokeY[m_nStrokeCount] = ClampToInt((int64_t)y + PlaceUnits(start.y));
    m_nStrokeX[m_nStrokeCount + 1] = ClampToInt((int64_t)x + PlaceUnits(end.x));
    m_nStrokeY[m_nStrokeCount + 1] = ClampToInt((int64_t)y + PlaceUnits(end.y));
    m_nStrokeCount += 2;
}
