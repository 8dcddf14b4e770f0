#include "ToolBox.h"

#include "MainFrm.h"

CToolBox::CToolBox()
    : m_nBitmap(0), m_nButtons(0), m_pszCaption(""), m_bDefault(TRUE), m_nShown(0), m_nColumns(1), m_bCheckStyle(FALSE)
{
}

BOOL CToolBox::Create(CFrameWnd* pParentWnd, LPCTSTR lpszCaption, const UINT* lpIDArray, int nIDCount, UINT nIDBitmap,
                      BOOL bCheckStyle, DWORD dwStyle)
{
    m_nBitmap = (int)nIDBitmap;
    m_nButtons = nIDCount;
    m_nShown = nIDCount;
    m_pszCaption = lpszCaption;
    m_bCheckStyle = bCheckStyle;
    if (!CToolBar::Create(pParentWnd, dwStyle, AFX_IDW_TOOLBAR) || !LoadBitmap(nIDBitmap) ||
        !SetButtons(lpIDArray, nIDCount))
        return FALSE;
    SetWindowText(lpszCaption);
    m_pTools.clear();
    m_pOrder.clear();
    for (int i = 0; i < nIDCount; i++) {
        m_pTools.push_back(ToolBoxTool{"", lpIDArray[i]});
        m_pOrder.push_back(i);
    }
    if (bCheckStyle) {
        for (int i = 0; i < nIDCount; i++)
            SetButtonStyle(i, GetButtonStyle(i) | TBBS_CHECKBOX);
    }
    SetColumns(m_nColumns);
    return TRUE;
}

void CToolBox::ShowFloating(BOOL bShow)
{
    if (CFrameWnd* pFrame = GetDockingFrame())
        pFrame->ShowControlBar(this, bShow, FALSE);
    else
        ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CToolBox::SetColumns(int nColumns)
{
    CFrameWnd* pFrame = GetParentFrame();
    if (nColumns == 0) {
        ShowFloating(FALSE);
    } else {
        for (int i = 0; i < GetCount(); i++) {
            UINT nStyle = GetButtonStyle(i) & ~TBBS_WRAPPED;
            SetButtonStyle(i, (i + 1) % nColumns == 0 ? nStyle | TBBS_WRAPPED : nStyle);
        }
        Invalidate();
    }
    if (pFrame != nullptr)
        pFrame->RecalcLayout();
}

void CToolBox::Rebuild()
{
    // The main frame's colour boxes come and go with the toolbox.
    CMainFrame* pMain = DYNAMIC_DOWNCAST(CMainFrame, GetDockingFrame());
    if (m_nShown == 0) {
        ShowFloating(FALSE);
        if (pMain != nullptr)
            pMain->DestroyColorBoxes();
        return;
    }
    if (!IsWindowVisible()) {
        ShowFloating(TRUE);
        if (pMain != nullptr)
            pMain->ShowColorBoxes();
    }
    SetButtons(nullptr, m_nShown);
    for (int i = 0; i < m_nShown; i++) {
        int k = m_pOrder[(size_t)i];
        SetButtonInfo(i, m_pTools[(size_t)k].m_nID, m_bCheckStyle ? TBBS_CHECKBOX : TBBS_BUTTON, k);
    }
    SetColumns(m_nColumns);
    Invalidate();
    if (pMain != nullptr) {
        if (IsWindowVisible())
            pMain->PlaceColorBoxes();
        else
            pMain->DestroyColorBoxes();
    }
}
