#include "DibImage.h"
#include "DibTestData.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
void Fill(CDibImage& image, int w, int h) { ASSERT_TRUE(image.Attach(ToBlock(PackedDib24(w, h)))); }

COLORREF Pixel(const CDibImage& image, int x, int y)
{
    COLORREF cr = 0xDEADBEEF;
    EXPECT_TRUE(image.GetPixel(x, y, cr)) << x << "," << y;
    return cr;
}

std::vector<std::string> Texts(const CMessageBoxScript& boxes)
{
    std::vector<std::string> out;
    for (const auto& b : boxes.Boxes())
        out.push_back((LPCTSTR)b.text);
    return out;
}

// The mask box after an operation that made a new picture: the whole of it.
void ExpectWholeMask(const CDibImage& image)
{
    ASSERT_NE(image.GetMask(), nullptr);
    EXPECT_EQ(CRect(image.GetMask()->m_rcBox), CRect(0, 0, image.m_nWidth, image.m_nHeight));
}
} // namespace

TEST(CDibImageGeometry, FlipsOnlyThroughTheMaskRegion)
{
    CDibImage image;
    Fill(image, 10, 8);
    CRgn rgn;
    rgn.CreateEllipticRgn(0, 0, 10, 8);
    image.SetMaskRegion(&rgn);
    CRect box = image.GetMask()->m_rcBox;
    ASSERT_TRUE(image.FlipVertical());
    for (int y = 0; y < 8; y++) {
        for (int x = 0; x < 10; x++) {
            // Pairs (top + t, bottom - 1 - t) trade when the upper one is in the region.
            int yPartner = box.top + box.bottom - 1 - y, yUpper = std::min(y, yPartner);
            bool bInBox = y >= box.top && y < box.bottom && x >= box.left && x < box.right;
            bool bMoved = bInBox && y != yPartner && rgn.PtInRegion(x, yUpper);
            int yOther = bMoved ? yPartner : y;
            EXPECT_EQ(TestColour(x, yOther), Pixel(image, x, y)) << x << "," << y;
        }
    }
    CDibImage wide;
    Fill(wide, 5, 1);
    ASSERT_TRUE(wide.FlipHorizontal());
    EXPECT_EQ(TestColour(4, 0), Pixel(wide, 0, 0));
    EXPECT_EQ(TestColour(2, 0), Pixel(wide, 2, 0));
    CDibImage empty;
    EXPECT_FALSE(empty.FlipVertical());
    EXPECT_FALSE(empty.Rotate(10, TRUE));
    EXPECT_FALSE(empty.CutEdges(2, 1));
    EXPECT_FALSE(empty.ResizeTo(2, 2));
    EXPECT_FALSE(empty.Scale(2, 2));
}

TEST(CDibImageGeometry, RotatingGrownTakesTheTurnedSizeAndTheWholeMaskAndQuarterTurnsLoseNothing)
{
    CDibImage image;
    Fill(image, 100, 50);
    ASSERT_TRUE(image.Rotate(90, TRUE));
    ASSERT_EQ(50, image.m_nWidth);
    ASSERT_EQ(100, image.m_nHeight);
    ExpectWholeMask(image);
    // Every pixel moves exactly: the first column holds the last row, the top row is kept.
    EXPECT_EQ(TestColour(10, 49), Pixel(image, 0, 10));
    EXPECT_EQ(TestColour(10, 49 - 7), Pixel(image, 7, 10));
    EXPECT_EQ(TestColour(99, 0), Pixel(image, 49, 99));
    // Four turns, either way, give the picture back.
    CDibImage round;
    Fill(round, 9, 5);
    for (float fAngle : {90.0f, -90.0f, 180.0f, 270.0f, -270.0f, 90.0f, 450.0f, 0.0f})
        ASSERT_TRUE(round.Rotate(fAngle, TRUE));
    ASSERT_EQ(9, round.m_nWidth);
    for (int y = 0; y < 5; y++)
        for (int x = 0; x < 9; x++)
            EXPECT_EQ(TestColour(x, y), Pixel(round, x, y)) << x << "," << y;

    CDibImage same;
    Fill(same, 6, 4);
    ASSERT_TRUE(same.Rotate(0, TRUE));
    EXPECT_EQ(6, same.m_nWidth);
    for (int y = 0; y < 4; y++)
        for (int x = 0; x < 6; x++)
            EXPECT_EQ(TestColour(x, y), Pixel(same, x, y));
}

