#include "fw.h"

#include <gtest/gtest.h>

TEST(CArray, InsertRemoveAndGrow)
{
    CArray<int, int> a;
    for (int i = 0; i < 5; ++i)
        a.Add(i);
    a.InsertAt(1, 9, 2);
    a.RemoveAt(4, 2);
    std::vector<int> got(a.GetData(), a.GetData() + a.GetSize());
    EXPECT_EQ(got, (std::vector<int>{0, 9, 9, 1, 4}));
    a.SetAtGrow(7, 5);
    EXPECT_EQ(a.GetSize(), 8);
    EXPECT_EQ(a[6], 0);
    a.InsertAt(0, a[7]); // element of itself
    EXPECT_EQ(a[0], 5);
    a.RemoveAt(20);      // out of range: nothing
    EXPECT_EQ(a.GetUpperBound(), 8);
    CStringArray s;
    s.Add("b");
    s.InsertAt(0, CString("a"));
    EXPECT_EQ(s[0] + s[1], CString("ab"));
}

TEST(CList, PositionsWalkBothWays)
{
    CList<int, int> l;
    l.AddTail(2);
    l.AddHead(1);
    POSITION p3 = l.AddTail(3);
    l.InsertBefore(p3, 25);
    l.InsertAfter(nullptr, 4);  // null: at the tail
    l.InsertBefore(nullptr, 0); // null: at the head
    std::vector<int> fwd, back;
    for (POSITION p = l.GetHeadPosition(); p;)
        fwd.push_back(l.GetNext(p));
    for (POSITION p = l.GetTailPosition(); p;)
        back.push_back(l.GetPrev(p));
    EXPECT_EQ(fwd, (std::vector<int>{0, 1, 2, 25, 3, 4}));
    EXPECT_EQ(back, (std::vector<int>{4, 3, 25, 2, 1, 0}));
    l.RemoveAt(l.Find(25));
    EXPECT_EQ(l.GetAt(l.FindIndex(3)), 3);
    EXPECT_EQ(l.RemoveHead(), 0);
    EXPECT_EQ(l.RemoveTail(), 4);
    EXPECT_EQ(l.GetCount(), 3);
    EXPECT_EQ(l.FindIndex(3), nullptr);
}

TEST(CMap, LookupRemoveAndIterateEveryEntry)
{
    CMapStringToPtr m;
    int values[100];
    for (int i = 0; i < 100; ++i) {
        CString k;
        k.Format("款%d", i);
        m[k] = &values[i];
    }
    void* v = nullptr;
    EXPECT_TRUE(m.Lookup("款42", v));
    EXPECT_EQ(v, &values[42]);
    EXPECT_TRUE(m.RemoveKey("款42"));
    EXPECT_FALSE(m.Lookup("款42", v));
    EXPECT_FALSE(m.RemoveKey("款42"));
    int seen = 0;
    for (POSITION p = m.GetStartPosition(); p;) {
        CString k;
        m.GetNextAssoc(p, k, v);
        ++seen;
    }
    EXPECT_EQ(seen, 99);
    m.RemoveAll();
    EXPECT_EQ(m.GetStartPosition(), nullptr);

    CMap<int, int, CString, LPCTSTR> im;
    im.SetAt(3, "three");
    CString s;
    EXPECT_TRUE(im.Lookup(3, s));
    EXPECT_EQ(s, CString("three"));
}
