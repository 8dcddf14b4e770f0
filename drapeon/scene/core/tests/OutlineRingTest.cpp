// The ring of an outline part: point edits, the curve's bounds, scaling, and the point,
// segment and section hit tests with their tolerances.
#include "OutlineRing.h"
#include "SceneDoubles.h"

namespace {

class CEmptiedRing : public COutlineRing {
public:
    int m_nEmptied = 0;

protected:
    void OnRingEmptied() override { m_nEmptied++; }
};

class OutlineRing : public SceneTest {
protected:
    // A square of corner points, 0 .. 40 each way, counter-clockwise from the origin.
    void MakeSquare(COutlineRing& ring)
    {
        ring.m_points = {Point(0, 0), Point(40, 0), Point(40, 40), Point(0, 40)};
        for (CControlPoint* p : ring.m_points)
            p->m_nType = CControlPoint::pointCorner;
        ring.RebuildCurve();
    }
};

TEST_F(OutlineRing, PointEdits)
{
    CEmptiedRing ring;
    EXPECT_EQ(ring.NextPointIndex(0), -1);
    EXPECT_EQ(ring.GetPoint(0), nullptr);
    CControlPoint* a = Point(0, 0);
    ASSERT_TRUE(ring.InsertPointAt(a, 0));
    EXPECT_EQ(a->m_nType, CControlPoint::pointCurveToggled);
    EXPECT_EQ(ring.NextPointIndex(0), -1); // one point
    CControlPoint *b = Point(1, 0), *c = Point(2, 0);
    EXPECT_FALSE(ring.InsertPointAt(b, 2)); // count + 1
    EXPECT_FALSE(ring.InsertPointAt(b, -1));
    EXPECT_FALSE(ring.InsertPointAt(nullptr, 0));
    ASSERT_TRUE(ring.InsertPointAt(b, 1)); // the count appends
    ASSERT_TRUE(ring.InsertPointAt(c, 1)); // before index 1
    EXPECT_EQ(ring.m_points, CPointRow({a, c, b}));
    EXPECT_EQ(ring.NextPointIndex(2), 0);
    EXPECT_EQ(ring.NextPointIndex(0), 1);
    EXPECT_EQ(ring.GetPoint(2), b);
    EXPECT_EQ(ring.GetPoint(3), nullptr);
    EXPECT_EQ(ring.GetPoint(-1), nullptr);
    int index = 7;
    EXPECT_TRUE(ring.FindPoint(b, &index));
    EXPECT_EQ(index, 2);
    CControlPoint stranger;
    EXPECT_FALSE(ring.FindPoint(&stranger, &index));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(ring.HoldsPoint(c));
    EXPECT_FALSE(ring.HoldsPoint(&stranger));

    EXPECT_FALSE(ring.RemovePointAt(3));
    ASSERT_TRUE(ring.RemovePointAt(0));
    ASSERT_TRUE(ring.RemovePointAt(0));
    EXPECT_EQ(ring.m_nEmptied, 0);
    ASSERT_TRUE(ring.RemovePointAt(0));
    EXPECT_EQ(ring.m_nEmptied, 1);
    EXPECT_FALSE(ring.RemovePointAt(0));
}

TEST_F(OutlineRing, TheCurveAndItsBounds)
{
    COutlineRing ring;
    float minX, minY, maxX, maxY;
    EXPECT_FALSE(ring.GetCurveBounds(&minX, &minY, &maxX, &maxY));
    MakeSquare(ring);
    ASSERT_EQ(ring.m_curve.size(), 4u); // corners as they are
    ASSERT_TRUE(ring.GetCurveBounds(&minX, &minY, &maxX, &maxY));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxX, 40);
    EXPECT_EQ(maxY, 40);
    // A curve point rounds the boundary: the spline passes through it.
    ring.m_points[2]->m_nType = CControlPoint::pointCurve;
    ring.SetPoints(ring.m_points);
    EXPECT_GT(ring.m_curve.size(), 10u);
    ring.ScaleAbout(ClickAt(0, 0), 0.5f, 2);
    EXPECT_FLOAT_EQ(ring.m_points[2]->m_fX, 20);
    EXPECT_FLOAT_EQ(ring.m_points[2]->m_fY, 80);
    EXPECT_FLOAT_EQ(ring.m_points[2]->m_fZ, 0);
}

TEST_F(OutlineRing, ASegmentHitReachesFurtherThanAPointHit)
{
    for (float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        SetZoom(zoom);
        COutlineRing ring;
        MakeSquare(ring);
        int index = -1;
        // 2.5 / zoom beside the corner at (40, 0): on the segment, not on the point.
        const CControlPoint nearCorner = ClickAt(40 + 2.5f / zoom, 20);
        EXPECT_FALSE(ring.HitPoint(nearCorner, &index));
        ASSERT_TRUE(ring.HitSegment(nearCorner, &index));
        EXPECT_EQ(index, 1); // the right side, from (40, 0) to (40, 40)
        EXPECT_FALSE(ring.HitSegment(ClickAt(40 + 3.5f / zoom, 20), &index));
        ASSERT_TRUE(ring.HitPoint(ClickAt(40 + 1.5f / zoom, 0), &index));
        EXPECT_EQ(index, 1);
        ASSERT_TRUE(ring.HitSegment(ClickAt(20, 40 - 2.9f / zoom), &index));
        EXPECT_EQ(index, 2);
        EXPECT_FALSE(ring.HitSegment(ClickAt(20, 20), &index));
    }
}

