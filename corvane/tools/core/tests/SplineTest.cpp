// The spline sampler and the curve path as tables: every input point is passed in order,
// step 1 gives a path without gaps, the room of the output is never passed and the last
// point always ends it, long rows are sampled in pieces; and the outline point edits.
#include "OutlineEdit.h"
#include "Spline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using Points = std::vector<GridPoint>;

// The output of a sampler with a fence of marked points behind its room.
struct Sampled {
    Points pts;
    int n;
};

const GridPoint kFence{-12345, -12345};

Sampled Sample(const Points& in, int nStep, int nRoom)
{
    Points out((size_t)nRoom + 8, kFence);
    const int n = SampleSpline(in.data(), out.data(), (int)in.size(), nStep, nRoom);
    for (size_t i = (size_t)nRoom; i < out.size(); i++)
        EXPECT_EQ(out[i], kFence) << "written past the room at " << i;
    out.resize(n > 0 ? (size_t)n : 0);
    return {out, n};
}

// Whether the inputs appear in the output in their order.
bool PassesInOrder(const Points& in, const Points& out)
{
    size_t k = 0;
    for (const GridPoint& p : in) {
        while (k < out.size() && out[k] != p)
            k++;
        if (k == out.size())
            return false;
    }
    return true;
}

int LargestStep(const Points& out)
{
    int d = 0;
    for (size_t i = 1; i < out.size(); i++)
        d = std::max({d, std::abs(out[i].x - out[i - 1].x), std::abs(out[i].y - out[i - 1].y)});
    return d;
}

Points Zigzag(int n)
{
    Points p;
    for (int i = 0; i < n; i++)
        p.push_back(GridPoint{i * 7, (i % 2) * 9 + (i % 3) * 4});
    return p;
}

TEST(SampleSpline, PassesThroughEveryInputPointInOrder)
{
    struct Case {
        const char* name;
        Points in;
        int nStep;
    } cases[] = {
        {"three on a bend", {{0, 0}, {50, 40}, {100, 0}}, 1},
        {"a closed loop", {{10, 10}, {90, 10}, {90, 90}, {10, 90}, {10, 10}}, 1},
        {"step 3", {{0, 0}, {30, 60}, {80, 20}, {120, 90}}, 3},
        {"points closer than one pixel", {{5, 5}, {5, 5}, {6, 5}, {40, 30}}, 1},
        {"negative coordinates", {{-40, -10}, {0, -60}, {40, -10}}, 2},
        {"120 points, in pieces", Zigzag(120), 1},
        {"250 points, in pieces", Zigzag(250), 2},
    };
    for (const Case& c : cases) {
        Sampled s = Sample(c.in, c.nStep, kMaxPathPoints);
        ASSERT_GT(s.n, 0) << c.name;
        EXPECT_TRUE(PassesInOrder(c.in, s.pts)) << c.name;
        EXPECT_EQ(s.pts.front(), c.in.front()) << c.name;
        EXPECT_EQ(s.pts.back(), c.in.back()) << c.name;
    }
}

TEST(SampleSpline, StepOneLeavesNoGapAndCollinearPointsStayOnTheLine)
{
    Sampled bend = Sample({{0, 0}, {60, 80}, {200, 10}}, 1, kMaxPathPoints);
    EXPECT_LE(LargestStep(bend.pts), 2);
    // About one point per pixel of chord.
    EXPECT_GT(bend.n, 100 + 140);

    Sampled line = Sample({{0, 0}, {50, 25}, {100, 50}}, 1, kMaxPathPoints);
    for (const GridPoint& p : line.pts)
        EXPECT_LE(std::abs(2 * p.y - p.x), 1) << p.x << "," << p.y;
    Sampled flat = Sample({{10, 30}, {40, 30}, {90, 30}}, 1, kMaxPathPoints);
    for (const GridPoint& p : flat.pts)
        EXPECT_EQ(p.y, 30);
}

