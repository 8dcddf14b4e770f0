#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Bytes = std::string;

Bytes Le(const void* p, size_t n) { return Bytes(static_cast<const char*>(p), n); }
template <class T> Bytes Le(T v) { return Le(&v, sizeof(v)); }

// The cause of the archive exception fn throws, or -1.
template <class F> int CauseOf(F fn)
{
    try {
        fn();
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return -1;
}

// Runs fn on a loading archive over the bytes.
template <class F> int LoadFails(const CTempFolder& folder, const Bytes& bytes, F fn)
{
    CString path = folder / "in.bin";
    AfxTestWriteFile(path, bytes);
    CFile f(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    return CauseOf([&] { fn(ar); });
}

TEST(Archive, InsertersWriteLittleEndianValuesAndPrefixedTexts)
{
    CTempFolder folder;
    CString path = folder / "out.bin";
    CString longText('x', 70000);
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&f, CArchive::store, 128); // a small buffer: large texts go past it
        ar << (BYTE)1 << (WORD)0x0203 << (short)-2 << (int)-3 << (UINT)4 << (LONG)5 << (DWORD)6 << 'A' << 1.5f
           << 2.25 << (LONGLONG)-7 << (ULONGLONG)8 << CString("款式") << CString() << longText;
        ar.Close();
    }
    Bytes expected = Le((BYTE)1) + Le((WORD)0x0203) + Le((short)-2) + Le(-3) + Le(4u) + Le((LONG)5) + Le((DWORD)6) +
                     "A" + Le(1.5f) + Le(2.25) + Le((LONGLONG)-7) + Le((ULONGLONG)8) + "\x04" + "款式" + Bytes(1, '\0') +
                     "\xFF\xFF\xFF" + Le((DWORD)70000) + Bytes(70000, 'x');
    EXPECT_EQ(AfxTestReadFile(path), expected);

    CFile f(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load, 128);
    BYTE b;
    WORD w;
    short s;
    int i;
    UINT u;
    LONG l;
    DWORD d;
    char c;
    float fl;
    double db;
    LONGLONG ll;
    ULONGLONG ull;
    CString t1, t2, t3;
    ar >> b >> w >> s >> i >> u >> l >> d >> c >> fl >> db >> ll >> ull >> t1 >> t2 >> t3;
    EXPECT_EQ(b, 1);
    EXPECT_EQ(w, 0x0203);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(u, 4u);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(d, 6u);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(fl, 1.5f);
    EXPECT_EQ(db, 2.25);
    EXPECT_EQ(ll, -7);
    EXPECT_EQ(ull, 8u);
    EXPECT_EQ(t1, CString("款式"));
    EXPECT_TRUE(t2.IsEmpty());
    EXPECT_EQ(t3, longText);
    EXPECT_EQ(CauseOf([&] { ar >> b; }), CArchiveException::endOfFile);
}

TEST(Archive, TextsOfBuildsWithWideCharactersComeBackAsGbk)
{
    CTempFolder folder;
    const wchar_t text[] = L"\x6B3E\x5F0F"; // 款式
    Bytes bytes = Bytes("\xFF\xFE\xFF\x02", 4) + Le(text, 4);
    CString s;
    EXPECT_EQ(LoadFails(folder, bytes, [&](CArchive& ar) { ar >> s; }), -1);
    EXPECT_EQ(s, CString("款式"));
}

struct HostileCase {
    const char* name;
    Bytes bytes;
    int cause;
};

TEST(Archive, DamagedTextsThrowWithoutReadingOrAllocatingPastTheFile)
{
    const HostileCase cases[] = {
        {"text cut short", Bytes("\x05" "ab", 3), CArchiveException::endOfFile},
        {"16-bit length past the end", Bytes("\xFF\x10\x00", 3), CArchiveException::endOfFile},
        {"length of four gigabytes", Bytes("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7), CArchiveException::endOfFile},
        {"wide mark twice", Bytes("\xFF\xFE\xFF\xFF\xFE\xFF\x01", 7), CArchiveException::badIndex},
        {"wide text of odd bytes", Bytes("\xFF\xFE\xFF\x02" "abc", 7), CArchiveException::endOfFile},
        {"prefix cut", Bytes("\xFF\xFF", 2), CArchiveException::endOfFile},
    };
    CTempFolder folder;
    for (const HostileCase& c : cases) {
        CString s;
        EXPECT_EQ(LoadFails(folder, c.bytes, [&](CArchive& ar) { ar >> s; }), c.cause) << c.name;
    }
}

TEST(Archive, EveryCutOfAFileFailsAtItsEnd)
{
    CTempFolder folder;
    Bytes whole = Le(7) + "\x03" + "abc" + Le(2.5) + "\xFF\x2C\x01" + Bytes(300, 'y');
    for (size_t n = 0; n < whole.size(); ++n) {
        int i;
        double d;
        CString a, b;
        int cause = LoadFails(folder, whole.substr(0, n), [&](CArchive& ar) { ar >> i >> a >> d >> b; });
        EXPECT_EQ(cause, CArchiveException::endOfFile) << n;
    }
    int i;
    double d;
    CString a, b;
    EXPECT_EQ(LoadFails(folder, whole, [&](CArchive& ar) { ar >> i >> a >> d >> b; }), -1);
    EXPECT_EQ(b.GetLength(), 300);
}

TEST(Archive, FlushOfALoadingArchiveLeavesTheFileAtTheNextUnreadByte)
{
    CTempFolder folder;
    CString path = folder / "in.bin";
    AfxTestWriteFile(path, "0123456789");
    CFile f(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    char c;
    ar >> c >> c; // the archive read ahead into its buffer
    EXPECT_FALSE(ar.IsBufferEmpty());
    ar.Flush();
    EXPECT_EQ(ar.GetFile(), &f);
    EXPECT_EQ(f.GetPosition(), 2u);
    char rest[3] = {};
    EXPECT_EQ(f.Read(rest, 2), 2u);
    EXPECT_STREQ(rest, "23");
}

TEST(Archive, WrongDirectionIsRefusedAndTheDestructorFlushes)
{
    CTempFolder folder;
    CString path = folder / "out.bin";
    {
        CFile f(path, CFile::modeCreate | CFile::modeReadWrite);
        CArchive ar(&f, CArchive::store);
        ar << 42;
        int i;
        EXPECT_EQ(CauseOf([&] { ar >> i; }), CArchiveException::writeOnly);
    } // no Close: the destructor writes what waits
    EXPECT_EQ(AfxTestReadFile(path), Le(42));
    {
        CFile f(path, CFile::modeCreate | CFile::modeReadWrite);
        CArchive ar(&f, CArchive::store | CArchive::bNoFlushOnDelete);
        ar << 43;
    }
    EXPECT_EQ(AfxTestReadFile(path), Bytes());
    AfxTestWriteFile(path, Le(44));
    CFile f(path, CFile::modeRead);
    CArchive ar(&f, CArchive::load);
    try {
        ar << 1;
        ADD_FAILURE() << "a loading archive took a value";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::readOnly);
        char text[256];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof(text)));
        EXPECT_NE(std::string(text).find("out.bin"), std::string::npos);
        e->Delete();
    }
}

} // namespace
