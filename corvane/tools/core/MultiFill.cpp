#include "MultiFill.h"

#include <cmath>
#include <cstring>

namespace multifill {

namespace {
const double kPi = 3.1415926535;

struct Sweep {
    int nCase;
    long long start, farEnd;
    int sense;
    long long extent, d;
};

Sweep SweepOf(int left, int top, int right, int bottom, double dAngle)
{
    Sweep s{};
    s.nCase = SweepCase(dAngle);
    const long long w = (long long)right - left, h = (long long)bottom - top;
    s.d = s.nCase >= 5 ? RoundAway(std::fabs(std::tan(dAngle)) * (double)h) : 0;
    switch (s.nCase) {
    case 1: s = {1, left, right, +1, w, 0}; break;
    case 2: s = {2, right, left, -1, w, 0}; break;
    case 3: s = {3, bottom, top, -1, h, 0}; break;
    case 4: s = {4, top, bottom, +1, h, 0}; break;
    case 5:
    case 8: s = {s.nCase, left - s.d, right + s.d, +1, w + s.d, s.d}; break;
    default: s = {s.nCase, right + s.d, left - s.d, -1, w + s.d, s.d}; break;
    }
    return s;
}

FillLine LineAt(const Sweep& s, int left, int top, int right, int bottom, long long p, uint32_t cr)
{
    const int x = (int)p, dd = (int)s.d;
    switch (s.nCase) {
    case 1:
    case 2: return {x, top, x, bottom, cr};
    case 3:
    case 4: return {left, x, right, x, cr};
    case 5: return {x, top, x + dd, bottom, cr};
    case 6: return {x, top, x - dd, bottom, cr};
    case 7: return {x, bottom, x - dd, top, cr};
    default: return {x, bottom, x + dd, top, cr};
    }
}

int Channel(uint32_t cr, int k) { return (int)((cr >> (8 * k)) & 0xFF); }
} // namespace

void ComputeSpans(std::vector<FillStop>& stops, const std::vector<int>& centres, bool bSmooth)
{
    const size_t n = stops.size();
    if (n == 0 || centres.size() != n)
        return;
    const double whole = (double)centres[n - 1] - centres[0];
    for (size_t i = 0; i + 1 < n; i++) {
        const double a = (double)centres[i + 1] - centres[i];
        stops[i].m_fSpan = bSmooth ? (whole == 0.0 ? 0.0f : (float)(a / whole)) : (float)a;
    }
    stops[n - 1].m_fSpan = 0.0f;
}

int InsertionIndex(const std::vector<int>& centres, int y)
{
    for (size_t i = 0; i < centres.size(); i++) {
        if (centres[i] > y)
            return (int)i;
    }
    return (int)centres.size();
}

bool DirectionOfClick(int dx, int dy, double& dAngle)
{
    if (dx == 0 && dy == 0)
        return false;
    if (dx == 0) {
        dAngle = dy < 0 ? 1.57079632675 : 4.71238898025;
    } else if (dy == 0) {
        dAngle = dx > 0 ? 0.0 : kPi;
    } else {
        const double a = std::atan((double)std::abs(dy) / std::abs(dx));
        if (dx > 0 && dy < 0)
            dAngle = a;
        else if (dx < 0 && dy < 0)
            dAngle = kPi - a;
        else if (dx < 0)
            dAngle = a + kPi;
        else
            dAngle = 6.283185307 - a;
    }
    return true;
}

int SweepCase(double dAngle)
{
    const double s = std::sin(dAngle), c = std::cos(dAngle);
    if (std::fabs(s) < 0.00001)
        return c > 0 ? 1 : 2;
    if (std::fabs(c) < 0.00001)
        return s > 0 ? 3 : 4;
    if (s > 0)
        return c > 0 ? 5 : 6;
    return c < 0 ? 7 : 8;
}

void SweepFill(int left, int top, int right, int bottom, const std::vector<FillStop>& stops, bool bSmooth,
               double dAngle, const std::function<void(const FillLine&)>& fnLine)
{
    const size_t n = stops.size();
    if (n < 2 || right <= left || bottom <= top || !std::isfinite(dAngle))
        return;
    const Sweep s = SweepOf(left, top, right, bottom, dAngle);
    const float fAbsCos = (float)std::fabs(std::cos(dAngle));
    auto pastFar = [&](long long p) { return s.sense > 0 ? p > s.farEnd : p < s.farEnd; };
    auto beforeFar = [&](long long p) { return s.sense > 0 ? p < s.farEnd : p > s.farEnd; };
    long long pos = s.start;
    for (;;) {
        const long long passStart = pos;
        for (size_t i = 0; i + 1 < n && !pastFar(pos); i++) {
            const float span = stops[i].m_fSpan;
            if (!(span > 0.0f) || !std::isfinite(span))
                continue;
            float fLength = bSmooth ? (float)s.extent * span : (s.nCase <= 4 ? span : span / fAbsCos);
            // Beyond the whole sweep a band only moves the position past the far end.
            const double dLength = std::fmin((double)fLength, 4.0e15);
            const long long steps = RoundAway(dLength);
            float d[3] = {0, 0, 0};
            for (int k = 0; k < 3 && bSmooth; k++)
                d[k] = (float)(Channel(stops[i + 1].m_crColor, k) - Channel(stops[i].m_crColor, k)) / fLength;
            for (long long t = 0; t <= steps; t++) {
                const long long p = pos + s.sense * t;
                if (pastFar(p))
                    break;
                uint32_t cr = stops[i].m_crColor & 0xFFFFFF;
                if (bSmooth) {
                    cr = 0;
                    for (int k = 0; k < 3; k++)
                        cr |= (uint32_t)((Channel(stops[i].m_crColor, k) + RoundAway((double)((float)t * d[k]))) & 0xFF)
                              << (8 * k);
                }
                fnLine(LineAt(s, left, top, right, bottom, p, cr));
            }
            pos += s.sense * steps;
        }
        // Stripes repeat to the far end, but only while a pass over the bands moves on.
        if (bSmooth || pos == passStart || !beforeFar(pos))
            break;
    }
}

namespace {
template <class T> void Put(std::string& out, const T& v) { out.append(reinterpret_cast<const char*>(&v), sizeof v); }
template <class T> T Get(const std::string& in, size_t at)
{
    T v;
    std::memcpy(&v, in.data() + at, sizeof v);
    return v;
}
} // namespace

bool ParseSettings(const std::string& bytes, FillSettings& settings)
{
    if (bytes.size() < 20)
        return false;
    const int32_t n = Get<int32_t>(bytes, 0);
    if (n < 0 || (bytes.size() - 20) % 24 != 0 || (bytes.size() - 20) / 24 != (size_t)n)
        return false;
    FillSettings read;
    read.crCurrent = Get<uint32_t>(bytes, 4);
    read.nMode = Get<int32_t>(bytes, 8);
    read.dAngle = Get<double>(bytes, 12);
    if ((read.nMode != 0 && read.nMode != 1) || !std::isfinite(read.dAngle))
        return false;
    for (int32_t i = 0; i < n; i++) {
        const size_t at = 20 + 24 * (size_t)i;
        FillStopRecord r;
        r.left = Get<int32_t>(bytes, at);
        r.top = Get<int32_t>(bytes, at + 4);
        r.right = Get<int32_t>(bytes, at + 8);
        r.bottom = Get<int32_t>(bytes, at + 12);
        r.crColor = Get<uint32_t>(bytes, at + 16);
        r.fSpan = Get<float>(bytes, at + 20);
        read.stops.push_back(r);
    }
    settings = read;
    return true;
}

std::string FormatSettings(const FillSettings& settings)
{
    std::string out;
    Put(out, (int32_t)settings.stops.size());
    Put(out, settings.crCurrent);
    Put(out, settings.nMode);
    Put(out, settings.dAngle);
    for (const FillStopRecord& r : settings.stops) {
        Put(out, r.left);
        Put(out, r.top);
        Put(out, r.right);
        Put(out, r.bottom);
        Put(out, r.crColor);
        Put(out, r.fSpan);
    }
    return out;
}

} // namespace multifill
