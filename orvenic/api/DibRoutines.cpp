#include "api/DibRoutines.h"

#include "api/ExportFrame.h"
#include "core/BmpFile.h"

#include <cstdio>

namespace {

// Selects and realises a palette in a DC while alive; null leaves the DC alone.
class cPaletteIn {
public:
    cPaletteIn(HDC dc, HPALETTE palette) : m_hDC(dc)
    {
        if (palette != nullptr) {
            m_hOld = ::SelectPalette(dc, palette, FALSE);
            ::RealizePalette(dc);
        }
    }
    ~cPaletteIn()
    {
        if (m_hOld != nullptr)
            ::SelectPalette(m_hDC, m_hOld, FALSE);
    }
    cPaletteIn(const cPaletteIn&) = delete;
    cPaletteIn& operator=(const cPaletteIn&) = delete;

private:
    HDC m_hDC;
    HPALETTE m_hOld = nullptr;
};

class cScreenDC {
public:
    cScreenDC() : m_hDC(::GetDC(nullptr)) {}
    ~cScreenDC() { ::ReleaseDC(nullptr, m_hDC); }
    cScreenDC(const cScreenDC&) = delete;
    cScreenDC& operator=(const cScreenDC&) = delete;
    HDC dc() const { return m_hDC; }

private:
    HDC m_hDC;
};

BOOL refuse(const char* text)
{
    orvErrorMessage(text);
    return FALSE;
}

} // namespace

cDibBlock::cDibBlock(HDIB dib) : m_hDib(dib)
{
    if (dib == nullptr)
        return;
    // A handle that was freed or never was one locks to nothing.
    m_pBytes = static_cast<uint8_t*>(::GlobalLock(dib));
    if (m_pBytes == nullptr)
        return;
    m_nSize = ::GlobalSize(dib);
    m_check = dib::Inspect(m_pBytes, m_nSize, m_layout);
}

cDibBlock::~cDibBlock()
{
    if (m_pBytes != nullptr)
        ::GlobalUnlock(m_hDib);
}

HDIB dibDDBToDIB(HBITMAP bitmap, HPALETTE palette, int bitCount, int compression)
{
    BITMAP bm = {};
    if (bitmap == nullptr || ::GetObjectA(bitmap, sizeof bm, &bm) == 0)
        FatalError("dibDDBToDIB: No DDB passed!");
    if (palette == nullptr)
        palette = static_cast<HPALETTE>(::GetStockObject(DEFAULT_PALETTE));
    dib::InfoHeader header = {};
    dib::Layout layout = {};
    if (bitCount < 1 || bitCount > 32)
        FatalError("dibDDBToDIB: Error in GetDIBits during data transfer!");
    header = dib::MakeHeader(bm.bmWidth, bm.bmHeight, uint16_t(bitCount), uint32_t(compression), 0, 0);
    header.biSizeImage = 0;
    const dib::Check check = dib::InspectHeader(header, layout);
    if (check == dib::Check::TooLarge)
        FatalError("dibDDBToDIB: Not enough memory for DIB!");
    if (check != dib::Check::Ok)
        FatalError("dibDDBToDIB: Error in GetDIBits during data transfer!");
    header.biClrUsed = layout.colors;

    cScreenDC screen;
    cPaletteIn realised(screen.dc(), palette);
    // The system writes the header, table and masks here, not into the block it may not fit.
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colours[256 + 3];
    } info = {};
    std::memcpy(&info.header, &header, sizeof header);
    ::GetDIBits(screen.dc(), bitmap, 0, UINT(bm.bmHeight), nullptr, reinterpret_cast<BITMAPINFO*>(&info),
                DIB_RGB_COLORS);
    const uint64_t rows = layout.stride * layout.height;
    if (info.header.biSizeImage == 0) {
        if (compression != BI_RGB)
            FatalError("dibDDBToDIB: Error in GetDIBits with RLE-DIBs!");
        info.header.biSizeImage = DWORD(rows);
    } else if (!dib::IsRle(header.biCompression) && info.header.biSizeImage < rows) {
        info.header.biSizeImage = DWORD(rows);
    }
    uint64_t total = 0;
    HGLOBAL block = nullptr;
    if (dib::AddSize(layout.bitsOffset, info.header.biSizeImage, total))
        block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(total));
    uint8_t* bytes = block != nullptr ? static_cast<uint8_t*>(::GlobalLock(block)) : nullptr;
    if (bytes == nullptr)
        FatalError("dibDDBToDIB: Not enough memory for DIB!");
    if (::GetDIBits(screen.dc(), bitmap, 0, UINT(bm.bmHeight), bytes + layout.bitsOffset,
                    reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS) == 0)
        FatalError("dibDDBToDIB: Error in GetDIBits during data transfer!");
    // The block keeps the layout it was made for, whatever the system wrote of the counts.
    info.header.biClrUsed = layout.colors;
    info.header.biCompression = header.biCompression;
    std::memcpy(bytes, &info, layout.bitsOffset);
    ::GlobalUnlock(block);
    return block;
}

