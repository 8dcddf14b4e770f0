// Spanned archives: by size on real volume files, and over removable disks with a fake
// drive and a scripted disk-change callback (no removable drive exists here).
#include "ZipArchiver.h"
#include "ZipFixtures.h"
#include "ZipPaths.h"
#include "ZipTreeFixtures.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <vector>

namespace {


void Pack(const CString& archive, int nVolumeSize, const CString& src)
{
    CZipArchiver zip;
    EXPECT_EQ(ZipFailureOf([&] {
                  zip.Open(archive, CZipArchiver::createSpanned, nVolumeSize);
                  ZipTestAddTree(zip, src);
                  zip.Close();
              }),
              "");
    zip.Close(true);
}

void ExpectSameAfterUnpack(const CTempFolder& dir, const CString& archive, const CString& src, int nVolumeSize,
                           CZipVolumeServices* pServices = nullptr, ZIP_DISK_CHANGE_CALLBACK pfn = nullptr,
                           LPVOID pData = nullptr)
{
    CZipArchiver zip;
    zip.SetVolumeServices(pServices);
    zip.SetDiskChangeCallback(pfn, pData);
    EXPECT_EQ(ZipFailureOf([&] {
                  zip.Open(archive, CZipArchiver::openExisting, nVolumeSize);
                  ZipTestExtractAll(zip, dir / "out", PathWithoutDrive(src).GetLength() + 1);
                  zip.Close();
              }),
              "");
    zip.Close(true);
    CString difference;
    EXPECT_TRUE(ZipTestSameTree(src, dir / "out", difference)) << (LPCTSTR)difference;
}

TEST(ZipSpanBySize, VolumesAreNumberedAndTheLastEndsInZip)
{
    CTempFolder dir;
    CString src = dir / "src";
    ZipTestMakeTree(src, 6, 60000);
    AfxTestWriteFile(src + "\\noise.bin", ZipTestBitmap(60, 60, 77));
    Pack(dir / "s.zip", 8000, src);

    int volumes;
    CString name;
    for (volumes = 0;; ++volumes) {
        name.Format("s.%03d", volumes);
        if (!AfxFileExists(dir / name))
            break;
        EXPECT_LE(AfxTestReadFile(dir / name).size(), 8000u) << (LPCTSTR)name;
    }
    EXPECT_GE(volumes, 2);
    ASSERT_TRUE(AfxFileExists(dir / "s.zip"));
    EXPECT_EQ(AfxTestReadFile(dir / "s.000").substr(0, 4), std::string("PK\x07\x08", 4));
    std::string last = AfxTestReadFile(dir / "s.zip");
    EXPECT_EQ(ZipTestGet16(last, last.size() - 22 + 4), volumes) << "the end record names the last volume";

    ExpectSameAfterUnpack(dir, dir / "s.zip", src, 1);
    AfxTestRemoveTree(dir / "out");
    ExpectSameAfterUnpack(dir, dir / "s.zip", src, 0); // the kind is found from the end record
}

TEST(ZipSpanBySize, PieceLargerThanTheVolumeGoesWholeOntoAFreshOne)
{
    CTempFolder dir;
    CString src = dir / "src";
    AfxCreateFolder(src);
    AfxTestWriteFile(src + "\\a.txt", ZipTestText(3000, 1));
    AfxTestWriteFile(src + "\\b.txt", ZipTestText(3000, 2));
    Pack(dir / "t.zip", 10, src);
    // Every local header is whole on its volume: volume files start with one or hold data.
    EXPECT_GT(AfxTestReadFile(dir / "t.001").size(), 10u);
    ExpectSameAfterUnpack(dir, dir / "t.zip", src, 1);
}

TEST(ZipSpanBySize, ArchiveThatFitsOneVolumeBecomesPlain)
{
    // Small data go through the write buffer; larger ones through a mapping of the file.
    for (size_t bytes : {size_t(2000), size_t(300000)}) {
        CTempFolder dir;
        CString src = dir / "src";
        ZipTestMakeTree(src, 4, bytes);
        Pack(dir / "p.zip", 10000000, src);
        EXPECT_FALSE(AfxFileExists(dir / "p.000"));
        std::string image = AfxTestReadFile(dir / "p.zip");
        ASSERT_GT(image.size(), 22u);
        EXPECT_EQ(ZipTestGet32(image, 0), 0x04034B50u) << "no spanning signature";
        EXPECT_EQ(ZipTestGet16(image, 6) & 8, 0) << "no descriptor flag";
        EXPECT_EQ(image.find("PK\x07\x08"), std::string::npos) << "no descriptors";
        size_t end = image.size() - 22;
        EXPECT_EQ(ZipTestGet16(image, end + 4), 0);
        size_t central = ZipTestGet32(image, end + 16);
        EXPECT_EQ(ZipTestGet32(image, central + 42), 0u) << "offsets start at 0";
        ExpectSameAfterUnpack(dir, dir / "p.zip", src, 0);
    }
}

TEST(ZipSpanBySize, EmptySpannedArchiveIsTheBareEndRecord)
{
    CTempFolder dir;
    CZipArchiver zip;
    zip.Open(dir / "e.zip", CZipArchiver::createSpanned, 1000);
    zip.Close();
    EXPECT_EQ(AfxTestReadFile(dir / "e.zip"), std::string("PK\x05\x06", 4) + std::string(18, '\0'));
    EXPECT_FALSE(AfxFileExists(dir / "e.000"));
}

TEST(ZipSpanBySize, ThousandthVolumeIsRefused)
{
    CTempFolder dir;
    CZipArchiver zip;
    zip.Open(dir / "m.zip", CZipArchiver::createSpanned, 1);
    CZipEntryHeader header;
    header.m_strFileName = "a";
    header.m_uMethod = 0;
    ASSERT_TRUE(zip.OpenNewFile(header, 0));
    std::string data(2000, 'x');
    EXPECT_EQ(ZipErrorOf([&] {
                  zip.WriteNewFile(data.data(), (DWORD)data.size());
                  zip.CloseNewFile();
              }),
              ZIP_TOO_MANY_VOLUMES);
    zip.Close(true);
    EXPECT_TRUE(AfxFileExists(dir / "m.998"));
    EXPECT_FALSE(AfxFileExists(dir / "m.999"));
}

TEST(ZipSpanBySize, ReadingWhileCreatingAndWritingWhileReadingAreRefused)
{
    CTempFolder dir;
    CString src = dir / "src";
    ZipTestMakeTree(src, 2, 20000);
    CZipArchiver zip;
    zip.Open(dir / "r.zip", CZipArchiver::createSpanned, 1000);
    ZipTestAddTree(zip, src);
    EXPECT_FALSE(zip.OpenFile(0));
    zip.Close();
    zip.Open(dir / "r.zip", CZipArchiver::openExisting, 1);
    CZipEntryHeader header;
    EXPECT_FALSE(zip.OpenNewFile(header, 2));
    zip.Close();
}

// A removable drive made of a folder: the disk in the drive is the file at the archive's
// path; the disks taken out wait in a store folder.
class CFakeDrive : public CZipVolumeServices {
public:
    CFakeDrive(const CString& path, const CString& store, ULONGLONG capacity)
        : m_path(path), m_store(store), m_capacity(capacity), m_labelFailures(0), m_inDrive(-1), m_answer(TRUE),
          m_leaveOldDisk(false)
    {
        AfxCreateFolder(store);
    }
    UINT DriveKind(LPCTSTR) override { return DRIVE_REMOVABLE; }
    BOOL FreeBytes(LPCTSTR lpszPath, ULONGLONG& free) override
    {
        // The drive root is the disk; folders elsewhere are the machine's own.
        if (strlen(lpszPath) > 3)
            return CZipVolumeServices::FreeBytes(lpszPath, free);
        CFileStatus status;
        ULONGLONG used = CFile::GetStatus(m_path, status) ? status.m_size : 0;
        free = used < m_capacity ? m_capacity - used : 0;
        return TRUE;
    }
    BOOL WriteVolumeLabel(LPCTSTR, LPCTSTR label) override
    {
        if (m_labelFailures > 0) {
            --m_labelFailures;
            return FALSE;
        }
        m_labels.push_back((LPCTSTR)CString(label));
        return TRUE;
    }
    CString Stored(int disk) const
    {
        CString s;
        s.Format("%s\\disk%d", (LPCTSTR)m_store, disk);
        return s;
    }
    // The user takes the disk out and puts disk nDisk in: a stored one to read it, a blank
    // one to write it; a disk that already holds the name is wiped.
    BOOL Change(int nDisk, int nCode)
    {
        m_calls.push_back({nDisk, nCode});
        if (!m_answer)
            return FALSE;
        if (nCode == -1) {
            if (m_inDrive >= 0 && AfxFileExists(m_path))
                MoveFileExW(AfxGbkToWide(m_path).c_str(), AfxGbkToWide(Stored(m_inDrive)).c_str(), MOVEFILE_REPLACE_EXISTING);
            AfxMoveFile(Stored(nDisk), m_path);
        } else if (nCode == -2) {
            AfxDeleteFile(m_path);
        } else if (nCode > 0 && !m_leaveOldDisk && AfxFileExists(m_path)) {
            AfxMoveFile(m_path, Stored(m_inDrive));
        }
        m_leaveOldDisk = false;
        m_inDrive = nDisk;
        return TRUE;
    }
    static BOOL Callback(int nDisk, int nCode, LPVOID p) { return static_cast<CFakeDrive*>(p)->Change(nDisk, nCode); }

