// The library's own bitmap routines on blocks made in the test, with their boxes.
#include "ServiceTrap.h"
#include "api/DibRoutines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// A packed bitmap of width x height at bitCount with a colour table of colours entries (and the
// three masks for BI_BITFIELDS); extra bytes at the end.
HDIB MakeDib(int width, int height, int bitCount, int colours = 0, DWORD compression = BI_RGB, int extra = 0)
{
    const int stride = ((width * bitCount + 31) / 32) * 4;
    const int masks = compression == BI_BITFIELDS ? 12 : 0;
    HDIB dib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(40 + 4 * colours + masks + stride * height + extra));
    auto* h = static_cast<BITMAPINFOHEADER*>(::GlobalLock(dib));
    h->biSize = 40;
    h->biWidth = width;
    h->biHeight = height;
    h->biPlanes = 1;
    h->biBitCount = WORD(bitCount);
    h->biCompression = compression;
    h->biClrUsed = DWORD(colours);
    if (masks != 0) {
        DWORD* m = reinterpret_cast<DWORD*>(reinterpret_cast<BYTE*>(h + 1) + 4 * colours);
        m[0] = 0xF800;
        m[1] = 0x07E0;
        m[2] = 0x001F;
    }
    ::GlobalUnlock(dib);
    return dib;
}

std::string FileBytes(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

DWORD Get32(const std::string& s, std::size_t at)
{
    return DWORD(BYTE(s[at])) | DWORD(BYTE(s[at + 1])) << 8 | DWORD(BYTE(s[at + 2])) << 16 | DWORD(BYTE(s[at + 3])) << 24;
}

} // namespace

TEST(DibRoutines, BitsLieAfterTheHeaderTheColourTableAndTheMasks)
{
    struct Case {
        int bitCount;
        int colours;
        DWORD compression;
        std::size_t offset;
    };
    for (const Case& c : {Case{24, 0, BI_RGB, 40}, Case{8, 0, BI_RGB, 40 + 1024}, Case{8, 2, BI_RGB, 48},
                          Case{1, 0, BI_RGB, 48}, Case{16, 0, BI_BITFIELDS, 52}, Case{32, 0, BI_RGB, 40}}) {
        HDIB dib = MakeDib(4, 2, c.bitCount, c.colours, c.compression);
        BYTE* header = static_cast<BYTE*>(::GlobalLock(dib));
        EXPECT_EQ(static_cast<BYTE*>(dibGetBits(header)), header + c.offset) << c.bitCount << " " << c.colours;
        ::GlobalUnlock(dib);
        ::GlobalFree(dib);
    }
    EXPECT_EQ(dibGetBits(nullptr), nullptr);
    EXPECT_EQ(dibGetBits(reinterpret_cast<void*>(16)), nullptr);
}

TEST(DibRoutines, BitCountComesFromAHeaderTheBlockHolds)
{
    cServiceTrap trap;
    HDIB dib = MakeDib(3, 3, 24);
    EXPECT_EQ(dibGetBitPerPixel(dib), 24);
    HDIB tiny = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 20);
    EXPECT_EQ(dibGetBitPerPixel(tiny), 0);
    EXPECT_EQ(dibGetBitPerPixel(nullptr), 0);
    ASSERT_EQ(trap.boxes().size(), 2u);
    EXPECT_EQ(trap.boxes()[1].text, "dibGetBitPerPixel: No DIB passed!");
    EXPECT_EQ(trap.boxes()[1].title, "Orvenic Error Message");
    ::GlobalFree(dib);
    ::GlobalFree(tiny);
}

