#include "core/SizeList.h"

#include <gtest/gtest.h>

namespace {

TEST(SizeList, ANewFileHas254RecordsEachWithItsIndex)
{
    std::string bytes = NewSizeSetBytes();
    ASSERT_EQ(bytes.size(), 208788u);
    for (int i = 0; i < kSizeListRecords; ++i) {
        std::string record = bytes.substr(CSizeListRecord::Offset(i), kSizeListRecordBytes);
        std::string expected(kSizeListRecordBytes, '\0');
        expected[0] = (char)(i & 0xFF);
        expected[1] = (char)(i >> 8);
        ASSERT_EQ(record, expected) << i;
    }
}

TEST(SizeList, NamesGoIntoTheirSlotsByteExact)
{
    CSizeListRecord record;
    record.SetIndex(2);
    record.SetName(0, "S");
    record.SetName(10, "XL");
    record.SetName(39, "3XL");
    std::string bytes = record.Bytes();
    ASSERT_EQ(bytes.size(), kSizeListRecordBytes);
    std::string expected(kSizeListRecordBytes, '\0');
    expected[0] = 2;
    expected.replace(2, 1, "S");
    expected.replace(2 + 20 * 10, 2, "XL");
    expected.replace(2 + 20 * 39, 3, "3XL");
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(CSizeListRecord::Offset(2) + 2 + 20 * 10, 1846u) << "name 11 of list 3";

    record.SetName(10, "M");
    EXPECT_EQ(record.Bytes().substr(202, 20), std::string("M") + std::string(19, '\0')) << "no tail of XL stays";
}

TEST(SizeList, ANameKeepsNineteenBytesCutOnACharacterBoundary)
{
    CSizeListRecord record;
    record.SetName(0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    EXPECT_EQ(record.Name(0), "ABCDEFGHIJKLMNOPQRS");
    // Nine characters are 18 bytes; half of the tenth would make 19.
    record.SetName(1, "一二三四五六七八九十");
    EXPECT_EQ(record.Name(1), "一二三四五六七八九");
    EXPECT_EQ(record.Bytes()[2 + 20 + 18], '\0');
    EXPECT_EQ(record.Name(2), "") << "the neighbour is untouched";
    EXPECT_EQ(record.Name(-1), "");
    EXPECT_EQ(record.Name(40), "");
    record.SetName(40, "X"); // no slot 41: nothing outside the record changes
    EXPECT_EQ(record.Bytes().substr(802), std::string(20, '\0'));
}

struct RecordBytes {
    const char* name;
    std::string bytes;
    std::vector<std::string> names; // the first names read back
};

class SizeListHostile : public ::testing::TestWithParam<RecordBytes> {};

TEST_P(SizeListHostile, ReadsOnlyWholeRecordsAndNoMoreThanASlotHolds)
{
    const RecordBytes& c = GetParam();
    CSizeListRecord record;
    record.SetName(0, "OLD");
    record.FromBytes(c.bytes.data(), c.bytes.size());
    for (size_t i = 0; i < c.names.size(); ++i)
        EXPECT_EQ(record.Name((int)i), c.names[i]) << i;
    for (int i = 0; i < kSizeListNames; ++i)
        EXPECT_LE(record.Name(i).size(), kSizeNameMax);
}

std::string Slots(std::initializer_list<std::string> names)
{
    std::string bytes(2, '\0');
    for (const std::string& name : names)
        bytes += name;
    bytes.resize(kSizeListRecordBytes, '\0');
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, SizeListHostile,
    ::testing::Values(RecordBytes{"EmptyFile", "", {"", ""}},
                      RecordBytes{"ShortRecordLeavesNoNamesOfTheListBefore", std::string(821, 'A'), {"", ""}},
                      RecordBytes{"SlotWithoutNul", Slots({std::string(20, 'Z'), std::string("M\0", 2)}),
                                  {std::string(19, 'Z'), "M"}},
                      RecordBytes{"LeadByteAtTheEndOfAFullSlot",
                                  Slots({std::string(19, 'Z') + "\xD6", std::string("L\0", 2)}),
                                  {std::string(19, 'Z'), "L"}},
                      RecordBytes{"LongerInputTakesOneRecord", Slots({std::string("S\0", 2)}) + "trailing", {"S"}}),
    [](const ::testing::TestParamInfo<RecordBytes>& info) { return std::string(info.param.name); });

TEST(SizeList, FlippedAndTruncatedRecordsNeverCrash)
{
    CSizeListRecord valid;
    valid.SetIndex(7);
    for (int i = 0; i < kSizeListNames; ++i)
        valid.SetName(i, "前片" + std::to_string(i));
    std::string bytes = valid.Bytes();
    for (size_t n = 0; n <= bytes.size(); n += 37) {
        CSizeListRecord r;
        r.FromBytes(bytes.data(), n);
        EXPECT_EQ(r.Index(), n == bytes.size() ? 7 : 0);
    }
    for (size_t i = 0; i < bytes.size() * 8; i += 5) {
        std::string b = bytes;
        b[i / 8] = (char)(b[i / 8] ^ (1 << (i % 8)));
        CSizeListRecord r;
        r.FromBytes(b.data(), b.size());
        for (int k = 0; k < kSizeListNames; ++k)
            ASSERT_LE(r.Name(k).size(), kSizeNameMax);
    }
}

} // namespace
