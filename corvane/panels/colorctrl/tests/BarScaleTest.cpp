// The colour bars' arithmetic: values along the strip, the marker step of a value, the
// component taken with the other model, the colours of the steps.
#include "BarScale.h"

#include <gtest/gtest.h>

namespace {

using namespace colourbar;

TEST(BarScale, ValuesAlongTheStripAndBack)
{
    EXPECT_EQ(ValueAt(1, 100, 200, true), 127); // 100 x 1.275, truncated
    EXPECT_EQ(ValueAt(1, 200, 200, false), 254) << "200 x (255 / 200) falls short too";
    EXPECT_EQ(ValueAt(4, 156, 156, true), 360) << "the end is exact";
    EXPECT_EQ(ValueAt(4, 156, 156, false), 359) << "156 x (360 / 156) falls short";
    EXPECT_EQ(ValueAt(5, 1, 3, true), 33);
    EXPECT_EQ(StepOf(1, 127, 200), 99);
    EXPECT_EQ(StepOf(6, 50, 200), 100);
    EXPECT_EQ(StepOf(4, 360, 131), 131);
}

TEST(BarScale, TakingAComponentComputesTheOtherModel)
{
    Components c = {0, 0, 0, 0, 0, 0};
    Take(1, 255, c);
    EXPECT_EQ(c.r, 255);
    EXPECT_EQ(c.h, 0);
    EXPECT_EQ(c.s, 100);
    EXPECT_EQ(c.v, 100);
    Take(4, 120, c);
    EXPECT_EQ(c.r, 0);
    EXPECT_EQ(c.g, 255);
    EXPECT_EQ(c.b, 0);
    EXPECT_EQ(Component(4, c), 120);
}

TEST(BarScale, StepColoursByMode)
{
    const Components c = {10, 20, 30, 240, 50, 20};
    EXPECT_EQ(StepColour(2, 100, 200, false, c), 10u | (127u << 8) | (30u << 16));
    EXPECT_EQ(StepColour(4, 0, 200, false, c), 255u) << "pure hues";
    // The saturation bar shows a value of at least 0.34: full saturation of hue 240.
    EXPECT_EQ(StepColour(5, 200, 200, true, c), 86u << 16);
    EXPECT_EQ(StepColour(6, 200, 200, true, c), 127u | (127u << 8) | (255u << 16));
}

} // namespace
