#include "core/ArchiveText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct LengthCase {
    uint32_t length;
    Bytes prefix;
};

// The three widths and their edges.
const LengthCase kLengths[] = {
    {0, {0x00}},
    {1, {0x01}},
    {254, {0xFE}},
    {255, {0xFF, 0xFF, 0x00}},
    {0x1234, {0xFF, 0x34, 0x12}},
    {0xFFFD, {0xFF, 0xFD, 0xFF}},
    {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
    {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
    {0x12345678, {0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
};

TEST(ArchiveText, PrefixBytesForEachWidthAndBackAgain)
{
    for (const LengthCase& c : kLengths) {
        uint8_t out[7];
        size_t n = arch::EncodeTextLength(c.length, out);
        EXPECT_EQ(Bytes(out, out + n), c.prefix) << c.length;
        arch::TextPrefix p;
        ASSERT_EQ(arch::DecodeTextLength(c.prefix.data(), c.prefix.size(), &p), arch::PrefixStatus::ok) << c.length;
        EXPECT_EQ(p.length, c.length);
        EXPECT_EQ(p.size, c.prefix.size());
        EXPECT_FALSE(p.wide);
    }
}

struct HostileCase {
    const char* name;
    Bytes bytes;
    arch::PrefixStatus status;
};

const HostileCase kHostile[] = {
    {"no bytes", {}, arch::PrefixStatus::truncated},
    {"16-bit mark without its length", {0xFF}, arch::PrefixStatus::truncated},
    {"16-bit length cut", {0xFF, 0x10}, arch::PrefixStatus::truncated},
    {"32-bit length cut", {0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03}, arch::PrefixStatus::truncated},
    {"wide mark and nothing", {0xFF, 0xFE, 0xFF}, arch::PrefixStatus::truncated},
    {"wide mark twice", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x01}, arch::PrefixStatus::malformed},
};

TEST(ArchiveText, DamagedPrefixesAreToldApart)
{
    for (const HostileCase& c : kHostile) {
        arch::TextPrefix p;
        EXPECT_EQ(arch::DecodeTextLength(c.bytes.data(), c.bytes.size(), &p), c.status) << c.name;
    }
}

TEST(ArchiveText, WideMarkCountsUnitsOfTheFollowingLength)
{
    const Bytes bytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00};
    arch::TextPrefix p;
    ASSERT_EQ(arch::DecodeTextLength(bytes.data(), bytes.size(), &p), arch::PrefixStatus::ok);
    EXPECT_TRUE(p.wide);
    EXPECT_EQ(p.length, 0x0001FFFFu);
    EXPECT_EQ(p.size, 10u);
}

// Every cut of every prefix, and every single-bit change of one, reads only what it is given.
TEST(ArchiveText, CutsAndBitFlipsNeverReadPastTheBytes)
{
    Bytes all = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0x10, 0x00, 0x00};
    for (const LengthCase& c : kLengths) {
        for (size_t n = 0; n < c.prefix.size(); ++n) {
            Bytes cut(c.prefix.begin(), c.prefix.begin() + (long)n);
            arch::TextPrefix p;
            EXPECT_EQ(arch::DecodeTextLength(cut.data(), cut.size(), &p), arch::PrefixStatus::truncated);
        }
    }
    for (size_t bit = 0; bit < all.size() * 8; ++bit) {
        Bytes flipped = all;
        flipped[bit / 8] ^= (uint8_t)(1u << (bit % 8));
        for (size_t n = 0; n <= flipped.size(); ++n) {
            Bytes cut(flipped.begin(), flipped.begin() + (long)n);
            arch::TextPrefix p;
            if (arch::DecodeTextLength(cut.data(), cut.size(), &p) == arch::PrefixStatus::ok) {
                EXPECT_LE(p.size, n);
            }
        }
    }
}

} // namespace
