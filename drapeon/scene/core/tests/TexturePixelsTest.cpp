// Texels of fabric textures: light, transparency and the hollow colour, tiling, and the
// power-of-two sides.
#include "TexturePixels.h"

#include <gtest/gtest.h>

namespace {

typedef std::vector<uint8_t> Bytes;

// One 24-bit row of pixels given as (red, green, blue), padded to 4.
Bytes Row(std::initializer_list<std::vector<int>> rgb)
{
    Bytes row;
    for (const auto& p : rgb) {
        row.push_back((uint8_t)p[2]);
        row.push_back((uint8_t)p[1]);
        row.push_back((uint8_t)p[0]);
    }
    while (row.size() % 4)
        row.push_back(0xAB);
    return row;
}

CTexelSettings Plain() { return CTexelSettings{0, false, 0xFFFFFF, 10}; }

TEST(TexturePixels, PowerOfTwoSides)
{
    struct Case {
        int side, result;
    } cases[] = {{300, 512}, {256, 256}, {1000, 512}, {100, 128}, {513, 512}, {1, 1}, {3, 4}, {0, 1}, {-5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(PowerOfTwoSide(c.side), c.result) << c.side;
    EXPECT_EQ(ClampInt(300, 0, 255), 255);
    EXPECT_EQ(ClampInt(-4, 0, 255), 0);
    EXPECT_EQ(ClampInt(7, 0, 255), 7);
}

TEST(TexturePixels, RgbaKeepsTheRowsAndTakesTheAlpha)
{
    Bytes rows = Row({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    Bytes second = Row({{10, 11, 12}, {13, 14, 15}, {16, 17, 18}});
    rows.insert(rows.end(), second.begin(), second.end());
    Bytes texels = MakeRgbaTexels(rows.data(), 3, 2, 128, Plain());
    EXPECT_EQ(texels,
              (Bytes{1, 2, 3, 128, 4, 5, 6, 128, 7, 8, 9, 128, 10, 11, 12, 128, 13, 14, 15, 128, 16, 17, 18, 128}));
    EXPECT_TRUE(MakeRgbaTexels(rows.data(), 0, 2, 255, Plain()).empty());
    EXPECT_TRUE(MakeRgbaTexels(nullptr, 3, 2, 255, Plain()).empty());
}

TEST(TexturePixels, LightAndHollowColour)
{
    struct Case {
        const char* name;
        std::vector<int> pixel;
        int light;
        bool hollowedOut;
        std::vector<int> texel; // red, green, blue, alpha
    } cases[] = {
        {"light 100 on 200 clips at 255", {200, 100, 0}, 100, false, {255, 200, 100, 200}},
        {"light -255 leaves black and the alpha", {200, 100, 255}, -255, false, {0, 0, 0, 200}},
        {"near white within 10 becomes clear", {250, 245, 255}, 0, true, {250, 245, 255, 0}},
        {"15 away from white stays", {240, 255, 255}, 0, true, {240, 255, 255, 200}},
        {"hollow test before the light", {250, 250, 250}, -100, true, {150, 150, 150, 0}},
        {"not hollowed out: white stays", {255, 255, 255}, 0, false, {255, 255, 255, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes row = Row({c.pixel});
        CTexelSettings s = {c.light, c.hollowedOut, 0xFFFFFF, 10};
        Bytes texel = MakeRgbaTexels(row.data(), 1, 1, 200, s);
        EXPECT_EQ(texel, (Bytes{(uint8_t)c.texel[0], (uint8_t)c.texel[1], (uint8_t)c.texel[2], (uint8_t)c.texel[3]}));
    }
    // The hollow colour's channels are compared one by one (0x00BBGGRR).
    Bytes row = Row({{10, 20, 30}});
    CTexelSettings s = {0, true, 0x1E140A, 0};
    EXPECT_EQ(MakeRgbaTexels(row.data(), 1, 1, 255, s)[3], 0);
    s.crHollow = 0x0A141E;
    EXPECT_EQ(MakeRgbaTexels(row.data(), 1, 1, 255, s)[3], 255);
}

// A 3 x 2 tile (bottom-up) whose texels carry their column and row from the top.
Bytes Tile()
{
    Bytes tile;
    for (int y = 0; y < 2; y++)
        for (int x = 0; x < 3; x++)
            tile.insert(tile.end(), {(uint8_t)x, (uint8_t)(1 - y), 0, 255});
    return tile;
}

TEST(TexturePixels, TilesRepeatFromTheTopLeft)
{
    Bytes texture = TileTexels(Tile(), 3, 2, 7, 5);
    ASSERT_EQ(texture.size(), 7u * 5 * 4);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 7; x++) {
            const uint8_t* t = &texture[((size_t)y * 7 + x) * 4];
            int fromTop = 4 - y;
            EXPECT_EQ(t[0], x % 3) << x << "," << y;
            EXPECT_EQ(t[1], fromTop % 2) << x << "," << y;
        }
    EXPECT_TRUE(TileTexels(Tile(), 3, 3, 7, 5).empty()); // tile smaller than it says
    EXPECT_TRUE(TileTexels(Tile(), 3, 2, 0, 5).empty());
}

} // namespace
