// Help: F1 (ID_HELP) asks the active window for its help context, Shift+F1 (ID_CONTEXT_HELP)
// lets the user click what the help is about; both end in CWinApp::WinHelp.
#include "fwapp.h"
#include "fwdlg.h"
#include "fwfile.h"
#include "fwframe.h"
#include "fwres.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"

#include <commctrl.h>

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd* pMain = AfxGetMainWnd();
    HWND hOwner = pMain != nullptr ? pMain->m_hWnd : nullptr;
    // The help program would tell of a missing file in a box of its own.
    BOOL bOk = AfxFileExists(m_pszHelpFilePath);
    if (bOk) {
        std::wstring path = AfxGbkToWide(m_pszHelpFilePath);
        bOk = ::WinHelpW(hOwner, path.c_str(), nCmd, dwData);
    }
    if (!bOk)
        AfxMessageBox(AfxLoadStandardString(AFX_IDP_FAILED_TO_LAUNCH_HELP), MB_OK | MB_ICONEXCLAMATION);
}

void CWinApp::OnHelp()
{
    // The window the user works in: a modal dialog over the main window, else the main window.
    CWnd* pMain = AfxGetMainWnd();
    HWND hTarget = pMain != nullptr && pMain->m_hWnd != nullptr ? ::GetLastActivePopup(pMain->m_hWnd) : nullptr;
    if (hTarget != nullptr && ::SendMessageW(hTarget, WM_COMMANDHELP, 0, 0))
        return;
    WinHelp(0, HELP_FINDER);
}

void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }
void CWinApp::OnHelpIndex() { WinHelp(0, HELP_INDEX); }
void CWinApp::OnHelpUsing() { WinHelp(0, HELP_HELPONHELP); }

namespace {
// The deepest visible window of this program under a screen point, from the window that
// got the click (the capture's, or the one a click was given to).
HWND WindowAt(HWND hFrom, POINT pt)
{
    HWND h = hFrom;
    for (;;) {
        POINT client = pt;
        ::ScreenToClient(h, &client);
        HWND hChild = ::ChildWindowFromPointEx(h, client, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (hChild == nullptr || hChild == h)
            return h;
        h = hChild;
    }
}

// The help context of what lies under a screen point: a toolbar button's command, a
// control's id, else whatever the window's frame or dialog gives (0 for them to say).
DWORD_PTR ContextAt(HWND hFrom, POINT pt, HWND& hAsk)
{
    hAsk = nullptr;
    HWND h = WindowAt(hFrom, pt);
    if (h == nullptr)
        return 0;
    wchar_t cls[32] = {};
    ::GetClassNameW(h, cls, 32);
    if (lstrcmpiW(cls, TOOLBARCLASSNAMEW) == 0) {
        POINT client = pt;
        ::ScreenToClient(h, &client);
        int i = (int)::SendMessageW(h, TB_HITTEST, 0, (LPARAM)&client);
        TBBUTTON button = {};
        if (i >= 0 && ::SendMessageW(h, TB_GETBUTTON, (WPARAM)i, (LPARAM)&button) && !(button.fsStyle & TBSTYLE_SEP))
            return HID_BASE_COMMAND + (DWORD_PTR)button.idCommand;
    }
    if (::GetWindowLongW(h, GWL_STYLE) & WS_CHILD) {
        int nID = ::GetDlgCtrlID(h);
        CWnd* pWnd = CWnd::FromHandlePermanent(h);
        // A view or a bar belongs to its frame's help; a control of a dialog or bar is its own.
        bool bPane = pWnd != nullptr && (pWnd->IsKindOf(RUNTIME_CLASS(CView)) || pWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)));
        if (nID > 0 && nID < 0xE000 && !bPane)
            return HID_BASE_CONTROL + (DWORD_PTR)nID;
    }
    for (HWND up = h; up != nullptr; up = ::GetParent(up)) {
        CWnd* p = CWnd::FromHandlePermanent(up);
        if (p != nullptr && (p->IsKindOf(RUNTIME_CLASS(CFrameWnd)) || p->IsKindOf(RUNTIME_CLASS(CDialog)))) {
            hAsk = up;
            break;
        }
    }
    return 0;
}
} // namespace

