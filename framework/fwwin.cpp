#include "fwwin.h"
#include "fwapp.h"
#include "fwexcept.h"
#include "fwmodule.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"

#include <cstdint>
#include <new>
#include <set>
#include <string>

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

// Handlers are stored as one member pointer type and called as the type their entry names.
#pragma GCC diagnostic ignored "-Wcast-function-type"

#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))

const CWnd CWnd::wndTop(HWND_TOP);
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_DRAWITEM()
    ON_WM_MEASUREITEM()
    ON_WM_INITMENUPOPUP()
END_MESSAGE_MAP()

// ---------------------------------------------------------------- thread state

AFX_THREAD_STATE* AfxGetThreadState()
{
    static thread_local AFX_THREAD_STATE* s_pState;
    if (s_pState == nullptr)
        s_pState = new AFX_THREAD_STATE; // lives as long as the thread
    return s_pState;
}

void AfxRethrowPendingException()
{
    AFX_THREAD_STATE* st = AfxGetThreadState();
    if (st->pending) {
        std::exception_ptr p = st->pending;
        st->pending = nullptr;
        std::rethrow_exception(p);
    }
}

namespace {
// Temporary objects give their handle back before they go, so nothing of Windows is freed.
void ReleaseWnd(CWnd* p) { p->m_hWnd = nullptr; }
void ReleaseDCObject(CDC* p) { p->m_hDC = p->m_hAttribDC = nullptr; }
void ReleaseGdi(CGdiObject* p) { p->m_hObject = nullptr; }
void ReleaseMenu(CMenu* p) { p->m_hMenu = nullptr; }
} // namespace

void AfxReleaseTempImageLists(); // fwctrl.cpp

void AfxDeleteTempMaps()
{
    AFX_THREAD_STATE* st = AfxGetThreadState();
    st->windows.DeleteTemporary(&ReleaseWnd);
    st->dcs.DeleteTemporary(&ReleaseDCObject);
    st->gdiObjects.DeleteTemporary(&ReleaseGdi);
    st->menus.DeleteTemporary(&ReleaseMenu);
    AfxReleaseTempImageLists();
}

// ---------------------------------------------------------------- window classes

namespace {
const wchar_t kDefaultClass[] = L"AfxWnd";

std::wstring WideName(LPCTSTR lpsz) { return AfxGbkToWide(lpsz); }

// A class name or an atom, as the W functions take it.
struct ClassName {
    explicit ClassName(LPCTSTR lpsz) : atom(IS_INTRESOURCE(lpsz)), text(atom ? std::wstring() : WideName(lpsz)), raw(lpsz) {}
    LPCWSTR get() const { return atom ? reinterpret_cast<LPCWSTR>(raw) : text.c_str(); }
    bool atom;
    std::wstring text;
    LPCTSTR raw;
};

void RegisterDefaultClass()
{
    WNDCLASSW wc = {};
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (::GetClassInfoW(hInst, kDefaultClass, &wc))
        return;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = AfxWndProc;
    wc.hInstance = hInst;
    wc.hCursor = ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    wc.lpszClassName = kDefaultClass;
    ::RegisterClassW(&wc);
}
} // namespace

LPCTSTR AFXAPI AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon)
{
    static std::set<std::string>* s_pNames = new std::set<std::string>;
    HINSTANCE hInst = AfxGetInstanceHandle();
    CString name;
    if (hCursor == nullptr && hbrBackground == nullptr && hIcon == nullptr)
        name.Format("Afx:%p:%x", (void*)hInst, nClassStyle);
    else
        name.Format("Afx:%p:%x:%p:%p:%p", (void*)hInst, nClassStyle, (void*)hCursor, (void*)hbrBackground, (void*)hIcon);
    const std::string& kept = *s_pNames->insert((LPCTSTR)name).first;
    std::wstring wname = WideName(name);
    WNDCLASSW wc = {};
    if (!::GetClassInfoW(hInst, wname.c_str(), &wc)) {
        wc.style = nClassStyle;
        wc.lpfnWndProc = AfxWndProc;
        wc.hInstance = hInst;
        wc.hIcon = hIcon;
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.lpszClassName = wname.c_str();
        if (!::RegisterClassW(&wc))
            AfxThrowResourceException();
    }
    return kept.c_str();
}

