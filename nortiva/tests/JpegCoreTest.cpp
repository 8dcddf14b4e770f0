#include "DibFixtures.h"

#include "core/Jpeg.h"

#include <gtest/gtest.h>

using namespace dibtest;

namespace {

struct ReadResult {
    Bytes block;
    bool made;
    std::vector<std::string> messages;
};

class RecordingProgress : public dib::ProgressSink {
public:
    void Percent(int p) override { values.push_back(p); }
    std::vector<int> values;
};

ReadResult Read(const Bytes& file, dib::ProgressSink* progress = nullptr)
{
    VectorAllocator alloc;
    RecordingSink sink;
    uint8_t* p = dib::ReadJpeg(file.data(), file.size(), alloc, sink, progress);
    return ReadResult{p ? alloc.block : Bytes(), p != nullptr, sink.messages};
}

class StringOut : public dib::OutputSink {
public:
    bool Write(const uint8_t* d, size_t n) override
    {
        bytes.insert(bytes.end(), d, d + n);
        return true;
    }
    Bytes bytes;
};

class FailingOut : public dib::OutputSink {
public:
    bool Write(const uint8_t*, size_t) override { return false; }
};

Bytes Write(const Bytes& block, int quality, bool grey, std::vector<std::string>* messages = nullptr)
{
    StringOut out;
    RecordingSink sink;
    bool ok = dib::WriteJpeg(LayoutOf(block), block.data(), quality, grey, out, sink, nullptr);
    if (messages)
        *messages = sink.messages;
    return ok ? out.bytes : Bytes();
}

TEST(Jpeg, ColourFilesReadAs24BitsBottomUpInBlueGreenRed)
{
    Bytes file = Jpeg(19, 7, 3, 95);
    ReadResult r = Read(file);
    ASSERT_TRUE(r.made);
    EXPECT_TRUE(r.messages.empty());
    int w, h, comps;
    Bytes rgb;
    DecodeJpeg(file, w, h, comps, rgb);
    dib::Layout l = LayoutOf(r.block);
    EXPECT_EQ(l.header.biBitCount, 24);
    EXPECT_EQ(l.colors, 0u);
    EXPECT_EQ(l.width, 19u);
    EXPECT_EQ(l.height, 7u);
    EXPECT_EQ(l.header.biSizeImage, l.stride * 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 19; ++x) {
            const uint8_t* want = &rgb[(size_t(y) * 19 + x) * 3];
            uint32_t bgr = GetPixel(r.block, x, 6 - y);
            ASSERT_EQ(bgr, uint32_t(want[2] | (want[1] << 8) | (want[0] << 16))) << x << "," << y;
        }
}

TEST(Jpeg, GreyFilesReadAs8BitsWithAGreyTable)
{
    ReadResult r = Read(Jpeg(5, 3, 1));
    ASSERT_TRUE(r.made);
    dib::Layout l = LayoutOf(r.block);
    EXPECT_EQ(l.header.biBitCount, 8);
    EXPECT_EQ(l.header.biClrUsed, 256u);
    for (int i : {0, 77, 255})
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(r.block[40 + 4 * i + k], i);
}

TEST(Jpeg, DensityBecomesPixelsPerMetre)
{
    struct Case {
        int unit, x, y;
        int32_t xPels, yPels;
    };
    const Case cases[] = {{1, 300, 150, 11811, 5905}, {2, 100, 40, 10000, 4000}, {0, 3, 2, 0, 0}};
    for (const Case& c : cases) {
        ReadResult r = Read(Jpeg(4, 4, 3, 90, c.unit, c.x, c.y));
        ASSERT_TRUE(r.made);
        dib::InfoHeader h = dib::ReadHeader(r.block.data());
        EXPECT_EQ(h.biXPelsPerMeter, c.xPels) << c.unit;
        EXPECT_EQ(h.biYPelsPerMeter, c.yPels) << c.unit;
    }
}

TEST(Jpeg, CmykFilesFailWithTheLibrarysTextThenTheReaders)
{
    ReadResult r = Read(Jpeg(4, 4, 4));
    EXPECT_FALSE(r.made);
    ASSERT_EQ(r.messages.size(), 2u);
    EXPECT_EQ(r.messages[0], "Unsupported color conversion request");
    EXPECT_EQ(r.messages[1], "JPG: Error in JPEG-Library!");
}

TEST(Jpeg, ProgressRisesToTheEnd)
{
    RecordingProgress p;
    ReadResult r = Read(Jpeg(16, 64, 3), &p);
    ASSERT_TRUE(r.made);
    ASSERT_FALSE(p.values.empty());
    for (size_t i = 1; i < p.values.size(); ++i)
        EXPECT_GT(p.values[i], p.values[i - 1]);
    EXPECT_LE(p.values.back(), 100);
}

TEST(Jpeg, WrittenFilesHoldTheCommentAndReadBackTheRightWayUp)
{
    Bytes src = MakeDib(24, 16, 24, [](int, int j) { return j < 8 ? 0x0000FFu : 0xFF0000u; }); // bottom blue, top red
    Bytes file = Write(src, 90, false);
    ASSERT_FALSE(file.empty());
    ASSERT_GT(file.size(), 20u + 53u);
    EXPECT_EQ(file[0], 0xFF);
    EXPECT_EQ(file[1], 0xD8);
    EXPECT_EQ(0, std::memcmp(&file[6], "JFIF", 5));
    // The comment follows the 18-byte JFIF segment: FF FE, length 51, the 49 bytes.
    const uint8_t* com = &file[20];
    EXPECT_EQ(com[0], 0xFF);
    EXPECT_EQ(com[1], 0xFE);
    EXPECT_EQ((com[2] << 8) | com[3], 51);
    EXPECT_EQ(0, std::memcmp(com + 4, dib::kJpegComment, 49));
    EXPECT_EQ(com[4 + 48], 0);
    ReadResult r = Read(file);
    ASSERT_TRUE(r.made);
    EXPECT_EQ(LayoutOf(r.block).width, 24u);
    uint32_t top = GetPixel(r.block, 12, 14), bottom = GetPixel(r.block, 12, 1);
    EXPECT_GT(int(top >> 16), 200) << "red stays on top";
    EXPECT_LT(int(top & 0xFF), 50);
    EXPECT_GT(int(bottom & 0xFF), 200) << "blue stays at the bottom";
}

TEST(Jpeg, QualityChangesTheFile)
{
    Bytes src = MakeDib(32, 32, 24, [](int i, int j) { return uint32_t((i * 8) << 16 | (j * 8) << 8 | ((i ^ j) * 8)); });
    Bytes q10 = Write(src, 10, false), q95 = Write(src, 95, false);
    EXPECT_LT(q10.size(), q95.size());
}

TEST(Jpeg, EveryBitCountWritesItsColours)
{
    std::vector<dib::Rgb> table = {{0, 0, 255, 0}, {255, 0, 0, 0}};
    const uint32_t masks[3] = {0xF800, 0x07E0, 0x001F};
    struct Case {
        const char* name;
        Bytes block;
    };
    const Case cases[] = {
        {"1 bit", MakeDib(16, 8, 1, [](int i, int) { return i < 8 ? 0 : 1; }, table)},
        {"4 bits", MakeDib(16, 8, 4, [](int i, int) { return i < 8 ? 0 : 1; }, table)},
        {"8 bits", MakeDib(16, 8, 8, [](int i, int) { return i < 8 ? 0 : 1; }, table)},
        {"16 bits 5-5-5", MakeDib(16, 8, 16, [](int i, int) { return i < 8 ? 0x7C00 : 0x001F; })},
        {"16 bits 5-6-5", MakeDib(16, 8, 16, [](int i, int) { return i < 8 ? 0xF800 : 0x001F; }, {}, dib::kBitFields, masks)},
        {"24 bits", MakeDib(16, 8, 24, [](int i, int) { return i < 8 ? 0xFF0000 : 0x0000FF; })},
        {"32 bits", MakeDib(16, 8, 32, [](int i, int) { return i < 8 ? 0xFF0000 : 0x0000FF; })},
    };
    for (const Case& c : cases) {
        ReadResult r = Read(Write(c.block, 95, false));
        ASSERT_TRUE(r.made) << c.name;
        uint32_t left = GetPixel(r.block, 2, 4), right = GetPixel(r.block, 13, 4);
        EXPECT_GT(int(left >> 16), 200) << c.name << ": red on the left";
        EXPECT_LT(int(left & 0xFF), 60) << c.name;
        EXPECT_GT(int(right & 0xFF), 200) << c.name << ": blue on the right";
        EXPECT_LT(int(right >> 16), 60) << c.name;
    }
}

TEST(Jpeg, GreyWriteOfAPaletteBitmapGivesTheGreyOfEachColour)
{
    std::vector<dib::Rgb> table = {{0, 0, 255, 0}, {255, 255, 255, 0}, {0, 255, 0, 0}};
    Bytes src = MakeDib(24, 8, 8, [](int i, int) { return uint32_t(i / 8); }, table);
    Bytes file = Write(src, 100, true);
    int w, h, comps;
    Bytes px;
    DecodeJpeg(file, w, h, comps, px);
    EXPECT_EQ(comps, 1);
    const int grey[3] = {(77 * 255) / 256, 255, (151 * 255) / 256};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(px[size_t(4) * w + 8 * k + 4], grey[k], 2) << k;
}

TEST(Jpeg, WriterMatchesTheBareLibraryByteForByte)
{
    // The same pixels through the encoder on its own, with the writer's settings, give the
    // same bytes: nothing is lost or added on the way from the bottom-up rows.
    struct Case {
        const char* name;
        int bitCount;
        bool grey;
    };
    const Case cases[] = {{"24 bits colour", 24, false}, {"24 bits grey", 24, true}, {"8 bits colour", 8, false}};
    for (const Case& c : cases) {
        Bytes src = c.bitCount == 24
                        ? MakeDib(40, 24, 24, [](int i, int j) { return uint32_t((i * 6) << 16 | (j * 10) << 8 | 77); })
                        : MakeDib(40, 24, 8, [](int i, int j) { return uint32_t(i + j); });
        int comps = c.grey ? 1 : 3;
        Bytes rows;
        dib::Rgb table[256];
        dib::Layout l = LayoutOf(src);
        dib::Palette(l, src.data(), table);
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 40; ++x) {
                uint32_t v = GetPixel(src, x, 23 - y);
                uint8_t r, g, b;
                if (c.bitCount == 24) {
                    r = uint8_t(v >> 16), g = uint8_t(v >> 8), b = uint8_t(v);
                } else {
                    r = table[v].red, g = table[v].green, b = table[v].blue;
                }
                if (c.grey) {
                    rows.push_back(dib::Grey(r, g, b));
                } else {
                    rows.push_back(r);
                    rows.push_back(g);
                    rows.push_back(b);
                }
            }
        Bytes bare = JpegFromRows(40, 24, comps, rows, 75, dib::kJpegComment, sizeof dib::kJpegComment);
        EXPECT_EQ(Write(src, 75, c.grey), bare) << c.name;
    }
}

