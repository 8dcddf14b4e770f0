#include "core/ToolBarResource.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<uint8_t>;

TEST(ToolBarResource, BytesOfASmallBar)
{
    Bytes bytes = tbres::Build(16, 15, {0xE100, 0, 0xE101});
    Bytes expected = {0x01, 0x00, 0x10, 0x00, 0x0F, 0x00, 0x03, 0x00, 0x00, 0xE1, 0x00, 0x00, 0x01, 0xE1};
    EXPECT_EQ(bytes, expected);
    tbres::ToolBarData data;
    ASSERT_EQ(tbres::Parse(bytes.data(), bytes.size(), &data), tbres::Status::ok);
    EXPECT_EQ(data.width, 16);
    EXPECT_EQ(data.height, 15);
    EXPECT_EQ(data.items, (std::vector<uint16_t>{0xE100, 0, 0xE101}));
}

struct HostileCase {
    const char* name;
    Bytes bytes;
    tbres::Status status;
};

const HostileCase kHostile[] = {
    {"header cut", {0x01, 0x00, 0x10, 0x00, 0x0F, 0x00, 0x03}, tbres::Status::truncated},
    {"unknown version", {0x02, 0x00, 0x10, 0x00, 0x0F, 0x00, 0x00, 0x00}, tbres::Status::badVersion},
    {"zero width", {0x01, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}, tbres::Status::badSize},
    {"zero height", {0x01, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0x00}, tbres::Status::badSize},
    {"image wider than any bar", {0x01, 0x00, 0x01, 0x01, 0x0F, 0x00, 0x00, 0x00}, tbres::Status::badSize},
    {"item count of damage", {0x01, 0x00, 0x10, 0x00, 0x0F, 0x00, 0x01, 0x10}, tbres::Status::tooManyItems},
    {"items past the end", {0x01, 0x00, 0x10, 0x00, 0x0F, 0x00, 0x02, 0x00, 0x00, 0xE1, 0x00}, tbres::Status::truncated},
};

TEST(ToolBarResource, DamagedResourcesAreRefused)
{
    for (const HostileCase& c : kHostile) {
        tbres::ToolBarData data;
        EXPECT_EQ(tbres::Parse(c.bytes.data(), c.bytes.size(), &data), c.status) << c.name;
    }
}

TEST(ToolBarResource, CutsAndBitFlipsNeverReadPastTheBytes)
{
    Bytes good = tbres::Build(20, 20, {0xE100, 0xE101, 0, 0xE103, 0xE122});
    for (size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + (long)n);
        tbres::ToolBarData data;
        EXPECT_NE(tbres::Parse(cut.data(), cut.size(), &data), tbres::Status::ok) << n;
    }
    for (size_t bit = 0; bit < good.size() * 8; ++bit) {
        Bytes flipped = good;
        flipped[bit / 8] ^= (uint8_t)(1u << (bit % 8));
        tbres::ToolBarData data;
        if (tbres::Parse(flipped.data(), flipped.size(), &data) == tbres::Status::ok) {
            EXPECT_LE(8 + 2 * data.items.size(), flipped.size());
        }
    }
}

} // namespace
