// Fonts loaded from files by GBK path.
#include "ShxFixtures.h"
#include "ShxFont.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <memory>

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

FILETIME LastWrite(const CString& path)
{
    FILETIME ft = {};
    HANDLE h = CreateFileW(AfxGbkToWide(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    GetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
    return ft;
}

void SetLastWrite(const CString& path, FILETIME ft)
{
    HANDLE h = CreateFileW(AfxGbkToWide(path).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0,
                           nullptr);
    SetFileTime(h, nullptr, nullptr, &ft);
    CloseHandle(h);
}

std::string Drawn(const CString& path)
{
    CShxFont font;
    if (!font.Load(path, nullptr))
        return "<not loaded>";
    CShxGroup group;
    font.DrawChar('A', CShxFont::codeBase, group);
    return Describe(group);
}

// Every text export loads its fonts afresh: a file is read once while its size and time stay.
TEST(FontFile, ReadAgainWhenItsSizeOrTimeChanges)
{
    CTempFolder temp;
    const CString path = temp / "English.shx";
    ASSERT_TRUE(AfxTestWriteFile(path, ShapesFile(4, 0, {{'A', Def({2, 1, 0x14, 0})}})));
    const FILETIME written = LastWrite(path);
    EXPECT_EQ(Drawn(path), "P 0,0 0,0.25");

    // Other bytes of the same size under the same time: what was read stands.
    ASSERT_TRUE(AfxTestWriteFile(path, ShapesFile(4, 0, {{'A', Def({2, 1, 0x10, 0})}})));
    SetLastWrite(path, written);
    EXPECT_EQ(Drawn(path), "P 0,0 0,0.25");

    FILETIME later = written;
    later.dwLowDateTime += 10000000;
    if (later.dwLowDateTime < written.dwLowDateTime)
        ++later.dwHighDateTime;
    SetLastWrite(path, later);
    EXPECT_EQ(Drawn(path), "P 0,0 0.25,0");

    ASSERT_TRUE(AfxTestWriteFile(path, ShapesFile(4, 0, {{'A', Def({2, 1, 0x10, 0x14, 0})}})));
    SetLastWrite(path, later);
    EXPECT_EQ(Drawn(path), "P 0,0 0.25,0 0.25,0.25");

    ASSERT_TRUE(AfxDeleteFile(path));
    EXPECT_EQ(Drawn(path), "<not loaded>");
}

// Engines that loaded one file share its bytes; each keeps them as long as it lives.
TEST(FontFile, EnginesSharingAFontOutliveEachOther)
{
    CTempFolder temp;
    const CString path = temp / "English.shx";
    ASSERT_TRUE(AfxTestWriteFile(path, ShapesFile(4, 0, {{'A', Def({2, 1, 0x14, 0})}})));
    auto first = std::make_unique<CShxFont>();
    CShxFont second;
    ASSERT_TRUE(first->Load(path, nullptr));
    ASSERT_TRUE(second.Load(path, nullptr));
    EXPECT_EQ(&first->GetBaseIndex(), &second.GetBaseIndex());
    first.reset();
    CShxGroup group;
    EXPECT_TRUE(second.DrawChar('A', CShxFont::codeBase, group));
    EXPECT_EQ(Describe(group), "P 0,0 0,0.25");
}

// The fonts kept for the process are bounded by their bytes together, not by their number:
// the oldest goes when a new one would pass the bound, and one larger than the whole bound is
// used without being kept.
TEST(FontFile, KeptFontsAreBoundedByTheirBytesTogether)
{
    CTempFolder temp;
    const std::string font = ShapesFile(4, 0, {{'A', Def({2, 1, 0x14, 0})}});
    auto write = [&](LPCTSTR name, size_t nBytes) {
        ASSERT_TRUE(AfxTestWriteFile(temp / name, font + std::string(nBytes - font.size(), '\0')));
    };
    const size_t third = CShxFont::kCachedFontBytes / 3 + 1; // three of them do not fit together
    write("a.shx", third);
    write("b.shx", third);
    write("c.shx", third);
    write("huge.shx", CShxFont::kCachedFontBytes + 1);

    CShxFont a, aAgain, b, c, cAgain, aLater;
    ASSERT_TRUE(a.Load(temp / "a.shx", nullptr));
    ASSERT_TRUE(aAgain.Load(temp / "a.shx", nullptr));
    EXPECT_EQ(&a.GetBaseIndex(), &aAgain.GetBaseIndex()) << "kept";
    ASSERT_TRUE(b.Load(temp / "b.shx", nullptr));
    ASSERT_TRUE(c.Load(temp / "c.shx", nullptr));
    ASSERT_TRUE(cAgain.Load(temp / "c.shx", nullptr));
    EXPECT_EQ(&c.GetBaseIndex(), &cAgain.GetBaseIndex()) << "the newest is kept";
    ASSERT_TRUE(aLater.Load(temp / "a.shx", nullptr));
    EXPECT_NE(&a.GetBaseIndex(), &aLater.GetBaseIndex()) << "the oldest went to make room";

    CShxFont huge, hugeAgain;
    ASSERT_TRUE(huge.Load(temp / "huge.shx", nullptr));
    ASSERT_TRUE(hugeAgain.Load(temp / "huge.shx", nullptr));
    EXPECT_NE(&huge.GetBaseIndex(), &hugeAgain.GetBaseIndex()) << "never kept";
    CShxGroup group;
    EXPECT_TRUE(hugeAgain.DrawChar('A', CShxFont::codeBase, group));
    EXPECT_EQ(Describe(group), "P 0,0 0,0.25");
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