TEST(CDibImageGeometry, RotatingInPlaceKeepsOrFillsTheCorners)
{
    const COLORREF crBack = RGB(1, 2, 3);
    for (BOOL bMasked : {FALSE, TRUE}) {
        CDibImage image;
        Fill(image, 30, 30);
        image.SetBackgroundColor(crBack);
        ASSERT_TRUE(bMasked ? image.RotateMasked(45) : image.Rotate(45, FALSE));
        EXPECT_EQ(30, image.m_nWidth);
        EXPECT_EQ(30, image.m_nHeight);
        EXPECT_EQ(bMasked ? crBack : TestColour(0, 0), Pixel(image, 0, 0));
        EXPECT_EQ(bMasked ? crBack : TestColour(29, 0), Pixel(image, 29, 0));
        EXPECT_EQ(TestColour(15, 15), Pixel(image, 15, 15));
    }
}

TEST(CDibImageGeometry, CutsBandsAndSaysWhenNothingIsLeft)
{
    CMessageBoxScript boxes;
    CDibImage image;
    Fill(image, 100, 80);
    ASSERT_TRUE(image.CutEdges(8 | 16, 10));
    EXPECT_EQ(100, image.m_nWidth);
    EXPECT_EQ(60, image.m_nHeight);
    ExpectWholeMask(image);
    EXPECT_EQ(TestColour(3, 10), Pixel(image, 3, 0));
    EXPECT_TRUE(boxes.Boxes().empty());

    EXPECT_FALSE(image.CutEdges(2 | 4, 50));
    EXPECT_EQ(Texts(boxes), std::vector<std::string>{"Cut the size too big"});
    EXPECT_EQ(100, image.m_nWidth);
    EXPECT_EQ(TestColour(3, 10), Pixel(image, 3, 0));
}

TEST(CDibImageGeometry, ResizingRepeatsPixelsAndRefusesNoPicture)
{
    CDibImage image;
    Fill(image, 3, 2);
    ASSERT_TRUE(image.ResizeTo(6, 4));
    ExpectWholeMask(image);
    EXPECT_EQ(TestColour(0, 0), Pixel(image, 0, 0));
    EXPECT_EQ(TestColour(1, 1), Pixel(image, 2, 2));
    EXPECT_EQ(TestColour(2, 1), Pixel(image, 5, 3));
    EXPECT_FALSE(image.ResizeTo(0, 4));
    EXPECT_FALSE(image.ResizeTo(40000, 4));
    EXPECT_FALSE(image.Scale(0, 1));
    EXPECT_FALSE(image.Scale(1e9f, 1e9f));
    EXPECT_EQ(6, image.m_nWidth);
    ASSERT_TRUE(image.Scale(0.5f, 1.5f));
    EXPECT_EQ(3, image.m_nWidth);
    EXPECT_EQ(6, image.m_nHeight);

    // Indexed pictures are left as they are.
    CDibImage indexed;
    ASSERT_TRUE(indexed.Attach(ToBlock(PackedDib8(4, 4, 16))));
    EXPECT_TRUE(indexed.ResizeTo(8, 8));
    EXPECT_TRUE(indexed.Scale(2, 2));
    EXPECT_EQ(4, indexed.m_nWidth);
}

