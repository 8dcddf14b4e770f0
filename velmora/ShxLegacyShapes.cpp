// The older shape-byte interpreter. Unlike the text engine's, it reads a definition from its
// first byte to its byte count (code 0 passes over), works in unscaled font units with the pen
// in doubles, emits every stroke as a pair of integer points 333 times larger, runs subshapes
// one level deep and keeps a point stack for codes 5 and 6.
#include "ShxLegacyFont.h"

#include "ShxMath.h"

#include <algorithm>
#include <cmath>

namespace {

struct Direction {
    float x, y;
};

const Direction kDirections[16] = {{1, 0},     {1, 0.5f},   {1, 1},   {0.5f, 1},  {0, 1},  {-0.5f, 1},
                                   {-1, 1},    {-1, 0.5f},  {-1, 0},  {-1, -0.5f}, {-1, -1}, {-0.5f, -1},
                                   {0, -1},    {0.5f, -1},  {1, -1},  {1, -0.5f}};

// The octant, fractional and poly-bulge arcs are flattened in steps of this many degrees.
const double kArcStepDegrees = 45.0 / 40.0;

// Octant byte: bits 4 to 7 the start octant (bit 7 is no direction: these arcs always run
// counter-clockwise), bits 0 to 3 the octants spanned, 0 for all eight.
double OctantStart(int32_t octants) { return (((uint32_t)octants >> 4) & 15) * 45.0; }
double OctantSweep(int32_t octants) { return ((octants & 15) == 0 ? 8 : (octants & 15)) * 45.0; }

// Byte reads of one font file through a small window, as a buffered stream reads.
class CWindowedReader {
public:
    explicit CWindowedReader(CShxByteSource& source) : m_source(source) {}

    bool Read(uint64_t pos, unsigned char& b)
    {
        if (pos < m_start || pos - m_start >= m_n) {
            m_start = pos;
            m_n = m_source.ReadAt(pos, m_buf, sizeof m_buf);
            if (m_n == 0)
                return false;
        }
        b = m_buf[pos - m_start];
        return true;
    }

private:
    CShxByteSource& m_source;
    uint64_t m_start = 0;
    size_t m_n = 0;
    unsigned char m_buf[512];
};

// To the nearest integer, halves away from zero, so that a construction mirrored about an axis
// stays mirrored.
int Round(double v) { return ShxTruncToInt(v < 0.0 ? v - 0.5 : v + 0.5); }

double Radians(double degrees) { return degrees * ShxLegacyPi() / 180.0; }

} // namespace

class CShxLegacyRun {
public:
    CShxLegacyRun(CShxLegacyFont& font, CShxLegacyFont::Variant variant, CShxPointList& list, ShxIntPoint offset,
                  double angle, double scale, CShxByteSource& source, const std::vector<int32_t>* pValues)
        : m_font(font), m_variant(variant), m_list(list), m_offset(offset), m_angle(angle), m_scale(scale),
          m_reader(source), m_pValues(pValues), m_pen(variant == CShxLegacyFont::variantEarlier ? penUnset : penDown)
    {
    }

    int Run();

private:
    // penUnset and penOff are the earlier interpreter's: nothing is drawn until a code 1.
    enum Pen { penDown, penUp, penUnset, penOff };

    bool Earlier() const { return m_variant == CShxLegacyFont::variantEarlier; }
    bool Debug() const { return m_variant == CShxLegacyFont::variantDebug; }
    int64_t Length() const
    {
        return Debug() ? CShxLegacyFont::kDebugProgramValues : (int64_t)m_font.m_current.byteCount;
    }
    // The next byte of the glyph (the next value of the list); false at the file's end, which
    // ends the glyph.
    bool Fetch(int32_t& raw);
    int32_t Unsigned()
    {
        int32_t raw = 0;
        Fetch(raw);
        return raw;
    }
    int32_t Signed()
    {
        const int32_t raw = Unsigned();
        return Debug() ? raw : (int32_t)(int8_t)(uint8_t)raw;
    }
    bool Skipped()
    {
        if (!m_bSkip)
            return false;
        m_bSkip = false;
        return true;
    }
    ShxIntPoint PenPoint() const { return ShxIntPoint{ShxTruncToInt(m_x), ShxTruncToInt(m_y)}; }
    ShxIntPoint Output(ShxIntPoint p) const;
    void MoveTo(double x, double y);
    void MoveBy(double dx, double dy) { MoveTo(m_x + dx * m_scale, m_y + dy * m_scale); }
    bool ListEnds(int32_t dx, int32_t dy) const { return (dx == 0 && dy == 0) || (dx * m_scale == 0 && dy * m_scale == 0); }
    void Command(int code);
    void Subshape(int32_t code);
    void BulgeArc(double dx, double dy, double bulge);
    void ThreePointArc(double ex, double ey, double bulge);
    void CentredArc(double r, double a0, double a1);
    void Arc(double cx, double cy, double r, double a0, double sweep, double endX, double endY);

