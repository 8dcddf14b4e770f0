#include "Dib.h"
#include "DibTestData.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {
// A 24-bit memory surface to draw into and read back, top row first.
class CSurface {
public:
    CSurface(int w, int h) : m_w(w), m_h(h)
    {
        BITMAPINFO bi = {};
        bi.bmiHeader = BITMAPINFOHEADER{40, w, -h, 1, 24, 0, 0, 0, 0, 0, 0};
        m_dc = CreateCompatibleDC(nullptr);
        m_bmp = CreateDIBSection(m_dc, &bi, DIB_RGB_COLORS, reinterpret_cast<void**>(&m_bits), nullptr, 0);
        m_old = SelectObject(m_dc, m_bmp);
        memset(m_bits, 0, (size_t)Stride() * h);
    }
    ~CSurface()
    {
        SelectObject(m_dc, m_old);
        DeleteObject(m_bmp);
        DeleteDC(m_dc);
    }
    HDC Dc() const { return m_dc; }
    COLORREF At(int x, int y) const
    {
        GdiFlush();
        const BYTE* p = m_bits + (size_t)y * Stride() + 3 * x;
        return RGB(p[2], p[1], p[0]);
    }

private:
    int Stride() const { return (m_w * 3 + 3) & ~3; }
    int m_w, m_h;
    HDC m_dc;
    HBITMAP m_bmp;
    HGDIOBJ m_old;
    BYTE* m_bits = nullptr;
};

std::string WithSizeImage(std::string dib, DWORD n)
{
    reinterpret_cast<BITMAPINFOHEADER*>(&dib[0])->biSizeImage = n;
    return dib;
}

// Writes the block to a new file and gives the file's bytes.
std::string Written(const CTempFolder& dir, HDIB h, BOOL* pResult)
{
    CString path = dir / "out.bmp";
    CFile f(path, CFile::modeCreate | CFile::modeWrite);
    *pResult = DibWriteFile(h, f);
    f.Close();
    return AfxTestReadFile(path);
}

HDIB ReadBack(const CString& path, ULONGLONG* pPosition = nullptr)
{
    CFile f(path, CFile::modeRead);
    HDIB h = DibReadFile(f);
    if (pPosition != nullptr)
        *pPosition = f.GetPosition();
    return h;
}
} // namespace

TEST(DibQueries, ReadBothHeaderForms)
{
    std::string core(12 + 16 * 3 + 8, '\0');
    BITMAPCOREHEADER* bc = reinterpret_cast<BITMAPCOREHEADER*>(&core[0]);
    *bc = BITMAPCOREHEADER{12, 7, 2, 1, 4};
    struct Case {
        const char* name;
        std::string dib;
        DWORD width, height;
        WORD colors, paletteSize;
        size_t bitsOffset;
    } cases[] = {
        {"24-bit has no table", PackedDib24(3, 2), 3, 2, 0, 0, 40},
        {"8-bit with 20 colours used", PackedDib8(5, 1, 20), 5, 1, 20, 80, 120},
        {"8-bit with the count left 0", [] { std::string s = PackedDib8(5, 1, 256); reinterpret_cast<BITMAPINFOHEADER*>(&s[0])->biClrUsed = 0; return s; }(),
         5, 1, 256, 1024, 1064},
        {"core 4-bit", core, 7, 2, 16, 48, 60},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        LPSTR lpbi = &c.dib[0];
        EXPECT_EQ(DibGetWidth(lpbi), c.width);
        EXPECT_EQ(DibGetHeight(lpbi), c.height);
        EXPECT_EQ(DibNumColors(lpbi), c.colors);
        EXPECT_EQ(DibPaletteSize(lpbi), c.paletteSize);
        EXPECT_EQ(DibFindBits(lpbi) - lpbi, (ptrdiff_t)c.bitsOffset);
    }
}

TEST(DibInitHeader, RoundsTheDepthUpToAStoredOne)
{
    struct Case {
        int requested;
        WORD bits;
        DWORD sizeImage; // of 10 x 3
    } cases[] = {{0, 1, 12}, {1, 1, 12}, {2, 4, 24}, {3, 4, 24}, {4, 4, 24}, {5, 8, 36},
                 {8, 8, 36}, {16, 24, 96}, {24, 24, 96}, {32, 24, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.requested);
        BITMAPINFOHEADER bi;
        memset(&bi, 0xCC, sizeof(bi));
        DibInitHeader(&bi, 10, 3, c.requested);
        EXPECT_EQ(bi.biSize, 40u);
        EXPECT_EQ(bi.biWidth, 10);
        EXPECT_EQ(bi.biHeight, 3);
        EXPECT_EQ(bi.biPlanes, 1);
        EXPECT_EQ(bi.biBitCount, c.bits);
        EXPECT_EQ(bi.biSizeImage, c.sizeImage);
        EXPECT_EQ(bi.biCompression, 0u);
        EXPECT_EQ(bi.biClrUsed, 0u);
        EXPECT_EQ(bi.biXPelsPerMeter, 0);
    }
}

