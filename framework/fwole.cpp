#include "fwole.h"
#include "fwapp.h"
#include "fwstate.h"
#include "fwtext.h"

#include <commctrl.h>
#include <shlobj.h>

#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

IMPLEMENT_DYNAMIC(COleDataSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDropSource, CCmdTarget)
IMPLEMENT_DYNAMIC(COleDropTarget, CCmdTarget)

namespace {
thread_local int t_nOleInit; // successful OleInitialize calls of AfxOleInit on this thread

// A copy of a block of another owner, or null.
HGLOBAL CopyBlock(HGLOBAL hSource)
{
    SIZE_T size = hSource != nullptr ? ::GlobalSize(hSource) : 0;
    const void* p = size > 0 ? ::GlobalLock(hSource) : nullptr;
    if (p == nullptr)
        return nullptr;
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, size);
    void* q = hCopy != nullptr ? ::GlobalLock(hCopy) : nullptr;
    if (q != nullptr) {
        memcpy(q, p, size);
        ::GlobalUnlock(hCopy);
    } else if (hCopy != nullptr) {
        ::GlobalFree(hCopy);
        hCopy = nullptr;
    }
    ::GlobalUnlock(hSource);
    return hCopy;
}

HGLOBAL BlockOf(const void* p, size_t n)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, n > 0 ? n : 1);
    void* q = h != nullptr ? ::GlobalLock(h) : nullptr;
    if (q == nullptr) {
        if (h != nullptr)
            ::GlobalFree(h);
        return nullptr;
    }
    memcpy(q, p, n);
    ::GlobalUnlock(h);
    return h;
}

// The text of a block up to its first NUL (or its end: a block may lack one).
std::string NarrowTextOf(HGLOBAL h)
{
    SIZE_T size = ::GlobalSize(h);
    const char* p = static_cast<const char*>(::GlobalLock(h));
    if (p == nullptr)
        return std::string();
    std::string s(p, strnlen(p, size));
    ::GlobalUnlock(h);
    return s;
}

std::wstring WideTextOf(HGLOBAL h)
{
    SIZE_T n = ::GlobalSize(h) / sizeof(wchar_t);
    const wchar_t* p = static_cast<const wchar_t*>(::GlobalLock(h));
    if (p == nullptr)
        return std::wstring();
    std::wstring s(p, wcsnlen(p, n));
    ::GlobalUnlock(h);
    return s;
}

FORMATETC FormatOf(CLIPFORMAT cf, LPFORMATETC lpFormatEtc)
{
    if (lpFormatEtc != nullptr)
        return *lpFormatEtc;
    FORMATETC fe = {cf, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
    return fe;
}

// What the target may answer within what the source allows: a move that is not allowed
// becomes a copy when that is.
DROPEFFECT FilterEffect(DROPEFFECT answer, DROPEFFECT allowed)
{
    DROPEFFECT scroll = answer & DROPEFFECT_SCROLL;
    answer &= ~DROPEFFECT_SCROLL;
    if ((answer & DROPEFFECT_MOVE) && !(allowed & DROPEFFECT_MOVE))
        answer = (answer & ~DROPEFFECT_MOVE) | DROPEFFECT_COPY;
    answer &= allowed;
    // One effect only, in the order a user expects.
    if (answer & DROPEFFECT_MOVE)
        answer = DROPEFFECT_MOVE;
    else if (answer & DROPEFFECT_COPY)
        answer = DROPEFFECT_COPY;
    else if (answer & DROPEFFECT_LINK)
        answer = DROPEFFECT_LINK;
    return answer | scroll;
}

COleDataSource* g_pClipboardOwner; // this thread's source on the clipboard
} // namespace

// IUnknown of an object with one interface: the last Release ends it (OnFinalRelease).
template <class I, const IID* piid> class CUnknownOf : public I {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override
    {
        if (ppv == nullptr)
            return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, *piid)) {
            *ppv = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)::InterlockedIncrement(&m_nRef); }
    STDMETHODIMP_(ULONG) Release() override
    {
        LONG n = ::InterlockedDecrement(&m_nRef);
        if (n == 0)
            OnFinalRelease();
        return (ULONG)n;
    }

protected:
    virtual ~CUnknownOf() = default;
    virtual void OnFinalRelease() { delete this; }
    LONG m_nRef = 1;
};

