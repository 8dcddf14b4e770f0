// Customize Tools: which tools each toolbox shows, in which order and in how many columns.
// The dialog edits working copies; Apply and OK hand them to the toolboxes.
#pragma once
#include "ToolBox.h"

#include <memory>

class CCustomizeToolsDlg : public CDialog {
public:
    CCustomizeToolsDlg(CToolBox* pBars, int nBars, CWnd* pParent = nullptr);

    CListCtrl m_lstAllBars; // 1102, hidden until the edited toolbox is clicked
    CListCtrl m_lstBar;     // 1101, the toolbox edited
    CListCtrl m_lstShown;   // 1098, the tools it shows
    CListCtrl m_lstTools;   // 1096, every tool
    int m_nBars;
    CToolBox* m_pBars;
    int m_nColumns;
    std::vector<int> m_aColumns;
    std::vector<UINT> m_aBitmaps; // one per toolbox, then the image of a toolbox
    std::vector<int> m_aShown;
    std::vector<BOOL> m_aDefault;
    int m_nMaxButtons;
    std::vector<int> m_aOrder; // m_nBars rows of m_nMaxButtons
    int m_nCurrent;
    std::vector<std::unique_ptr<CImageList>> m_aImageLists; // parallel to m_aBitmaps

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    afx_msg void OnClickBar(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnClickAllBars(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnChangeColumns();
    afx_msg void OnAddAll();
    afx_msg void OnDeleteAll();
    afx_msg void OnAddPartly();
    afx_msg void OnDeletePartly();
    afx_msg void OnApply();
    DECLARE_MESSAGE_MAP()

private:
    int* Order(int nBar) { return &m_aOrder[(size_t)nBar * m_nMaxButtons]; }
    static void ResetDefaultBar(CToolBox& bar);
    void ResetOrder(int nBar);
    int ShownIndex(const CString& strName) const;
    void FillToolLists();
    // The working order from the names in 1098, in the tools' natural order.
    void OrderFromShownList();
    void ApplyToBars();
};
