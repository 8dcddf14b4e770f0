// The archive object on real files: round trips, header bytes, states and failures.
#include "ZipArchiver.h"
#include "ZipFixtures.h"
#include "ZipPaths.h"
#include "ZipTreeFixtures.h"
#include "core/ZipNames.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace {


CString Windowsless(const CString& path) { return PathWithoutDrive(path); }

TEST(ZipArchiver, FolderTreeRoundTripsWithNamesTimesAndFolders)
{
    CTempFolder dir;
    CString src = dir / "src";
    ZipTestMakeTree(src, 12, 400000);
    AfxTestWriteFile(src + "\\empty.dat", "");
    AfxCreateFolderPath(src + "\\front\\\xBF\xD5\xCE\xC4\xBC\xFE\xBC\xD0"); // an empty folder with a GBK name
    CZipArchiver zip;
    zip.Open(dir / "a.zip", CZipArchiver::create);
    ZipTestAddTree(zip, src);
    zip.Close();

    zip.Open(dir / "a.zip", CZipArchiver::openExisting);
    CZipEntryHeader first;
    ASSERT_TRUE(zip.GetFileInfo(first, 0));
    // Stored names are the full paths without the drive, handed back with backslashes.
    CString prefix = Windowsless(src);
    EXPECT_EQ(CString(first.m_strFileName.c_str()).Left(prefix.GetLength()).CompareNoCase(prefix), 0);
    ZipTestExtractAll(zip, dir / "out", prefix.GetLength() + 1);
    zip.Close();

    CString difference;
    EXPECT_TRUE(ZipTestSameTree(src, dir / "out", difference)) << (LPCTSTR)difference;
    CFileStatus a, b;
    ASSERT_TRUE(CFile::GetStatus(src + "\\empty.dat", a));
    ASSERT_TRUE(CFile::GetStatus(dir / "out\\empty.dat", b));
    EXPECT_LE(_abs64(a.m_mtime.GetTime() - b.m_mtime.GetTime()), 2);
}

TEST(ZipArchiver, AddedFileAndFolderHaveTheDescribedHeaders)
{
    CTempFolder dir;
    const std::string data = ZipTestText(5000, 3);
    AfxTestWriteFile(dir / "a.txt", data);
    AfxCreateFolder(dir / "sub");
    CZipArchiver zip;
    zip.Open(dir / "h.zip", CZipArchiver::create);
    ASSERT_TRUE(zip.AddNewFile(dir / "a.txt", 2, 65535));
    ASSERT_TRUE(zip.AddNewFile(dir / "sub", 2, 65535));
    zip.Close();

    std::string bytes = AfxTestReadFile(dir / "h.zip");
    std::string name = (LPCTSTR)Windowsless(dir / "a.txt");
    name = ZipReplaceChar(name, '\\', '/');
    ASSERT_EQ(bytes.substr(30, name.size()), name);
    EXPECT_EQ(ZipTestGet32(bytes, 0), 0x04034B50u);
    EXPECT_EQ(ZipTestGet16(bytes, 4), 20);     // version needed
    EXPECT_EQ(ZipTestGet16(bytes, 6), 4);      // level 2, no descriptor
    EXPECT_EQ(ZipTestGet16(bytes, 8), 8);      // deflate
    EXPECT_EQ(ZipTestGet32(bytes, 14), ZipTestCrc(data));
    EXPECT_EQ(ZipTestGet32(bytes, 22), data.size());
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir / "a.txt", status));
    CZipEntryHeader expectedTime;
    expectedTime.SetTime((time_t)status.m_mtime.GetTime());
    EXPECT_EQ(ZipTestGet16(bytes, 10), expectedTime.m_uModTime);
    EXPECT_EQ(ZipTestGet16(bytes, 12), expectedTime.m_uModDate);
    // The compressed data are the raw deflate stream of level 2.
    uint32_t compressed = ZipTestGet32(bytes, 18);
    EXPECT_EQ(bytes.substr(30 + name.size(), compressed), ZipTestDeflate(data, 2));

    size_t folderAt = 30 + name.size() + compressed;
    std::string folderName = ZipReplaceChar((LPCTSTR)Windowsless(dir / "sub"), '\\', '/');
    EXPECT_EQ(ZipTestGet16(bytes, folderAt + 8), 0);  // stored
    EXPECT_EQ(ZipTestGet32(bytes, folderAt + 18), 0u); // no data
    EXPECT_EQ(bytes.substr(folderAt + 30, folderName.size() + 1), folderName + "P"); // no trailing slash

    size_t end = bytes.size() - 22;
    EXPECT_EQ(ZipTestGet32(bytes, end), 0x06054B50u);
    EXPECT_EQ(ZipTestGet16(bytes, end + 10), 2);
    size_t central = ZipTestGet32(bytes, end + 16);
    EXPECT_EQ(ZipTestGet16(bytes, central + 4), 20); // made by MS-DOS, 2.0
    EXPECT_EQ(ZipTestGet16(bytes, central + 30), 0); // no central extra field
    EXPECT_EQ(ZipTestGet32(bytes, central + 38), AfxGetFileAttributes(dir / "a.txt"));
    size_t central2 = central + 46 + name.size();
    EXPECT_EQ(ZipTestGet32(bytes, central2 + 38) & 0x10, 0x10u);

    zip.Open(dir / "h.zip", CZipArchiver::openReadOnly);
    EXPECT_FALSE(zip.IsFolderEntry(0));
    EXPECT_TRUE(zip.IsFolderEntry(1));
    zip.Close();
}