BOOL AFXAPI AfxOleInit()
{
    if (t_nOleInit > 0)
        return TRUE;
    HRESULT hr = ::OleInitialize(nullptr);
    if (FAILED(hr))
        return FALSE;
    ++t_nOleInit;
    return TRUE;
}

BOOL AFXAPI AfxOleIsInitialized() { return t_nOleInit > 0; }

void AFXAPI AfxOleTerm()
{
    for (; t_nOleInit > 0; --t_nOleInit)
        ::OleUninitialize();
}

// ---------------------------------------------------------------- the source's data object

class CDataSourceObject : public CUnknownOf<IDataObject, &IID_IDataObject> {
public:
    explicit CDataSourceObject(COleDataSource* pOwner) : m_pOwner(pOwner), m_bOwnsOwner(false) {}

    struct Entry {
        FORMATETC fe;
        HGLOBAL hGlobal;
        bool bDerived; // made here from another format, not given by the program
    };
    std::vector<Entry> m_entries;

    Entry* Lookup(CLIPFORMAT cf)
    {
        for (Entry& e : m_entries)
            if (e.fe.cfFormat == cf)
                return &e;
        return nullptr;
    }

    void Cache(const FORMATETC& fe, HGLOBAL hGlobal, bool bDerived)
    {
        if (Entry* e = Lookup(fe.cfFormat)) {
            if (e->hGlobal != hGlobal)
                ::GlobalFree(e->hGlobal);
            *e = {fe, hGlobal, bDerived};
            return;
        }
        m_entries.push_back({fe, hGlobal, bDerived});
    }

    void Empty()
    {
        for (Entry& e : m_entries)
            ::GlobalFree(e.hGlobal);
        m_entries.clear();
    }

    const Entry* Find(const FORMATETC* pfe) const
    {
        if (pfe == nullptr || !(pfe->tymed & TYMED_HGLOBAL) || pfe->dwAspect != DVASPECT_CONTENT)
            return nullptr;
        for (const Entry& e : m_entries)
            if (e.fe.cfFormat == pfe->cfFormat)
                return &e;
        return nullptr;
    }

    // The clipboard took the source: its last reference deletes the C++ object too.
    void HandOver() { m_bOwnsOwner = true; }
    void OwnerGone() { m_pOwner = nullptr; }

    // IDataObject
    STDMETHODIMP GetData(FORMATETC* pfe, STGMEDIUM* pMedium) override
    {
        if (pMedium == nullptr)
            return E_POINTER;
        const Entry* e = Find(pfe);
        if (e == nullptr)
            return DV_E_FORMATETC;
        HGLOBAL h = CopyBlock(e->hGlobal);
        if (h == nullptr)
            return E_OUTOFMEMORY;
        pMedium->tymed = TYMED_HGLOBAL;
        pMedium->hGlobal = h;
        pMedium->pUnkForRelease = nullptr;
        return S_OK;
    }
    STDMETHODIMP GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    STDMETHODIMP QueryGetData(FORMATETC* pfe) override { return Find(pfe) != nullptr ? S_OK : DV_E_FORMATETC; }
    STDMETHODIMP GetCanonicalFormatEtc(FORMATETC*, FORMATETC* pOut) override
    {
        if (pOut != nullptr)
            pOut->ptd = nullptr;
        return DATA_S_SAMEFORMATETC;
    }
    STDMETHODIMP SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP EnumFormatEtc(DWORD dwDirection, IEnumFORMATETC** ppEnum) override
    {
        if (ppEnum == nullptr)
            return E_POINTER;
        *ppEnum = nullptr;
        if (dwDirection != DATADIR_GET)
            return E_NOTIMPL;
        std::vector<FORMATETC> formats;
        for (const Entry& e : m_entries)
            formats.push_back(e.fe);
        return ::SHCreateStdEnumFmtEtc((UINT)formats.size(), formats.empty() ? nullptr : formats.data(), ppEnum);
    }
    STDMETHODIMP DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    STDMETHODIMP EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    void OnFinalRelease() override
    {
        COleDataSource* pOwner = m_bOwnsOwner ? m_pOwner : nullptr;
        if (pOwner != nullptr) {
            if (g_pClipboardOwner == pOwner)
                g_pClipboardOwner = nullptr;
            pOwner->m_pObject = nullptr; // its destructor must not release us again
            delete pOwner;
        }
        Empty();
        delete this;
    }
    COleDataSource* m_pOwner;
    bool m_bOwnsOwner;
};

