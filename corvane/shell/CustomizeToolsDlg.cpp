#include "CustomizeToolsDlg.h"

#include "resource.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CCustomizeToolsDlg, CDialog)
    ON_NOTIFY(NM_CLICK, IDC_TOOLBOX_LIST, OnClickBar)
    ON_NOTIFY(NM_CLICK, IDC_ALL_TOOLBOXES_LIST, OnClickAllBars)
    ON_EN_CHANGE(IDC_COLUMNS, OnChangeColumns)
    ON_BN_CLICKED(IDC_ADD_ALL, OnAddAll)
    ON_BN_CLICKED(IDC_DELETE_ALL, OnDeleteAll)
    ON_BN_CLICKED(IDC_ADD_PARTLY, OnAddPartly)
    ON_BN_CLICKED(IDC_DELETE_PARTLY, OnDeletePartly)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
END_MESSAGE_MAP()

CCustomizeToolsDlg::CCustomizeToolsDlg(CToolBox* pBars, int nBars, CWnd* pParent)
    : CDialog(IDD_CUSTOMIZE_TOOLS, pParent), m_nBars(nBars), m_pBars(pBars), m_nColumns(0), m_nMaxButtons(0),
      m_nCurrent(0)
{
}

void CCustomizeToolsDlg::ResetDefaultBar(CToolBox& bar)
{
    if (!bar.m_bDefault)
        return;
    for (int k = 0; k < bar.m_nButtons; k++)
        bar.m_pOrder[(size_t)k] = k;
    bar.m_nShown = bar.m_nButtons;
}

void CCustomizeToolsDlg::ResetOrder(int nBar)
{
    int* pOrder = Order(nBar);
    for (int i = 0; i < m_nMaxButtons; i++)
        pOrder[i] = i;
}

BOOL CCustomizeToolsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nMaxButtons = 0;
    for (int i = 0; i < m_nBars; i++) {
        CToolBox& bar = m_pBars[i];
        ResetDefaultBar(bar);
        m_nMaxButtons = std::max(m_nMaxButtons, bar.m_nButtons);
    }
    m_aOrder.assign((size_t)m_nBars * m_nMaxButtons, 0);
    for (int i = 0; i < m_nBars; i++) {
        const CToolBox& bar = m_pBars[i];
        m_aShown.push_back(bar.m_nShown);
        m_aDefault.push_back(bar.m_bDefault);
        m_aColumns.push_back(bar.m_nColumns);
        m_aBitmaps.push_back((UINT)bar.m_nBitmap);
        ResetOrder(i);
        std::copy(bar.m_pOrder.begin(), bar.m_pOrder.begin() + bar.m_nShown, Order(i));
    }
    m_aBitmaps.push_back(IDB_TOOLBOX_LIST);
    for (UINT nBitmap : m_aBitmaps) {
        m_aImageLists.push_back(std::make_unique<CImageList>());
        m_aImageLists.back()->Create(nBitmap, 16, 1, RGB(255, 255, 255));
    }

    m_lstAllBars.SubclassDlgItem(IDC_ALL_TOOLBOXES_LIST, this);
    m_lstBar.SubclassDlgItem(IDC_TOOLBOX_LIST, this);
    m_lstShown.SubclassDlgItem(IDC_SHOWN_LIST, this);
    m_lstTools.SubclassDlgItem(IDC_TOOL_LIST, this);
    CImageList* pBarImages = m_aImageLists.back().get();
    m_lstBar.SetImageList(pBarImages, LVSIL_SMALL);
    m_lstAllBars.SetImageList(pBarImages, LVSIL_SMALL);
    m_nCurrent = 0;
    if (m_nBars > 0)
        m_lstBar.InsertItem(0, m_pBars[m_nCurrent].m_pszCaption, 0);
    for (int i = 0; i < m_nBars; i++)
        m_lstAllBars.InsertItem(i, m_pBars[i].m_pszCaption, 0);
    FillToolLists();
    return TRUE;
}

void CCustomizeToolsDlg::FillToolLists()
{
    m_lstTools.DeleteAllItems();
    m_lstShown.DeleteAllItems();
    if (m_nCurrent >= m_nBars)
        return;
    const CToolBox& bar = m_pBars[m_nCurrent];
    m_lstTools.SetImageList(m_aImageLists[(size_t)m_nCurrent].get(), LVSIL_SMALL);
    m_lstShown.SetImageList(m_aImageLists[(size_t)m_nCurrent].get(), LVSIL_SMALL);
    for (int k = 0; k < bar.m_nButtons; k++)
        m_lstTools.InsertItem(k, bar.m_pTools[(size_t)k].m_pszName, k);
    const int* pOrder = Order(m_nCurrent);
    int nShown = m_aDefault[(size_t)m_nCurrent] ? bar.m_nButtons : m_aShown[(size_t)m_nCurrent];
    for (int i = 0; i < nShown; i++) {
        int k = m_aDefault[(size_t)m_nCurrent] ? i : pOrder[i];
        m_lstShown.InsertItem(i, bar.m_pTools[(size_t)k].m_pszName, k);
    }
    SetDlgItemInt(IDC_COLUMNS, (UINT)m_aColumns[(size_t)m_nCurrent]);
}