BOOL AFXAPI AfxRegisterClass(WNDCLASS* lpWndClass)
{
    ClassName cls(lpWndClass->lpszClassName);
    WNDCLASSW wc;
    if (::GetClassInfoW(lpWndClass->hInstance, cls.get(), &wc))
        return TRUE;
    wc.style = lpWndClass->style;
    // An 8-bit default procedure would treat the UTF-16 window as 8-bit.
    wc.lpfnWndProc = lpWndClass->lpfnWndProc == reinterpret_cast<WNDPROC>(&::DefWindowProcA) ? &::DefWindowProcW
                                                                                            : lpWndClass->lpfnWndProc;
    wc.cbClsExtra = lpWndClass->cbClsExtra;
    wc.cbWndExtra = lpWndClass->cbWndExtra;
    wc.hInstance = lpWndClass->hInstance;
    wc.hIcon = lpWndClass->hIcon;
    wc.hCursor = lpWndClass->hCursor;
    wc.hbrBackground = lpWndClass->hbrBackground;
    std::wstring menu = IS_INTRESOURCE(lpWndClass->lpszMenuName) ? std::wstring() : WideName(lpWndClass->lpszMenuName);
    wc.lpszMenuName = IS_INTRESOURCE(lpWndClass->lpszMenuName) ? reinterpret_cast<LPCWSTR>(lpWndClass->lpszMenuName)
                                                               : menu.c_str();
    wc.lpszClassName = cls.get();
    return ::RegisterClassW(&wc) != 0;
}

// ---------------------------------------------------------------- binding

namespace {
CWnd* NewWnd(void*) { return new CWnd; }
} // namespace

CWnd::CWnd() : m_hWnd(nullptr), m_pfnSuper(nullptr) {}
CWnd::CWnd(HWND hWnd) : m_hWnd(hWnd), m_pfnSuper(nullptr) {}

CWnd::~CWnd()
{
    if (m_hWnd != nullptr && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

HWND CWnd::GetSafeHwnd() const { return reinterpret_cast<uintptr_t>(this) == 0 ? nullptr : m_hWnd; }

CWnd* PASCAL CWnd::FromHandle(HWND hWnd)
{
    CWnd* p = AfxGetThreadState()->windows.FromHandle(hWnd, &NewWnd);
    if (p != nullptr && p->m_hWnd == nullptr)
        p->m_hWnd = hWnd;
    return p;
}

CWnd* PASCAL CWnd::FromHandlePermanent(HWND hWnd)
{
    return hWnd ? AfxGetThreadState()->windows.LookupPermanent(hWnd) : nullptr;
}

BOOL CWnd::Attach(HWND hWndNew)
{
    if (hWndNew == nullptr || FromHandlePermanent(hWndNew) != nullptr)
        return FALSE;
    // A temporary object of the window stays valid until idle time: a handler may hold it.
    AfxGetThreadState()->windows.SetPermanent(hWndNew, this);
    m_hWnd = hWndNew;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND h = m_hWnd;
    AfxGetThreadState()->windows.RemovePermanent(h, this);
    m_hWnd = nullptr;
    return h;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc));
    // A window of one of our classes that was made without an object has our procedure already.
    m_pfnSuper = old == &AfxWndProc ? nullptr : old;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    HWND hWndControl = ::GetDlgItem(pParent->GetSafeHwnd(), (int)nID);
    return hWndControl != nullptr && SubclassWindow(hWndControl);
}

HWND CWnd::UnsubclassWindow()
{
    if (m_pfnSuper != nullptr)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = nullptr;
    return Detach();
}

void CWnd::PreSubclassWindow() {}
void CWnd::PostNcDestroy() {}

void CWnd::BindCreated(HWND hWnd)
{
    Attach(hWnd);
    WNDPROC proc = reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(hWnd, GWLP_WNDPROC));
    if (proc != &AfxWndProc) {
        ::SetWindowLongPtrW(hWnd, GWLP_WNDPROC, (LONG_PTR)&AfxWndProc);
        m_pfnSuper = proc;
    }
}