TEST(ZipArchiver, EmptyArchiveAndUnnamedEntry)
{
    CTempFolder dir;
    CZipArchiver zip;
    zip.Open(dir / "e.zip", CZipArchiver::create);
    EXPECT_FALSE(zip.IsClosed());
    zip.Close();
    EXPECT_TRUE(zip.IsClosed());
    EXPECT_TRUE(zip.IsClosed(false));
    EXPECT_EQ(AfxTestReadFile(dir / "e.zip"), std::string("PK\x05\x06", 4) + std::string(18, '\0'));

    zip.Open(dir / "n.zip", CZipArchiver::create);
    CZipEntryHeader header;
    ASSERT_TRUE(zip.OpenNewFile(header, 2));
    ASSERT_TRUE(zip.WriteNewFile("abc", 3));
    ASSERT_TRUE(zip.CloseNewFile());
    zip.Close();
    zip.Open(dir / "n.zip", CZipArchiver::openReadOnly);
    ASSERT_TRUE(zip.GetFileInfo(header, 0));
    EXPECT_EQ(header.m_strFileName, "file1");
    zip.Close();
}

TEST(ZipArchiver, GbkNameComesBackUnchanged)
{
    CTempFolder dir;
    const char* name = "\xC4\xD0\xD7\xB0\\\xD7\x5C\xCA\xE9.txt";
    CZipArchiver zip;
    zip.Open(dir / "g.zip", CZipArchiver::create);
    CZipEntryHeader header;
    header.m_strFileName = name;
    ASSERT_TRUE(zip.OpenNewFile(header, 2));
    zip.CloseNewFile();
    zip.Close();
    std::string bytes = AfxTestReadFile(dir / "g.zip");
    EXPECT_EQ(bytes.substr(30, 13), std::string("\xC4\xD0\xD7\xB0/\xD7\x5C\xCA\xE9.txt"));
    zip.Open(dir / "g.zip", CZipArchiver::openReadOnly);
    ASSERT_TRUE(zip.GetFileInfo(header, 0));
    EXPECT_EQ(header.m_strFileName, name);
    ASSERT_TRUE(zip.ExtractFile(header.m_strFileName.c_str(), 0, dir / "out", 65535));
    EXPECT_TRUE(AfxFileExists(dir / (CString("out\\") + name)));
    zip.Close();
}

TEST(ZipArchiver, ArchiveOpenedAndClosedWithoutChangeIsNotRewritten)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "a.txt", "alpha");
    CZipArchiver zip;
    zip.Open(dir / "a.zip", CZipArchiver::create);
    zip.AddNewFile(dir / "a.txt", 2, 65535);
    zip.Close();
    std::string before = AfxTestReadFile(dir / "a.zip");
    zip.Open(dir / "a.zip", CZipArchiver::openExisting, 1);
    EXPECT_EQ(zip.GetCount(), 1);
    zip.Close();
    EXPECT_EQ(AfxTestReadFile(dir / "a.zip"), before);

    // Adding to it replaces the directory and keeps the old entry.
    AfxTestWriteFile(dir / "b.txt", "beta");
    zip.Open(dir / "a.zip", CZipArchiver::openExisting);
    zip.AddNewFile(dir / "b.txt", 2, 65535);
    zip.Close();
    zip.Open(dir / "a.zip", CZipArchiver::openReadOnly);
    EXPECT_EQ(zip.GetCount(), 2);
    ZipTestExtractAll(zip, dir / "out", 0);
    zip.Close();
    EXPECT_EQ(AfxTestReadFile(dir / (CString("out\\") + Windowsless(dir / "b.txt"))), "beta");
}

