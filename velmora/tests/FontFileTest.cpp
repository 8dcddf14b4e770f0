// Fonts loaded from files by GBK path.
#include "ShxFixtures.h"
#include "ShxFont.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

using namespace shxtest;

namespace {

TEST(FontFile, LoadsBothSlotsFromAChineseFolder)
{
    CTempFolder temp;
    CString folder = temp / "字体";
    ASSERT_TRUE(AfxCreateFolder(folder));
    CString big = folder + "\\汉字.shx", base = folder + "\\English.shx";
    ASSERT_TRUE(AfxTestWriteFile(big, BigFont(4, 0, {{0xB0A1, Def({2, 1, 0x10, 0})}})));
    ASSERT_TRUE(AfxTestWriteFile(base, ShapesFile(4, 0, {{'A', Def({2, 1, 0x14, 0})}})));
    CShxFont font;
    int slot = 0;
    EXPECT_TRUE(font.Load(big, &slot));
    EXPECT_EQ(slot, 1);
    EXPECT_TRUE(font.Load(base, &slot));
    EXPECT_EQ(slot, 2);
    EXPECT_EQ(font.GetBigPath(), std::string((LPCTSTR)big));
    // The bytes were read at load: the files may go away.
    AfxDeleteFile(big);
    AfxDeleteFile(base);
    CShxGroup group;
    EXPECT_TRUE(font.DrawChar(0xB0A1, CShxFont::codeBig, group));
    EXPECT_TRUE(font.DrawChar('A', CShxFont::codeBase, group));
    EXPECT_EQ(Describe(group), "P 0,0 0.25,0; P 0,0 0,0.25");
}

TEST(FontFile, MissingFilesAndFoldersAreNoFont)
{
    CTempFolder temp;
    CShxFont font;
    int slot = 0;
    EXPECT_FALSE(font.Load(temp / "none.shx", &slot));
    EXPECT_EQ(slot, 1);
    EXPECT_FALSE(font.Load(temp.Path(), &slot));
    EXPECT_FALSE(font.Load(nullptr, nullptr));
    EXPECT_TRUE(font.GetBasePath().empty());
    EXPECT_TRUE(font.GetBigPath().empty());
}

} // namespace
