// Deterministic damage to valid files of every format: each read ends, keeps to its buffers
// (AddressSanitizer in the native build) and gives either a sound bitmap or the reader's error.
#include "DibFixtures.h"

#include "core/BmpFile.h"
#include "core/Convert.h"
#include "core/Gif.h"
#include "core/Jpeg.h"
#include "core/Rle.h"

#include <gtest/gtest.h>

using namespace dibtest;

namespace {

void ExpectSound(const Bytes& block, const char* what, size_t mutation)
{
    dib::Layout l;
    ASSERT_EQ(dib::Inspect(block.data(), block.size(), l), dib::Check::Ok) << what << " mutation " << mutation;
}

std::vector<Bytes> BmpFixtures()
{
    return {
        BmpFile(MakeDib(13, 5, 1, [](int i, int j) { return (i + j) & 1; })),
        BmpFile(MakeDib(7, 4, 4, [](int i, int j) { return (i * j) & 15; })),
        Os2BmpFile(MakeDib(5, 3, 8, [](int i, int) { return i; })),
        TopDownBmpFile(MakeDib(6, 6, 24, [](int i, int j) { return uint32_t(i * 999 + j); })),
        BmpFile(RleDib(MakeDib(20, 6, 8, [](int i, int j) { return (i / 4 + j) & 255; }))),
        BmpFile(RleDib(MakeDib(17, 5, 4, [](int i, int j) { return (i / 3 + j) & 15; }))),
    };
}

TEST(DamagedFiles, BmpAndRunLengthNeverCrash)
{
    size_t read = 0;
    for (const Bytes& fixture : BmpFixtures()) {
        std::vector<Bytes> damaged = Mutations(fixture, 54);
        // Hostile header fields: huge sizes, negative dimensions, odd bit counts and offsets.
        for (uint32_t v : {0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0x10000u, 0u})
            for (size_t at : {2, 10, 14, 18, 22, 28, 30, 34, 46})
                damaged.push_back(With32(fixture, at, v));
        for (size_t k = 0; k < damaged.size(); ++k) {
            int error;
            Bytes block = ReadBmpBytes(damaged[k], error);
            if (error != 0)
                continue;
            ExpectSound(block, "BMP", k);
            dib::Layout l = LayoutOf(block);
            if (dib::IsRle(l.header.biCompression)) {
                uint64_t size;
                if (!dib::RleToDibSize(l, size) || size > kTestBlockLimit)
                    continue;
                Bytes out(static_cast<size_t>(size));
                dib::RleToDib(l, block.data(), out.data());
            }
            ++read;
        }
    }
    EXPECT_GT(read, 100u) << "most damage still leaves a readable file";
}

TEST(DamagedFiles, GifNeverCrashes)
{
    GifFile g;
    g.width = 12;
    g.height = 9;
    g.globalTable = Colors(16);
    GifImage a;
    a.width = 12;
    a.height = 9;
    a.interlaced = true;
    for (int k = 0; k < 108; ++k)
        a.indices.push_back(uint8_t((k * 7) % 16));
    GifImage b;
    b.left = 4;
    b.top = 2;
    b.width = 5;
    b.height = 4;
    b.localTable = Colors(8);
    b.indices.assign(20, 3);
    g.images = {a, b};
    std::vector<Bytes> files = {Gif(g)};
    g.globalTable = Colors(2);
    g.images[0].indices.assign(108, 1);
    g.images.pop_back();
    files.push_back(Gif(g));
    for (const Bytes& fixture : files) {
        std::vector<Bytes> damaged = Mutations(fixture, 80);
        for (uint32_t v : {0xFFFFu, 0x8000u, 0u})
            for (size_t at : {6, 8, 0x30, 0x32, 0x34, 0x36})
                if (at + 2 <= fixture.size())
                    damaged.push_back(With16(fixture, at, v));
        for (size_t k = 0; k < damaged.size(); ++k) {
            VectorAllocator alloc;
            RecordingSink sink;
            if (dib::ReadGif(damaged[k].data(), damaged[k].size(), alloc, sink) != nullptr)
                ExpectSound(alloc.block, "GIF", k);
            else
                ASSERT_FALSE(sink.messages.empty()) << "GIF mutation " << k;
        }
    }
}

class NoProgress : public dib::ProgressSink {
public:
    void Percent(int) override {}
};

TEST(DamagedFiles, JpegNeverCrashes)
{
    NoProgress progress;
    for (const Bytes& fixture : {Jpeg(24, 16, 3, 80, 1, 72, 72), Jpeg(9, 9, 1), Jpeg(16, 16, 3, 75)}) {
        std::vector<Bytes> damaged = Mutations(fixture, 200, 100);
        for (size_t k = 0; k < damaged.size(); ++k) {
            VectorAllocator alloc;
            RecordingSink sink;
            if (dib::ReadJpeg(damaged[k].data(), damaged[k].size(), alloc, sink, &progress) != nullptr) {
                ExpectSound(alloc.block, "JPEG", k);
            } else {
                ASSERT_FALSE(sink.messages.empty()) << "JPEG mutation " << k;
                EXPECT_TRUE(sink.messages.back() == "JPG: Error in JPEG-Library!" ||
                            sink.messages.back() == "JPG: Not enough memory for DIB!")
                    << sink.messages.back();
            }
        }
    }
}

TEST(DamagedFiles, DamagedBlocksAreRefusedBeforeAnyConversion)
{
    // A block is never trusted: every cut of a valid one is either sound or refused.
    Bytes good = MakeDib(9, 7, 8, [](int i, int j) { return uint32_t(i * j); });
    for (size_t n = 0; n < good.size(); ++n) {
        Bytes cut(good.begin(), good.begin() + n);
        dib::Layout l;
        if (dib::Inspect(cut.data(), cut.size(), l) != dib::Check::Ok)
            continue;
        uint64_t size;
        ASSERT_TRUE(dib::BlockSize(dib::HeaderTo24(l), size));
        Bytes out(static_cast<size_t>(size));
        dib::WriteHeader(out.data(), dib::HeaderTo24(l));
        dib::Expand8To24(l, cut.data(), LayoutOf(out), out.data());
    }
}

} // namespace