TEST(DibWriteFile, WritesTheFileHeaderAndTheBlockByteForByte)
{
    CTempFolder dir;
    struct Case {
        const char* name;
        std::string dib;
        std::string expected;
    } cases[] = {
        // 2 x 2 at 24 bits: 14 + 40 + 8 x 2 = 70 bytes, bits at 54, biSizeImage set to 16.
        {"24-bit 2 x 2", PackedDib24(2, 2), BmpFileOf(WithSizeImage(PackedDib24(2, 2), 16), 54)},
        {"24-bit 3 x 2 pads rows to 12", PackedDib24(3, 2), BmpFileOf(WithSizeImage(PackedDib24(3, 2), 24), 54)},
        {"8-bit with 20 colours", PackedDib8(5, 2, 20), BmpFileOf(WithSizeImage(PackedDib8(5, 2, 20), 16), 134)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HDIB h = ToBlock(c.dib + std::string(9, 'x')); // what follows the rows is not written
        BOOL bResult = FALSE;
        std::string file = Written(dir, h, &bResult);
        EXPECT_TRUE(bResult);
        EXPECT_EQ(file.size(), c.dib.size() + 14);
        EXPECT_EQ(file, c.expected);
        EXPECT_EQ(reinterpret_cast<const BITMAPINFOHEADER*>(FromBlock(h).data())->biSizeImage,
                  reinterpret_cast<const BITMAPINFOHEADER*>(c.expected.data() + 14)->biSizeImage);
        EXPECT_EQ(LockCount(h), 0u);
        GlobalFree(h);
    }
    BOOL bResult = TRUE;
    EXPECT_EQ(Written(dir, nullptr, &bResult), "");
    EXPECT_FALSE(bResult);
}

TEST(DibWriteFile, RunLengthBitmapsKeepTheirStoredSize)
{
    CTempFolder dir;
    std::string dib = PackedDib8(4, 4, 2).substr(0, 48) + std::string("\x04\x01\x00\x01", 4);
    BITMAPINFOHEADER* bi = reinterpret_cast<BITMAPINFOHEADER*>(&dib[0]);
    bi->biCompression = BI_RLE8;
    bi->biSizeImage = 4;
    HDIB h = ToBlock(dib);
    BOOL bResult = FALSE;
    EXPECT_EQ(Written(dir, h, &bResult), BmpFileOf(dib, 62));
    EXPECT_TRUE(bResult);
    GlobalFree(h);
}

TEST(DibWriteFile, RefusesWhatItCannotWriteSoundly)
{
    CTempFolder dir;
    std::string core(12 + 8, '\0');
    *reinterpret_cast<BITMAPCOREHEADER*>(&core[0]) = BITMAPCOREHEADER{12, 2, 2, 1, 24};
    std::string cut = PackedDib24(4, 4);
    cut.resize(cut.size() - 1);
    for (const std::string& dib : {core, cut}) {
        HDIB h = ToBlock(dib);
        BOOL bResult = TRUE;
        EXPECT_EQ(Written(dir, h, &bResult), "");
        EXPECT_FALSE(bResult);
        EXPECT_EQ(LockCount(h), 0u);
        GlobalFree(h);
    }
}

TEST(DibWriteFile, AWriteFailureReachesTheCallerWithTheBlockUnlocked)
{
    CTempFolder dir;
    AfxTestWriteFile(dir / "ro.bmp", "");
    HDIB h = ToBlock(PackedDib24(2, 2));
    CFile f(dir / "ro.bmp", CFile::modeRead);
    bool bThrown = false;
    try {
        DibWriteFile(h, f);
    } catch (CFileException* e) {
        bThrown = true;
        e->Delete();
    }
    EXPECT_TRUE(bThrown);
    EXPECT_EQ(LockCount(h), 0u);
    GlobalFree(h);
}

TEST(DibReadFile, ReadsBackWhatWasWritten)
{
    CTempFolder dir;
    std::string dib = WithSizeImage(PackedDib8(7, 3, 12), 24);
    HDIB h = ToBlock(dib);
    BOOL bResult = FALSE;
    std::string file = Written(dir, h, &bResult);
    GlobalFree(h);
    HDIB hRead = ReadBack(dir / "out.bmp");
    ASSERT_NE(hRead, nullptr);
    EXPECT_GE(GlobalSize(hRead), file.size()); // 14 bytes beyond its content
    EXPECT_EQ(FromBlock(hRead, file.size()), dib + std::string(14, '\0'));
    EXPECT_EQ(LockCount(hRead), 0u);
    GlobalFree(hRead);
}

TEST(DibReadFile, StopsAfterTheFileHeaderWithoutBM)
{
    CTempFolder dir;
    std::string file = BmpFileOf(PackedDib24(2, 2), 54);
    file[0] = 'M';
    AfxTestWriteFile(dir / "x.bmp", file);
    ULONGLONG nPosition = 0;
    EXPECT_EQ(ReadBack(dir / "x.bmp", &nPosition), nullptr);
    EXPECT_EQ(nPosition, 14u);
}

TEST(DibReadFile, DamagedFilesGiveNull)
{
    std::string sound = BmpFileOf(PackedDib8(5, 3, 16), 14 + 40 + 64);
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"shorter than its file header", [](std::string& s) { s.resize(10); }},
        {"file header alone", [](std::string& s) { s.resize(14); }},
        {"header size 124", [](std::string& s) { s[14] = 124; }},
        {"width zero", [](std::string& s) { memset(&s[18], 0, 4); }},
        {"top-down rows", [](std::string& s) { s[25] = (char)0xFF; }},
        {"bit count 7", [](std::string& s) { s[28] = 7; }},
        {"colour count beyond the depth", [](std::string& s) { s[47] = 1; }},
        {"colour table past the end", [](std::string& s) { s[46] = (char)200; }},
        {"rows past the end", [](std::string& s) { s.resize(s.size() - 1); }},
        {"sides whose rows would need a gigabyte", [](std::string& s) { s[20] = 0x40; s[24] = 0x40; }},
    };
    CTempFolder dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string file = sound;
        c.damage(file);
        AfxTestWriteFile(dir / "d.bmp", file);
        EXPECT_EQ(ReadBack(dir / "d.bmp"), nullptr);
    }
}

