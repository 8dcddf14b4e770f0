// The fabric texture record: golden bytes, the picture header checks, hostile records, every
// truncation and flipped bits of a record with a picture.
#include "TextureRecord.h"

#include "HexBytes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

typedef std::vector<uint8_t> Bytes;
using scene::TextureSettings;

TextureSettings Defaults() { return TextureSettings{1.0f, 1, 1, 0, 0, 10, 0, 0, 0xFFFFFF, 0xF0D6BB, 0, 0, 0}; }

Bytes Head(bool bPicture, const TextureSettings& s)
{
    uint8_t out[scene::kTextureHeadSize];
    scene::EncodeTextureHead(bPicture, s, out);
    return Bytes(out, out + sizeof out);
}

void Put32(Bytes& b, size_t offset, uint32_t v)
{
    for (int i = 0; i < 4; i++)
        b[offset + i] = uint8_t(v >> (8 * i));
}

void PutFloat(Bytes& b, size_t offset, float f)
{
    uint32_t v;
    std::memcpy(&v, &f, 4);
    Put32(b, offset, v);
}

// A 40-byte header of a bottom-up 24-bit picture.
Bytes Header(int32_t width, int32_t height, uint16_t bits = 24)
{
    Bytes h(40, 0);
    Put32(h, 0, 40);
    Put32(h, 4, (uint32_t)width);
    Put32(h, 8, (uint32_t)height);
    h[12] = 1;
    h[14] = (uint8_t)bits;
    return h;
}

// The header of a 3 x 2 picture with a 32-bit field changed.
Bytes HeaderWith(size_t offset, uint32_t v)
{
    Bytes h = Header(3, 2);
    Put32(h, offset, v);
    return h;
}

// A record with a w x h picture whose row bytes count up.
Bytes RecordWithPicture(int32_t w, int32_t h)
{
    Bytes record = Head(true, Defaults());
    Bytes header = Header(w, h);
    record.insert(record.end(), header.begin(), header.end());
    size_t rows = (size_t)((w * 24 + 31) / 32 * 4) * h;
    for (size_t i = 0; i < rows; i++)
        record.push_back((uint8_t)i);
    return record;
}

TEST(TextureRecord, DefaultSettingsWithoutAPictureAre56Bytes)
{
    EXPECT_EQ(Head(false, Defaults()), HexBytes("00000000 0000803F 01000000 01000000 00000000 00000000 0A000000"
                                                "00000000 00000000 FFFFFF00 BBD6F000 00000000 00000000 00000000"));
    TextureSettings s = {0.5f, 0, 1, 0.25f, 90, 150, -0.5f, 2, 0x010203, 0x040506, 1, 1, -255};
    Bytes bytes = Head(true, s);
    EXPECT_EQ(bytes, HexBytes("01000000 0000003F 00000000 01000000 0000803E 0000B442 96000000"
                              "000000BF 00000040 03020100 06050400 01000000 01000000 01FFFFFF"));
    bool bPicture = false;
    TextureSettings back = {};
    ASSERT_TRUE(scene::DecodeTextureHead(bytes.data(), bytes.size(), bPicture, back));
    EXPECT_TRUE(bPicture);
    EXPECT_EQ(std::memcmp(&back, &s, sizeof s), 0);
}

TEST(TextureRecord, MeasuresARecordWithItsPicture)
{
    Bytes record = RecordWithPicture(3, 2);
    ASSERT_EQ(record.size(), 56u + 40 + 2 * 12);
    record.push_back(0x55); // the next record's bytes are not this one's
    scene::TextureRecordLayout layout = {};
    ASSERT_TRUE(scene::MeasureTextureRecord(record.data(), record.size(), layout));
    EXPECT_TRUE(layout.bHasPicture);
    EXPECT_EQ(layout.nRowBytes, 24u);
    EXPECT_EQ(layout.nRecordBytes, 120u);
    EXPECT_EQ(layout.settings.commercial, 10);

    Bytes plain = Head(false, Defaults());
    ASSERT_TRUE(scene::MeasureTextureRecord(plain.data(), plain.size(), layout));
    EXPECT_FALSE(layout.bHasPicture);
    EXPECT_EQ(layout.nRecordBytes, 56u);
}

