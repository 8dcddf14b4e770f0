#include "ColorPicker.h"

#include "ColorCardDlg.h"
#include "CorvaneApp.h"
#include "CorvaneMessages.h"
#include "PickColorDlg.h"

int g_nColorPickerMode = 1;

namespace {
// The asker is a panel owned by the main frame: while a picker runs, the frame's commands
// (which can destroy the panel under it) wait too.
class COwnerChainDisabled {
public:
    explicit COwnerChainDisabled(CWnd* pAsker) : m_hTop(pAsker->GetSafeHwnd())
    {
        while (m_hTop != nullptr && ::GetWindow(m_hTop, GW_OWNER) != nullptr)
            m_hTop = ::GetWindow(m_hTop, GW_OWNER);
        m_bDisabled = m_hTop != nullptr && m_hTop != pAsker->GetSafeHwnd() && ::IsWindowEnabled(m_hTop);
        if (m_bDisabled)
            ::EnableWindow(m_hTop, FALSE);
    }
    ~COwnerChainDisabled()
    {
        if (m_bDisabled)
            ::EnableWindow(m_hTop, TRUE);
    }
    COwnerChainDisabled(const COwnerChainDisabled&) = delete;
    COwnerChainDisabled& operator=(const COwnerChainDisabled&) = delete;

private:
    HWND m_hTop;
    BOOL m_bDisabled;
};
} // namespace

CString ColorBookFolder() { return static_cast<CCorvaneApp*>(AfxGetApp())->m_profile.m_strDesignFolder; }

CPickerDialog::CPickerDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent), m_bRefreshing(FALSE) {}

void CPickerDialog::SwitchPicker(int nMode, COLORREF crInitial)
{
    EndDialog(IDCANCEL);
    g_nColorPickerMode = nMode;
    ShowWindow(SW_HIDE);
    ::SendMessageW(::GetWindow(m_hWnd, GW_OWNER), WM_PICKCOLOR, 0, (LPARAM)crInitial);
}

void CPickerDialog::Refresh()
{
    // An edit being typed in whose text the refresh rewrites ("01" becomes "1") would get its
    // caret at the start, and the next digit typed would land in front.
    HWND hTyping = ::GetFocus();
    wchar_t szClass[8] = L"";
    if (hTyping == nullptr || !::IsChild(m_hWnd, hTyping) || !::GetClassNameW(hTyping, szClass, 8) ||
        lstrcmpiW(szClass, L"Edit") != 0)
        hTyping = nullptr;
    CString strBefore;
    if (hTyping != nullptr)
        CWnd::FromHandle(hTyping)->GetWindowText(strBefore);
    m_bRefreshing = TRUE;
    UpdateData(FALSE);
    m_bRefreshing = FALSE;
    if (hTyping != nullptr) {
        CString strAfter;
        CWnd::FromHandle(hTyping)->GetWindowText(strAfter);
        int nEnd = ::GetWindowTextLengthW(hTyping);
        if (strAfter != strBefore)
            ::SendMessageW(hTyping, EM_SETSEL, nEnd, nEnd);
    }
}

CRect TakePlaceholder(CWnd* pDlg, int nID)
{
    CRect rc(0, 0, 0, 0);
    if (CWnd* pPlace = pDlg->GetDlgItem(nID)) {
        pPlace->GetWindowRect(&rc);
        pDlg->ScreenToClient(&rc);
        pPlace->ShowWindow(SW_HIDE);
    }
    return rc;
}

BOOL RunColorPicker(CWnd* pAsker, COLORREF crStart, COLORREF* pcrChosen)
{
    CPickColorDlg pick(pAsker);
    CColorCardDlg card(pAsker);
    card.m_strFolder = ColorBookFolder();
    INT_PTR nResult = IDCANCEL;
    {
        COwnerChainDisabled disabled(pAsker);
        if (g_nColorPickerMode == 1) {
            pick.m_crInitial = crStart;
            nResult = pick.DoModal();
        } else if (g_nColorPickerMode == 2) {
            card.m_crInitial = crStart;
            nResult = card.DoModal();
        }
    }
    if (nResult != IDOK)
        return FALSE;
    *pcrChosen = g_nColorPickerMode == 1 ? pick.m_crCurrent : card.m_crCurrent;
    return TRUE;
}
