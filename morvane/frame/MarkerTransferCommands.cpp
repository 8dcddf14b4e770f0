// The main frame's commands that export the selected marker (138) and import a marker into the
// selected style type (139).
#include "MainFrm.h"

#include "dialogs/MarkerTransferDlgs.h"

void CMainFrame::OnExportMarker()
{
    CExportMarkerDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnImportMarker()
{
    CImportMarkerDlg dlg(this);
    dlg.DoModal();
}
