#include "core/ExchangeNames.h"

#include <gtest/gtest.h>

namespace {

struct EntryCase {
    const char* name;
    const char* stored;
    const char* target; // empty: skipped
};

class ExchangeEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(ExchangeEntries, LandBelowTheNewFolderWithoutTheExchangePrefix)
{
    EXPECT_EQ(ExchangeEntryTarget(GetParam().stored), GetParam().target) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExchangeEntries,
    ::testing::Values(EntryCase{"File", "tavotemp\\ban.nam", "ban.nam"},
                      EntryCase{"NestedFile", "tavotemp\\P0\\FRONT.S", "P0\\FRONT.S"},
                      EntryCase{"FolderEntry", "tavotemp\\D", "D"},
                      EntryCase{"FolderEntryWithSlash", "tavotemp\\D\\", "D\\"},
                      EntryCase{"AnyLetterCase", "TavoTemp\\D\\size.d", "D\\size.d"},
                      EntryCase{"ForwardSlash", "tavotemp/size.d", "size.d"},
                      EntryCase{"TheFolderItself", "tavotemp", ""},
                      EntryCase{"TheFolderItselfWithSlash", "tavotemp\\", ""},
                      // Names of other writers are not cut: nothing of them is lost.
                      EntryCase{"NoPrefix", "D\\size.d", "D\\size.d"},
                      EntryCase{"ShortName", "P0\\FRONT.S", "P0\\FRONT.S"},
                      EntryCase{"PrefixWithoutSeparator", "tavotemp2\\a", "tavotemp2\\a"},
                      EntryCase{"ChineseName", "tavotemp\\款式\\说明.txt", "款式\\说明.txt"},
                      // A traversal keeps its dots: the archive library refuses it.
                      EntryCase{"Traversal", "tavotemp\\..\\x", "..\\x"}));

struct SourceCase {
    const char* name;
    const char* source;
    bool archive;
};

class ImportSources : public ::testing::TestWithParam<SourceCase> {};

TEST_P(ImportSources, AreArchivesByTheTextAfterTheLastDot)
{
    EXPECT_EQ(IsArchiveSource(GetParam().source), GetParam().archive) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Sources, ImportSources,
                         ::testing::Values(SourceCase{"Capitalised", "D:\\Coat.Zip", true},
                                           SourceCase{"Lower", "D:\\coat.zip", true},
                                           SourceCase{"Upper", "D:\\COAT.ZIP", true},
                                           SourceCase{"SeveralDots", "D:\\my.styles\\a.zip", true},
                                           SourceCase{"DotInFolderOnly", "D:\\my.zip\\a", false},
                                           SourceCase{"Folder", "D:\\styles\\2", false},
                                           SourceCase{"OtherExtension", "D:\\a.zipx", false},
                                           SourceCase{"ChineseFolder", "D:\\款式\\外套.zip", true}));

TEST(ExportTargets, AreTheStyleNameInTheChosenFolder)
{
    EXPECT_EQ(ExportTargetPath("D:\\", "S1(CM)"), "D:\\S1");
    EXPECT_EQ(ExportTargetPath("F:\\exports", "Coat(IN)"), "F:\\exports\\Coat");
    EXPECT_EQ(ExportTargetPath("F:\\导出", "西服01(CM)"), "F:\\导出\\西服01");
    // A marker's name has no unit mark to cut.
    EXPECT_EQ(ExportTargetIn("D:\\", "M1"), "D:\\M1");
    EXPECT_EQ(ExportTargetIn("F:\\exports", "CoatMarker"), "F:\\exports\\CoatMarker");
}

TEST(MarkerSheets, AreTheFilesWhoseExtensionIsDat)
{
    for (const char* name : {"marker1.dat", "MARKER3.DAT", "1.Dat", "排料.dat", ".dat"})
        EXPECT_TRUE(IsMarkerSheetName(name)) << name;
    for (const char* name : {"marker1.data", "marker1.dat.bak", "dat", "markerdat", "a.da"})
        EXPECT_FALSE(IsMarkerSheetName(name)) << name;
}

TEST(StyleNames, CompareAsTheIndexKeysDo)
{
    EXPECT_TRUE(IsSameStyleName("Coat", "coat"));
    EXPECT_TRUE(IsSameStyleName("西服01", "西服01"));
    EXPECT_FALSE(IsSameStyleName("Coat", "Coat2"));
    // The letters of double-byte characters are no ASCII letters: 0xA3 0xC1 and 0xA3 0xE1 differ.
    EXPECT_FALSE(IsSameStyleName("\xA3\xC1", "\xA3\xE1"));
}

TEST(FolderFilesPatterns, EndInOneSeparator)
{
    EXPECT_EQ(FolderFilesPattern("C:\\x"), "C:\\x\\*.*");
    EXPECT_EQ(FolderFilesPattern("C:\\"), "C:\\*.*");
    EXPECT_EQ(FolderFilesPattern("C:/x/"), "C:/x/*.*");
    // "\xD5\x5C" is one character whose second byte reads as a backslash.
    EXPECT_EQ(FolderFilesPattern("C:\\\xD5\x5C"), "C:\\\xD5\x5C\\*.*");
}

} // namespace
