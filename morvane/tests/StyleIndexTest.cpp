#include "core/CurrentStyleFile.h"
#include "core/SizeProgram.h"
#include "core/StyleIndex.h"
#include "core/WindowTitle.h"

#include <gtest/gtest.h>

namespace {

TEST(SectionLines, SplitAtTheFirstEquals)
{
    EXPECT_EQ(SectionLineKey("Coat=3,"), "Coat");
    EXPECT_EQ(SectionLineValue("Coat=3,"), "3,");
    EXPECT_EQ(SectionLineKey("男装="), "男装");
    EXPECT_EQ(SectionLineValue("男装="), "");
    EXPECT_EQ(SectionLineKey("a=b=c"), "a");
    EXPECT_EQ(SectionLineValue("a=b=c"), "b=c");
    EXPECT_EQ(SectionLineKey("NoValue"), "NoValue");
    EXPECT_EQ(SectionLineValue("NoValue"), "");
}

struct FolderCase {
    const char* name;
    const char* value;
    const char* number;
};

class FolderNumbers : public ::testing::TestWithParam<FolderCase> {};

TEST_P(FolderNumbers, OnlyDigitsBeforeTheFirstCommaMakeAFolder)
{
    EXPECT_EQ(FolderNumberOfEntry(GetParam().value), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FolderNumbers,
    ::testing::Values(FolderCase{"NumberAndComma", "12,", "12"},
                      FolderCase{"WithDrawingPath", "7,Des\\style\\1\\a\\style.bmp", "7"},
                      FolderCase{"NumberAlone", "3", "3"}, FolderCase{"Missing", "", ""},
                      FolderCase{"EmptyNumber", ",3", ""}, FolderCase{"ParentFolder", "..,", ""},
                      FolderCase{"ParentPath", "..\\..\\Windows,", ""}, FolderCase{"DrivePath", "C:\\x,", ""},
                      FolderCase{"Blank", " 3,", ""}, FolderCase{"Sign", "-3,", ""},
                      FolderCase{"Letters", "12a,", ""}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST(MarkerLines, GiveNameFolderAndSheetCount)
{
    MarkerEntry m = ParseMarkerLine("M01=4,3");
    EXPECT_EQ(m.strName, "M01");
    EXPECT_EQ(m.strFolderNumber, "4");
    EXPECT_EQ(m.nSheets, 3);

    m = ParseMarkerLine("M02=..\\x,2");
    EXPECT_EQ(m.strFolderNumber, "");
    EXPECT_EQ(m.nSheets, 2);

    EXPECT_EQ(ParseMarkerLine("M03=5").nSheets, 0);
    EXPECT_EQ(ParseMarkerLine("M04=5,-7").nSheets, 0);
    EXPECT_EQ(ParseMarkerLine("M05=5,abc").nSheets, 0);
    EXPECT_EQ(ParseMarkerLine("M06=5,99999999999").nSheets, kMaxMarkerSheets);
}

TEST(IndexEntries, NameAFolderByTheNumberBeforeTheirComma)
{
    const char kIndex[] = "[Set]\r\nSum=7\r\n[Jacket]\r\nCoat=2,\r\nBlazer=12,Des\\x.bmp\r\n[Men]\r\nSuit=5\r\n"
                          "Odd=..\\3,\r\n";
    const size_t n = sizeof kIndex - 1;
    EXPECT_TRUE(EntriesNameFolder(kIndex, n, "2"));
    EXPECT_TRUE(EntriesNameFolder(kIndex, n, "12"));
    EXPECT_TRUE(EntriesNameFolder(kIndex, n, "5"));
    EXPECT_FALSE(EntriesNameFolder(kIndex, n, "1")) << "a number is compared whole";
    EXPECT_FALSE(EntriesNameFolder(kIndex, n, "7")) << "the counter names no folder";
    EXPECT_FALSE(EntriesNameFolder(kIndex, n, "3"));
    EXPECT_FALSE(EntriesNameFolder(kIndex, n, ""));
    EXPECT_FALSE(EntriesNameFolder("", 0, "2"));
}

TEST(MarkerRoot, IsTheMarkFolderBesideThePatternFolder)
{
    EXPECT_EQ(MarkerRootOf("X:\\Tavo\\pat12", "X:\\Tavo"), "X:\\Tavo\\mark12");
    EXPECT_EQ(MarkerRootOf("X:\\Tavo\\pat3", "X:\\Tavo"), "X:\\Tavo\\mark3");
    EXPECT_EQ(MarkerRootOf("Z:\\home\\demo\\Tavo\\pat0", "Z:\\home\\demo\\Tavo"), "Z:\\home\\demo\\Tavo\\mark0");
    EXPECT_EQ(MarkerRootOf("x:\\tavo\\PAT3", "X:\\Tavo"), "X:\\Tavo\\mark3");
    EXPECT_EQ(MarkerRootOf("Y:\\Other\\pat3", "X:\\Tavo"), "");
    EXPECT_EQ(MarkerRootOf("X:\\Tavo\\pat3", ""), "");
}

TEST(CurrentStyleFile, IsNameThenTypeWithTheirLengths)
{
    EXPECT_EQ(CurrentStyleFileBytes("Coat", "Jacket"), std::string("\x04\x00" "Coat" "\x06\x00" "Jacket", 14));
    EXPECT_EQ(CurrentStyleFileBytes("", ""), std::string(4, '\0'));
    EXPECT_EQ(CurrentStyleFileBytes("连衣裙", "女装"), std::string("\x06\x00", 2) + "连衣裙" + std::string("\x04\x00", 2) + "女装");
    std::string longName(300, 'n');
    EXPECT_EQ(CurrentStyleFileBytes(longName, "t").substr(0, 2), std::string("\x2C\x01", 2));
}

TEST(WindowTitle, ComesFromDriverTextAfterItsFirstTwoBytes)
{
    EXPECT_EQ(DriverTextOf("\xFF\xFE" "Factory 3", 11), "Factory 3");
    EXPECT_EQ(DriverTextOf("ab" "Line\0rest", 11), "Line");
    EXPECT_EQ(DriverTextOf("ab", 2), "");
    EXPECT_EQ(DriverTextOf("a", 1), "");
    std::string longText = "ab" + std::string(150, 'x');
    EXPECT_EQ(DriverTextOf(longText.data(), longText.size()), std::string(100, 'x'));
    EXPECT_EQ(MainWindowTitle("Morvane", true, "Factory 3"), "Morvane->Factory 3");
    EXPECT_EQ(MainWindowTitle("Morvane", true, ""), "Morvane->");
    EXPECT_EQ(MainWindowTitle("Morvane", false, ""), "\tMorvane");
}

TEST(SizeProgram, LiesInTheGarmentFolderBesideTheDataRoot)
{
    EXPECT_EQ(SizeProgramPath("X:\\Tavo"), "X:\\garment\\size.exe");
    EXPECT_EQ(SizeProgramPath("Z:\\home\\demo\\Tavo"), "Z:\\home\\demo\\garment\\size.exe");
    EXPECT_EQ(SizeProgramPath("\\\\server\\share\\Tavo"), "\\\\server\\share\\garment\\size.exe");
    // Too short to leave a full path: the shell would search for "garment\size.exe".
    EXPECT_EQ(SizeProgramPath("Tavo"), "");
    EXPECT_EQ(SizeProgramPath("X:"), "");
    EXPECT_EQ(SizeProgramPath("ab\\Tavo"), "");
}

TEST(SizeProgram, ParameterIsTypeStyleAndCommasUnlessTheyWouldSplitIt)
{
    std::string parameter;
    ASSERT_TRUE(SizeProgramParameter("Jacket", "Coat", parameter));
    EXPECT_EQ(parameter, "Jacket,Coat,");
    ASSERT_TRUE(SizeProgramParameter("", "", parameter));
    EXPECT_EQ(parameter, ",,");
    ASSERT_TRUE(SizeProgramParameter("男装", "西服 01", parameter));
    EXPECT_EQ(parameter, "男装,西服 01,");
    parameter = "unchanged";
    EXPECT_FALSE(SizeProgramParameter("Jack,et", "Coat", parameter));
    EXPECT_FALSE(SizeProgramParameter("Jacket", "Co,at", parameter));
    EXPECT_FALSE(SizeProgramParameter("Jacket", "Co\"at", parameter));
    EXPECT_FALSE(SizeProgramParameter("\"Jacket", "Coat", parameter));
    EXPECT_EQ(parameter, "unchanged");
}

} // namespace
