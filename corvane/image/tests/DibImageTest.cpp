#include "DibImage.h"
#include "DibTestData.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {
const char kRefused[] = "Diagram that this system nonsupport that format resemble";

// An image of TestColour, attached from a packed 24-bit bitmap.
void Fill(CDibImage& image, int w, int h) { ASSERT_TRUE(image.Attach(ToBlock(PackedDib24(w, h)))); }

COLORREF Pixel(const CDibImage& image, int x, int y)
{
    COLORREF cr = 0xDEADBEEF;
    EXPECT_TRUE(image.GetPixel(x, y, cr)) << x << "," << y;
    return cr;
}

// A new mask of one rectangle.
CImageMask* RectMask(int l, int t, int r, int b)
{
    CRgn rgn;
    rgn.CreateRectRgn(l, t, r, b);
    return new CImageMask(&rgn);
}

// The image's mask replaced by an ellipse over the given box; gives the mask's box.
CRect EllipseMask(CDibImage& image, int l, int t, int r, int b)
{
    CRgn rgn;
    rgn.CreateEllipticRgn(l, t, r, b);
    image.SetMaskRegion(&rgn);
    CRect box;
    rgn.GetRgnBox(&box);
    EXPECT_EQ(CRect(image.GetMask()->m_rcBox), box);
    return box;
}

std::vector<std::string> Texts(const CMessageBoxScript& boxes)
{
    std::vector<std::string> out;
    for (const auto& b : boxes.Boxes())
        out.push_back((LPCTSTR)b.text);
    return out;
}

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
};
} // namespace

