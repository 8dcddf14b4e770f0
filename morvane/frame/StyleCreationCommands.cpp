// The main frame's commands that create and delete styles.
#include "MainFrm.h"

void CMainFrame::OnAddStyle()
{
    if (StyleIndexHasRoom())
        m_dlgCreateStyle.DoModal();
}

void CMainFrame::OnDeleteStyle() { m_dlgDeleteStyle.DoModal(); }

void CMainFrame::OnAddStyleOrderly() { m_dlgCreateSteps.DoModal(); }
