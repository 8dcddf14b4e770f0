// The multi-colour fill: colour stops along a strip, the band fill that sweeps one-pixel
// lines across a rectangle in a direction, and the bytes of the fill settings file
// FillMoreColor.dat. Portable; colours are 0x00BBGGRR.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct FillStop {
    uint32_t m_crColor;
    // The band from this stop to the next: a fraction of the whole (smooth) or pixels
    // (stripes); 0 for the last stop.
    float m_fSpan;
};

namespace multifill {

// Spans of the stops from the centre heights of their swatches (same order, top first).
// Stops all at one height give empty bands, not a division by zero.
void ComputeSpans(std::vector<FillStop>& stops, const std::vector<int>& centres, bool bSmooth);

// The index a stop of centre y takes among stops of the given centres: in front of the
// first one lower down, after those at the same height.
int InsertionIndex(const std::vector<int>& centres, int y);

// The direction of a click at (dx, dy) from the direction box's centre (y down), in
// radians counter-clockwise from the right; false at the centre itself.
bool DirectionOfClick(int dx, int dy, double& dAngle);

// Round half away from zero.
inline long long RoundAway(double v) { return (long long)(v >= 0 ? v + 0.5 : v - 0.5); }

struct FillLine {
    int x0, y0, x1, y1; // drawn from the first point to the second, the second not painted
    uint32_t crColor;
};

// The sweep case of a direction, 1 to 8 (straight right, left, up, down, then the four
// slanted quadrants).
int SweepCase(double dAngle);

// The lines of the fill of (left, top, right, bottom) in drawing order. Lines that lie
// wholly past the far end of the sweep are not given (they touch nothing of the
// rectangle), so a huge band costs nothing; stripes repeat only while a pass moves the
// sweep. Fewer than two stops or an empty rectangle give nothing.
void SweepFill(int left, int top, int right, int bottom, const std::vector<FillStop>& stops, bool bSmooth,
               double dAngle, const std::function<void(const FillLine&)>& fnLine);

// FillMoreColor.dat: N, the current colour, the mode (1 smooth, 0 stripes) and the angle,
// then per stop its swatch rectangle, colour and span; little-endian, 20 + 24 x N bytes.
struct FillStopRecord {
    int32_t left, top, right, bottom;
    uint32_t crColor;
    float fSpan;
};
struct FillSettings {
    uint32_t crCurrent = 0;
    int32_t nMode = 1;
    double dAngle = 0.0;
    std::vector<FillStopRecord> stops;
};
// False, settings untouched, for a file of another size than its count asks, a mode not 0
// or 1 or an angle that is not a finite number.
bool ParseSettings(const std::string& bytes, FillSettings& settings);
std::string FormatSettings(const FillSettings& settings);

} // namespace multifill