TEST(DibRoutines, ADeviceBitmapAndAPackedOneConvertBothWays)
{
    HDC screen = ::GetDC(nullptr);
    HBITMAP ddb = ::CreateCompatibleBitmap(screen, 3, 2);
    HDC memory = ::CreateCompatibleDC(screen);
    HGDIOBJ old = ::SelectObject(memory, ddb);
    ::SetPixel(memory, 0, 0, RGB(10, 20, 30));   // top left
    ::SetPixel(memory, 2, 1, RGB(200, 100, 50)); // bottom right
    ::SelectObject(memory, old);

    HDIB dib = dibDDBToDIB(ddb, nullptr, 24, BI_RGB);
    ASSERT_NE(dib, nullptr);
    {
        cDibBlock block(dib);
        ASSERT_TRUE(block.ok());
        EXPECT_EQ(block.layout().header.biBitCount, 24);
        EXPECT_EQ(block.layout().header.biWidth, 3);
        EXPECT_EQ(block.layout().header.biXPelsPerMeter, 2953);
        const uint8_t* bits = block.bits();
        // Bottom-up, blue green red: row 0 is the bottom one.
        EXPECT_EQ(bits[6], 50);
        EXPECT_EQ(bits[7], 100);
        EXPECT_EQ(bits[8], 200);
        EXPECT_EQ(bits[block.layout().stride + 2], 10);
    }
    HBITMAP back = dibDIBToDDB(dib, nullptr);
    ASSERT_NE(back, nullptr);
    old = ::SelectObject(memory, back);
    EXPECT_EQ(::GetPixel(memory, 0, 0), RGB(10, 20, 30));
    EXPECT_EQ(::GetPixel(memory, 2, 1), RGB(200, 100, 50));
    ::SelectObject(memory, old);

    // Stretched to 6 x 4 into a bitmap of its own.
    HBITMAP target = ::CreateCompatibleBitmap(screen, 8, 8);
    HDC targetDC = ::CreateCompatibleDC(screen);
    old = ::SelectObject(targetDC, target);
    EXPECT_EQ(dibStretchDDB(targetDC, back, nullptr, 1, 1, 6, 4), TRUE);
    EXPECT_EQ(::GetPixel(targetDC, 1, 1), RGB(10, 20, 30));
    EXPECT_EQ(::GetPixel(targetDC, 6, 4), RGB(200, 100, 50));
    ::SelectObject(targetDC, old);

    cServiceTrap trap;
    EXPECT_EQ(dibStretchDDB(targetDC, nullptr, nullptr, 0, 0, 1, 1), FALSE);
    EXPECT_EQ(dibDIBToDDB(nullptr, nullptr), nullptr);
    HDIB cut = MakeDib(100, 100, 24, 0, BI_RGB, 0);
    HDIB shortBlock = ::GlobalReAlloc(cut, 200, GMEM_MOVEABLE);
    EXPECT_EQ(dibDIBToDDB(shortBlock, nullptr), nullptr);
    ASSERT_EQ(trap.boxes().size(), 3u);
    EXPECT_EQ(trap.boxes()[0].text, "dibStretchDDB: No DDB!");
    EXPECT_EQ(trap.boxes()[1].text, "dibDIBToDDB: No DIB passed!");
    EXPECT_EQ(trap.boxes()[2].text, "dibDIBToDDB: Not a valid DIB!");

    EXPECT_EQ(trap.exitOf([] { dibDDBToDIB(nullptr, nullptr, 24, BI_RGB); }), 1);
    EXPECT_EQ(trap.boxes().back().text.rfind("dibDDBToDIB: No DDB passed!\nError Code: ", 0), 0u);
    EXPECT_EQ(trap.boxes().back().title, "Orvenic Error");

    ::GlobalFree(shortBlock);
    ::GlobalFree(dib);
    for (HGDIOBJ object : {HGDIOBJ(ddb), HGDIOBJ(back), HGDIOBJ(target)})
        ::DeleteObject(object);
    ::DeleteDC(memory);
    ::DeleteDC(targetDC);
    ::ReleaseDC(nullptr, screen);
}

TEST(DibRoutines, ABmpFileIsTheFileHeaderAndTheWholeBlock)
{
    char folder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, folder);
    const std::string path = std::string(folder) + "orvenic-dib-test.bmp";
    struct Case {
        int bitCount;
        DWORD compression;
        DWORD pixelOffset;
    };
    // The masks of a bit-field bitmap lie before its pixels.
    for (const Case& c : {Case{24, BI_RGB, 54}, Case{16, BI_BITFIELDS, 66}, Case{8, BI_RGB, 54 + 1024}}) {
        HDIB dib = MakeDib(5, 3, c.bitCount, 0, c.compression);
        ASSERT_EQ(dibWriteBMP(path.c_str(), dib), TRUE);
        const std::string bytes = FileBytes(path.c_str());
        const std::size_t block = ::GlobalSize(dib);
        ASSERT_EQ(bytes.size(), block + 14) << c.bitCount;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_EQ(Get32(bytes, 2), DWORD(block + 14));
        EXPECT_EQ(Get32(bytes, 10), c.pixelOffset) << c.bitCount;
        const char* locked = static_cast<const char*>(::GlobalLock(dib));
        EXPECT_EQ(bytes.substr(14), std::string(locked, block));
        ::GlobalUnlock(dib);
        ::GlobalFree(dib);
    }
    cServiceTrap trap;
    HDIB dib = MakeDib(2, 2, 24);
    EXPECT_EQ(dibWriteBMP(path.c_str(), nullptr), FALSE);
    EXPECT_EQ(dibWriteBMP(nullptr, dib), FALSE);
    EXPECT_EQ(dibWriteBMP((std::string(folder) + "no such folder\\x.bmp").c_str(), dib), FALSE);
    ASSERT_EQ(trap.boxes().size(), 3u);
    EXPECT_EQ(trap.boxes()[0].text, "dibWrite: No DIB passed!");
    EXPECT_EQ(trap.boxes()[1].text, "dibWrite: No file name found!");
    EXPECT_EQ(trap.boxes()[2].text, "dibWrite: Error while creating file!");
    ::GlobalFree(dib);
    ::DeleteFileA(path.c_str());
}
