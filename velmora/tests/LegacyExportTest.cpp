// The older text functions and the geometry exports through the header and the import
// library, as an outside caller would use them: a big font in a folder with a Chinese name,
// the library's one point list, drawing on a device context, and "ke.txt" in the current folder.
#include "Canvas.h"
#include "ShxFixtures.h"
#include "Velmora.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shxtest;

namespace {

const CRect kNoFit(0, 0, 0, 0);

std::string Pairs(const CSArray<CPoint>& list)
{
    std::vector<int> xs, ys;
    for (uint32_t i = 0; i < list.GetSize(); ++i) {
        xs.push_back(list.GetAt(i).x);
        ys.push_back(list.GetAt(i).y);
    }
    return DescribePairs(xs.data(), ys.data(), (int)xs.size());
}

class LegacyExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxCreateFolder(m_temp / "字体"));
        m_strFont = m_temp / "字体\\大字体.shx";
        ASSERT_TRUE(AfxTestWriteFile(m_strFont, BigFont(4, 1, LegacyTextGlyphs())));
    }
    void TearDown() override { FreeTempMem(); }

    // The library's list, emptied and filled with the given points.
    CSArray<CPoint>& ListOf(std::initializer_list<CPoint> points)
    {
        CSArray<CPoint>* pList = PointsCoordinatesOfString("", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0);
        EXPECT_NE(pList, nullptr);
        for (const CPoint& p : points)
            pList->Add(p);
        return *pList;
    }

    CTempFolder m_temp;
    CString m_strFont;
};

// ---- geometry

TEST(GeometryExport, Points)
{
    EXPECT_EQ(PointAfterRotate(CPoint(1000, 0), 90, true), CPoint(0, 1000));
    EXPECT_EQ(PointAfterRotate(CPoint(-3, 5), 45, false), CPoint(-2, 5));
    EXPECT_EQ(PointAfterRotate(CPoint(2, 2), 180, true), CPoint(-1, -1));
    EXPECT_EQ(MiddlePoint(CPoint(-3, 0), CPoint(0, 0)), CPoint(-1, 0));
    EXPECT_EQ(MiddlePoint(CPoint(1, 1), CPoint(2, 2)), CPoint(1, 1));
    EXPECT_EQ(CenterPoint(CPoint(0, 0), CPoint(10, 0), CPoint(0, 10)), CPoint(5, 5));
    EXPECT_EQ(CenterPoint(CPoint(10, 10), CPoint(20, 10), CPoint(10, 20)), CPoint(15, 15));
    EXPECT_EQ(CenterPoint(CPoint(1, 1), CPoint(2, 2), CPoint(3, 3)), CPoint(0, 0));
    EXPECT_EQ(CenterPoint(CPoint(0, 0), CPoint(60000, 0), CPoint(0, 60000)), CPoint(30000, 30000));
}

TEST(GeometryExport, SolverAndStartAngle)
{
    double a[] = {2, 1, 1, 3};
    double b[] = {3, 5};
    EXPECT_EQ(agaus(a, b, 2), 1);
    EXPECT_NEAR(b[0], 0.8, 1e-12);
    EXPECT_NEAR(b[1], 1.4, 1e-12);
    double singular[] = {1, 2, 2, 4};
    double b2[] = {1, 1};
    EXPECT_EQ(agaus(singular, b2, 2), 0);
    EXPECT_EQ(agaus(a, b, 0), 0);
    EXPECT_EQ(agaus(nullptr, nullptr, 2), 0);

    EXPECT_DOUBLE_EQ(GetStartAngle(10, 0, 180, 1), 180);
    EXPECT_DOUBLE_EQ(GetStartAngle(10, 0, 180, -1), 180);
    EXPECT_DOUBLE_EQ(GetStartAngle(0, 10, 90, 1), -45);
    EXPECT_DOUBLE_EQ(GetStartAngle(0, 10, 90, -1), 225);
    EXPECT_DOUBLE_EQ(GetStartAngle(3, 4, 90, 0), 0);
}

// ---- the text functions

TEST_F(LegacyExport, TextsGiveSegmentPairsInTheLibrarysList)
{
    CSArray<CPoint>* pList = PointsCoordinatesOfString("A!", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(Pairs(*pList), "0,0 0,333; 0,333 333,333; 2333,0 2333,666");
    EXPECT_EQ(PointsCoordinatesOfString("\xB0\xA1", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0), pList);
    EXPECT_EQ(Pairs(*pList), "0,0 999,0");
    EXPECT_EQ(PointsCoordinatesOfString("\xB0", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0), pList);
    EXPECT_EQ(Pairs(*pList), "0,0 1332,0");
    PointsCoordinatesOfString("A B", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0);
    EXPECT_EQ(Pairs(*pList), "0,0 0,333; 0,333 333,333; 2333,0 2333,333");
    EXPECT_EQ(PointsCoordinatesOfCharacter("BB", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0), pList);
    EXPECT_EQ(Pairs(*pList), "666,0 666,333; 668,0 668,333");
    // Nothing of the text call is left behind.
    EXPECT_EQ(LocationOfCharacterInsShxFile(0xA3C1), -1);
}

TEST_F(LegacyExport, FittedTextFillsTheRectangleUpsideDown)
{
    CSArray<CPoint>* pList = PointsCoordinatesOfString("A!", m_strFont, CPoint(0, 0), CRect(10, 20, 110, 220), 0, 1, 0);
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->GetSize(), 6u);
    EXPECT_EQ(pList->GetAt(0), CPoint(10, 220));
    EXPECT_EQ(pList->GetAt(5), CPoint(110, 20));
}