// Binds the object CreateEx is making to its window before the window's first message.
LRESULT CALLBACK AfxCbtFilterHook(int code, WPARAM wParam, LPARAM lParam)
{
    AFX_THREAD_STATE* st = AfxGetThreadState();
    if (code == HCBT_CREATEWND && st->pWndInit != nullptr) {
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        wchar_t cls[16] = {};
        ::GetClassNameW(hWnd, cls, 16);
        // The system may make its input-method window first; it is not ours.
        if (lstrcmpiW(cls, L"IME") != 0) {
            CWnd* p = st->pWndInit;
            st->pWndInit = nullptr;
            p->BindCreated(hWnd);
        }
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

namespace {
// Installs the creation hook for one CreateWindowEx or CreateDialog call.
class CCreateHook {
public:
    explicit CCreateHook(CWnd* pWnd) : m_pState(AfxGetThreadState()), m_pOld(m_pState->pWndInit)
    {
        m_pState->pWndInit = pWnd;
        m_hHook = ::SetWindowsHookExW(WH_CBT, &AfxCbtFilterHook, nullptr, ::GetCurrentThreadId());
    }
    ~CCreateHook()
    {
        ::UnhookWindowsHookEx(m_hHook);
        m_pState->pWndInit = m_pOld;
    }

private:
    AFX_THREAD_STATE* m_pState;
    CWnd* m_pOld;
    HHOOK m_hHook;
};
} // namespace

HWND AfxCreateDialogFor(CWnd* pWnd, HINSTANCE hInst, LPCDLGTEMPLATEW pTemplate, HWND hWndParent, DLGPROC pfn)
{
    HWND h;
    {
        CCreateHook hook(pWnd);
        h = ::CreateDialogIndirectParamW(hInst, pTemplate, hWndParent, pfn, 0);
    }
    AfxRethrowPendingException();
    return h;
}

// ---------------------------------------------------------------- creation

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd->GetSafeHwnd(),
                    reinterpret_cast<HMENU>((UINT_PTR)nID), pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, pParentWnd->GetSafeHwnd(), reinterpret_cast<HMENU>((UINT_PTR)nID),
                    lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    CREATESTRUCT cs;
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        PostNcDestroy();
        return FALSE;
    }
    ClassName cls(cs.lpszClass);
    std::wstring name = WideName(cs.lpszName);
    HWND hWnd;
    {
        CCreateHook hook(this);
        hWnd = ::CreateWindowExW(cs.dwExStyle, cls.get(), cs.lpszName ? name.c_str() : nullptr, cs.style, cs.x, cs.y,
                                 cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    }
    AfxRethrowPendingException();
    return hWnd != nullptr;
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr) {
        RegisterDefaultClass();
        static const char kName[] = "AfxWnd";
        cs.lpszClass = kName;
    }
    return TRUE;
}

void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT nAdjustType)
{
    DWORD dwExStyle = GetExStyle();
    if (nAdjustType == adjustBorder)
        dwExStyle &= ~WS_EX_CLIENTEDGE;
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, dwExStyle);
}

BOOL CWnd::DestroyWindow()
{
    if (m_hWnd == nullptr)
        return FALSE;
    HWND hWnd = m_hWnd;
    BOOL bOurs = FromHandlePermanent(hWnd) == this;
    BOOL bResult = ::DestroyWindow(hWnd);
    // The object may be gone (PostNcDestroy deleted it): ask the map, not the object. One
    // bound without our procedure saw no WM_NCDESTROY and is still mapped.
    if (bOurs && FromHandlePermanent(hWnd) == this)
        Detach();
    AfxRethrowPendingException();
    return bResult;
}

void CWnd::FinishNcDestroy()
{
    AfxOnWindowGone(this);
    if (m_pfnSuper != nullptr)
        ::SetWindowLongPtrW(m_hWnd, GWLP_WNDPROC, (LONG_PTR)m_pfnSuper);
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy(); // may delete this
}

// ---------------------------------------------------------------- the window procedure

bool AfxReportCurrentException()
{
    try {
        throw;
    } catch (CException* e) {
        if (!e->IsKindOf(RUNTIME_CLASS(CUserException)))
            e->ReportError(MB_OK | MB_ICONEXCLAMATION);
        e->Delete();
        return true;
    } catch (const std::bad_alloc&) {
        CMemoryException e;
        e.ReportError(MB_OK | MB_ICONEXCLAMATION);
        return true;
    } catch (...) {
        return false;
    }
}

