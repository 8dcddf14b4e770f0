#include "DibFixtures.h"

#include "core/Gif.h"

#include <gtest/gtest.h>

#include <iterator>

using namespace dibtest;

namespace {

struct GifResult {
    Bytes block;
    bool made;
    std::vector<std::string> messages;
};

GifResult Read(const Bytes& file)
{
    VectorAllocator alloc;
    RecordingSink sink;
    uint8_t* p = dib::ReadGif(file.data(), file.size(), alloc, sink);
    return GifResult{p ? alloc.block : Bytes(), p != nullptr, sink.messages};
}

std::vector<uint8_t> Indices(int w, int h, int colors)
{
    std::vector<uint8_t> v(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            v[size_t(y) * w + x] = uint8_t((x + 2 * y + x * y) % colors);
    return v;
}

// Screen pixel (x, y), y counted from the top.
uint32_t Screen(const Bytes& b, int x, int y)
{
    dib::Layout l = LayoutOf(b);
    return GetPixel(b, x, int(l.height) - 1 - y);
}

GifFile OneImage(int w, int h, int colors, bool interlaced = false)
{
    GifFile g;
    g.width = w;
    g.height = h;
    g.globalTable = Colors(colors);
    GifImage im;
    im.width = w;
    im.height = h;
    im.interlaced = interlaced;
    im.indices = Indices(w, h, colors);
    g.images.push_back(im);
    return g;
}

struct DepthCase {
    int colors;
    int bitCount;
};

TEST(Gif, BitCountFollowsTheGlobalTableSize)
{
    const DepthCase cases[] = {{2, 1}, {4, 4}, {16, 4}, {32, 8}, {64, 8}, {256, 8}};
    for (const DepthCase& c : cases) {
        GifResult r = Read(Gif(OneImage(9, 4, c.colors)));
        ASSERT_TRUE(r.made) << c.colors;
        EXPECT_TRUE(r.messages.empty()) << c.colors << ": " << (r.messages.empty() ? "" : r.messages[0]);
        dib::InfoHeader h = dib::ReadHeader(r.block.data());
        EXPECT_EQ(h.biBitCount, c.bitCount) << c.colors;
        EXPECT_EQ(h.biClrUsed, 1u << c.bitCount);
        EXPECT_EQ(h.biClrImportant, uint32_t(c.colors));
        EXPECT_EQ(h.biXPelsPerMeter, 2953);
        std::vector<uint8_t> want = Indices(9, 4, c.colors);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 9; ++x)
                ASSERT_EQ(Screen(r.block, x, y), want[y * 9 + x]) << c.colors << " at " << x << "," << y;
        std::vector<dib::Rgb> t = Colors(c.colors);
        EXPECT_EQ(0, std::memcmp(r.block.data() + 40, t.data(), 4 * t.size()));
    }
}

TEST(Gif, GoldenBitmapOfATinyFile)
{
    // 2 x 2 screen, 2 colours, pixels (top row first) 0 1 / 1 0; LZW by hand with code size 2:
    // clear 4, 0, 1, 1 at 3 bits, then 0 and end 5 at 4 bits once the table reaches 8.
    const uint8_t file[] = {
        'G', 'I', 'F', '8', '7', 'a', 2, 0, 2, 0, 0x80, 0, 0, // screen: global table of 2
        0, 0, 0, 255, 255, 255,                            // black, white
        0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0,                     // image 2 x 2
        2, 3, 0x44, 0x02, 0x05, 0, 0x3B,                     // minimum code size, one sub-block
    };
    GifResult r = Read(Bytes(file, file + sizeof file));
    ASSERT_TRUE(r.made);
    EXPECT_TRUE(r.messages.empty());
    const uint8_t expected[] = {
        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 8, 0, 0, 0, 0x89, 0x0B, 0, 0, 0x89, 0x0B, 0, 0,
        2, 0, 0, 0, 2, 0, 0, 0, // clrUsed 2, clrImportant 2
        0, 0, 0, 0, 255, 255, 255, 0,
        0x80, 0, 0, 0, 0x40, 0, 0, 0, // bottom row 1 0, top row 0 1
    };
    ASSERT_GE(r.block.size(), sizeof expected);
    EXPECT_EQ(0, std::memcmp(r.block.data(), expected, sizeof expected));
}

TEST(Gif, InterlacedRowsLandInGifOrder)
{
    // Row r of the stream holds the value r: the stream order must land at rows 0 8 4 2 6 1 3 5 7 9.
    for (int top : {0, 3}) {
        GifFile g;
        g.width = 4;
        g.height = 10 + top;
        g.globalTable = Colors(16);
        GifImage im;
        im.top = top;
        im.width = 4;
        im.height = 10;
        im.interlaced = true;
        const int streamRowOf[10] = {0, 5, 3, 6, 2, 7, 4, 8, 1, 9};
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 4; ++x)
                im.indices.push_back(uint8_t(streamRowOf[y]));
        g.images.push_back(im);
        GifResult r = Read(Gif(g));
        ASSERT_TRUE(r.made);
        EXPECT_TRUE(r.messages.empty());
        const int expectedImageRow[10] = {0, 8, 4, 2, 6, 1, 3, 5, 7, 9};
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ(Screen(r.block, 1, top + expectedImageRow[k]), uint32_t(k)) << "stream row " << k << " top " << top;
    }
}

