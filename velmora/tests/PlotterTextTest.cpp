// The plotter-text export's two ends: the format block made from loose arguments, and the vertex
// list turned into integer segment pairs, with arcs drawn as segments and the caller's capacity
// kept.
#include "ShxEntity.h"
#include "ShxFixtures.h"
#include "ShxMath.h"
#include "ShxPlotterText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(PlotterFormat, LooseArgumentsFillTheBlock)
{
    const _FontDispPurpoAdjParam b = ShxPlotterFormat("AB", "Japanese.shx", "fonts", 1000, 2000, 0.4, 0.7, 0.3, 90, 1.0);
    EXPECT_STREQ(b.text, "AB");
    EXPECT_STREQ(b.bigFont, "Japanese.shx");
    EXPECT_STREQ(b.fontsFolder, "fonts");
    EXPECT_EQ(b.position.x, 1000);
    EXPECT_EQ(b.position.y, 2000);
    EXPECT_DOUBLE_EQ(b.height, 7000);
    EXPECT_DOUBLE_EQ(b.width, 4000);
    EXPECT_DOUBLE_EQ(b.spacing, 3000);
    EXPECT_EQ(b.rect.first.x, 1000);
    EXPECT_EQ(b.rect.first.y, 2000);
    EXPECT_DOUBLE_EQ(b.rect.second.x, 12000);
    EXPECT_DOUBLE_EQ(b.rect.second.y, 9000);
    EXPECT_EQ(b.rotation.angle, -90);
    EXPECT_EQ(b.rotation.centre.x, 1000);
    EXPECT_EQ(b.rotation.centre.y, 2000);
    EXPECT_EQ(b.scaling.factor, 1.0);
    EXPECT_EQ(b.scaling.centre.x, 1000);
    EXPECT_EQ(b.scaling.centre.y, 2000);
    EXPECT_EQ(b.align.vertical, 16);
    EXPECT_EQ(b.align.horizontal, 2);
    EXPECT_EQ(b.align.combined, 18);
    EXPECT_EQ(b.italic + b.bold + b.underline, 0);
    EXPECT_EQ(b.hdc, 0);
    EXPECT_EQ(b.owner, 0);
}

TEST(PlotterFormat, RectangleCountsBytesOfTheTextKept)
{
    // One GBK character is two bytes wide.
    EXPECT_DOUBLE_EQ(ShxPlotterFormat("\xB0\xA1", "", "", 0, 0, 0.4, 0.7, 0.3, 0, 1).rect.second.x, 11000);
    // 150 characters do not fit the field: 127 are kept, and the rectangle is theirs.
    std::string longText;
    for (int i = 0; i < 150; ++i)
        longText += "\xB0\xA1";
    const _FontDispPurpoAdjParam b = ShxPlotterFormat(longText.c_str(), "", "", 0, 0, 0.4, 0.7, 0.3, 0, 1);
    EXPECT_EQ(std::string(b.text), longText.substr(0, 254));
    EXPECT_DOUBLE_EQ(b.rect.second.x, 4000.0 * 254 + 3000.0 * 253);
}

// ---- pairs

Vertex Marked(double x, double y) { return Vertex(x + kShxArcMark, y + kShxArcMark, 0); }

struct Written {
    std::vector<int> xs, ys;
    int n;
};

Written Pairs(const std::vector<Vertex>& entries, int nMax = 60000)
{
    CSArray<Vertex> list(5);
    for (const Vertex& v : entries)
        list.Add(v);
    Written w{std::vector<int>((size_t)nMax + 1, 7777), std::vector<int>((size_t)nMax + 1, 7777), 0};
    w.n = ShxPlotterPairs(list, w.xs.data(), w.ys.data(), nMax);
    return w;
}

std::string Text(const Written& w) { return shxtest::DescribePairs(w.xs.data(), w.ys.data(), w.n); }