TEST(DibReadFile, EveryCutAndEveryFlippedHeaderBitIsSafe)
{
    CTempFolder dir;
    std::string sound = BmpFileOf(PackedDib8(5, 3, 4), 14 + 40 + 16);
    for (size_t n = 0; n < sound.size(); n++) {
        AfxTestWriteFile(dir / "c.bmp", sound.substr(0, n));
        EXPECT_EQ(ReadBack(dir / "c.bmp"), nullptr) << n;
    }
    for (size_t i = 14; i < 54; i++) {
        for (int bit = 0; bit < 8; bit++) {
            std::string file = sound;
            file[i] ^= (char)(1 << bit);
            AfxTestWriteFile(dir / "f.bmp", file);
            if (HDIB h = ReadBack(dir / "f.bmp")) {
                EXPECT_TRUE(DibCheckBlock(h));
                GlobalFree(h);
            }
        }
    }
}

TEST(GlobalCopyHandle, CopiesEveryByteIntoANewBlock)
{
    EXPECT_EQ(GlobalCopyHandle(nullptr), nullptr);
    HGLOBAL h = ToBlock("packed bitmap bytes");
    HGLOBAL hCopy = GlobalCopyHandle(h);
    ASSERT_NE(hCopy, nullptr);
    EXPECT_NE(hCopy, h);
    EXPECT_EQ(FromBlock(hCopy), FromBlock(h));
    EXPECT_EQ(LockCount(h), 0u);
    EXPECT_EQ(LockCount(hCopy), 0u);
    GlobalFree(h);
    GlobalFree(hCopy);
}

