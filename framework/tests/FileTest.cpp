#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

TEST(CFile, WritesReadsAndSeeks)
{
    CTempFolder dir;
    CString path = dir / "data.bin";
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        f.Write("0123456789", 10);
        EXPECT_EQ(f.GetLength(), 10u);
        EXPECT_EQ(f.GetFileName(), CString("data.bin"));
        EXPECT_EQ(f.GetFileTitle(), CString("data"));
        EXPECT_EQ(f.GetFilePath().CompareNoCase(AfxGetFullPathName(path)), 0);
        f.Close();
    }
    CFile f;
    ASSERT_TRUE(f.Open(path, CFile::modeReadWrite));
    char buf[8] = {};
    EXPECT_EQ(f.Seek(-4, CFile::end), 6u);
    EXPECT_EQ(f.Read(buf, 8), 4u);
    EXPECT_STREQ(buf, "6789");
    EXPECT_EQ(f.Read(buf, 8), 0u); // end of file is no error
    f.Seek(2, CFile::begin);
    f.Write("AB", 2);
    EXPECT_EQ(f.GetPosition(), 4u);
    f.SetLength(5);
    f.Close();
    EXPECT_EQ(AfxTestReadFile(path), "01AB4");
}

TEST(CFile, ModeCreateTruncatesUnlessNoTruncate)
{
    CTempFolder dir;
    CString path = dir / "t.txt";
    AfxTestWriteFile(path, "keep");
    {
        CFile f(path, CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(f.GetLength(), 4u);
    }
    {
        CFile f(path, CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(f.GetLength(), 0u);
    }
}

struct OpenFailure {
    const char* name;
    const char* relative;
    UINT flags;
    int cause;
};

TEST(CFile, FailedOpensReportTheirCause)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "locked", "x");
    CFile holder(dir / "locked", CFile::modeRead | CFile::shareExclusive);
    const OpenFailure cases[] = {
        {"missing file", "nothere.dat", CFile::modeRead, CFileException::fileNotFound},
        {"missing folder", "no\\such\\file", CFile::modeRead, CFileException::badPath},
        {"held exclusively", "locked", CFile::modeRead, CFileException::sharingViolation},
    };
    for (const OpenFailure& c : cases) {
        CFile f;
        CFileException e;
        EXPECT_FALSE(f.Open(dir / c.relative, c.flags, &e)) << c.name;
        EXPECT_EQ(e.m_cause, c.cause) << c.name;
        EXPECT_EQ(e.m_strFileName, dir / c.relative) << c.name;
    }
    // The throwing constructor carries the same cause.
    try {
        CFile f(dir / "nothere.dat", CFile::modeRead);
        FAIL() << "no exception";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        char text[256];
        EXPECT_TRUE(e->GetErrorMessage(text, sizeof(text)));
        EXPECT_NE(strstr(text, "nothere.dat"), nullptr);
        e->Delete();
    }
}

TEST(CFile, DenyReadShareBlocksOtherReaders)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "passwd.dat", "x");
    CFile first(dir / "passwd.dat", CFile::modeRead | CFile::shareDenyRead);
    CFile second;
    CFileException e;
    EXPECT_FALSE(second.Open(dir / "passwd.dat", CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::sharingViolation);
}

TEST(CFile, GbkNamesReachTheFileSystem)
{
    CTempFolder dir;
    CString folder = dir / "款式";
    ASSERT_TRUE(AfxCreateFolder(folder));
    ASSERT_TRUE(AfxTestWriteFile(folder + "\\尺寸表.d", "abc"));
    // The wide name on disk is the right Unicode text.
    std::wstring wide = AfxGbkToWide(folder) + L"\\\x5C3A\x5BF8\x8868.d";
    EXPECT_NE(GetFileAttributesW(wide.c_str()), INVALID_FILE_ATTRIBUTES);

    CFileFind ff;
    BOOL more = ff.FindFile(folder + "\\*.*");
    std::vector<CString> names;
    while (more) {
        more = ff.FindNextFile();
        if (!ff.IsDots())
            names.push_back(ff.GetFileName());
    }
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0], CString("尺寸表.d"));
    EXPECT_EQ(ff.GetFilePath(), folder + "\\尺寸表.d");
    EXPECT_EQ(ff.GetFileTitle(), CString("尺寸表"));
}

TEST(CFile, StatusOfFilesAndFolders)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "f", "12345");
    CFileStatus st;
    ASSERT_TRUE(CFile::GetStatus(dir / "f", st));
    EXPECT_EQ(st.m_size, 5u);
    EXPECT_FALSE(st.m_attribute & CFile::directory);
    EXPECT_GT(st.m_mtime.GetTime(), 0);
    ASSERT_TRUE(CFile::GetStatus(dir.Path(), st));
    EXPECT_TRUE(st.m_attribute & CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(dir / "none", st));
    EXPECT_FALSE(CFile::GetStatus("", st));
}

