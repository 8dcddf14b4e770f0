// The frame's commands of choosing the current style and searching styles.
#include "MainFrm.h"

#include "dialogs/CurrentStyleDlg.h"

void CMainFrame::OnSelectCurrentStyle()
{
    CCurrentStyleDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnSearchStyle() { m_dlgSearchStyle.DoModal(); }