TEST_F(LegacyExport, EmptyTextGivesAnEmptyListThatNothingActsOn)
{
    CSArray<CPoint>* pList = PointsCoordinatesOfString("", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetSize(), 0u);
    EXPECT_EQ(PointsCoordinatesRotate(CPoint(0, 0), 90), 0);
    EXPECT_EQ(PointsCoordinatesStretch(CRect(0, 0, 10, 10)), 0);
    CCanvas canvas;
    EXPECT_FALSE(DrawShxFormatText(canvas.Dc()));
}

TEST_F(LegacyExport, FontThatDoesNotLoadGivesNullAndKeepsTheList)
{
    CSArray<CPoint>* pList = PointsCoordinatesOfString("!", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0);
    ASSERT_NE(pList, nullptr);
    const CString strMissing = m_temp / "missing.shx";
    EXPECT_EQ(PointsCoordinatesOfString("A", strMissing, CPoint(0, 0), kNoFit, 0, 1, 0), nullptr);
    EXPECT_EQ(PointsCoordinatesOfCharacter("A", "", CPoint(0, 0), kNoFit, 0, 1, 0), nullptr);
    EXPECT_EQ(Pairs(*pList), "0,0 0,666");
    // The array form still copies and returns the list, holding the last result.
    CSArray<CPoint> out(5);
    out.Add(CPoint(7, 7));
    EXPECT_EQ(PointsCoordinatesArrayOfString("A", strMissing, CPoint(0, 0), kNoFit, 0, 1, 0, &out), pList);
    EXPECT_EQ(Pairs(out), "0,0 0,666");
    EXPECT_EQ(PointsCoordinatesArrayOfString("!!", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0, &out), pList);
    EXPECT_EQ(Pairs(out), "0,0 0,666; 2000,0 2000,666");
    EXPECT_EQ(PointsCoordinatesArrayOfString("!", m_strFont, CPoint(0, 0), kNoFit, 0, 1, 0, nullptr), pList);
}

TEST_F(LegacyExport, DamagedIndexIsRefused)
{
    std::string bytes = BigFont(4, 1, LegacyTextGlyphs());
    const CString strShort = m_temp / "short.shx";
    ASSERT_TRUE(AfxTestWriteFile(strShort, bytes.substr(0, 31 + 4 + 8 * 6 - 1)));
    EXPECT_FALSE(ShxFileDataToMem(strShort));
    EXPECT_FALSE(ShxFileDataToMem(""));
    EXPECT_FALSE(ShxFileDataToMem(m_temp.Path()));
    EXPECT_EQ(PointsCoordinatesOfString("A", strShort, CPoint(0, 0), kNoFit, 0, 1, 0), nullptr);
}

TEST_F(LegacyExport, RotateStretchAndDrawActOnTheList)
{
    CSArray<CPoint>& list = ListOf({CPoint(1000, 0), CPoint(-3, 0)});
    EXPECT_EQ(PointsCoordinatesRotate(CPoint(0, 0), 0), 1);
    EXPECT_EQ(list.GetAt(0), CPoint(1000, 0));
    EXPECT_EQ(list.GetAt(1), CPoint(-2, 0));
    EXPECT_EQ(PointsCoordinatesRotate(CPoint(0, 0), 90), 1);
    EXPECT_EQ(list.GetAt(0), CPoint(0, 1000));
    EXPECT_EQ(PointsCoordinatesStretch(kNoFit), 2);
    EXPECT_EQ(list.GetAt(0), CPoint(0, 1000));
    EXPECT_EQ(PointsCoordinatesStretch(CRect(0, 0, 40, 20)), 1);
    EXPECT_EQ(Pairs(list), "0,0 0,20");

    // Five points: two segments; the fifth has no partner and is not drawn.
    ListOf({CPoint(5, 5), CPoint(40, 5), CPoint(5, 20), CPoint(40, 20), CPoint(5, 50)});
    CCanvas canvas;
    ASSERT_TRUE(DrawShxFormatText(canvas.Dc()));
    EXPECT_TRUE(canvas.Ink(20, 5));
    EXPECT_TRUE(canvas.Ink(20, 20));
    EXPECT_FALSE(canvas.InkNear(22, 35));
    EXPECT_FALSE(canvas.Ink(5, 50));
    EXPECT_FALSE(canvas.InkNear(22, 12));
}

