// The band fill's sweep in all eight directions, the stripes' repetition and its ends, the
// spans of the stops, the direction of a click and the settings file's bytes.
#include "MultiFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>

using multifill::FillLine;

namespace {

const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;

std::vector<FillLine> Lines(int l, int t, int r, int b, const std::vector<FillStop>& stops, bool bSmooth, double a)
{
    std::vector<FillLine> out;
    multifill::SweepFill(l, t, r, b, stops, bSmooth, a, [&](const FillLine& line) { out.push_back(line); });
    return out;
}

bool Same(const FillLine& a, const FillLine& b)
{
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

TEST(MultiFill, EachOfTheEightDirectionsSweepsFromItsEdgeToTheOpposite)
{
    // 100 x 50 at (10, 20); a slope of 1 shifts the lines' far ends by D = 50.
    const std::vector<FillStop> stops = {{kBlack, 1.0f}, {kWhite, 0.0f}};
    const double q = 0.78539816339744828;
    struct Case {
        double angle;
        int nCase;
        FillLine first, last;
        size_t count;
    } cases[] = {
        {0.0, 1, {10, 20, 10, 70, 0}, {110, 20, 110, 70, 0}, 101},
        {3.1415926535, 2, {110, 20, 110, 70, 0}, {10, 20, 10, 70, 0}, 101},
        {1.57079632675, 3, {10, 70, 110, 70, 0}, {10, 20, 110, 20, 0}, 51},
        {4.71238898025, 4, {10, 20, 110, 20, 0}, {10, 70, 110, 70, 0}, 51},
        {q, 5, {-40, 20, 10, 70, 0}, {110, 20, 160, 70, 0}, 151},
        {3 * q, 6, {160, 20, 110, 70, 0}, {10, 20, -40, 70, 0}, 151},
        {5 * q, 7, {160, 70, 110, 20, 0}, {10, 70, -40, 20, 0}, 151},
        {7 * q, 8, {-40, 70, 10, 20, 0}, {110, 70, 160, 20, 0}, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCase);
        EXPECT_EQ(multifill::SweepCase(c.angle), c.nCase);
        std::vector<FillLine> lines = Lines(10, 20, 110, 70, stops, true, c.angle);
        ASSERT_EQ(lines.size(), c.count);
        EXPECT_TRUE(Same(lines.front(), c.first));
        EXPECT_TRUE(Same(lines.back(), c.last));
        // Black at the start, white at the far edge, one level per step in between.
        EXPECT_EQ(lines.front().crColor, kBlack);
        EXPECT_EQ(lines.back().crColor, kWhite);
        const size_t mid = c.count / 2;
        const int grey = (int)multifill::RoundAway((double)((float)mid * (255.0f / (float)(c.count - 1))));
        EXPECT_EQ(lines[mid].crColor, (uint32_t)(grey | grey << 8 | grey << 16));

        // Stripes of 10 and 30 (measured across slanted lines) from the same start to the
        // same far end, the later line at a place winning, never in the last colour.
        const std::vector<FillStop> stripes = {{kRed, 10.0f}, {kGreen, 30.0f}, {kBlue, 0.0f}};
        std::vector<FillLine> striped = Lines(10, 20, 110, 70, stripes, false, c.angle);
        ASSERT_FALSE(striped.empty());
        EXPECT_TRUE(Same(striped.front(), c.first));
        const bool bAcross = c.nCase <= 2 || c.nCase >= 5;
        auto place = [&](const FillLine& l) { return bAcross ? l.x0 : l.y0; };
        const int start = place(c.first), end = place(c.last), sense = end > start ? 1 : -1;
        const double k = c.nCase >= 5 ? std::fabs(std::cos(c.angle)) : 1.0;
        const long long r0 = multifill::RoundAway((double)(10.0f / (float)k)), r1 = multifill::RoundAway((double)(30.0f / (float)k));
        std::map<int, uint32_t> last;
        for (const FillLine& l : striped) {
            EXPECT_NE(l.crColor, kBlue);
            last[place(l)] = l.crColor;
        }
        for (int p = start; p != end + sense; p += sense) {
            ASSERT_TRUE(last.count(p)) << p;
            const long long d = (long long)(p - start) * sense % (r0 + r1);
            EXPECT_EQ(last[p], d < r0 ? kRed : kGreen) << p;
        }
    }
}

TEST(MultiFill, SmoothBandsShareTheSweepByTheirSpansAndEmptyBandsAreSkipped)
{
    // Red to green over the first quarter, an empty band, green to blue over the rest.
    const std::vector<FillStop> stops = {{kRed, 0.25f}, {kGreen, 0.0f}, {kBlack, 0.75f}, {kBlue, 0.0f}};
    std::vector<FillLine> lines = Lines(0, 0, 100, 10, stops, true, 0.0);
    // Bands of 25 and 75 pixels, each with its end line: the band after repaints x = 25.
    ASSERT_EQ(lines.size(), 26u + 76u);
    EXPECT_EQ(lines[0].crColor, kRed);
    EXPECT_EQ(lines[25].x0, 25);
    EXPECT_EQ(lines[25].crColor, kGreen);
    EXPECT_EQ(lines[26].x0, 25);
    EXPECT_EQ(lines[26].crColor, kBlack); // the later stop at the same height paints from there on
    EXPECT_EQ(lines.back().x0, 100);
    EXPECT_EQ(lines.back().crColor, kBlue);
}

TEST(MultiFill, StripesRepeatInTheFirstColoursAndNeverPaintTheLast)
{
    const std::vector<FillStop> stops = {{kRed, 10.0f}, {kGreen, 30.0f}, {kBlue, 0.0f}};
    std::vector<FillLine> lines = Lines(0, 0, 200, 5, stops, false, 0.0);
    // Later lines overwrite earlier ones: the colour each column ends with.
    std::vector<uint32_t> column(200, kWhite);
    for (const FillLine& l : lines) {
        EXPECT_NE(l.crColor, kBlue);
        ASSERT_EQ(l.x0, l.x1);
        if (l.x0 >= 0 && l.x0 < 200)
            column[(size_t)l.x0] = l.crColor;
    }
    for (int x = 0; x < 200; x++)
        EXPECT_EQ(column[(size_t)x], (x % 40) < 10 ? kRed : kGreen) << x;

    // Slanted stripes are as wide across the sweep as the stops are apart.
    const double a = 0.5;
    std::vector<FillLine> slanted = Lines(0, 0, 200, 40, stops, false, a);
    ASSERT_GE(slanted.size(), 2u);
    const int first = (int)multifill::RoundAway(10.0 / std::cos(a));
    EXPECT_EQ(slanted[(size_t)first].x0 - slanted[0].x0, first);
    EXPECT_EQ(slanted[(size_t)first].crColor, kRed);
    EXPECT_EQ(slanted[(size_t)first + 1].crColor, kGreen);
}

TEST(MultiFill, TheFillEndsForEveryDegenerateInput)
{
    const std::vector<FillStop> level = {{kRed, 0.0f}, {kGreen, 0.0f}, {kBlue, 0.0f}};
    EXPECT_TRUE(Lines(0, 0, 50, 50, level, false, 0.0).empty());
    EXPECT_TRUE(Lines(0, 0, 50, 50, level, true, 1.0).empty());
    // Bands under half a pixel never move the sweep: one pass, then the end.
    const std::vector<FillStop> thin = {{kRed, 0.3f}, {kGreen, 0.4f}, {kBlue, 0.0f}};
    EXPECT_EQ(Lines(0, 0, 50, 50, thin, false, 0.0).size(), 2u);
    const std::vector<FillStop> two = {{kRed, 5.0f}, {kGreen, 0.0f}};
    EXPECT_TRUE(Lines(10, 10, 10, 50, two, false, 0.0).empty());
    EXPECT_TRUE(Lines(10, 50, 60, 10, two, true, 0.0).empty());
    EXPECT_TRUE(Lines(0, 0, 50, 50, {{kRed, 1.0f}}, true, 0.0).empty());
    EXPECT_TRUE(Lines(0, 0, 50, 50, two, true, std::numeric_limits<double>::quiet_NaN()).empty());
    // A huge band paints the rectangle once and stops at its far end.
    const std::vector<FillStop> huge = {{kRed, 3.0e30f}, {kGreen, 5.0f}, {kBlue, 0.0f}};
    EXPECT_EQ(Lines(0, 0, 50, 50, huge, false, 0.0).size(), 51u);
    // Slanted, from the start to the far end at left - D.
    const long long d = multifill::RoundAway(std::fabs(std::tan(2.0)) * 50);
    EXPECT_EQ(Lines(0, 0, 50, 50, huge, true, 2.0).size(), (size_t)(50 + 2 * d + 1));
}

TEST(MultiFill, SpansAreFractionsWhenSmoothAndPixelsForStripes)
{
    std::vector<FillStop> stops = {{kRed, 9}, {kGreen, 9}, {kBlue, 9}};
    const std::vector<int> centres = {10, 20, 50};
    multifill::ComputeSpans(stops, centres, true);
    EXPECT_FLOAT_EQ(stops[0].m_fSpan, 0.25f);
    EXPECT_FLOAT_EQ(stops[1].m_fSpan, 0.75f);
    EXPECT_EQ(stops[2].m_fSpan, 0.0f);
    multifill::ComputeSpans(stops, centres, false);
    EXPECT_EQ(stops[0].m_fSpan, 10.0f);
    EXPECT_EQ(stops[1].m_fSpan, 30.0f);
    // One height for all: empty bands, no division by zero.
    multifill::ComputeSpans(stops, {40, 40, 40}, true);
    for (const FillStop& s : stops)
        EXPECT_EQ(s.m_fSpan, 0.0f);
    std::vector<FillStop> one = {{kRed, 4.0f}};
    multifill::ComputeSpans(one, {7}, true);
    EXPECT_EQ(one[0].m_fSpan, 0.0f);
    // A stop at the height of another goes after it.
    EXPECT_EQ(multifill::InsertionIndex({10, 20, 30}, 20), 2);
    EXPECT_EQ(multifill::InsertionIndex({10, 20, 30}, 5), 0);
    EXPECT_EQ(multifill::InsertionIndex({10, 20, 30}, 31), 3);
    EXPECT_EQ(multifill::InsertionIndex({}, 31), 0);
}

TEST(MultiFill, ADirectionComesFromTheClickAroundTheBoxCentre)
{
    const double a = std::atan(0.5);
    struct Case {
        int dx, dy;
        double angle;
    } cases[] = {
        {0, -7, 1.57079632675}, {0, 7, 4.71238898025}, {7, 0, 0.0}, {-7, 0, 3.1415926535},
        {4, -2, a}, {-4, -2, 3.1415926535 - a}, {-4, 2, a + 3.1415926535}, {4, 2, 6.283185307 - a},
    };
    for (const Case& c : cases) {
        double angle = -1;
        EXPECT_TRUE(multifill::DirectionOfClick(c.dx, c.dy, angle));
        EXPECT_DOUBLE_EQ(angle, c.angle) << c.dx << "," << c.dy;
    }
    double kept = 2.5;
    EXPECT_FALSE(multifill::DirectionOfClick(0, 0, kept));
    EXPECT_EQ(kept, 2.5);
}

TEST(MultiFill, TheSettingsFileRoundTripsAndDamagedFilesAreRefused)
{
    multifill::FillSettings s;
    s.crCurrent = 0x123456;
    s.nMode = 0;
    s.dAngle = 1.57079632675;
    s.stops = {{24, 10, 46, 32, kRed, 40.0f}, {24, 50, 46, 72, kGreen, 0.0f}};
    const std::string bytes = multifill::FormatSettings(s);
    ASSERT_EQ(bytes.size(), 68u);
    EXPECT_EQ(bytes[0], 2);
    EXPECT_EQ((unsigned char)bytes[4], 0x56u);
    multifill::FillSettings back;
    ASSERT_TRUE(multifill::ParseSettings(bytes, back));
    EXPECT_EQ(back.crCurrent, 0x123456u);
    EXPECT_EQ(back.nMode, 0);
    EXPECT_EQ(back.dAngle, 1.57079632675);
    ASSERT_EQ(back.stops.size(), 2u);
    EXPECT_EQ(back.stops[1].top, 50);
    EXPECT_EQ(back.stops[1].crColor, kGreen);
    EXPECT_EQ(back.stops[0].fSpan, 40.0f);

    auto with = [&](size_t at, const void* p, size_t n) {
        std::string b = bytes;
        std::memcpy(&b[at], p, n);
        return b;
    };
    const int32_t minus = -1, one = 1, big = 0x7FFFFFFF, mode = 2;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    const std::string damaged[] = {
        bytes.substr(0, 19),      bytes.substr(0, 67), bytes + '\0', with(0, &minus, 4), with(0, &one, 4),
        with(0, &big, 4),         with(8, &mode, 4),   with(12, &nan, 8), with(12, &inf, 8), std::string(),
        with(0, &minus, 4).substr(0, 20),
    };
    for (const std::string& d : damaged) {
        multifill::FillSettings kept;
        kept.crCurrent = 7;
        EXPECT_FALSE(multifill::ParseSettings(d, kept)) << d.size();
        EXPECT_EQ(kept.crCurrent, 7u);
        EXPECT_TRUE(kept.stops.empty());
    }
    // No stops at all is a settings file too.
    multifill::FillSettings none;
    ASSERT_TRUE(multifill::ParseSettings(multifill::FormatSettings(none), none));
    EXPECT_TRUE(none.stops.empty());
}

} // namespace
