// The main frame's Plot Settings: the print mode dialog on the frame's print settings.
#include "MainFrm.h"
#include "PrintModeDlg.h"

void CMainFrame::OnPlotSettings()
{
    CPrintModeDialog dlg(this);
    dlg.m_nEdgeMode = m_nEdgeMode;
    dlg.m_nPrintMode = m_nPrintMode;
    dlg.m_dPrintScale = m_dPrintScale;
    dlg.m_fTopEdge = m_fTopEdge;
    dlg.m_fLeftEdge = m_fLeftEdge;
    if (dlg.DoModal() != IDOK)
        return;
    m_nEdgeMode = dlg.m_nEdgeMode;
    m_nPrintMode = dlg.m_nPrintMode;
    if (m_nPrintMode == 2)
        m_dPrintScale = dlg.m_dPrintScale;
    if (m_nEdgeMode == 1) {
        m_fTopEdge = dlg.m_fTopEdge;
        m_fLeftEdge = dlg.m_fLeftEdge;
    }
}