TEST(CDibImage, FileTypeComesFromTheTextAfterTheFirstDot)
{
    struct Case {
        const char* path;
        int type;
    } cases[] = {
        {"C:\\Des\\STYLE\\0\\a\\Style.BMP", imageTypeBmp},
        {"snap.art", imageTypeBmp},
        {"brush.BRS", imageTypeBmp},
        {"x.gif", imageTypeGif},
        {"x.pcx", imageTypePcx},
        {"x.tga", imageTypeTga},
        {"photo.JPG", imageTypeJpg},
        {"scan.tif", imageTypeTif},
        {"photo.jpeg", imageTypeNone},
        {"scan.tiff", imageTypeNone},
        {"two.dots.gif", imageTypeNone},
        {"C:\\dir.with.dots\\name.bmp", imageTypeBmp},
        {"noextension", imageTypeNone},
        {"", imageTypeNone},
        {"款式\\面料.bmp", imageTypeBmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(CDibImage::ImageTypeFromExt(c.path), c.type);
    }
}

TEST(CDibImage, CreateFillsEveryPixel)
{
    struct Case {
        COLORREF fill;
        int undoEntries;
    } cases[] = {{0xFFFFFF, 0}, {0, 0}, {RGB(10, 200, 30), 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fill);
        CDibImage image;
        ASSERT_TRUE(image.Create(5, 3, 24, c.fill));
        EXPECT_EQ(image.m_nWidth, 5);
        EXPECT_EQ(image.m_nHeight, 3);
        EXPECT_EQ(image.m_nStride, 16);
        EXPECT_EQ(image.m_nBitCount, 24);
        EXPECT_EQ(image.m_nFileType, imageTypeBmp);
        EXPECT_EQ(image.m_crBackground, c.fill);
        EXPECT_NE(image.m_hPalette, nullptr);
        EXPECT_EQ(image.m_arrUndo.GetSize(), c.undoEntries);
        for (int y = 0; y < 3; y++)
            for (int x = 0; x < 5; x++)
                EXPECT_EQ(Pixel(image, x, y), c.fill);
    }
    CDibImage image;
    ASSERT_TRUE(image.Create(5, 3, 24, 0xFFFFFF));
    std::string bytes = FromBlock(image.m_hDib, 40 + 48);
    EXPECT_EQ(bytes.substr(40), std::string(48, '\xFF')); // padding too
}

TEST(CDibImage, CreateRefusesSizesNoPictureHas)
{
    struct Case {
        int w, h, bits;
    } cases[] = {{0, 3, 24}, {3, 0, 24}, {-1, 3, 24}, {40000, 1, 24}, {30000, 30000, 24}, {4, 4, 3}, {4, 4, 0}};
    for (const Case& c : cases) {
        CDibImage image;
        EXPECT_FALSE(image.Create(c.w, c.h, c.bits, 0xFFFFFF)) << c.w << "x" << c.h << "x" << c.bits;
        EXPECT_EQ(image.m_hDib, nullptr);
        EXPECT_EQ(image.m_hPalette, nullptr);
        EXPECT_EQ(image.GetMask(), nullptr);
    }
}

TEST(CDibImage, IndexedPicturesTakeNoPixelOperations)
{
    CDibImage image;
    ASSERT_TRUE(image.Create(4, 4, 8, 0xFFFFFF));
    EXPECT_EQ(CDibImage::NumColorsForBitCount(8), 256);
    COLORREF cr = 0;
    EXPECT_FALSE(image.GetPixel(1, 1, cr));
    EXPECT_FALSE(image.SetPixel(1, 1, &cr));
    EXPECT_FALSE(image.FillColor(RGB(1, 2, 3)));
    EXPECT_EQ(image.m_arrUndo.GetSize(), 0); // the failed fill put its state back
    EXPECT_EQ(image.m_arrRedo.GetSize(), 1);
    // A mask that covers no pixel of the picture lets a traversal succeed without work.
    image.SetMask(RectMask(10, 10, 12, 12));
    EXPECT_TRUE(image.TraverseMask([](BYTE*, int, int, int) { ADD_FAILURE(); }));
}

TEST(CDibImage, PixelsOutsideThePictureAreNotTouched)
{
    CDibImage image;
    COLORREF cr = RGB(1, 2, 3);
    EXPECT_FALSE(image.GetPixel(0, 0, cr));
    Fill(image, 4, 3);
    for (auto xy : {std::make_pair(4, 0), std::make_pair(0, 3), std::make_pair(-1, 0), std::make_pair(0, -1)}) {
        EXPECT_FALSE(image.GetPixel(xy.first, xy.second, cr));
        EXPECT_FALSE(image.SetPixel(xy.first, xy.second, &cr));
    }
    EXPECT_EQ(FromBlock(image.m_hDib, 40 + 36), PackedDib24(4, 3));
    EXPECT_EQ(Pixel(image, 3, 2), TestColour(3, 2));
    COLORREF red = RGB(255, 0, 0);
    EXPECT_TRUE(image.SetPixel(3, 0, &red));
    EXPECT_EQ(Pixel(image, 3, 0), red);
    // With the locked bits handed in, no lock is taken per pixel.
    CDibImage::CLockedBits lock(image);
    EXPECT_TRUE(image.GetPixel(3, 0, cr, lock.Bits()));
    EXPECT_EQ(cr, red);
}

TEST(CDibImage, FillColorChangesOnlyTheMaskedPixels)
{
    CDibImage image;
    Fill(image, 13, 9);
    EllipseMask(image, 2, 1, 12, 8);
    HRGN hRgn = CreateEllipticRgn(2, 1, 12, 8);
    const COLORREF blue = RGB(0, 0, 255);
    ASSERT_TRUE(image.FillColor(blue));
    int nInside = 0;
    for (int y = 0; y < 9; y++) {
        for (int x = 0; x < 13; x++) {
            bool bInside = PtInRegion(hRgn, x, y);
            nInside += bInside;
            EXPECT_EQ(Pixel(image, x, y), bInside ? blue : TestColour(x, y)) << x << "," << y;
        }
    }
    EXPECT_GT(nInside, 20);
    DeleteObject(hRgn);
    ASSERT_EQ(image.m_arrUndo.GetSize(), 1);
    EXPECT_EQ(image.m_arrUndo[0]->m_strAction, "Establish the color");
}

TEST(CDibImage, TraversalWalksRowsTopToBottomAndRunsLeftToRight)
{
    CDibImage image;
    Fill(image, 10, 6);
    CRgn a, b, u;
    a.CreateRectRgn(1, 1, 3, 4);
    b.CreateRectRgn(6, 2, 9, 3);
    u.CreateRectRgn(0, 0, 0, 0);
    u.CombineRgn(&a, &b, RGN_OR);
    image.SetMaskRegion(&u);
    std::vector<std::tuple<int, int, int>> runs;
    CDibImage::CLockedBits lock(image);
    EXPECT_TRUE(image.TraverseMask([&](BYTE* p, int x, int y, int n) {
        EXPECT_EQ(p, image.PixelAddress(lock.Bits(), x, y));
        runs.emplace_back(y, x, n);
    }));
    std::vector<std::tuple<int, int, int>> want = {{1, 1, 2}, {2, 1, 2}, {2, 6, 3}, {3, 1, 2}};
    EXPECT_EQ(runs, want);
}

TEST(CDibImage, TraversalIsClippedToTheBoxAndThePicture)
{
    CDibImage image;
    Fill(image, 6, 4);
    CImageMask* pMask = RectMask(-3, -3, 20, 20);
    SetRect(&pMask->m_rcBox, 2, 1, 30, 3);
    image.SetMask(pMask);
    int nPixels = 0;
    EXPECT_TRUE(image.TraverseMask([&](BYTE*, int x, int y, int n) {
        EXPECT_GE(x, 2);
        EXPECT_LE(x + n, 6);
        EXPECT_TRUE(y == 1 || y == 2);
        nPixels += n;
    }));
    EXPECT_EQ(nPixels, 8);
}

TEST(CDibImage, UndoKeepsTheLastFourFills)
{
    const COLORREF colours[5] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(4, 0, 0), RGB(5, 0, 0)};
    CDibImage image;
    Fill(image, 3, 3);
    for (int i = 0; i < 4; i++)
        image.FillColor(colours[i]);
    EXPECT_EQ(image.m_arrUndo.GetSize(), 4);
    {
        CDibImage four(image); // the copy has no history of its own
        EXPECT_EQ(four.m_arrUndo.GetSize(), 0);
    }
    ASSERT_TRUE(image.Undo());
    EXPECT_EQ(Pixel(image, 1, 1), colours[2]); // the state before the fourth fill
    EXPECT_EQ(image.m_arrRedo.GetSize(), 1);
    EXPECT_EQ(image.m_arrRedo[0]->m_strAction, "Establish the color");

    image.FillColor(colours[3]);
    image.FillColor(colours[4]); // a fifth entry drops the oldest
    EXPECT_EQ(image.m_arrUndo.GetSize(), 4);
    const COLORREF expected[4] = {colours[3], colours[2], colours[1], colours[0]};
    for (COLORREF c : expected) {
        ASSERT_TRUE(image.Undo());
        EXPECT_EQ(Pixel(image, 1, 1), c);
    }
    EXPECT_FALSE(image.Undo());
    EXPECT_EQ(Pixel(image, 1, 1), colours[0]);
}

