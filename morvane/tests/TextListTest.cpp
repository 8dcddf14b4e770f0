#include "core/TextList.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::vector<std::string> Texts(const std::vector<TextListEntry>& entries)
{
    std::vector<std::string> texts;
    for (const TextListEntry& e : entries)
        texts.push_back(e.strText);
    return texts;
}

struct TextListCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> keepTail; // entries when text after the last line end counts
    std::vector<std::string> dropTail; // entries when only a line end completes one
    int nFirstGroup;                   // with the tail kept
};

class TextListTable : public ::testing::TestWithParam<TextListCase> {};

TEST_P(TextListTable, ParsesEntriesAndCountsTheFirstGroup)
{
    const TextListCase& c = GetParam();
    std::vector<TextListEntry> kept = ParseTextList(c.bytes.data(), c.bytes.size(), kTextListKeepTail);
    EXPECT_EQ(Texts(kept), c.keepTail);
    EXPECT_EQ(Texts(ParseTextList(c.bytes.data(), c.bytes.size(), kTextListDropTail)), c.dropTail);
    EXPECT_EQ(CountFirstGroup(kept), c.nFirstGroup);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, TextListTable,
    ::testing::Values(
        TextListCase{"LastLineWithoutEnd", "front\r\nback", {"front", "back"}, {"front"}, 2},
        TextListCase{"CrLfGivesNoEmptyEntries", "a\r\n\r\nb\r\n", {"a", "b"}, {"a", "b"}, 2},
        TextListCase{"LoneCrAndLoneLf", "a\rb\nc\r", {"a", "b", "c"}, {"a", "b", "c"}, 3},
        TextListCase{"StarSplitsTheGroups", "A\r\n*B\r\n", {"A", "B"}, {"A", "B"}, 1},
        TextListCase{"LoneStarLine", "front\r\n*\r\nback\r\n", {"front", "back"}, {"front", "back"}, 1},
        TextListCase{"StarInsideAnEntry", "fr*ont\r\nback\r\n", {"front", "back"}, {"front", "back"}, 0},
        TextListCase{"NulBytesIgnored", std::string("front\0\r\nba\0ck\0\r", 15), {"front", "back"}, {"front", "back"}, 2},
        TextListCase{"GbkEntries", "前片\r\n后片\r\n", {"前片", "后片"}, {"前片", "后片"}, 2},
        TextListCase{"Empty", "", {}, {}, 0},
        TextListCase{"OnlyLineEnds", "\r\n\r\n\n", {}, {}, 0}),
    [](const ::testing::TestParamInfo<TextListCase>& info) { return std::string(info.param.name); });

TEST(TextList, MarksWhichEntriesCameBeforeTheStar)
{
    std::string bytes = "front\r\nback\r\n*\r\nsleeve\r\n";
    std::vector<TextListEntry> entries = ParseTextList(bytes.data(), bytes.size(), kTextListDropTail);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_TRUE(entries[0].bFirstGroup);
    EXPECT_TRUE(entries[1].bFirstGroup);
    EXPECT_FALSE(entries[2].bFirstGroup);
}

TEST(TextList, ProgramsNumberTheirPieceFoldersByTheFirstGroup)
{
    const struct {
        const char* list;
        std::vector<int> folders; // of each program, then of one past the last
    } kLists[] = {
        {"front\r\nback\r\nsleeve\r\n", {0, 1, 2, -1}},
        {"front\r\n*\r\nback\r\nsleeve\r\n", {0, 0, 0, -1}},
        {"front\r\nback\r\n*lining\r\n", {0, 1, 1, -1}},
        {"*\r\nback\r\n", {-1, -1}},
        {"", {-1}},
    };
    for (const auto& c : kLists) {
        std::vector<TextListEntry> entries = ParseTextList(c.list, strlen(c.list), kTextListDropTail);
        for (size_t i = 0; i < c.folders.size(); ++i)
            EXPECT_EQ(PieceFolderNumber(entries, i), c.folders[i]) << c.list << " program " << i;
    }
}

TEST(TextList, AnyPrefixOfAListParsesWithoutHarm)
{
    const char kList[] = "前片\r\n*后片\r\nx\0y\n\xB0";
    std::string bytes(kList, sizeof kList - 1);
    for (size_t n = 0; n <= bytes.size(); ++n) {
        std::vector<TextListEntry> entries = ParseTextList(bytes.data(), n, kTextListKeepTail);
        EXPECT_LE(entries.size(), 4u);
        for (const TextListEntry& e : entries)
            EXPECT_FALSE(e.strText.empty());
    }
}

} // namespace