namespace {
// The result of a message whose handler failed.
LRESULT AfxAbandonMessage(HWND hWnd, UINT nMsg)
{
    if (nMsg == WM_CREATE)
        return -1; // the window is not made
    // A paint that failed before validating would come back at once, and again.
    if (nMsg == WM_PAINT)
        ::ValidateRect(hWnd, nullptr);
    return 0;
}
} // namespace

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (pWnd == nullptr)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    AFX_THREAD_STATE* st = AfxGetThreadState();
    MSG old = st->lastMsg;
    st->lastMsg.hwnd = hWnd;
    st->lastMsg.message = nMsg;
    st->lastMsg.wParam = wParam;
    st->lastMsg.lParam = lParam;
    LRESULT lResult = 0;
    try {
        lResult = pWnd->WindowProc(nMsg, wParam, lParam);
    } catch (...) {
        lResult = AfxAbandonMessage(hWnd, nMsg);
        // Unwinding cannot cross the frames of Windows between here and the caller.
        if (!AfxReportCurrentException() && !st->pending)
            st->pending = std::current_exception();
    }
    if (nMsg == WM_NCDESTROY && CWnd::FromHandlePermanent(hWnd) == pWnd)
        pWnd->FinishNcDestroy();
    st->lastMsg = old;
    return lResult;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult))
        lResult = DefWindowProc(message, wParam, lParam);
    return lResult;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pfnSuper != nullptr)
        return ::CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default()
{
    const MSG& m = AfxGetThreadState()->lastMsg;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

const MSG* PASCAL CWnd::GetCurrentMessage() { return &AfxGetThreadState()->lastMsg; }

BOOL AfxDispatchNotify(CWnd* pWnd, WPARAM wParam, NMHDR* pNMHDR, LRESULT* pResult); // fwnotify.cpp

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        LRESULT lResult = 0;
        if (pNMHDR->hwndFrom == nullptr || !AfxDispatchNotify(this, wParam, pNMHDR, &lResult))
            return FALSE;
        *pResult = lResult;
        return TRUE;
    }
    UINT key = (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) ? (UINT)WM_CTLCOLORMSGBOX : message;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), key, 0, 0);
    if (e == nullptr)
        return FALSE;
    *pResult = Dispatch(e, message, wParam, lParam);
    return TRUE;
}

