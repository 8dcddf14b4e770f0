// Layout of whole texts: GBK splitting, glyphs placed side by side by their ink, then fitted to
// a rectangle or placed at a position, scaled and rotated. Entities are addressed by their index
// in the group; a range [a, b) is clipped to the group.
#include "ShxFont.h"

#include "ShxTextState.h"

#include <algorithm>

namespace {

// Start of the widest- and tallest-glyph searches.
const double kNoGlyphExtent = -100000000000.0;
const double kPlacedGap = 0.15;
const double kPlacedUnitsPerHeight = 50.0;

typedef double (CShxEntity::*ExtentFn)() const;

// Smallest (sign 1) or largest (sign -1) extent over [a, b); the sentinel for an empty range.
double RangeExtent(const CShxGroup& group, int a, int b, ExtentFn extent, double sign)
{
    double m = kShxExtentSentinel;
    for (int i = std::max(a, 0), e = std::min(b, group.GetCount()); i < e; ++i)
        m = std::min(m, sign * (group.GetAt(i)->*extent)());
    return sign * m;
}

struct Box {
    double minX, minY, maxX, maxY;
};

Box RangeBox(const CShxGroup& group, int a, int b)
{
    return {RangeExtent(group, a, b, &CShxEntity::MinX, 1.0), RangeExtent(group, a, b, &CShxEntity::MinY, 1.0),
            RangeExtent(group, a, b, &CShxEntity::MaxX, -1.0), RangeExtent(group, a, b, &CShxEntity::MaxY, -1.0)};
}

template <class F>
void ForRange(CShxGroup& group, int a, int b, F f)
{
    for (int i = std::max(a, 0), e = std::min(b, group.GetCount()); i < e; ++i)
        f(*group.GetAt(i));
}

template <class F>
void ForAll(CShxGroup& group, F f)
{
    ForRange(group, 0, group.GetCount(), f);
}

int GlyphStart(uint32_t i) { return g_glyphStarts.GetAt(i); }
int GlyphEnd() { return GlyphStart(g_glyphStarts.GetSize() - 1); }

// Largest width (or height) over the glyph ranges of the start list.
double LargestGlyph(const CShxGroup& group, ExtentFn low, ExtentFn high)
{
    double m = kNoGlyphExtent;
    for (uint32_t i = 0; i + 1 < g_glyphStarts.GetSize(); ++i) {
        int a = GlyphStart(i), b = GlyphStart(i + 1);
        m = std::max(m, RangeExtent(group, a, b, high, -1.0) - RangeExtent(group, a, b, low, 1.0));
    }
    return m;
}

void SetCorners(_FontDispRect& rect, const Box& box)
{
    rect.first.x = box.minX;
    rect.first.y = box.minY;
    rect.second.x = box.maxX;
    rect.second.y = box.maxY;
}

class CBusyScope {
public:
    CBusyScope() { g_bLayoutBusy = true; }
    ~CBusyScope() { g_bLayoutBusy = false; }
};

} // namespace

void CShxFont::PlaceGlyphs(const char* text, double dGap, CShxGroup& group)
{
    g_glyphStarts.RemoveAll();
    g_glyphStarts.Add(0);
    int last = 0;
    // Largest x of everything placed so far; placed entities never move again here.
    double dInkRight = -kShxExtentSentinel;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text != nullptr ? text : "");
    while (*p != 0) {
        int nCode, nKind;
        // The font's own rule, wider than GBK's: any lead byte from 0x81, any trail from 0x40.
        if (p[0] >= 0x81 && p[1] >= 0x40) {
            nCode = p[0] * 256 + p[1];
            nKind = codeBig;
            p += 2;
        } else {
            nCode = p[0];
            nKind = codeBase;
            p += 1;
        }
        DrawChar(nCode, nKind, group);
        const int n = group.GetCount();
        if (last > 0) {
            const double d = dInkRight - RangeExtent(group, last, n, &CShxEntity::MinX, 1.0) + dGap;
            ForRange(group, last, n, [d](CShxEntity& e) { e.MoveX(d); });
        }
        dInkRight = std::max(dInkRight, RangeExtent(group, last, n, &CShxEntity::MaxX, -1.0));
        last = n;
        g_glyphStarts.AddUnique(n);
    }
}

