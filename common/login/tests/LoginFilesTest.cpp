#include "LoginBytes.h"
#include "core/ProfileFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using login::kDefaultScrambleKey;

TEST(Scramble, IsItsOwnInverseWithTheLoginProgramsKey)
{
    EXPECT_EQ(kDefaultScrambleKey, 0x5E);
    EXPECT_EQ(Scrambled("demo"), ":;31");
    EXPECT_EQ(Scrambled(Scrambled("张三,x")), "张三,x");
}

// ---------------------------------------------------------------- Driver.dat

struct DriveCase {
    const char* name;
    std::string bytes;
    int installDrive;
    char letter; // 0: treated as no Driver.dat
};

const DriveCase kDriveCases[] = {
    {"second value wins", Int32(3) + Int32(5), 4, 'E'},
    {"four bytes: the first value counts", Int32(6), 4, 'F'},
    {"one byte", std::string("\x07", 1), 4, 'G'},
    {"five bytes: byte 4 counts", Int32(3) + std::string("\x08", 1), 4, 'H'},
    {"bytes after the second value are not read", Int32(0) + Int32(5) + Int32(9), 4, 'E'},
    {"empty file keeps the install drive", "", 4, 'D'},
    {"only the low byte counts", Int32(0) + Int32(0xFFFFFF1A), 4, 'Z'},
    {"drive 1 is A:", Int32(0) + Int32(1), 4, 'A'},
    {"drive 0 names no letter", Int32(0) + Int32(0), 4, 0},
    {"drive 27 is past Z:", Int32(0) + Int32(27), 4, 0},
    {"negative drive", Int32(0) + Int32(0xFFFFFFFF), 4, 0},
    {"low byte above 127", Int32(0) + Int32(0xC5), 4, 0},
    {"empty file with an install drive past Z:", "", 27, 0},
};

class DataDrive : public ::testing::TestWithParam<DriveCase> {};

TEST_P(DataDrive, LowByteOfLastValueGivesTheLetter)
{
    const DriveCase& c = GetParam();
    char letter = '?';
    bool ok = login::ReadDataDrive(c.bytes.data(), c.bytes.size(), c.installDrive, letter);
    EXPECT_EQ(ok, c.letter != 0) << c.name;
    if (ok) {
        EXPECT_EQ(letter, c.letter) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DataDrive, ::testing::ValuesIn(kDriveCases));

// ---------------------------------------------------------------- passwd.dat

struct NameCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

const NameCase kNameCases[] = {
    {"plain name", LoginFile("demo"), "demo"},
    {"GBK name", LoginFile("张三"), "张三"},
    {"bytes after the name are ignored", LoginFile("ab") + "xyz", "ab"},
    {"99 bytes fill the buffer", LoginFile(std::string(99, 'n')), std::string(99, 'n')},
    {"empty name", Int32(0), ""},
    {"scrambled zero byte ends the name", LoginFile(std::string("ab\0cd", 5)), "ab"},
    {"length 100 is rejected", Int32(100) + Scrambled(std::string(100, 'n')), ""},
    {"length above the buffer is rejected", Int32(4096) + Scrambled(std::string(4096, 'n')), ""},
    {"negative length is rejected", Int32(0xFFFFFFFF) + Scrambled("name"), ""},
    {"most negative length is rejected", Int32(0x80000000) + Scrambled("name"), ""},
    {"huge length is rejected", Int32(0x7FFFFFFF) + Scrambled("name"), ""},
    {"name shorter than its length", Int32(8) + Scrambled("demo"), ""},
    {"length field cut short", std::string("\x04\x00\x00", 3), ""},
    {"empty file", "", ""},
};

class LoginName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LoginName, IsReadOnlyWhenItFitsTheBuffer)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(login::ReadLoginName(c.bytes.data(), c.bytes.size(), kDefaultScrambleKey), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoginName, ::testing::ValuesIn(kNameCases));

TEST(LoginName, OtherKeyUnscramblesWhatItScrambled)
{
    std::string name = "demo";
    login::Scramble(&name[0], name.size(), 0x21);
    std::string file = Int32(4) + name;
    EXPECT_EQ(login::ReadLoginName(file.data(), file.size(), 0x21), "demo");
}