LRESULT CWnd::Dispatch(const AFX_MSGMAP_ENTRY* e, UINT message, WPARAM wParam, LPARAM lParam)
{
#define AFX_CALL(type) (this->*reinterpret_cast<type>(e->pfn))
    CPoint pt(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (e->nSig) {
    case AfxSig_lwl:
        return AFX_CALL(LRESULT (CWnd::*)(WPARAM, LPARAM))(wParam, lParam);
    case AfxSig_is: {
        // The handler sees the names in GBK.
        CREATESTRUCTW* w = reinterpret_cast<CREATESTRUCTW*>(lParam);
        CREATESTRUCTA a;
        memcpy(&a, w, sizeof(a));
        std::string name = IS_INTRESOURCE(w->lpszName) ? std::string() : AfxWideToGbk(w->lpszName);
        std::string cls = IS_INTRESOURCE(w->lpszClass) ? std::string() : AfxWideToGbk(w->lpszClass);
        if (!IS_INTRESOURCE(w->lpszName))
            a.lpszName = name.c_str();
        if (!IS_INTRESOURCE(w->lpszClass))
            a.lpszClass = cls.c_str();
        return AFX_CALL(int (CWnd::*)(LPCREATESTRUCT))(&a);
    }
    case AfxSig_vv:
        AFX_CALL(void (CWnd::*)())();
        return 0;
    case AfxSig_bv:
        return AFX_CALL(BOOL (CWnd::*)())();
    case AfxSig_bD:
        return AFX_CALL(BOOL (CWnd::*)(CDC*))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
    case AfxSig_vwii:
        AFX_CALL(void (CWnd::*)(UINT, int, int))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case AfxSig_vwp:
        AFX_CALL(void (CWnd::*)(UINT, CPoint))((UINT)wParam, pt);
        return 0;
    case AfxSig_bwsp:
        return AFX_CALL(BOOL (CWnd::*)(UINT, short, CPoint))(LOWORD(wParam), (short)HIWORD(wParam), pt);
    case AfxSig_vwww:
        AFX_CALL(void (CWnd::*)(UINT, UINT, UINT))((UINT)wParam, LOWORD(lParam), HIWORD(lParam));
        return 0;
    case AfxSig_vW: {
        HWND h = message == WM_CAPTURECHANGED ? reinterpret_cast<HWND>(lParam) : reinterpret_cast<HWND>(wParam);
        AFX_CALL(void (CWnd::*)(CWnd*))(FromHandle(h));
        return 0;
    }
    case AfxSig_bWww:
        return AFX_CALL(BOOL (CWnd::*)(CWnd*, UINT, UINT))(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                                                          HIWORD(lParam));
    case AfxSig_hDWw:
        return (LRESULT)AFX_CALL(HBRUSH (CWnd::*)(CDC*, CWnd*, UINT))(CDC::FromHandle(reinterpret_cast<HDC>(wParam)),
                                                                      FromHandle(reinterpret_cast<HWND>(lParam)),
                                                                      message - WM_CTLCOLORMSGBOX);
    case AfxSig_vwwW:
        AFX_CALL(void (CWnd::*)(UINT, UINT, CScrollBar*))(LOWORD(wParam), HIWORD(wParam),
                                                          reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam))));
        return 0;
    case AfxSig_vw:
        AFX_CALL(void (CWnd::*)(UINT_PTR))((UINT_PTR)wParam);
        return 0;
    case AfxSig_vii:
        AFX_CALL(void (CWnd::*)(int, int))((short)LOWORD(lParam), (short)HIWORD(lParam));
        return 0;
    case AfxSig_vwpr:
        AFX_CALL(void (CWnd::*)(UINT, LPRECT))((UINT)wParam, reinterpret_cast<LPRECT>(lParam));
        return TRUE;
    case AfxSig_vMEASURE:
        AFX_CALL(void (CWnd::*)(int, LPMEASUREITEMSTRUCT))((int)wParam, reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    case AfxSig_vDRAW:
        AFX_CALL(void (CWnd::*)(int, LPDRAWITEMSTRUCT))((int)wParam, reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case AfxSig_wv:
        return (LRESULT)AFX_CALL(UINT (CWnd::*)())();
    case AfxSig_vMMI:
        AFX_CALL(void (CWnd::*)(MINMAXINFO*))(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case AfxSig_vbw:
        AFX_CALL(void (CWnd::*)(BOOL, UINT))((BOOL)wParam, (UINT)lParam);
        return 0;
    case AfxSig_vwWb:
        AFX_CALL(void (CWnd::*)(UINT, CWnd*, BOOL))(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)),
                                                    (BOOL)HIWORD(wParam));
        return 0;
    case AfxSig_vbh:
        AFX_CALL(void (CWnd::*)(BOOL, DWORD))((BOOL)wParam, (DWORD)lParam);
        return 0;
    case AfxSig_vWp:
        AFX_CALL(void (CWnd::*)(CWnd*, CPoint))(FromHandle(reinterpret_cast<HWND>(wParam)), pt);
        return 0;
    case AfxSig_vws: {
        LPCWSTR w = reinterpret_cast<LPCWSTR>(lParam);
        std::string section = w ? AfxWideToGbk(w) : std::string();
        AFX_CALL(void (CWnd::*)(UINT, LPCTSTR))((UINT)wParam, w ? section.c_str() : nullptr);
        return 0;
    }
    case AfxSig_vPOS:
        AFX_CALL(void (CWnd::*)(WINDOWPOS*))(reinterpret_cast<WINDOWPOS*>(lParam));
        return 0;
    case AfxSig_vHDROP:
        AFX_CALL(void (CWnd::*)(HDROP))(reinterpret_cast<HDROP>(wParam));
        return 0;
    case AfxSig_vMwb:
        AFX_CALL(void (CWnd::*)(CMenu*, UINT, BOOL))(CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)), LOWORD(lParam),
                                                     (BOOL)HIWORD(lParam));
        return 0;
    case AfxSig_vwl:
        AFX_CALL(void (CWnd::*)(UINT, LPARAM))((UINT)wParam, lParam);
        return 0;
    case AfxSig_vb:
        AFX_CALL(void (CWnd::*)(BOOL))((BOOL)wParam);
        return 0;
    case AfxSig_iWww:
        return AFX_CALL(int (CWnd::*)(CWnd*, UINT, UINT))(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(lParam),
                                                          HIWORD(lParam));
    case AfxSig_wp:
        return AFX_CALL(LRESULT (CWnd::*)(CPoint))(pt);
    default:
        return 0;
    }
