// The arithmetic of a colour bar, shared by the colour bars of the suite: one component (the
// mode: 1 red, 2 green, 3 blue, 4 hue, 5 saturation, 6 value) along a strip of a number of
// pixel steps. Portable: no Windows headers.
#pragma once
#include <cstdint>

namespace colourbar {

// Red, green, blue 0..255; hue 0..360; saturation and value 0..100.
struct Components {
    int r, g, b, h, s, v;
};

// 255, 360 or 100.
int Maximum(int nMode);
// The component at step i of nLength: i x (maximum / length), truncated; with bExactEnd the
// last step is exactly the maximum.
int ValueAt(int nMode, int i, int nLength, bool bExactEnd);
// The step of a value: value / (maximum / length), truncated.
int StepOf(int nMode, int nValue, int nLength);
int& Component(int nMode, Components& c);
// The mode's component set to nValue, the other model computed from the bar's own.
void Take(int nMode, int nValue, Components& c);
// The colour (0x00BBGGRR) of step i: the mode's component at that step and the others as they
// are; the hue bar shows pure hues, and the saturation bar a value of at least 0.34.
uint32_t StepColour(int nMode, int i, int nLength, bool bExactEnd, const Components& c);

} // namespace colourbar
