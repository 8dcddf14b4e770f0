#include "fw.h"

#include <gtest/gtest.h>

TEST(CRect, Arithmetic)
{
    CRect r(10, 20, 110, 70);
    EXPECT_EQ(r.Width(), 100);
    EXPECT_EQ(r.Height(), 50);
    EXPECT_EQ(r.CenterPoint(), CPoint(60, 45));
    r.OffsetRect(CPoint(-10, -20));
    EXPECT_EQ(r, CRect(0, 0, 100, 50));
    r.InflateRect(1, 2);
    EXPECT_EQ(r, CRect(-1, -2, 101, 52));
    CRect n(5, 5, 1, 1);
    n.NormalizeRect();
    EXPECT_EQ(n, CRect(1, 1, 5, 5));
    EXPECT_EQ(CRect(0, 0, 10, 10) & CRect(5, 5, 20, 20), CRect(5, 5, 10, 10));
    EXPECT_EQ(CRect(0, 0, 10, 10) | CRect(5, 5, 20, 20), CRect(0, 0, 20, 20));
    EXPECT_TRUE(CRect(0, 0, 10, 10).PtInRect(CPoint(0, 0)));
    EXPECT_FALSE(CRect(0, 0, 10, 10).PtInRect(CPoint(10, 0)));
    EXPECT_EQ(CPoint(5, 7) - CPoint(1, 2), CSize(4, 5));
    r.TopLeft() = CPoint(3, 4);
    EXPECT_EQ(r.left, 3);
}

TEST(CTime, DosDateAndTime)
{
    // 2024-03-15 13:45:30 as DOS date and time.
    WORD date = (WORD)(((2024 - 1980) << 9) | (3 << 5) | 15);
    WORD time = (WORD)((13 << 11) | (45 << 5) | (30 / 2));
    CTime t(date, time);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 15);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 45);
    EXPECT_EQ(t.GetSecond(), 30);
    EXPECT_EQ(t.Format("%Y-%m-%d %H:%M:%S"), CString("2024-03-15 13:45:30"));
    SYSTEMTIME st;
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(CTime(st), t);
    EXPECT_EQ((t + CTimeSpan(1, 0, 0, 0)).GetDay(), 16);
}
