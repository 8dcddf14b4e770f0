#include "ExpandingDialog.h"

CExpandingDialog* g_pExpandingDialog = nullptr;
int g_nToggleMode = -1;

CExpandingDialog::CExpandingDialog(UINT nIDTemplate, CWnd* pParentWnd, int markerId, int buttonId,
                                   LPCTSTR shrunkText, LPCTSTR expandedText, int keepButton)
    : CDialog(nIDTemplate, pParentWnd), shrunkText(shrunkText), expandedText(expandedText), markerId(markerId),
      buttonId(buttonId), keepButton(keepButton), expanded(1)
{
    g_pExpandingDialog = this;
}

CExpandingDialog::~CExpandingDialog()
{
    if (g_pExpandingDialog == this)
        g_pExpandingDialog = nullptr;
}

bool CExpandingDialog::OnDialogExpanding(int current) { return true; }

void CExpandingDialog::OnDialogExpanded(int newState) {}

BOOL CExpandingDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    Expand(0);
    return TRUE;
}

bool CExpandingDialog::Expand(int expand)
{
    expand = expand != 0;
    if (expand == expanded)
        return true;
    if (!OnDialogExpanding(expanded))
        return false;
    ShowControls(expand);
    HWND hButton = ::GetDlgItem(m_hWnd, buttonId);
    HWND hNext = ::GetNextDlgTabItem(m_hWnd, hButton, FALSE);
    if (hNext != nullptr)
        SendMessage(WM_NEXTDLGCTL, (WPARAM)hNext, TRUE);
    OnDialogExpanded(expanded);
    return expanded == expand;
}

void CExpandingDialog::ShowControls(int expand)
{
    HWND hButton = ::GetDlgItem(m_hWnd, buttonId);
    HWND hMarker = ::GetDlgItem(m_hWnd, markerId);
    if (expand == expanded || hButton == nullptr || hMarker == nullptr)
        return;
    CRect rcMarker;
    ::GetWindowRect(hMarker, &rcMarker);
    for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CRect rc, rcCommon;
        ::GetWindowRect(h, &rc);
        if (!rcCommon.IntersectRect(&rc, &rcMarker))
            ::EnableWindow(h, expand);
    }
    if (!expand) {
        CRect rcDialog;
        GetWindowRect(&rcDialog);
        if (!fullSize) {
            fullSize.reset(new CSize(rcDialog.Width(), rcDialog.Height()));
            ::ShowWindow(hMarker, SW_HIDE);
        }
        SetWindowPos(nullptr, 0, 0, rcMarker.right - rcDialog.left, rcMarker.bottom - rcDialog.top,
                     SWP_NOMOVE | SWP_NOZORDER);
        SetDlgItemText(buttonId, shrunkText);
        expanded = 0;
    } else {
        if (fullSize)
            SetWindowPos(nullptr, 0, 0, fullSize->cx, fullSize->cy, SWP_NOMOVE | SWP_NOZORDER);
        SendMessage(WM_USER + 2);
        if (keepButton == 1)
            SetDlgItemText(buttonId, expandedText);
        else
            ::EnableWindow(hButton, FALSE);
        expanded = 1;
    }
}

BOOL CExpandingDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if ((int)LOWORD(wParam) == buttonId && HIWORD(wParam) == 0) {
        if (g_pExpandingDialog == nullptr)
            g_pExpandingDialog = this;
        if (g_nToggleMode > 0)
            Expand(!expanded);
    }
    return CDialog::OnCommand(wParam, lParam);
}
