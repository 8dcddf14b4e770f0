#include "DibImage.h"
#include "DibTestData.h"
#include "ImageFilter.h"
#include "ProgramRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {
COLORREF Pattern(int x, int y) { return RGB((x * 37 + y * 11) & 0xFF, (x * 5 + y * 71) & 0xFF, (x * y + 13) & 0xFF); }

void Make(CDibImage& image, int w, int h)
{
    ASSERT_TRUE(image.Create(w, h, 24, RGB(255, 255, 255)));
    CDibImage::CLockedBits lock(image);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            COLORREF cr = Pattern(x, y);
            image.SetPixel(x, y, &cr, lock.Bits());
        }
}

std::vector<COLORREF> Pixels(const CDibImage& image)
{
    std::vector<COLORREF> out;
    for (int y = 0; y < image.m_nHeight; y++)
        for (int x = 0; x < image.m_nWidth; x++) {
            COLORREF cr = 0;
            image.GetPixel(x, y, cr);
            out.push_back(cr);
        }
    return out;
}

// An ellipse with a rectangular hole; left, top, right, bottom of the ellipse.
void HoledEllipse(CRgn& rgn, int l, int t, int r, int b)
{
    CRgn hole;
    rgn.CreateEllipticRgn(l, t, r, b);
    int cx = (l + r) / 2, cy = (t + b) / 2;
    hole.CreateRectRgn(cx - 3, cy - 2, cx + 4, cy + 5);
    rgn.CombineRgn(&rgn, &hole, RGN_DIFF);
}

void Kernel3(CConvolution3x3& k, const int (&rows)[3][3])
{
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            k.m_nWeights[(dx + 1) * 3 + (dy + 1)] = rows[dy + 1][dx + 1];
}
} // namespace

TEST(CDibImageFilters, TheFilterCommandsEqualThePlainFilterObjectsOnEllipticAndHoledSelections)
{
    CConvolution7x7 blur;
    const int blurRows[3][3] = {{1, 4, 1}, {4, -4, 4}, {1, 4, 1}};
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            blur.m_nWeights[(dx + 3) * 7 + (dy + 3)] = blurRows[dy + 1][dx + 1];
    blur.m_nDivisor = 16;
    CConvolution3x3 sharpen, horizontal, vertical;
    Kernel3(sharpen, {{-1, -1, -1}, {-1, 9, -1}, {-1, -1, -1}});
    Kernel3(horizontal, {{-1, -2, -1}, {0, 0, 0}, {1, 2, 1}});
    Kernel3(vertical, {{-1, 0, 1}, {-2, 0, 2}, {-1, 0, 1}});
    CMedianFilter median;
    struct Case {
        const char* name;
        std::function<BOOL(CDibImage&)> fast;
        CImageFilter* plain;
    } cases[] = {
        {"blur", [](CDibImage& i) { return i.Blur(); }, &blur},
        {"sharpen more", [](CDibImage& i) { return i.SharpenMore(); }, &sharpen},
        {"sharpen", [](CDibImage& i) { return i.Sharpen(); }, &median},
        {"horizontal edges", [](CDibImage& i) { return i.DetectHorizontalEdges(); }, &horizontal},
        {"vertical edges", [](CDibImage& i) { return i.DetectVerticalEdges(); }, &vertical},
    };
    const int ellipses[][4] = {{3, 2, 37, 27}, {-5, -4, 20, 16}, {22, 12, 48, 36}};
    for (const auto& e : ellipses) {
        for (const Case& c : cases) {
            CDibImage fast, plain;
            Make(fast, 40, 30);
            Make(plain, 40, 30);
            CRgn a, b;
            HoledEllipse(a, e[0], e[1], e[2], e[3]);
            HoledEllipse(b, e[0], e[1], e[2], e[3]);
            fast.SetMaskRegion(&a);
            plain.SetMaskRegion(&b);
            ASSERT_TRUE(c.fast(fast)) << c.name;
            ASSERT_TRUE(plain.ApplyFilter(*c.plain)) << c.name;
            EXPECT_EQ(Pixels(plain), Pixels(fast)) << c.name << " at " << e[0] << "," << e[1];
            CDibImage untouched;
            Make(untouched, 40, 30);
            EXPECT_NE(Pixels(untouched), Pixels(fast)) << c.name << " changed something";
        }
    }
}

TEST(CDibImageFilters, AdjustmentsChangeOnlyTheSelection)
{
    CDibImage image;
    Make(image, 30, 20);
    CRgn rgn;
    rgn.CreateEllipticRgn(5, 4, 25, 16);
    image.SetMaskRegion(&rgn);
    ASSERT_TRUE(image.AdjustBrightness(0));
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 30; x++) {
            COLORREF cr = 1;
            image.GetPixel(x, y, cr);
            EXPECT_EQ(rgn.PtInRegion(x, y) ? RGB(0, 0, 0) : Pattern(x, y), cr) << x << "," << y;
        }
    EXPECT_FALSE(image.AdjustBrightness(-1));
    EXPECT_FALSE(image.AdjustRed(-1));
    EXPECT_TRUE(image.AdjustContrast(-1)) << "contrast takes any percent";
}

TEST(CDibImageFilters, APictureThatIsNot24BitIsRefusedAndKept)
{
    CDibImage image;
    ASSERT_TRUE(image.Create(8, 6, 8, RGB(0, 0, 0)));
    std::vector<COLORREF> before = Pixels(image);
    CConvolution3x3 identity;
    EXPECT_FALSE(image.Blur());
    EXPECT_FALSE(image.Sharpen());
    EXPECT_FALSE(image.DetectEdges());
    EXPECT_FALSE(image.AddNoise(50));
    EXPECT_FALSE(image.ApplyFilter(identity));
    EXPECT_FALSE(image.AdjustBrightness(50));
    EXPECT_FALSE(image.Invert());
    EXPECT_FALSE(image.MakeGray());
    EXPECT_EQ(before, Pixels(image));
    CDibImage empty;
    EXPECT_FALSE(empty.Blur());
    EXPECT_FALSE(empty.AdjustGamma(2.0f));
}

TEST(CDibImageFilters, NoiseDrawsFromTheProgramsOneGenerator)
{
    CDibImage a, b;
    Make(a, 16, 12);
    Make(b, 16, 12);
    ResetProgramRandom();
    ASSERT_TRUE(a.AddNoise(50));
    int nAfterA = ProgramRandom();
    ResetProgramRandom();
    ASSERT_TRUE(b.AddNoise(50));
    EXPECT_EQ(nAfterA, ProgramRandom()) << "the same number of draws";
    EXPECT_EQ(Pixels(a), Pixels(b));
    CDibImage orig;
    Make(orig, 16, 12);
    EXPECT_NE(Pixels(orig), Pixels(a));
    EXPECT_FALSE(a.AddNoise(0));
    EXPECT_FALSE(a.AddNoise(101));
    ResetProgramRandom();
}
