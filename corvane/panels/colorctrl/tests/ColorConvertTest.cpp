// The HSV and RGB conversions, as tables of cases, and their integer forms as the controls
// use them.
#include "ColorConvert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct HsvCase {
    const char* name;
    double h, s, v;
    double r, g, b;
};

TEST(ColorConvert, HsvToRgbGivesEachSector)
{
    const HsvCase kCases[] = {
        {"red", 0, 1, 1, 1, 0, 0},
        {"a full turn counts as red", 360, 1, 1, 1, 0, 0},
        {"within the tolerance of a turn", 359.999995, 1, 1, 1, 0, 0},
        {"yellow", 60, 1, 1, 1, 1, 0},
        {"green", 120, 1, 1, 0, 1, 0},
        {"cyan", 180, 1, 1, 0, 1, 1},
        {"blue", 240, 1, 1, 0, 0, 1},
        {"magenta", 300, 1, 1, 1, 0, 1},
        {"half way into sector 0", 30, 1, 1, 1, 0.5, 0},
        {"sector 5 with less saturation", 330, 0.5, 0.8, 0.8, 0.4, 0.6},
        {"a saturation of 0.000005 is grey", 200, 0.000005, 0.3, 0.3, 0.3, 0.3},
        {"no saturation", 77, 0, 0.6, 0.6, 0.6, 0.6},
    };
    for (const HsvCase& c : kCases) {
        double r = -1, g = -1, b = -1;
        HsvToRgb(c.h, c.s, c.v, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-9) << c.name;
        EXPECT_NEAR(g, c.g, 1e-9) << c.name;
        EXPECT_NEAR(b, c.b, 1e-9) << c.name;
    }
}

TEST(ColorConvert, HsvToRgbSetsItsOutputsForHuesOutsideATurn)
{
    // A point dragged past the edge of a field gives such hues: they go round the circle.
    const struct {
        double h;
        double r, g, b;
    } kCases[] = {{420, 1, 1, 0}, {-120, 0, 0, 1}, {720, 1, 0, 0}, {std::numeric_limits<double>::quiet_NaN(), 1, 0, 0},
                  {std::numeric_limits<double>::infinity(), 1, 0, 0}, {-1e-300, 1, 0, 0}};
    for (const auto& c : kCases) {
        double r = -1, g = -1, b = -1;
        HsvToRgb(c.h, 1, 1, &r, &g, &b);
        EXPECT_NEAR(r, c.r, 1e-9) << c.h;
        EXPECT_NEAR(g, c.g, 1e-9) << c.h;
        EXPECT_NEAR(b, c.b, 1e-9) << c.h;
    }
}

struct RgbCase {
    const char* name;
    double r, g, b;
    double h, s, v;
};

TEST(ColorConvert, RgbToHsvFindsTheSectorOfTheLargestChannel)
{
    const RgbCase kCases[] = {
        {"white", 1, 1, 1, 0, 0, 1},
        {"black", 0, 0, 0, 0, 0, 0},
        {"blue", 0, 0, 1, 240, 1, 1},
        {"magenta", 1, 0, 1, 300, 1, 1},
        {"a negative sector value gets a turn", 1, 0, 0.5, 330, 1, 1},
        {"green", 0, 1, 0, 120, 1, 1},
        {"red over green and blue", 0.8, 0.4, 0.2, 20, 0.75, 0.8},
        {"grey has no hue", 0.5, 0.5, 0.5, 0, 0, 0.5},
        {"differences under the tolerance are grey", 0.5, 0.500005, 0.5, 0, 0, 0.500005},
    };
    for (const RgbCase& c : kCases) {
        double h = -1, s = -1, v = -1;
        RgbToHsv(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_NEAR(h, c.h, 1e-9) << c.name;
        EXPECT_NEAR(s, c.s, 1e-9) << c.name;
        EXPECT_NEAR(v, c.v, 1e-9) << c.name;
    }
}

TEST(ColorConvert, IntegerFormsTruncate)
{
    const struct {
        int r, g, b, h, s, v;
    } kRgb[] = {{12, 34, 56, 210, 78, 21}, {255, 0, 0, 0, 100, 100}, {128, 0, 0, 0, 100, 50}, {0, 0, 0, 0, 0, 0},
                {255, 255, 255, 0, 0, 100}, {255, 0, 128, 329, 100, 100}};
    for (const auto& c : kRgb) {
        int h, s, v;
        RgbBytesToHsv(c.r, c.g, c.b, &h, &s, &v);
        EXPECT_EQ(h, c.h) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(s, c.s) << c.r << "," << c.g << "," << c.b;
        EXPECT_EQ(v, c.v) << c.r << "," << c.g << "," << c.b;
    }
    const struct {
        int h, s, v, r, g, b;
    } kHsv[] = {{120, 100, 100, 0, 255, 0}, {0, 100, 50, 127, 0, 0}, {210, 78, 21, 11, 32, 53}, {0, 0, 100, 255, 255, 255}};
    for (const auto& c : kHsv) {
        int r, g, b;
        HsvToRgbBytes(c.h, c.s, c.v, &r, &g, &b);
        EXPECT_EQ(r, c.r) << c.h << "," << c.s << "," << c.v;
        EXPECT_EQ(g, c.g) << c.h << "," << c.s << "," << c.v;
        EXPECT_EQ(b, c.b) << c.h << "," << c.s << "," << c.v;
    }
}

TEST(ColorConvert, TruncationAndRoundingStayInsideTheIntRange)
{
    EXPECT_EQ(TruncToInt(2.9), 2);
    EXPECT_EQ(TruncToInt(-2.9), -2);
    EXPECT_EQ(TruncToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(TruncToInt(-1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(TruncToInt(std::nan("")), 0);
    EXPECT_EQ(RoundToInt(2.5), 3);
    EXPECT_EQ(RoundToInt(-2.5), -3);
    EXPECT_EQ(RoundToInt(2.49), 2);
}

} // namespace
