#include "fwfolderdlg.h"
#include "fwstate.h"
#include "fwtext.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CFolderBrowseDialog, CCommonDialog)

namespace {
const UINT_PTR kBrowseSubclass = 0x74424646; // 'tBFF'

// The browser is a UTF-16 window: the 8-bit messages of the program arrive with GBK text.
LRESULT CALLBACK GbkBrowserMessages(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR)
{
    if ((nMsg == BFFM_SETSELECTIONA && wParam) || nMsg == BFFM_SETSTATUSTEXTA) {
        LPCSTR p = reinterpret_cast<LPCSTR>(lParam);
        std::wstring w = p != nullptr ? AfxGbkToWide(p) : std::wstring();
        UINT nWide = nMsg == BFFM_SETSELECTIONA ? BFFM_SETSELECTIONW : BFFM_SETSTATUSTEXTW;
        return ::DefSubclassProc(hWnd, nWide, wParam, p != nullptr ? (LPARAM)w.c_str() : 0);
    }
    if (nMsg == WM_NCDESTROY)
        ::RemoveWindowSubclass(hWnd, &GbkBrowserMessages, kBrowseSubclass);
    return ::DefSubclassProc(hWnd, nMsg, wParam, lParam);
}

void FreeIDList(LPITEMIDLIST& pidl)
{
    if (pidl != nullptr)
        ::CoTaskMemFree(pidl);
    pidl = nullptr;
}
} // namespace

CFolderBrowseDialog::CFolderBrowseDialog(LPCTSTR lpszTitle, UINT nFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_pidl(nullptr), m_pidlTest(nullptr)
{
    memset(&m_bi, 0, sizeof(m_bi));
    m_szDisplayName[0] = '\0';
    if (lpszTitle != nullptr) {
        m_strTitle = lpszTitle;
        m_bi.lpszTitle = m_strTitle;
    }
    m_bi.ulFlags = nFlags;
    m_bi.pszDisplayName = m_szDisplayName;
    m_bi.iImage = -1;
}

CFolderBrowseDialog::~CFolderBrowseDialog()
{
    FreeIDList(m_pidl);
    FreeIDList(m_pidlTest);
}

int CALLBACK CFolderBrowseDialog::Callback(HWND hWnd, UINT nMsg, LPARAM lParam, LPARAM lpData)
{
    CFolderBrowseDialog* pDlg = reinterpret_cast<CFolderBrowseDialog*>(lpData);
    if (nMsg == BFFM_INITIALIZED)
        ::SetWindowSubclass(hWnd, &GbkBrowserMessages, kBrowseSubclass, 0);
    if (pDlg->m_bi.lpfn == nullptr)
        return 0;
    // The browser's window lies between here and the program: nothing may unwind through it.
    try {
        if (nMsg == BFFM_VALIDATEFAILEDW) {
            std::string text = lParam != 0 ? AfxWideToGbk(reinterpret_cast<LPCWSTR>(lParam)) : std::string();
            return pDlg->m_bi.lpfn(hWnd, BFFM_VALIDATEFAILEDA, reinterpret_cast<LPARAM>(text.c_str()), pDlg->m_bi.lParam);
        }
        return pDlg->m_bi.lpfn(hWnd, nMsg, lParam, pDlg->m_bi.lParam);
    } catch (...) {
        if (!AfxReportCurrentException() && !AfxGetThreadState()->pending)
            AfxGetThreadState()->pending = std::current_exception();
        return 0;
    }
}

INT_PTR CFolderBrowseDialog::DoModal()
{
    FreeIDList(m_pidl);
    INT_PTR nResult;
    if (AnswerFromTest(m_bi.hwndOwner, &nResult)) {
        LPITEMIDLIST pidl = m_pidlTest;
        m_pidlTest = nullptr;
        if (nResult != IDOK || pidl == nullptr) {
            FreeIDList(pidl);
            return IDCANCEL;
        }
        TakeAnswer(pidl);
        return IDOK;
    }
    // The browser needs COM on this thread; a thread that has OLE already keeps it.
    HRESULT hrCom = ::CoInitialize(nullptr);
    std::wstring title = AfxGbkToWide(m_bi.lpszTitle);
    wchar_t display[MAX_PATH] = {};
    BROWSEINFOW bi = {};
    bi.hwndOwner = m_bi.hwndOwner;
    bi.pidlRoot = m_bi.pidlRoot;
    bi.pszDisplayName = display;
    bi.lpszTitle = m_bi.lpszTitle != nullptr ? title.c_str() : nullptr;
    bi.ulFlags = m_bi.ulFlags;
    bi.lpfn = &CFolderBrowseDialog::Callback;
    bi.lParam = reinterpret_cast<LPARAM>(this);
    LPITEMIDLIST pidl = ::SHBrowseForFolderW(&bi);
    if (SUCCEEDED(hrCom))
        ::CoUninitialize();
    AfxRethrowPendingException();
    if (pidl == nullptr)
        return IDCANCEL;
    m_pidl = pidl;
    m_bi.iImage = bi.iImage;
    if (m_bi.pszDisplayName != nullptr) {
        std::string name = AfxWideToGbk(display);
        AfxCopyGbk(m_bi.pszDisplayName, name.c_str(), MAX_PATH);
    }
    return IDOK;
}

void CFolderBrowseDialog::TakeAnswer(LPITEMIDLIST pidl)
{
    m_pidl = pidl;
    SHFILEINFOW info = {};
    if (::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(pidl), 0, &info, sizeof(info),
                         SHGFI_PIDL | SHGFI_DISPLAYNAME | SHGFI_SYSICONINDEX)) {
        m_bi.iImage = info.iIcon;
        if (m_bi.pszDisplayName != nullptr) {
            std::string name = AfxWideToGbk(info.szDisplayName);
            AfxCopyGbk(m_bi.pszDisplayName, name.c_str(), MAX_PATH);
        }
    }
}

CString CFolderBrowseDialog::GetFolderPath() const
{
    // Wine gives a virtual folder its parsing name ("::{...}") as its path.
    SHFILEINFOW info = {};
    info.dwAttributes = SFGAO_FILESYSTEM;
    wchar_t path[MAX_PATH] = {};
    if (m_pidl == nullptr ||
        !::SHGetFileInfoW(reinterpret_cast<LPCWSTR>(m_pidl), 0, &info, sizeof(info),
                          SHGFI_PIDL | SHGFI_ATTRIBUTES | SHGFI_ATTR_SPECIFIED) ||
        !(info.dwAttributes & SFGAO_FILESYSTEM) || !::SHGetPathFromIDListW(m_pidl, path) ||
        (path[0] == L':' && path[1] == L':'))
        return CString();
    return CString(path);
}

BOOL CFolderBrowseDialog::SetTestAnswer(LPCTSTR lpszPath)
{
    FreeIDList(m_pidlTest);
    std::wstring path = AfxGbkToWide(lpszPath);
    PIDLIST_ABSOLUTE pidl = nullptr;
    if (FAILED(::SHParseDisplayName(path.c_str(), nullptr, &pidl, 0, nullptr)))
        return FALSE;
    m_pidlTest = pidl;
    return TRUE;
}

BOOL CFolderBrowseDialog::SetTestAnswer(int nFolder)
{
    FreeIDList(m_pidlTest);
    LPITEMIDLIST pidl = nullptr;
    if (FAILED(::SHGetSpecialFolderLocation(nullptr, nFolder, &pidl)))
        return FALSE;
    m_pidlTest = pidl;
    return TRUE;
}
