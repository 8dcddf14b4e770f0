// The scanner stand-in as the programs meet it: loaded by name, functions found by name,
// driven by the EZTW32_SCAN setting.
#include "eztw32.h"

#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// A 24-bit BMP file of w x h in one colour, with its 14-byte file header.
std::string BmpFile(int w, int h, BYTE b, BYTE g, BYTE r)
{
    int nRow = (w * 3 + 3) & ~3;
    std::string s(54 + (size_t)nRow * h, '\0');
    BITMAPFILEHEADER* f = reinterpret_cast<BITMAPFILEHEADER*>(&s[0]);
    f->bfType = 0x4D42;
    f->bfSize = (DWORD)s.size();
    f->bfOffBits = 54;
    BITMAPINFOHEADER* i = reinterpret_cast<BITMAPINFOHEADER*>(&s[14]);
    i->biSize = 40;
    i->biWidth = w;
    i->biHeight = h;
    i->biPlanes = 1;
    i->biBitCount = 24;
    i->biSizeImage = (DWORD)(nRow * h);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            s[54 + (size_t)y * nRow + 3 * x] = (char)b;
            s[54 + (size_t)y * nRow + 3 * x + 1] = (char)g;
            s[54 + (size_t)y * nRow + 3 * x + 2] = (char)r;
        }
    return s;
}

// A small TGA file (no signature of its own): 2 x 1 true colour.
std::string TgaFile() { return std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x01\0\x18\0\x0a\x14\x1e\x28\x32\x3c", 24); }

class Eztw32Dll : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxSetEnvironmentVariable("EZTW32_SCAN", nullptr);
        m_hDll = LoadLibraryW(L"EZTW32.dll");
        ASSERT_NE(m_hDll, nullptr);
        m_pfnRegister = Proc<TWAIN_REGISTERAPP>("TWAIN_RegisterApp");
        m_pfnAvailable = Proc<TWAIN_ISAVAILABLE>("TWAIN_IsAvailable");
        m_pfnSelect = Proc<TWAIN_SELECTIMAGESOURCE>("TWAIN_SelectImageSource");
        m_pfnAcquire = Proc<TWAIN_ACQUIRENATIVE>("TWAIN_AcquireNative");
        m_pfnPalette = Proc<TWAIN_CREATEDIBPALETTE>("TWAIN_CreateDibPalette");
        ASSERT_TRUE(m_pfnRegister && m_pfnAvailable && m_pfnSelect && m_pfnAcquire && m_pfnPalette);
    }
    void TearDown() override
    {
        AfxSetEnvironmentVariable("EZTW32_SCAN", nullptr);
        FreeLibrary(m_hDll);
    }
    template <class T> T Proc(const char* name) { return reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(m_hDll, name))); }
    std::string Acquire()
    {
        HANDLE h = m_pfnAcquire(nullptr, 0);
        if (h == nullptr)
            return std::string();
        const char* p = static_cast<const char*>(GlobalLock(h));
        std::string s(p, GlobalSize(h));
        GlobalUnlock(h);
        GlobalFree(h);
        return s;
    }

    HMODULE m_hDll = nullptr;
    TWAIN_REGISTERAPP m_pfnRegister = nullptr;
    TWAIN_ISAVAILABLE m_pfnAvailable = nullptr;
    TWAIN_SELECTIMAGESOURCE m_pfnSelect = nullptr;
    TWAIN_ACQUIRENATIVE m_pfnAcquire = nullptr;
    TWAIN_CREATEDIBPALETTE m_pfnPalette = nullptr;
};
} // namespace

TEST_F(Eztw32Dll, WithoutASettingNothingIsAvailable)
{
    m_pfnRegister(2000, 0, 0, 0, nullptr, nullptr, nullptr, "TAVO CAD------Corvane");
    EXPECT_EQ(m_pfnAvailable(), 0);
    EXPECT_EQ(m_pfnSelect(nullptr), 0);
    EXPECT_EQ(m_pfnAcquire(nullptr, 0), nullptr);
}