TEST(Jpeg, LibraryErrorsEndTheWriteWithTwoMessages)
{
    std::vector<std::string> messages;
    Bytes empty = MakeDib(0, 0, 24, [](int, int) { return 0; });
    EXPECT_TRUE(Write(empty, 75, false, &messages).empty());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1], "JPG: Error in JPEG-Bibliothek!");

    StringOut unused;
    FailingOut failing;
    RecordingSink sink;
    Bytes src = MakeDib(8, 8, 24, [](int, int) { return 0; });
    EXPECT_FALSE(dib::WriteJpeg(LayoutOf(src), src.data(), 75, false, failing, sink, nullptr));
    ASSERT_EQ(sink.messages.size(), 2u);
    EXPECT_EQ(sink.messages[1], "JPG: Error in JPEG-Bibliothek!");
}

struct DamagedCase {
    const char* name;
    Bytes file;
};

TEST(Jpeg, HostileFilesGiveTheLibrarysErrorOrAPicture)
{
    Bytes good = Jpeg(16, 16, 3);
    Bytes badComment = good;
    const uint8_t com[] = {0xFF, 0xFE, 0x00, 0x01};
    badComment.insert(badComment.begin() + 2, com, com + 4);
    Bytes huge = good;
    // The frame header's height and width (SOF0 after the tables): 65500 x 65500.
    for (size_t i = 0; i + 9 < huge.size(); ++i)
        if (huge[i] == 0xFF && huge[i + 1] == 0xC0) {
            huge[i + 5] = huge[i + 7] = 0xFF;
            huge[i + 6] = huge[i + 8] = 0xDC;
            break;
        }
    const DamagedCase cases[] = {
        {"comment length below 2", badComment},
        {"only the start marker", Bytes(good.begin(), good.begin() + 2)},
        {"cut in the middle", Bytes(good.begin(), good.begin() + good.size() / 2)},
        {"dimensions past the largest block", huge},
    };
    for (const DamagedCase& c : cases) {
        ReadResult r = Read(c.file);
        if (r.made) {
            dib::Layout l;
            EXPECT_EQ(dib::Inspect(r.block.data(), r.block.size(), l), dib::Check::Ok) << c.name;
        } else {
            ASSERT_FALSE(r.messages.empty()) << c.name;
            EXPECT_TRUE(r.messages.back() == "JPG: Error in JPEG-Library!" ||
                        r.messages.back() == "JPG: Not enough memory for DIB!")
                << c.name << ": " << r.messages.back();
        }
    }
    ReadResult r = Read(badComment);
    EXPECT_FALSE(r.made);
    r = Read(huge);
    EXPECT_FALSE(r.made);

    // 12000 x 12000, 432 MB of rows: past what a file may demand, so nothing is asked for.
    Bytes large = good;
    for (size_t i = 0; i + 9 < large.size(); ++i)
        if (large[i] == 0xFF && large[i + 1] == 0xC0) {
            large[i + 5] = large[i + 7] = 0x2E;
            large[i + 6] = large[i + 8] = 0xE0;
            break;
        }
    VectorAllocator alloc;
    RecordingSink sink;
    EXPECT_EQ(dib::ReadJpeg(large.data(), large.size(), alloc, sink, nullptr), nullptr);
    EXPECT_EQ(alloc.asked, 0u);
    ASSERT_FALSE(sink.messages.empty());
    EXPECT_EQ(sink.messages.back(), "JPG: Not enough memory for DIB!");
}

} // namespace