// A read-only file cannot be opened to set its time: its attributes must change first.
TEST(CFile, SetStatusWritesBackTimeAndAttributesOfReadOnlyFiles)
{
    CTempFolder dir;
    const CString f = dir / "f";
    AfxTestWriteFile(f, "12345");
    CFileStatus st;
    ASSERT_TRUE(CFile::GetStatus(f, st));
    const CTime when(2001, 2, 3, 4, 5, 6);
    st.m_mtime = when;
    st.m_attribute = CFile::readOnly;
    CFile::SetStatus(f, st);
    ASSERT_TRUE(CFile::GetStatus(f, st));
    EXPECT_EQ(st.m_attribute & CFile::readOnly, CFile::readOnly);
    EXPECT_EQ(st.m_mtime, when);

    st.m_attribute = CFile::normal;
    CFile::SetStatus(f, st);
    ASSERT_TRUE(CFile::GetStatus(f, st));
    EXPECT_EQ(st.m_attribute & CFile::readOnly, 0);
    EXPECT_EQ(st.m_mtime, when);
    EXPECT_TRUE(AfxDeleteFile(f));
}

TEST(CFile, RenameAndRemoveThrowOnFailure)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "a", "1");
    CFile::Rename(dir / "a", dir / "b");
    EXPECT_TRUE(AfxFileExists(dir / "b"));
    CFile::Remove(dir / "b");
    EXPECT_FALSE(AfxFileExists(dir / "b"));
    EXPECT_THROW(CFile::Remove(dir / "b"), CFileException*);
}

TEST(CStdioFile, ReadsAndWritesTextLines)
{
    CTempFolder dir;
    CString path = dir / "list.nam";
    {
        CStdioFile f(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        f.WriteString("衬衫\n");
        f.WriteString("外套\n");
        f.WriteString("last");
    }
    EXPECT_EQ(AfxTestReadFile(path), "衬衫\r\n外套\r\nlast");
    CStdioFile f(path, CFile::modeRead | CFile::typeText);
    CString line;
    std::vector<CString> lines;
    while (f.ReadString(line))
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], CString("衬衫"));
    EXPECT_EQ(lines[2], CString("last"));
    f.SeekToBegin();
    char buf[5];
    EXPECT_STREQ(f.ReadString(buf, sizeof(buf)), "衬衫");
    EXPECT_STREQ(f.ReadString(buf, sizeof(buf)), "\n");
    EXPECT_EQ(f.GetPosition(), 6u);
}

TEST(FolderHelpers, CreateWholePathsAndRemoveEmptyFolders)
{
    CTempFolder dir;
    CString deep = dir / "a\\b\\c";
    EXPECT_TRUE(AfxCreateFolderPath(deep + "\\"));
    EXPECT_TRUE(AfxFolderExists(deep));
    EXPECT_FALSE(AfxRemoveFolder(dir / "a")); // not empty
    EXPECT_TRUE(AfxRemoveFolder(deep));
    EXPECT_TRUE(AfxSetCurrentDirectory(dir / "a"));
    EXPECT_EQ(AfxGetCurrentDirectory().CompareNoCase(dir / "a"), 0);
}

TEST(FolderHelpers, EnvironmentVariablesCarryGbk)
{
    ASSERT_TRUE(AfxSetEnvironmentVariable("TAVO_TEST_VAR", "D:\\款式"));
    CString v;
    EXPECT_TRUE(AfxGetEnvironmentVariable("tavo_test_var", v));
    EXPECT_EQ(v, CString("D:\\款式"));
    AfxSetEnvironmentVariable("TAVO_TEST_VAR", nullptr);
    EXPECT_FALSE(AfxGetEnvironmentVariable("TAVO_TEST_VAR", v));
    EXPECT_TRUE(v.IsEmpty());
}

TEST(FolderHelpers, WholeFileWriteReplacesAtomically)
{
    CTempFolder dir;
    CString path = dir / "w.ini";
    ASSERT_TRUE(AfxWriteWholeFile(path, "one"));
    ASSERT_TRUE(AfxWriteWholeFile(path, "two"));
    EXPECT_EQ(AfxTestReadFile(path), "two");
    EXPECT_FALSE(AfxFileExists(path + ".~wr"));
    EXPECT_FALSE(AfxWriteWholeFile(dir / "missing\\w.ini", "x"));
}