TEST(SampleSpline, RefusesWhatItCannotSample)
{
    struct Case {
        const char* name;
        Points in;
        int nStep, nRoom;
    } cases[] = {
        {"two points", {{0, 0}, {9, 9}}, 1, 100},
        {"no points", {}, 1, 100},
        {"step 0", {{0, 0}, {5, 5}, {9, 0}}, 0, 100},
        {"room for one", {{0, 0}, {5, 5}, {9, 0}}, 1, 1},
    };
    for (const Case& c : cases) {
        Points out(8, kFence);
        const GridPoint* pIn = c.in.empty() ? &kFence : c.in.data();
        EXPECT_EQ(SampleSpline(pIn, out.data(), (int)c.in.size(), c.nStep, c.nRoom), -1) << c.name;
    }
}

TEST(SampleSpline, ASegmentShorterThanTheStepGivesOnlyItsStart)
{
    Sampled s = Sample({{0, 0}, {3, 0}, {6, 0}}, 5, 100);
    EXPECT_EQ(s.pts, (Points{{0, 0}, {3, 0}, {6, 0}}));
}

TEST(SampleSpline, AFullRoomEndsStraightAtTheLastPoint)
{
    for (int nRoom : {2, 3, 50, 199}) {
        Sampled s = Sample({{0, 0}, {100, 100}, {200, 0}, {300, 100}}, 1, nRoom);
        EXPECT_EQ(s.n, nRoom);
        EXPECT_EQ(s.pts.back(), (GridPoint{300, 100})) << nRoom;
        EXPECT_EQ(s.pts.front(), (GridPoint{0, 0})) << nRoom;
    }
}

TEST(SolveSplineSlopes, EvenlyRisingValuesHaveOneSlopeAndTheRowsAreChecked)
{
    const double v[] = {0, 10, 20, 30}, L[] = {10, 10, 10};
    double M[4] = {0, 0, 0, 0};
    ASSERT_TRUE(SolveSplineSlopes(3, v, L, M));
    for (double m : M)
        EXPECT_NEAR(m, 1.0, 1e-12);
    double big[kMaxSplineKnots + 1];
    EXPECT_FALSE(SolveSplineSlopes(1, v, L, M));
    EXPECT_FALSE(SolveSplineSlopes(kMaxSplineKnots, big, big, big));
}

GridPoint Smooth(int x, int y) { return GridPoint{x - kSmoothShift, y - kSmoothShift}; }

Points Path(const Points& controls, int nRoom = kMaxPathPoints)
{
    Points out((size_t)nRoom + 4, kFence);
    const int n = BuildCurvePath(controls.data(), (int)controls.size(), out.data(), nRoom);
    for (size_t i = (size_t)nRoom; i < out.size(); i++)
        EXPECT_EQ(out[i], kFence) << "written past the room";
    out.resize((size_t)n);
    return out;
}

TEST(BuildCurvePath, CornersAreStraightAndSmoothRunsAreSampled)
{
    EXPECT_EQ(Path({{10, 10}, {50, 60}, {90, 10}}), (Points{{10, 10}, {50, 60}, {90, 10}}));

    const Points smooth = Path({{10, 10}, Smooth(50, 60), {90, 10}});
    EXPECT_GT(smooth.size(), 100u);
    EXPECT_TRUE(PassesInOrder({{10, 10}, {50, 60}, {90, 10}}, smooth));
    EXPECT_LE(LargestStep(smooth), 2);

    // A smooth point at the end beside a single corner: straight.
    EXPECT_EQ(Path({{10, 10}, {50, 60}, Smooth(90, 10)}), (Points{{10, 10}, {50, 60}, {90, 10}}));
    EXPECT_EQ(Path({Smooth(10, 10), {50, 60}}), (Points{{10, 10}, {50, 60}}));
    EXPECT_EQ(Path({{7, 8}}), (Points{{7, 8}}));

    // Corners after a run stay corners: the last step is straight.
    const Points mixed = Path({{0, 0}, Smooth(40, 40), {80, 0}, {120, 0}});
    EXPECT_EQ(mixed.back(), (GridPoint{120, 0}));
    EXPECT_EQ(mixed[mixed.size() - 2], (GridPoint{80, 0}));
}

