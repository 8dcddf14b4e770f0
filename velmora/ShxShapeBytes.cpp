// The shape-byte interpreter: one glyph definition into arcs and polylines. Coordinates are in
// font heights: a displacement of `above` shape units is 1.0.
#include "ShxFont.h"

#include "ShxMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Octant byte: bit 7 clockwise, bits 4 to 6 the start octant, bits 0 to 3 the octant count (0
// for a full circle). Start and sweep in degrees; true when clockwise.
bool Octants(unsigned octants, double& start, double& sweep)
{
    bool bClockwise = (octants & 0x80) != 0;
    unsigned k = octants & 15;
    start = ((octants >> 4) & 7) * 45.0;
    sweep = (k == 0 ? 360.0 : k * 45.0) * (bClockwise ? -1.0 : 1.0);
    return bClockwise;
}

struct Direction {
    double x, y;
};

const Direction kDirections[16] = {{1, 0},  {1, 0.5},   {1, 1},   {0.5, 1},  {0, 1},  {-0.5, 1},  {-1, 1}, {-1, 0.5},
                                   {-1, 0}, {-1, -0.5}, {-1, -1}, {-0.5, -1}, {0, -1}, {0.5, -1}, {1, -1}, {1, -0.5}};

// One glyph's run: pen, skip flag and the open stroke over the engine's positions.
class CShapeRun {
public:
    CShapeRun(CShxGroup& group, const unsigned char* pBytes, int nLength, double dHeight, int nFontKind,
              double& dScale, CShxPoint& current, CShxPoint& saved, std::vector<CShxPoint>& stroke)
        : m_group(group), m_pBytes(pBytes), m_nLength(nLength), m_dHeight(dHeight), m_nFontKind(nFontKind),
          m_dScale(dScale), m_cur(current), m_saved(saved), m_stroke(stroke)
    {
    }

    void Run();

private:
    unsigned Byte() { return m_i < m_nLength ? m_pBytes[m_i++] : (++m_i, 0u); }
    int Signed() { return (int)(signed char)(unsigned char)Byte(); }
    void Append() { m_stroke.push_back(m_cur); }
    void Flush() { CShxFont::FlushStroke(m_stroke, m_group); }
    // A skipped command consumes its operands and disarms the skip.
    bool Skipped()
    {
        if (!m_bSkip)
            return false;
        m_bSkip = false;
        return true;
    }
    void MoveBy(double dx, double dy)
    {
        m_cur.m_v.x += dx / m_dHeight * m_dScale;
        m_cur.m_v.y += dy / m_dHeight * m_dScale;
        if (m_bPenDown)
            Append();
    }
    void Special(int code);
    // An arc that starts at the pen; a0 and a1 in degrees, clockwise when sweeping down.
    void ArcFromPen(double r, double a0, double a1, bool bClockwise);
    void Bulge(int dx, int dy, int bulge);

    CShxGroup& m_group;
    const unsigned char* m_pBytes;
    int m_nLength;
    int m_i = 0;
    double m_dHeight;
    int m_nFontKind;
    double& m_dScale;
    CShxPoint& m_cur;
    CShxPoint& m_saved;
    std::vector<CShxPoint>& m_stroke;
    bool m_bPenDown = true;
    bool m_bSkip = false;
};

void CShapeRun::Run()
{
    while (m_i < m_nLength && m_pBytes[m_i] != 0)
        ++m_i;
    ++m_i; // past the name's NUL
    while (m_i < m_nLength && m_pBytes[m_i] != 0) {
        unsigned b = Byte();
        unsigned len = b >> 4, code = b & 15;
        if (len != 0) {
            if (!Skipped())
                MoveBy(len * kDirections[code].x, len * kDirections[code].y);
        } else {
            Special((int)code);
        }
    }
    if (m_bPenDown)
        Flush();
}

void CShapeRun::Special(int code)
{
    switch (code) {
    case 1:
        if (Skipped())
            break;
        if (!m_bPenDown)
            Append();
        m_bPenDown = true;
        break;
    case 2:
        if (Skipped())
            break;
        if (m_bPenDown)
            Flush();
        m_bPenDown = false;
        break;
    case 3: {
        unsigned n = Byte();
        // A divisor of 0 would leave every later stroke of the glyph at infinity.
        if (!Skipped() && n != 0)
            m_dScale /= n;
        break;
    }
    case 4: {
        unsigned n = Byte();
        if (!Skipped())
            m_dScale *= n;
        break;
    }
    case 5:
        if (!Skipped())
            m_saved = m_cur;
        break;
    case 6:
        if (!Skipped())
            m_cur = m_saved;
        break;
    case 7:
        // Sub-shapes are not drawn; only their number is passed over.
        if (Byte() == 0) {
            Byte();
            if (m_nFontKind == CShxFont::kindBig)
                Byte();
        }
        Skipped();
        break;
    case 8: {
        int dx = Signed(), dy = Signed();
        if (!Skipped())
            MoveBy(dx, dy);
        break;
    }
    case 9: {
        bool bSkip = Skipped();
        for (;;) {
            int dx = Signed(), dy = Signed();
            if (dx == 0 && dy == 0)
                break;
            if (!bSkip)
                MoveBy(dx, dy);
        }
        break;
    }
    case 10: {
        unsigned radius = Byte(), octants = Byte();
        if (Skipped())
            break;
        double start, sweep;
        bool bClockwise = Octants(octants, start, sweep);
        ArcFromPen(radius / m_dHeight * m_dScale, start, start + sweep, bClockwise);
        break;
    }
    case 11: {
        unsigned startOffset = Byte(), endOffset = Byte(), high = Byte(), low = Byte(), octants = Byte();
        if (Skipped())
            break;
        double start, sweep;
        bool bClockwise = Octants(octants, start, sweep);
        double a0 = startOffset * 45.0 / 256.0 + start;
        double a1 = endOffset * 45.0 / 256.0 + start + sweep;
        ArcFromPen((256.0 * high + low) / m_dHeight * m_dScale, a0, a1, bClockwise);
        break;
    }
    case 12: {
        int dx = Signed(), dy = Signed(), bulge = Signed();
        if (!Skipped())
            Bulge(dx, dy, bulge);
        break;
    }
    case 13: {
        bool bSkip = Skipped();
        for (;;) {
            int dx = Signed(), dy = Signed();
            if (dx == 0 && dy == 0)
                break;
            int bulge = Signed();
            if (!bSkip)
                Bulge(dx, dy, bulge);
        }
        break;
    }
    case 14:
        // Text is always horizontal, so the command after 14 is always skipped.
        m_bSkip = true;
        break;
    default: // 15
        break;
    }
}