TEST(CDibImage, UndoBringsBackTheMaskAndKeepsTheBackground)
{
    CDibImage image;
    Fill(image, 8, 8);
    EllipseMask(image, 0, 0, 8, 8);
    image.SetBackgroundColor(RGB(9, 9, 9));
    image.FillColor(RGB(1, 1, 1));
    image.SetMaskRegion(nullptr); // no region: nothing changes
    CRgn none;
    image.SetMaskRegion(&none);
    EXPECT_TRUE(image.PtInMask(4, 4));
    EXPECT_FALSE(image.PtInMask(0, 0));
    image.SetMask(new CImageMask(8, 8));
    ASSERT_TRUE(image.Undo());
    EXPECT_FALSE(image.PtInMask(0, 0));
    EXPECT_EQ(image.m_crBackground, RGB(9, 9, 9));
    EXPECT_EQ(Pixel(image, 4, 4), TestColour(4, 4));
}

TEST(CDibImage, CopyMaskedFillsTheCornersOfAnEllipse)
{
    struct Case {
        BOOL bKeepOutside;
        COLORREF corner;
    } cases[] = {{FALSE, RGB(0, 128, 0)}, {TRUE, 0xFFFFFF}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bKeepOutside);
        CDibImage image;
        Fill(image, 12, 10);
        image.SetBackgroundColor(RGB(0, 128, 0));
        CRect box = EllipseMask(image, 2, 2, 10, 9);
        CDibImage target;
        ASSERT_TRUE(image.CopyMasked(&target, c.bKeepOutside));
        ASSERT_EQ(target.m_nWidth, box.Width());
        ASSERT_EQ(target.m_nHeight, box.Height());
        EXPECT_EQ(Pixel(target, 0, 0), c.corner);
        EXPECT_EQ(Pixel(target, box.Width() - 1, box.Height() - 1), c.corner);
        EXPECT_EQ(Pixel(target, 3, 3), TestColour(box.left + 3, box.top + 3));
    }
}