TEST(BuildCurvePath, LongRunsAndAFullRoomKeepTheirEnds)
{
    Points controls{{0, 0}};
    for (int i = 1; i < 150; i++)
        controls.push_back(Smooth(i * 5, (i % 2) * 6));
    controls.push_back(GridPoint{750, 0});
    Points positions;
    for (const GridPoint& p : controls)
        positions.push_back(ControlPosition(p));
    const Points path = Path(controls);
    EXPECT_TRUE(PassesInOrder(positions, path));

    const Points cut = Path(controls, 40);
    EXPECT_EQ(cut.size(), 40u);
    EXPECT_EQ(cut.back(), (GridPoint{750, 0}));
}

TEST(OutlineEdit, InsertIndicesFollowTheAnglesAtTheNearestPoint)
{
    const Points square{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    struct Case {
        const char* name;
        GridPoint p;
        int expected;
    } outline[] = {
        {"middle of the top edge, nearer its start", {40, 3}, 1},
        {"middle of the right edge", {103, 45}, 2},
        {"outside the first corner", {-5, -8}, 0},
        {"outside the third corner", {108, 106}, 2},
    };
    for (const Case& c : outline)
        EXPECT_EQ(OutlineInsertIndex(square, c.p), c.expected) << c.name;
    EXPECT_EQ(OutlineInsertIndex({}, GridPoint{1, 1}), -1);

    const Points curve{{0, 0}, {100, 0}, {200, 0}};
    Case open[] = {
        {"between the first two, nearer the second", {70, 5}, 1},
        {"beyond the last", {260, 0}, 3},
        {"before the first", {-30, 0}, 0},
        {"beside the middle, on its far side", {100, 40}, 2},
    };
    for (const Case& c : open)
        EXPECT_EQ(CurveInsertIndex(curve, c.p), c.expected) << c.name;
}

TEST(OutlineEdit, NearestRunsAndStretches)
{
    const Points outline{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
    EXPECT_EQ(FindNearestPoint(outline, GridPoint{11, 4}, 100), 1);
    EXPECT_EQ(FindNearestPoint(outline, GridPoint{500, 500}, 100), -1);
    EXPECT_EQ(OutlineRun(outline, 3, 1, true), (Points{{30, 0}, {40, 0}, {0, 0}, {10, 0}}));
    EXPECT_EQ(OutlineRun(outline, 1, 3, true), (Points{{10, 0}, {20, 0}, {30, 0}}));
    EXPECT_EQ(OutlineRun(outline, 1, 3, false), (Points{{10, 0}, {0, 0}, {40, 0}, {30, 0}}));
    EXPECT_EQ(OutlineRun(outline, 3, 1, false), (Points{{30, 0}, {20, 0}, {10, 0}}));
    EXPECT_TRUE(OutlineRun(outline, -1, 2, true).empty());

    const Points box{{10, 10}, {30, 10}, {30, 20}, {10, 20}};
    const GridBox b{10, 10, 30, 20};
    EXPECT_EQ(StretchOutline(box, b, handleBottomRight, 50, 30), (Points{{10, 10}, {50, 10}, {50, 30}, {10, 30}}));
    EXPECT_EQ(StretchOutline(box, b, handleTopLeft, 0, 0), (Points{{0, 0}, {30, 0}, {30, 20}, {0, 20}}));
    EXPECT_EQ(StretchOutline(box, b, handleTop, 99, 5), (Points{{10, 5}, {30, 5}, {30, 20}, {10, 20}}));
    // Dragged across the opposite edge: the factor is not positive and counts as 1.
    EXPECT_EQ(StretchOutline(box, b, handleRight, 0, 15), box);
}

} // namespace