TEST(Gif, ImagesAreCutToTheLogicalScreen)
{
    GifFile g;
    g.width = 10;
    g.height = 10;
    g.globalTable = Colors(256);
    GifImage im;
    im.left = 6;
    im.top = 5;
    im.width = 6;
    im.height = 8;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 6; ++x)
            im.indices.push_back(uint8_t(1 + y * 10 + x));
    g.images.push_back(im);
    GifImage off = im; // at or past the last row: draws nothing
    off.top = 10;
    g.images.push_back(off);
    GifResult r = Read(Gif(g));
    ASSERT_TRUE(r.made);
    EXPECT_TRUE(r.messages.empty());
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            uint32_t want = (x >= 6 && y >= 5) ? uint32_t(1 + (y - 5) * 10 + (x - 6)) : 0;
            ASSERT_EQ(Screen(r.block, x, y), want) << x << "," << y;
        }
}

TEST(Gif, OneBitImagesAreDrawnFromAWholeByte)
{
    GifFile g;
    g.width = 16;
    g.height = 1;
    g.globalTable = Colors(2);
    GifImage im;
    im.left = 3;
    im.width = 4;
    im.height = 1;
    im.indices = {1, 0, 1, 1};
    g.images.push_back(im);
    GifResult r = Read(Gif(g));
    ASSERT_TRUE(r.made);
    EXPECT_EQ(r.block[48], 0xB0) << "left 3 is drawn from pixel 0";
}

TEST(Gif, LocalTablesReplaceTheFirstEntriesAndLaterFramesDrawOver)
{
    GifFile g;
    g.width = 4;
    g.height = 2;
    g.globalTable = Colors(16);
    GifImage first;
    first.width = 4;
    first.height = 2;
    first.indices = std::vector<uint8_t>(8, 3);
    GifImage second;
    second.left = 2;
    second.width = 2;
    second.height = 1;
    second.indices = {5, 6};
    second.localTable = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}, {10, 11, 12, 0}, {13, 14, 15, 0}, {16, 17, 18, 0}, {19, 20, 21, 0}, {22, 23, 24, 0}};
    g.images = {first, second};
    GifResult r = Read(Gif(g));
    ASSERT_TRUE(r.made);
    EXPECT_TRUE(r.messages.empty());
    dib::InfoHeader h = dib::ReadHeader(r.block.data());
    EXPECT_EQ(h.biClrImportant, 8u);
    EXPECT_EQ(r.block[40 + 4 * 7], 22) << "blue of local entry 7";
    std::vector<dib::Rgb> global = Colors(16);
    EXPECT_EQ(r.block[40 + 4 * 8], global[8].blue) << "entries past the local table stay";
    EXPECT_EQ(Screen(r.block, 0, 0), 3u);
    EXPECT_EQ(Screen(r.block, 2, 0), 5u);
    EXPECT_EQ(Screen(r.block, 3, 0), 6u);
    EXPECT_EQ(Screen(r.block, 3, 1), 3u);
}

TEST(Gif, LongStreamsGrowTheCodeSizeToTwelveBitsAndClear)
{
    // Noise-like indices fill the 4096-entry table several times over.
    GifFile g = OneImage(200, 150, 256);
    uint32_t seed = 7;
    for (uint8_t& v : g.images[0].indices) {
        seed = seed * 1664525u + 1013904223u;
        v = uint8_t(seed >> 24);
    }
    GifResult r = Read(Gif(g));
    ASSERT_TRUE(r.made);
    EXPECT_TRUE(r.messages.empty());
    for (int y = 0; y < 150; y += 7)
        for (int x = 0; x < 200; x += 3)
            ASSERT_EQ(Screen(r.block, x, y), g.images[0].indices[size_t(y) * 200 + x]);
}

struct HostileCase {
    const char* name;
    Bytes file;
    bool made;
    std::vector<std::string> messages;
};

const std::vector<uint8_t> kTinyLzw = {2, 3, 0x44, 0x02, 0x05, 0};

