#include "ShxPlotterText.h"

#include "ShxEntity.h"
#include "ShxMath.h"

#include <algorithm>
#include <cmath>
#include <cstring>

_FontDispPurpoAdjParam ShxPlotterFormat(const char* text, const char* bigFont, const char* fontsFolder, int x, int y,
                                        double width, double height, double spacing, double angle, double factor)
{
    _FontDispPurpoAdjParam block(0, 0);
    _FontDispPurpoAdjParam::AssignField(block.text, text);
    _FontDispPurpoAdjParam::AssignField(block.bigFont, bigFont);
    _FontDispPurpoAdjParam::AssignField(block.fontsFolder, fontsFolder);
    const Vertex position((double)x, (double)y, 0.0);
    block.position = position;
    block.scaling.centre = position;
    block.scaling.factor = factor;
    block.rotation.centre = position;
    block.rotation.angle = -angle;
    block.align.vertical = 16;
    block.align.horizontal = 2;
    block.align.combined = 18;
    block.italic = block.bold = block.underline = 0;
    const double n = (double)strlen(block.text);
    block.rect.first = position;
    block.rect.second = position + Vertex(width * 10000 * n + spacing * 10000 * (n - 1), height * 10000, 0.0);
    block.height = height * 10000;
    block.width = width * 10000;
    block.spacing = spacing * 10000;
    return block;
}

namespace {

class CPairWriter {
public:
    CPairWriter(int* xs, int* ys, int nMaxPoints) : m_xs(xs), m_ys(ys), m_nMax(std::max(nMaxPoints, 0) & ~1) {}

    bool Segment(const Vertex& a, const Vertex& b)
    {
        if (m_nMax - m_n < 2)
            return false;
        Put(a);
        Put(b);
        return true;
    }
    int Count() const { return m_n; }

private:
    void Put(const Vertex& v)
    {
        m_xs[m_n] = ShxTruncToInt(v.x);
        m_ys[m_n] = ShxTruncToInt(v.y);
        ++m_n;
    }

    int* m_xs;
    int* m_ys;
    int m_nMax;
    int m_n = 0;
};

bool IsArcEntry(const Vertex& v) { return v.x >= kShxArcMark / 2 && v.y >= kShxArcMark / 2; }

Vertex Unmarked(const Vertex& v) { return Vertex(v.x - kShxArcMark, v.y - kShxArcMark, v.z); }

// Counter-clockwise from start to end about the centre; the radius runs from the start's to the
// end's, so an arc that the fitting stretched still ends on its end point.
bool ArcSegments(const Vertex& c, const Vertex& s, const Vertex& e, CPairWriter& out)
{
    const double r1 = hypot(s.x - c.x, s.y - c.y), r2 = hypot(e.x - c.x, e.y - c.y);
    const double a1 = atan2(s.y - c.y, s.x - c.x);
    double sweep = atan2(e.y - c.y, e.x - c.x) - a1;
    // A full circle ends on its own start; rounding must not shrink it to nothing.
    if (hypot(e.x - s.x, e.y - s.y) <= 1e-9 * std::max(r1, r2))
        sweep = 2 * kShxPi;
    else if (sweep <= 0)
        sweep += 2 * kShxPi;
    const double r = std::max(r1, r2);
    const double step = r > kShxArcTolerance ? std::min(kShxPi / 2, 2 * acos(1 - kShxArcTolerance / r)) : kShxPi / 2;
    // Compared as a double first: a damaged arc's sweep or radius may be infinite or NaN.
    const double dSegments = ceil(sweep / step);
    const int n = dSegments > kShxMaxArcSegments ? kShxMaxArcSegments : dSegments >= 1 ? (int)dSegments : 1;
    Vertex prev = s;
    for (int k = 1; k <= n; ++k) {
        Vertex next = e;
        if (k < n) {
            const double t = (double)k / n, a = a1 + sweep * t, rr = r1 + (r2 - r1) * t;
            next = Vertex(c.x + rr * cos(a), c.y + rr * sin(a), 0.0);
        }
        if (!out.Segment(prev, next))
            return false;
        prev = next;
    }
    return true;
}

} // namespace

int ShxPlotterPairs(const CSArray<Vertex>& list, int* xs, int* ys, int nMaxPoints)
{
    CPairWriter out(xs, ys, nMaxPoints);
    const uint32_t n = list.GetSize();
    for (uint32_t i = 0; i + 1 < n;) {
        const Vertex v = list.GetAt(i);
        if (IsArcEntry(v) && i + 2 < n) {
            if (!ArcSegments(Unmarked(v), Unmarked(list.GetAt(i + 1)), Unmarked(list.GetAt(i + 2)), out))
                break;
            i += 3;
        } else {
            if (!out.Segment(v, list.GetAt(i + 1)))
                break;
            i += 2;
        }
    }
    return out.Count();
}
