#include "ColourPicking.h"

#include "ColorCardDlg.h"
#include "ColourMessages.h"
#include "PickColorDlg.h"

int g_nColorPickerMode = 1;

namespace {
CString g_strBookFolder;
ColourSwitchTarget g_pfnSwitchTarget = nullptr;
} // namespace

void SetColourBookFolder(const CString& strFolder) { g_strBookFolder = strFolder; }
CString ColourBookFolder() { return g_strBookFolder; }
void SetColourSwitchTarget(ColourSwitchTarget pfnTarget) { g_pfnSwitchTarget = pfnTarget; }

BOOL RunColourPicker(CWnd* pOwner, COLORREF crStart, COLORREF* pcrChosen)
{
    if (g_nColorPickerMode == 2) {
        CColorCardDlg book(pOwner);
        book.m_crInitial = crStart;
        if (book.DoModal() != IDOK)
            return FALSE;
        *pcrChosen = book.m_crNew;
        return TRUE;
    }
    CPickColorDlg picker(pOwner);
    picker.m_crInitial = crStart;
    if (picker.DoModal() != IDOK)
        return FALSE;
    *pcrChosen = picker.m_crNew;
    return TRUE;
}

BEGIN_MESSAGE_MAP(CColourDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CColourDialog::CColourDialog(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_bWriting(FALSE)
{
}

CRect CColourDialog::ItemRect(int nID) const
{
    CRect rc(0, 0, 0, 0);
    HWND hItem = ::GetDlgItem(m_hWnd, nID);
    if (hItem != nullptr) {
        ::GetWindowRect(hItem, &rc);
        ::MapWindowPoints(nullptr, m_hWnd, (LPPOINT)&rc, 2);
    }
    return rc;
}

void CColourDialog::MakeButtons(int nIDThird)
{
    const int aIds[3] = {IDOK, IDCANCEL, nIDThird};
    for (int i = 0; i < 3 && aIds[i] != 0; i++)
        m_buttons[i].Attach(aIds[i], this, kPanelColour, RGB(0, 0, 0), ::GetSysColor(COLOR_GRAYTEXT), 2);
    m_brPanel.CreateSolidBrush(kPanelColour);
}

void CColourDialog::SwitchTo(int nMode, COLORREF crStart)
{
    CWnd* pParent = GetParent();
    HWND hTarget = g_pfnSwitchTarget != nullptr ? g_pfnSwitchTarget(pParent) : nullptr;
    if (hTarget == nullptr)
        hTarget = pParent->GetSafeHwnd();
    EndDialog(IDCANCEL);
    g_nColorPickerMode = nMode;
    // Posted: sent at once, every switch would nest one more modal dialog in this one.
    if (hTarget != nullptr)
        ::PostMessageW(hTarget, WM_PICKCOLOR, 0, (LPARAM)crStart);
}

void CColourDialog::WriteBack()
{
    HWND hFocus = ::GetFocus();
    wchar_t szClass[8] = L"";
    const bool bTyping = hFocus != nullptr && ::IsChild(m_hWnd, hFocus) && ::GetClassNameW(hFocus, szClass, 8) &&
                         lstrcmpiW(szClass, L"Edit") == 0;
    CString strBefore;
    if (bTyping)
        CWnd::FromHandle(hFocus)->GetWindowText(strBefore);
    m_bWriting = TRUE;
    UpdateData(FALSE);
    m_bWriting = FALSE;
    if (bTyping) {
        // A rewritten text ("01" becomes "1") puts the caret at its start.
        CString strAfter;
        CWnd::FromHandle(hFocus)->GetWindowText(strAfter);
        if (strAfter != strBefore) {
            const int nEnd = ::GetWindowTextLengthW(hFocus);
            ::SendMessageW(hFocus, EM_SETSEL, nEnd, nEnd);
        }
    }
}

HBRUSH CColourDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_BTN:
    case CTLCOLOR_DLG:
    case CTLCOLOR_SCROLLBAR:
    case CTLCOLOR_STATIC:
        if (m_brPanel.m_hObject != nullptr) {
            pDC->SetBkMode(TRANSPARENT);
            return (HBRUSH)m_brPanel.m_hObject;
        }
        break;
    default:
        break;
    }
    return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CColourDialog::OnDestroy()
{
    m_brPanel.DeleteObject();
    CDialog::OnDestroy();
}