Bytes Tiny(const std::vector<uint8_t>& lzw, uint8_t imageFlags = 0, int screenW = 2, int screenH = 2)
{
    Bytes f = {'G', 'I', 'F', '8', '9', 'a', uint8_t(screenW), uint8_t(screenW >> 8), uint8_t(screenH),
               uint8_t(screenH >> 8), 0x80, 0, 0, 0, 0, 0, 255, 255, 255, 0x2C, 0, 0, 0, 0, 2, 0, 2, 0, imageFlags};
    std::copy(lzw.begin(), lzw.end(), std::back_inserter(f));
    f.push_back(0x3B);
    return f;
}

TEST(Gif, HostileFilesGiveTheirMessagesAndKeepWhatWasDecoded)
{
    Bytes noTable = Tiny(kTinyLzw);
    noTable[10] = 0;
    noTable.erase(noTable.begin() + 13, noTable.begin() + 19);
    Bytes bigLocal = Tiny(kTinyLzw, 0x87);
    Bytes huge = {'G', 'I', 'F', '8', '9', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 0x87, 0, 0, 0x3B};
    Bytes twoImages = Tiny(kTinyLzw);
    twoImages.pop_back();
    Bytes broken = {0x2C, 0, 0, 0, 0, 2, 0, 2, 0, 0, 2, 1, 0x3C, 0, 0x3B}; // clear, then code 7 > next
    twoImages.insert(twoImages.end(), broken.begin(), broken.end());
    const HostileCase cases[] = {
        {"header cut", Bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0}, false, {"Vorzeitiges Ende der GIF-Datei!"}},
        {"no trailer", [] { Bytes b = Tiny(kTinyLzw); b.pop_back(); return b; }(), true,
         {"Vorzeitiges Ende der GIF-Datei!"}},
        {"illegal block", [] { Bytes b = Tiny(kTinyLzw); b.back() = 0x99; return b; }(), true,
         {"Illegaler GIF-Block!"}},
        {"no colour table", noTable, true, {"Dieses GIF-Bild besitzt keine Farbtabelle!"}},
        {"local table larger than the bit count", bigLocal, true, {"Falsche Farbinformation im Image Descriptor"}},
        {"huge logical screen", huge, false, {"Zu wenig Speicher für DIB vorhanden!"}},
        {"LZW code past the table", Tiny({2, 1, 0x3C, 0}), true, {"Ungültiger LZW-Code 7!", "Fehler im LZW-Teil des GIF-Bildes!"}},
        {"stream without end code, too few pixels", Tiny({2, 1, 0x04, 0}), true, {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"too many pixels without end code", Tiny({2, 3, 0x44, 0x02, 0x01, 0}), true,
         {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"end code ends with success whatever the count", Tiny(LzwData({0, 1, 1, 0, 1}, 2)), true, {}},
        {"code size 12", Tiny({12, 1, 0, 0}), true, {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"code size 0", Tiny({0, 1, 0, 0}), true, {"Fehler im LZW-Teil des GIF-Bildes!"}},
        {"sub-block cut", [] { Bytes b = Tiny({2, 9, 0x04}); b.pop_back(); return b; }(), true,
         {"Fehler in Leseschleife!", "Fehler im LZW-Teil des GIF-Bildes!"}},
        {"second image broken", twoImages, true, {"Ungültiger LZW-Code 7!", "Fehler im LZW-Teil des GIF-Bildes!"}},
        {"a code that is its own prefix", Tiny({2, 2, 0xB4, 0x0D, 0}), true, {"Ungültiger LZW-Code 6!"}},
    };
    for (const HostileCase& c : cases) {
        GifResult r = Read(c.file);
        EXPECT_EQ(r.made, c.made) << c.name;
        EXPECT_EQ(r.messages, c.messages) << c.name;
    }
    // A screen of 537 MB at one bit and an image of 400 million pixels, from a few dozen
    // bytes: refused before any memory is asked for them.
    for (const Bytes& big : {Tiny(kTinyLzw, 0, 65535, 65535), [] {
             Bytes b = Tiny(kTinyLzw);
             b[24] = b[26] = 0x20, b[25] = b[27] = 0x4E; // the image: 20000 x 20000
             return b;
         }()}) {
        VectorAllocator alloc;
        RecordingSink sink;
        dib::ReadGif(big.data(), big.size(), alloc, sink);
        EXPECT_LE(alloc.asked, dib::kMaxFileBlockBytes);
        ASSERT_FALSE(sink.messages.empty());
        EXPECT_TRUE(sink.messages[0] == "Zu wenig Speicher für DIB vorhanden!" ||
                    sink.messages[0] == "Zu wenig Speicher für Bitmap vorhanden!")
            << sink.messages[0];
    }
    GifResult kept = Read(twoImages);
    EXPECT_EQ(Screen(kept.block, 1, 0), 1u) << "the first image survives a broken second one";
}

} // namespace
