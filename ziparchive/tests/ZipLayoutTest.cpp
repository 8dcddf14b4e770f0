// Record layouts byte for byte, DOS times, and the spanned-to-plain conversion.
#include "ZipFixtures.h"
#include "core/ZipDirectory.h"
#include "core/ZipDosTime.h"
#include "core/ZipEntryHeader.h"
#include "core/ZipRecords.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

std::string Bytes(const CZipBuffer& b) { return std::string((const char*)b.GetBuffer(), b.GetSize()); }

CZipEntryHeader SampleHeader()
{
    CZipEntryHeader h;
    h.m_strFileName = "a.txt";
    h.Prepare(2, false);
    h.m_uModTime = 0x6000;
    h.m_uModDate = 0x5821;
    h.m_uCrc32 = 0x12345678;
    h.m_uComprSize = 5;
    h.m_uUncomprSize = 7;
    return h;
}

TEST(ZipLayout, LocalHeaderBytes)
{
    CZipBuffer block;
    SampleHeader().BuildLocal(block);
    const std::string expected("PK\x03\x04"
                               "\x14\x00" "\x04\x00" "\x08\x00" "\x00\x60" "\x21\x58"
                               "\x78\x56\x34\x12" "\x05\x00\x00\x00" "\x07\x00\x00\x00"
                               "\x05\x00" "\x00\x00" "a.txt",
                               35);
    EXPECT_EQ(Bytes(block), expected);
}

TEST(ZipLayout, CentralHeaderBytesAndParseBack)
{
    CZipEntryHeader h = SampleHeader();
    h.m_uOffset = 0x01020304;
    h.m_uDiskStart = 2;
    CZipBuffer block;
    h.BuildCentral(block);
    const std::string expected("PK\x01\x02"
                               "\x14\x00" "\x14\x00" "\x04\x00" "\x08\x00" "\x00\x60" "\x21\x58"
                               "\x78\x56\x34\x12" "\x05\x00\x00\x00" "\x07\x00\x00\x00"
                               "\x05\x00" "\x00\x00" "\x00\x00" "\x02\x00" "\x00\x00"
                               "\x20\x00\x00\x00" "\x04\x03\x02\x01" "a.txt",
                               51);
    ASSERT_EQ(Bytes(block), expected);
    EXPECT_EQ(h.CentralSize(), 51u);
    CZipEntryHeader back;
    ASSERT_TRUE(back.ParseCentralFixed(block.GetBuffer()));
    EXPECT_EQ(back.m_uOffset, 0x01020304u);
    EXPECT_EQ(back.m_uDiskStart, 2);
    EXPECT_EQ(back.m_uFileNameSize, 5);
    block.GetBuffer()[0] = 'X';
    EXPECT_FALSE(back.ParseCentralFixed(block.GetBuffer()));
}

TEST(ZipLayout, PrepareSetsFlagsByLevelAndSpanning)
{
    const struct {
        int level;
        uint16_t method;
        bool spanned;
        uint16_t flag;
        uint16_t methodAfter;
    } cases[] = {
        {1, 8, false, 6, 8}, {2, 8, false, 4, 8}, {8, 8, false, 2, 8}, {9, 8, false, 2, 8}, {6, 8, false, 0, 8},
        {-1, 8, false, 0, 8}, {2, 8, true, 12, 8}, {2, 0, false, 0, 0}, {2, 0, true, 8, 0}, {2, 12, false, 4, 8},
    };
    for (const auto& c : cases) {
        CZipEntryHeader h;
        h.m_strFileName = "n";
        h.m_uMethod = c.method;
        h.m_uCrc32 = 99;
        ASSERT_TRUE(h.Prepare(c.level, c.spanned));
        EXPECT_EQ(h.m_uFlag, c.flag) << "level " << c.level << " method " << c.method;
        EXPECT_EQ(h.m_uMethod, c.methodAfter);
        EXPECT_EQ(h.m_uCrc32, 0u);
        EXPECT_EQ(h.m_uVersionMadeBy, 20);
        EXPECT_EQ(h.m_uVersionNeeded, 20);
    }
}