TEST(CDibImageGeometry, BlendsWithOpacityAndRefusesOutOfRange)
{
    CDibImage image, source;
    Fill(image, 8, 8);
    ASSERT_TRUE(source.Create(4, 4, 24, RGB(200, 100, 50)));
    COLORREF crKey = RGB(9, 9, 9);
    source.SetPixel(0, 0, &crKey);
    EXPECT_FALSE(image.BlendFrom(source, -0.1f, 0, 0, crKey));
    EXPECT_FALSE(image.BlendFrom(source, 1.5f, 0, 0, crKey));
    ASSERT_TRUE(image.BlendFrom(source, 0.0f, 2, 2, crKey));
    EXPECT_EQ(TestColour(3, 3), Pixel(image, 3, 3));
    ASSERT_TRUE(image.BlendFrom(source, 1.0f, -2, -2, crKey));
    EXPECT_EQ(RGB(200, 100, 50), Pixel(image, 0, 0));
    EXPECT_EQ(RGB(200, 100, 50), Pixel(image, 1, 1));
    EXPECT_EQ(TestColour(2, 2), Pixel(image, 2, 2));
    // Onto itself, shifted: reads the picture as it was.
    CDibImage self;
    Fill(self, 4, 1);
    ASSERT_TRUE(self.BlendFrom(self, 1.0f, 1, 0, RGB(0, 0, 0)));
    EXPECT_EQ(TestColour(0, 0), Pixel(self, 1, 0));
    EXPECT_EQ(TestColour(1, 0), Pixel(self, 2, 0));
}

TEST(CDibImageGeometry, PastesThroughTheKeyAndSplitsChannels)
{
    CDibImage image, pattern, key;
    ASSERT_TRUE(image.Create(4, 4, 24, RGB(10, 20, 30)));
    ASSERT_TRUE(pattern.Create(2, 2, 24, RGB(200, 0, 0)));
    ASSERT_TRUE(key.Create(2, 2, 24, RGB(0, 0, 0)));
    COLORREF crMatch = RGB(10, 20, 30);
    key.SetPixel(1, 1, &crMatch);
    ASSERT_TRUE(image.PasteWithMask(pattern, key, 1, 1));
    EXPECT_EQ(RGB(200, 0, 0), Pixel(image, 2, 2));
    EXPECT_EQ(RGB(10, 20, 30), Pixel(image, 1, 1));
    CDibImage smallKey;
    ASSERT_TRUE(smallKey.Create(1, 1, 24, RGB(10, 20, 30)));
    EXPECT_FALSE(image.PasteWithMask(pattern, smallKey, 0, 0));
    EXPECT_EQ(RGB(10, 20, 30), Pixel(image, 0, 0));

    CDibImage r, g, b;
    ASSERT_TRUE(image.SplitChannels(&r, &g, &b));
    EXPECT_EQ(RGB(200, 200, 200), Pixel(r, 2, 2));
    EXPECT_EQ(RGB(20, 20, 20), Pixel(g, 0, 0));
    EXPECT_EQ(RGB(30, 30, 30), Pixel(b, 3, 3));
    EXPECT_FALSE(image.SplitChannels(&r, &r, &b));
}

namespace {
// A 2 x 2 picture as another program writes it: masked 32-bit pixels after a short header,
// rows top-down. Top row red, green; bottom row blue, white.
std::string MaskedTopDownDib()
{
    std::string s = InfoHeaderAnd(40 + 12 + 16, 2, -2, 32, 0);
    BITMAPINFOHEADER* bi = reinterpret_cast<BITMAPINFOHEADER*>(&s[0]);
    bi->biCompression = BI_BITFIELDS;
    DWORD masks[3] = {0xFF0000, 0xFF00, 0xFF};
    memcpy(&s[40], masks, sizeof(masks));
    DWORD px[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    memcpy(&s[52], px, sizeof(px));
    return s;
}
} // namespace

TEST(CDibImageGeometry, PastesMaskedTopDownPicturesOfOtherPrograms)
{
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_DIB, ToBlock(MaskedTopDownDib())), nullptr);
    CloseClipboard();
    CMessageBoxScript boxes;
    CDibImage image;
    ASSERT_TRUE(image.PasteFromClipboard());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_EQ(24, image.m_nBitCount);
    EXPECT_EQ(RGB(255, 0, 0), Pixel(image, 0, 0));
    EXPECT_EQ(RGB(0, 255, 0), Pixel(image, 1, 0));
    EXPECT_EQ(RGB(0, 0, 255), Pixel(image, 0, 1));
    EXPECT_EQ(RGB(255, 255, 255), Pixel(image, 1, 1));
}
