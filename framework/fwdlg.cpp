#include "fwdlg.h"
#include "fwapp.h"
#include "fwctrl.h"
#include "fwmodule.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

HWND AfxCreateDialogFor(CWnd* pWnd, HINSTANCE hInst, LPCDLGTEMPLATEW pTemplate, HWND hWndParent, DLGPROC pfn); // fwwin.cpp

namespace {
typedef std::function<void(CDialog*)> TestHookFn;

// The hook lives in the module that set it; the process-wide slot only points at it.
void RunHook(void* pContext, void* pDialog)
{
    TestHookFn* pFn = static_cast<TestHookFn*>(pContext);
    TestHookFn fn = std::move(*pFn);
    delete pFn;
    fn(static_cast<CDialog*>(pDialog));
}

void DiscardHook(void* pContext) { delete static_cast<TestHookFn*>(pContext); }

// The dialog manager's own procedure sees only what the message maps leave to it.
INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
} // namespace

void AfxSetDialogTestHook(std::function<void(CDialog*)> fn)
{
    AFX_DIALOG_HOOK hook = {nullptr, nullptr, nullptr};
    if (fn)
        hook = {&RunHook, &DiscardHook, new TestHookFn(std::move(fn))};
    AFX_DIALOG_HOOK old = AfxExchangeSharedDialogHook(hook);
    if (old.pfnDiscard != nullptr)
        old.pfnDiscard(old.pContext);
}

BOOL AfxIsDialogTestHookPending() { return AfxIsSharedDialogHookSet(); }

BOOL AfxRunDialogTestHook(CDialog* pDlg)
{
    AFX_DIALOG_HOOK hook = AfxExchangeSharedDialogHook({nullptr, nullptr, nullptr});
    if (hook.pfnRun == nullptr)
        return FALSE;
    hook.pfnRun(hook.pContext, pDlg);
    return TRUE;
}

CDialog::CDialog()
    : m_lpszTemplateName(nullptr), m_pParentWnd(nullptr), m_nModalResult(-1), m_bModal(FALSE),
      m_bContinueModal(FALSE)
{
}

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : CDialog()
{
    m_lpszTemplateName = MAKEINTRESOURCEA(nIDTemplate);
    m_pParentWnd = pParentWnd;
}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd) : CDialog()
{
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    m_pParentWnd = pParentWnd;
}

BOOL CDialog::CreateFromTemplate(HWND hWndParent)
{
    AfxInitCommonControls();
    HINSTANCE hInst = AfxGetResourceHandle();
    std::wstring name = IS_INTRESOURCE(m_lpszTemplateName) ? std::wstring() : AfxGbkToWide(m_lpszTemplateName);
    LPCWSTR id = IS_INTRESOURCE(m_lpszTemplateName) ? reinterpret_cast<LPCWSTR>(m_lpszTemplateName) : name.c_str();
    HRSRC hRes = ::FindResourceW(hInst, id, (LPCWSTR)RT_DIALOG);
    HGLOBAL hGlobal = hRes ? ::LoadResource(hInst, hRes) : nullptr;
    LPCDLGTEMPLATEW pTemplate = hGlobal ? static_cast<LPCDLGTEMPLATEW>(::LockResource(hGlobal)) : nullptr;
    if (pTemplate == nullptr)
        return FALSE;
    return AfxCreateDialogFor(this, hInst, pTemplate, hWndParent, &AfxDlgProc) != nullptr;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) { return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd); }

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    if (pParentWnd == nullptr)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    if (!CreateFromTemplate(pParentWnd->GetSafeHwnd()))
        return FALSE;
    AfxRunDialogTestHook(this);
    return TRUE;
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (!CreateFromMemory(lpDialogTemplate, pParentWnd))
        return FALSE;
    AfxRunDialogTestHook(this);
    return TRUE;
}