// ---------------------------------------------------------------- COleDataSource

COleDataSource::COleDataSource() : m_pObject(new CDataSourceObject(this)) {}

COleDataSource::~COleDataSource()
{
    if (g_pClipboardOwner == this)
        g_pClipboardOwner = nullptr;
    if (m_pObject != nullptr) {
        m_pObject->OwnerGone();
        m_pObject->Release();
    }
}

void COleDataSource::CacheGlobalData(CLIPFORMAT cfFormat, HGLOBAL hGlobal, LPFORMATETC lpFormatEtc)
{
    if (m_pObject == nullptr || hGlobal == nullptr)
        return;
    FORMATETC fe = FormatOf(cfFormat, lpFormatEtc);
    fe.tymed = TYMED_HGLOBAL;
    m_pObject->Cache(fe, hGlobal, false);
    // Other programs read the text in their own code page: the UTF-16 form keeps its meaning.
    // One the program gave itself stays.
    CDataSourceObject::Entry* pWide = m_pObject->Lookup(CF_UNICODETEXT);
    if (cfFormat == CF_TEXT && (pWide == nullptr || pWide->bDerived)) {
        std::string text = NarrowTextOf(hGlobal);
        std::wstring wide = AfxGbkToWide(text.c_str(), (int)text.size());
        HGLOBAL hWide = BlockOf(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        if (hWide != nullptr) {
            FORMATETC feWide = {CF_UNICODETEXT, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
            m_pObject->Cache(feWide, hWide, true);
        }
    }
}

void COleDataSource::Empty()
{
    if (m_pObject != nullptr)
        m_pObject->Empty();
}

LPDATAOBJECT COleDataSource::GetDataObject() const { return m_pObject; }

void COleDataSource::SetClipboard()
{
    if (m_pObject == nullptr || g_pClipboardOwner == this)
        return;
    if (FAILED(::OleSetClipboard(m_pObject))) {
        delete this; // the caller handed it over either way
        return;
    }
    g_pClipboardOwner = this;
    m_pObject->HandOver();
    // The clipboard holds its own reference now; ours goes.
    CDataSourceObject* pObject = m_pObject;
    pObject->Release();
}

void PASCAL COleDataSource::FlushClipboard()
{
    if (g_pClipboardOwner != nullptr)
        ::OleFlushClipboard();
}

COleDataSource* PASCAL COleDataSource::GetClipboardOwner()
{
    if (g_pClipboardOwner != nullptr && ::OleIsCurrentClipboard(g_pClipboardOwner->m_pObject) != S_OK)
        return nullptr;
    return g_pClipboardOwner;
}

// ---------------------------------------------------------------- drag source

COleDropSource::COleDropSource() : m_bDragStarted(FALSE), m_dwButtonDrop(MK_LBUTTON) {}

UINT COleDropSource::nDragDelay = 200;

SCODE COleDropSource::QueryContinueDrag(BOOL bEscapePressed, DWORD dwKeyState)
{
    if (bEscapePressed)
        return DRAGDROP_S_CANCEL;
    // The other button pressed as well cancels, as in the system's own drags.
    DWORD other = m_dwButtonDrop == MK_LBUTTON ? MK_RBUTTON : MK_LBUTTON;
    if (dwKeyState & other)
        return DRAGDROP_S_CANCEL;
    if (!(dwKeyState & m_dwButtonDrop))
        return DRAGDROP_S_DROP;
    return S_OK;
}

SCODE COleDropSource::GiveFeedback(DROPEFFECT) { return DRAGDROP_S_USEDEFAULTCURSORS; }

BOOL COleDropSource::OnBeginDrag(CWnd* pWnd)
{
    m_bDragStarted = FALSE;
    HWND hCapture = pWnd != nullptr ? pWnd->m_hWnd : nullptr;
    if (hCapture != nullptr)
        ::SetCapture(hCapture);
    DWORD dwStart = ::GetTickCount();
    BOOL bStart = FALSE;
    for (;;) {
        POINT pt;
        ::GetCursorPos(&pt);
        if (!m_rectStartDrag.PtInRect(pt) || ::GetTickCount() - dwStart >= nDragDelay) {
            bStart = TRUE;
            break;
        }
        int vk = m_dwButtonDrop == MK_RBUTTON ? VK_RBUTTON : VK_LBUTTON;
        if (!(::GetAsyncKeyState(vk) & 0x8000) || (::GetAsyncKeyState(VK_ESCAPE) & 0x8000))
            break;
        MSG msg;
        if (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                ::PostQuitMessage((int)msg.wParam);
                break;
            }
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
            AfxRethrowPendingException();
        } else {
            ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
    }
    if (hCapture != nullptr && ::GetCapture() == hCapture)
        ::ReleaseCapture();
    m_bDragStarted = bStart;
    return bStart;
}

namespace {
class CDropSourceObject : public CUnknownOf<IDropSource, &IID_IDropSource> {
public:
    explicit CDropSourceObject(COleDropSource* p) : m_p(p) {}
    ~CDropSourceObject() override = default;
    STDMETHODIMP QueryContinueDrag(BOOL fEscapePressed, DWORD grfKeyState) override
    {
        return Guard([&] { return m_p->QueryContinueDrag(fEscapePressed, grfKeyState); }, DRAGDROP_S_CANCEL);
    }
    STDMETHODIMP GiveFeedback(DWORD dwEffect) override
    {
        return Guard([&] { return m_p->GiveFeedback(dwEffect); }, DRAGDROP_S_USEDEFAULTCURSORS);
    }

    // The system's drag loop lies between here and the program: nothing may unwind through it.
    template <class F> HRESULT Guard(F f, HRESULT hrFailed)
    {
        try {
            return f();
        } catch (...) {
            if (!AfxReportCurrentException() && !AfxGetThreadState()->pending)
                AfxGetThreadState()->pending = std::current_exception();
            return hrFailed;
        }
    }

private:
    void OnFinalRelease() override {} // lives on the caller's stack
    COleDropSource* m_p;
};
} // namespace

DROPEFFECT COleDataSource::DoDragDrop(DWORD dwEffects, LPCRECT lpRectStartDrag, COleDropSource* pDropSource)
{
    if (m_pObject == nullptr)
        return DROPEFFECT_NONE;
    COleDropSource defaultSource;
    COleDropSource* pSource = pDropSource != nullptr ? pDropSource : &defaultSource;
    pSource->m_dwButtonDrop = (::GetAsyncKeyState(VK_RBUTTON) & 0x8000) && !(::GetAsyncKeyState(VK_LBUTTON) & 0x8000)
                                  ? MK_RBUTTON
                                  : MK_LBUTTON;
    if (lpRectStartDrag != nullptr) {
        pSource->m_rectStartDrag = *lpRectStartDrag;
        if (!pSource->OnBeginDrag(CWnd::GetCapture()))
            return DROPEFFECT_NONE;
    }
    CDropSourceObject source(pSource);
    DWORD dwEffect = DROPEFFECT_NONE;
    HRESULT hr = ::DoDragDrop(m_pObject, &source, dwEffects, &dwEffect);
    AfxRethrowPendingException();
    return hr == DRAGDROP_S_DROP ? dwEffect : DROPEFFECT_NONE;
}

// ---------------------------------------------------------------- COleDataObject

COleDataObject::COleDataObject() : m_lpDataObject(nullptr), m_bAutoRelease(TRUE), m_lpEnumerator(nullptr) {}

COleDataObject::~COleDataObject() { Release(); }

void COleDataObject::Attach(LPDATAOBJECT lpDataObject, BOOL bAutoRelease)
{
    Release();
    m_lpDataObject = lpDataObject;
    m_bAutoRelease = bAutoRelease;
}

LPDATAOBJECT COleDataObject::Detach()
{
    if (m_lpEnumerator != nullptr) {
        m_lpEnumerator->Release();
        m_lpEnumerator = nullptr;
    }
    LPDATAOBJECT p = m_lpDataObject;
    m_lpDataObject = nullptr;
    return p;
}

void COleDataObject::Release()
{
    LPDATAOBJECT p = Detach();
    if (p != nullptr && m_bAutoRelease)
        p->Release();
}

BOOL COleDataObject::AttachClipboard()
{
    Release();
    LPDATAOBJECT p = nullptr;
    if (FAILED(::OleGetClipboard(&p)) || p == nullptr)
        return FALSE;
    Attach(p, TRUE);
    return TRUE;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == nullptr)
        return FALSE;
    FORMATETC fe = FormatOf(cfFormat, lpFormatEtc);
    if (m_lpDataObject->QueryGetData(&fe) == S_OK)
        return TRUE;
    if (cfFormat == CF_TEXT) {
        FORMATETC wide = FormatOf(CF_UNICODETEXT, nullptr);
        return m_lpDataObject->QueryGetData(&wide) == S_OK;
    }
    return FALSE;
}

BOOL COleDataObject::GetData(CLIPFORMAT cfFormat, LPSTGMEDIUM lpStgMedium, LPFORMATETC lpFormatEtc)
{
    if (m_lpDataObject == nullptr || lpStgMedium == nullptr)
        return FALSE;
    FORMATETC fe = FormatOf(cfFormat, lpFormatEtc);
    memset(lpStgMedium, 0, sizeof(*lpStgMedium));
    return SUCCEEDED(m_lpDataObject->GetData(&fe, lpStgMedium));
}

namespace {
// The block of a medium as one the caller owns, or null.
HGLOBAL TakeGlobal(STGMEDIUM& medium)
{
    HGLOBAL h = nullptr;
    if (medium.tymed == TYMED_HGLOBAL)
        h = medium.pUnkForRelease == nullptr ? medium.hGlobal : CopyBlock(medium.hGlobal);
    if (h != medium.hGlobal || medium.tymed != TYMED_HGLOBAL)
        ::ReleaseStgMedium(&medium);
    return h;
}
} // namespace

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat, LPFORMATETC lpFormatEtc)
{
    if (cfFormat == CF_TEXT && lpFormatEtc == nullptr)
        return GetTextAsGbk();
    STGMEDIUM medium;
    if (!GetData(cfFormat, &medium, lpFormatEtc))
        return nullptr;
    return TakeGlobal(medium);
}