TEST(TextureRecord, PictureHeaderChecks)
{
    struct Case {
        const char* name;
        Bytes header;
        uint64_t left;
        scene::TexturePictureResult result;
    } cases[] = {
        {"a sound picture", Header(3, 2), 24, scene::texturePictureOk},
        {"rows one byte short of the file", Header(3, 2), 23, scene::texturePictureBeyondRecord},
        {"a core header", HeaderWith(0, 12), 24, scene::texturePictureHeaderSize},
        {"a version 5 header", HeaderWith(0, 124), 1000, scene::texturePictureHeaderSize},
        {"8 bits with no room for the table", Header(3, 2, 8), 24, scene::texturePictureNot24Bits},
        {"32 bits", Header(3, 2, 32), 100, scene::texturePictureNot24Bits},
        {"no width", Header(0, 2), 24, scene::texturePictureBadHeader},
        {"top-down rows", Header(3, -2), 24, scene::texturePictureBadHeader},
        {"wider than the largest picture", Header(32768, 1), 1u << 20, scene::texturePictureBadHeader},
        {"rows beyond 256 MiB", Header(32767, 32767), 1ull << 40, scene::texturePictureBadHeader},
        {"run-length compression", HeaderWith(16, 1), 24, scene::texturePictureBadHeader},
        {"bit fields", HeaderWith(16, 3), 24, scene::texturePictureBadHeader},
        {"two planes", HeaderWith(12, 0x00180002), 24, scene::texturePictureBadHeader},
        {"a huge claim against a short file", Header(30000, 2000), 1000, scene::texturePictureBeyondRecord},
        {"header cut short", Bytes(39, 0), 0, scene::texturePictureTooShort},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint32_t rows = 12345;
        EXPECT_EQ(scene::CheckTexturePicture(c.header.data(), c.header.size(), c.left, &rows), c.result);
        EXPECT_EQ(rows, c.result == scene::texturePictureOk ? 24u : 12345u);
    }
}

TEST(TextureRecord, SettingsThatAreNotNumbers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        size_t offset;
        float value;
    } cases[] = {
        {"scale", 4, nan}, {"clear", 16, inf}, {"roll", 20, -inf}, {"off-level", 28, nan}, {"off-vertical", 32, nan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes bytes = Head(false, Defaults());
        PutFloat(bytes, c.offset, c.value);
        bool bPicture = true;
        TextureSettings s = {};
        s.light = 77;
        EXPECT_FALSE(scene::DecodeTextureHead(bytes.data(), bytes.size(), bPicture, s));
        EXPECT_TRUE(bPicture);
        EXPECT_EQ(s.light, 77);
    }
    // Integers are numbers whatever they hold; any non-zero flag means a picture.
    Bytes bytes = Head(false, Defaults());
    Put32(bytes, 0, 2);
    Put32(bytes, 24, 0x7FFFFFFF);
    bool bPicture = false;
    TextureSettings s;
    ASSERT_TRUE(scene::DecodeTextureHead(bytes.data(), bytes.size(), bPicture, s));
    EXPECT_TRUE(bPicture);
    EXPECT_EQ(s.commercial, 0x7FFFFFFF);
}

TEST(TextureRecord, EveryTruncationIsRefused)
{
    const Bytes record = RecordWithPicture(5, 3);
    for (size_t n = 0; n < record.size(); n++) {
        Bytes cut(record.begin(), record.begin() + n); // exactly n bytes, so a read past them shows
        scene::TextureRecordLayout layout = {};
        layout.nRecordBytes = 99;
        EXPECT_FALSE(scene::MeasureTextureRecord(cut.data(), cut.size(), layout)) << n;
        EXPECT_EQ(layout.nRecordBytes, 99u) << n;
    }
}

TEST(TextureRecord, FlippedBitsGiveARecordWithinTheBytesOrARefusal)
{
    const Bytes record = RecordWithPicture(5, 3);
    size_t refused = 0;
    for (size_t bit = 0; bit < record.size() * 8; bit++) {
        Bytes bytes = record;
        bytes[bit / 8] ^= uint8_t(1u << (bit % 8));
        scene::TextureRecordLayout layout = {};
        if (!scene::MeasureTextureRecord(bytes.data(), bytes.size(), layout)) {
            refused++;
            continue;
        }
        EXPECT_LE(layout.nRecordBytes, bytes.size()) << bit;
        if (layout.bHasPicture) {
            EXPECT_EQ(layout.nRecordBytes, 56 + 40 + layout.nRowBytes) << bit;
        }
    }
    EXPECT_GT(refused, 0u);
}

} // namespace
