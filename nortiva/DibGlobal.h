// What every export shares: the library's boxes, input blocks locked and checked for the length
// of a call, new blocks that are freed unless handed to the caller, and the wait cursor.
#pragma once
#define NORTIVA_BUILD
#include "Nortiva.h"
#include "core/Dib.h"

#include <functional>

extern HINSTANCE g_hNortivaInstance;
extern HWND g_hJpegProgress;

// A box titled "Orvenic Error Message" without owner.
void DibMessage(LPCSTR lpszText);
// The box "<function><suffix>", as most texts are built.
void DibMessage(LPCSTR lpszFunction, LPCSTR lpszSuffix);

// The readers' messages, shown as the library's boxes.
class CDibBoxSink : public dib::MessageSink {
public:
    void Message(const char* text) override { DibMessage(text); }
};

// An input block, locked while the object lives.
class CDibLock {
public:
    explicit CDibLock(HDIB hDib);
    ~CDibLock();
    CDibLock(const CDibLock&) = delete;
    CDibLock& operator=(const CDibLock&) = delete;
    uint8_t* Bytes() const { return m_p; }
    size_t Size() const { return m_size; }

private:
    HDIB m_h;
    uint8_t* m_p;
    size_t m_size;
};

// An input bitmap checked against its block. Open() shows the function's box for a null handle,
// an OS/2 header (lpszOs2 after the name) and a header the block cannot hold.
class CDibIn {
public:
    CDibIn(LPCSTR lpszFunction, HDIB hDib) : m_fn(lpszFunction), m_h(hDib), m_lock(hDib) {}
    bool Open(LPCSTR lpszOs2 = ": No support for OS/2-Bitmaps!");
    const dib::Layout& L() const { return m_l; }
    uint8_t* Bytes() const { return m_lock.Bytes(); }
    UINT BitCount() const { return m_l.header.biBitCount; }
    UINT Compression() const { return m_l.header.biCompression; }
    bool Rle() const { return dib::IsRle(m_l.header.biCompression); }
    // Shows "<function><suffix>" and returns false, for refusals.
    bool Refuse(LPCSTR lpszSuffix) const;

private:
    LPCSTR m_fn;
    HDIB m_h;
    CDibLock m_lock;
    dib::Layout m_l{};
};

// A new block: zero-filled, movable, locked while filled, freed unless Detach hands it over.
class CDibOut : public dib::BlockAllocator {
public:
    CDibOut() : m_h(nullptr), m_p(nullptr) {}
    ~CDibOut() override;
    CDibOut(const CDibOut&) = delete;
    CDibOut& operator=(const CDibOut&) = delete;
    uint8_t* Allocate(uint64_t bytes) override;
    uint8_t* Bytes() const { return m_p; }
    HDIB Detach();

private:
    HGLOBAL m_h;
    uint8_t* m_p;
};

// Allocates a block for a bitmap with this header and writes the header; false when the block
// cannot be had.
bool DibAllocate(const dib::InfoHeader& h, CDibOut& out, dib::Layout& l);
// Makes a bitmap with this header and lets fill write the rest; shows
// "<function>: Not enough memory for DIB!" (or lpszNoMemory) when the block cannot be had.
HDIB DibMake(LPCSTR lpszFunction, const dib::InfoHeader& h,
             const std::function<void(const dib::Layout&, uint8_t*)>& fill, LPCSTR lpszNoMemory = nullptr);

// The wait cursor while alive, the arrow after.
class CDibWaitCursor {
public:
    CDibWaitCursor() { SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT))); }
    ~CDibWaitCursor() { SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW))); }
};

// Members that other files of the library call.
HDIB dibReadGIF(LPCSTR lpszFile);
HDIB dibReadJPG(LPCSTR lpszFile, BOOL bProgress);
HDIB _DIB24To1(HDIB hDib);
HDIB _DIB24To4(HDIB hDib);