TEST(ZipLayout, PrepareRefusesNamesOf65536BytesAndCutsComments)
{
    CZipEntryHeader h;
    h.m_strFileName.assign(0xFFFF, 'n');
    EXPECT_TRUE(h.Prepare(2, false));
    h.m_strFileName.assign(0x10000, 'n');
    EXPECT_FALSE(h.Prepare(2, false));
    h.m_strFileName = "n";
    h.m_strComment.assign(0x10005, 'c');
    ASSERT_TRUE(h.Prepare(2, false));
    EXPECT_EQ(h.m_uCommentSize, 0xFFFF);
}

TEST(ZipLayout, EndSignatureSearchFindsTheLastOne)
{
    std::string data = std::string("xxPK\x05\x06yyPK\x05\x06zz", 14);
    EXPECT_EQ(ZipFindLastEndSignature((const uint8_t*)data.data(), data.size()), 8);
    EXPECT_EQ(ZipFindLastEndSignature((const uint8_t*)data.data(), 11), 2);
    EXPECT_EQ(ZipFindLastEndSignature((const uint8_t*)data.data(), 3), -1);
}

TEST(ZipBuffer, OwnsCopiesAndReusesItsBlock)
{
    CZipBuffer b(4);
    memcpy(b.GetBuffer(), "abcd", 4);
    uint8_t* block = b.GetBuffer();
    EXPECT_EQ(b.Allocate(4), block) << "the same size keeps the block";
    EXPECT_EQ(memcmp(block, "abcd", 4), 0);
    b.Allocate(4, true);
    EXPECT_EQ(std::string((char*)block, 4), std::string(4, '\0')) << "and clears it on request";
    memcpy(block, "wxyz", 4);
    CZipBuffer copy(b);
    EXPECT_NE(copy.GetBuffer(), b.GetBuffer());
    EXPECT_EQ(std::string((char*)copy.GetBuffer(), copy.GetSize()), "wxyz");
    copy = copy;
    EXPECT_EQ(copy.GetSize(), 4u);
    CZipBuffer empty;
    copy = empty;
    EXPECT_TRUE(copy.IsEmpty());
    EXPECT_EQ(copy.GetBuffer(), nullptr);
    b.Allocate(0);
    EXPECT_TRUE(b.IsEmpty());
}

struct DosCase {
    ZipDateTime when;
    uint16_t date;
    uint16_t time;
};

TEST(ZipDosTime, FieldsToDos)
{
    const DosCase cases[] = {
        {{2024, 3, 15, 13, 45, 30}, 0x586F, 0x6DAF},
        {{2024, 3, 15, 13, 45, 31}, 0x586F, 0x6DAF}, // odd seconds round down
        {{1980, 1, 1, 0, 0, 0}, 0x0021, 0x0000},
        {{1979, 12, 31, 23, 59, 59}, 0x019F, 0xBF7D}, // before 1980: year 0
        {{2107, 12, 31, 0, 0, 0}, 0xFF9F, 0x0000},
        {{2150, 1, 1, 0, 0, 0}, 0xFE21, 0x0000}, // past the field: the last year
    };
    for (const DosCase& c : cases) {
        uint16_t date, time;
        ZipDosFromDateTime(c.when, date, time);
        EXPECT_EQ(date, c.date) << c.when.nYear;
        EXPECT_EQ(time, c.time) << c.when.nYear;
    }
}

TEST(ZipDosTime, DosToFieldsWithDateZeroAsFirstOf1980)
{
    ZipDateTime t = ZipDateTimeFromDos(0x586F, 0x6DAF);
    EXPECT_EQ(t.nYear, 2024);
    EXPECT_EQ(t.nMonth, 3);
    EXPECT_EQ(t.nDay, 15);
    EXPECT_EQ(t.nHour, 13);
    EXPECT_EQ(t.nMinute, 45);
    EXPECT_EQ(t.nSecond, 30);
    ZipDateTime zero = ZipDateTimeFromDos(0, 0);
    EXPECT_EQ(zero.nYear, 1980);
    EXPECT_EQ(zero.nMonth, 1);
    EXPECT_EQ(zero.nDay, 1);

    time_t local = ZipTimeFromDos(0, 0);
    const struct tm* p = localtime(&local);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tm_year + 1900, 1980);
    EXPECT_EQ(p->tm_mon, 0);
    EXPECT_EQ(p->tm_mday, 1);
}

