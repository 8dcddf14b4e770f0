// The fabric mapping on small grids, pixel for pixel: the undistorted and the turned
// lattice, the shading by the drawing, the nested area, the selection, the holes at the
// picture's edges and the progress count.
#include "FabricMap.h"

#include <gtest/gtest.h>

namespace {

uint32_t Grey(int v) { return (uint32_t)v * 0x010101u; }
uint32_t Rgb(int r, int g, int b) { return (uint32_t)r | ((uint32_t)g << 8) | ((uint32_t)b << 16); }

struct Picture {
    std::vector<uint32_t> px;
    fabric::Pixels pix;
    Picture(int w, int h, uint32_t c) : px((size_t)w * h, c) { pix = {px.data(), w, h}; }
    Picture(const Picture& o) : px(o.px) { pix = {px.data(), o.pix.w, o.pix.h}; }
};

struct MaskBuf {
    std::vector<uint8_t> b;
    fabric::Mask m;
    MaskBuf(int w, int h) : b((size_t)w * h, 0) { m = {b.data(), w, h}; }
    void Rect(int x0, int y0, int x1, int y1, uint8_t v = 1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                b[(size_t)y * m.w + x] = v;
    }
};

// A fabric whose every pixel differs from its neighbours.
Picture PatternTile(int s) {
    Picture t(s, s, 0);
    for (int y = 0; y < s; ++y)
        for (int x = 0; x < s; ++x)
            t.px[(size_t)y * s + x] = Rgb((x * 7) & 0xFF, (y * 13) & 0xFF, (x + y) & 0xFF);
    return t;
}

CGridLattice Laid(GridBox box, int cw, int ch, int angle) {
    CGridLattice g;
    g.m_rcBound = box;
    EXPECT_TRUE(g.SetCellSize(cw, ch, angle));
    return g;
}

fabric::Light Fill(const CGridLattice& g, Picture& tile, Picture& dest, const MaskBuf& outline, int nDiaph = 0,
                  const fabric::Mask* clip = nullptr) {
    Picture src = dest;
    fabric::Job job;
    job.grid = &g;
    job.tile = tile.pix;
    job.dest = dest.pix;
    job.src = src.pix;
    job.outline = outline.m;
    job.clip = clip;
    job.nDiaphaneity = nDiaph;
    return fabric::MapFabric(job);
}

const int W = 320, H = 200;

TEST(FabricMap, AnUntouchedLatticeLaysTheFabricUndistortedAndLeavesTheRestAlone) {
    CGridLattice g = Laid({80, 50, 300, 170}, 10, 10, 0);
    Picture tile = PatternTile(2 * W), dest(W, H, 0xFFFFFF);
    MaskBuf outline(W, H);
    outline.Rect(100, 60, 250, 150);
    const fabric::Light l = Fill(g, tile, dest, outline);
    EXPECT_EQ(l.nMax, 0); // an all-white drawing: no shading
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint32_t want = outline.m.In(x, y) ? tile.pix.Get(x, y) : 0xFFFFFFu;
            ASSERT_EQ(dest.pix.Get(x, y), want) << x << "," << y;
        }
}

TEST(FabricMap, ATurnedLatticeCarriesTheFabricWithIt) {
    CGridLattice g = Laid({80, 50, 300, 170}, 10, 10, 30);
    Picture tile = PatternTile(2 * W), dest(W, H, 0xFFFFFF);
    MaskBuf outline(W, H);
    outline.Rect(0, 0, W, H);
    Fill(g, tile, dest, outline);
    int nChecked = 0;
    for (int i = 0; i < g.m_nCols; ++i)
        for (int j = 0; j < g.m_nRows; ++j) {
            const GridPoint tl = g.Node(g.m_nRows - j, i);
            if (!outline.m.In(tl.x, tl.y))
                continue;
            // A node gets the fabric's cell corner, whatever the turn.
            EXPECT_EQ(dest.pix.Get(tl.x, tl.y), tile.pix.Get(80 + i * 10, 50 + j * 10)) << i << "," << j;
            ++nChecked;
        }
    EXPECT_GT(nChecked, 50);
    // Inside the grid's box every pixel got something from the fabric or from its neighbours.
    for (int y = 60; y < 160; ++y)
        for (int x = 100; x < 280; ++x)
            ASSERT_NE(dest.pix.Get(x, y), 0xFFFFFFu) << x << "," << y;
}