TEST(LoginKey, IsTheLastFourBytesAsTheyStand)
{
    const struct {
        std::string bytes;
        std::string expected;
    } cases[] = {
        {LoginFile("demo"), ":;31"},
        {LoginFile("administrator"), Scrambled("ator")},
        {LoginFile("abc"), ""}, // a zero byte of the length comes first
        {std::string("x\0yz", 4), "x"},
        {"ab", "ab"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(login::ReadLoginKey(c.bytes.data(), c.bytes.size()), c.expected);
}

// ---------------------------------------------------------------- gar.sys

struct StyleCase {
    const char* name;
    std::string bytes;
    std::string styleName;
    std::string styleType;
};

const StyleCase kStyleCases[] = {
    {"name of 12 and type of 6", StyleFile("西服西服西服", "男装男"), "西服西服西服", "男装男"},
    {"30 bytes each", StyleFile(std::string(30, 'n'), std::string(30, 't')), std::string(30, 'n'),
     std::string(30, 't')},
    // The type's length then comes from the first two bytes of the name text.
    {"name length 40 reads as 0", UInt16(40) + UInt16(3) + "abcdef" + std::string(34, 'x'), "", "abc"},
    {"name length 31 reads as 0", UInt16(31) + StyleFile("ab", "c"), "", "ab"},
    {"type length above 30 reads as 0", StyleFile("name", std::string(31, 't')), "name", ""},
    {"length 0xFFFF reads as 0", UInt16(0xFFFF) + UInt16(2) + "ok", "", "ok"},
    {"file ends inside the name", UInt16(10) + "abc", "abc", ""},
    {"file ends inside the type's length", UInt16(2) + "ab" + "\x05", "ab", ""},
    {"file ends inside the type", StyleFile("ab", "type").substr(0, 8), "ab", "ty"},
    {"zero byte ends a string", StyleFile(std::string("a\0b", 3), "t"), "a", "t"},
    {"empty strings", UInt16(0) + UInt16(0), "", ""},
    {"one byte", "\x02", "", ""},
    {"empty file", "", "", ""},
};

class CurrentStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(CurrentStyle, FollowsTheLengthRules)
{
    const StyleCase& c = GetParam();
    login::CurrentStyle style = login::ReadCurrentStyle(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(style.name, c.styleName) << c.name;
    EXPECT_EQ(style.type, c.styleType) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrentStyle, ::testing::ValuesIn(kStyleCases));

// ---------------------------------------------------------------- folder names

TEST(FolderName, OnlyOnePlainPartIsAccepted)
{
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"7", true},
        {"12", true},
        {"", true},
        {"...", true},
        {".hidden", true},
        {"男装", true},
        {"\x95\x5C", true}, // one GBK character whose trail byte is the backslash's value
        {".", false},
        {"..", false},
        {"a\\b", false},
        {"\\", false},
        {"a/b", false},
        {"c:", false},
        {"7:x", false},
        {"\x95", false},     // a lead byte alone would swallow the separator after it
        {"ab\x95", false},
        {"\x95/x", false},   // '/' is no trail byte: it stays a separator
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(login::IsPlainFolderName(c.name.data(), c.name.size()), c.plain) << c.name;
}

// ---------------------------------------------------------------- passwd.ini values

struct RecordCase {
    const char* name;
    std::string value;
    std::string password;
    const char* field2;
    const char* pattern;
    bool accepted;
};

const RecordCase kRecordCases[] = {
    {"default record", ",0,0", "", "0", "0", true},
    {"three fields", Scrambled("xyz") + ",2,7", "xyz", "2", "7", true},
    {"fourth field joins the pattern number", Scrambled("xyz") + ",2,7,1", "xyz", "2", "71", true},
    {"password only", Scrambled("abc"), "abc", "", "", true},
    {"two fields", Scrambled("abc") + ",5", "abc", "5", "", true},
    {"empty value", "", "", "", "", true},
    {"commas only", ",,,", "", "", "", true},
    {"only 19 bytes are read", ",0," + std::string(22, '9'), "", "0", "9999999999999999", true},
    {"GBK field 2", ",级别,3", "", "级别", "3", true},
    {"parent folder", Scrambled("pw") + ",2,..", "", "0", "0", false},
    {"current folder", ",2,.", "", "0", "0", false},
    {"backslash", ",2,7\\..\\..", "", "0", "0", false},
    {"backslash in a later field", ",2,7,\\x", "", "0", "0", false},
    {"slash", ",2,a/b", "", "0", "0", false},
    {"drive", ",2,c:", "", "0", "0", false},
    {"lead byte at the end", ",2,7\x95", "", "0", "0", false},
};

class UserRecordSplit : public ::testing::TestWithParam<RecordCase> {};

TEST_P(UserRecordSplit, GivesPasswordField2AndPattern)
{
    const RecordCase& c = GetParam();
    login::UserRecord record;
    EXPECT_EQ(login::SplitUserRecord(c.value.c_str(), kDefaultScrambleKey, record), c.accepted) << c.name;
    EXPECT_EQ(std::string(record.password, record.passwordLength), c.password) << c.name;
    EXPECT_EQ(record.password[record.passwordLength], '\0') << c.name;
    EXPECT_EQ(record.field2, c.field2) << c.name;
    EXPECT_EQ(record.pattern, c.pattern) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, UserRecordSplit, ::testing::ValuesIn(kRecordCases));

TEST(UserRecordSplit, SplittingAgainLeavesNothingOfTheLastPassword)
{
    login::UserRecord record;
    login::SplitUserRecord((Scrambled("longpassword") + ",1,1").c_str(), kDefaultScrambleKey, record);
    login::SplitUserRecord((Scrambled("ab") + ",1,1").c_str(), kDefaultScrambleKey, record);
    EXPECT_EQ(record.passwordLength, 2u);
    for (size_t i = record.passwordLength; i < sizeof record.password; ++i)
        EXPECT_EQ(record.password[i], '\0') << i;
}

// The entry is found as the profile functions find it, without them.
TEST(UserEntry, IsFoundAsTheProfileFunctionsFindIt)
{
    const struct {
        const char* name;
        std::string file;
        const char* key;
        const char* value;
    } cases[] = {
        {"plain entry", "[passwd]\r\ndemo=:;31,0,0\r\n", "demo", ":;31,0,0"},
        {"names without regard to case, blanks trimmed", " [ PassWD ] \n  DeMo  =  x,1,2  \n", "demo", "x,1,2"},
        {"the first of two keys", "[passwd]\ndemo=a\ndemo=b\n", "demo", "a"},
        {"only the first section of the name", "[passwd]\nx=1\n[other]\ndemo=b\n[passwd]\ndemo=c\n", "demo", ",0,0"},
        {"a key of another section", "[other]\ndemo=b\n[passwd]\nx=1\n", "demo", ",0,0"},
        {"missing key: the default record", "[passwd]\nother=,5,5\n", "demo", ",0,0"},
        {"missing section", "demo=a\n", "demo", ",0,0"},
        {"empty file", "", "demo", ",0,0"},
        {"comment key never found", "[passwd]\n;demo=a\n", ";demo", ",0,0"},
        {"quotes around the value", "[passwd]\ndemo=\"a,b\"\n", "demo", "a,b"},
        {"unmatched quote stays", "[passwd]\ndemo='a,b\n", "demo", "'a,b"},
        {"key without a value", "[passwd]\ndemo\n", "demo", ""},
        {"empty value", "[passwd]\ndemo=\n", "demo", ""},
        {"line without a closing bracket is no section", "[passwd]\n[oops\ndemo=a\n", "demo", "a"},
        {"last closing bracket ends the name", "[pass]wd]\ndemo=a\n[passwd]\ndemo=b\n", "demo", "b"},
        {"Chinese user", "[passwd]\n张三=abc,2,7\n", "张三", "abc,2,7"},
        {"byte order mark", "\xEF\xBB\xBF[passwd]\ndemo=a\n", "demo", "a"},
        {"carriage returns alone end lines", "[passwd]\rdemo=a\rnext=b", "demo", "a"},
        {"value cut to the buffer", "[passwd]\ndemo=" + std::string(30, '7') + "\n", "demo", "7777777777777777777"},
        {"cut before a character the buffer cannot hold", "[passwd]\ndemo=" + std::string(18, '7') + "\xD5\xC5,1\n", "demo",
         "777777777777777777"},
        {"empty key name", "[passwd]\n=a\n", "", ",0,0"},
    };
    for (const auto& c : cases) {
        char value[login::kUserRecordSize];
        memset(value, 'z', sizeof value);
        size_t n = login::FindUserEntry(c.file.data(), c.file.size(), c.key, value, sizeof value);
        EXPECT_STREQ(value, c.value) << c.name;
        EXPECT_EQ(n, strlen(c.value)) << c.name;

        // The same as the class library's INI reader says.
        ini::ProfileDoc doc;
        doc.Parse(c.file.data(), c.file.size());
        std::string expected;
        if (!doc.FindValue("passwd", c.key, expected))
            expected = login::kDefaultUserRecord;
        else
            expected = ini::StripQuotes(expected);
        char copied[login::kUserRecordSize];
        ini::CopyString(expected, copied, sizeof copied);
        EXPECT_STREQ(value, copied) << c.name;
    }
}

TEST(StyleFolder, IsTheTextBeforeTheFirstCommaWhenPlain)
{
    const struct {
        const char* value;
        const char* folder;
    } cases[] = {
        {"12,abc", "12"},
        {"12", "12"},
        {"12,Des\\style\\1\\x\\style.bmp", "12"},
        {"", ""},
        {",12", ""},
        {"..,x", ""},
        {"..\\..\\Windows,1", ""},
        {"12\\..,", ""},
        {"c:\\temp,1", ""},
        {"/etc,1", ""},
        {"男装,1", "男装"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(login::StyleFolderOfEntry(c.value), c.folder) << c.value;
}

TEST(TrimRight, CutsOnlyTrailingBlanks)
{
    const struct {
        const char* text;
        const char* kept;
        int last;
    } cases[] = {
        {"D:\\Tavo  ", "D:\\Tavo", 6},
        {"D:\\Tavo", "D:\\Tavo", 6},
        {"a b", "a b", 2},
        {"tab\t", "tab\t", 3},
        {"   ", "", -1},
        {"", "", -1},
    };
    for (const auto& c : cases) {
        char buffer[login::kNameBufferSize];
        strcpy(buffer, c.text);
        EXPECT_EQ(login::TrimRightBlanks(buffer), c.last) << c.text;
        EXPECT_STREQ(buffer, c.kept);
    }
}

// ---------------------------------------------------------------- mutations

// Every reader over every prefix and every single-bit change of valid files: no crash, no read
// past the bytes given (the sanitizer run checks), results within the buffers' limits.
void ReadAll(const std::string& bytes)
{
    // Fresh copies, so a reader that looks one byte too far hits the sanitizer's red zone.
    std::string copy(bytes);
    char letter;
    login::ReadDataDrive(copy.data(), copy.size(), 4, letter);
    EXPECT_LT(login::ReadLoginName(copy.data(), copy.size(), kDefaultScrambleKey).size(), login::kNameBufferSize);
    EXPECT_LE(login::ReadLoginKey(copy.data(), copy.size()).size(), login::kLoginKeyLength);
    login::CurrentStyle style = login::ReadCurrentStyle(copy.data(), copy.size());
    EXPECT_LE(style.name.size(), login::kMaxStyleTextLength);
    EXPECT_LE(style.type.size(), login::kMaxStyleTextLength);
    login::UserRecord record;
    login::SplitUserRecord(std::string(copy.c_str()).c_str(), kDefaultScrambleKey, record);
    EXPECT_LT(record.passwordLength, login::kUserRecordSize);
    std::string folder = login::StyleFolderOfEntry(std::string(copy.c_str()).c_str());
    EXPECT_TRUE(login::IsPlainFolderName(folder.data(), folder.size()));
    std::vector<char> ini(bytes.begin(), bytes.end()); // no terminator after the bytes
    char value[login::kUserRecordSize];
    EXPECT_LT(login::FindUserEntry(ini.data(), ini.size(), "demo", value, sizeof value), login::kUserRecordSize);
}

TEST(Mutations, TruncatedAndBitFlippedFilesNeverCrash)
{
    const std::string valid[] = {
        Int32(0) + Int32(5),
        LoginFile("张三abc"),
        StyleFile("西服西服西服", "男装"),
        Scrambled("pw") + ",2,7,1",
        "12,Des\\style\\1\\x\\style.bmp",
        "\xEF\xBB\xBF[passwd]\r\n;c=1\r\ndemo = \"x,1\"\r\n[b]\r\n",
    };
    for (const std::string& bytes : valid) {
        for (size_t n = 0; n <= bytes.size(); ++n)
            ReadAll(bytes.substr(0, n));
        for (size_t bit = 0; bit < bytes.size() * 8; ++bit) {
            std::string flipped = bytes;
            flipped[bit / 8] = (char)(flipped[bit / 8] ^ (1 << (bit % 8)));
            ReadAll(flipped);
        }
    }
}

} // namespace
