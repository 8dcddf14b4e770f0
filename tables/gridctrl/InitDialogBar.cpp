#include "InitDialogBar.h"

IMPLEMENT_DYNAMIC(CInitDialogBar, CDialogBar)

BEGIN_MESSAGE_MAP(CInitDialogBar, CDialogBar)
END_MESSAGE_MAP()

CInitDialogBar::CInitDialogBar() = default;

CInitDialogBar::~CInitDialogBar() = default;

BOOL CInitDialogBar::Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID)
{
    if (!CDialogBar::Create(pParentWnd, lpszTemplateName, nStyle, nID))
        return FALSE;
    return InitBarControls();
}

BOOL CInitDialogBar::CreateById(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID)
{
    return Create(pParentWnd, MAKEINTRESOURCE(nIDTemplate), nStyle, nID);
}

BOOL CInitDialogBar::InitBarControls()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CInitDialogBar::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }
