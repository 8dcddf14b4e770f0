// kzr_TextPloterFormat as Plotrax calls it: texts with their exact segment pairs from the layout
// fonts, the fonts folders, the current folder and the buffer's capacity (its rate: velmora_bench).
#include "FontFolderFixture.h"
#include "ShxFixtures.h"
#include "Velmora.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace shxtest;

namespace {

// Plotrax's shared stroke buffer, with a guard beyond it.
struct CStrokeBuffer {
    static const int kGuard = 16;
    std::vector<int> xs = std::vector<int>(kVelmoraMaxPlotPoints + kGuard, 7777);
    std::vector<int> ys = std::vector<int>(kVelmoraMaxPlotPoints + kGuard, 7777);
    int count = 0;

    bool GuardIntact() const
    {
        for (int i = kVelmoraMaxPlotPoints; i < kVelmoraMaxPlotPoints + kGuard; ++i)
            if (xs[(size_t)i] != 7777 || ys[(size_t)i] != 7777)
                return false;
        return true;
    }
    std::string Pairs() const { return DescribePairs(xs.data(), ys.data(), count); }
};

bool Plot(CStrokeBuffer& b, const char* text, const char* bigFont, const char* folder, int x, int y, double width,
          double height, double spacing, double angle, double factor)
{
    return kzr_TextPloterFormat(b.count, b.xs.data(), b.ys.data(), text, bigFont, folder, x, y, width, height, spacing,
                                angle, factor);
}

class PlotterExport : public FontFolderTest {};

struct PlotCase {
    const char* name;
    const char* text;
    double angle, factor;
    const char* expected;
};

void PrintTo(const PlotCase& c, std::ostream* os) { *os << c.name; }

class PlottedText : public PlotterExport, public ::testing::WithParamInterface<PlotCase> {};

// Characters 0.5 wide, 0.75 high and 0.25 apart, at (1000, 2000): 5000 by 7500 units each.
TEST_P(PlottedText, SegmentPairs)
{
    const PlotCase& c = GetParam();
    CStrokeBuffer b;
    ASSERT_TRUE(Plot(b, c.text, "Big.shx", m_strFolder, 1000, 2000, 0.5, 0.75, 0.25, c.angle, c.factor));
    EXPECT_EQ(b.Pairs(), c.expected);
}

const PlotCase kPlotCases[] = {
    {"ASCII", "OO", 0, 1,
     "1000,2000 6000,2000; 6000,2000 6000,9500; 6000,9500 1000,9500; 1000,9500 1000,2000; "
     "8500,2000 13500,2000; 13500,2000 13500,9500; 13500,9500 8500,9500; 8500,9500 8500,2000"},
    {"GBK double-byte character two cells wide", "\xB0\xA1", 0, 1,
     "1000,2000 13500,2000; 13500,2000 13500,9500; 13500,9500 1000,9500; 1000,9500 1000,2000"},
    {"GBK and ASCII share the rectangle by glyph", "\xB0\xA1O", 0, 1,
     "1000,2000 9750,2000; 9750,2000 9750,9500; 9750,9500 1000,9500; 1000,9500 1000,2000; "
     "12250,2000 16625,2000; 16625,2000 16625,9500; 16625,9500 12250,9500; 12250,9500 12250,2000"},
    // Counter-clockwise about the anchor; 1000 + 5000 cos 90 lies a hair above 1000.
    {"rotated", "O", 90, 1,
     "1000,2000 1000,7000; 1000,7000 -6500,7000; -6500,7000 -6500,2000; -6500,2000 1000,2000"},
    {"scaled about the anchor", "O", 0, 2,
     "1000,2000 11000,2000; 11000,2000 11000,17000; 11000,17000 1000,17000; 1000,17000 1000,2000"},
};

INSTANTIATE_TEST_SUITE_P(Plotter, PlottedText, ::testing::ValuesIn(kPlotCases));

TEST_F(PlotterExport, TextsThatGiveNoStrokes)
{
    CStrokeBuffer b;
    b.count = 5;
    EXPECT_FALSE(Plot(b, "", "Big.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_EQ(b.count, 5); // untouched
    EXPECT_FALSE(Plot(b, nullptr, "Big.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_EQ(b.count, 5);
    EXPECT_FALSE(Plot(b, "   ", "Big.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_EQ(b.count, 0);
    b.count = 5;
    EXPECT_FALSE(Plot(b, "OO", "Big.shx", m_temp / "none\\", 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_EQ(b.count, 0);
    // No big font: double-byte characters draw nothing, the others still do.
    EXPECT_FALSE(Plot(b, "\xB0\xA1", "Japanese.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_TRUE(Plot(b, "\xB0\xA1O", "Japanese.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_EQ(b.count, 8);
    EXPECT_TRUE(b.GuardIntact());
}

TEST_F(PlotterExport, ArcsComeAsChainedSegments)
{
    CStrokeBuffer b;
    // The quarter arc left of the pen, stretched to 5000 by 7500: sixteen segments.
    ASSERT_TRUE(Plot(b, "C", "Big.shx", m_strFolder, 1000, 2000, 0.5, 0.75, 0.25, 0, 1));
    ASSERT_EQ(b.count, 32);
    EXPECT_EQ(b.xs[0], 6000);
    EXPECT_EQ(b.ys[0], 2000);
    EXPECT_EQ(b.xs[31], 1000);
    EXPECT_EQ(b.ys[31], 9500);
    for (int i = 2; i < b.count; i += 2) {
        EXPECT_EQ(b.xs[(size_t)i], b.xs[(size_t)i - 1]);
        EXPECT_EQ(b.ys[(size_t)i], b.ys[(size_t)i - 1]);
    }
}

TEST_F(PlotterExport, ListIsEmptiedAfterTheCopy)
{
    CStrokeBuffer b;
    ASSERT_TRUE(Plot(b, "OO", "Big.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    _FontDispPurpoAdjParam block(0, 0);
    _FontDispPurpoAdjParam::AssignField(block.text, " ");
    CSArray<Vertex>* pList = ShapePointsArr(block);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->GetSize(), 0u);
}

TEST_F(PlotterExport, NeverWritesMoreThanTheBufferHolds)
{
    // A glyph of 240 segments: 255 of them need 122400 entries.
    std::vector<int> zigzag = {2, 1};
    for (int i = 0; i < 120; ++i) {
        zigzag.push_back(0x14);
        zigzag.push_back(0x1C);
    }
    zigzag.push_back(0);
    std::string def(1, '\0');
    for (int v : zigzag)
        def += (char)v;
    ASSERT_TRUE(AfxTestWriteFile(m_temp / "English.shx", ShapesFile(4, 0, {{'Z', def}})));
    CStrokeBuffer b;
    ASSERT_TRUE(Plot(b, std::string(400, 'Z').c_str(), "Big.shx", m_strFolder, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_EQ(b.count, kVelmoraMaxPlotPoints);
    EXPECT_TRUE(b.GuardIntact());
}

TEST_F(PlotterExport, RelativeFoldersMeanTheFolderCurrentAtTheCall)
{
    CString strSub = m_temp / "sub";
    ASSERT_TRUE(AfxCreateFolder(strSub));
    ASSERT_TRUE(AfxTestWriteFile(strSub + "\\English.shx", LayoutBaseFont()));
    const CString strBefore = AfxGetCurrentDirectory();
    ASSERT_TRUE(AfxSetCurrentDirectory(m_temp.Path()));
    CStrokeBuffer b;
    EXPECT_TRUE(Plot(b, "O", "", "sub\\", 0, 0, 0.5, 0.75, 0.25, 0, 1));
    EXPECT_EQ(b.count, 8);
    // The export made the fonts folder current only while it ran.
    EXPECT_EQ(AfxGetCurrentDirectory(), m_temp.Path());
    AfxSetCurrentDirectory(strBefore);
}

// The fonts installed beside the library, as Plotrax names them.
TEST(PlotterFontsFolder, FontsBesideTheLibrary)
{
    const CString strLibrary = AfxGetModuleFileName(GetModuleHandleW(L"Velmora.dll"));
    const CString strFonts = strLibrary.Left(strLibrary.ReverseFind('\\') + 1) + "fonts\\";
    CStrokeBuffer relative, absolute, fullWidth;
    ASSERT_TRUE(Plot(relative, "AB", "", "fonts", 0, 0, 0.4, 0.7, 0.3, 0, 1));
    ASSERT_TRUE(Plot(absolute, "AB", "TavoFont.shx", strFonts, 0, 0, 0.4, 0.7, 0.3, 0, 1));
    EXPECT_GT(relative.count, 6);
    EXPECT_EQ(relative.Pairs(), absolute.Pairs());
    // The big font draws the full-width forms with the same strokes; a double-byte character
    // takes two cells and one spacing.
    ASSERT_TRUE(Plot(fullWidth, "\xA3\xC1", "", "fonts", 0, 0, 0.5, 0.75, 0.25, 0, 1));
    CStrokeBuffer a;
    ASSERT_TRUE(Plot(a, "A", "", "fonts", 0, 0, 1.25, 0.75, 0.25, 0, 1));
    EXPECT_EQ(fullWidth.count, 6);
    EXPECT_EQ(fullWidth.Pairs(), a.Pairs());
}

} // namespace
