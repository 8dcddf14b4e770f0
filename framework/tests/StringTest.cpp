#include "fw.h"

#include <gtest/gtest.h>

// "中文" in GBK: D6 D0 CE C4. "表" is B1 ED; "乗" (81 5C) has a backslash as its trail byte.
static const char kChinese[] = "中文";

TEST(CString, LiteralsAreGbk)
{
    EXPECT_STREQ(kChinese, "\xD6\xD0\xCE\xC4");
}

TEST(CString, SearchesSkipTrailBytes)
{
    CString s("\x81\x5C" "a\\b"); // a double-byte character whose trail byte is '\'
    EXPECT_EQ(s.Find('\\'), 3);
    EXPECT_EQ(s.ReverseFind('\\'), 3);
    EXPECT_EQ(s.FindOneOf("\\"), 3);
    EXPECT_EQ(s.Find("\\b"), 3);
    CString t("\xB1\x41" "A");
    EXPECT_EQ(t.Find('A'), 2);
    EXPECT_EQ(t.Find("A", 1), 2);
    EXPECT_EQ(CString("abcabc").Find("bc", 2), 4);
    EXPECT_EQ(CString("abc").Find("x"), -1);
}

TEST(CString, CaseChangeLeavesDoubleByteCharactersAlone)
{
    CString s("ab\x81\x61" "cD");
    s.MakeUpper();
    EXPECT_STREQ(s, "AB\x81\x61" "CD");
    s.MakeLower();
    EXPECT_STREQ(s, "ab\x81\x61" "cd");
    EXPECT_EQ(CString("Coat").CompareNoCase("COAT"), 0);
    EXPECT_NE(CString("\x81\x41").CompareNoCase("\x81\x61"), 0);
}

TEST(CString, ReverseKeepsCharacters)
{
    CString s("a中b");
    s.MakeReverse();
    EXPECT_STREQ(s, "b中a");
}

TEST(CString, SubstringsClampTheirBounds)
{
    CString s("abcdef");
    EXPECT_STREQ(s.Mid(2), "cdef");
    EXPECT_STREQ(s.Mid(2, 2), "cd");
    EXPECT_STREQ(s.Mid(5, 9), "f");
    EXPECT_STREQ(s.Mid(9), "");
    EXPECT_STREQ(s.Mid(-1, 2), "ab");
    EXPECT_STREQ(s.Left(9), "abcdef");
    EXPECT_STREQ(s.Right(2), "ef");
    EXPECT_STREQ(s.Right(-1), "");
    EXPECT_STREQ(CString("123abc").SpanIncluding("0123456789"), "123");
    EXPECT_STREQ(CString("12,ab").SpanExcluding(","), "12");
}

TEST(CString, TrimsBlanksAndTargets)
{
    EXPECT_STREQ(CString("  a b \t\r\n").TrimRight(), "  a b");
    EXPECT_STREQ(CString(" \ta ").TrimLeft(), "a ");
    EXPECT_STREQ(CString("xxaxx").Trim('x'), "a");
    EXPECT_STREQ(CString("\\a\\/").TrimRight("\\/"), "\\a");
    // A trail byte equal to a target is part of its character.
    EXPECT_STREQ(CString("\x81\x5C").TrimRight('\\'), "\x81\x5C");
    CString empty;
    EXPECT_STREQ(empty.TrimRight(), "");
}

TEST(CString, EditsAndFormatting)
{
    CString s("a,b,,c");
    EXPECT_EQ(s.Replace(",", ";;"), 3);
    EXPECT_STREQ(s, "a;;b;;;;c");
    EXPECT_EQ(s.Remove(';'), 6);
    EXPECT_STREQ(s, "abc");
    s.Insert(1, "XY");
    EXPECT_STREQ(s, "aXYbc");
    s.Delete(1, 2);
    EXPECT_STREQ(s, "abc");
    s.Delete(2, 99);
    EXPECT_STREQ(s, "ab");
    s.Format("%s-%d-%5.3f", "中", 7, 2.54);
    EXPECT_STREQ(s, "中-7-2.540");
    s.Format("%c:", 'E');
    EXPECT_STREQ(s, "E:");
    CString big;
    big.Format("%s", std::string(5000, 'z').c_str());
    EXPECT_EQ(big.GetLength(), 5000);
}

TEST(CString, BufferAccess)
{
    CString s;
    char* p = s.GetBuffer(10);
    strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 5);
    p = s.GetBuffer(0);
    p[2] = 0;
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "he");
    s.GetBufferSetLength(3)[2] = 'y';
    EXPECT_EQ(s.GetLength(), 3);
    EXPECT_EQ(s[2], 'y');
}

TEST(CString, CopiesAndConcatenates)
{
    CString a("x");
    CString b = a;
    b += "yz";
    EXPECT_STREQ(a, "x");
    EXPECT_STREQ(b, "xyz");
    CString c = "1" + b + '2' + CString("3");
    EXPECT_STREQ(c, "1xyz23");
    c = c.Mid(1, 3); // assignment from a piece of itself
    EXPECT_STREQ(c, "xyz");
    c += c;
    EXPECT_STREQ(c, "xyzxyz");
    EXPECT_TRUE(CString("a") < CString("b"));
    EXPECT_TRUE(CString("a") == "a");
}

TEST(CString, WideConversionUsesCodePage936)
{
    CString s(L"\x4E2D\x6587"); // 中文
    EXPECT_STREQ(s, kChinese);
    EXPECT_EQ(AfxGbkToWide(kChinese), std::wstring(L"\x4E2D\x6587"));
}

// The test DLL appends to a CString it receives by value and returns it; both ends free
// memory the other allocated.
TEST(CString, CrossesADllByValue)
{
    HMODULE h = LoadLibraryW(L"framework_string_dll.dll");
    ASSERT_NE(h, nullptr);
    typedef CString (*AppendFn)(CString);
    AppendFn fn = reinterpret_cast<AppendFn>(reinterpret_cast<void*>(GetProcAddress(h, "AppendInDll")));
    ASSERT_NE(fn, nullptr);
    CString mine(std::string(300, 'a').c_str());
    for (int i = 0; i < 50; ++i) {
        CString r = fn(mine);
        ASSERT_EQ(r.GetLength(), 300 + 1000);
        mine = r.Left(300);
    }
    FreeLibrary(h);
}

TEST(CString, LoadsStringTableEntriesAsGbk)
{
    CString s;
    ASSERT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, CString("款式设计"));
    s.Format(102, 3, "M");
    EXPECT_EQ(s, CString("Size 3 of M"));
    EXPECT_FALSE(s.LoadString(999));
    EXPECT_TRUE(s.IsEmpty());
}
