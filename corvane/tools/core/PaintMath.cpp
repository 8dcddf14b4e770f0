// The painting tools' arithmetic.
#include "PaintMath.h"

#include "ProgramRandom.h"

#include <cmath>
#include <cstdlib>

namespace paint {

namespace {
int R(uint32_t cr) { return static_cast<int>(cr & 0xFF); }
int G(uint32_t cr) { return static_cast<int>((cr >> 8) & 0xFF); }
int B(uint32_t cr) { return static_cast<int>((cr >> 16) & 0xFF); }
uint32_t Rgb(int r, int g, int b)
{
    return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) | (static_cast<uint32_t>(b) << 16);
}
int Clamp255(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
bool Mixed(int c) { return c != 0 && c != 255; }
} // namespace

int Round(double v) { return static_cast<int>(v >= 0 ? v + 0.5 : v - 0.5); }

int ScaleChannel(int nBrightness, int nChannel) { return Round(nBrightness * nChannel * 0.01); }

DabGeometry ComputeDabGeometry(int nSize, int nRigidity, int nClearance, double dZoom)
{
    DabGeometry g;
    g.m_nDabStep = Round(nClearance * dZoom * nSize * 0.01);
    g.m_dSoftWidth = nSize * 0.5 - nSize * nRigidity * 0.005;
    g.m_nRadius = static_cast<int>((nSize + 1) * 0.5);
    g.m_nHardRadius = Round(nSize * nRigidity * 0.005);
    return g;
}

int BlendChannel(int nDraw, int nOld, double a) { return Clamp255(Round(nDraw * a + (1 - a) * nOld)); }

uint32_t BlendColor(uint32_t crDraw, uint32_t crOld, double a)
{
    return Rgb(BlendChannel(R(crDraw), R(crOld), a), BlendChannel(G(crDraw), G(crOld), a),
               BlendChannel(B(crDraw), B(crOld), a));
}

int BlendByDiaphaneity(int nDraw, int nOld, int nDiaphaneity)
{
    return Clamp255(Round((1 - nDiaphaneity * 0.01) * nDraw + nDiaphaneity * 0.01 * nOld));
}

uint32_t BlendColorByDiaphaneity(uint32_t crDraw, uint32_t crOld, int d)
{
    return Rgb(BlendByDiaphaneity(R(crDraw), R(crOld), d), BlendByDiaphaneity(G(crDraw), G(crOld), d),
               BlendByDiaphaneity(B(crDraw), B(crOld), d));
}

double RingWeight(double dist, int nHard, int nSoftWidth, double dOpacity)
{
    double q = 1;
    if (nSoftWidth != 0) {
        q = (dist - nHard) / nSoftWidth;
        q = q < 0 ? 0 : (q > 1 ? 1 : q);
    }
    return (1 - q) * dOpacity;
}

bool WithinRingRadius(int i, int j, int r) { return Round(std::sqrt(static_cast<double>(i * i + j * j))) <= r; }

AirRadii AirbrushStartRadii(int nSize, int nRigidity)
{
    AirRadii a;
    a.m_nRadius = Round(nSize * 0.4);
    a.m_nHardRadius = Round(nRigidity * a.m_nRadius * 0.01);
    return a;
}

AirRadii AirbrushGrow(AirRadii cur, int nRigidity, int nMaxRadius)
{
    cur.m_nRadius = cur.m_nRadius + 1 > nMaxRadius ? nMaxRadius : cur.m_nRadius + 1;
    cur.m_nHardRadius = Round(nRigidity * cur.m_nRadius * 0.01);
    return cur;
}

double AirRingWeight(double dist, int nHard, int nRadius, bool bSoft, double dOpacity)
{
    double q = 1;
    if (bSoft && nRadius != nHard) {
        q = (dist - nHard) / (nRadius - nHard);
        q = q < 0 ? 0 : (q > 1 ? 1 : q);
    }
    return (1 - q) * dOpacity;
}

bool NozzleGridOf(int nNozzle, NozzleGrid& grid)
{
    switch (nNozzle) {
    case 2: grid = {4, 4, -1}; return true;
    case 3: grid = {5, 5, -1}; return true;
    case 4: grid = {2, 2, 10000}; return true;
    case 5: grid = {2, 2, 5000}; return true;
    default: return false;
    }
}

int NozzleOffset(int nNozzle, int& nState)
{
    nState = nNozzle == 3 ? 1 - nState : 0;
    return nState;
}

int SprayCount(int nRadius, int nDivisor)
{
    if (nDivisor < 1)
        nDivisor = 1;
    return Round(nRadius * nRadius * 3.1416 / nDivisor);
}

SprayDot DrawSprayDot(int c)
{
    SprayDot dot = {false, 0, 0};
    if (c <= 0)
        return dot;
    int r = ProgramRandom() % c;
    int t = ProgramRandom();
    dot.m_bPlaced = r < ((3 * c) >> 2) || (ProgramRandom() & 1) != 0;
    if (dot.m_bPlaced) {
        double angle = (t % 360) * 0.017453333333333335;
        dot.m_nDx = static_cast<int>(r * std::cos(angle) + 0.5);
        dot.m_nDy = static_cast<int>(r * std::sin(angle) + 0.5);
    }
    return dot;
}

void NibExtent(int r, int& u, int& w)
{
    u = Round(0.2 * r);
    if (u == 0)
        u = 1;
    if (u > 5)
        u = 5;
    w = Round(std::cos(0.785398163375) * r);
}

void NibPolygon(int nPenKind, int ix, int iy, int u, int w, NibPoint pts[4])
{
    if (nPenKind == 0) {
        pts[0] = {ix - u - w, iy + w - u};
        pts[1] = {ix + u - w, iy + w + u};
        pts[2] = {ix + u + w, iy + u - w};
        pts[3] = {ix - u + w, iy - u - w};
    } else {
        pts[0] = {ix - w + u, iy - w - u};
        pts[1] = {ix - w - u, iy - w + u};
        pts[2] = {ix + w - u, iy + w + u};
        pts[3] = {ix + w + u, iy + w - u};
    }
}

int NibDabStep(int nDabStep) { return nDabStep > 5 ? 1 : nDabStep; }

uint32_t FadeOutColor(uint32_t cr)
{
    int c[3] = {R(cr), G(cr), B(cr)};
    if (!Mixed(c[0]) && !Mixed(c[1]) && !Mixed(c[2]))
        return cr;
    for (int& v : c) {
        if (Mixed(v))
            v += 20;
        if (v > 254)
            v = 254;
    }
    return Rgb(c[0], c[1], c[2]);
}

uint32_t FadeInColor(uint32_t cr)
{
    int c[3] = {R(cr), G(cr), B(cr)};
    if (!Mixed(c[0]) && !Mixed(c[1]) && !Mixed(c[2]))
        return cr;
    for (int& v : c) {
        if (Mixed(v))
            v -= 20;
        if (v < 1)
            v = 1;
    }
    return Rgb(c[0], c[1], c[2]);
}

bool StampOffsetPaints(int dx, int dy) { return !(std::abs(dx) <= 6 && std::abs(dy) <= 6); }

int StampImageOffset(int d, double dZoom) { return Round(d / dZoom); }

} // namespace paint
