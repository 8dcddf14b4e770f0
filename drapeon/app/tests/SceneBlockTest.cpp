// The scene block fields: golden bytes, round trips and every short or damaged input.
#include "core/SceneBlock.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using scene::SceneFields;

// The fields of a new design: lights of intensity 1 at the four corners, all off, white light
// colours and background, black FORE colour, no layers.
SceneFields NewDesign()
{
    SceneFields f = {{1, 1, 1, 1}, {-1, 1, 1, 1, -1, -1, 1, -1}, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, {0, 0, 0, 0},
                     0xFFFFFF, 0, 0};
    return f;
}

std::vector<uint8_t> Encode(const SceneFields& f)
{
    uint8_t out[scene::kSceneFieldsSize];
    scene::EncodeSceneFields(f, out);
    return std::vector<uint8_t>(out, out + sizeof out);
}

std::vector<uint8_t> Hex(const char* text)
{
    std::vector<uint8_t> bytes;
    for (const char* p = text; p[0] && p[1];) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        bytes.push_back((uint8_t)std::stoi(std::string(p, 2), nullptr, 16));
        p += 2;
    }
    return bytes;
}

bool SameBits(const SceneFields& a, const SceneFields& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(SceneBlock, NewDesignGivesTheseBytes)
{
    EXPECT_EQ(Encode(NewDesign()), Hex("0000803F 0000803F 0000803F 0000803F"
                                       "000080BF 0000803F 0000803F 0000803F 000080BF 000080BF 0000803F 000080BF"
                                       "FFFFFF00 FFFFFF00 FFFFFF00"
                                       "00000000 00000000 00000000 00000000"
                                       "FFFFFF00 00000000 00000000"));
}

TEST(SceneBlock, EveryFieldHasItsPlace)
{
    SceneFields f = {{0.5f, 0.25f, 2, -3}, {1, 2, 3, 4, 5, 6, 7, 8}, 0x010203, 0x040506, 0x070809, {1, 0, 1, 7},
                     0xC5D4E9, 0x123456, 3};
    std::vector<uint8_t> bytes = Encode(f);
    ASSERT_EQ(bytes.size(), 88u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 4), Hex("0000003F"));       // intensity 1
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 12, bytes.begin() + 16), Hex("000040C0")); // intensity 4
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 44, bytes.begin() + 48), Hex("00000041")); // y of light 4
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 48, bytes.begin() + 60), Hex("03020100 06050400 09080700"));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 60, bytes.begin() + 76), Hex("01000000 00000000 01000000 07000000"));
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 76, bytes.end()), Hex("E9D4C500 56341200 03000000"));

    SceneFields back = {};
    ASSERT_TRUE(scene::DecodeSceneFields(bytes.data(), bytes.size(), back));
    EXPECT_TRUE(SameBits(back, f));
}

TEST(SceneBlock, HostileInputs)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
        int32_t layerCount;
    } cases[] = {
        {"nothing at all", {}, false, 0},
        {"block cut one byte short", std::vector<uint8_t>(87, 0), false, 0},
        {"negative layer count is passed on to the reader", Hex(std::string(84 * 2, '0').append("FFFFFFFF").c_str()),
         true, -1},
        {"huge layer count is a number, not an allocation", Hex(std::string(84 * 2, '0').append("FFFFFF7F").c_str()),
         true, 0x7FFFFFFF},
        {"bytes after the block are not the decoder's", std::vector<uint8_t>(200, 0), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneFields f = NewDesign();
        f.layerCount = 0;
        EXPECT_EQ(scene::DecodeSceneFields(c.bytes.data(), c.bytes.size(), f), c.ok);
        EXPECT_EQ(f.layerCount, c.layerCount);
    }
    SceneFields f = NewDesign();
    EXPECT_FALSE(scene::DecodeSceneFields(nullptr, 88, f));
}

TEST(SceneBlock, TruncationAtEveryOffsetLeavesTheFieldsAlone)
{
    std::vector<uint8_t> bytes = Encode(NewDesign());
    SceneFields untouched = {{9, 9, 9, 9}, {9, 9, 9, 9, 9, 9, 9, 9}, 9, 9, 9, {9, 9, 9, 9}, 9, 9, 9};
    for (size_t n = 0; n < bytes.size(); n++) {
        SceneFields f = untouched;
        EXPECT_FALSE(scene::DecodeSceneFields(bytes.data(), n, f)) << n;
        EXPECT_TRUE(SameBits(f, untouched)) << n;
    }
}

// Any 88 bytes are some scene: flipped bits (NaN floats, odd colours) decode and encode back
// to the very same bytes.
TEST(SceneBlock, FlippedBitsDecodeAndEncodeBackUnchanged)
{
    std::vector<uint8_t> valid = Encode(NewDesign());
    for (size_t bit = 0; bit < valid.size() * 8; bit++) {
        std::vector<uint8_t> bytes = valid;
        bytes[bit / 8] ^= uint8_t(1u << (bit % 8));
        SceneFields f = {};
        ASSERT_TRUE(scene::DecodeSceneFields(bytes.data(), bytes.size(), f));
        EXPECT_EQ(Encode(f), bytes) << bit;
    }
}

} // namespace