void CShapeRun::ArcFromPen(double r, double a0, double a1, bool bClockwise)
{
    const CShxPoint start = m_cur;
    CShxPoint centre(Vertex(start.m_v.x - r * cos(ShxRadians(a0)), start.m_v.y - r * sin(ShxRadians(a0)), 0.0));
    CShxPoint end(Vertex(centre.m_v.x + r * cos(ShxRadians(a1)), centre.m_v.y + r * sin(ShxRadians(a1)), 0.0));
    m_cur = end;
    if (!m_bPenDown)
        return;
    Flush();
    // Every arc entity runs counter-clockwise from its start to its end.
    if (bClockwise)
        CShxFont::AddArc(centre, end, start, m_group);
    else
        CShxFont::AddArc(centre, start, end, m_group);
    Append();
}

void CShapeRun::Bulge(int dx, int dy, int bulge)
{
    double ux = dx / m_dHeight, uy = dy / m_dHeight;
    double d = sqrt(ux * ux + uy * uy);
    // A bulge over a chord of no length has no circle; it is drawn as the straight case.
    if (bulge == 0 || d == 0.0) {
        CShxPoint next(Vertex(m_cur.m_v.x + dx / m_dHeight * m_dScale, m_cur.m_v.y + dy / m_dHeight * m_dScale, 0.0));
        if (m_bPenDown) {
            Flush();
            CShxFont::AddSegment(m_cur, next, m_group);
            m_cur = next;
            Append();
        } else {
            m_cur = next;
        }
        return;
    }
    int b = abs(bulge);
    double h = (b * d / 127.0) / 2.0;
    double r = ((d * d / 4.0 + h * h) * 127.0) / (b * d);
    // Rounding can put the ratio a hair above 1 for a half circle.
    double ratio = std::min(1.0, d / 2.0 / r);
    double included = 2.0 * (90.0 - acos(ratio) * 180.0 / kShxPi);
    double a0 = CShxFont::BulgeStartAngle(dx, dy, included, bulge);
    double sweep = bulge < 0 ? -included : included;
    ArcFromPen(r * m_dScale, a0, a0 + sweep, bulge < 0);
}

} // namespace

double CShxFont::BulgeStartAngle(double dx, double dy, double dIncluded, int nBulge)
{
    double phi = atan2(dy, dx) * 180.0 / kShxPi;
    double a = nBulge > 0 ? phi - 90.0 - dIncluded / 2.0 : phi + 90.0 + dIncluded / 2.0;
    a = fmod(a, 360.0);
    return a < 0.0 ? a + 360.0 : a;
}

void CShxFont::AddArc(const CShxPoint& centre, const CShxPoint& start, const CShxPoint& end, CShxGroup& group)
{
    group.Add(new CShxArc(centre.m_v, start.m_v, end.m_v));
}

void CShxFont::AddSegment(const CShxPoint& from, const CShxPoint& to, CShxGroup& group)
{
    CShxPolyline* p = new CShxPolyline;
    p->AddVertex(from.m_v);
    p->AddVertex(to.m_v);
    group.Add(p);
}

void CShxFont::FlushStroke(std::vector<CShxPoint>& buffer, CShxGroup& group)
{
    if (buffer.size() >= 2) {
        CShxPolyline* p = new CShxPolyline;
        for (const CShxPoint& pt : buffer)
            p->AddVertex(pt.m_v);
        group.Add(p);
    }
    buffer.clear();
}

void CShxFont::RunShapeBytes(CShxGroup& group, int nCodeKind, const unsigned char* pDefinition)
{
    const bool bBase = nCodeKind == codeBase;
    // The big slot only ever holds a big font, whatever was offered to Load after it.
    const int nFontKind = bBase ? m_nBaseKind : kindBig;
    m_ptCurrent = CShxPoint();
    m_ptSaved = CShxPoint();
    m_dGlyphScale = 1.0;
    m_stroke.clear();
    m_stroke.reserve((size_t)(bBase ? m_nBaseLongest : m_nBigLongest));
    CShapeRun run(group, pDefinition, bBase ? m_nBaseLongest : m_nBigLongest, bBase ? m_nBaseAbove : m_nBigAbove,
                  nFontKind, m_dGlyphScale, m_ptCurrent, m_ptSaved, m_stroke);
    run.Run();
}