BOOL CDialog::CreateFromMemory(LPCDLGTEMPLATE lpDialogTemplate, CWnd* pParentWnd)
{
    if (pParentWnd == nullptr)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    m_bModal = FALSE;
    AfxInitCommonControls();
    return AfxCreateDialogFor(this, AfxGetResourceHandle(), lpDialogTemplate, pParentWnd->GetSafeHwnd(),
                              &AfxDlgProc) != nullptr;
}

HWND CDialog::ModalOwner() const
{
    HWND h = m_pParentWnd ? m_pParentWnd->m_hWnd : nullptr;
    if (h == nullptr) {
        CWnd* pMain = AfxGetMainWnd();
        h = pMain ? pMain->m_hWnd : nullptr;
    }
    // A child can't own a dialog: its top-level window does.
    while (h != nullptr && (::GetWindowLongW(h, GWL_STYLE) & WS_CHILD))
        h = ::GetParent(h);
    return h;
}

INT_PTR CDialog::DoModal()
{
    HWND hOwner = ModalOwner();
    BOOL bEnableOwner = FALSE;
    if (hOwner != nullptr && ::IsWindowEnabled(hOwner)) {
        ::EnableWindow(hOwner, FALSE);
        bEnableOwner = TRUE;
    }
    m_nModalResult = -1;
    m_bModal = TRUE;
    m_bContinueModal = TRUE;
    try {
        if (CreateFromTemplate(hOwner)) {
            AfxRunDialogTestHook(this);
            RunModalLoop();
        }
    } catch (...) {
        m_bModal = FALSE;
        if (bEnableOwner)
            ::EnableWindow(hOwner, TRUE);
        if (m_hWnd != nullptr)
            DestroyWindow();
        throw;
    }
    m_bModal = FALSE;
    if (bEnableOwner)
        ::EnableWindow(hOwner, TRUE);
    if (hOwner != nullptr && ::GetActiveWindow() == m_hWnd)
        ::SetActiveWindow(hOwner);
    if (m_hWnd != nullptr) {
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        DestroyWindow();
    }
    return m_nModalResult;
}

void CDialog::RunModalLoop()
{
    BOOL bIdle = TRUE;
    LONG lIdleCount = 0;
    BOOL bShowIdle = m_hWnd != nullptr && !(GetStyle() & WS_VISIBLE);
    CWinThread* pThread = AfxGetThread();
    MSG msg;
    while (m_bContinueModal && m_hWnd != nullptr) {
        while (bIdle && m_bContinueModal && !::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (bShowIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                bShowIdle = FALSE;
            }
            if (!SendMessage(WM_KICKIDLE, MSGF_DIALOGBOX, lIdleCount++))
                bIdle = FALSE;
        }
        while (m_bContinueModal && m_hWnd != nullptr) {
            if (!::GetMessageW(&msg, nullptr, 0, 0)) {
                // WM_QUIT ends the dialog and goes on to the program's own loop.
                ::PostQuitMessage((int)msg.wParam);
                m_bContinueModal = FALSE;
                break;
            }
            BOOL bDone = pThread ? pThread->PreTranslateMessage(&msg) : WalkPreTranslateTree(m_hWnd, &msg);
            if (!bDone) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            AfxRethrowPendingException();
            if (pThread ? pThread->IsIdleMessage(&msg) : (msg.message != WM_PAINT && msg.message != 0x0118)) {
                bIdle = TRUE;
                lIdleCount = 0;
            }
            if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE))
                break;
        }
    }
}

void CDialog::EndDialog(int nResult)
{
    m_nModalResult = nResult;
    if (m_bModal) {
        m_bContinueModal = FALSE;
        ::PostMessageW(m_hWnd, WM_NULL, 0, 0); // wakes the loop
    } else if (m_hWnd != nullptr) {
        ::EndDialog(m_hWnd, nResult);
    }
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl != nullptr && pWndCtrl->m_hWnd != nullptr)
        SendMessage(WM_NEXTDLGCTL, (WPARAM)pWndCtrl->m_hWnd, TRUE);
}

void CDialog::NextDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST)
        return ::IsDialogMessageW(m_hWnd, pMsg);
    return FALSE;
}
