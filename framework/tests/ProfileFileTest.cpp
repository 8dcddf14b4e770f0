#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

ini::ProfileDoc Doc(const std::string& text)
{
    ini::ProfileDoc d;
    d.Parse(text.data(), text.size());
    return d;
}

std::string Find(const ini::ProfileDoc& d, const char* section, const char* key)
{
    std::string v;
    return d.FindValue(section, key, v) ? v : std::string("<missing>");
}

struct LookupCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* expected;
};

const LookupCase kLookups[] = {
    {"plain", "[a]\r\nk=v\r\n", "a", "k", "v"},
    {"ascii case of section and key", "[Passwd]\nUser=1\n", "PASSWD", "user", "1"},
    {"blanks around names and value", "  [ a ]  \n  k  =  v w  \n", "a", "k", "v w"},
    {"first duplicate key wins", "[a]\nk=1\nk=2\n", "a", "k", "1"},
    {"first duplicate section wins", "[a]\nk=1\n[a]\nk=2\n", "a", "k", "1"},
    {"key in a later section is not found", "[a]\n[b]\nk=1\n", "a", "k", "<missing>"},
    {"comment is not a key", "[a]\n;k=1\n", "a", ";k", "<missing>"},
    {"value may hold '='", "[a]\nk=x=y\n", "a", "k", "x=y"},
    {"empty key name never matches", "[a]\n=1\n", "a", "", "<missing>"},
    {"key without '=' has empty value", "[a]\nflag\n", "a", "flag", ""},
    {"GBK section, key and value", "[\xC4\xD0\xD7\xB0]\n\xCE\xF7\xB7\xFE=\xB1\xE0\xBA\xC5,1\n", "\xC4\xD0\xD7\xB0",
     "\xCE\xF7\xB7\xFE", "\xB1\xE0\xBA\xC5,1"},
    // Trail bytes in the ASCII letter range must not be folded: 0x81 0x41 and 0x81 0x61 differ.
    {"trail byte letters keep their case", "[a]\n\x81\x41=upper\n\x81\x61=lower\n", "a", "\x81\x61", "lower"},
    {"lone CR ends a line", "[a]\rk=v\r", "a", "k", "v"},
    {"UTF-8 byte order mark before first section", "\xEF\xBB\xBF[a]\nk=v\n", "a", "k", "v"},
};

class ProfileLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(ProfileLookup, FindsValueAsWindowsDoes)
{
    const LookupCase& c = GetParam();
    EXPECT_EQ(Find(Doc(c.text), c.section, c.key), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileLookup, ::testing::ValuesIn(kLookups));

TEST(ProfileFile, StripsOnePairOfMatchingQuotes)
{
    EXPECT_EQ(ini::StripQuotes("\"a b\""), "a b");
    EXPECT_EQ(ini::StripQuotes("'x'"), "x");
    EXPECT_EQ(ini::StripQuotes("\"x'"), "\"x'");
    EXPECT_EQ(ini::StripQuotes("\""), "\"");
}

TEST(ProfileFile, ListsNamesWithDoubleTerminator)
{
    ini::ProfileDoc d = Doc("[s1]\na=1\n;c\nb=2\n[s2]\n");
    char buf[32];
    memset(buf, 'x', sizeof(buf));
    size_t n = ini::CopyList(d.KeyNames("s1"), buf, sizeof(buf));
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(std::string(buf, 5), std::string("a\0b\0\0", 5));
    n = ini::CopyList(d.SectionNames(), buf, sizeof(buf));
    EXPECT_EQ(std::string(buf, n + 1), std::string("s1\0s2\0\0", 7));
    EXPECT_EQ(d.SectionEntries("s1"), (std::vector<std::string>{"a=1", "b=2"}));
}

struct ListCut {
    size_t size;
    size_t result;
    std::string bytes;
};

TEST(ProfileFile, CutsListToBufferWithTwoTerminators)
{
    std::vector<std::string> items{"abc", "def"};
    const ListCut cases[] = {
        {9, 8, std::string("abc\0def\0\0", 9)}, // fits exactly
        {8, 6, std::string("abc\0de\0\0", 8)},  // last name cut
        {5, 3, std::string("abc\0\0", 5)},      // second name gone, first fits
        {4, 2, std::string("ab\0\0", 4)},       // first name cut
        {2, 0, std::string("\0\0", 2)},
    };
    for (const ListCut& c : cases) {
        char buf[16];
        memset(buf, 'x', sizeof(buf));
        EXPECT_EQ(ini::CopyList(items, buf, c.size), c.result) << c.size;
        EXPECT_EQ(std::string(buf, c.size), c.bytes) << c.size;
    }
    char one[1] = {'x'};
    EXPECT_EQ(ini::CopyList(items, one, 1), 0u);
    EXPECT_EQ(one[0], '\0');
}

TEST(ProfileFile, CopyStringCutsAtBufferSize)
{
    char buf[4];
    EXPECT_EQ(ini::CopyString("abcdef", buf, sizeof(buf)), 3u);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(ini::CopyString("ab", buf, sizeof(buf)), 2u);
    EXPECT_STREQ(buf, "ab");
}

// "中文" in GBK: a cut through the second character would leave its lead byte alone.
const char kZhongWen[] = "\xD6\xD0\xCE\xC4";

TEST(ProfileFile, CutsNeverEndInALoneLeadByte)
{
    char buf[4];
    EXPECT_EQ(ini::CopyString(kZhongWen, buf, sizeof(buf)), 2u);
    EXPECT_STREQ(buf, "\xD6\xD0");
    EXPECT_EQ(ini::CopyString(std::string("a") + kZhongWen, buf, sizeof(buf)), 3u);
    EXPECT_STREQ(buf, "a\xD6\xD0");
    char list[6];
    memset(list, 'x', sizeof(list));
    EXPECT_EQ(ini::CopyList({std::string("k") + kZhongWen}, list, sizeof(list)), 4u);
    EXPECT_EQ(std::string(list, sizeof(list)), std::string("k\xD6\xD0\0\0\0", 6));
}

TEST(ProfileFile, EditsKeepTheRestOfTheFile)
{
    ini::ProfileDoc d = Doc("; head\r\n[a]\r\nk=1\r\n\r\n[b]\r\nx=2\r\n");
    d.SetValue("A", "K", "9");       // replace, keep the key's own spelling
    d.SetValue("a", "new", "3");     // new key before the blank line
    d.SetValue("c", "z", "4");       // new section at the end
    EXPECT_EQ(d.Serialize(), "; head\r\n[a]\r\nk=9\r\nnew=3\r\n\r\n[b]\r\nx=2\r\n[c]\r\nz=4\r\n");
    d.DeleteKey("b", "x");
    d.DeleteSection("a");
    EXPECT_EQ(d.Serialize(), "; head\r\n[b]\r\n[c]\r\nz=4\r\n");
    d.ReplaceSection("b", {"p=1", "q=2"});
    EXPECT_EQ(d.Serialize(), "; head\r\n[b]\r\np=1\r\nq=2\r\n[c]\r\nz=4\r\n");
}

TEST(ProfileFile, ParsesLeadingInteger)
{
    EXPECT_EQ(ini::ParseInt("12abc"), 12);
    EXPECT_EQ(ini::ParseInt("  -7"), -7);
    EXPECT_EQ(ini::ParseInt("x1"), 0);
}

TEST(ProfileFile, SurvivesDamagedText)
{
    // Every prefix of a file with odd bytes parses and answers.
    std::string text = "[a\n]\n[\xC4]\n=\n[\x81\n\x81=\x81\n[b]k\n";
    for (size_t n = 0; n <= text.size(); ++n) {
        ini::ProfileDoc d = Doc(text.substr(0, n));
        std::string v;
        d.FindValue("b", "k", v);
        d.SetValue("\x81", "\x81", "v");
        EXPECT_FALSE(d.Serialize().empty());
    }
}

} // namespace