#undef AFX_CALL
}

// ---------------------------------------------------------------- commands and reflection

namespace {
// Records what an update handler says about a command before it runs.
class CTestCmdUI : public CCmdUI {
public:
    CTestCmdUI() : m_bEnabled(TRUE) {}
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
    BOOL m_bEnabled;
};
} // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    if (hWndCtrl == nullptr) {
        // Menu item or accelerator: a command its update handler disables does not run.
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, (int)CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
        nCode = CN_COMMAND;
    } else {
        CWnd* pChild = FromHandlePermanent(hWndCtrl);
        if (pChild != nullptr && pChild != this && pChild->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
        if (nID == 0)
            return FALSE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    CWnd* pChild = FromHandlePermanent(pNMHDR->hwndFrom);
    if (pChild != nullptr && pChild != this && pChild->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    AFX_NOTIFY notify = {pResult, pNMHDR};
    return OnCmdMsg((UINT)pNMHDR->idFrom, (int)MAKELONG(pNMHDR->code, WM_NOTIFY), &notify, nullptr);
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_COMMAND + WM_REFLECT_BASE, HIWORD(wParam), 0);
        if (e == nullptr)
            return FALSE;
        (this->*e->pfn)();
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        const AFX_MSGMAP_ENTRY* e = FindMessageEntry(GetMessageMap(), WM_NOTIFY + WM_REFLECT_BASE, pNMHDR->code, 0);
        if (e == nullptr)
            return FALSE;
        LRESULT lResult = 0;
        (this->*reinterpret_cast<void (CCmdTarget::*)(NMHDR*, LRESULT*)>(e->pfn))(pNMHDR, pResult ? pResult : &lResult);
        return TRUE;
    }
    return FALSE;
}

BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    for (HWND h = pMsg->hwnd; h != nullptr; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p != nullptr && p->PreTranslateMessage(pMsg))
            return TRUE;
        if (h == hWndStop)
            break;
    }
    return FALSE;
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    CCmdUI state;
    for (HWND h = ::GetTopWindow(m_hWnd); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        state.m_nID = (UINT)::GetDlgCtrlID(h);
        if (state.m_nID == 0 || state.m_nID == 0xFFFF)
            continue; // labels without an id
        state.m_pOther = FromHandle(h);
        // Only command buttons go grey for want of a handler; check boxes and radio buttons
        // that toggle themselves keep working without one.
        BOOL bDisable = bDisableIfNoHndler;
        if (bDisable) {
            UINT code = (UINT)::SendMessageW(h, WM_GETDLGCODE, 0, 0);
            UINT style = (UINT)::GetWindowLongW(h, GWL_STYLE) & 0x0F;
            if (!(code & (DLGC_BUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) || style == BS_AUTOCHECKBOX ||
                style == BS_AUTO3STATE || style == BS_GROUPBOX || style == BS_AUTORADIOBUTTON)
                bDisable = FALSE;
        }
        state.DoUpdate(pTarget, bDisable);
    }
}

// ---------------------------------------------------------------- messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = ::SendMessageW(m_hWnd, message, wParam, lParam);
    AfxRethrowPendingException();
    return r;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) { return ::PostMessageW(m_hWnd, message, wParam, lParam); }

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    for (HWND h = ::GetTopWindow(m_hWnd); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        if (bOnlyPerm) {
            if (CWnd* p = FromHandlePermanent(h))
                p->WindowProc(message, wParam, lParam);
        } else {
            ::SendMessageW(h, message, wParam, lParam);
            AfxRethrowPendingException();
        }
        if (bDeep && ::GetTopWindow(h) != nullptr) {
            CWnd child(h);
            child.SendMessageToDescendants(message, wParam, lParam, bDeep, bOnlyPerm);
            child.m_hWnd = nullptr;
        }
    }
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT r = ::SendDlgItemMessageW(m_hWnd, nID, message, wParam, lParam);
    AfxRethrowPendingException();
    return r;
}

