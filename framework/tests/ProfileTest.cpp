#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

// The platform's own reader, for comparison (the class library replaces the A names).
DWORD PlatformRead(LPCSTR section, LPCSTR key, LPCSTR def, LPSTR buf, DWORD size, LPCSTR file)
{
    return ::GetPrivateProfileStringA(section, key, def, buf, size, file);
}

struct ReadCase {
    const char* name;
    const char* text;
    const char* section;
    const char* key;
    const char* def;
    DWORD size;
};

const ReadCase kReads[] = {
    {"value", "[passwd]\r\nadmin=xyz,0,0\r\n", "passwd", "admin", ",0,0", 20},
    {"missing key gives default", "[passwd]\r\n", "passwd", "nobody", ",0,0", 20},
    {"default loses trailing blanks", "[a]\r\n", "a", "k", "dflt   ", 20},
    {"missing section gives default", "[a]\r\nk=1\r\n", "b", "k", "d", 20},
    {"value cut at buffer", "[a]\r\nk=0123456789abcdef\r\n", "a", "k", "", 8},
    {"quotes stripped", "[a]\r\nk=\"q v\"\r\n", "a", "k", "", 20},
    {"case-insensitive names", "[Set]\r\nSUM=12\r\n", "set", "sum", "", 20},
    {"blanks trimmed", "[a]\r\n  k  =  v  \r\n", "a", "k", "", 20},
    {"key list", "[a]\r\nx=1\r\ny=2\r\n", "a", nullptr, "", 20},
    {"key list cut", "[a]\r\nxxx=1\r\nyyy=2\r\n", "a", nullptr, "", 6},
    {"section list", "[a]\r\n[bb]\r\n", nullptr, nullptr, "", 20},
    {"empty key gives default", "[passwd]\r\nk=1\r\n", "passwd", "", ",0,0", 20},
};

