// Hostile archives made in the test, extracted into a target folder: each gives its error
// and nothing is written outside the target (nor a half-written file inside it).
#include "ZipArchiver.h"
#include "ZipFixtures.h"
#include "ZipTreeFixtures.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

const int kFileException = -1;

struct HostileCase {
    const char* fault;
    int code; // CZipException code, or kFileException
    ZipTestEntry (*make)();
};

ZipTestEntry Named(const char* name) { return ZipTestFile(name, "evil"); }

const HostileCase kCases[] = {
    {"parent traversal", ZIP_BAD_ARCHIVE, [] { return Named("../evil.txt"); }},
    {"deep traversal", ZIP_BAD_ARCHIVE, [] { return Named("a/../../evil.txt"); }},
    {"traversal with backslashes", ZIP_BAD_ARCHIVE, [] { return Named("..\\..\\evil.txt"); }},
    {"dots and blanks as parent", ZIP_BAD_ARCHIVE, [] { return Named("a/.. /../evil.txt"); }},
    {"absolute name", ZIP_BAD_ARCHIVE, [] { return Named("/evil.txt"); }},
    {"absolute with backslash", ZIP_BAD_ARCHIVE, [] { return Named("\\evil.txt"); }},
    {"drive letter", ZIP_BAD_ARCHIVE, [] { return Named("c:/evil.txt"); }},
    {"drive-relative name", ZIP_BAD_ARCHIVE, [] { return Named("C:evil.txt"); }},
    {"stream name", ZIP_BAD_ARCHIVE, [] { return Named("a.txt:evil"); }},
    {"network path", ZIP_BAD_ARCHIVE, [] { return Named("//server/share/evil.txt"); }},
    {"device name", ZIP_BAD_ARCHIVE, [] { return Named("CON"); }},
    {"device name with an extension", ZIP_BAD_ARCHIVE, [] { return Named("a/nul.txt"); }},
    {"folder entry outside", ZIP_BAD_ARCHIVE, [] { return ZipTestFolder("../evil-folder"); }},
    {"CRC mismatch", ZIP_BAD_CRC, [] {
         ZipTestEntry e = ZipTestFile("crc.txt", ZipTestText(70000, 1));
         e.uCrc ^= 4;
         return e;
     }},
    {"small zip bomb", ZIP_BAD_ARCHIVE, [] {
         ZipTestEntry e = ZipTestFile("bomb.bin", std::string(20 * 1024 * 1024, 'A'));
         e.uUncomprSize = 100000;
         e.uCrc = ZipTestCrc(std::string(100000, 'A'));
         return e;
     }},
    {"bomb larger than the free space", kFileException,
     [] { return ZipTestFile("big.bin", std::string(3 * 1024 * 1024, 'B')); }},
    {"damaged deflate stream", ZIP_DATA_ERROR, [] {
         ZipTestEntry e = ZipTestFile("d.txt", "abc");
         e.strStored = std::string("\xFF\xFF\xFF\xFF", 4);
         e.uComprSize = 4;
         return e;
     }},
};

// Only a megabyte free where the target lies.
class CSmallDisk : public CZipVolumeServices {
public:
    BOOL FreeBytes(LPCTSTR, ULONGLONG& free) override
    {
        free = 1024 * 1024;
        return TRUE;
    }
};

int ExtractEverything(const CString& archive, const CString& target)
{
    CSmallDisk disk;
    CZipArchiver zip;
    zip.SetVolumeServices(&disk);
    int code = 0;
    try {
        zip.Open(archive, CZipArchiver::openExisting);
        for (int i = 0; i < zip.GetCount(); ++i) {
            CZipEntryHeader header;
            zip.GetFileInfo(header, (WORD)i);
            zip.ExtractFile(header.m_strFileName.c_str(), (WORD)i, target, 65535);
        }
    } catch (CZipException* e) {
        code = e->m_iCause;
        e->Delete();
    } catch (CException* e) {
        code = kFileException;
        e->Delete();
    }
    zip.Close();
    return code;
}