TEST(ZipArchiver, ArchiveThatCannotBeWrittenCanBeOpenedAndExtracted)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "a.txt", "alpha");
    CZipArchiver zip;
    zip.Open(dir / "r.zip", CZipArchiver::create);
    zip.AddNewFile(dir / "a.txt", 2, 65535);
    zip.Close();
    std::string before = AfxTestReadFile(dir / "r.zip");
    // Another reader keeps writers out, as a read-only file or medium would (the tests run
    // with rights that write even read-only files).
    CFile reader(dir / "r.zip", CFile::modeRead | CFile::shareDenyWrite);
    for (int mode : {CZipArchiver::openExisting, CZipArchiver::openReadOnly}) {
        EXPECT_EQ(ZipFailureOf([&] { zip.Open(dir / "r.zip", mode); }), "") << mode;
        ASSERT_FALSE(zip.IsClosed()) << mode;
        EXPECT_EQ(ZipFailureOf([&] { zip.ExtractFile("a.txt", 0, dir / "out", 65535); }), "");
        CZipEntryHeader header;
        header.m_strFileName = "new";
        EXPECT_FALSE(zip.OpenNewFile(header, 2)) << "nothing is added to an archive opened for reading";
        zip.Close();
        EXPECT_EQ(AfxTestReadFile(dir / "out\\a.txt"), "alpha");
        AfxDeleteFile(dir / "out\\a.txt");
    }
    reader.Close();
    EXPECT_EQ(AfxTestReadFile(dir / "r.zip"), before);
}

TEST(ZipArchiver, AfterAnExceptionCloseWritesNothing)
{
    CTempFolder dir;
    // The end record is found but its comment runs past the end of the file.
    ZipTestArchive a = ZipTestBuild({ZipTestFile("a.txt", "alpha")});
    ZipTestPut16(a.strBytes, a.uEndOffset + 20, 500);
    AfxTestWriteFile(dir / "bad.zip", a.strBytes);
    CZipArchiver zip;
    EXPECT_EQ(ZipErrorOf([&] { zip.Open(dir / "bad.zip", CZipArchiver::openExisting); }), ZIP_BAD_ARCHIVE);
    EXPECT_TRUE(zip.IsClosed());
    EXPECT_TRUE(zip.IsClosed(false)) << "the file is released";
    zip.Close();
    EXPECT_EQ(AfxTestReadFile(dir / "bad.zip"), a.strBytes);

    // A CRC error while extracting, then the normal close: the archive stays as it was.
    ZipTestEntry e = ZipTestFile("a.txt", ZipTestText(3000, 1));
    e.uCrc ^= 1;
    std::string crcBad = ZipTestBuild({e}).strBytes;
    AfxTestWriteFile(dir / "crc.zip", crcBad);
    zip.Open(dir / "crc.zip", CZipArchiver::openExisting);
    EXPECT_EQ(ZipErrorOf([&] { zip.ExtractFile("a.txt", 0, dir / "out", 65535); }), ZIP_BAD_CRC);
    zip.Close();
    EXPECT_TRUE(zip.IsClosed());
    EXPECT_EQ(AfxTestReadFile(dir / "crc.zip"), crcBad);

    // While writing: a name that is too long; nothing more reaches the file.
    AfxTestWriteFile(dir / "a.txt", "alpha");
    zip.Open(dir / "w.zip", CZipArchiver::create);
    zip.AddNewFile(dir / "a.txt", 2, 65535);
    CZipEntryHeader header;
    header.m_strFileName.assign(0x10000, 'n');
    EXPECT_EQ(ZipErrorOf([&] { zip.OpenNewFile(header, 2); }), ZIP_NAME_TOO_LONG);
    zip.Close();
    std::string written = AfxTestReadFile(dir / "w.zip");
    EXPECT_EQ(written.find("PK\x05\x06"), std::string::npos) << "no directory was written";
}

TEST(ZipArchiver, FailedAddReportsFalseAndLaterAddsWork)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "good.txt", "good");
    AfxTestWriteFile(dir / "locked.txt", "locked");
    CFile holder(dir / "locked.txt", CFile::modeReadWrite | CFile::shareExclusive);
    CZipArchiver zip;
    zip.Open(dir / "f.zip", CZipArchiver::create);
    EXPECT_FALSE(zip.AddNewFile(dir / "missing.txt", 2, 65535));
    EXPECT_FALSE(zip.AddNewFile(dir / "locked.txt", 2, 65535));
    EXPECT_FALSE(zip.AddNewFile(dir / "good.txt", 2, 0));
    EXPECT_FALSE(zip.AddNewFile("c:\\", 2, 65535)) << "a drive root has no name";
    CZipEntryHeader header;
    EXPECT_FALSE(zip.OpenNewFile(header, 2, dir / "missing.txt"));
    EXPECT_TRUE(zip.AddNewFile(dir / "good.txt", 2, 65535));
    zip.Close();
    holder.Close();
    zip.Open(dir / "f.zip", CZipArchiver::openReadOnly);
    ASSERT_EQ(zip.GetCount(), 1);
    ASSERT_TRUE(zip.GetFileInfo(header, 0));
    EXPECT_EQ(CString(header.m_strFileName.c_str()), Windowsless(dir / "good.txt"));
    zip.Close();
}