TEST_F(OutlineRing, ASlantedSegmentIsHitByItsDistance)
{
    COutlineRing ring;
    ring.m_points = {Point(0, 0), Point(30, 30), Point(0, 30)};
    ring.RebuildCurve();
    int index = -1;
    EXPECT_TRUE(ring.HitSegment(ClickAt(16, 14), &index)); // 1.4 from the diagonal
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(ring.HitSegment(ClickAt(18, 12), &index)); // 4.2 from it
    // Near an end, beyond the spans: closer than 2 to the first point of a pair.
    EXPECT_TRUE(ring.HitSegment(ClickAt(-1.5f, -0.5f), &index));
}

TEST_F(OutlineRing, AStraightSectionIsCollectedWithinTwoUnits)
{
    COutlineRing ring;
    MakeSquare(ring);
    SetZoom(4); // the straight test is in model units, whatever the zoom
    CPointRow section;
    ASSERT_TRUE(ring.CollectSectionAt(ClickAt(20, 1.9f), &section));
    EXPECT_EQ(section, CPointRow({ring.m_points[0], ring.m_points[1]}));
    EXPECT_EQ(ring.m_section, section);
    ASSERT_TRUE(ring.CollectSectionAt(ClickAt(-1.5f, 20), &section));
    EXPECT_EQ(section, CPointRow({ring.m_points[3], ring.m_points[0]}));
    section.clear();
    EXPECT_FALSE(ring.CollectSectionAt(ClickAt(20, 2.1f), &section));
    EXPECT_FALSE(ring.CollectSectionAt(ClickAt(50, 1), &section)); // beyond the segment's span
    EXPECT_TRUE(section.empty());
    ring.ClearSpareList();
    EXPECT_TRUE(ring.m_section.empty());
}

TEST_F(OutlineRing, ACurvedSectionRunsBetweenTwoCorners)
{
    COutlineRing ring;
    MakeSquare(ring);
    // A curve point in the middle of the top: the section runs corner, curve point, corner.
    CControlPoint* top = Point(20, 45);
    top->m_nType = CControlPoint::pointCurve;
    ring.m_points.insert(ring.m_points.begin() + 3, top);
    CPointRow section;
    ASSERT_TRUE(ring.CollectSectionAt(ClickAt(25, 45), &section));
    EXPECT_EQ(section, CPointRow({ring.m_points[2], top, ring.m_points[4]}));
    EXPECT_FALSE(ring.CollectSectionAt(ClickAt(25, 48), &section));
    // The first point is made a corner.
    ring.m_points[0]->m_nType = CControlPoint::pointCurve;
    ASSERT_TRUE(ring.CollectSectionAt(ClickAt(20, 0.5f), &section));
    EXPECT_EQ(ring.m_points[0]->m_nType, CControlPoint::pointCorner);
}

// The move tool drags an outline by its points that a neighbour does not share.
TEST_F(OutlineRing, OnlyAnOutlineSharingTwoPointsMovesItsOthers)
{
    COutlineRing moving, neighbour;
    CControlPoint *a = Point(0, 0), *b = Point(10, 0), *c = Point(10, 10), *d = Point(5, 15), *e = Point(0, 10);
    moving.m_points = {a, b, c, d, e};
    neighbour.m_points = {b, Point(20, 0), Point(20, 10)};
    EXPECT_FALSE(MoveUnsharedOutlinePoints(&moving, &neighbour, 3, 4)); // one shared point
    EXPECT_EQ(a->m_fX, 0);
    EXPECT_EQ(c->m_fX, 10);
    neighbour.m_points.push_back(c);
    ASSERT_TRUE(MoveUnsharedOutlinePoints(&moving, &neighbour, 3, 4));
    EXPECT_EQ(b->m_fX, 10); // shared: stays
    EXPECT_EQ(c->m_fY, 10);
    EXPECT_EQ(a->m_fX, 3);
    EXPECT_EQ(a->m_fY, 4);
    EXPECT_EQ(d->m_fX, 8);
    EXPECT_EQ(e->m_fY, 14);
    EXPECT_FALSE(moving.m_curve.empty()); // rebuilt
    EXPECT_FALSE(MoveUnsharedOutlinePoints(nullptr, &neighbour, 1, 1));

    EXPECT_TRUE(OutlineHasBothPoints(&moving, a, b));
    EXPECT_FALSE(OutlineHasBothPoints(&moving, a, Point(99, 99)));
    COutlineRing twice;
    twice.m_points = {a, a, b};
    EXPECT_FALSE(OutlineHasBothPoints(&twice, a, b)); // three entries
    EXPECT_FALSE(OutlineHasBothPoints(nullptr, a, b));
}

} // namespace