TEST(ZipDosTime, HeaderTimeRoundTripsThroughLocalTime)
{
    CZipEntryHeader h;
    h.m_uModDate = 0x586F;
    h.m_uModTime = 0x6DAF;
    time_t t = h.GetTime();
    CZipEntryHeader back;
    back.SetTime(t);
    EXPECT_EQ(back.m_uModDate, 0x586F);
    EXPECT_EQ(back.m_uModTime, 0x6DAF);
}

// A spanned image: the spanning signature, then entries with bit 3 and descriptors.
std::string SpannedImage(const std::vector<ZipTestEntry>& plain, std::vector<std::unique_ptr<CZipEntryHeader>>& headers)
{
    std::vector<ZipTestEntry> spanned = plain;
    for (ZipTestEntry& e : spanned) {
        e.uFlag |= 8;
        e.strDescriptor = std::string("PK\x07\x08", 4);
        e.strDescriptor.resize(16);
        ZipTestPut32(e.strDescriptor, 4, e.uCrc);
        ZipTestPut32(e.strDescriptor, 8, e.uComprSize);
        ZipTestPut32(e.strDescriptor, 12, e.uUncomprSize);
    }
    ZipTestArchive a = ZipTestBuild(spanned);
    std::string image = std::string("PK\x07\x08", 4) + a.strBytes.substr(0, a.uCentralOffset);
    for (size_t i = 0; i < spanned.size(); ++i) {
        std::unique_ptr<CZipEntryHeader> h(new CZipEntryHeader);
        h->m_uFlag = spanned[i].uFlag;
        h->m_uCrc32 = spanned[i].uCrc;
        h->m_uComprSize = spanned[i].uComprSize;
        h->m_uUncomprSize = spanned[i].uUncomprSize;
        h->m_uOffset = a.localOffsets[i] + 4;
        headers.push_back(std::move(h));
    }
    return image;
}

TEST(ZipDescriptors, SpannedImageBecomesThePlainArchiveBody)
{
    std::vector<ZipTestEntry> plain = {ZipTestFile("a.txt", "hello hello hello"), ZipTestFile("b.bin", "xyz", 0),
                                       ZipTestFolder("dir")};
    std::vector<std::unique_ptr<CZipEntryHeader>> headers;
    std::string image = SpannedImage(plain, headers);
    uint32_t length = 0;
    ASSERT_TRUE(CZipDirectory::RemoveDescriptorsInPlace((uint8_t*)&image[0], (uint32_t)image.size(), headers, length));
    ZipTestArchive expected = ZipTestBuild(plain);
    EXPECT_EQ(image.substr(0, length), expected.strBytes.substr(0, expected.uCentralOffset));
    for (size_t i = 0; i < headers.size(); ++i) {
        EXPECT_EQ(headers[i]->m_uOffset, expected.localOffsets[i]);
        EXPECT_EQ(headers[i]->m_uFlag & 8, 0);
    }
}

TEST(ZipDescriptors, ImageThatDoesNotHoldTheEntriesIsLeftAlone)
{
    std::vector<std::unique_ptr<CZipEntryHeader>> headers;
    std::string image = SpannedImage({ZipTestFile("a.txt", "hello")}, headers);
    const std::string before = image;
    uint32_t length = 0;
    headers[0]->m_uOffset = (uint32_t)image.size(); // past the data
    EXPECT_FALSE(CZipDirectory::RemoveDescriptorsInPlace((uint8_t*)&image[0], (uint32_t)image.size(), headers, length));
    headers[0]->m_uOffset = 4;
    image[0] = 'X'; // no spanning signature
    EXPECT_FALSE(CZipDirectory::RemoveDescriptorsInPlace((uint8_t*)&image[0], (uint32_t)image.size(), headers, length));
    image[0] = 'P';
    EXPECT_EQ(image, before);

    std::vector<std::unique_ptr<CZipEntryHeader>> none;
    std::string empty("PK\x07\x08", 4);
    ASSERT_TRUE(CZipDirectory::RemoveDescriptorsInPlace((uint8_t*)&empty[0], 4, none, length));
    EXPECT_EQ(length, 0u);
}

} // namespace