TEST(ZipHostile, ExtractionRefusesAndWritesNothingOutsideTheTarget)
{
    for (const HostileCase& c : kCases) {
        CTempFolder dir;
        AfxCreateFolderPath(dir / "work\\target");
        AfxTestWriteFile(dir / "work\\keep.txt", "keep");
        std::string image = ZipTestBuild({ZipTestFile("fine.txt", "fine"), c.make()}).strBytes;
        AfxTestWriteFile(dir / "h.zip", image);
        std::map<std::string, std::string> before = ZipTestReadTree(dir.Path());

        EXPECT_EQ(ExtractEverything(dir / "h.zip", dir / "work\\target"), c.code) << c.fault;

        std::map<std::string, std::string> after = ZipTestReadTree(dir.Path());
        EXPECT_EQ(after["\\work\\target\\fine.txt"], "fine") << c.fault;
        after.erase("\\work\\target\\fine.txt");
        EXPECT_TRUE(after == before) << c.fault << ": something was written besides the good entry, or the archive changed";
    }
}

TEST(ZipHostile, DamagedArchivesGiveTheirError)
{
    const struct {
        const char* fault;
        std::string (*make)();
    } cases[] = {
        {"truncated local header", [] {
             ZipTestArchive a = ZipTestBuild({ZipTestFile("a.txt", "alpha")});
             // The directory stays; the entry's local header is cut to 10 bytes.
             std::string s = a.strBytes.substr(0, 10) + a.strBytes.substr(a.uCentralOffset);
             ZipTestPut32(s, s.size() - 6, 10);
             return s;
         }},
        {"overlong name in the directory", [] {
             ZipTestArchive a = ZipTestBuild({ZipTestFile("a.txt", "alpha")});
             ZipTestPut16(a.strBytes, a.uCentralOffset + 28, 0xFFF0);
             return a.strBytes;
         }},
        {"damaged central directory", [] {
             ZipTestArchive a = ZipTestBuild({ZipTestFile("a.txt", "alpha"), ZipTestFile("b.txt", "beta")});
             for (size_t i = a.uCentralOffset + 50; i < a.uCentralOffset + 60; ++i)
                 a.strBytes[i] = '\x5A';
             return a.strBytes;
         }},
        {"no end record", [] { return std::string(1000, 'x'); }},
    };
    for (const auto& c : cases) {
        CTempFolder dir;
        AfxTestWriteFile(dir / "h.zip", c.make());
        EXPECT_EQ(ExtractEverything(dir / "h.zip", dir / "target"), ZIP_BAD_ARCHIVE) << c.fault;
        EXPECT_FALSE(AfxFileExists(dir / "target\\a.txt")) << c.fault;
    }
}

TEST(ZipHostile, AttributesAreLimitedToReadOnlyHiddenAndArchive)
{
    CTempFolder dir;
    ZipTestEntry file = ZipTestFile("a.txt", "alpha");
    file.uAttr = 0x81A40000u | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY | 0x20;
    ZipTestEntry folder = ZipTestFolder("sub");
    folder.uAttr = 0x10 | FILE_ATTRIBUTE_SYSTEM;
    AfxTestWriteFile(dir / "a.zip", ZipTestBuild({file, folder}).strBytes);
    EXPECT_EQ(ExtractEverything(dir / "a.zip", dir / "t"), 0);
    DWORD attr = AfxGetFileAttributes(dir / "t\\a.txt");
    ASSERT_NE(attr, INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(attr & (FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY), 0u);
    EXPECT_NE(attr & FILE_ATTRIBUTE_HIDDEN, 0u);
    DWORD folderAttr = AfxGetFileAttributes(dir / "t\\sub");
    EXPECT_NE(folderAttr & FILE_ATTRIBUTE_DIRECTORY, 0u);
    EXPECT_EQ(folderAttr & FILE_ATTRIBUTE_SYSTEM, 0u);
    AfxSetFileAttributes(dir / "t\\a.txt", FILE_ATTRIBUTE_NORMAL);
}

} // namespace