struct PairCase {
    const char* name;
    std::vector<Vertex> entries;
    const char* expected;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class PlotterPairs : public ::testing::TestWithParam<PairCase> {};

TEST_P(PlotterPairs, Written)
{
    const PairCase& c = GetParam();
    EXPECT_EQ(Text(Pairs(c.entries)), c.expected);
}

const PairCase kPairCases[] = {
    {"segments truncate toward zero", {{1.9, 2.9, 0}, {-1.9, -2.9, 0}, {3, 4, 0}, {5, 6, 0}}, "1,2 -1,-2; 3,4 5,6"},
    {"arc within the tolerance is one segment", {Marked(0, 0), Marked(8, 0), Marked(0, 8)}, "8,0 0,8"},
    {"arc between segments keeps their pairing",
     {{1, 1, 0}, {2, 2, 0}, Marked(100, 100), Marked(105, 100), Marked(100, 105), {3, 3, 0}, {4, 4, 0}},
     "1,1 2,2; 105,100 100,105; 3,3 4,4"},
    {"stray last entry is dropped", {{1, 1, 0}, {2, 2, 0}, {3, 3, 0}}, "1,1 2,2"},
    {"values beyond the int range are clamped", {{1e12, -1e12, 0}, {0, 0, 0}}, "2147483647,-2147483648 0,0"},
    {"empty list writes nothing", {}, ""},
};

INSTANTIATE_TEST_SUITE_P(Plotter, PlotterPairs, ::testing::ValuesIn(kPairCases));

// Segments of one arc: chained, from its start to its end, within the tolerance of the circle.
void ExpectArc(const Written& w, double cx, double cy, double r, int nSegments)
{
    ASSERT_EQ(w.n, 2 * nSegments);
    for (int i = 0; i < w.n; ++i) {
        const double d = hypot(w.xs[(size_t)i] - cx, w.ys[(size_t)i] - cy);
        EXPECT_NEAR(d, r, 1.5) << i;
        if (i % 2 == 1) {
            const double mx = (w.xs[(size_t)i - 1] + w.xs[(size_t)i]) / 2.0, my = (w.ys[(size_t)i - 1] + w.ys[(size_t)i]) / 2.0;
            EXPECT_GE(hypot(mx - cx, my - cy), r - kShxArcTolerance - 1.5) << i;
        }
        if (i % 2 == 0 && i > 0) {
            EXPECT_EQ(w.xs[(size_t)i], w.xs[(size_t)i - 1]);
            EXPECT_EQ(w.ys[(size_t)i], w.ys[(size_t)i - 1]);
        }
    }
}

TEST(PlotterArcs, QuarterCircleBecomesSegmentsOnTheCircle)
{
    // A step of 2 acos(1 - 10 / 1000), 16.2 degrees, takes six segments for 90.
    const Written w = Pairs({Marked(5000, 7000), Marked(6000, 7000), Marked(5000, 8000)});
    ExpectArc(w, 5000, 7000, 1000, 6);
    EXPECT_EQ(Text(w).substr(0, 10), "6000,7000 ");
    EXPECT_EQ(Text(w).substr(Text(w).size() - 10), " 5000,8000");
}

TEST(PlotterArcs, CounterClockwiseEvenWhenTheEndLiesBelowTheStart)
{
    // From 90 degrees round past 180 and 270 to 0: three quarters of the circle.
    const Written w = Pairs({Marked(0, 0), Marked(0, 1000), Marked(1000, 0)});
    ExpectArc(w, 0, 0, 1000, 17);
    bool bPassedLeft = false;
    for (int i = 0; i < w.n; ++i)
        bPassedLeft = bPassedLeft || w.xs[(size_t)i] < -990;
    EXPECT_TRUE(bPassedLeft);
}

TEST(PlotterArcs, FullCircleEndsWhereItStarts)
{
    const Written w = Pairs({Marked(0, 0), Marked(1000, 0), Marked(1000, 0)});
    ExpectArc(w, 0, 0, 1000, 23);
    EXPECT_EQ(w.xs[(size_t)w.n - 1], 1000);
    EXPECT_EQ(w.ys[(size_t)w.n - 1], 0);
}

TEST(PlotterArcs, HugeRadiusIsBoundedInSegments)
{
    const Written w = Pairs({Marked(0, 0), Marked(1e9, 0), Marked(0, 1e9)});
    EXPECT_EQ(w.n, 2 * kShxMaxArcSegments);
}

// Lists no layout makes: marks on one coordinate only, arcs cut short, infinities and NaN, into
// a buffer of exactly its capacity.
TEST(PlotterCapacity, StrangeListsStayInsideTheBuffer)
{
    const double values[] = {0, 1, -1, 1e3, kShxArcMark, kShxArcMark + 5, -kShxArcMark, 1e300, -1e300,
                             HUGE_VAL, -HUGE_VAL, NAN};
    const int nValues = sizeof values / sizeof values[0];
    uint32_t seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (int)((seed >> 16) & 0x7FFF);
    };
    for (int round = 0; round < 2000; ++round) {
        CSArray<Vertex> list(5);
        const int nEntries = next() % 12;
        for (int i = 0; i < nEntries; ++i)
            list.Add(Vertex(values[next() % nValues], values[next() % nValues], 0));
        const int nMax = next() % 9;
        std::vector<int> xs((size_t)nMax), ys((size_t)nMax);
        const int n = ShxPlotterPairs(list, xs.data(), ys.data(), nMax);
        ASSERT_LE(n, nMax);
        ASSERT_EQ(n % 2, 0);
    }
}

TEST(PlotterCapacity, NeverWritesPastTheBuffer)
{
    std::vector<Vertex> many;
    for (int i = 0; i < 40000; ++i) {
        many.push_back(Vertex(i, 0, 0));
        many.push_back(Vertex(i, 1, 0));
    }
    Written w = Pairs(many);
    EXPECT_EQ(w.n, 60000);
    EXPECT_EQ(w.xs[59999], 29999);
    EXPECT_EQ(w.ys[59999], 1);
    EXPECT_EQ(w.xs[60000], 7777);

    // An odd capacity holds whole segments only.
    w = Pairs(many, 5);
    EXPECT_EQ(w.n, 4);
    EXPECT_EQ(w.xs[4], 7777);

    // An arc that would run past the end is cut at a whole segment.
    w = Pairs({{1, 1, 0}, {2, 2, 0}, Marked(0, 0), Marked(1000, 0), Marked(0, 1000)}, 8);
    EXPECT_EQ(w.n, 8);
    EXPECT_EQ(w.xs[8], 7777);
    EXPECT_EQ(Text(w).substr(0, 9), "1,1 2,2; ");
}

} // namespace
