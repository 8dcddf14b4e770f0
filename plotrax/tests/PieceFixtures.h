// A sheet with one slot ready for a load, the loader's working arrays filled from a list of
// points, and the slot's points read back.
#pragma once
#include "model/PieceGeometry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace piecefix {

struct Pt {
    int32_t x, y;
    uint32_t flags;
};

inline bool operator==(const Pt& a, const Pt& b) { return a.x == b.x && a.y == b.y && a.flags == b.flags; }
inline std::ostream& operator<<(std::ostream& os, const Pt& p)
{
    return os << "(" << p.x << "," << p.y << " 0x" << std::hex << p.flags << std::dec << ")";
}

// Flag words: kind, line class (bits 12-15), the notch bits (16-19).
const uint32_t kMove = 0, kLine = 1, kCurve = 2, kConstruction = 5;
const uint32_t kNotch = 0x10000;
inline uint32_t Class7(uint32_t f) { return f | 0x7000; }

// A square outline 0..100000 both ways, counter-clockwise from the origin, with the point
// (50000, 0) in its lower edge; nNotchAt marks one of its points with a notch.
inline std::vector<Pt> Square(int nNotchAt = -1)
{
    std::vector<Pt> v = {{0, 0, kMove}, {50000, 0, kLine}, {100000, 0, kLine}, {100000, 100000, kLine},
                         {0, 100000, kLine}, {0, 0, kLine}};
    if (nNotchAt >= 0)
        v[(size_t)nNotchAt].flags |= kNotch;
    return v;
}

struct Sheet : ::testing::Test {
    std::unique_ptr<CSheetLayoutCore> sheet{new CSheetLayoutCore};
    PieceWorkPoints work;
    PieceLoadOptions options;
    const int nSlot = 0;

    Sheet()
    {
        sheet->InitPieces();
        sheet->AllocPieceArrays(nSlot);
        SetHeaderCounts(0);
    }
    ~Sheet() override { sheet->FreeAllPieces(); }

    PieceRecord& Record() { return sheet->Piece(nSlot); }

    // The file's points, its outline the first nOutline of them, as the loader leaves them.
    void Load(const std::vector<Pt>& pts, int nOutline, int32_t nWidth = 100000, int32_t nHeight = 100000)
    {
        std::vector<int32_t> x, y;
        std::vector<uint32_t> f;
        for (const Pt& p : pts) {
            x.push_back(p.x);
            y.push_back(p.y);
            f.push_back(p.flags);
        }
        ASSERT_TRUE(work.SetFilePoints(x.data(), y.data(), f.data(), (int)pts.size(), nOutline));
        PieceRecord& r = Record();
        r.m_nOutline = nOutline;
        r.m_nOther = (int)pts.size() - nOutline;
        r.m_nPosX = r.m_nPosY = 0;
        r.m_nWidth = nWidth;
        r.m_nHeight = nHeight;
    }

    void SetHeaderCounts(int16_t nTexts, int16_t nNotchKind = 0, int16_t nNotches = 0)
    {
        PieceHeader& h = sheet->m_header[nSlot];
        memset(h.m_bytes, 0, sizeof h.m_bytes);
        h.SetTextCount(nTexts);
        h.m_bytes[170] = (uint8_t)nNotchKind;
        h.m_bytes[172] = (uint8_t)nNotches;
    }

    void SetText(int k, const char* psz, int32_t x = 0, int32_t y = 0)
    {
        strncpy(sheet->m_szTexts[nSlot][k], psz, kTextBytes);
        sheet->m_ptTextPos[nSlot][k] = SheetPoint{x, y};
    }

    // Slot points from..to - 1.
    std::vector<Pt> Slot(int nFrom, int nTo)
    {
        std::vector<Pt> v;
        for (int k = nFrom; k < nTo; ++k)
            v.push_back(Pt{sheet->m_pPieceX[nSlot][k], sheet->m_pPieceY[nSlot][k], sheet->m_pPieceFlags[nSlot][k].m_dwBits});
        return v;
    }
    std::vector<Pt> Outline() { return Slot(0, Record().m_nOutline); }
    std::vector<Pt> Others() { return Slot(Record().m_nOutline, Record().m_nOutline + Record().m_nOther); }
};

} // namespace piecefix