    CShxLegacyFont& m_font;
    CShxLegacyFont::Variant m_variant;
    CShxPointList& m_list;
    ShxIntPoint m_offset;
    double m_angle;
    double m_scale;
    CWindowedReader m_reader;
    const std::vector<int32_t>* m_pValues;
    Pen m_pen;
    double m_x = 0.0;
    double m_y = 0.0;
    ShxIntPoint m_last = {0, 0};
    bool m_bSkip = false;
    bool m_bInked = false;
    double m_maxX = 0.0;
    double m_minX = 0.0;
    int64_t m_nRead = 0;
    int64_t m_nReturn = -1;
    int m_nSubshapes = 0;
    bool m_bEnded = false;
};

bool CShxLegacyRun::Fetch(int32_t& raw)
{
    if (m_bEnded)
        return false;
    if (Debug()) {
        raw = m_nRead < (int64_t)m_pValues->size() ? (*m_pValues)[(size_t)m_nRead] : 0;
        ++m_nRead;
        return true;
    }
    unsigned char b;
    if (!m_reader.Read((uint64_t)m_font.m_current.offset + (uint64_t)m_nRead, b)) {
        m_bEnded = true;
        return false;
    }
    ++m_nRead;
    raw = b;
    return true;
}

int CShxLegacyRun::Run()
{
    const bool bWasEmpty = m_list.GetSize() == 0;
    // No subshape runs when a glyph starts.
    if (!Debug())
        m_font.m_saved.byteCount = 0;
    for (;;) {
        m_bEnded = false;
        int32_t raw;
        while (m_nRead < Length() && Fetch(raw)) {
            const unsigned b = (unsigned)raw & 0xFF;
            if (b >> 4) {
                const Direction d = kDirections[b & 15];
                const int dx = (int)((float)(b >> 4) * d.x), dy = (int)((float)(b >> 4) * d.y);
                if (!Skipped())
                    MoveBy(dx, dy);
            } else {
                Command((int)(b & 15));
            }
        }
        if (Debug() || m_font.m_saved.byteCount == 0)
            break;
        m_nRead = m_nReturn;
        m_font.m_current = m_font.m_saved;
        m_font.m_saved.byteCount = 0;
    }
    // A glyph that draws nothing has no extent, and no width.
    if (!m_bInked)
        return 0;
    return ShxTruncToInt(bWasEmpty ? m_maxX : m_maxX - m_minX);
}

ShxIntPoint CShxLegacyRun::Output(ShxIntPoint p) const
{
    const ShxIntPoint scaled{ShxClampToInt((int64_t)CShxLegacyFont::kOutputScale * p.x),
                             ShxClampToInt((int64_t)CShxLegacyFont::kOutputScale * p.y)};
    return ShxAddPoints(ShxRotatePoint(scaled, m_angle, false), m_offset);
}

void CShxLegacyRun::MoveTo(double x, double y)
{
    m_x = x;
    m_y = y;
    if (m_pen != penDown)
        return;
    if (x == x) {
        if (!m_bInked || x > m_maxX)
            m_maxX = x;
        if (!m_bInked || x < m_minX)
            m_minX = x;
        m_bInked = true;
    }
    const ShxIntPoint p = PenPoint();
    m_list.Add(Output(m_last));
    m_list.Add(Output(p));
    m_last = p;
}