TEST(ZipArchiver, CallsInTheWrongStateAnswerFalse)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "a.txt", "alpha");
    CZipArchiver zip;
    CZipEntryHeader header;
    EXPECT_FALSE(zip.OpenFile(0));
    EXPECT_FALSE(zip.GetFileInfo(header, 0));
    EXPECT_FALSE(zip.OpenNewFile(header, 2));
    EXPECT_EQ(zip.ReadFile(&header, 1), 0u);
    EXPECT_FALSE(zip.CloseFile());
    EXPECT_FALSE(zip.CloseNewFile());
    zip.Close(); // closing a closed archive does nothing

    zip.Open(dir / "s.zip", CZipArchiver::create);
    zip.AddNewFile(dir / "a.txt", 2, 65535);
    ASSERT_TRUE(zip.OpenNewFile(header, 2));
    EXPECT_FALSE(zip.OpenNewFile(header, 2)) << "one entry at a time";
    EXPECT_FALSE(zip.OpenFile(0));
    EXPECT_FALSE(zip.AddNewFile(dir / "a.txt", 2, 65535));
    zip.Open(dir / "other.zip", CZipArchiver::create); // ignored while open
    EXPECT_FALSE(AfxFileExists(dir / "other.zip"));
    zip.Close(); // finishes the open entry
    zip.Open(dir / "s.zip", CZipArchiver::openExisting);
    EXPECT_EQ(zip.GetCount(), 2);
    EXPECT_FALSE(zip.OpenFile(2));
    ASSERT_TRUE(zip.OpenFile(0));
    EXPECT_FALSE(zip.OpenFile(1));
    EXPECT_EQ(zip.ReadFile(nullptr, 5), 0u);
    EXPECT_FALSE(zip.WriteNewFile("x", 1));
    EXPECT_FALSE(zip.ExtractFile("a", 0, dir / "out", 0));
    zip.Close();
}

TEST(ZipArchiver, EntryClosedBeforeItsEndStillChecksItsCrc)
{
    CTempFolder dir;
    ZipTestEntry e = ZipTestFile("a.txt", ZipTestText(40000, 1));
    e.uCrc ^= 1;
    AfxTestWriteFile(dir / "c.zip", ZipTestBuild({e}).strBytes);
    CZipArchiver zip;
    zip.Open(dir / "c.zip", CZipArchiver::openReadOnly);
    ASSERT_TRUE(zip.OpenFile(0));
    char piece[10];
    EXPECT_EQ(zip.ReadFile(piece, sizeof(piece)), sizeof(piece));
    EXPECT_EQ(ZipErrorOf([&] { zip.CloseFile(); }), ZIP_BAD_CRC);
    zip.Close();
}

TEST(ZipArchiver, ErrorsCarryTheirCodeAndArchivePath)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "not.zip", "this is no archive at all");
    CZipArchiver zip;
    try {
        zip.Open(dir / "not.zip");
        FAIL() << "opened";
    } catch (CException* e) {
        CZipException* z = DYNAMIC_DOWNCAST(CZipException, e);
        ASSERT_NE(z, nullptr);
        EXPECT_STREQ(z->GetRuntimeClass()->m_lpszClassName, "CZipException");
        EXPECT_EQ(z->m_iCause, ZIP_BAD_ARCHIVE);
        EXPECT_EQ(z->m_strArchivePath.CompareNoCase(AfxGetFullPathName(dir / "not.zip")), 0);
        e->Delete();
    }
    try {
        zip.Open(dir / "missing.zip");
        FAIL() << "opened";
    } catch (CFileException* e) {
        EXPECT_EQ(e->m_cause, CFileException::fileNotFound);
        e->Delete();
    }
    EXPECT_TRUE(zip.IsClosed());
}