void CWinApp::OnContextHelp()
{
    CWnd* pMain = AfxGetMainWnd();
    if (pMain == nullptr || pMain->m_hWnd == nullptr)
        return;
    HWND hCapture = pMain->m_hWnd;
    ::SetCapture(hCapture);
    HCURSOR hOld = ::SetCursor(::LoadCursorW(nullptr, (LPCWSTR)IDC_HELP));
    BOOL bChosen = FALSE;
    POINT pt = {0, 0};
    HWND hClicked = nullptr;
    MSG msg;
    // The next click names the thing; Esc, the right button or losing the mouse gives up.
    for (;;) {
        if (::GetCapture() != hCapture)
            break;
        if (!::GetMessageW(&msg, nullptr, 0, 0)) {
            ::PostQuitMessage((int)msg.wParam);
            break;
        }
        if (msg.message == WM_LBUTTONDOWN || msg.message == WM_NCLBUTTONDOWN) {
            pt = msg.pt;
            if (msg.message == WM_LBUTTONDOWN) {
                pt.x = (short)LOWORD(msg.lParam);
                pt.y = (short)HIWORD(msg.lParam);
                ::ClientToScreen(msg.hwnd, &pt);
            }
            hClicked = msg.hwnd;
            bChosen = TRUE;
            break;
        }
        if ((msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE) || msg.message == WM_RBUTTONDOWN ||
            msg.message == WM_CANCELMODE)
            break;
        if ((msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST) ||
            (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST)) {
            ::SetCursor(::LoadCursorW(nullptr, (LPCWSTR)IDC_HELP));
            continue; // input belongs to the help mode
        }
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
        AfxRethrowPendingException();
    }
    if (::GetCapture() == hCapture)
        ::ReleaseCapture();
    ::SetCursor(hOld);
    if (!bChosen)
        return;
    HWND hAsk = nullptr;
    DWORD_PTR dwContext = ContextAt(hClicked, pt, hAsk);
    if (dwContext != 0)
        WinHelp(dwContext, HELP_CONTEXT);
    else if (hAsk == nullptr || !::SendMessageW(hAsk, WM_COMMANDHELP, 0, 0))
        WinHelp(0, HELP_FINDER);
}

// ---------------------------------------------------------------- windows' own contexts

LRESULT CFrameWnd::OnCommandHelp(WPARAM, LPARAM lParam)
{
    CWinApp* pApp = AfxGetApp();
    if (pApp == nullptr)
        return FALSE;
    // An MDI frame's active child speaks for the document in it.
    CFrameWnd* pFrame = GetActiveFrame();
    UINT nIDHelp = pFrame != nullptr && pFrame->m_nIDHelp != 0 ? pFrame->m_nIDHelp : m_nIDHelp;
    DWORD_PTR dwContext = lParam != 0 ? (DWORD_PTR)lParam : nIDHelp != 0 ? HID_BASE_RESOURCE + nIDHelp : 0;
    if (dwContext == 0)
        return FALSE;
    pApp->WinHelp(dwContext, HELP_CONTEXT);
    return TRUE;
}

LRESULT CDialog::OnCommandHelp(WPARAM, LPARAM lParam)
{
    CWinApp* pApp = AfxGetApp();
    DWORD_PTR dwContext = (DWORD_PTR)lParam;
    if (dwContext == 0 && IS_INTRESOURCE(m_lpszTemplateName) && m_lpszTemplateName != nullptr)
        dwContext = HID_BASE_RESOURCE + (DWORD_PTR)(ULONG_PTR)m_lpszTemplateName;
    if (pApp == nullptr || dwContext == 0)
        return FALSE;
    pApp->WinHelp(dwContext, HELP_CONTEXT);
    return TRUE;
}
