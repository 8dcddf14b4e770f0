// Stroke fonts and sheets made by tests: a big font of given glyphs laid out as draw.fnt is,
// pieces put down on a page, and outputs that record or refuse the plot's writes.
#pragma once
#include "model/SheetLayoutCore.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace plotfix {

struct Glyph {
    uint16_t wCode;
    std::vector<uint8_t> bytes; // shape bytes as the index counts them
};

inline void Put16(std::vector<uint8_t>& v, uint32_t n)
{
    v.push_back((uint8_t)n);
    v.push_back((uint8_t)(n >> 8));
}

inline void Put32(std::vector<uint8_t>& v, uint32_t n)
{
    Put16(v, n & 0xFFFF);
    Put16(v, n >> 16);
}

// Signature, header length, glyph count, range count, ranges, index, then the shape bytes
// in index order.
inline std::vector<uint8_t> BigFont(const std::vector<Glyph>& glyphs, uint16_t nRanges = 1)
{
    const char signature[] = "Tavo bigfont 1.0\r\n\x1a";
    std::vector<uint8_t> f(25, 0);
    memcpy(f.data(), signature, sizeof signature - 1);
    Put16(f, 0);
    Put16(f, (uint32_t)glyphs.size());
    Put16(f, nRanges);
    for (uint16_t r = 0; r < nRanges; ++r) {
        Put16(f, 0x81);
        Put16(f, 0xFE);
    }
    uint32_t nOffset = (uint32_t)(f.size() + 8 * glyphs.size());
    for (const Glyph& g : glyphs) {
        Put16(f, g.wCode);
        Put16(f, (uint32_t)g.bytes.size());
        Put32(f, nOffset);
        nOffset += (uint32_t)g.bytes.size();
    }
    for (const Glyph& g : glyphs)
        f.insert(f.end(), g.bytes.begin(), g.bytes.end());
    return f;
}

// The full-width form a plotted ASCII character looks up.
inline uint16_t FullWidth(char c) { return (uint16_t)(0xA380 + (uint8_t)c); }

struct Point {
    int32_t x, y;
    uint32_t flags;
};

inline uint32_t MoveFlags(int nClass) { return (uint32_t)nClass << 28 | PointFlags::kindMove; }
inline uint32_t DrawFlags(int nClass) { return (uint32_t)nClass << 28 | PointFlags::kindLine; }

// A straight line of one class, millimetres.
inline std::vector<Point> Line(int nClass, int x0, int y0, int x1, int y1)
{
    return {{x0 * 1000, y0 * 1000, MoveFlags(nClass)}, {x1 * 1000, y1 * 1000, DrawFlags(nClass)}};
}

inline std::vector<Point> operator+(std::vector<Point> a, const std::vector<Point>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A piece put down on a page, at (x, y) micrometres, as wide as nWidth.
inline void PutPiece(CSheetLayoutCore& sheet, int nSlot, int32_t x, int32_t y, int32_t nWidth,
                     const std::vector<Point>& outline, const std::vector<Point>& inner = {}, int nPage = 1,
                     uint16_t wState = kPiecePutDown)
{
    sheet.AllocPieceArrays(nSlot);
    PieceRecord& piece = sheet.Piece(nSlot);
    piece.m_nPosX = x;
    piece.m_nPosY = y;
    piece.m_nWidth = nWidth;
    piece.m_nHeight = 0;
    piece.m_nAngle = 0;
    piece.m_nPage = nPage;
    piece.m_wState = wState;
    piece.m_nOutline = (int32_t)outline.size();
    piece.m_nOther = (int32_t)inner.size();
    const std::vector<Point> all = outline + inner;
    for (size_t i = 0; i < all.size(); ++i) {
        sheet.m_pPieceX[nSlot][i] = all[i].x;
        sheet.m_pPieceY[nSlot][i] = all[i].y;
        sheet.m_pPieceFlags[nSlot][i] = PointFlags{all[i].flags};
    }
    memset(&sheet.m_header[nSlot], 0, sizeof(PieceHeader));
    if (sheet.m_nPieceCount <= nSlot)
        sheet.m_nPieceCount = nSlot + 1;
}

// Text t of a piece, its anchor relative to the piece's position.
inline void PutText(CSheetLayoutCore& sheet, int nSlot, int t, const char* pszText, int32_t x, int32_t y)
{
    strncpy(sheet.m_szTexts[nSlot][t], pszText, kTextBytes);
    sheet.m_ptTextPos[nSlot][t] = SheetPoint{x, y};
    const int16_t nTexts = (int16_t)(t + 1 > sheet.m_header[nSlot].TextCount() ? t + 1 : sheet.m_header[nSlot].TextCount());
    memcpy(sheet.m_header[nSlot].m_bytes + 168, &nTexts, 2);
}

// Every write, as it came.
class CRecordedPlot : public CPlotOutput {
public:
    bool Write(const char* p, size_t n) override
    {
        m_writes.emplace_back(p, n);
        return true;
    }
    std::string Bytes() const
    {
        std::string s;
        for (const std::string& w : m_writes)
            s += w;
        return s;
    }
    std::vector<std::string> m_writes;
};

// Takes nWrites writes, then refuses every one (a full disk).
class CFullPlot : public CRecordedPlot {
public:
    explicit CFullPlot(size_t nWrites) : m_nLeft(nWrites), m_nRefused(0) {}
    bool Write(const char* p, size_t n) override
    {
        if (m_nLeft == 0) {
            ++m_nRefused;
            return false;
        }
        --m_nLeft;
        return CRecordedPlot::Write(p, n);
    }
    size_t m_nLeft;
    size_t m_nRefused;
};

} // namespace plotfix
