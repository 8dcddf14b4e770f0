// The colour book files of a folder read through the profile functions: counts held to
// the keys present, defaults for missing values, buffers that cut.
#include "ColorBookFolder.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ColorBookFolder, ReadsTheListAndTheBooks)
{
    CTempFolder temp;
    CColorBookFolder folder(temp.Path());
    EXPECT_EQ(folder.ListPath(), temp / "books.ini");
    EXPECT_EQ(folder.BookPath("Coated"), temp / "Coated.ini");
    // Nothing there yet: no books, the default entry.
    EXPECT_EQ(folder.BookCount(), 0);
    EXPECT_EQ(folder.BookValue(0), colorbook::kDefaultBookValue);

    ASSERT_TRUE(AfxTestWriteFile(folder.ListPath(), "[SUM]\r\nSUM=4\r\n[BOOKS]\r\n0=Coated,7\r\n2=Matte, 5\r\n"));
    EXPECT_EQ(folder.BookCount(), 3); // the count stops at key 2
    EXPECT_EQ(folder.BookValue(0), "Coated,7");
    EXPECT_EQ(folder.BookValue(1), "pantone, 7");
    EXPECT_EQ(folder.BookValue(2), "Matte, 5");
    EXPECT_EQ(folder.BookValue(2, 5), "Matt"); // a buffer of 5 holds four characters

    ASSERT_TRUE(AfxTestWriteFile(folder.BookPath("Coated"),
                                 "[SUM]\r\nSUM=2\r\n[PANTONE]\r\n0=100-1,0.1,0.2,0.3,0.4\r\n1=,0,0,0,0\r\n"));
    EXPECT_EQ(CColorBookFolder::EntryCount(folder.BookPath("Coated")), 2);
    EXPECT_EQ(CColorBookFolder::EntryText(folder.BookPath("Coated"), 0), "100-1,0.1,0.2,0.3,0.4");
    EXPECT_EQ(CColorBookFolder::EntryText(folder.BookPath("Coated"), 5), colorbook::kDefaultEntryText);
    EXPECT_EQ(CColorBookFolder::EntryText(folder.BookPath("Coated"), 5, ",0,0,0"), ",0,0,0");
    EXPECT_EQ(CColorBookFolder::EntryCount(folder.BookPath("Missing")), 0);
}

TEST(ColorBookFolder, DamagedCountsStopAtTheEntriesHeld)
{
    CTempFolder temp;
    const CString path = temp / "Big.ini";
    // A long key list (more than one read buffer) and a count far past it.
    std::string text = "[SUM]\r\nSUM=2147483647\r\n[PANTONE]\r\n";
    for (int i = 0; i < 3000; i++)
        text += std::to_string(i) + "=entry " + std::to_string(i) + ",0,0,0,0\r\n";
    ASSERT_TRUE(AfxTestWriteFile(path, text));
    EXPECT_EQ(CColorBookFolder::EntryCount(path), 3000);
    ASSERT_TRUE(AfxTestWriteFile(path, "[SUM]\r\nSUM=-3\r\n[PANTONE]\r\n0=a,0,0,0,0\r\n"));
    EXPECT_EQ(CColorBookFolder::EntryCount(path), 0);
    ASSERT_TRUE(AfxTestWriteFile(path, "[SUM]\r\nSUM=many\r\n[PANTONE]\r\n0=a,0,0,0,0\r\n"));
    EXPECT_EQ(CColorBookFolder::EntryCount(path), 0);
}

} // namespace
