// Colour-depth conversion and colour reduction.
#include "DibGlobal.h"

#include "core/Convert.h"
#include "core/Reduce.h"

#include <initializer_list>

namespace {

typedef dib::InfoHeader (*HeaderFn)(const dib::Layout&);
typedef void (*FillFn)(const dib::Layout&, const uint8_t*, const dib::Layout&, uint8_t*);

// The pattern of the basic members: their name on every box, the bit count and run-length
// refusals, then the new bitmap.
HDIB Basic(LPCSTR lpszName, HDIB hDib, UINT nBits, LPCSTR lpszNotBits, LPCSTR lpszRle, HeaderFn header, FillFn fill)
{
    CDibIn in(lpszName, hDib);
    if (!in.Open())
        return nullptr;
    if (in.BitCount() != nBits) {
        in.Refuse(lpszNotBits);
        return nullptr;
    }
    if (in.Rle()) {
        in.Refuse(lpszRle);
        return nullptr;
    }
    CDibWaitCursor wait;
    return DibMake(lpszName, header(in.L()),
                   [&](const dib::Layout& d, uint8_t* p) { fill(in.L(), in.Bytes(), d, p); });
}

HDIB dib1To4(HDIB h)
{
    return Basic("dib1To4", h, 1, ": This is not a 1-Bit-DIB!", ": No support for RLE-Bitmaps!", dib::Header1To4,
                 dib::Unpack1To4);
}
HDIB dib4To8(HDIB h)
{
    return Basic("dib4To8", h, 4, ": This is not a 4-Bit-DIB!", ": No support for RLE-Bitmaps!", dib::Header4To8,
                 dib::Unpack4To8);
}
HDIB dib8To24(HDIB h)
{
    return Basic("dib8To24", h, 8, ": This is not a 8-Bit-DIB!", ": This is a RLE-DIB!", dib::HeaderTo24,
                 dib::Expand8To24);
}
HDIB dib16To24(HDIB h)
{
    return Basic("dib16To24", h, 16, ": This is not 16-Bit-DIB!", ": This is a RLE-DIB!", dib::HeaderTo24,
                 dib::ExpandMaskedTo24);
}
HDIB dib32To24(HDIB h)
{
    return Basic("dib32To24", h, 32, ": This is not a 32-Bit-DIB!", ": This is a RLE-DIB!", dib::HeaderTo24,
                 dib::ExpandMaskedTo24);
}

// A chain shows only its own null box; each step shows its own failures, and every
// intermediate bitmap is freed.
HDIB Chain(LPCSTR lpszName, HDIB hDib, std::initializer_list<HDIB (*)(HDIB)> steps)
{
    if (hDib == nullptr) {
        DibMessage(lpszName, ": No DIB passed!");
        return nullptr;
    }
    HDIB current = hDib;
    for (HDIB (*step)(HDIB) : steps) {
        HDIB next = step(current);
        if (current != hDib)
            GlobalFree(current);
        if (next == nullptr)
            return nullptr;
        current = next;
    }
    return current;
}

HDIB CopyStep(HDIB h) { return dibCopy(h); }

HDIB dib1To8(HDIB h) { return Chain("dib1To8", h, {dib1To4, dib4To8}); }
HDIB dib1To24(HDIB h) { return Chain("dib1To24", h, {dib1To4, dib4To8, dib8To24}); }
HDIB dib4To24(HDIB h) { return Chain("dib4To24", h, {dib4To8, dib8To24}); }
HDIB dib8To1(HDIB h) { return Chain("dib8To1", h, {dib8To24, _DIB24To1}); }
HDIB dib4To1(HDIB h) { return Chain("dib4To1", h, {dib4To24, _DIB24To1}); }
HDIB dib8To4(HDIB h) { return Chain("dib8To4", h, {dib8To24, _DIB24To4}); }
// The reductions change the pixels they work on: they get a copy.
HDIB dib24To1(HDIB h) { return Chain("dib24To1", h, {CopyStep, _DIB24To1}); }
HDIB dib24To4(HDIB h) { return Chain("dib24To4", h, {CopyStep, _DIB24To4}); }

HDIB dib24to8(HDIB hDib, BOOL bGrey)
{
    CDibIn in("dib24to8", hDib);
    if (!in.Open())
        return nullptr;
    if (in.BitCount() != 24) {
        in.Refuse(": Not a 24-Bit-DIB!");
        return nullptr;
    }
    return bGrey ? dibGray(hDib) : dibReduceColors(hDib, 8, dib::kReduceDiffuse | dib::kReduceMedianCut);
}

// The 24-bit input of the two internal reductions.
bool Open24(CDibIn& in, LPCSTR lpszNot24)
{
    if (!in.Open())
        return false;
    if (in.BitCount() != 24 || in.Compression() != dib::kRgb)
        return in.Refuse(lpszNot24);
    return true;
}

} // namespace