class ProfileMatchesPlatform : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileMatchesPlatform, SameBytesAndResult)
{
    const ReadCase& c = GetParam();
    CTempFolder dir;
    CString file = dir / "t.ini";
    ASSERT_TRUE(AfxTestWriteFile(file, c.text));
    char ours[64], theirs[64];
    memset(ours, 'x', sizeof(ours));
    memset(theirs, 'x', sizeof(theirs));
    DWORD a = GetPrivateProfileString(c.section, c.key, c.def, ours, c.size, file);
    DWORD b = PlatformRead(c.section, c.key, c.def, theirs, c.size, file);
    EXPECT_EQ(a, b) << c.name;
    EXPECT_EQ(std::string(ours, a + 1), std::string(theirs, b + 1)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ProfileMatchesPlatform, ::testing::ValuesIn(kReads));

TEST(Profile, GbkComesBackByteForByte)
{
    CTempFolder dir;
    CString file = dir / "style.set";
    // Section, key and value in GBK, with trail bytes that are ASCII letters and '\'.
    const char* section = "夹克\x81\x5C";
    const char* key = "外套\x81\x41";
    const char* value = "12,\xB1\xED\x81\x61";
    ASSERT_TRUE(WritePrivateProfileString(section, key, value, file));
    ASSERT_TRUE(WritePrivateProfileString("Set", "Sum", "12", file));
    char buf[100];
    EXPECT_EQ(GetPrivateProfileString(section, key, "", buf, sizeof(buf), file), strlen(value));
    EXPECT_STREQ(buf, value);
    EXPECT_EQ(GetPrivateProfileString(section, "外套\x81\x61", "none", buf, sizeof(buf), file), 4u);
    EXPECT_STREQ(buf, "none");
    EXPECT_EQ(GetPrivateProfileInt("SET", "sum", 0, file), 12u);
    EXPECT_EQ(AfxTestReadFile(file), std::string("[") + section + "]\r\n" + key + "=" + value + "\r\n[Set]\r\nSum=12\r\n");
}

TEST(Profile, WholeSectionsAndDeletes)
{
    CTempFolder dir;
    CString file = dir / "buyers.ini";
    AfxTestWriteFile(file, "; list\r\n[b]\r\nx=1\r\ny=2\r\n\r\n[c]\r\nz=3\r\n");
    char buf[32];
    memset(buf, 'x', sizeof(buf));
    EXPECT_EQ(GetPrivateProfileSection("B", buf, sizeof(buf), file), 8u);
    EXPECT_EQ(std::string(buf, 9), std::string("x=1\0y=2\0\0", 9));
    EXPECT_EQ(GetPrivateProfileSection("b", buf, 6, file), 4u);
    EXPECT_EQ(std::string(buf, 6), std::string("x=1\0\0\0", 6));
    ASSERT_TRUE(WritePrivateProfileSection("c", "p=7\0q=8\0", file));
    ASSERT_TRUE(WritePrivateProfileString("b", "x", nullptr, file));
    EXPECT_EQ(AfxTestReadFile(file), "; list\r\n[b]\r\ny=2\r\n\r\n[c]\r\np=7\r\nq=8\r\n");
    ASSERT_TRUE(WritePrivateProfileString("b", nullptr, nullptr, file));
    EXPECT_EQ(GetPrivateProfileSectionNames(buf, sizeof(buf), file), 2u);
    EXPECT_EQ(std::string(buf, 3), std::string("c\0\0", 3));
}

TEST(Profile, SeesChangesMadeBehindItsBack)
{
    CTempFolder dir;
    CString file = dir / "p.ini";
    AfxTestWriteFile(file, "[a]\r\nk=1\r\n");
    EXPECT_EQ(GetPrivateProfileInt("a", "k", 0, file), 1u);
    AfxTestWriteFile(file, "[a]\r\nk=22\r\n");
    EXPECT_EQ(GetPrivateProfileInt("a", "k", 0, file), 22u);
    AfxDeleteFile(file);
    EXPECT_EQ(GetPrivateProfileInt("a", "k", 5, file), 5u);
}

// A change that keeps the file's size and time (a network drive's coarse times) is seen.
TEST(Profile, SeesAChangeThatKeepsTheSizeAndTheTime)
{
    CTempFolder dir;
    CString file = dir / "same.ini";
    AfxTestWriteFile(file, "[a]\r\nk=aaaa\r\n");
    std::wstring wide = AfxGbkToWide(file);
    HANDLE h = ::CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    FILETIME written;
    ::GetFileTime(h, nullptr, nullptr, &written);
    ::CloseHandle(h);
    char buf[16];
    GetPrivateProfileString("a", "k", "", buf, sizeof(buf), file);
    EXPECT_STREQ(buf, "aaaa");
    AfxTestWriteFile(file, "[a]\r\nk=bbbb\r\n");
    h = ::CreateFileW(wide.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    ASSERT_TRUE(::SetFileTime(h, nullptr, nullptr, &written));
    ::CloseHandle(h);
    GetPrivateProfileString("a", "k", "", buf, sizeof(buf), file);
    EXPECT_STREQ(buf, "bbbb");
}

TEST(Profile, AValueCutAtTheBufferEndsOnACharacter)
{
    CTempFolder dir;
    CString file = dir / "cut.ini";
    AfxTestWriteFile(file, "[a]\r\nk=中文字\r\n");
    char buf[4];
    EXPECT_EQ(GetPrivateProfileString("a", "k", "", buf, sizeof(buf), file), 2u);
    EXPECT_STREQ(buf, "中");
}

// win.ini is the system's: what the system writes there, these read, and the other way round.
TEST(Profile, WinIniIsTheSystems)
{
    const wchar_t* kSection = L"TavoProfileTest";
    ASSERT_TRUE(::WriteProfileStringW(kSection, L"\x8BBE\x5907", L"\x6253\x5370\x673A,winspool,LPT1:")); // 设备=打印机,...
    char buf[64];
    EXPECT_EQ(GetProfileString("TavoProfileTest", "设备", "", buf, sizeof(buf)), 21u);
    EXPECT_STREQ(buf, "打印机,winspool,LPT1:");
    EXPECT_TRUE(WriteProfileString("TavoProfileTest", "份数", "3"));
    wchar_t wide[16] = {};
    ::GetProfileStringW(kSection, L"\x4EFD\x6570", L"", wide, 16);
    EXPECT_STREQ(wide, L"3");
    EXPECT_EQ(GetProfileInt("TavoProfileTest", "份数", 0), 3u);
    char keys[64];
    DWORD n = GetProfileString("TavoProfileTest", nullptr, "", keys, sizeof(keys));
    EXPECT_EQ(std::string(keys, n), std::string("设备\0份数\0", 10));
    EXPECT_TRUE(WriteProfileString("TavoProfileTest", nullptr, nullptr));
    EXPECT_EQ(GetProfileString("TavoProfileTest", "设备", "无", buf, sizeof(buf)), 2u);
    // The default printer, as the suite's programs look for it.
    GetProfileString("windows", "device", ",,,", buf, sizeof(buf));
    if (CTestPrintJobs::PrinterInstalled()) {
        EXPECT_EQ(CString(buf), CString("Tavo Test Printer,wineps.drv,LPT1:"));
    }
}

TEST(Profile, MissingFileAndFolder)
{
    CTempFolder dir;
    char buf[8];
    EXPECT_EQ(GetPrivateProfileString("a", "k", "dd", buf, sizeof(buf), dir / "none.ini"), 2u);
    EXPECT_STREQ(buf, "dd");
    EXPECT_FALSE(WritePrivateProfileString("a", "k", "v", dir / "no\\such.ini"));
    EXPECT_TRUE(WritePrivateProfileString("a", "k", "v", dir / "new.ini"));
    EXPECT_EQ(AfxTestReadFile(dir / "new.ini"), "[a]\r\nk=v\r\n");
}

} // namespace
