// The text of the colour books: the list entries, the entries of a book and their key
// numbers, and damaged counts and names.
#include "ColorBook.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace colorbook;

TEST(ColorBook, BookListingsGiveTheNameAndTheRowsPerColumn)
{
    const struct {
        const char* value;
        const char* name;
        int rows;
    } kCases[] = {
        {"pantone, 7", "pantone", 7},
        {"Coated,12", "Coated", 12},
        {"Coated,\t 3 rows", "Coated", 3},
        {"no comma", "no comma", kDefaultRowsPerColumn},
        {"zero,0", "zero", kDefaultRowsPerColumn},
        {"negative,-4", "negative", kDefaultRowsPerColumn},
        {"unreadable,many", "unreadable", kDefaultRowsPerColumn},
        {"empty count,", "empty count", kDefaultRowsPerColumn},
        {"huge,99999999999999999999", "huge", kMaxRowsPerColumn},
        {"large,5000", "large", kMaxRowsPerColumn},
        {",5", "", 5},
        {"a,b,9", "a", kDefaultRowsPerColumn},
        {"", "", kDefaultRowsPerColumn},
    };
    for (const auto& c : kCases) {
        BookListing listing = ParseBookListing(c.value);
        EXPECT_EQ(listing.name, c.name) << c.value;
        EXPECT_EQ(listing.rows, c.rows) << c.value;
    }
}

TEST(ColorBook, OnlyPlainNamesCanBecomeBookFiles)
{
    const struct {
        std::string name;
        bool usable;
    } kCases[] = {
        {"pantone", true},
        {"\xB9\xFA\xBC\xCA", true}, // GBK text
        {"\x95\x5C", true},         // a GBK character whose second byte is a backslash
        {"", false},
        {"..\\books", false},
        {"sub/book", false},
        {"C:book", false},
        {"..", false},
        {".", false},
        {"\xB9", false}, // a lead byte without its trail
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(IsUsableBookName(c.name), c.usable) << c.name;
}

std::string Keys(std::initializer_list<const char*> keys)
{
    std::string list;
    for (const char* k : keys)
        list += std::string(k) + '\0';
    return list;
}

TEST(ColorBook, CountsStopAtTheEntriesTheFileHolds)
{
    const struct {
        const char* name;
        int declared;
        std::string keys;
        int count;
    } kCases[] = {
        {"as declared", 3, Keys({"0", "1", "2"}), 3},
        {"a hole keeps its place", 3, Keys({"0", "2"}), 3},
        {"a count past the last key", 2000000000, Keys({"0", "1", "2", "3"}), 4},
        {"fewer declared than held", 2, Keys({"0", "1", "2", "3"}), 2},
        {"negative", -5, Keys({"0", "1"}), 0},
        {"no keys", 10, Keys({}), 0},
        {"keys that are no index", 5, Keys({"07", "+1", "x", "", "1234567890"}), 0},
        {"the highest index counts", 50, Keys({"4", "x", "0"}), 5},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(BoundedCount(c.declared, c.keys.data(), c.keys.size()), c.count) << c.name;
}

TEST(ColorBook, EntriesGiveTheirColourPartsAndKey)
{
    Entry e = ParseEntry("123-4A,0.25,0.5,0.75,1");
    EXPECT_EQ(e.name, "123-4A");
    EXPECT_EQ(EntryColor(e), 0x3F7FBFu); // RGB(191, 127, 63)
    EXPECT_EQ(Percent(e.c), 25);
    EXPECT_EQ(Percent(e.m), 50);
    EXPECT_EQ(Percent(e.y), 75);
    EXPECT_EQ(Percent(e.k), 100);
    EXPECT_EQ(KeyDigits(e.name), "1234");
    EXPECT_EQ(KeyNumber(e.name), 1234u);
}

TEST(ColorBook, DamagedEntriesReadAsZeroParts)
{
    const struct {
        const char* text;
        const char* name;
        uint32_t color;
        double k;
    } kCases[] = {
        {kDefaultEntryText, "", 0xFFFFFF, 0},
        {",0,0,0", "", 0xFFFFFF, 0},
        {"only a name", "only a name", 0xFFFFFF, 0},
        {"cyan,1", "cyan", 0xFFFF00, 0},
        {"words,half,x,y,z", "words", 0xFFFFFF, 0},
        {"not a number,nan,inf,-inf,nan", "not a number", 0xFFFFFF, 0},
        {"past one,2,0,0,0", "past one", 0xFFFF01, 0}, // -255 kept to its low 8 bits
        {"huge,1e300,0,0,0", "huge", 0xFFFF00, 0},
        {"extra fields,0,0,0,0.5,9,9", "extra fields", 0xFFFFFF, 0.5},
        {" 5 ,0.1,0.2,0.3,0.4", " 5 ", 0xB2CCE5, 0.4},
    };
    for (const auto& c : kCases) {
        Entry e = ParseEntry(c.text);
        EXPECT_EQ(e.name, c.name) << c.text;
        EXPECT_EQ(EntryColor(e), c.color) << c.text;
        EXPECT_DOUBLE_EQ(e.k, c.k) << c.text;
    }
}

TEST(ColorBook, KeyNumbersJoinTheDigitsOfTheName)
{
    EXPECT_EQ(KeyDigits("PANTONE 18-1664 TPX"), "181664");
    EXPECT_EQ(KeyNumber("0012"), 12u);
    EXPECT_EQ(KeyDigits("\xBA\xEC 5"), "5"); // GBK bytes are never digits
    EXPECT_EQ(KeyDigits("no digits"), "");
    EXPECT_EQ(KeyNumber("no digits"), 0u);
    EXPECT_EQ(KeyNumber("99999999999999999999999"), UINT64_MAX);
}

} // namespace
