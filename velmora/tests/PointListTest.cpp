// The chunked array over the class library's points, as the library's point list holds them.
#include "fw.h"
#include "sarray.hpp"

#include <gtest/gtest.h>

namespace {

TEST(PointList, GrowsCopiesAndEditsInPlace)
{
    CSArray<CPoint> points(5);
    EXPECT_EQ(points.Add(CPoint(1, 2)), 0);
    ASSERT_TRUE(points.SetSize(7));
    EXPECT_EQ(points.GetAt(6), CPoint(0, 0));
    CPoint* p = points.ElementAt(3);
    ASSERT_NE(p, nullptr);
    p->Offset(4, 5);
    EXPECT_EQ(points.GetAt(3), CPoint(4, 5));

    CSArray<CPoint> copy(5);
    EXPECT_EQ(copy.Copy(points), 7u);
    EXPECT_EQ(copy.GetAt(0), CPoint(1, 2));
    EXPECT_EQ(copy.GetAt(3), CPoint(4, 5));
    EXPECT_TRUE(copy.SetAt(6, CPoint(-1, -1)));
    EXPECT_EQ(points.GetAt(6), CPoint(0, 0));
}

} // namespace
