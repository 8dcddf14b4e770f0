// A DLL on the class library: its application object starts when the DLL is attached and
// its dialogs and strings come from its own resources.
#include "fw.h"

namespace {
int g_nInitCount;
CString g_strInitText;

class CTestDllApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        ++g_nInitCount;
        g_strInitText.LoadString(101);
        return TRUE;
    }
};

CTestDllApp theApp;

void CopyOut(const std::wstring& w, LPWSTR buf, int cch)
{
    lstrcpynW(buf, w.c_str(), cch);
}
} // namespace

extern "C" __declspec(dllexport) int TestDllInitCount() { return g_nInitCount; }

extern "C" __declspec(dllexport) void TestDllInitText(LPWSTR buf, int cch) { CopyOut(AfxGbkToWide(g_strInitText), buf, cch); }

extern "C" __declspec(dllexport) void TestDllAppName(LPWSTR buf, int cch) { CopyOut(AfxGbkToWide(AfxGetAppName()), buf, cch); }

// Shows dialog 200 of this DLL, reads its caption and presses OK.
extern "C" __declspec(dllexport) INT_PTR TestDllShowDialog(LPWSTR caption, int cch)
{
    AfxSetDialogTestHook([=](CDialog* p) {
        ::GetWindowTextW(p->m_hWnd, caption, cch);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    CDialog dlg(200);
    return dlg.DoModal();
}

namespace {
// Ends a dialog nobody answers, so a test that expects its hook to answer cannot hang.
void CALLBACK CancelUnanswered(HWND, UINT, UINT_PTR nID, DWORD)
{
    ::KillTimer(nullptr, nID);
    HWND hDlg = ::GetActiveWindow();
    if (hDlg != nullptr)
        ::PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
}
} // namespace

// Shows dialog 200 of this DLL for the program's own test hook to answer.
extern "C" __declspec(dllexport) INT_PTR TestDllAskDialog()
{
    UINT_PTR nTimer = ::SetTimer(nullptr, 0, 3000, &CancelUnanswered);
    CDialog dlg(200);
    INT_PTR nResult = dlg.DoModal();
    ::KillTimer(nullptr, nTimer);
    return nResult;
}
