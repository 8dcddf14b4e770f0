#include "DibLayout.h"
#include "FloodFill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// A picture drawn from rows of letters: each letter one colour.
struct Drawing {
    std::vector<uint8_t> m_bytes;
    GeoPixels m_px;

    static uint32_t ColourOf(char c)
    {
        switch (c) {
        case 'A':
            return 0x646464; // grey 100
        case 'B':
            return 0x646465; // one step from A
        case 'X':
            return 0xFF0000; // far from everything
        default:
            return 0xFFFFFF;
        }
    }
    explicit Drawing(const std::vector<std::string>& rows)
    {
        int w = (int)rows[0].size(), h = (int)rows.size();
        int nStride = (int)DibStride(w, 24);
        m_bytes.assign((size_t)nStride * h, 0);
        m_px = GeoPixels{m_bytes.data(), w, h, nStride, 3};
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                Set(x, y, ColourOf(rows[(size_t)y][(size_t)x]));
    }
    void Set(int x, int y, uint32_t bgr)
    {
        uint8_t* p = m_px.At(x, y);
        p[0] = (uint8_t)(bgr >> 16);
        p[1] = (uint8_t)(bgr >> 8);
        p[2] = (uint8_t)bgr;
    }
    uint32_t Get(int x, int y) const
    {
        const uint8_t* p = m_px.At(x, y);
        return (uint32_t)(p[0] << 16 | p[1] << 8 | p[2]);
    }
};

// The pixels reached, as rows of '#' and '.'.
std::vector<std::string> Reached(const std::vector<FillSpan>& spans, int w, int h)
{
    std::vector<std::string> rows((size_t)h, std::string((size_t)w, '.'));
    for (const FillSpan& s : spans)
        for (int x = s.m_nLeft; x < s.m_nRight; x++) {
            EXPECT_EQ('.', rows[(size_t)s.m_nY][(size_t)x]) << "pixel taken twice at " << x << "," << s.m_nY;
            rows[(size_t)s.m_nY][(size_t)x] = '#';
        }
    return rows;
}
} // namespace

TEST(FloodFill, TakesTheConnectedPixelsWithinTheTolerance)
{
    const std::vector<std::string> picture = {
        "AAXBA",
        "XAXBX",
        "AAABX",
        "XXXXX",
        "BAAAA",
    };
    struct {
        int x, y, nTolerance;
        std::vector<std::string> want;
    } cases[] = {
        {0, 0, 0, {"##...", ".#...", "###..", ".....", "....."}},
        {0, 0, 1, {"##.##", ".#.#.", "####.", ".....", "....."}},
        {3, 0, 0, {"...#.", "...#.", "...#.", ".....", "....."}},
        // From the last row: the fill goes upwards, and a wall stops it.
        {4, 4, 0, {".....", ".....", ".....", ".....", ".####"}},
        {0, 4, 1, {".....", ".....", ".....", ".....", "#####"}},
    };
    for (const auto& c : cases) {
        Drawing d(picture);
        std::vector<FillSpan> spans;
        GeoRect changed;
        EXPECT_EQ(fillDone, FloodFillSpans(d.m_px, c.x, c.y, c.nTolerance, nullptr, spans, changed));
        EXPECT_EQ(c.want, Reached(spans, 5, 5)) << c.x << "," << c.y << " tolerance " << c.nTolerance;
    }
}

TEST(FloodFill, AOnePixelLineIsTakenWholeAndTheChangedBoxWidensByARow)
{
    Drawing d({"XAX", "XAX", "XAX", "XAX"});
    std::vector<FillSpan> spans;
    GeoRect changed;
    ASSERT_EQ(fillDone, FloodFillSpans(d.m_px, 1, 1, 0, nullptr, spans, changed));
    EXPECT_EQ((std::vector<std::string>{".#.", ".#.", ".#.", ".#."}), Reached(spans, 3, 4));
    // The whole height: no row above or below to add.
    EXPECT_EQ(1, changed.left);
    EXPECT_EQ(2, changed.right);
    EXPECT_EQ(0, changed.top);
    EXPECT_EQ(3, changed.bottom);

    Drawing inner({"XXX", "XAX", "XXX"});
    ASSERT_EQ(fillDone, FloodFillSpans(inner.m_px, 1, 1, 0, nullptr, spans, changed));
    EXPECT_EQ(0, changed.top);
    EXPECT_EQ(2, changed.bottom);
}

