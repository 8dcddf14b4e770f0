// Damaged files of every format read through dibRead from disk: no crash, and each either a
// sound bitmap or the reader's boxes.
#include "DibTesting.h"

using namespace dibtest;

namespace {

class DamagedFiles : public NortivaTest {
protected:
    void ReadAll(const Bytes& fixture, const char* name, size_t flipBytes)
    {
        std::vector<Bytes> damaged = Mutations(fixture, flipBytes, 40);
        size_t pictures = 0;
        for (size_t k = 0; k < damaged.size(); ++k) {
            Clear();
            ASSERT_TRUE(WriteFile(name, damaged[k]));
            HDIB h = dibRead(File(name));
            if (h != nullptr) {
                CDibHandle owned(h);
                const uint8_t* p = static_cast<const uint8_t*>(GlobalLock(h));
                dib::Layout l;
                EXPECT_EQ(dib::Inspect(p, GlobalSize(h), l), dib::Check::Ok) << name << " mutation " << k;
                GlobalUnlock(h);
                ++pictures;
            } else {
                EXPECT_FALSE(Texts().empty()) << name << " mutation " << k << " failed without a box";
            }
        }
        EXPECT_GT(pictures, 0u) << name;
    }
};

TEST_F(DamagedFiles, BmpFiles)
{
    ReadAll(BmpFile(MakeDib(11, 4, 4, [](int i, int j) { return uint32_t(i + j) & 15; })), "d.bmp", 54);
    ReadAll(BmpFile(RleDib(MakeDib(16, 4, 8, [](int i, int) { return uint32_t(i / 3); }))), "r.bmp", 40);
}

TEST_F(DamagedFiles, GifFiles)
{
    GifFile g;
    g.width = 10;
    g.height = 6;
    g.globalTable = Colors(16);
    GifImage im;
    im.width = 10;
    im.height = 6;
    im.interlaced = true;
    for (int k = 0; k < 60; ++k)
        im.indices.push_back(uint8_t(k % 13));
    g.images.push_back(im);
    ReadAll(Gif(g), "d.gif", 64);
}

TEST_F(DamagedFiles, JpegFiles) { ReadAll(Jpeg(16, 16, 3, 75), "d.jpg", 40); }

} // namespace
