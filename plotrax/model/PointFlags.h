// The flag word kept with every point of a piece. The loader reads these words straight
// from piece files, so the bit layout is fixed.
#pragma once
#include <cstdint>

struct PointFlags {
    uint32_t m_dwBits;

    enum Kind {
        kindMove = 0,         // first point of a contour: move there without drawing
        kindLine = 1,         // draw to it
        kindCurve = 2,        // smoothed into line points at load
        kindConstruction = 5, // left out when a curve is sampled for a notch direction
    };
    enum Class {
        classSolid = 0,
        classDashed1 = 1,
        classDashed2 = 2,
        classCut = 3,
        classText = 4,
    };
    // Line class 7 marks a contour a nested load leaves out; it bounds inner notch marks.
    static const int kNestBoundaryLineClass = 7;

    int Kind() const { return (int)(m_dwBits & 0xF); }
    int LineClass() const { return (int)((m_dwBits >> 12) & 0xF); }
    bool HasNotchMark() const { return ((m_dwBits >> 16) & 0xF) == 1; }
    int TextNumber() const { return (int)((m_dwBits >> 20) & 0xF); }
    bool IsTextStroke() const { return ((m_dwBits >> 24) & 0xF) == 1; }
    int Class() const { return (int)(m_dwBits >> 28); }
    void SetKind(int nKind) { m_dwBits = (m_dwBits & ~0xFu) | ((uint32_t)nKind & 0xF); }
    void SetClass(int nClass) { m_dwBits = (m_dwBits & 0x0FFFFFFFu) | ((uint32_t)nClass << 28); }

    // The number text strokes carry for text nText: 1 to 10 for texts 0 to 9, 0 for text 10,
    // 11 for the later ones (older layouts were written that way).
    static int TextNumberOf(int nText) { return nText < 10 ? nText + 1 : (nText == 10 ? 0 : 11); }
    // The word of a stroke point of text nText: class 4, stroke bit, text number, kind.
    static PointFlags TextStroke(int nText, int nKind)
    {
        return PointFlags{0x41000000u + (uint32_t)TextNumberOf(nText) * 0x100000u + ((uint32_t)nKind & 0xF)};
    }
};

static_assert(sizeof(PointFlags) == 4, "one 32-bit word per point");
