// The style check's and the cloth library's reading and writing of a style's tables, over memory.
#include "core/ClothLibrary.h"
#include "core/StyleCheck.h"
#include "core/StyleNames.h"

#include <gtest/gtest.h>

namespace {

std::string Record(const std::string& name, char status)
{
    std::string r = name;
    r.resize(kPieceNameBytes, '\0');
    r += status;
    r.resize(kPieceRecordBytes, '\0');
    return r;
}

TEST(StyleCheck, PatternTypesAreTheEntriesBeforeTheStarCompletedByALineEnd)
{
    const struct {
        const char* name;
        std::string list;
        std::vector<std::string> types;
    } kCases[] = {
        {"StarEndsTheList", "Front\rBack\r*\rLining\r", {"Front", "Back"}},
        {"AsStyleCreationWritesIt", std::string("front\0\rback\0\r", 13), {"front", "back"}},
        {"LastEntryWithoutLineEnd", "Front\r\nBack", {"Front"}},
        {"StarInsideAnEntry", "Front\nBa*ck\nLining\n", {"Front"}},
        {"EmptyLinesSkipped", "\r\n\r\nFront\r\n\r\n", {"Front"}},
        {"GbkNames", "前片\r后片\r", {"前片", "后片"}},
        {"Empty", "", {}},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CheckedPatternTypes(c.list.data(), c.list.size()), c.types) << c.name;
}

TEST(StyleCheck, ATableIsCompleteWhenEveryWholeRecordSaysOne)
{
    const std::string one = Record("FRONT", '1'), two = Record("BACK", '1');
    const struct {
        const char* name;
        std::string bytes;
        bool bComplete;
    } kCases[] = {
        {"OneRecord", one, true},
        {"FiftyNineBytesCountOneRecord", one + two.substr(0, 29), true},
        {"TwentyNineBytesHoldNone", one.substr(0, 29), false},
        {"Empty", "", false},
        {"TwoRecords", one + two, true},
        {"OneNotMarked", one + Record("BACK", '0'), false},
        {"AnEmptyRecordIsNotMarked", one + std::string(kPieceRecordBytes, '\0'), false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(IsPieceTableComplete(c.bytes.data(), c.bytes.size()), c.bComplete) << c.name;
}

TEST(StyleCheck, TheBaseSizeIsReadInsideRowZeroOnly)
{
    const struct {
        const char* name;
        std::vector<std::pair<int, const char*>> sizes; // cell, name
        int nByte;
        const char* base;
    } kCases[] = {
        {"IndexOneOfSML", {{1, "S"}, {2, "M"}, {3, "L"}}, 1, "M"},
        {"IndexZero", {{1, "S"}, {2, "M"}}, 0, "S"},
        {"PastTheSizesNamesAnEmptyCell", {{1, "S"}, {2, "M"}}, 5, "S"},
        {"FortyIsOutsideRowZero", {{1, "S"}, {2, "M"}}, 40, "S"},
        {"NegativeByte", {{1, "S"}}, -1, "S"},
        {"LastCell", {{1, "S"}, {40, "XL"}}, 39, "XL"},
        {"FirstNamedCellAfterAGap", {{3, "L"}}, 0, "L"},
        {"NoSizes", {}, 0, ""},
    };
    for (const auto& c : kCases) {
        CSizeTableBlock table(kSizeTableCurrent);
        for (const auto& size : c.sizes)
            table.PutCellText(0, size.first, size.second);
        table.PutBasicSizeByte(c.nByte);
        EXPECT_EQ(CheckedBaseSize(table), c.base) << c.name;
    }
}

TEST(StyleCheck, RebuildingTakesEachExtensionOnceInOrderAndKeepsThePartRows)
{
    CSizeTableBlock table(kSizeTableCurrent);
    table.PutBasicSizeCell(3);
    table.PutCellText(0, 7, "old");
    table.PutCellText(1, 0, "Length");
    table.PutCellText(1, 1, "70.000");
    table.PutCellText(99, 40, "last");
    RebuildSizeRow(table, {"Front.S", "Front.M", "Back.S", "NoExtension", "back.m", "Trailing.", "Two.dots.L",
                           ".hidden", "Long." + std::string(20, 'x')});
    EXPECT_EQ(table.CellText(0, 0), "");
    EXPECT_EQ(table.BasicSizeByte(), 0);
    const char* kExpected[] = {"S", "M", "L", "hidden"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(table.SizeName(i), kExpected[i]) << i;
    EXPECT_EQ(table.SizeName(4), "") << "the old names are gone";
    EXPECT_EQ(table.SizeName(6), "");
    EXPECT_EQ(table.PartName(0), "Length");
    EXPECT_EQ(table.Measurement(0, 0), "70.000");
    EXPECT_EQ(table.CellText(99, 40), "last");
    EXPECT_EQ(CheckedBaseSize(table), "S");
}

TEST(StyleCheck, RebuildingKeepsTheFirstFortyExtensions)
{
    std::vector<std::string> names;
    for (int i = 0; i < 45; ++i)
        names.push_back("P." + std::to_string(i));
    CSizeTableBlock table(kSizeTableCurrent);
    RebuildSizeRow(table, names);
    EXPECT_EQ(table.SizeName(0), "0");
    EXPECT_EQ(table.SizeName(39), "39");
    EXPECT_EQ(table.SizeCount(), 40);
    EXPECT_EQ(table.PartName(0), "") << "cell 41 would be the first part name";
}

TEST(StyleCheck, AddingAPieceFillsTheFirstEmptyRecordOfSixThousandBytes)
{
    std::string table;
    ASSERT_TRUE(AddPieceToRuleTable(table, "front"));
    ASSERT_EQ(table.size(), kRuleTableBytes);
    EXPECT_EQ(table.substr(0, kPieceRecordBytes), Record("FRONT", '1'));
    EXPECT_EQ(table.substr(kPieceRecordBytes), std::string(kRuleTableBytes - kPieceRecordBytes, '\0'));

    std::string before = table;
    EXPECT_FALSE(AddPieceToRuleTable(table, "Front")) << "listed already";
    EXPECT_EQ(table, before);
    ASSERT_TRUE(AddPieceToRuleTable(table, "前片前片前片"));
    EXPECT_EQ(table.substr(kPieceRecordBytes, kPieceRecordBytes), Record("前片前片前", '1'))
        << "cut at eleven bytes on a character boundary";
    EXPECT_FALSE(AddPieceToRuleTable(table, "")) << "no empty record is written";
}

TEST(StyleCheck, AFullTableTakesNoMoreAndNothingIsWrittenPastSixThousandBytes)
{
    std::string table;
    for (int i = 0; i < kPieceTableRecords; ++i)
        ASSERT_TRUE(AddPieceToRuleTable(table, "P" + std::to_string(i))) << i;
    std::string full = table;
    EXPECT_FALSE(AddPieceToRuleTable(table, "ONEMORE"));
    EXPECT_EQ(table, full);

    // A longer file: only its first 6,000 bytes are the table.
    std::string longer = Record("FRONT", '1');
    longer.resize(kRuleTableBytes, '\0');
    longer += "bytes past the table";
    ASSERT_TRUE(AddPieceToRuleTable(longer, "back"));
    EXPECT_EQ(longer.size(), kRuleTableBytes);
    EXPECT_EQ(longer.substr(kPieceRecordBytes, kPieceRecordBytes), Record("BACK", '1'));
}

TEST(ClothLibrary, PieceNamesAndTheTableItWrites)
{
    EXPECT_EQ(PieceNameOfFile("Front.S"), "Front");
    EXPECT_EQ(PieceNameOfFile("Two.dots.M"), "Two.dots");
    EXPECT_EQ(PieceNameOfFile("Plain"), "Plain");
    std::string bytes = ClothRuleTableBytes({"Front", "Front", "LongerThanEleven"});
    ASSERT_EQ(bytes.size(), 90u);
    EXPECT_EQ(bytes.substr(0, 30), Record("Front", '\0')) << "the name as it is, no status";
    EXPECT_EQ(bytes.substr(30, 30), Record("Front", '\0'));
    EXPECT_EQ(bytes.substr(60, 12), std::string("LongerThanE\0", 12));
    EXPECT_EQ(ClothRuleTableBytes({}), "");
}

TEST(StyleNames, PlainFileNamesLeadNowhereElse)
{
    const struct {
        const char* name;
        int expected;
    } kCases[] = {
        {"Front.M", 1}, {"前片.170", 1}, {"\x81\x5C.M", 1}, // a trail byte 0x5C is part of its character
        {"", 0},        {".", 0},        {"..", 0},          {"..\\x", 0}, {"a/b", 0}, {"C:x", 0}, {"M\\..\\..", 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(IsPlainFileName(c.name), c.expected) << c.name;
}

} // namespace