TEST_F(LegacyExport, CallerDrivesTheLowerExportsItself)
{
    std::string bytes = BigFont(4, 1, {{0x41, Raw({0x14})}, {0xB0A1, Raw({0x10, 5, 0x10, 7, 0x41, 6, 0x18})}});
    const CString strFont = m_temp / "字体\\sub.shx";
    ASSERT_TRUE(AfxTestWriteFile(strFont, bytes));
    CSArray<CPoint>& list = ListOf({});
    ASSERT_TRUE(ShxFileDataToMem(strFont));
    EXPECT_EQ(LocationOfCharacterInsShxFile(0xB0A1), (int)(bytes.size() - 7));
    EXPECT_EQ(LocationOfCharacterInsShxFile(0xB0A2), -1);
    // No text function made a point stack: codes 5 and 6 work on one of their own.
    EXPECT_EQ(PointsCoordinates(strFont, CPoint(100, 0), CPoint(0, 50), 0, 1, 0), 2);
    EXPECT_EQ(Pairs(list), "100,50 433,50; 433,50 766,50; 766,50 766,383; 433,50 100,50");
    EXPECT_EQ(PointsCoordinates(m_temp / "none.shx", CPoint(0, 0), CPoint(0, 0), 0, 1, 0), 0);
    EXPECT_EQ(list.GetSize(), 8u);
    FreeTempMem();
    FreeTempMem();
    EXPECT_EQ(LocationOfCharacterInsShxFile(0xB0A1), -1);
}

TEST_F(LegacyExport, EarlierInterpreterWaitsForPenDown)
{
    const CString strFont = m_temp / "字体\\early.shx";
    ASSERT_TRUE(AfxTestWriteFile(strFont, BigFont(4, 1, {{0xB0A1, Raw({0x10, 1, 0x10, 14, 0x14})}})));
    CSArray<CPoint>& list = ListOf({});
    ASSERT_TRUE(ShxFileDataToMem(strFont));
    LocationOfCharacterInsShxFile(0xB0A1);
    EXPECT_EQ(PointsCoordinates_back(strFont, CPoint(0, 0), CPoint(0, 0), 0, 1, 0), 2);
    EXPECT_EQ(Pairs(list), "0,0 666,0; 666,0 666,333");
}

class DebugExport : public LegacyExport {
protected:
    void SetUp() override
    {
        LegacyExport::SetUp();
        m_strPrevious = AfxGetCurrentDirectory();
        ASSERT_TRUE(AfxSetCurrentDirectory(m_temp.Path()));
        ASSERT_TRUE(ShxFileDataToMem(m_strFont));
        LocationOfCharacterInsShxFile(0xB0A1);
    }
    void TearDown() override
    {
        AfxSetCurrentDirectory(m_strPrevious);
        LegacyExport::TearDown();
    }
    CString m_strPrevious;
};

TEST_F(DebugExport, ReadsItsProgramFromKeTxtAtEveryCall)
{
    CSArray<CPoint>& list = ListOf({});
    ASSERT_TRUE(AfxTestWriteFile(m_temp / "ke.txt", "*B0A1,4,test\r\n014,8,(-4,-7),7,065,014\r\n"));
    EXPECT_EQ(PointsCoordinates_Debug(m_strFont, CPoint(0, 0), CPoint(0, 0), 0, 1, 0), 0);
    EXPECT_EQ(Pairs(list), "0,0 0,333; 0,333 -1331,-1997; -1331,-1997 -1331,-1664");
    ASSERT_TRUE(AfxTestWriteFile(m_temp / "ke.txt", "*B0A1,4,test\n2,014,8,(-4,-7),0\n"));
    list.RemoveAll();
    EXPECT_EQ(PointsCoordinates_Debug(m_strFont, CPoint(0, 0), CPoint(0, 0), 0, 1, 0), 0);
    EXPECT_EQ(list.GetSize(), 0u);
}

TEST_F(DebugExport, MissingKeTxtOrFontDrawsNothing)
{
    CSArray<CPoint>& list = ListOf({});
    EXPECT_EQ(PointsCoordinates_Debug(m_strFont, CPoint(0, 0), CPoint(0, 0), 0, 1, 0), 0);
    ASSERT_TRUE(AfxTestWriteFile(m_temp / "ke.txt", "x\n0x10"));
    EXPECT_EQ(PointsCoordinates_Debug(m_temp / "none.shx", CPoint(0, 0), CPoint(0, 0), 0, 1, 0), 0);
    EXPECT_EQ(list.GetSize(), 0u);
}

} // namespace