    struct Call {
        int disk;
        int code;
    };
    CString m_path, m_store;
    ULONGLONG m_capacity;
    int m_labelFailures;
    int m_inDrive;
    BOOL m_answer;
    bool m_leaveOldDisk;
    std::vector<std::string> m_labels;
    std::vector<Call> m_calls;
};

TEST(ZipSpanRemovable, DisksAreAskedForLabelledWrittenAndReadBack)
{
    CTempFolder dir;
    CString src = dir / "src";
    ZipTestMakeTree(src, 4, 40000);
    AfxTestWriteFile(src + "\\noise.bin", ZipTestBitmap(50, 50, 5));
    AfxCreateFolder(dir / "drive");
    CFakeDrive drive(dir / "drive\\s.zip", dir / "store", 6000);
    drive.m_labelFailures = 1;
    AfxTestWriteFile(drive.m_path, "an old file on the first disk");
    drive.m_leaveOldDisk = true;

    CZipArchiver zip;
    zip.SetVolumeServices(&drive);
    zip.SetDiskChangeCallback(&CFakeDrive::Callback, &drive);
    EXPECT_EQ(ZipFailureOf([&] {
                  zip.Open(drive.m_path, CZipArchiver::createSpanned, 0);
                  ZipTestAddTree(zip, src);
                  zip.Close();
              }),
              "");

    ASSERT_GE(drive.m_calls.size(), 4u);
    EXPECT_EQ(drive.m_calls[0].disk, 0);
    EXPECT_EQ(drive.m_calls[0].code, 4) << "the first disk needs room for the spanning signature";
    EXPECT_EQ(drive.m_calls[1].code, -2) << "the disk already held the archive's name";
    EXPECT_EQ(drive.m_calls[2].code, -3) << "the label could not be set";
    EXPECT_EQ(drive.m_calls[3].disk, 1);
    EXPECT_GT(drive.m_calls[3].code, 0);
    ASSERT_GE(drive.m_labels.size(), 2u);
    EXPECT_EQ(drive.m_labels[0], "pkback#000");
    EXPECT_EQ(drive.m_labels[1], "pkback#001");
    int lastDisk = drive.m_inDrive;
    EXPECT_GE(lastDisk, 1);
    EXPECT_EQ(AfxTestReadFile(drive.Stored(0)).substr(0, 4), std::string("PK\x07\x08", 4));

    drive.m_calls.clear();
    ExpectSameAfterUnpack(dir, drive.m_path, src, 0, &drive, &CFakeDrive::Callback, &drive);
    ASSERT_FALSE(drive.m_calls.empty());
    EXPECT_EQ(drive.m_calls[0].code, -1) << "reading asks for disks by number";
}

TEST(ZipSpanRemovable, RefusalsAndMissingPieces)
{
    CTempFolder dir;
    AfxCreateFolder(dir / "drive");
    CFakeDrive drive(dir / "drive\\s.zip", dir / "store", 100000);
    CZipArchiver zip;
    zip.SetVolumeServices(&drive);
    EXPECT_EQ(ZipErrorOf([&] { zip.Open(drive.m_path, CZipArchiver::createSpanned, 0); }), ZIP_NO_CALLBACK);
    EXPECT_TRUE(zip.IsClosed());

    zip.SetDiskChangeCallback(&CFakeDrive::Callback, &drive);
    drive.m_answer = FALSE;
    try {
        zip.Open(drive.m_path, CZipArchiver::createSpanned, 0);
        ADD_FAILURE() << "created";
    } catch (CZipException* e) {
        EXPECT_EQ(e->m_iCause, ZIP_ABORTED);
        EXPECT_EQ(e->m_strArchivePath, drive.m_path);
        e->Delete();
    }
    EXPECT_TRUE(zip.IsClosed(false));

    CZipArchiver fixed; // the real drive of the temporary folder is not removable
    fixed.SetDiskChangeCallback(&CFakeDrive::Callback, &drive);
    EXPECT_EQ(ZipErrorOf([&] { fixed.Open(dir / "f.zip", CZipArchiver::createSpanned, 0); }), ZIP_NOT_REMOVABLE);
}

TEST(ZipSpanRemovable, ReadingWithoutACallbackIsRefused)
{
    CTempFolder dir;
    AfxCreateFolder(dir / "drive");
    CFakeDrive drive(dir / "drive\\s.zip", dir / "store", 3000);
    CString src = dir / "src";
    ZipTestMakeTree(src, 2, 20000);
    {
        CZipArchiver zip;
        zip.SetVolumeServices(&drive);
        zip.SetDiskChangeCallback(&CFakeDrive::Callback, &drive);
        zip.Open(drive.m_path, CZipArchiver::createSpanned, 0);
        ZipTestAddTree(zip, src);
        zip.Close();
    }
    CZipArchiver reader;
    reader.SetVolumeServices(&drive);
    EXPECT_EQ(ZipErrorOf([&] { reader.Open(drive.m_path, CZipArchiver::openReadOnly, 0); }), ZIP_NO_CALLBACK);
    EXPECT_TRUE(reader.IsClosed(false));
}

} // namespace