// ---------------------------------------------------------------- text

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    std::wstring w = WideName(lpszString);
    ::SetWindowTextW(m_hWnd, w.c_str());
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = ::GetWindowTextLengthW(m_hWnd);
    std::wstring w((size_t)n + 1, L'\0');
    n = ::GetWindowTextW(m_hWnd, &w[0], n + 1);
    w.resize((size_t)(n > 0 ? n : 0));
    rString = w.c_str();
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    if (lpszStringBuf == nullptr || nMaxCount <= 0)
        return 0;
    CString s;
    GetWindowText(s);
    lstrcpynA(lpszStringBuf, s, nMaxCount);
    return lstrlenA(lpszStringBuf);
}

int CWnd::GetWindowTextLength() const
{
    CString s;
    GetWindowText(s);
    return s.GetLength();
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, (WPARAM)pFont->GetSafeHandle(), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageW(m_hWnd, WM_GETFONT, 0, 0)));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    std::wstring w = WideName(lpszString);
    ::SetDlgItemTextW(m_hWnd, nID, w.c_str());
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (h == nullptr)
        return 0;
    CWnd item(h);
    item.GetWindowText(rString);
    item.m_hWnd = nullptr;
    return rString.GetLength();
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    if (lpStr == nullptr || nMaxCount <= 0)
        return 0;
    CString s;
    GetDlgItemText(nID, s);
    lstrcpynA(lpStr, s, nMaxCount);
    return lstrlenA(lpStr);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        if (::IsDlgButtonChecked(m_hWnd, id))
            return id;
    return 0;
}

// ---------------------------------------------------------------- geometry, relatives

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    return ::SetWindowPos(m_hWnd, pWndInsertAfter->GetSafeHwnd(), x, y, cx, cy, nFlags);
}

void CWnd::ClientToScreen(LPRECT lpRect) const { ::MapWindowPoints(m_hWnd, nullptr, (LPPOINT)lpRect, 2); }
void CWnd::ScreenToClient(LPRECT lpRect) const { ::MapWindowPoints(nullptr, m_hWnd, (LPPOINT)lpRect, 2); }

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), lpPoint, nCount);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, pwndTo->GetSafeHwnd(), (LPPOINT)lpRect, 2);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    DWORD style = GetStyle();
    RECT rcArea, rcCenter, rcWindow;
    ::GetWindowRect(m_hWnd, &rcWindow);
    if (style & WS_CHILD) {
        HWND hParent = ::GetParent(m_hWnd);
        ::GetClientRect(hParent, &rcArea);
        ::GetClientRect(hParent, &rcCenter);
        ::MapWindowPoints(nullptr, hParent, (LPPOINT)&rcWindow, 2);
    } else {
        HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : ::GetWindow(m_hWnd, GW_OWNER);
        if (hCenter != nullptr && (!::IsWindowVisible(hCenter) || ::IsIconic(hCenter)))
            hCenter = nullptr;
        MONITORINFO mi = {};
        mi.cbSize = sizeof(mi);
        ::GetMonitorInfoW(::MonitorFromWindow(hCenter ? hCenter : m_hWnd, MONITOR_DEFAULTTONEAREST), &mi);
        rcArea = mi.rcWork;
        if (hCenter != nullptr)
            ::GetWindowRect(hCenter, &rcCenter);
        else
            rcCenter = rcArea;
    }
    int w = rcWindow.right - rcWindow.left, h = rcWindow.bottom - rcWindow.top;
    int x = (rcCenter.left + rcCenter.right) / 2 - w / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - h / 2;
    // Keep the window on the work area.
    if (x + w > rcArea.right)
        x = rcArea.right - w;
    if (x < rcArea.left)
        x = rcArea.left;
    if (y + h > rcArea.bottom)
        y = rcArea.bottom - h;
    if (y < rcArea.top)
        y = rcArea.top;
    ::SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