TEST(CDibImage, CopyMaskedLeavesBoxPixelsBeyondThePictureWhite)
{
    CDibImage image;
    Fill(image, 4, 4);
    image.SetBackgroundColor(RGB(0, 0, 90));
    CImageMask* pMask = RectMask(2, 2, 3, 3);
    SetRect(&pMask->m_rcBox, 2, 2, 6, 5);
    image.SetMask(pMask);
    CDibImage target;
    ASSERT_TRUE(image.CopyMasked(&target, FALSE));
    EXPECT_EQ(Pixel(target, 0, 0), TestColour(2, 2));
    EXPECT_EQ(Pixel(target, 1, 0), RGB(0, 0, 90)); // in the picture, outside the region
    EXPECT_EQ(Pixel(target, 2, 0), 0xFFFFFFu);     // beyond the picture
    EXPECT_EQ(Pixel(target, 0, 2), 0xFFFFFFu);
    CDibImage empty;
    EXPECT_FALSE(empty.CopyMasked(&target, FALSE));
}

TEST(CDibImage, AttachRefusesDamagedBitmapsWithAMessage)
{
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"header size 64", [](std::string& s) { s[0] = 64; }},
        {"width zero", [](std::string& s) { memset(&s[4], 0, 4); }},
        {"top-down rows", [](std::string& s) { memset(&s[8], 0xFF, 4); }},
        {"bit count 3", [](std::string& s) { s[14] = 3; }},
        {"bit count 7", [](std::string& s) { s[14] = 7; }},
        {"bit-field masks", [](std::string& s) { s[16] = 3; }},
        {"colour count of 300", [](std::string& s) { s[32] = 0x2C, s[33] = 1; }},
        {"rows past the block", [](std::string& s) { s.resize(s.size() - 1); }},
        {"no header at all", [](std::string& s) { s.resize(2); }},
        {"sides that would need a gigabyte", [](std::string& s) { s[6] = 1, s[10] = 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMessageBoxScript boxes;
        std::string dib = PackedDib24(5, 4);
        c.damage(dib);
        CDibImage image;
        Fill(image, 2, 2);
        image.SetMask(RectMask(0, 0, 2, 1));
        const HDIB hBefore = image.m_hDib;
        const std::string before = FromBlock(hBefore);
        EXPECT_FALSE(image.Attach(ToBlock(dib)));
        EXPECT_EQ(Texts(boxes), std::vector<std::string>{kRefused});
        // The picture, its mask and its palette stay as they were.
        EXPECT_EQ(image.m_hDib, hBefore);
        EXPECT_EQ(FromBlock(image.m_hDib), before);
        EXPECT_EQ(image.m_nWidth, 2);
        EXPECT_EQ(image.m_nHeight, 2);
        ASSERT_NE(image.GetMask(), nullptr);
        EXPECT_EQ(CRect(image.GetMask()->m_rcBox), CRect(0, 0, 2, 1));
        EXPECT_TRUE(image.FillColor(0));
    }
    CMessageBoxScript boxes;
    CDibImage image;
    Fill(image, 2, 2);
    EXPECT_FALSE(image.Attach(nullptr)) << "no block empties the image";
    EXPECT_EQ(image.m_hDib, nullptr);
    EXPECT_EQ(image.GetMask(), nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST(CDibImage, AttachTakesEveryRealDepth)
{
    CDibImage image;
    ASSERT_TRUE(image.Attach(ToBlock(PackedDib8(6, 2, 20))));
    EXPECT_EQ(image.m_nBitCount, 8);
    EXPECT_EQ(image.m_nStride, 8);
    EXPECT_NE(image.m_hPalette, nullptr);
    ASSERT_NE(image.GetMask(), nullptr);
    EXPECT_EQ(CRect(image.GetMask()->m_rcBox), CRect(0, 0, 6, 2));

    // An old core header: width and height from its 16-bit fields.
    std::string core(12 + 8 * 2, '\0');
    *reinterpret_cast<BITMAPCOREHEADER*>(&core[0]) = BITMAPCOREHEADER{12, 2, 2, 1, 24};
    core[12 + 8 + 3] = (char)0xFF; // pixel (1, 0), blue
    ASSERT_TRUE(image.Attach(ToBlock(core)));
    EXPECT_EQ(image.m_nWidth, 2);
    EXPECT_EQ(image.m_nHeight, 2);
    EXPECT_EQ(image.m_hPalette, nullptr);
    EXPECT_EQ(Pixel(image, 1, 0), RGB(0, 0, 255));
}

TEST(CDibImage, CopyAndAssignTakeThePictureMaskPathAndType)
{
    CDibImage image;
    Fill(image, 6, 5);
    EllipseMask(image, 0, 0, 6, 5);
    image.m_strPath = "C:\\a.gif";
    image.m_nFileType = imageTypeGif;
    image.SetBackgroundColor(RGB(1, 2, 3));
    image.FillColor(RGB(7, 7, 7));

    CDibImage copy(image);
    EXPECT_EQ(copy.m_strPath, "C:\\a.gif");
    EXPECT_EQ(copy.m_nFileType, imageTypeGif);
    EXPECT_EQ(copy.m_crBackground, 0xFFFFFFu);
    EXPECT_EQ(copy.m_arrUndo.GetSize(), 0);
    EXPECT_FALSE(copy.PtInMask(0, 0));
    EXPECT_NE(copy.m_hDib, image.m_hDib);
    EXPECT_EQ(FromBlock(copy.m_hDib, 40 + 5 * 20), FromBlock(image.m_hDib, 40 + 5 * 20));

    CDibImage other;
    Fill(other, 2, 2);
    other.SetBackgroundColor(RGB(4, 4, 4));
    ASSERT_TRUE(other.Assign(image));
    EXPECT_EQ(other.m_nWidth, 6);
    EXPECT_EQ(other.m_strPath, "C:\\a.gif");
    EXPECT_EQ(other.m_crBackground, RGB(4, 4, 4));
    EXPECT_FALSE(other.PtInMask(0, 0));
    EXPECT_TRUE(other.PtInMask(3, 2));
}

TEST(CDibImage, SaveAndLoadAskForAPathAndAFile)
{
    CTempFolder dir;
    CMessageBoxScript boxes;
    CDibImage image;
    Fill(image, 3, 3);
    EXPECT_FALSE(image.SaveFile(""));
    EXPECT_FALSE(image.LoadFile(""));
    EXPECT_FALSE(image.LoadFile(dir / "missing.bmp"));
    EXPECT_EQ(Texts(boxes), (std::vector<std::string>{"Please specify a document", "Please specify a document",
                                                      "The appointed document is nonexistent"}));
    EXPECT_NE(image.m_hDib, nullptr); // failed loads leave the picture
}

TEST(CDibImage, SavesOnlyBmpAndAddsTheExtensionWhenThereIsNone)
{
    CTempFolder dir;
    CMessageBoxScript boxes;
    CDibImage image;
    Fill(image, 3, 2);
    for (const char* name : {"a.gif", "a.jpg", "a.tif", "a.pcx", "a.tga"}) {
        EXPECT_FALSE(image.SaveFile(dir / name));
        EXPECT_FALSE(AfxFileExists(dir / name));
    }
    EXPECT_EQ(image.m_nFileType, imageTypeTga);
    EXPECT_EQ(boxes.Boxes().size(), 5u);
    EXPECT_EQ(Texts(boxes)[0], "Now return to have no that function");

    ASSERT_TRUE(image.SaveFile(dir / "plain"));
    EXPECT_EQ(image.m_nFileType, imageTypeNone);
    EXPECT_EQ(image.m_strPath, dir / "plain.bmp");
    std::string expected = AfxTestReadFile(dir / "plain.bmp");
    EXPECT_EQ(expected.size(), 14u + 40 + 24);
    for (const char* name : {"snap.art", "brush.brs", "style.BMP"}) {
        ASSERT_TRUE(image.SaveFile(dir / name));
        EXPECT_EQ(AfxTestReadFile(dir / name), expected) << name;
    }
    EXPECT_EQ(boxes.Boxes().size(), 5u);
}

TEST(CDibImage, AFailedSaveLeavesTheOldFile)
{
    CTempFolder dir;
    CDibImage image;
    Fill(image, 3, 2);
    ASSERT_TRUE(image.SaveFile(dir / "style.bmp"));
    std::string old = AfxTestReadFile(dir / "style.bmp");
    std::string core(12 + 16, '\0');
    *reinterpret_cast<BITMAPCOREHEADER*>(&core[0]) = BITMAPCOREHEADER{12, 2, 2, 1, 24};
    CDibImage coreImage;
    ASSERT_TRUE(coreImage.Attach(ToBlock(core)));
    EXPECT_FALSE(coreImage.SaveFile(dir / "style.bmp")); // core headers are never written
    EXPECT_EQ(AfxTestReadFile(dir / "style.bmp"), old);
    EXPECT_FALSE(AfxFileExists(dir / "style.bmp.~wr"));
    CDibImage empty;
    EXPECT_FALSE(empty.SaveFile(dir / "style.bmp"));
    EXPECT_EQ(AfxTestReadFile(dir / "style.bmp"), old);
    EXPECT_FALSE(image.SaveFile(dir / "no such folder\\style.bmp"));
}

TEST(CDibImage, LoadsThroughTheImageLoaderAndSavesTheSameBytes)
{
    CTempFolder dir;
    CString folder = dir / "款式";
    ASSERT_TRUE(AfxCreateFolder(folder));
    CDibImage image;
    Fill(image, 7, 5);
    ASSERT_TRUE(image.SaveFile(folder + "\\style.bmp"));
    std::string first = AfxTestReadFile(folder + "\\style.bmp");
    for (const char* name : {"\\style.bmp", "\\snap.art", "\\brush.brs"}) {
        SCOPED_TRACE(name);
        AfxTestWriteFile(folder + name, first);
        CDibImage loaded;
        ASSERT_TRUE(loaded.LoadFile(folder + name));
        EXPECT_EQ(loaded.m_strPath, folder + name);
        EXPECT_EQ(loaded.m_nFileType, imageTypeBmp);
        EXPECT_EQ(Pixel(loaded, 6, 4), TestColour(6, 4));
        ASSERT_TRUE(loaded.SaveFile(dir / "again.bmp"));
        EXPECT_EQ(AfxTestReadFile(dir / "again.bmp"), first);
    }
}

TEST(CDibImage, FilesTheLoaderRefusesGiveFalseQuietly)
{
    CTempFolder dir;
    CMessageBoxScript boxes;
    std::string bmp = BmpFileOf(PackedDib24(4, 4), 54);
    AfxTestWriteFile(dir / "photo.jpeg", bmp);
    AfxTestWriteFile(dir / "cut.bmp", bmp.substr(0, 70));
    AfxTestWriteFile(dir / "text.gif", "no picture at all");
    for (const char* name : {"photo.jpeg", "cut.bmp", "text.gif"}) {
        CDibImage image;
        EXPECT_FALSE(image.LoadFile(dir / name)) << name;
        EXPECT_EQ(image.m_hDib, nullptr);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
    // A copy saved as BMP content under a gif name opens again.
    AfxTestWriteFile(dir / "bmp.gif", bmp);
    CDibImage copy;
    EXPECT_TRUE(copy.LoadFile(dir / "bmp.gif"));
    EXPECT_EQ(copy.m_nWidth, 4);
}

TEST(CDibImage, DrawsTheWholePictureWithoutRectangles)
{
    CDibImage image;
    Fill(image, 4, 3);
    HDC hdc = CreateCompatibleDC(nullptr);
    BITMAPINFO bi = {};
    bi.bmiHeader = BITMAPINFOHEADER{40, 4, -3, 1, 24, 0, 0, 0, 0, 0, 0};
    BYTE* pBits = nullptr;
    HBITMAP hbm = CreateDIBSection(hdc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&pBits), nullptr, 0);
    HGDIOBJ old = SelectObject(hdc, hbm);
    EXPECT_TRUE(image.Draw(CDC::FromHandle(hdc), nullptr, nullptr, nullptr));
    GdiFlush();
    const BYTE* p = pBits + 12 * 2 + 3 * 3; // pixel (3, 2), rows of 12 bytes
    EXPECT_EQ(RGB(p[2], p[1], p[0]), TestColour(3, 2));
    SelectObject(hdc, old);
    DeleteObject(hbm);
    DeleteDC(hdc);
    CDibImage empty;
    EXPECT_FALSE(empty.Draw(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(ClipboardTest, CopiesTheMaskedPictureAndPastesItBack)
{
    CDibImage image;
    Fill(image, 12, 10);
    image.SetBackgroundColor(RGB(0, 128, 0));
    CRect box = EllipseMask(image, 2, 2, 10, 9);
    EXPECT_FALSE(IsClipboardDibAvailable());
    ASSERT_TRUE(image.CopyToClipboard());
    EXPECT_TRUE(IsClipboardDibAvailable());

    CDibImage pasted, expected;
    ASSERT_TRUE(pasted.PasteFromClipboard());
    ASSERT_TRUE(image.CopyMasked(&expected, FALSE));
    EXPECT_EQ(pasted.m_nWidth, box.Width());
    EXPECT_EQ(pasted.m_nHeight, box.Height());
    EXPECT_EQ(pasted.m_nBitCount, 24);
    size_t nBytes = 40 + (size_t)expected.m_nStride * expected.m_nHeight;
    EXPECT_EQ(FromBlock(pasted.m_hDib, nBytes), FromBlock(expected.m_hDib, nBytes));
    EXPECT_EQ(Pixel(pasted, 0, 0), RGB(0, 128, 0));
    // The clipboard keeps its own copy.
    CDibImage again;
    EXPECT_TRUE(again.PasteFromClipboard());
}

TEST_F(ClipboardTest, PastingNothingOrADamagedBitmapFails)
{
    CMessageBoxScript boxes;
    CDibImage image;
    Fill(image, 2, 2);
    EXPECT_FALSE(image.PasteFromClipboard());
    EXPECT_EQ(image.m_hDib, nullptr);
    EXPECT_TRUE(boxes.Boxes().empty());

    std::string dib = PackedDib24(50, 50);
    dib.resize(200); // rows claimed far past the data
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    ASSERT_NE(SetClipboardData(CF_DIB, ToBlock(dib)), nullptr);
    CloseClipboard();
    EXPECT_FALSE(image.PasteFromClipboard());
    EXPECT_EQ(Texts(boxes), std::vector<std::string>{kRefused});
    EXPECT_EQ(image.m_hDib, nullptr);

    CDibImage empty;
    EXPECT_FALSE(empty.CopyToClipboard());
}
