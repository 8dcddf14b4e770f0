// Where the captured view lands on the printed page, for each scale and side mode.
#include "core/PrintPlacement.h"

#include <gtest/gtest.h>

namespace {

using scene::PlacePrintedPicture;
using scene::PrintPage;
using scene::PrintSettings;
using scene::PrintTarget;

// A 490 x 688 pixel view measured at 96 pixels per inch.
const double kW = 490.0 / 96, kH = 688.0 / 96;

struct Case {
    const char* name;
    PrintSettings settings;
    PrintPage page;
    PrintTarget expected;
};

TEST(PrintPlacement, TheTableOfModes)
{
    const Case cases[] = {
        // 3062.5 x 4300 printer pixels, rounded half away from zero, in the page's middle.
        {"unscaled centred", {0, 0, 1, 0, 0}, {4658, 6775, 600, 600}, {798, 1238, 798 + 3063, 1238 + 4300}},
        {"unscaled at margins 2 cm, 3 cm", {0, 1, 1, 2, 3}, {4658, 6775, 600, 600}, {472, 709, 472 + 3063, 709 + 4300}},
        // The page's width, the view's aspect: 688 / 490 x 4800.
        {"best fit", {1, 0, 1, 0, 0}, {4800, 6000, 600, 600}, {0, 0, 4800, 6740}},
        {"best fit ignores the margins", {1, 1, 1, 2, 3}, {4800, 6000, 600, 600}, {0, 0, 4800, 6740}},
        {"best fit, unequal resolutions", {1, 0, 1, 0, 0}, {4800, 6000, 600, 300}, {0, 0, 4800, 3370}},
        {"scaled by 1.5 centred", {2, 0, 1.5, 0, 0}, {4658, 6775, 600, 600}, {32, 163, 32 + 4594, 163 + 6450}},
        {"scaled by 0.5 at the margins", {2, 1, 0.5, 1, 1}, {4658, 6775, 600, 600}, {236, 236, 236 + 1531, 236 + 2150}},
    };
    for (const Case& c : cases) {
        PrintTarget t = {};
        ASSERT_TRUE(PlacePrintedPicture(c.settings, c.page, kW, kH, 490, 688, &t)) << c.name;
        EXPECT_EQ(t.left, c.expected.left) << c.name;
        EXPECT_EQ(t.top, c.expected.top) << c.name;
        EXPECT_EQ(t.right, c.expected.right) << c.name;
        EXPECT_EQ(t.bottom, c.expected.bottom) << c.name;
    }
}

TEST(PrintPlacement, RoundsHalfAwayFromZero)
{
    EXPECT_EQ(scene::RoundHalfAway(2.5), 3);
    EXPECT_EQ(scene::RoundHalfAway(-2.5), -3);
    EXPECT_EQ(scene::RoundHalfAway(-0.75), -1);
    EXPECT_EQ(scene::RoundHalfAway(2.49), 2);
}

TEST(PrintPlacement, APictureWithoutWidthOrHeightPrintsNothing)
{
    const PrintSettings fit = {1, 0, 1, 0, 0};
    const PrintPage page = {4800, 6000, 600, 600};
    PrintTarget t = {7, 7, 7, 7};
    EXPECT_FALSE(PlacePrintedPicture(fit, page, 0, kH, 0, 688, &t));
    EXPECT_FALSE(PlacePrintedPicture(fit, page, kW, 0, 490, 0, &t));
    EXPECT_FALSE(PlacePrintedPicture(fit, {4800, 6000, 0, 600}, kW, kH, 490, 688, &t));
    EXPECT_EQ(t.left, 7); // untouched
}

} // namespace