void CCustomizeToolsDlg::OnClickBar(NMHDR*, LRESULT* pResult)
{
    BOOL bShowAll = (m_lstAllBars.GetStyle() & WS_VISIBLE) == 0;
    m_lstAllBars.ShowWindow(bShowAll ? SW_SHOW : SW_HIDE);
    m_lstTools.EnableWindow(!bShowAll);
    *pResult = 0;
}

void CCustomizeToolsDlg::OnClickAllBars(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int nBar = m_lstAllBars.GetNextItem(-1, LVNI_SELECTED);
    if (nBar < 0 || nBar >= m_nBars)
        return;
    m_nCurrent = nBar;
    m_lstBar.SetItemText(0, 0, m_pBars[nBar].m_pszCaption);
    m_lstAllBars.ShowWindow(SW_HIDE);
    m_lstTools.EnableWindow(TRUE);
    FillToolLists();
}

void CCustomizeToolsDlg::OnChangeColumns()
{
    if (m_nCurrent >= m_nBars || m_lstTools.m_hWnd == nullptr)
        return;
    BOOL bNumber = FALSE;
    UINT nColumns = GetDlgItemInt(IDC_COLUMNS, &bNumber, FALSE);
    m_nColumns = bNumber ? (int)nColumns : 0;
    m_aColumns[(size_t)m_nCurrent] = m_nColumns;
}

void CCustomizeToolsDlg::OnAddAll()
{
    if (m_nCurrent >= m_nBars)
        return;
    const CToolBox& bar = m_pBars[m_nCurrent];
    m_lstShown.DeleteAllItems();
    for (int k = 0; k < bar.m_nButtons; k++)
        m_lstShown.InsertItem(k, bar.m_pTools[(size_t)k].m_pszName, k);
    ResetOrder(m_nCurrent);
    m_aShown[(size_t)m_nCurrent] = bar.m_nButtons;
    m_aDefault[(size_t)m_nCurrent] = FALSE;
}

void CCustomizeToolsDlg::OnDeleteAll()
{
    if (m_nCurrent >= m_nBars)
        return;
    m_lstShown.DeleteAllItems();
    ResetOrder(m_nCurrent);
    m_aShown[(size_t)m_nCurrent] = 0;
    m_aDefault[(size_t)m_nCurrent] = FALSE;
}

void CCustomizeToolsDlg::OnAddPartly()
{
    if (m_nCurrent >= m_nBars)
        return;
    const CToolBox& bar = m_pBars[m_nCurrent];
    for (int k = m_lstTools.GetNextItem(-1, LVNI_SELECTED); k >= 0; k = m_lstTools.GetNextItem(k, LVNI_SELECTED)) {
        CString name = m_lstTools.GetItemText(k, 0);
        if (k < bar.m_nButtons && ShownIndex(name) < 0)
            m_lstShown.InsertItem(m_lstShown.GetItemCount(), name, k);
    }
    OrderFromShownList();
}

void CCustomizeToolsDlg::OnDeletePartly()
{
    if (m_nCurrent >= m_nBars)
        return;
    for (int i = m_lstShown.GetItemCount() - 1; i >= 0; i--) {
        if (m_lstShown.GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED)
            m_lstShown.DeleteItem(i);
    }
    OrderFromShownList();
}

int CCustomizeToolsDlg::ShownIndex(const CString& strName) const
{
    for (int i = 0; i < m_lstShown.GetItemCount(); i++) {
        if (m_lstShown.GetItemText(i, 0) == strName)
            return i;
    }
    return -1;
}

void CCustomizeToolsDlg::OrderFromShownList()
{
    const CToolBox& bar = m_pBars[m_nCurrent];
    ResetOrder(m_nCurrent);
    int* pOrder = Order(m_nCurrent);
    int nShown = 0;
    for (int k = 0; k < bar.m_nButtons; k++) {
        if (ShownIndex(bar.m_pTools[(size_t)k].m_pszName) >= 0)
            pOrder[nShown++] = k;
    }
    if (nShown == 0)
        ResetOrder(m_nCurrent);
    m_aShown[(size_t)m_nCurrent] = nShown;
    m_aDefault[(size_t)m_nCurrent] = FALSE;
}

void CCustomizeToolsDlg::ApplyToBars()
{
    for (int i = 0; i < m_nBars; i++) {
        CToolBox& bar = m_pBars[i];
        bar.m_nShown = m_aShown[(size_t)i];
        bar.m_bDefault = m_aDefault[(size_t)i];
        bar.m_nColumns = m_aColumns[(size_t)i];
        const int* pOrder = Order(i);
        for (int k = 0; k < bar.m_nButtons; k++)
            bar.m_pOrder[(size_t)k] = bar.m_nShown == 0 ? k : pOrder[k];
        bar.Rebuild();
    }
}

void CCustomizeToolsDlg::OnApply()
{
    ApplyToBars();
    for (int i = 0; i < m_nBars; i++) {
        if (CWnd* pParent = m_pBars[i].GetParent())
            pParent->RedrawWindow();
    }
}

void CCustomizeToolsDlg::OnOK()
{
    ApplyToBars();
    EndDialog(IDOK);
}

void CCustomizeToolsDlg::OnCancel()
{
    for (int i = 0; i < m_nBars; i++)
        ResetDefaultBar(m_pBars[i]);
    EndDialog(IDCANCEL);
}