void CShxLegacyRun::Command(int code)
{
    switch (code) {
    case 0:
        if (Earlier())
            m_pen = penOff;
        break;
    case 1:
        if (Skipped())
            break;
        if (m_pen == penUp)
            m_last = PenPoint();
        m_pen = penDown;
        break;
    case 2:
        if (!Skipped())
            m_pen = penUp;
        break;
    case 3:
    case 4: {
        const int32_t n = Earlier() ? Unsigned() : Signed();
        if (m_bEnded || Skipped())
            break;
        if (code == 4)
            m_scale *= n;
        else
            m_scale /= n == 0 ? 1 : n;
        break;
    }
    case 5:
        if (Skipped())
            break;
        m_last = PenPoint();
        // Called on its own, outside the text functions, the interpreter has no stack yet.
        if (m_font.m_pStack == nullptr)
            m_font.NewPointStack();
        if (m_font.m_pStack != nullptr)
            m_font.m_pStack->Push(m_last);
        break;
    case 6:
        if (Skipped())
            break;
        m_last = m_font.m_pStack != nullptr ? m_font.m_pStack->Pop() : ShxIntPoint{0, 0};
        m_x = m_last.x;
        m_y = m_last.y;
        break;
    case 7: {
        const int32_t c = Unsigned();
        // The list of "ke.txt" is no glyph of the index to return into.
        if (!m_bEnded && !Debug())
            Subshape(c);
        break;
    }
    case 8: {
        const int32_t dx = Signed(), dy = Signed();
        if (!m_bEnded && !Skipped())
            MoveBy(dx, dy);
        break;
    }
    case 9: {
        const bool bSkip = Skipped();
        for (;;) {
            const int32_t dx = Signed(), dy = Signed();
            if (m_bEnded || ListEnds(dx, dy))
                break;
            if (!bSkip)
                MoveBy(dx, dy);
        }
        break;
    }
    case 10: {
        const int32_t radius = Signed(), octants = Signed();
        if (m_bEnded || Skipped())
            break;
        CentredArc(radius, OctantStart(octants), OctantStart(octants) + OctantSweep(octants));
        break;
    }
    case 11: {
        const int32_t startOffset = Earlier() ? Unsigned() : Signed();
        const int32_t endOffset = Earlier() ? Unsigned() : Signed();
        const int32_t high = Unsigned();
        const int32_t low = Earlier() ? Unsigned() : Signed();
        const int32_t octants = Signed();
        if (m_bEnded || Skipped())
            break;
        // Offsets in 256ths of an octant, truncated to whole degrees.
        const double a0 = OctantStart(octants) + std::trunc(startOffset * 45.0 / 256.0);
        const double a1 = OctantStart(octants) + OctantSweep(octants) + std::trunc(endOffset * 45.0 / 256.0);
        CentredArc((double)high * 256.0 + low, a0, a1);
        break;
    }
    case 12: {
        const int32_t dx = Signed(), dy = Signed(), bulge = Signed();
        if (m_bEnded || Skipped())
            break;
        if (bulge == 0)
            MoveBy(dx, dy);
        else
            BulgeArc(dx, dy, bulge);
        break;
    }
    case 13: {
        const bool bSkip = Skipped();
        for (;;) {
            const int32_t dx = Signed(), dy = Signed();
            if (m_bEnded || ListEnds(dx, dy))
                break;
            const int32_t bulge = Signed();
            if (m_bEnded)
                break;
            if (!bSkip)
                ThreePointArc(dx * m_scale, dy * m_scale, bulge * (Earlier() ? m_scale : std::trunc(m_scale)));
        }
        break;
    }
    case 14:
        // Only vertical text would draw the next command; this text is always horizontal.
        if (!Earlier())
            m_bSkip = true;
        break;
    default:
        break;
    }
}

void CShxLegacyRun::Subshape(int32_t code)
{
    if (m_nSubshapes >= CShxLegacyFont::kMaxSubshapes)
        return;
    // A subshape that names itself would start over for ever; it runs once.
    if (m_font.m_saved.byteCount != 0 && m_font.m_current.code == code)
        return;
    m_font.m_saved = m_font.m_current;
    BigFontIndexEntry entry;
    if (!m_font.Find((uint16_t)code, entry)) {
        m_font.m_current = m_font.m_saved;
        m_font.m_saved.byteCount = 0;
        return;
    }
    // Only one return position: a subshape inside a subshape returns into the outer one,
    // whose end then ends the glyph.
    m_font.m_current = entry;
    ++m_nSubshapes;
    m_nReturn = m_nRead;
    m_nRead = 0;
}

