// The index of the point list by value: the first equal point in list order, points added
// later, values that compare equal, and values changed after a point was entered.
#include "PointIndex.h"

#include "RecordTesting.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using recordtest::At;

TEST(PointIndex, FindsTheFirstEqualPointInListOrder)
{
    std::vector<std::unique_ptr<CControlPoint>> points;
    for (int k = 0; k < 1000; k++)
        points.emplace_back(new CControlPoint(At((float)(k % 100), (float)(k / 100))));
    std::vector<CControlPoint*> list;
    for (auto& p : points)
        list.push_back(p.get());
    // The 100th point repeats the first.
    *list[100] = *list[0];
    CPointIndex index;
    index.Build(list.data(), (int)list.size());
    EXPECT_EQ(index.Count(), 1000);
    EXPECT_EQ(index.FindEqual(At(0, 0)), list[0]);
    EXPECT_EQ(index.FindEqual(At(42, 7)), list[742]);
    EXPECT_EQ(index.FindEqual(At(0.5f, 0)), nullptr);
    // Equal is what Equals says, handles included.
    CControlPoint moved = At(42, 7);
    moved.m_fDx1 += 1;
    EXPECT_EQ(index.FindEqual(moved), nullptr);
    // The type, the flag, the selection and the normal are no part of it.
    CControlPoint other = At(42, 7);
    other.m_nType = CControlPoint::pointCurve;
    other.m_nFlag = 0;
    other.m_bSelected = 1;
    other.m_dNormal[2] = 1;
    EXPECT_EQ(index.FindEqual(other), list[742]);
    // -0 is 0.
    CControlPoint negativeZero = At(0, 0);
    negativeZero.m_fX = -0.0f;
    EXPECT_EQ(index.FindEqual(negativeZero), list[0]);

    CControlPoint added = At(0.5f, 0);
    index.Add(&added);
    EXPECT_EQ(index.FindEqual(At(0.5f, 0)), &added);
    index.Add(nullptr);
    EXPECT_EQ(index.Count(), 1001);
    index.Clear();
    EXPECT_EQ(index.FindEqual(At(0, 0)), nullptr);
}

TEST(PointIndex, APointThatMovedIsNeverAnsweredForItsOldValues)
{
    CControlPoint a = At(1, 1), b = At(1, 1);
    CControlPoint* list[] = {&a, &b};
    CPointIndex index;
    index.Build(list, 2);
    a.MoveBy(5, 0);
    EXPECT_EQ(index.FindEqual(At(1, 1)), &b);
    b.MoveBy(5, 0);
    EXPECT_EQ(index.FindEqual(At(1, 1)), nullptr);
    index.Build(list, 2);
    EXPECT_EQ(index.FindEqual(At(6, 1)), &a);
}

} // namespace
