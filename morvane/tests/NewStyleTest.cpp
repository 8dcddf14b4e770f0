// The bytes of a new style's files: ban.nam, the index value, the offered sizes, the part
// names of a part list and the size table built from them.
#include "core/NewStyle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

typedef std::vector<std::string> Names;

TEST(NewStyle, BanNamHoldsEachTypeWithANulAndACr)
{
    EXPECT_EQ(PatternTypeListBytes({"front", "sleeve"}), std::string("front\0\rsleeve\0\r", 15));
    EXPECT_EQ(PatternTypeListBytes({"前片", "后片", "袖子"}), std::string("前片\0\r后片\0\r袖子\0\r", 18));
    EXPECT_EQ(PatternTypeListBytes({}), "");
}

TEST(NewStyle, TheIndexValueIsTheFolderACommaAndTheDrawing)
{
    EXPECT_EQ(NewStyleIndexValue(6, StyleDrawingPath(0, "J001")), "6,Des\\style\\0\\J001\\style.bmp");
    EXPECT_EQ(NewStyleIndexValue(10, ""), "10,");
    EXPECT_EQ(StyleDrawingPath(12, "大衣"), "Des\\style\\12\\大衣\\style.bmp");
}

TEST(NewStyle, TemplatesBeforeTheStarTakeTheFirstPartList)
{
    EXPECT_STREQ(PartListFileOf(0, 2), "yipart.sys");
    EXPECT_STREQ(PartListFileOf(1, 2), "yipart.sys");
    EXPECT_STREQ(PartListFileOf(2, 2), "kupart.sys");
    EXPECT_STREQ(PartListFileOf(0, 0), "kupart.sys");
}

CSizeListRecord ListOf(const Names& names)
{
    CSizeListRecord record;
    record.SetIndex(2);
    for (size_t i = 0; i < names.size(); ++i)
        record.SetName((int)i, names[i]);
    return record;
}

struct OfferedCase {
    const char* name;
    Names list;
    Names offered;
    Names listAfter; // the record's first names afterwards
};

class OfferedSizes : public ::testing::TestWithParam<OfferedCase> {};

TEST_P(OfferedSizes, FollowTheList)
{
    const OfferedCase& c = GetParam();
    CSizeListRecord record = ListOf(c.list);
    EXPECT_EQ(OfferedSizeNames(record), c.offered);
    for (size_t i = 0; i < c.listAfter.size(); ++i)
        EXPECT_EQ(record.Name((int)i), c.listAfter[i]) << i;
    EXPECT_EQ(record.Index(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OfferedSizes,
    ::testing::Values(OfferedCase{"Plain", {"S", "M", "L"}, {"S", "M", "L"}, {"S", "M", "L", ""}},
                      OfferedCase{"EmptyListOffersSML", {}, {"S", "M", "L"}, {"S", "M", "L", ""}},
                      OfferedCase{"EmptyFirstNameOffersSML", {"", "170", "175", "180"}, {"S", "M", "L"},
                                  {"S", "M", "L", "180"}},
                      OfferedCase{"GapsAreSkipped", {"160", "", "170"}, {"160", "170"}, {"160", "", "170"}},
                      OfferedCase{"Chinese", {"小号", "中号"}, {"小号", "中号"}, {"小号", "中号"}}),
    [](const ::testing::TestParamInfo<OfferedCase>& info) { return std::string(info.param.name); });

TEST(NewStyle, AFullListOffersAllFortySizes)
{
    Names list;
    for (int i = 0; i < kSizeListNames; ++i)
        list.push_back("Z" + std::to_string(i));
    CSizeListRecord record = ListOf(list);
    EXPECT_EQ(OfferedSizeNames(record), list);
}

struct PartListCase {
    const char* name;
    std::string bytes;
    Names parts;
};

class PartLists : public ::testing::TestWithParam<PartListCase> {};

TEST_P(PartLists, GiveTheirNames)
{
    const PartListCase& c = GetParam();
    EXPECT_EQ(PartListNames(c.bytes.data(), c.bytes.size()), c.parts);
}

std::string Lines(int nLines, const char* lpszPrefix = "P")
{
    std::string bytes;
    for (int i = 1; i <= nLines; ++i)
        bytes += lpszPrefix + std::to_string(i) + "\r\n";
    return bytes;
}

Names Parts(int nParts)
{
    Names names;
    for (int i = 1; i <= nParts; ++i)
        names.push_back("P" + std::to_string(i));
    return names;
}

INSTANTIATE_TEST_SUITE_P(
    Files, PartLists,
    ::testing::Values(PartListCase{"CrLf", "Length\r\nChest\r\n", {"Length", "Chest"}},
                      PartListCase{"LoneCrAndLf", "A\rB\nC\n", {"A", "B", "C"}},
                      PartListCase{"EmptyLinesSkipped", "\r\n\r\nA\r\n\r\n", {"A"}},
                      PartListCase{"LastLineWithoutItsEndIsNotTaken", "A\r\nB", {"A"}},
                      PartListCase{"Empty", "", {}},
                      PartListCase{"Chinese", "衣长\r\n胸围\r\n", {"衣长", "胸围"}},
                      // 200 lines: 99 of them end within the first thousand bytes, and more.
                      PartListCase{"OnlyTheFirstThousandBytesAndNinetyNineRows", Lines(200), Parts(99)},
                      PartListCase{"ALineCutAtByteOneThousand", std::string(995, 'x') + "\r\nABCDEF\r\n",
                                   {std::string(995, 'x')}}),
    [](const ::testing::TestParamInfo<PartListCase>& info) { return std::string(info.param.name); });

TEST(NewStyle, TheSizeTableHoldsSizesBaseAndPartsAndNothingElse)
{
    CSizeTableBlock table = NewStyleSizeTable({"S", "M", "L"}, 1, {"Length", "Chest"});
    std::string bytes = SizeTableFileBytes(table);
    ASSERT_EQ(bytes.size(), 82004u);
    std::string expected(82004, '\0');
    expected.replace(0, 4, "TAVO");
    expected[4] = 1;
    expected.replace(4 + 20, 1, "S");
    expected.replace(4 + 40, 1, "M");
    expected.replace(4 + 60, 1, "L");
    expected.replace(4 + 820, 6, "Length");
    expected.replace(4 + 1640, 5, "Chest");
    EXPECT_TRUE(bytes == expected);
    EXPECT_EQ(table.BasicSizeName(), "M");
}

TEST(NewStyle, TheSizeTableCutsLongNamesAndKeepsToItsCells)
{
    Names sizes;
    for (int i = 0; i < 45; ++i)
        sizes.push_back("S" + std::to_string(i));
    Names parts = Parts(120);
    parts[0] = "一二三四五六七八九十"; // 20 bytes: 18 fit before the NUL
    CSizeTableBlock table = NewStyleSizeTable(sizes, 39, parts);
    EXPECT_EQ(table.SizeCount(), 40);
    EXPECT_EQ(table.SizeName(39), "S39");
    EXPECT_EQ(table.PartCount(), 99);
    EXPECT_EQ(table.PartName(0), "一二三四五六七八九");
    EXPECT_EQ(table.PartName(98), "P99");
    EXPECT_EQ(table.BasicSizeByte(), 39);
}

} // namespace