HDIB _DIB24To1(HDIB hDib)
{
    CDibIn in("_DIB24To1", hDib);
    if (!Open24(in, ": This is not a 24-Bit DIB!"))
        return nullptr;
    CDibWaitCursor wait;
    return DibMake("_DIB24To1", dib::Header24To1(in.L()),
                   [&](const dib::Layout& d, uint8_t* p) { dib::Reduce24To1(in.L(), in.Bytes(), d, p); });
}

HDIB _DIB24To4(HDIB hDib)
{
    CDibIn in("_DIB24To4", hDib);
    if (!Open24(in, ": This is not a 24-Bit DIB!"))
        return nullptr;
    CDibWaitCursor wait;
    CDibOut out;
    dib::Layout d;
    if (!DibAllocate(dib::Header24To4(in.L()), out, d)) {
        DibMessage("_DIB24to4: Not enough memory for DIB!");
        return nullptr;
    }
    CDibOut cube;
    if (cube.Allocate(dib::kHistogramCells * 4) == nullptr) {
        DibMessage("_DIB24To4: Not enough memory for color cube!");
        return nullptr;
    }
    dib::Reduce24To4(in.L(), in.Bytes(), cube.Bytes(), d, out.Bytes());
    return out.Detach();
}

HDIB DIBAPI dibReduceColors(HDIB hDib, int nBits, int nFlags)
{
    if (hDib == nullptr) {
        DibMessage("dibReduceColors: No DIB passed!");
        return nullptr;
    }
    if (UINT(nBits) > 8) {
        DibMessage("dibReduceColors: uBPP > 8!");
        return nullptr;
    }
    {
        CDibIn check("dibReduceColors", hDib);
        if (!check.Open())
            return nullptr;
        if (check.Compression() != dib::kRgb) {
            check.Refuse(": No support for RLE-Bitmaps!");
            return nullptr;
        }
        if (check.BitCount() != 24) {
            check.Refuse(": Bitmap is already reduced!");
            return nullptr;
        }
    }
    // The diffusion works in a window of three rows, so the caller's picture stays as it was
    // without a copy of all of it.
    bool diffuse = (nFlags & dib::kReduceDiffuse) != 0;
    CDibWaitCursor wait;
    CDibIn in("dibReduceColors", hDib);
    CDibOut histogram, window, out;
    dib::Layout d;
    if (!in.Open())
        return nullptr;
    if (histogram.Allocate(dib::kHistogramCells * 4) == nullptr ||
        (diffuse && window.Allocate(dib::DiffusionWindowBytes(in.L())) == nullptr) ||
        !DibAllocate(dib::HeaderReduced(in.L()), out, d)) {
        DibMessage("dibReduceColors: Not enough memory for DIB!");
        return nullptr;
    }
    uint32_t* cells = reinterpret_cast<uint32_t*>(histogram.Bytes());
    dib::CountColors(in.L(), in.Bytes(), cells);
    dib::ReduceColors(in.L(), in.Bytes(), UINT(nBits), nFlags, cells, d, out.Bytes(), diffuse ? window.Bytes() : nullptr);
    return out.Detach();
}

HDIB DIBAPI dibConvertDepth(int nFromBits, int nToBits, HDIB hDib)
{
    struct Pair {
        int from, to;
        HDIB (*convert)(HDIB);
    };
    static const Pair kPairs[] = {
        {1, 4, dib1To4},   {1, 8, dib1To8},   {1, 24, dib1To24}, {4, 1, dib4To1},   {4, 8, dib4To8},
        {4, 24, dib4To24}, {8, 1, dib8To1},   {8, 4, dib8To4},   {8, 24, dib8To24}, {16, 24, dib16To24},
        {24, 1, dib24To1}, {24, 4, dib24To4}, {32, 24, dib32To24},
    };
    for (const Pair& p : kPairs)
        if (p.from == nFromBits && p.to == nToBits)
            return p.convert(hDib);
    if (nFromBits == 24 && nToBits == 8)
        return dib24to8(hDib, FALSE);
    DibMessage("Invalid color depth in dibChangeDepth");
    return nullptr;
}