int CShxFont::LayoutText(_FontDispPurpoAdjParam format, CShxGroup& group)
{
    if (g_bLayoutBusy)
        return -1;
    CBusyScope busy;
    // The block may come from outside the library; its text must end inside the field.
    format.text[_FontDispPurpoAdjParam::kFieldBytes - 1] = '\0';
    PlaceGlyphs(format.text, 0.0, group);
    FitToRect(format, group);
    ApplyScale(group);
    RotateText(group);
    return 0;
}

void CShxFont::FitToRect(const _FontDispPurpoAdjParam& format, CShxGroup& group)
{
    const int nRanges = (int)g_glyphStarts.GetSize() - 1;
    const int end = GlyphEnd();
    const double w = LargestGlyph(group, &CShxEntity::MinX, &CShxEntity::MaxX);
    const double h = LargestGlyph(group, &CShxEntity::MinY, &CShxEntity::MaxY);
    const Vertex &first = format.rect.first, &second = format.rect.second;
    // Glyphs of no width (or height) would scale by infinity; along that axis every point of
    // the text lies on the reference corner, so no scaling is needed there.
    const double fx = w > 0.0 ? ((second.x - first.x) - (nRanges - 1) * format.spacing) / (nRanges * w) : 1.0;
    const double fy = h > 0.0 ? (second.y - first.y) / h : 1.0;
    g_fmtCurrent = format;
    g_fmtReference = format;
    if (end == 0)
        return;
    SetCorners(g_fmtReference.rect, RangeBox(group, 0, end));
    ForRange(group, 0, end, [fx, fy](CShxEntity& e) { e.ScaleXYAbout(fx, fy); });
    const double dSpacing = format.spacing;
    for (int i = 1; i < nRanges; ++i)
        ForRange(group, GlyphStart((uint32_t)i), end, [dSpacing](CShxEntity& e) { e.MoveX(dSpacing); });
}

// An empty text leaves the formats' corners alone: its extents are the search sentinels, and
// later placements would put every text there.

void CShxFont::ApplyScale(CShxGroup& group)
{
    const int end = GlyphEnd();
    if (end == 0)
        return;
    const Box box = RangeBox(group, 0, end);
    SetCorners(g_fmtReference.rect, box);
    const double f = g_fmtCurrent.scaling.factor;
    Vertex& first = g_fmtCurrent.rect.first;
    g_fmtCurrent.rect.second.x = first.x + (box.maxX - box.minX) * f;
    g_fmtCurrent.rect.second.y = first.y + (box.maxY - box.minY) * f;
    ForRange(group, 0, end, [f](CShxEntity& e) { e.ScaleAbout(f); });
}

void CShxFont::RotateText(CShxGroup& group)
{
    const int end = GlyphEnd();
    if (end == 0)
        return;
    g_fmtCurrent.rect.first.x = RangeExtent(group, 0, end, &CShxEntity::MinX, 1.0);
    g_fmtCurrent.rect.first.y = RangeExtent(group, 0, end, &CShxEntity::MinY, 1.0);
    g_fmtCurrent.rotation.centre = g_fmtCurrent.rect.first;
    ForAll(group, [](CShxEntity& e) { e.Rotate(); });
}

void CShxFont::MoveToPosition(CShxGroup& group)
{
    const double dx = m_format.position.x, dy = m_format.position.y;
    ForAll(group, [dx](CShxEntity& e) { e.MoveX(dx); });
    ForAll(group, [dy](CShxEntity& e) { e.MoveY(dy); });
}

void CShxFont::PlaceAtPosition(const char* text, CShxGroup& group)
{
    PlaceGlyphs(text, kPlacedGap, group);
    ForAll(group, [](CShxEntity& e) { e.ScaleBy(kPlacedUnitsPerHeight); });
    ForAll(group, [](CShxEntity& e) { e.MirrorY(); });
    MoveToPosition(group);
}

void CShxFont::PlaceText(const char* text, CShxGroup& group)
{
    PlaceAtPosition(text, group);
    ApplyScale(group);
    RotateText(group);
}

void CShxFont::PlaceTextRotateFirst(const char* text, CShxGroup& group)
{
    PlaceAtPosition(text, group);
    RotateText(group);
    ApplyScale(group);
}
