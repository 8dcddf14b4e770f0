#include "fwbar.h"
#include "fwmodule.h"
#include "fwres.h"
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

CDialogBar::CDialogBar() : m_sizeDefault(0, 0), m_hWndTips(nullptr), m_nFlyByID(0) {}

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
    if (m_dwStyle & CBRS_TOOLTIPS)
        MakeToolTips();
    // Dialog bars show once made, whatever the template or the style says.
    ShowWindow(SW_SHOWNA);
    return TRUE;
}

void CDialogBar::MakeToolTips()
{
    if (m_hWndTips == nullptr) {
        AfxInitCommonControls();
        m_hWndTips = ::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                       CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_hWnd, nullptr,
                                       AfxGetInstanceHandle(), nullptr);
        if (m_hWndTips == nullptr)
            return;
        // Every control with an id asks the bar for its text when its tip shows.
        for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
            int nID = ::GetDlgCtrlID(h);
            if (nID == 0 || nID == 0xFFFF)
                continue;
            TTTOOLINFOW ti = {};
            ti.cbSize = sizeof(ti);
            ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
            ti.hwnd = m_hWnd;
            ti.uId = (UINT_PTR)h;
            ti.lpszText = LPSTR_TEXTCALLBACKW;
            ::SendMessageW(m_hWndTips, TTM_ADDTOOLW, 0, (LPARAM)&ti);
        }
    }
    ::SendMessageW(m_hWndTips, TTM_ACTIVATE, TRUE, 0);
}

void CDialogBar::OnBarStyleChange(DWORD dwOldStyle, DWORD dwNewStyle)
{
    CControlBar::OnBarStyleChange(dwOldStyle, dwNewStyle);
    if (dwNewStyle & CBRS_TOOLTIPS)
        MakeToolTips();
    else if (m_hWndTips != nullptr)
        ::SendMessageW(m_hWndTips, TTM_ACTIVATE, FALSE, 0);
    if (!(dwNewStyle & CBRS_FLYBY) && m_nFlyByID != 0)
        SetFlyBy(0);
}

BOOL CDialogBar::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    if (pNMHDR->code == TTN_GETDISPINFOA && pNMHDR->hwndFrom == m_hWndTips && m_hWndTips != nullptr) {
        NMTTDISPINFOA* pInfo = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
        UINT nID = (pInfo->uFlags & TTF_IDISHWND) ? (UINT)::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom))
                                                  : (UINT)pNMHDR->idFrom;
        CString tip;
        AfxExtractSubString(tip, AfxLoadStandardString(nID), 1);
        AfxCopyGbk(pInfo->szText, tip, (int)sizeof(pInfo->szText));
        pInfo->lpszText = pInfo->szText;
        pInfo->hinst = nullptr;
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return CControlBar::OnNotify(wParam, lParam, pResult);
}

void CDialogBar::SetFlyBy(UINT nID)
{
    m_nFlyByID = nID;
    if (m_pDockSite != nullptr)
        m_pDockSite->SendMessage(WM_SETMESSAGESTRING, nID != 0 ? nID : AFX_IDS_IDLEMESSAGE);
}

void CDialogBar::TrackFlyBy(const MSG* pMsg)
{
    if (!(m_dwStyle & CBRS_FLYBY) || m_pDockSite == nullptr)
        return;
    HWND hOver = nullptr;
    if (pMsg->message == WM_MOUSEMOVE) {
        POINT pt = {(short)LOWORD(pMsg->lParam), (short)HIWORD(pMsg->lParam)};
        ::MapWindowPoints(pMsg->hwnd, m_hWnd, &pt, 1);
        hOver = ::ChildWindowFromPointEx(m_hWnd, pt, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        TRACKMOUSEEVENT tme = {sizeof(tme), TME_LEAVE, pMsg->hwnd, 0};
        ::TrackMouseEvent(&tme);
    } else {
        // The mouse left a control: for another control of the bar, or for elsewhere.
        POINT pt;
        ::GetCursorPos(&pt);
        HWND hAt = ::WindowFromPoint(pt);
        if (hAt != m_hWnd && !::IsChild(m_hWnd, hAt))
            hOver = nullptr;
        else
            return;
    }
    UINT nID = hOver != nullptr && hOver != m_hWnd ? (UINT)::GetDlgCtrlID(hOver) : 0;
    if (nID == 0xFFFF)
        nID = 0; // labels
    if (nID != m_nFlyByID)
        SetFlyBy(nID);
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
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_MOUSELEAVE) {
        if (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))
            TrackFlyBy(pMsg);
        return FALSE;
    }
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The dialog manager takes every key it sees, the frame's shortcuts too: those go first.
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame != nullptr && pFrame->PreTranslateMessage(pMsg))
        return TRUE;
    return ::IsDialogMessageW(m_hWnd, pMsg);
}
