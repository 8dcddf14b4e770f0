#include "fwapp.h"
#include "fwfile.h"
#include "fwmodule.h"
#include "fwole.h"
#include "fwprofile.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {
CWinApp* g_pApp;
bool g_bInDll;

HWND MessageBoxOwner()
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr || pMain->m_hWnd == nullptr)
        return nullptr;
    // Over a modal dialog the box belongs to the dialog.
    return ::GetLastActivePopup(pMain->m_hWnd);
}

CString CommandTail()
{
    LPCWSTR p = ::GetCommandLineW();
    if (*p == L'"') {
        ++p;
        while (*p && *p != L'"')
            ++p;
        if (*p == L'"')
            ++p;
    } else {
        while (*p > L' ')
            ++p;
    }
    while (*p && *p <= L' ')
        ++p;
    return CString(p);
}
} // namespace

CWinApp* AFXAPI AfxGetApp() { return g_pApp; }
CWinThread* AFXAPI AfxGetThread() { return g_pApp; }
LPCTSTR AFXAPI AfxGetAppName() { return g_pApp ? g_pApp->m_pszAppName : nullptr; }

CWnd* AFXAPI AfxGetMainWnd()
{
    CWinThread* t = AfxGetThread();
    return t ? t->GetMainWnd() : nullptr;
}

void AfxOnWindowGone(CWnd* pWnd)
{
    CWinThread* t = AfxGetThread();
    if (t == nullptr || t->m_pMainWnd != pWnd)
        return;
    // The program ends with its main window; a DLL's window leaves its host running.
    if (!g_bInDll)
        ::PostQuitMessage(0);
    t->m_pMainWnd = nullptr;
}

// ---------------------------------------------------------------- CWinThread

CWinThread::CWinThread() : m_pMainWnd(nullptr), m_nThreadID(::GetCurrentThreadId()), m_msgCur(), m_nMsgLast(0) {}

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance()
{
    AfxDeleteTempMaps();
    return (int)m_msgCur.wParam;
}

BOOL CWinThread::PumpMessage()
{
    if (!::GetMessageW(&m_msgCur, nullptr, 0, 0))
        return FALSE;
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageW(&m_msgCur);
    }
    AfxRethrowPendingException();
    return TRUE;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        CPoint pt(pMsg->pt);
        if (m_nMsgLast == pMsg->message && m_ptCursorLast == pt)
            return FALSE;
        m_ptCursorLast = pt;
        m_nMsgLast = pMsg->message;
        return TRUE;
    }
    m_nMsgLast = pMsg->message;
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118; // 0x0118: the caret's timer
}

