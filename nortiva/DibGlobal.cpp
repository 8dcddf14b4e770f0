#include "DibGlobal.h"

#include "fw.h"

HINSTANCE g_hNortivaInstance;
HWND g_hJpegProgress;

void DibMessage(LPCSTR lpszText) { AfxShowMessageBox(nullptr, lpszText, "Orvenic Error Message", MB_OK | MB_SETFOREGROUND); }

void DibMessage(LPCSTR lpszFunction, LPCSTR lpszSuffix)
{
    CString text(lpszFunction);
    text += lpszSuffix;
    DibMessage(text);
}

CDibLock::CDibLock(HDIB hDib) : m_h(hDib), m_p(nullptr), m_size(0)
{
    if (m_h != nullptr && (m_p = static_cast<uint8_t*>(GlobalLock(m_h))) != nullptr)
        m_size = GlobalSize(m_h);
}

CDibLock::~CDibLock()
{
    if (m_p != nullptr)
        GlobalUnlock(m_h);
}

bool CDibIn::Open(LPCSTR lpszOs2)
{
    if (m_h == nullptr)
        return Refuse(": No DIB passed!");
    dib::Check check = dib::Inspect(Bytes(), m_lock.Size(), m_l);
    if (check == dib::Check::Ok)
        return true;
    if (check == dib::Check::Os2)
        return Refuse(lpszOs2);
    // A block shorter than its header claims, or a header no function can read.
    return Refuse(": Not a valid DIB!");
}

bool CDibIn::Refuse(LPCSTR lpszSuffix) const
{
    DibMessage(m_fn, lpszSuffix);
    return false;
}

CDibOut::~CDibOut()
{
    if (m_h != nullptr) {
        GlobalUnlock(m_h);
        GlobalFree(m_h);
    }
}

uint8_t* CDibOut::Allocate(uint64_t bytes)
{
    if (m_h != nullptr || bytes > dib::kMaxBlockBytes)
        return nullptr;
    m_h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, SIZE_T(bytes));
    if (m_h == nullptr)
        return nullptr;
    m_p = static_cast<uint8_t*>(GlobalLock(m_h));
    if (m_p == nullptr) {
        GlobalFree(m_h);
        m_h = nullptr;
    }
    return m_p;
}

HDIB CDibOut::Detach()
{
    HDIB h = m_h;
    if (h != nullptr)
        GlobalUnlock(h);
    m_h = nullptr;
    m_p = nullptr;
    return h;
}

bool DibAllocate(const dib::InfoHeader& h, CDibOut& out, dib::Layout& l)
{
    uint64_t bytes = 0;
    if (dib::InspectHeader(h, l) != dib::Check::Ok || !dib::AddSize(l.bitsOffset, l.imageBytes, bytes) ||
        out.Allocate(bytes) == nullptr)
        return false;
    dib::WriteHeader(out.Bytes(), h);
    return true;
}

HDIB DibMake(LPCSTR lpszFunction, const dib::InfoHeader& h,
             const std::function<void(const dib::Layout&, uint8_t*)>& fill, LPCSTR lpszNoMemory)
{
    dib::Layout l;
    CDibOut out;
    if (!DibAllocate(h, out, l)) {
        if (lpszNoMemory != nullptr)
            DibMessage(lpszNoMemory);
        else
            DibMessage(lpszFunction, ": Not enough memory for DIB!");
        return nullptr;
    }
    fill(l, out.Bytes());
    return out.Detach();
}
