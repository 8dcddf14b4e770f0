// The library's own copy of the bitmap routines it needs, on packed device-independent bitmaps
// in movable global memory blocks (HDIB). Their messages are the library's boxes.
#pragma once
#include <windows.h>

#include "core/Dib.h"

typedef HGLOBAL HDIB;

// A caller's bitmap, locked while the object lives and checked against its block before any of
// it is read.
class cDibBlock {
public:
    explicit cDibBlock(HDIB dib);
    ~cDibBlock();
    cDibBlock(const cDibBlock&) = delete;
    cDibBlock& operator=(const cDibBlock&) = delete;

    // The whole bitmap lies inside the block and has a form the library reads.
    bool ok() const { return m_check == dib::Check::Ok; }
    // The block holds at least the 40 header bytes.
    bool hasHeader() const { return m_pBytes != nullptr && m_nSize >= dib::kInfoHeaderSize; }
    dib::Check check() const { return m_check; }
    const dib::Layout& layout() const { return m_layout; }
    uint8_t* bytes() const { return m_pBytes; }
    std::size_t size() const { return m_nSize; }
    // With ok() only.
    uint8_t* bits() const { return m_pBytes + m_layout.bitsOffset; }
    const BITMAPINFO* info() const { return reinterpret_cast<const BITMAPINFO*>(m_pBytes); }

private:
    HDIB m_hDib;
    uint8_t* m_pBytes = nullptr;
    std::size_t m_nSize = 0;
    dib::Check m_check = dib::Check::Invalid;
    dib::Layout m_layout = {};
};

// A new bitmap of the device-dependent one through the screen DC; every failure ends the process
// through FatalError. The block is the caller's.
HDIB dibDDBToDIB(HBITMAP bitmap, HPALETTE palette, int bitCount, int compression);
// A device-dependent bitmap of the screen made from the DIB, or null; the bitmap is the caller's.
HBITMAP dibDIBToDDB(HDIB dib, HPALETTE palette);
// The pixel bits after the header, colour table and masks at header; null when the 40 header
// bytes cannot be read.
void* dibGetBits(void* header);
// The header's bit count, 0 without a bitmap.
int dibGetBitPerPixel(HDIB dib);
// Draws the whole bitmap stretched into the rectangle of dc; 1, or 0 after a message.
BOOL dibStretchDDB(HDC dc, HBITMAP bitmap, HPALETTE palette, int x, int y, int width, int height);
// Writes the DIB as a BMP file at path (GBK); TRUE when the whole block was written.
BOOL dibWriteBMP(const char* path, HDIB dib);