int CWinThread::Run()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    for (;;) {
        while (bIdle && !::PeekMessageW(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
            try {
                if (!OnIdle(lIdleCount++))
                    bIdle = FALSE;
            } catch (...) {
                // Idle work that fails is told like a failed handler; the program and its
                // unsaved work go on, and idle time waits for the next message.
                if (!AfxReportCurrentException())
                    throw;
                bIdle = FALSE;
            }
        }
        do {
            if (!PumpMessage())
                return ExitInstance();
            if (IsIdleMessage(&m_msgCur)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
        } while (::PeekMessageW(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    CWnd* pMain = GetMainWnd();
    HWND hMain = pMain ? pMain->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(hMain, pMsg))
        return TRUE;
    // Keys typed in a modeless window still reach the main window's accelerators.
    if (hMain != nullptr && pMsg->hwnd != hMain && !::IsChild(hMain, pMsg->hwnd) && ::IsWindowEnabled(hMain))
        return pMain->PreTranslateMessage(pMsg);
    return FALSE;
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        CWnd* pMain = GetMainWnd();
        if (pMain != nullptr && pMain->m_hWnd != nullptr && pMain->IsWindowVisible()) {
            pMain->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
            pMain->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    } else if (lCount == 1) {
        AfxDeleteTempMaps();
    }
    return lCount < 1;
}

// ---------------------------------------------------------------- CWinApp

CWinApp::CWinApp(LPCTSTR lpszAppName)
    : m_pszAppName(nullptr), m_hInstance(AfxGetInstanceHandle()), m_lpCmdLine(nullptr), m_nCmdShow(SW_SHOWNORMAL),
      m_pszRegistryKey(nullptr), m_pszProfileName(nullptr), m_pszExeName(nullptr), m_nMaxMRU(0),
      m_hDevMode(nullptr), m_hDevNames(nullptr), m_nNumPreviewPages(1), m_pRecentFileList(nullptr),
      m_pszHelpFilePath(nullptr), m_bShellOpen(FALSE)
{
    g_pApp = this;
    CString path = AfxGetModuleFileName(m_hInstance);
    int slash = path.ReverseFind('\\');
    m_strExeName = path.Mid(slash + 1);
    int dot = m_strExeName.ReverseFind('.');
    if (dot > 0)
        m_strExeName = m_strExeName.Left(dot);
    m_pszExeName = m_strExeName;
    int dotPath = path.ReverseFind('.');
    m_strHelpFilePath = (dotPath > slash ? path.Left(dotPath) : path) + ".HLP";
    m_pszHelpFilePath = m_strHelpFilePath;
    if (lpszAppName != nullptr)
        m_strAppName = lpszAppName;
    else if (!m_strAppName.LoadString(AFX_IDS_APP_TITLE))
        m_strAppName = m_strExeName;
    m_pszAppName = m_strAppName;
    m_strProfileName = m_strAppName + ".INI";
    m_pszProfileName = m_strProfileName;
    m_strCmdLine = CommandTail();
    m_lpCmdLine = m_strCmdLine.GetBuffer(0);
    // Boxes shown while the program starts already carry its title.
    AfxSetMessageBoxDefaults(m_pszAppName, &MessageBoxOwner);
}

CWinApp::~CWinApp()
{
    ReleaseDocuments();
    if (g_pApp == this)
        g_pApp = nullptr;
}

void CWinApp::InitModule(HINSTANCE hInstance, int nCmdShow)
{
    m_hInstance = hInstance;
    m_nCmdShow = nCmdShow;
    m_nThreadID = ::GetCurrentThreadId();
}

BOOL CWinApp::InitApplication() { return TRUE; }

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    AfxOleTerm();
    return CWinThread::ExitInstance();
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_strRegistryKey = lpszRegistryKey;
    m_pszRegistryKey = m_strRegistryKey;
    m_strProfileName = m_strAppName;
    m_pszProfileName = m_strProfileName;
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey) { SetRegistryKey(AfxLoadString(nIDRegistryKey)); }

HKEY CWinApp::OpenSectionKey(LPCTSTR lpszSection, BOOL bCreate)
{
    CString path = CString("Software\\") + m_strRegistryKey + "\\" + m_strProfileName + "\\" + lpszSection;
    std::wstring w = AfxGbkToWide(path);
    HKEY hKey = nullptr;
    LONG r = bCreate ? ::RegCreateKeyExW(HKEY_CURRENT_USER, w.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                         KEY_READ | KEY_WRITE, nullptr, &hKey, nullptr)
                     : ::RegOpenKeyExW(HKEY_CURRENT_USER, w.c_str(), 0, KEY_READ, &hKey);
    return r == ERROR_SUCCESS ? hKey : nullptr;
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    if (m_pszRegistryKey == nullptr) {
        char buf[4096];
        ::GetPrivateProfileString(lpszSection, lpszEntry, lpszDefault ? lpszDefault : "", buf, sizeof(buf),
                                  m_pszProfileName);
        return CString(buf);
    }
    CString value = lpszDefault;
    HKEY hKey = OpenSectionKey(lpszSection, FALSE);
    if (hKey == nullptr)
        return value;
    std::wstring entry = AfxGbkToWide(lpszEntry);
    DWORD type = 0, size = 0;
    if (::RegQueryValueExW(hKey, entry.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
        if (::RegQueryValueExW(hKey, entry.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data[0]), &size) ==
            ERROR_SUCCESS) {
            data.resize(size / sizeof(wchar_t));
            while (!data.empty() && data.back() == L'\0')
                data.pop_back();
            value = data.c_str();
        }
    }
    ::RegCloseKey(hKey);
    return value;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    if (m_pszRegistryKey == nullptr)
        return ::GetPrivateProfileInt(lpszSection, lpszEntry, nDefault, m_pszProfileName);
    UINT value = (UINT)nDefault;
    HKEY hKey = OpenSectionKey(lpszSection, FALSE);
    if (hKey == nullptr)
        return value;
    std::wstring entry = AfxGbkToWide(lpszEntry);
    DWORD type = 0, data = 0, size = sizeof(data);
    if (::RegQueryValueExW(hKey, entry.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&data), &size) ==
            ERROR_SUCCESS &&
        type == REG_DWORD)
        value = data;
    ::RegCloseKey(hKey);
    return value;
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    if (m_pszRegistryKey == nullptr)
        return ::WritePrivateProfileString(lpszSection, lpszEntry, lpszValue, m_pszProfileName);
    if (lpszEntry == nullptr) {
        // No entry: the whole section goes.
        CString path = CString("Software\\") + m_strRegistryKey + "\\" + m_strProfileName;
        std::wstring app = AfxGbkToWide(path), section = AfxGbkToWide(lpszSection);
        HKEY hApp = nullptr;
        if (::RegOpenKeyExW(HKEY_CURRENT_USER, app.c_str(), 0, KEY_WRITE, &hApp) != ERROR_SUCCESS)
            return FALSE;
        LONG r = ::RegDeleteKeyW(hApp, section.c_str());
        ::RegCloseKey(hApp);
        return r == ERROR_SUCCESS;
    }
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == nullptr)
        return FALSE;
    std::wstring entry = AfxGbkToWide(lpszEntry);
    LONG r;
    if (lpszValue == nullptr) {
        r = ::RegDeleteValueW(hKey, entry.c_str());
    } else {
        std::wstring value = AfxGbkToWide(lpszValue);
        r = ::RegSetValueExW(hKey, entry.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                             (DWORD)((value.size() + 1) * sizeof(wchar_t)));
    }
    ::RegCloseKey(hKey);
    return r == ERROR_SUCCESS;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    if (m_pszRegistryKey == nullptr) {
        CString s;
        s.Format("%d", nValue);
        return ::WritePrivateProfileString(lpszSection, lpszEntry, s, m_pszProfileName);
    }
    HKEY hKey = OpenSectionKey(lpszSection, TRUE);
    if (hKey == nullptr)
        return FALSE;
    std::wstring entry = AfxGbkToWide(lpszEntry);
    DWORD data = (DWORD)nValue;
    LONG r = ::RegSetValueExW(hKey, entry.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data), sizeof(data));
    ::RegCloseKey(hKey);
    return r == ERROR_SUCCESS;
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const
{
    return ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
}

HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const
{
    if (IS_INTRESOURCE(lpszResourceName))
        return LoadCursor((UINT)(ULONG_PTR)lpszResourceName);
    std::wstring w = AfxGbkToWide(lpszResourceName);
    return ::LoadCursorW(AfxGetResourceHandle(), w.c_str());
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const
{
    return ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(lpszCursorName));
}

HICON CWinApp::LoadIcon(UINT nIDResource) const
{
    return ::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource));
}

HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const
{
    if (IS_INTRESOURCE(lpszResourceName))
        return LoadIcon((UINT)(ULONG_PTR)lpszResourceName);
    std::wstring w = AfxGbkToWide(lpszResourceName);
    return ::LoadIconW(AfxGetResourceHandle(), w.c_str());
}

HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const
{
    return ::LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(lpszIconName));
}

// ---------------------------------------------------------------- entry points

int AfxWinMain(HINSTANCE hInstance, int nCmdShow)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return -1;
    pApp->InitModule(hInstance, nCmdShow);
    if (!pApp->InitApplication() || !pApp->InitInstance()) {
        if (pApp->m_pMainWnd != nullptr && pApp->m_pMainWnd->m_hWnd != nullptr)
            pApp->m_pMainWnd->DestroyWindow();
        return pApp->ExitInstance();
    }
    return pApp->Run();
}

BOOL AfxDllAttach(HINSTANCE hInstance)
{
    g_bInDll = true;
    AfxSetInstanceHandle(hInstance);
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return TRUE;
    pApp->InitModule(hInstance, SW_SHOWNORMAL);
    try {
        if (pApp->InitInstance())
            return TRUE;
    } catch (CException* e) {
        e->Delete();
    } catch (...) {
    }
    // An exception must not leave the loader's call; a failed start fails the load.
    try {
        pApp->ExitInstance();
    } catch (...) {
    }
    return FALSE;
}

extern "C" int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int nCmdShow)
{
    return AfxWinMain(hInstance, nCmdShow);
}

extern "C" BOOL WINAPI DllMain(HINSTANCE hInstance, DWORD dwReason, LPVOID)
{
    if (dwReason == DLL_PROCESS_ATTACH)
        return AfxDllAttach(hInstance);
    if (dwReason == DLL_PROCESS_DETACH && AfxGetApp() != nullptr) {
        try {
            AfxGetApp()->ExitInstance();
        } catch (...) {
        }
    }
    return TRUE;
}