HGLOBAL COleDataObject::GetTextAsGbk()
{
    STGMEDIUM medium;
    std::string text;
    bool bHave = false;
    if (GetData(CF_UNICODETEXT, &medium)) {
        if (HGLOBAL h = TakeGlobal(medium)) {
            std::wstring wide = WideTextOf(h);
            ::GlobalFree(h);
            text = AfxWideToGbk(wide.c_str(), (int)wide.size());
            bHave = true;
        }
    }
    if (!bHave && GetData(CF_TEXT, &medium)) {
        if (HGLOBAL h = TakeGlobal(medium)) {
            text = NarrowTextOf(h);
            ::GlobalFree(h);
            bHave = true;
            // Text of another code page says so by its locale.
            STGMEDIUM locale;
            if (GetData(CF_LOCALE, &locale)) {
                if (HGLOBAL hLocale = TakeGlobal(locale)) {
                    LCID lcid = 0;
                    if (::GlobalSize(hLocale) >= sizeof(LCID)) {
                        if (const LCID* p = static_cast<const LCID*>(::GlobalLock(hLocale))) {
                            lcid = *p;
                            ::GlobalUnlock(hLocale);
                        }
                    }
                    ::GlobalFree(hLocale);
                    wchar_t cp[8] = {};
                    UINT nCodePage = 0;
                    if (lcid != 0 && ::GetLocaleInfoW(lcid, LOCALE_IDEFAULTANSICODEPAGE, cp, 8) > 0)
                        nCodePage = (UINT)_wtoi(cp);
                    if (nCodePage != 0 && nCodePage != AFX_GBK_CODEPAGE) {
                        int n = ::MultiByteToWideChar(nCodePage, 0, text.data(), (int)text.size(), nullptr, 0);
                        std::wstring wide((size_t)(n > 0 ? n : 0), L'\0');
                        if (n > 0)
                            ::MultiByteToWideChar(nCodePage, 0, text.data(), (int)text.size(), &wide[0], n);
                        text = AfxWideToGbk(wide.c_str(), (int)wide.size());
                    }
                }
            }
        }
    }
    if (!bHave)
        return nullptr;
    return BlockOf(text.c_str(), text.size() + 1);
}

