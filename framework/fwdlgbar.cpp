#include "fwbar.h"
#include "fwmodule.h"
#include "fwtext.h"

#include <vector>

IMPLEMENT_DYNAMIC(CDialogBar, CControlBar)

HWND AfxCreateDialogFor(CWnd* pWnd, HINSTANCE hInst, LPCDLGTEMPLATEW pTemplate, HWND hWndParent, DLGPROC pfn); // fwwin.cpp

namespace {
// The dialog manager's own procedure sees only what the message maps leave to it.
INT_PTR CALLBACK BarDlgProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// The template's style made that of a child window; false when it is too short to be one.
bool MakeChildTemplate(std::vector<BYTE>& tpl)
{
    bool bEx = tpl.size() >= 4 && tpl[0] == 1 && tpl[1] == 0 && tpl[2] == 0xFF && tpl[3] == 0xFF;
    size_t at = bEx ? 12 : 0;
    if (tpl.size() < (bEx ? 26u : 18u))
        return false;
    DWORD style;
    memcpy(&style, &tpl[at], sizeof(style));
    style &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_VISIBLE | WS_DISABLED | DS_MODALFRAME |
               DS_SYSMODAL | DS_ABSALIGN | DS_CENTER);
    style |= WS_CHILD | DS_CONTROL;
    memcpy(&tpl[at], &style, sizeof(style));
    return true;
}
} // namespace

BEGIN_MESSAGE_MAP(CDialogBar, CControlBar)
END_MESSAGE_MAP()

CDialogBar::CDialogBar() : m_sizeDefault(0, 0) {}

BOOL CDialogBar::Create(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    PrepareBar(pParentWnd, nStyle);
    HINSTANCE hInst = AfxGetResourceHandle();
    std::wstring name = IS_INTRESOURCE(lpszTemplateName) ? std::wstring() : AfxGbkToWide(lpszTemplateName);
    HRSRC hRes = ::FindResourceW(
        hInst, IS_INTRESOURCE(lpszTemplateName) ? reinterpret_cast<LPCWSTR>(lpszTemplateName) : name.c_str(),
        (LPCWSTR)RT_DIALOG);
    HGLOBAL hGlobal = hRes != nullptr ? ::LoadResource(hInst, hRes) : nullptr;
    const BYTE* p = hGlobal != nullptr ? static_cast<const BYTE*>(::LockResource(hGlobal)) : nullptr;
    if (p == nullptr)
        return FALSE;
    std::vector<BYTE> tpl(p, p + ::SizeofResource(hInst, hRes));
    if (!MakeChildTemplate(tpl))
        return FALSE;
    if (AfxCreateDialogFor(this, hInst, reinterpret_cast<LPCDLGTEMPLATEW>(tpl.data()), pParentWnd->GetSafeHwnd(),
                           &BarDlgProc) == nullptr)
        return FALSE;
    SetDlgCtrlID((int)nID);
    CRect rc;
    GetWindowRect(&rc);
    m_sizeDefault = rc.Size();
    RegisterWithSite();
    // Dialog bars show once made, whatever the template or the style says.
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

CSize CDialogBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return m_sizeDefault;
    return bHorz ? CSize(32767, m_sizeDefault.cy) : CSize(m_sizeDefault.cx, 32767);
}

void CDialogBar::OnUpdateCmdUI(CFrameWnd*, BOOL bDisableIfNoHndler)
{
    // The bar's own handlers, then its frame's route.
    UpdateDialogControls(this, bDisableIfNoHndler);
}

BOOL CDialogBar::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The dialog manager takes every key it sees, the frame's shortcuts too: those go first.
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame != nullptr && pFrame->PreTranslateMessage(pMsg))
        return TRUE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}
