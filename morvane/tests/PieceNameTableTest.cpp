#include "core/PieceNameTable.h"

#include <gtest/gtest.h>

namespace {

// One record as the style check and the cloth library write a new entry.
std::string NewRecord(const std::string& name)
{
    std::string r = name;
    r.resize(kPieceNameBytes, '\0');
    r += std::string("1\0\0\0\0\0\0\0", 8);
    r += std::string(10, '\0');
    return r;
}

TEST(PieceNameTable, NewEntriesAreByteExact)
{
    CPieceNameTable table(2);
    EXPECT_TRUE(table.AddName("front"));
    EXPECT_TRUE(table.AddName("Back"));
    EXPECT_EQ(table.Bytes(), NewRecord("FRONT") + NewRecord("BACK"));
    EXPECT_EQ(table.Bytes().size(), 60u);
}

TEST(PieceNameTable, FieldsReadBackLittleEndian)
{
    CPieceNameTable table(1);
    PieceNameRecord r;
    r.strName = "SLEEVE";
    r.strStatus = "done";
    r.nFirst = 0x01020304;
    r.nSecond = -2;
    r.nThird = 0x0506;
    table.PutRecord(0, r);
    std::string bytes = table.Bytes();
    EXPECT_EQ(bytes.substr(20, 4), std::string("\x04\x03\x02\x01", 4));
    EXPECT_EQ(bytes.substr(24, 4), std::string("\xFE\xFF\xFF\xFF", 4));
    EXPECT_EQ(bytes.substr(28, 2), std::string("\x06\x05", 2));
    PieceNameRecord back = CPieceNameTable::FromBytes(bytes.data(), bytes.size()).Record(0);
    EXPECT_EQ(back.strName, "SLEEVE");
    EXPECT_EQ(back.strStatus, "done");
    EXPECT_EQ(back.nFirst, 0x01020304);
    EXPECT_EQ(back.nSecond, -2);
    EXPECT_EQ(back.nThird, 0x0506);
}

TEST(PieceNameTable, StoredNamesAreUpperCaseAsciiCutAtElevenBytes)
{
    EXPECT_EQ(CPieceNameTable::StoredName("collar-a"), "COLLAR-A");
    EXPECT_EQ(CPieceNameTable::StoredName("abcdefghijklmn"), "ABCDEFGHIJK");
    // The trail byte 0x61 of this character is not the letter a.
    EXPECT_EQ(CPieceNameTable::StoredName("\x81\x61x"), "\x81\x61X");
    // Eleven bytes would split the sixth character: five are kept.
    EXPECT_EQ(CPieceNameTable::StoredName("前片前片前片"), "前片前片前");
}

TEST(PieceNameTable, AddGoesToTheFirstEmptyRecordOnceOnly)
{
    CPieceNameTable table(3);
    EXPECT_TRUE(table.AddName("A"));
    EXPECT_FALSE(table.AddName("a")); // the same name once stored
    EXPECT_FALSE(table.AddName(""));
    EXPECT_TRUE(table.AddName("B"));
    EXPECT_EQ(table.Names(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(table.RecordCount(), 3);
}

TEST(PieceNameTable, AFullTableGrowsByOneRecord)
{
    CPieceNameTable table(1);
    table.AddName("A");
    EXPECT_TRUE(table.AddName("B"));
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.Bytes(), NewRecord("A") + NewRecord("B"));
}

struct HostileTable {
    const char* name;
    std::string bytes;
    std::vector<std::string> names;
};

class PieceNameHostile : public ::testing::TestWithParam<HostileTable> {};

TEST_P(PieceNameHostile, ReadsOnlyWholeRecordsUpToTheFirstEmptyName)
{
    const HostileTable& c = GetParam();
    CPieceNameTable table = CPieceNameTable::FromBytes(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(table.Names(), c.names);
    EXPECT_EQ(table.Bytes(), c.bytes) << "what was read is written back unchanged";
}

INSTANTIATE_TEST_SUITE_P(
    Files, PieceNameHostile,
    ::testing::Values(
        HostileTable{"EmptyFile", "", {}},
        HostileTable{"ShorterThanOneRecord", std::string(29, 'A'), {}},
        HostileTable{"PartialRecordAtTheEnd", NewRecord("A") + "BCD", {"A"}},
        HostileTable{"NameWithoutNul", std::string(30, 'Z'), {std::string(12, 'Z')}},
        HostileTable{"EntriesAfterAnEmptyRecordAreNotListed", NewRecord("A") + NewRecord("") + NewRecord("C"), {"A"}}),
    [](const ::testing::TestParamInfo<HostileTable>& info) { return std::string(info.param.name); });

TEST(PieceNameTable, AddKeepsAPartialTailAtTheEnd)
{
    std::string bytes = NewRecord("A") + "xy";
    CPieceNameTable table = CPieceNameTable::FromBytes(bytes.data(), bytes.size());
    table.AddName("B");
    EXPECT_EQ(table.Bytes(), NewRecord("A") + NewRecord("B") + "xy");
}

TEST(PieceNameTable, TruncatedAndFlippedTablesNeverCrash)
{
    CPieceNameTable table(3);
    table.AddName("FRONT");
    table.AddName("前片");
    std::string valid = table.Bytes();
    for (size_t n = 0; n <= valid.size(); ++n) {
        CPieceNameTable t = CPieceNameTable::FromBytes(valid.data(), n);
        EXPECT_EQ(t.RecordCount(), (int)(n / kPieceRecordBytes));
        t.AddName("NEW");
        EXPECT_GE(t.Bytes().size(), n);
    }
    for (size_t i = 0; i < valid.size() * 8; ++i) {
        std::string bytes = valid;
        bytes[i / 8] = (char)(bytes[i / 8] ^ (1 << (i % 8)));
        CPieceNameTable t = CPieceNameTable::FromBytes(bytes.data(), bytes.size());
        for (const std::string& name : t.Names())
            EXPECT_LE(name.size(), kPieceNameBytes);
    }
}

} // namespace