void COleDataObject::BeginEnumFormats()
{
    if (m_lpEnumerator != nullptr) {
        m_lpEnumerator->Release();
        m_lpEnumerator = nullptr;
    }
    if (m_lpDataObject != nullptr)
        m_lpDataObject->EnumFormatEtc(DATADIR_GET, &m_lpEnumerator);
}

BOOL COleDataObject::GetNextFormat(LPFORMATETC lpFormatEtc)
{
    if (m_lpEnumerator == nullptr || lpFormatEtc == nullptr)
        return FALSE;
    ULONG n = 0;
    if (m_lpEnumerator->Next(1, lpFormatEtc, &n) != S_OK || n != 1)
        return FALSE;
    if (lpFormatEtc->ptd != nullptr) {
        ::CoTaskMemFree(lpFormatEtc->ptd);
        lpFormatEtc->ptd = nullptr;
    }
    return TRUE;
}

// ---------------------------------------------------------------- drop target

class CDropTargetObject : public CUnknownOf<IDropTarget, &IID_IDropTarget> {
public:
    explicit CDropTargetObject(COleDropTarget* p) : m_p(p), m_dwAllowed(DROPEFFECT_NONE) {}
    void TargetGone() { m_p = nullptr; }

    STDMETHODIMP DragEnter(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        m_data.Attach(pDataObj, FALSE);
        m_dwAllowed = pdwEffect != nullptr ? *pdwEffect : DROPEFFECT_NONE;
        return Answer(pdwEffect, [&](CWnd* pWnd, CPoint point) {
            m_p->m_dwScrollStart = 0;
            DROPEFFECT scroll = m_p->OnDragScroll(pWnd, grfKeyState, point);
            if (scroll & DROPEFFECT_SCROLL)
                return scroll;
            return m_p->OnDragEnter(pWnd, &m_data, grfKeyState, point);
        }, pt);
    }
    STDMETHODIMP DragOver(DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        if (pdwEffect != nullptr)
            m_dwAllowed = *pdwEffect;
        return Answer(pdwEffect, [&](CWnd* pWnd, CPoint point) {
            DROPEFFECT scroll = m_p->OnDragScroll(pWnd, grfKeyState, point);
            if (scroll & DROPEFFECT_SCROLL)
                return scroll;
            return m_p->OnDragOver(pWnd, &m_data, grfKeyState, point);
        }, pt);
    }
    STDMETHODIMP DragLeave() override
    {
        HRESULT hr = S_OK;
        if (CWnd* pWnd = Window()) {
            Guard([&] {
                m_p->m_dwScrollStart = 0;
                m_p->OnDragLeave(pWnd);
            });
        }
        m_data.Release();
        return hr;
    }
    STDMETHODIMP Drop(IDataObject* pDataObj, DWORD grfKeyState, POINTL pt, DWORD* pdwEffect) override
    {
        m_data.Attach(pDataObj, FALSE);
        DWORD dwAllowed = pdwEffect != nullptr ? *pdwEffect : DROPEFFECT_NONE;
        DROPEFFECT done = DROPEFFECT_NONE;
        if (CWnd* pWnd = Window()) {
            CPoint point(pt.x, pt.y);
            pWnd->ScreenToClient(&point);
            Guard([&] {
                m_p->m_dwScrollStart = 0;
                DROPEFFECT effect = FilterEffect(m_p->OnDragOver(pWnd, &m_data, grfKeyState, point), dwAllowed) &
                                    ~DROPEFFECT_SCROLL;
                if (effect != DROPEFFECT_NONE) {
                    if (m_p->OnDrop(pWnd, &m_data, effect, point))
                        done = effect;
                } else {
                    m_p->OnDragLeave(pWnd);
                }
            });
        }
        m_data.Release();
        if (pdwEffect != nullptr)
            *pdwEffect = done;
        return S_OK;
    }

private:
    ~CDropTargetObject() override = default;

