// The main frame's commands that export the selected style (126) and import a style into the
// selected style type (127).
#include "MainFrm.h"

#include "dialogs/StyleTransferDlgs.h"

void CMainFrame::OnExportStyle()
{
    CExportStyleDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnImportStyle()
{
    CImportStyleDlg dlg(this);
    dlg.DoModal();
}
