#include "SizeValues.h"

#include <gtest/gtest.h>

namespace {

TEST(SizeCommandLine, SplitsTypeAndNameAtTheirCommas)
{
    const struct {
        const char* parameter;
        const char* type;
        const char* name;
        bool both;
    } cases[] = {
        {"Jacket,Coat,", "Jacket", "Coat", true},
        {"Jacket,Coat,rest", "Jacket", "Coat", true},
        {"Jacket,", "Jacket", "", false},
        {"Jacket,Coat", "Jacket", "", false}, // no second comma: no name
        {",Coat,", "", "Coat", false},
        {"", "", "", false},
        {"Jacket", "", "", false},
        {"男装,西服 01,", "男装", "西服 01", true},
    };
    for (const auto& c : cases) {
        const SizeCommandLine line = SplitSizeCommandLine(c.parameter);
        EXPECT_EQ(line.strType, c.type) << c.parameter;
        EXPECT_EQ(line.strName, c.name) << c.parameter;
        EXPECT_EQ(line.HasBoth(), c.both) << c.parameter;
    }
}

TEST(StyleFolderValue, OnlyOnePlainFolderNameIsTaken)
{
    const struct {
        const char* value;
        bool ok;
        const char* folder;
    } cases[] = {
        {"1,", true, "1"},     {"12,abc", true, "12"}, {"7", true, "7"},
        {"", false, ""},       {",", false, ""},       {"..,", false, ""},
        {".", false, ""},      {"..\\x,", false, ""},  {"a\\b,", false, ""},
        {"c:,", false, ""},    {"a/b", false, ""},     {" 1,", false, ""},
        {"1 ,", false, ""},    {"*,", false, ""},      {"\xB1\x5C,", true, "\xB1\x5C"}, // GBK trail byte 0x5C
    };
    for (const auto& c : cases) {
        std::string folder = "unchanged";
        EXPECT_EQ(StyleFolderFromValue(c.value, folder), c.ok) << c.value;
        EXPECT_EQ(folder, c.ok ? c.folder : "unchanged") << c.value;
    }
}

TEST(StyleUnit, NothingEmptyAndOneAreCentimetres)
{
    EXPECT_TRUE(IsMetricValue(""));
    EXPECT_TRUE(IsMetricValue("1"));
    EXPECT_FALSE(IsMetricValue("0"));
    EXPECT_FALSE(IsMetricValue("2"));
    EXPECT_STREQ(UnitSuffix(true), "--CM");
    EXPECT_STREQ(UnitSuffix(false), "--INCH");
}

TEST(Measurements, ConversionBothWaysAndItsBlanks)
{
    const struct {
        const char* text;
        double factor;
        const char* result;
    } cases[] = {
        {"2.54", kCentimetresToInches, "1.000"},
        {"1.000", kInchesToCentimetres, "2.540"},
        {"abc", kCentimetresToInches, ""},
        {"0", kCentimetresToInches, ""},
        {"", kCentimetresToInches, ""},
        {"         ", kCentimetresToInches, "         "}, // the old blank stays
        {"100", kCentimetresToInches, "39.370"},
        {"-2.54", kCentimetresToInches, "-1.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertMeasurementText(c.text, c.factor), c.result) << c.text;
}

TEST(Measurements, EqualStepsAroundTheBasicSize)
{
    // Basic size in column 4 holding 100, step 1.5.
    const char* expected[] = {"97.000", "98.500", "100.000", "101.500"};
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(EqualStepText(c, 4, 1.5, 100), expected[c - 2]) << c;
    EXPECT_EQ(EqualStepText(9, 4, 0, 100), "100.000");
}

TEST(Measurements, NeatenBlanks)
{
    for (const char* blank : {"", "        ", "         ", "                   "})
        EXPECT_TRUE(IsNeatenBlank(blank)) << '"' << blank << '"';
    for (const char* text : {" ", "          ", "0", " 1"})
        EXPECT_FALSE(IsNeatenBlank(text)) << '"' << text << '"';
}

TEST(TextList, LinesCountsAndTheStar)
{
    const struct {
        const char* bytes;
        std::vector<std::string> lines;
        int counted;
    } cases[] = {
        {"FRONT\r\nBACK\r\n", {"FRONT", "BACK"}, 2},
        {"FRONT\r\n\r\n\nBACK", {"FRONT", "BACK"}, 2},      // empty lines and no last line end
        {"A\r\n*\r\nB\r\nC\r\n", {"A", "B", "C"}, 1},        // lines after the star are listed, not counted
        {"A*B\r\n", {"AB"}, 0},                               // the star is dropped inside a line too
        {"\xC7\xB0\xC6\xAC\r\n", {"\xC7\xB0\xC6\xAC"}, 1}, // GBK
        {"", {}, 0},
    };
    for (const auto& c : cases) {
        const TextListLines list = ParseTextList(c.bytes);
        EXPECT_EQ(list.lines, c.lines) << c.bytes;
        EXPECT_EQ(list.nCounted, c.counted) << c.bytes;
    }
}

} // namespace