    CWnd* Window() const
    {
        return m_p != nullptr && m_p->m_hWnd != nullptr ? CWnd::FromHandle(m_p->m_hWnd) : nullptr;
    }

    template <class F> HRESULT Answer(DWORD* pdwEffect, F f, POINTL pt)
    {
        DROPEFFECT effect = DROPEFFECT_NONE;
        if (CWnd* pWnd = Window()) {
            CPoint point(pt.x, pt.y);
            pWnd->ScreenToClient(&point);
            Guard([&] { effect = FilterEffect(f(pWnd, point), m_dwAllowed); });
        }
        if (pdwEffect != nullptr)
            *pdwEffect = effect;
        return S_OK;
    }

    // The system's drag loop lies between here and the program: nothing may unwind through it.
    template <class F> void Guard(F f)
    {
        try {
            f();
        } catch (...) {
            if (!AfxReportCurrentException() && !AfxGetThreadState()->pending)
                AfxGetThreadState()->pending = std::current_exception();
        }
    }

    COleDropTarget* m_p;
    DWORD m_dwAllowed;
    COleDataObject m_data;
};

namespace {
const UINT_PTR kDropTargetSubclass = 0x7444524F; // 'tDRO'
} // namespace

int COleDropTarget::nScrollInset = 11;
UINT COleDropTarget::nScrollDelay = 50;
UINT COleDropTarget::nScrollInterval = 50;