void CShxLegacyRun::BulgeArc(double dx, double dy, double bulge)
{
    const double pi = ShxLegacyPi();
    const double c = sqrt(dx * dx + dy * dy);
    // A bulge over no chord has no circle.
    if (c == 0.0)
        return;
    const double b = fabs(bulge);
    const double h = b * c / 127.0 / 2.0;
    double r = (c * c / 4.0 + h * h) * 127.0 / (b * c);
    // Rounding can put the ratio a hair above 1 for a half circle.
    double phi = 2.0 * (pi / 2.0 - acos(std::min(1.0, c / 2.0 / r))) * 180.0 / pi;
    double s = ShxArcStartAngle(dx, dy, phi, bulge > 0 ? 1 : -1);
    if (bulge < 0)
        phi = -phi;
    r *= m_scale;
    s = s * pi / 180.0;
    phi = phi * pi / 180.0;
    if (m_pen != penDown) {
        const double cx = ShxTruncToInt(m_x - r * cos(s)), cy = ShxTruncToInt(m_y - r * sin(s));
        MoveTo(ShxTruncToInt(cx + r * cos(s + phi)), ShxTruncToInt(cy + r * sin(s + phi)));
        return;
    }
    const double cx = m_x - r * cos(s), cy = m_y - r * sin(s);
    const double end = s + phi, step = (phi > 0 ? pi : -pi) / 50.0;
    for (double t = s; phi > 0 ? t <= end : t >= end; t += step)
        MoveTo(ShxTruncToInt(cx + r * cos(t)), ShxTruncToInt(cy + r * sin(t)));
}

void CShxLegacyRun::ThreePointArc(double ex, double ey, double bulge)
{
    const double endX = m_x + ex, endY = m_y + ey;
    const ShxIntPoint p0 = PenPoint(), p1{ShxTruncToInt(endX), ShxTruncToInt(endY)};
    const double chx = (double)p1.x - p0.x, chy = (double)p1.y - p0.y;
    const double c = sqrt(chx * chx + chy * chy);
    ShxIntPoint centre;
    if (bulge == 0 || !(bulge == bulge) || c == 0.0) {
        MoveTo(endX, endY);
        return;
    }
    // The arc's middle, right of the chord for a positive bulge: such arcs run
    // counter-clockwise.
    const double h = bulge * c / 127.0 / 2.0;
    const ShxIntPoint mid = ShxMiddlePoint(p0, p1);
    const ShxIntPoint top{Round(mid.x + h * chy / c), Round(mid.y - h * chx / c)};
    if (!ShxCircleCentre(p0, top, p1, centre)) {
        MoveTo(endX, endY);
        return;
    }
    const double pi = ShxLegacyPi();
    const double r = hypot((double)p0.x - centre.x, (double)p0.y - centre.y);
    const double a0 = atan2((double)p0.y - centre.y, (double)p0.x - centre.x) * 180.0 / pi;
    const double a1 = atan2((double)p1.y - centre.y, (double)p1.x - centre.x) * 180.0 / pi;
    double sweep = a1 - a0;
    if (bulge > 0 && sweep <= 0.0)
        sweep += 360.0;
    else if (bulge < 0 && sweep >= 0.0)
        sweep -= 360.0;
    Arc(centre.x, centre.y, r, a0, sweep, endX, endY);
}

void CShxLegacyRun::CentredArc(double r, double a0, double a1)
{
    // Offsets taken as whole values (the "ke.txt" interpreter) can claim any number of turns.
    const double sweep = std::max(-360.0, std::min(360.0, a1 - a0));
    if (r == 0.0 || sweep == 0.0)
        return;
    const double cx = m_x - r * cos(Radians(a0)), cy = m_y - r * sin(Radians(a0));
    Arc(cx, cy, r, a0, sweep, cx + r * cos(Radians(a0 + sweep)), cy + r * sin(Radians(a0 + sweep)));
}

void CShxLegacyRun::Arc(double cx, double cy, double r, double a0, double sweep, double endX, double endY)
{
    if (m_pen == penDown) {
        const double direction = sweep > 0 ? 1.0 : -1.0;
        for (int k = 1; k * kArcStepDegrees < fabs(sweep); ++k) {
            const double t = Radians(a0 + direction * k * kArcStepDegrees);
            MoveTo(cx + r * cos(t), cy + r * sin(t));
        }
    }
    MoveTo(endX, endY);
}

int CShxLegacyFont::RunGlyph(Variant variant, const char* fontPath, ShxIntPoint origin, ShxIntPoint pen, double angle,
                             double scale, CShxPointList& list, const std::vector<int32_t>* pSourceValues)
{
    if (variant == variantDebug && pSourceValues == nullptr)
        return 0;
    std::unique_ptr<CShxByteSource> pFile = fontPath != nullptr ? m_files.Open(fontPath) : nullptr;
    if (!pFile)
        return 0;
    CShxLegacyRun run(*this, variant, list, ShxAddPoints(pen, origin), angle, scale, *pFile, pSourceValues);
    return run.Run();
}