TEST(ZipArchiver, DateZeroExtractsAsFirstOf1980)
{
    CTempFolder dir;
    ZipTestEntry e = ZipTestFile("old.txt", "old");
    e.uDate = 0;
    e.uTime = 0;
    AfxTestWriteFile(dir / "d.zip", ZipTestBuild({e}).strBytes);
    CZipArchiver zip;
    zip.Open(dir / "d.zip", CZipArchiver::openReadOnly);
    CZipEntryHeader header;
    ASSERT_TRUE(zip.GetFileInfo(header, 0));
    CTime when((__time64_t)header.GetTime());
    EXPECT_EQ(when.GetYear(), 1980);
    EXPECT_EQ(when.GetMonth(), 1);
    EXPECT_EQ(when.GetDay(), 1);
    ASSERT_TRUE(zip.ExtractFile("old.txt", 0, dir.Path(), 65535));
    zip.Close();
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir / "old.txt", status));
    EXPECT_EQ(status.m_mtime.GetYear(), 1980);
}

TEST(ZipArchiver, ZlibBlocksAreListedWhileAnEntryIsOpen)
{
    CTempFolder dir;
    CZipArchiver zip;
    zip.Open(dir / "z.zip", CZipArchiver::create);
    CZipEntryHeader header;
    header.m_strFileName = "a";
    ASSERT_TRUE(zip.OpenNewFile(header, 2));
    EXPECT_FALSE(zip.m_zlibBlocks.IsEmpty());
    zip.CloseNewFile();
    EXPECT_TRUE(zip.m_zlibBlocks.IsEmpty());
    zip.Close();
}

TEST(ZipArchiver, FullArchiveTakesNoFurtherEntry)
{
    CTempFolder dir;
    CZipArchiver zip;
    zip.Open(dir / "full.zip", CZipArchiver::create);
    CZipEntryHeader header;
    header.m_uMethod = 0;
    for (int i = 0; i < 0xFFFF; ++i) {
        header.m_strFileName = "e";
        ASSERT_TRUE(zip.OpenNewFile(header, 0)) << i;
        zip.CloseNewFile();
    }
    EXPECT_FALSE(zip.OpenNewFile(header, 0));
    zip.Close();
    zip.Open(dir / "full.zip", CZipArchiver::openReadOnly);
    EXPECT_EQ(zip.GetCount(), 0xFFFF);
    zip.Close();
}

TEST(ZipPaths, PathKindAndFolderChains)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "f.txt", "x");
    EXPECT_EQ(PathKind(dir / "f.txt"), 1);
    EXPECT_EQ(PathKind(dir.Path()), -1);
    EXPECT_EQ(PathKind(dir / "none"), 0);
    EXPECT_EQ(PathKind("c:\\"), -1) << "a drive root is a folder";
    CString before = AfxGetCurrentDirectory();
    EXPECT_TRUE(CanEnterFolder(dir.Path()));
    EXPECT_EQ(AfxGetCurrentDirectory(), before);

    EXPECT_TRUE(CreateFolderChain(dir / "a\\b\\c\\\\"));
    EXPECT_TRUE(AfxFolderExists(dir / "a\\b\\c"));
    EXPECT_TRUE(CreateFolderChain(dir / "a\\b"));
    EXPECT_TRUE(CreateFolderChain("c:\\"));
    EXPECT_FALSE(CreateFolderChain(dir / "f.txt")) << "a file has the folder's name";
    EXPECT_FALSE(CreateFolderChain(dir / "f.txt\\sub"));

    EXPECT_EQ(FolderOfPath("c:\\x\\a.dat"), CString("c:\\x\\"));
    EXPECT_EQ(TitleOfPath("c:\\x\\a.dat"), CString("a"));
    EXPECT_EQ(DriveOfPath("A:\\s.zip"), CString("A:"));
    EXPECT_EQ(PathWithoutDrive("c:\\x\\P1\\a.dat"), CString("x\\P1\\a.dat"));
}

TEST(ZipBigFile, SeeksWithTwoHalvesAndKeepsItsPath)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "b.bin", "0123456789");
    CBigFile f;
    ASSERT_TRUE(f.Open(dir / "b.bin", CFile::modeRead));
    EXPECT_STREQ(f.GetRuntimeClass()->m_lpszClassName, "CBigFile");
    EXPECT_EQ(f.Seek64(-3, FILE_END), 7u);
    EXPECT_EQ(f.Seek64(2, 0, FILE_BEGIN), 2u);
    EXPECT_EQ(f.Seek64(1, FILE_CURRENT), 3u);
    try {
        f.Seek64(-100, FILE_BEGIN);
        ADD_FAILURE() << "a seek before the start succeeded";
    } catch (CFileException* e) {
        e->Delete();
    }
    f.SetFilePath("elsewhere.zip");
    EXPECT_EQ(f.GetFilePath(), CString("elsewhere.zip"));
}

} // namespace
