// The library trees on disk: name lists, item folders, deletion, typed names and titles.
#include "LibraryTree.h"

#include "TestTree.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

std::vector<CString> Names(const CStringArray& a)
{
    std::vector<CString> v;
    for (INT_PTR i = 0; i < a.GetSize(); i++)
        v.push_back(a[i]);
    return v;
}

TEST(LibraryTree, NameListsGiveTheirNonEmptyLinesInOrder)
{
    CTempFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<CString> want;
    } cases[] = {
        {"blank lines between", "成年女性\r\n\r\n少女\r\n", {"成年女性", "少女"}},
        {"stars dropped", "*Suit\r\nCo*at\r\n*\r\n", {"Suit", "Coat"}},
        {"bare CR and LF", "a\rb\nc", {"a", "b", "c"}},
        {"GBK trail bytes kept", "\x81\x5c\x81\x2a\r\n", {"\x81\x5c\x81"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AfxTestWriteFile(dir / "x.nam", c.bytes));
        CStringArray names;
        ReadNameList(dir / "x.nam", names);
        EXPECT_EQ(Names(names), c.want);
    }
    CStringArray names;
    names.Add("stale");
    ReadNameList(dir / "missing.nam", names);
    EXPECT_EQ(names.GetSize(), 0);
}

TEST(LibraryTree, ItemsArePlainFoldersWhoseNamesDoNotStartWithADot)
{
    CTempFolder dir;
    for (const char* name : {"coat", "款式", ".hidden", "locked"})
        ASSERT_TRUE(AfxCreateFolder(dir / name));
    ASSERT_TRUE(AfxTestWriteFile(dir / "style.bmp", "BM"));
    CReadOnlyFolder locked(dir / "locked");
    ASSERT_TRUE(locked.Made());
    CStringArray items;
    ListLibraryItems(dir.Path(), items);
    std::vector<CString> got = Names(items);
    std::sort(got.begin(), got.end(), [](const CString& a, const CString& b) { return strcmp(a, b) < 0; });
    EXPECT_EQ(got, (std::vector<CString>{"coat", "款式"}));
}

TEST(LibraryTree, DeletingAnItemRemovesItsFilesAndFolder)
{
    CTempFolder dir;
    CString item = dir / "coat";
    ASSERT_TRUE(AfxCreateFolder(item));
    ASSERT_TRUE(AfxTestWriteFile(item + "\\style.bmp", "BM"));
    ASSERT_TRUE(AfxTestWriteFile(item + "\\style.net", "grid"));
    EXPECT_TRUE(DeleteItemFolder(item));
    EXPECT_FALSE(AfxFileExists(item));
    // A folder that is no longer plain (read-only here) is left with its files.
    CString kept = dir / "kept";
    ASSERT_TRUE(AfxCreateFolder(kept));
    ASSERT_TRUE(AfxTestWriteFile(kept + "\\style.bmp", "BM"));
    CReadOnlyFolder locked(kept);
    ASSERT_TRUE(locked.Made());
    EXPECT_FALSE(DeleteItemFolder(kept));
    EXPECT_TRUE(AfxFileExists(kept + "\\style.bmp"));
}

TEST(LibraryTree, TypedNamesThatCannotBecomeItemFoldersAreRefused)
{
    struct Case {
        const char* name;
        BOOL ok;
    } cases[] = {
        {"coat", TRUE},      {"大衣 2", TRUE},   {"\x81\x5c", TRUE}, // a GBK character whose trail byte is a backslash
        {"", FALSE},         {".", FALSE},      {"..", FALSE},      {"..\\..\\x", FALSE}, {"a/b", FALSE},
        {"c:", FALSE},       {"a*", FALSE},     {"a?", FALSE},      {"\"q\"", FALSE},     {"<a>", FALSE},
        {"a|b", FALSE},      {"coat.", FALSE},  {"coat ", FALSE},   {"a\tb", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidItemName(c.name), c.ok) << c.name;
}

TEST(LibraryTree, TitlesNameTheCategoryOfTheItemsNumber)
{
    CTempFolder dir;
    ASSERT_TRUE(AfxTestWriteFile(dir / "style.nam", "上衣\r\n\r\n大衣\r\n连衣裙\r\nJacket\r\n"));
    ASSERT_TRUE(AfxTestWriteFile(dir / "patten.nam", "素色\r\n"));
    CString d = dir.Path();
    struct Case {
        CString path;
        int kind;
        BOOL ok;
        CString title;
    } cases[] = {
        // The empty line counts for nothing, as in the browsers: Jacket is category 3.
        {d + "\\style\\3\\coat\\style.bmp", libraryStyle, TRUE, "Jacket\\coat"},
        {d + "\\style\\0\\衬衫\\STYLE.BMP", libraryStyle, TRUE, "上衣\\衬衫"},
        {d + "\\patten\\0\\white\\style.bmp", libraryFabric, TRUE, "素色\\white"},
        {d + "\\style\\4\\coat\\style.bmp", libraryStyle, FALSE, ""},
        {d + "\\style\\x\\coat\\style.bmp", libraryStyle, FALSE, ""},
        {"C:\\photos\\red.bmp", libraryStyle, FALSE, ""},
        {"style.bmp", libraryStyle, FALSE, ""},
    };
    for (const Case& c : cases) {
        CString title;
        EXPECT_EQ(LibraryTitleFromPath(c.path, d, c.kind, title), c.ok) << c.path;
        if (c.ok)
            EXPECT_EQ(title, c.title) << c.path;
    }
}

} // namespace