namespace {
BOOL ModifyLong(HWND hWnd, int nIndex, DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD style = (DWORD)::GetWindowLongW(hWnd, nIndex), next = (style & ~dwRemove) | dwAdd;
    if (style == next)
        return FALSE;
    ::SetWindowLongW(hWnd, nIndex, (LONG)next);
    if (nFlags != 0)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) { return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags); }

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

void CWnd::DragAcceptFiles(BOOL bAccept) { ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0); }

CWnd* CWnd::GetOwner() const
{
    HWND h = ::GetWindow(m_hWnd, GW_OWNER);
    return FromHandle(h ? h : ::GetParent(m_hWnd));
}

CWnd* CWnd::GetTopLevelParent() const
{
    HWND h = m_hWnd;
    while ((::GetWindowLongW(h, GWL_STYLE) & WS_CHILD) && ::GetParent(h) != nullptr)
        h = ::GetParent(h);
    return FromHandle(h);
}

CWnd* PASCAL CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName)
{
    ClassName cls(lpszClassName);
    std::wstring name = WideName(lpszWindowName);
    return FromHandle(::FindWindowW(lpszClassName ? cls.get() : nullptr, lpszWindowName ? name.c_str() : nullptr));
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    return ::RedrawWindow(m_hWnd, lpRectUpdate, (HRGN)prgnUpdate->GetSafeHandle(), flags);
}

BOOL CWnd::SetProp(LPCTSTR lpString, HANDLE hData)
{
    ClassName name(lpString);
    return ::SetPropW(m_hWnd, name.get(), hData);
}

HANDLE CWnd::GetProp(LPCTSTR lpString) const
{
    ClassName name(lpString);
    return ::GetPropW(m_hWnd, name.get());
}

HANDLE CWnd::RemoveProp(LPCTSTR lpString)
{
    ClassName name(lpString);
    return ::RemovePropW(m_hWnd, name.get());
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return AfxShowMessageBox(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL bRedraw)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    ::SetScrollInfo(m_hWnd, nBar, lpScrollInfo, bRedraw);
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask)
{
    lpScrollInfo->cbSize = sizeof(SCROLLINFO);
    lpScrollInfo->fMask = nMask;
    return ::GetScrollInfo(m_hWnd, nBar, lpScrollInfo);
}

int CWnd::GetScrollLimit(int nBar)
{
    SCROLLINFO si;
    if (!GetScrollInfo(nBar, &si, SIF_RANGE | SIF_PAGE))
        return 0;
    int limit = si.nMax - (si.nPage > 0 ? (int)si.nPage - 1 : 0);
    return limit > si.nMin ? limit : si.nMin;
}

// ---------------------------------------------------------------- default handlers

int CWnd::OnCreate(LPCREATESTRUCT) { return (int)Default(); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return (BOOL)Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return (BOOL)Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcMouseMove(UINT, CPoint) { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return (BOOL)Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return (HBRUSH)Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
UINT CWnd::OnGetDlgCode() { return (UINT)Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCTSTR) { Default(); }
BOOL CWnd::OnQueryNewPalette() { return (BOOL)Default(); }
void CWnd::OnPaletteChanged(CWnd*) { Default(); }
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
BOOL CWnd::OnQueryEndSession() { return (BOOL)Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return (int)Default(); }
void CWnd::OnHotKey(UINT, UINT, UINT) { Default(); }

void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->CtlType != ODT_MENU) {
        CWnd* pChild = FromHandlePermanent(lpDrawItemStruct->hwndItem);
        const MSG& m = AfxGetThreadState()->lastMsg;
        if (pChild != nullptr && pChild->OnChildNotify(WM_DRAWITEM, m.wParam, m.lParam, nullptr))
            return;
    }
    Default();
}

void CWnd::OnMeasureItem(int nIDCtl, LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    if (lpMeasureItemStruct->CtlType != ODT_MENU) {
        CWnd* pChild = FromHandlePermanent(::GetDlgItem(m_hWnd, nIDCtl));
        const MSG& m = AfxGetThreadState()->lastMsg;
        if (pChild != nullptr && pChild->OnChildNotify(WM_MEASUREITEM, m.wParam, m.lParam, nullptr))
            return;
    }
    Default();
}

void CWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    if (!bSysMenu)
        AfxUpdateMenuCmdUI(pPopupMenu, this, FALSE);
}

void CWnd::DoDataExchange(CDataExchange*) {}
