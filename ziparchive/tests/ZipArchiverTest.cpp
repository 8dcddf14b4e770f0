// The archive object on real files: round trips, header bytes, states and failures.
#include "ZipArchiver.h"
#include "ZipFixtures.h"
#include "ZipPaths.h"
#include "ZipTreeFixtures.h"
#include "core/ZipNames.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <map>

namespace {


CString Windowsless(const CString& path) { return PathWithoutDrive(path); }

// Data as a short text that failures can print: size and CRC.
std::string Described(const std::string& data)
{
    char text[40];
    snprintf(text, sizeof text, "%u bytes, CRC %08X", (unsigned)data.size(), ZipTestCrc(data));
    return text;
}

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
    // The compressed data are one raw deflate stream of the file.
    uint32_t compressed = ZipTestGet32(bytes, 18);
    EXPECT_EQ(ZipTestInflate(bytes.substr(30 + name.size(), compressed)), data);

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

// Files up to the whole-entry size are deflated in one piece, larger ones streamed through
// zlib at the level given: both hold standard deflate data, and the streamed ones are zlib's
// own bytes.
TEST(ZipArchiver, WholeAndStreamedEntriesHoldTheirFiles)
{
    CTempFolder dir;
    const std::string files[] = {"", "x", ZipTestText(70000, 5), ZipTestBitmap(300, 200, 6), ZipTestText(300000, 7)};
    for (DWORD largest : {DWORD(8 << 20), DWORD(1)}) {
        SCOPED_TRACE(largest);
        CZipArchiver zip;
        zip.m_uLargestWholeEntry = largest;
        zip.Open(dir / "w.zip", CZipArchiver::create);
        for (size_t i = 0; i < 5; ++i) {
            CString name;
            name.Format("f%d.dat", (int)i);
            AfxTestWriteFile(dir / name, files[i]);
            ASSERT_TRUE(zip.AddNewFile(dir / name, 2, 65535));
        }
        zip.Close();
        std::string bytes = AfxTestReadFile(dir / "w.zip");
        size_t at = 0;
        for (size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(ZipTestGet32(bytes, at), 0x04034B50u);
            EXPECT_EQ(ZipTestGet16(bytes, at + 8), 8);
            EXPECT_EQ(ZipTestGet32(bytes, at + 14), ZipTestCrc(files[i]));
            EXPECT_EQ(ZipTestGet32(bytes, at + 22), files[i].size());
            size_t nameLength = ZipTestGet16(bytes, at + 26), compressed = ZipTestGet32(bytes, at + 18);
            std::string stored = bytes.substr(at + 30 + nameLength, compressed);
            EXPECT_EQ(ZipTestInflate(stored).size(), files[i].size()) << i;
            EXPECT_TRUE(ZipTestInflate(stored) == files[i]) << i;
            if (largest == 1) {
                EXPECT_TRUE(stored == ZipTestDeflate(files[i], 2)) << "zlib streamed file " << i;
            }
            at += 30 + nameLength + compressed;
        }
        zip.Open(dir / "w.zip", CZipArchiver::openReadOnly);
        ZipTestExtractAll(zip, dir / "out", 0);
        zip.Close();
        for (size_t i = 0; i < 5; ++i) {
            CString name;
            name.Format("f%d.dat", (int)i);
            EXPECT_TRUE(AfxTestReadFile(dir / (CString("out\\") + Windowsless(dir / name))) == files[i]) << i;
        }
    }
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

// The names an archive holds and what each reads back as through the library: its size and
// CRC, or "<damaged>" for an entry that fails its check.
std::map<std::string, std::string> Entries(const CString& path)
{
    std::map<std::string, std::string> entries;
    CZipArchiver zip;
    zip.Open(path, CZipArchiver::openReadOnly);
    int count = zip.GetCount();
    zip.Close();
    for (int i = 0; i < count; ++i) {
        zip.Open(path, CZipArchiver::openReadOnly);
        CZipEntryHeader header;
        zip.GetFileInfo(header, (WORD)i);
        std::string data;
        int error = ZipErrorOf([&] {
            if (zip.OpenFile((WORD)i)) {
                char piece[4096];
                for (DWORD n; (n = zip.ReadFile(piece, sizeof piece)) != 0;)
                    data.append(piece, n);
                zip.CloseFile();
            }
        });
        zip.Close(error != 0);
        entries[header.m_strFileName] = error != 0 ? std::string("<damaged>") : Described(data);
    }
    return entries;
}

// An archive opened to be added to: its first new entry takes the place of the old
// directory. Whatever goes wrong after that, closing leaves every complete entry listed, the
// old ones and the new ones, and nothing of an entry left half written.
TEST(ZipArchiver, FailureAfterAnAddToAnExistingArchiveLosesNoCompleteEntry)
{
    struct Case {
        const char* name;
        std::function<void(CZipArchiver&, const CTempFolder&)> fail;
        bool afterException; // how the caller then closes it
    };
    const Case cases[] = {
        {"a name too long, then a normal close",
         [](CZipArchiver& zip, const CTempFolder&) {
             CZipEntryHeader header;
             header.m_strFileName.assign(0x10000, 'n');
             EXPECT_EQ(ZipErrorOf([&] { zip.OpenNewFile(header, 2); }), ZIP_NAME_TOO_LONG);
         },
         false},
        {"an entry half written, then the close after an exception",
         [](CZipArchiver& zip, const CTempFolder&) {
             CZipEntryHeader header;
             header.m_strFileName = "half.dat";
             ASSERT_TRUE(zip.OpenNewFile(header, 2));
             std::string data = ZipTestText(300000, 9);
             ASSERT_TRUE(zip.WriteNewFile(data.data(), (DWORD)data.size()));
         },
         true},
        {"the close after an exception raised elsewhere", [](CZipArchiver&, const CTempFolder&) {}, true},
        {"an old entry that fails its check, then a normal close",
         [](CZipArchiver& zip, const CTempFolder& dir) {
             EXPECT_EQ(ZipErrorOf([&] { zip.ExtractFile("bad.txt", 1, dir / "out", 65535); }), ZIP_BAD_CRC);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTempFolder dir;
        ZipTestEntry bad = ZipTestFile("bad.txt", ZipTestText(2000, 2));
        bad.uCrc ^= 1;
        AfxTestWriteFile(dir / "old.zip",
                         ZipTestBuild({ZipTestFile("one.txt", "first entry"), bad, ZipTestFile("three.txt", "third")}).strBytes);
        AfxTestWriteFile(dir / "new.txt", ZipTestText(50000, 4));
        std::map<std::string, std::string> expected = {{"one.txt", Described("first entry")},
                                                       {"bad.txt", "<damaged>"},
                                                       {"three.txt", Described("third")},
                                                       {(LPCTSTR)Windowsless(dir / "new.txt"), Described(ZipTestText(50000, 4))}};
        CZipArchiver zip;
        zip.Open(dir / "old.zip", CZipArchiver::openExisting);
        ASSERT_TRUE(zip.AddNewFile(dir / "new.txt", 2, 65535));
        c.fail(zip, dir);
        EXPECT_EQ(ZipFailureOf([&] { zip.Close(c.afterException); }), "");
        EXPECT_TRUE(zip.IsClosed(false));

        EXPECT_EQ(Entries(dir / "old.zip"), expected);
        // The directory follows the last complete entry at once.
        std::string bytes = AfxTestReadFile(dir / "old.zip");
        size_t end = bytes.size() - 22;
        ASSERT_EQ(ZipTestGet32(bytes, end), 0x06054B50u);
        EXPECT_EQ(ZipTestGet16(bytes, end + 10), 4);
        EXPECT_EQ(bytes.find("half.dat"), std::string::npos);
        EXPECT_EQ((size_t)ZipTestGet32(bytes, end + 16) + ZipTestGet32(bytes, end + 12), end);
    }
}

// A source that fails after so many bytes, as a file on a network drive that goes away.
class CFailingSource : public CFile {
public:
    CFailingSource(LPCTSTR lpszPath, UINT nGood) : CFile(lpszPath, CFile::modeRead | CFile::shareDenyWrite), m_nLeft(nGood) {}
    UINT Read(void* lpBuf, UINT nCount) override
    {
        if (nCount > m_nLeft)
            CFileException::ThrowOsError(ERROR_NETNAME_DELETED, GetFilePath());
        m_nLeft -= nCount;
        return CFile::Read(lpBuf, nCount);
    }

private:
    UINT m_nLeft;
};

TEST(ZipArchiver, SourceThatFailsHalfWayLeavesNothingAndLaterAddsWork)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "a.txt", ZipTestText(70000, 1));
    AfxTestWriteFile(dir / "big.txt", ZipTestText(400000, 2));
    AfxTestWriteFile(dir / "b.txt", ZipTestText(30000, 3));
    // The archive as it is without the failing source.
    CZipArchiver zip;
    zip.Open(dir / "plain.zip", CZipArchiver::create);
    ASSERT_TRUE(zip.AddNewFile(dir / "a.txt", 2, 65535));
    ASSERT_TRUE(zip.AddNewFile(dir / "b.txt", 2, 65535));
    zip.Close();
    const std::string plain = AfxTestReadFile(dir / "plain.zip");

    // Read whole before its entry starts, or streamed through a started entry.
    const struct {
        UINT good;
        DWORD largest;
    } cases[] = {{0, 8 << 20}, {65535, 8 << 20}, {0, 100000}, {65535, 100000}, {3 * 65535, 100000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.good);
        SCOPED_TRACE(c.largest);
        zip.m_uLargestWholeEntry = c.largest;
        zip.Open(dir / "f.zip", CZipArchiver::create);
        ASSERT_TRUE(zip.AddNewFile(dir / "a.txt", 2, 65535));
        CFailingSource source(dir / "big.txt", c.good);
        EXPECT_FALSE(zip.AddNewFile(dir / "big.txt", source, 2, 65535));
        EXPECT_TRUE(zip.AddNewFile(dir / "b.txt", 2, 65535)) << "later adds work";
        EXPECT_EQ(ZipFailureOf([&] { zip.Close(); }), "");
        EXPECT_EQ(AfxTestReadFile(dir / "f.zip"), plain) << "byte for byte the archive without it";
    }

    // Streamed: adding to an existing archive, and spanning by size while the entry stays on
    // its volume.
    zip.m_uLargestWholeEntry = 100000;
    AfxCopyFile(dir / "plain.zip", dir / "e.zip", FALSE);
    zip.Open(dir / "e.zip", CZipArchiver::openExisting);
    CFailingSource again(dir / "big.txt", 65535);
    EXPECT_FALSE(zip.AddNewFile(dir / "big.txt", again, 2, 65535));
    zip.Close();
    EXPECT_EQ(AfxTestReadFile(dir / "e.zip"), plain);

    zip.Open(dir / "s.zip", CZipArchiver::createSpanned, 10000000);
    ASSERT_TRUE(zip.AddNewFile(dir / "a.txt", 2, 65535));
    CFailingSource spanned(dir / "big.txt", 2u * 65535u);
    EXPECT_FALSE(zip.AddNewFile(dir / "big.txt", spanned, 2, 65535));
    ASSERT_TRUE(zip.AddNewFile(dir / "b.txt", 2, 65535));
    zip.Close();
    std::map<std::string, std::string> entries = Entries(dir / "s.zip");
    EXPECT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[(LPCTSTR)Windowsless(dir / "b.txt")], Described(ZipTestText(30000, 3)));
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
