// Area-averaging resampling of 24-bit buffers: shrinking, enlarging, odd ratios and the sizes
// it refuses.
#include "Resample.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A buffer that owns its bytes.
struct Picture {
    Picture(int w, int h)
    {
        uint64_t bytes = 0;
        EXPECT_TRUE(RgbBufferLayout(w, h, &buffer.m_nStride, &bytes));
        data.assign((size_t)bytes, 0xEE);
        buffer.m_nWidth = w;
        buffer.m_nHeight = h;
        buffer.m_pBytes = data.data();
    }
    uint8_t* Pixel(int x, int y) { return data.data() + (size_t)y * buffer.m_nStride + 3 * x; }
    void Set(int x, int y, int b, int g, int r)
    {
        uint8_t* p = Pixel(x, y);
        p[0] = (uint8_t)b;
        p[1] = (uint8_t)g;
        p[2] = (uint8_t)r;
    }
    std::vector<int> At(int x, int y)
    {
        uint8_t* p = Pixel(x, y);
        return {p[0], p[1], p[2]};
    }
    CRgbBuffer buffer = {};
    std::vector<uint8_t> data;
};

Picture Resampled(Picture& source, int w, int h)
{
    Picture target(w, h);
    EXPECT_TRUE(ResampleRgb24(source.buffer, target.buffer, w, h));
    return target;
}

TEST(Resample, HalvingAveragesBlocksWithTiesUpwards)
{
    Picture source(4, 4);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 4; x++)
            source.Set(x, y, 10 * x + y, (x + y) % 2 ? 2 : 1, 255 - x);
    Picture target = Resampled(source, 2, 2);
    for (int ty = 0; ty < 2; ty++)
        for (int tx = 0; tx < 2; tx++) {
            int sum[3] = {};
            for (int dy = 0; dy < 2; dy++)
                for (int dx = 0; dx < 2; dx++)
                    for (int ch = 0; ch < 3; ch++)
                        sum[ch] += source.At(2 * tx + dx, 2 * ty + dy)[ch];
            // (sum + 2) / 4 rounds halves up: green averages 1.5 and becomes 2.
            EXPECT_EQ(target.At(tx, ty), (std::vector<int>{(sum[0] + 2) / 4, (sum[1] + 2) / 4, (sum[2] + 2) / 4}))
                << tx << "," << ty;
        }
    EXPECT_EQ(target.At(0, 0)[1], 2);
}

TEST(Resample, ThreeToTwoSharesTheMiddlePixel)
{
    Picture source(3, 1);
    source.Set(0, 0, 30, 90, 0);
    source.Set(1, 0, 60, 0, 255);
    source.Set(2, 0, 90, 30, 3);
    Picture target = Resampled(source, 2, 1);
    // (p0 + p1 / 2) x 2/3 and (p1 / 2 + p2) x 2/3, rounded.
    EXPECT_EQ(target.At(0, 0), (std::vector<int>{40, 60, 85}));
    EXPECT_EQ(target.At(1, 0), (std::vector<int>{80, 20, 87}));
}

TEST(Resample, SameSizeIsUnchangedAndEnlargingRepeats)
{
    Picture source(5, 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++)
            source.Set(x, y, 17 * x + 5 * y, 3 * x, 200 - y);
    Picture same = Resampled(source, 5, 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 5; x++)
            EXPECT_EQ(same.At(x, y), source.At(x, y));

    Picture row(2, 1);
    row.Set(0, 0, 10, 20, 30);
    row.Set(1, 0, 200, 100, 0);
    Picture doubled = Resampled(row, 4, 1);
    EXPECT_EQ(doubled.At(0, 0), row.At(0, 0));
    EXPECT_EQ(doubled.At(1, 0), row.At(0, 0));
    EXPECT_EQ(doubled.At(2, 0), row.At(1, 0));
    EXPECT_EQ(doubled.At(3, 0), row.At(1, 0));

    // Enlarging by an odd ratio: every target pixel still averages what it covers.
    Picture two(2, 2);
    two.Set(0, 0, 0, 0, 0);
    two.Set(1, 0, 90, 90, 90);
    two.Set(0, 1, 0, 0, 0);
    two.Set(1, 1, 90, 90, 90);
    Picture three = Resampled(two, 3, 3);
    for (int y = 0; y < 3; y++) {
        EXPECT_EQ(three.At(0, y)[0], 0);
        EXPECT_EQ(three.At(1, y)[0], 45); // half over each source column
        EXPECT_EQ(three.At(2, y)[0], 90);
    }
}

TEST(Resample, LargeRatiosBothWays)
{
    Picture source(1, 1);
    source.Set(0, 0, 1, 2, 3);
    Picture big = Resampled(source, 301, 7);
    for (int x : {0, 150, 300})
        EXPECT_EQ(big.At(x, 6), (std::vector<int>{1, 2, 3}));
    Picture back = Resampled(big, 1, 1);
    EXPECT_EQ(back.At(0, 0), (std::vector<int>{1, 2, 3}));
    // Padding bytes of the target rows are not the resampler's.
    EXPECT_EQ(big.data[big.buffer.m_nStride - 1], 0xEE);
}

TEST(Resample, RefusedSizes)
{
    uint32_t stride = 0;
    uint64_t bytes = 0;
    EXPECT_TRUE(RgbBufferLayout(65535, 1, &stride, &bytes));
    EXPECT_EQ(stride, 196608u);
    EXPECT_FALSE(RgbBufferLayout(65536, 1, &stride, &bytes));
    EXPECT_FALSE(RgbBufferLayout(1, 65536, &stride, &bytes));
    EXPECT_FALSE(RgbBufferLayout(0, 5, &stride, &bytes));
    EXPECT_FALSE(RgbBufferLayout(-3, 5, &stride, &bytes));
    EXPECT_FALSE(RgbBufferLayout(65535, 65535, &stride, &bytes)); // beyond the largest picture

    Picture source(2, 2), target(2, 2);
    EXPECT_FALSE(ResampleRgb24(source.buffer, target.buffer, 70000, 2));
    EXPECT_FALSE(ResampleRgb24(source.buffer, target.buffer, 2, 0));
    CRgbBuffer thin = source.buffer;
    thin.m_nStride = 3; // rows overlapping one another
    EXPECT_FALSE(ResampleRgb24(thin, target.buffer, 2, 2));
    CRgbBuffer none = source.buffer;
    none.m_pBytes = nullptr;
    EXPECT_FALSE(ResampleRgb24(none, target.buffer, 2, 2));
}

} // namespace