TEST(DibCreatePalette, TakesTheColourTable)
{
    CPalette pal;
    EXPECT_FALSE(DibCreatePalette(nullptr, &pal));
    HDIB h24 = ToBlock(PackedDib24(2, 2));
    EXPECT_FALSE(DibCreatePalette(h24, &pal));
    EXPECT_EQ(pal.GetSafeHandle(), nullptr);
    EXPECT_FALSE(DibCreatePalette(h24, nullptr));
    GlobalFree(h24);

    HDIB h8 = ToBlock(PackedDib8(2, 2, 20));
    ASSERT_TRUE(DibCreatePalette(h8, &pal));
    PALETTEENTRY e[32];
    ASSERT_EQ(pal.GetPaletteEntries(0, 32, e), 20u);
    EXPECT_EQ(e[7].peRed, 7);
    EXPECT_EQ(e[7].peGreen, 14);
    EXPECT_EQ(e[7].peBlue, 21);
    EXPECT_EQ(e[7].peFlags, 0);
    pal.DeleteObject();
    EXPECT_EQ(LockCount(h8), 0u);
    GlobalFree(h8);

    std::string core(12 + 6 + 4, '\0');
    *reinterpret_cast<BITMAPCOREHEADER*>(&core[0]) = BITMAPCOREHEADER{12, 1, 1, 1, 1};
    core[12 + 3] = 9, core[12 + 4] = 8, core[12 + 5] = 7; // entry 1, blue first
    HDIB hCore = ToBlock(core);
    ASSERT_TRUE(DibCreatePalette(hCore, &pal));
    ASSERT_EQ(pal.GetPaletteEntries(0, 32, e), 2u);
    EXPECT_EQ(e[1].peRed, 7);
    EXPECT_EQ(e[1].peBlue, 9);
    GlobalFree(hCore);
}

TEST(DibDdb, RoundTripThroughTheScreenKeepsEveryPixel)
{
    HDIB hDib = ToBlock(PackedDib24(7, 5));
    HBITMAP hBitmap = DibToDdb(hDib, nullptr);
    ASSERT_NE(hBitmap, nullptr);
    HDIB hBack = DdbToDib(hBitmap, nullptr);
    ASSERT_NE(hBack, nullptr);
    std::string back = FromBlock(hBack);
    const BITMAPINFOHEADER* bi = reinterpret_cast<const BITMAPINFOHEADER*>(back.data());
    EXPECT_EQ(bi->biBitCount, 24); // a 32-bit screen bitmap becomes 24 bits
    EXPECT_EQ(back.substr(40, 5 * 24), PackedDib24(7, 5).substr(40));
    DeleteObject(hBitmap);
    GlobalFree(hBack);
    GlobalFree(hDib);
    EXPECT_EQ(DdbToDib(nullptr, nullptr), nullptr);
    EXPECT_EQ(DibToDdb(nullptr, nullptr), nullptr);
}

TEST(DibDdb, ADamagedBlockGivesNoBitmapAndTheErrorBox)
{
    CMessageBoxScript boxes;
    std::string dib = PackedDib24(7, 5);
    dib.resize(60);
    HDIB h = ToBlock(dib);
    EXPECT_EQ(DibToDdb(h, nullptr), nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Error");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_OK);
    GlobalFree(h);
}

TEST(DibDraw, CopiesEqualRectanglesAndStretchesOthers)
{
    HDIB h = ToBlock(PackedDib24(6, 4));
    {
        CSurface s(8, 8);
        RECT dest = {1, 2, 4, 4}, src = {2, 1, 5, 3};
        EXPECT_TRUE(DibDraw(s.Dc(), &dest, h, &src, nullptr));
        for (int y = 0; y < 2; y++)
            for (int x = 0; x < 3; x++)
                EXPECT_EQ(s.At(1 + x, 2 + y), TestColour(2 + x, 1 + y)) << x << "," << y;
        EXPECT_EQ(s.At(0, 2), 0u);
        CPalette none; // a palette object without a palette is not selected
        EXPECT_TRUE(DibDraw(s.Dc(), &dest, h, &src, &none));
    }
    {
        CSurface s(12, 8);
        RECT dest = {0, 0, 12, 8}, src = {0, 0, 6, 4};
        EXPECT_TRUE(DibDraw(s.Dc(), &dest, h, &src, nullptr));
        for (int y = 0; y < 8; y++)
            for (int x = 0; x < 12; x++)
                EXPECT_EQ(s.At(x, y), TestColour(x / 2, y / 2)) << x << "," << y;
    }
    {
        // Stretching takes the source top as its y: for rows stored bottom-up that is
        // counted from the bottom, so the top row of a one-row source is the bottom row.
        CSurface s(12, 2);
        RECT dest = {0, 0, 12, 2}, src = {0, 0, 6, 1};
        EXPECT_TRUE(DibDraw(s.Dc(), &dest, h, &src, nullptr));
        EXPECT_EQ(s.At(4, 0), TestColour(2, 3));
    }
    RECT r = {0, 0, 1, 1};
    CSurface s(1, 1);
    EXPECT_FALSE(DibDraw(s.Dc(), &r, nullptr, &r, nullptr));
    EXPECT_EQ(LockCount(h), 0u);
    GlobalFree(h);
}