TEST(FabricMap, TheDrawingsLightnessShadesTheFabric) {
    // Greys 210 and 10 give the reference 150; 150 keeps the fabric, 75 (K = 0.5) darkens it.
    struct Case {
        int nDiaph, nDark;
    } cases[] = {{0, 27}, {100, 127}, {40, 67}};
    for (const Case& c : cases) {
        CGridLattice g = Laid({0, 0, 80, 60}, 10, 10, 0);
        Picture tile(2 * 80, 2 * 80, Rgb(100, 120, 140)), dest(80, 60, 0xFFFFFF);
        MaskBuf outline(80, 60);
        outline.Rect(0, 0, 80, 60);
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 80; ++x)
                dest.px[(size_t)y * 80 + x] = Grey(x < 20 ? 210 : x < 40 ? 10 : x < 60 ? 150 : 75);
        const fabric::Light l = Fill(g, tile, dest, outline, c.nDiaph);
        EXPECT_EQ(l.nMax, 210);
        EXPECT_EQ(l.nMin, 10);
        EXPECT_EQ(l.nRef, 150);
        EXPECT_EQ(dest.pix.Get(50, 30), Rgb(100, 120, 140)) << c.nDiaph;
        const int d = c.nDark;
        EXPECT_EQ(dest.pix.Get(70, 30), Rgb(std::max(0, 100 - d), std::max(0, 120 - d), std::max(0, 140 - d))) << c.nDiaph;
    }
}

TEST(FabricMap, AReferenceLightnessOfZeroShadesNothing) {
    fabric::Light l;
    l.nMax = 1;
    l.nMin = 0;
    l.nRef = 0;
    EXPECT_EQ(fabric::ShadeOffset(l, 0, 100), 0);
    EXPECT_EQ(fabric::ShadeOffset(l, 1, 0), 0);
    l.nMin = 255;
    l.nMax = 255;
    EXPECT_EQ(fabric::ShadeOffset(l, 10, 50), 0);
    EXPECT_EQ(fabric::Shade(Rgb(250, 5, 100), 20), Rgb(255, 25, 120));
    EXPECT_EQ(fabric::Shade(Rgb(250, 5, 100), -20), Rgb(230, 0, 80));
}

TEST(FabricMap, TheNestedAreaAndWhatLiesOutsideTheSelectionStayAsTheyWere) {
    CGridLattice g = Laid({80, 50, 300, 170}, 10, 10, 0);
    Picture tile = PatternTile(2 * W), dest(W, H, 0xFFFFFF);
    MaskBuf outline(W, H), sel(W, H);
    outline.Rect(100, 60, 250, 150);
    outline.Rect(150, 90, 200, 120, 0); // the nested grid, taken out of the outline
    sel.Rect(0, 0, 175, H);
    Fill(g, tile, dest, outline, 0, &sel.m);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const bool bFilled = outline.m.In(x, y) && x < 175;
            ASSERT_EQ(dest.pix.Get(x, y), bFilled ? tile.pix.Get(x, y) : 0xFFFFFFu) << x << "," << y;
        }
}

TEST(FabricMap, HolesAtThePicturesEdgesAreFilledWithoutReachingBeyondIt) {
    // A squeezed lattice leaves holes; the outline runs to every edge of the picture, so the
    // searches reach row -1, row H and the columns beside the area.
    const int w = 60, h = 40;
    CGridLattice g = Laid({0, 0, w, h}, 7, 5, 0);
    for (GridPoint& p : g.m_aNodes) {
        p.x = p.x * 2 / 3;
        p.y = p.y * 3 / 4;
    }
    Picture tile(4 * w, 4 * w, Rgb(10, 200, 30)), dest(w, h, 0xFFFFFF);
    MaskBuf outline(w, h);
    outline.Rect(0, 0, w, h);
    Fill(g, tile, dest, outline);
    int nFabric = 0;
    for (uint32_t c : dest.px)
        nFabric += c == Rgb(10, 200, 30);
    EXPECT_GT(nFabric, w * h / 3);
}

TEST(FabricMap, TheProgressReachesItsEndBeyondSixteenBits) {
    CGridLattice g = Laid({0, 0, 300, 300}, 1, 1, 0);
    ASSERT_GT((int64_t)g.m_nCols * g.m_nRows, 65530);
    Picture tile(8, 8, 0), dest(300, 300, 0xFFFFFF);
    MaskBuf outline(300, 300);
    Picture src = dest;
    fabric::Job job;
    job.grid = &g;
    job.tile = tile.pix; // a fabric smaller than the lattice: the rest gets no fabric colour
    job.dest = dest.pix;
    job.src = src.pix;
    job.outline = outline.m;
    int64_t nRange = 0, nSteps = 0;
    job.onRange = [&](int64_t n) { nRange = n; };
    job.onStep = [&] { ++nSteps; };
    fabric::MapFabric(job);
    EXPECT_EQ(nRange, (int64_t)g.m_nCols * g.m_nRows + 5);
    EXPECT_EQ(nSteps, nRange);
}

TEST(FabricMap, TheLineSteppingLeavesOutTheEnd) {
    std::vector<GridPoint> pts;
    fabric::StepLine(0, 0, 4, 2, [&](int x, int y) { pts.push_back({x, y}); });
    ASSERT_EQ(pts.size(), 4u);
    EXPECT_EQ(pts.front(), (GridPoint{0, 0}));
    EXPECT_EQ(pts.back().x, 3);
    pts.clear();
    fabric::StepLine(3, 3, 3, 3, [&](int x, int y) { pts.push_back({x, y}); });
    EXPECT_TRUE(pts.empty());
}

} // namespace