HBITMAP dibDIBToDDB(HDIB dib, HPALETTE palette)
{
    if (dib == nullptr) {
        refuse("dibDIBToDDB: No DIB passed!");
        return nullptr;
    }
    cDibBlock block(dib);
    if (!block.ok()) {
        refuse("dibDIBToDDB: Not a valid DIB!");
        return nullptr;
    }
    cScreenDC screen;
    cPaletteIn realised(screen.dc(), palette);
    return ::CreateDIBitmap(screen.dc(), &block.info()->bmiHeader, CBM_INIT, block.bits(), block.info(),
                            DIB_RGB_COLORS);
}

void* dibGetBits(void* header)
{
    if (!orvReadableBlock(header, dib::kInfoHeaderSize))
        return nullptr;
    const dib::InfoHeader h = dib::ReadHeader(static_cast<const uint8_t*>(header));
    std::size_t offset = dib::kInfoHeaderSize + 4 * std::size_t(dib::ColorsInPalette(h));
    if (h.biCompression == dib::kBitFields)
        offset += dib::kMasksSize;
    return static_cast<uint8_t*>(header) + offset;
}

int dibGetBitPerPixel(HDIB dib)
{
    cDibBlock block(dib);
    if (!block.hasHeader()) {
        orvErrorMessage("dibGetBitPerPixel: No DIB passed!");
        return 0;
    }
    return dib::ReadHeader(block.bytes()).biBitCount;
}

BOOL dibStretchDDB(HDC dc, HBITMAP bitmap, HPALETTE palette, int x, int y, int width, int height)
{
    if (bitmap == nullptr)
        return refuse("dibStretchDDB: No DDB!");
    HDC memory = ::CreateCompatibleDC(dc);
    if (memory == nullptr)
        return refuse("dibStretchDDB: No memory device context!");
    BITMAP bm = {};
    ::GetObjectA(bitmap, sizeof bm, &bm);
    {
        cPaletteIn target(dc, palette), source(memory, palette);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::SetStretchBltMode(dc, COLORONCOLOR);
        ::StretchBlt(dc, x, y, width, height, memory, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        ::SelectObject(memory, old);
    }
    ::DeleteDC(memory);
    return TRUE;
}

BOOL dibWriteBMP(const char* path, HDIB dib)
{
    if (dib == nullptr)
        return refuse("dibWrite: No DIB passed!");
    if (path == nullptr)
        return refuse("dibWrite: No file name found!");
    cDibBlock block(dib);
    if (!block.hasHeader())
        return refuse("dibWrite: No DIB passed!");
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return refuse("dibWrite: Error while creating file!");
    uint8_t head[dib::kBmpFileHeaderSize];
    dib::MakeBmpFileHeader(block.bytes(), block.size(), head);
    ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));
    DWORD written = 0, more = 0;
    const bool whole = ::WriteFile(file, head, sizeof head, &written, nullptr) && written == sizeof head &&
                       ::WriteFile(file, block.bytes(), DWORD(block.size()), &more, nullptr) &&
                       more == DWORD(block.size());
    ::CloseHandle(file);
    if (!whole)
        return refuse("dibWrite: Error while writing file!");
    ::SetCursor(::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
    return TRUE;
}
