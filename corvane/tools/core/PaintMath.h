// The arithmetic of the painting tools, apart from any device context: the drawing colour,
// the dab geometry of a brush, the blend, the soft ring's fall-off, the airbrush's radii,
// nozzles and spray dots, the flat nib, the fade steps and the stamp's offset rules.
// Portable.
#pragma once
#include <cstdint>

namespace paint {

// Rounded half away from zero.
int Round(double v);

// One channel of the drawing colour at Brightness nBrightness percent.
int ScaleChannel(int nBrightness, int nChannel);

// What a brush entry's size, rigidity and clearance give at a zoom.
struct DabGeometry {
    int m_nDabStep;      // path points skipped between two dabs
    double m_dSoftWidth; // width of the soft ring
    int m_nRadius;       // outer radius
    int m_nHardRadius;   // radius of the full-strength core
};
DabGeometry ComputeDabGeometry(int nSize, int nRigidity, int nClearance, double dZoom);

// new = round(D x a + (1 - a) x P).
int BlendChannel(int nDraw, int nOld, double a);
// The same for the three channels of 0x00BBGGRR colours.
uint32_t BlendColor(uint32_t crDraw, uint32_t crOld, double a);
// The airbrush's and the spray's form: round((1 - d x 0.01) x D + d x 0.01 x P).
int BlendByDiaphaneity(int nDraw, int nOld, int nDiaphaneity);
uint32_t BlendColorByDiaphaneity(uint32_t crDraw, uint32_t crOld, int nDiaphaneity);

// Weight of a soft-ring pixel at distance dist from the centre: full at the core's edge h,
// nothing at h + sw (sw the rounded soft width; 0 means no ring at all).
double RingWeight(double dist, int nHard, int nSoftWidth, double dOpacity);
// Whether offset (i, j) lies within radius r by the ring's walk: round(sqrt(i^2 + j^2)) <= r.
bool WithinRingRadius(int i, int j, int r);

// Visits every pixel of the square of half side r around the centre once, by mirrored
// quadrant offsets from the far corner inwards: f(dx, dy).
template <class F> void WalkMirrored(int r, F f)
{
    for (int i = r; i >= 0; --i)
        for (int j = r; j >= 0; --j) {
            f(i, -j);
            if (j != 0)
                f(i, j);
            if (i != 0) {
                f(-i, -j);
                if (j != 0)
                    f(-i, j);
            }
        }
}

// The airbrush: radii at the start of a stroke and after every move, one tick's growth, and
// the ring weight of its soft nozzle.
struct AirRadii {
    int m_nRadius;
    int m_nHardRadius;
};
AirRadii AirbrushStartRadii(int nSize, int nRigidity);
AirRadii AirbrushGrow(AirRadii cur, int nRigidity, int nMaxRadius);
double AirRingWeight(double dist, int nHard, int nRadius, bool bSoft, double dOpacity);

// The pattern nozzles 2 to 5: grid step and the threshold a random number must not exceed
// (-1: every grid point). FALSE for nozzles 0 and 1.
struct NozzleGrid {
    int m_nStepX, m_nStepY;
    int m_nThreshold;
};
bool NozzleGridOf(int nNozzle, NozzleGrid& grid);
// The grid's offset for one dab: nozzle 3 alternates 1, 0, 1, ... through nState; the
// others use 0 and leave it at 0.
int NozzleOffset(int nNozzle, int& nState);

// Nozzle 1: the number of candidate dots, and one candidate drawn from the program's
// sequence (r, t, then a coin only in the outer quarter).
int SprayCount(int nRadius, int nDivisor);
struct SprayDot {
    bool m_bPlaced;
    int m_nDx, m_nDy;
};
SprayDot DrawSprayDot(int nRadius);

// The flat nib: half thickness u and the 45-degree reach w of radius r, the four corners of
// the nib of pen kind 0 or 1 around (ix, iy), and its dab step.
struct NibPoint {
    int x, y;
};
void NibExtent(int r, int& u, int& w);
void NibPolygon(int nPenKind, int ix, int iy, int u, int w, NibPoint pts[4]);
int NibDabStep(int nDabStep);

// The fade tools; colours 0x00BBGGRR. A pixel whose channels are all 0 or 255 stays.
uint32_t FadeOutColor(uint32_t cr);
uint32_t FadeInColor(uint32_t cr);

// The stamp: whether an offset of canvas pixels paints at all, and an offset axis in this
// view's image pixels.
bool StampOffsetPaints(int dx, int dy);
int StampImageOffset(int d, double dZoom);

} // namespace paint