TEST(FloodFill, ASeedOutsideThePictureReachesNothing)
{
    Drawing d({"AA", "AA"});
    std::vector<FillSpan> spans(3);
    GeoRect changed;
    for (auto seed : {std::make_pair(-1, 0), std::make_pair(0, 2), std::make_pair(2, 0), std::make_pair(0, -5)}) {
        EXPECT_EQ(fillNoSeed, FloodFillSpans(d.m_px, seed.first, seed.second, 0, nullptr, spans, changed));
        EXPECT_TRUE(spans.empty());
    }
}

TEST(FloodFill, ASpanPushedTwiceIsBlendedOnce)
{
    // From (0, 1) the fill pushes a point of the bottom row, climbs over the top row to the
    // right column and pushes the bottom row again before it is taken. A tolerance wider
    // than the change keeps the blended pixels inside, so a second visit would blend again.
    Drawing d({"AAAAA", "AXXXA", "AAAAA"});
    FillBlend blend = {0xC8C8C8, 50}; // half way to grey 200
    std::vector<FillSpan> spans;
    GeoRect changed;
    ASSERT_EQ(fillDone, FloodFillSpans(d.m_px, 0, 1, 200, &blend, spans, changed));
    EXPECT_EQ((std::vector<std::string>{"#####", "#...#", "#####"}), Reached(spans, 5, 3));
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++) {
            bool bWall = y == 1 && x > 0 && x < 4;
            EXPECT_EQ(bWall ? 0xFF0000u : 0x969696u, d.Get(x, y)) << x << "," << y;
        }
}

TEST(FloodFill, BlendingStaysBetweenTheOldColourAndTheDrawingColour)
{
    struct {
        int nDiaphaneity;
        uint32_t crDraw, want;
    } cases[] = {
        {100, 0x000000, 0x646464}, // the old colour stays
        {0, 0x0A1428, 0x0A1428},   // the drawing colour replaces it
        {75, 0x000000, 0x4B4B4B},  // 100 x 0.75
        {25, 0x656565, 0x656565},  // 25 + 75.75 = 100.75 -> 101
    };
    for (const auto& c : cases) {
        Drawing d({"AA"});
        FillBlend blend = {c.crDraw, c.nDiaphaneity};
        std::vector<FillSpan> spans;
        GeoRect changed;
        ASSERT_EQ(fillDone, FloodFillSpans(d.m_px, 0, 0, 0, &blend, spans, changed));
        EXPECT_EQ(c.want, d.Get(1, 0)) << c.nDiaphaneity;
    }
}

TEST(FloodFill, AFullStackEndsTheFillAndKeepsWhatWasFound)
{
    // Row 0 is one span; below it 5005 separate pixels wait to be pushed.
    const int w = 10010;
    std::string top((size_t)w, 'A'), comb((size_t)w, 'X');
    for (int x = 0; x < w; x += 2)
        comb[(size_t)x] = 'A';
    Drawing d({top, comb});
    std::vector<FillSpan> spans;
    GeoRect changed;
    ASSERT_EQ(fillOverflow, FloodFillSpans(d.m_px, 0, 0, 0, nullptr, spans, changed));
    ASSERT_EQ(1u, spans.size());
    EXPECT_EQ(0, spans[0].m_nY);
    EXPECT_EQ(w, spans[0].m_nRight);

    // 4999 pending points fit.
    Drawing fits({std::string(9998, 'A'), comb.substr(0, 9998)});
    ASSERT_EQ(fillDone, FloodFillSpans(fits.m_px, 0, 0, 0, nullptr, spans, changed));
    EXPECT_EQ(1u + 4999u, spans.size());
}