TEST_F(Eztw32Dll, ScansTheFileTheSettingNamesAsAPackedBitmap)
{
    CTempFolder dir;
    CString path = dir / "扫描.bmp";
    std::string file = BmpFile(5, 3, 10, 20, 30);
    ASSERT_TRUE(AfxTestWriteFile(path, file));
    ASSERT_TRUE(AfxSetEnvironmentVariable("EZTW32_SCAN", path));
    EXPECT_NE(m_pfnAvailable(), 0);
    EXPECT_NE(m_pfnSelect(nullptr), 0);
    std::string dib = Acquire();
    ASSERT_GE(dib.size(), file.size() - 14);
    EXPECT_EQ(dib.substr(0, file.size() - 14), file.substr(14));
    EXPECT_EQ(Acquire(), dib); // every acquisition scans the file again
}

TEST_F(Eztw32Dll, TgaIsKnownByItsExtension)
{
    CTempFolder dir;
    ASSERT_TRUE(AfxTestWriteFile(dir / "photo.TGA", TgaFile()));
    ASSERT_TRUE(AfxTestWriteFile(dir / "photo.dat", TgaFile()));
    AfxSetEnvironmentVariable("EZTW32_SCAN", dir / "photo.TGA");
    std::string dib = Acquire();
    ASSERT_GE(dib.size(), 48u);
    EXPECT_EQ(dib.substr(40, 8), std::string("\x0a\x14\x1e\x28\x32\x3c\0\0", 8));
    AfxSetEnvironmentVariable("EZTW32_SCAN", dir / "photo.dat");
    EXPECT_EQ(Acquire(), std::string());
}

TEST_F(Eztw32Dll, MissingOrDamagedScanFilesGiveNothing)
{
    CTempFolder dir;
    std::string cut = BmpFile(5, 3, 1, 2, 3).substr(0, 60);
    ASSERT_TRUE(AfxTestWriteFile(dir / "cut.bmp", cut));
    struct Case {
        CString path;
        bool bAvailable;
    } cases[] = {{dir / "missing.bmp", false}, {dir.Path(), false}, {dir / "cut.bmp", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE((LPCTSTR)c.path);
        AfxSetEnvironmentVariable("EZTW32_SCAN", c.path);
        EXPECT_EQ(m_pfnAvailable() != 0, c.bAvailable);
        EXPECT_EQ(m_pfnAcquire(nullptr, 0), nullptr);
    }
}

TEST_F(Eztw32Dll, PaletteComesFromTheColourTableOnly)
{
    EXPECT_EQ(m_pfnPalette(nullptr), nullptr);
    HGLOBAL h24 = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + 4);
    BITMAPINFOHEADER* bi = static_cast<BITMAPINFOHEADER*>(GlobalLock(h24));
    *bi = BITMAPINFOHEADER{40, 1, 1, 1, 24, 0, 4, 0, 0, 0, 0};
    GlobalUnlock(h24);
    EXPECT_EQ(m_pfnPalette(h24), nullptr);
    GlobalFree(h24);

    HGLOBAL h8 = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 40 + 3 * 4 + 4);
    BYTE* p = static_cast<BYTE*>(GlobalLock(h8));
    *reinterpret_cast<BITMAPINFOHEADER*>(p) = BITMAPINFOHEADER{40, 1, 1, 1, 8, 0, 4, 0, 0, 3, 0};
    const BYTE table[12] = {1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0};
    memcpy(p + 40, table, sizeof(table));
    GlobalUnlock(h8);
    HPALETTE hPal = m_pfnPalette(h8);
    ASSERT_NE(hPal, nullptr);
    PALETTEENTRY e[4] = {};
    EXPECT_EQ(GetPaletteEntries(hPal, 0, 4, e), 3u);
    EXPECT_EQ(e[2].peRed, 9);
    EXPECT_EQ(e[2].peGreen, 8);
    EXPECT_EQ(e[2].peBlue, 7);
    DeleteObject(hPal);

    // A colour count whose table would run past the block gives no palette.
    bi = static_cast<BITMAPINFOHEADER*>(GlobalLock(h8));
    bi->biClrUsed = 200;
    GlobalUnlock(h8);
    EXPECT_EQ(m_pfnPalette(h8), nullptr);
    GlobalFree(h8);
}