COleDropTarget::COleDropTarget() : m_hWnd(nullptr), m_pObject(nullptr), m_dwScrollStart(0), m_dwLastScroll(0) {}

COleDropTarget::~COleDropTarget() { COleDropTarget::Revoke(); }

BOOL COleDropTarget::Register(CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    CDropTargetObject* pObject = new CDropTargetObject(this);
    HRESULT hr = ::RegisterDragDrop(pWnd->m_hWnd, pObject);
    if (FAILED(hr)) {
        pObject->TargetGone();
        pObject->Release();
        return FALSE;
    }
    m_pObject = pObject;
    m_hWnd = pWnd->m_hWnd;
    // Revoked when the window goes, whoever destroys it.
    ::SetWindowSubclass(m_hWnd, &COleDropTarget::WindowGone, kDropTargetSubclass, (DWORD_PTR)this);
    return TRUE;
}

void COleDropTarget::Revoke()
{
    if (m_hWnd != nullptr) {
        ::RemoveWindowSubclass(m_hWnd, &COleDropTarget::WindowGone, kDropTargetSubclass);
        ::RevokeDragDrop(m_hWnd);
        m_hWnd = nullptr;
    }
    if (m_pObject != nullptr) {
        m_pObject->TargetGone();
        m_pObject->Release();
        m_pObject = nullptr;
    }
}

LRESULT CALLBACK COleDropTarget::WindowGone(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                            DWORD_PTR dwRefData)
{
    if (nMsg == WM_NCDESTROY) {
        COleDropTarget* p = reinterpret_cast<COleDropTarget*>(dwRefData);
        if (p->m_hWnd == hWnd)
            p->Revoke();
    }
    return ::DefSubclassProc(hWnd, nMsg, wParam, lParam);
}

DROPEFFECT COleDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
DROPEFFECT COleDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD, CPoint) { return DROPEFFECT_NONE; }
BOOL COleDropTarget::OnDrop(CWnd*, COleDataObject*, DROPEFFECT, CPoint) { return FALSE; }
void COleDropTarget::OnDragLeave(CWnd*) {}

DROPEFFECT COleDropTarget::OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point)
{
    DWORD style = pWnd->GetStyle();
    CRect rc;
    pWnd->GetClientRect(&rc);
    CRect inner = rc;
    inner.InflateRect(-nScrollInset, -nScrollInset);
    UINT nHorz = 0xFFFF, nVert = 0xFFFF;
    if (rc.PtInRect(point) && !inner.PtInRect(point)) {
        if ((style & WS_VSCROLL) && point.y < inner.top)
            nVert = SB_LINEUP;
        else if ((style & WS_VSCROLL) && point.y >= inner.bottom)
            nVert = SB_LINEDOWN;
        if ((style & WS_HSCROLL) && point.x < inner.left)
            nHorz = SB_LINELEFT;
        else if ((style & WS_HSCROLL) && point.x >= inner.right)
            nHorz = SB_LINERIGHT;
    }
    if (nHorz == 0xFFFF && nVert == 0xFFFF) {
        m_dwScrollStart = 0;
        return DROPEFFECT_NONE;
    }
    DWORD now = ::GetTickCount();
    if (m_dwScrollStart == 0) {
        m_dwScrollStart = now != 0 ? now : 1;
        m_dwLastScroll = 0;
    }
    if (now - m_dwScrollStart >= nScrollDelay && (m_dwLastScroll == 0 || now - m_dwLastScroll >= nScrollInterval)) {
        m_dwLastScroll = now != 0 ? now : 1;
        if (nVert != 0xFFFF)
            pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(nVert, 0), 0);
        if (nHorz != 0xFFFF)
            pWnd->SendMessage(WM_HSCROLL, MAKEWPARAM(nHorz, 0), 0);
        pWnd->UpdateWindow();
    }
    return DROPEFFECT_SCROLL | ((dwKeyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE);
}
