// The colour table's match and merge: one equal channel matches at any tolerance, the
// tolerance's cube bounds the product of the differences, and the first entry takes all.
#include "ColorTable.h"

#include <gtest/gtest.h>

namespace {

uint32_t Rgb(int r, int g, int b) { return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16); }

TEST(ColorTable, TheProductOfTheDifferencesIsBoundedByTheToleranceCubed)
{
    struct Case {
        int nTol;
        uint32_t p, q;
        bool bMatch;
    } cases[] = {
        {0, Rgb(10, 20, 30), Rgb(10, 99, 200), true}, // red equal
        {0, Rgb(10, 20, 30), Rgb(11, 21, 31), false},
        {1, Rgb(0, 0, 0), Rgb(2, 2, 2), true},        // 8 <= 16.58
        {1, Rgb(0, 0, 0), Rgb(3, 3, 3), false},       // 27
        {100, Rgb(0, 0, 0), Rgb(255, 255, 255), true},
        {0, Rgb(255, 255, 255), Rgb(255, 0, 7), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colortable::ColorsMatch(c.p, c.q, colortable::MatchLimit(c.nTol)), c.bMatch) << c.nTol;
        EXPECT_EQ(colortable::ColorsMatch(c.q, c.p, colortable::MatchLimit(c.nTol)), c.bMatch) << c.nTol;
    }
}

TEST(ColorTable, AColourJoinsTheFirstEntryItMatches)
{
    const double T1 = colortable::MatchLimit(1);
    std::vector<uint32_t> table;
    for (uint32_t c : {Rgb(255, 255, 255), Rgb(0, 0, 0), Rgb(255, 255, 255), Rgb(2, 2, 2), Rgb(3, 3, 3)})
        colortable::AddColor(table, c, T1);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], Rgb(255, 255, 255));
    EXPECT_EQ(table[1], Rgb(0, 0, 0));
    EXPECT_EQ(table[2], Rgb(3, 3, 3));
    EXPECT_EQ(colortable::FindMatch(table, Rgb(1, 1, 1), T1), 1);
    EXPECT_EQ(colortable::FindMatch(table, Rgb(255, 9, 9), T1), 0) << "one channel equal to white";
    EXPECT_EQ(colortable::FindMatch(table, Rgb(100, 50, 60), T1), -1);

    std::vector<uint32_t> all;
    for (int v = 0; v < 256; v += 5)
        colortable::AddColor(all, Rgb(v, 255 - v, v / 2), colortable::MatchLimit(100));
    EXPECT_EQ(all.size(), 1u);
}

} // namespace
