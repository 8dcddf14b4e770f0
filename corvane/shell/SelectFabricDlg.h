// The "Select Fabric" panel: one category of the fabric library as a column of square
// thumbnails under a category box. A double click chooses a fabric and tells every window
// of the main frame; Ctrl asks for tiling instead of the grid's mapping.
#pragma once
#include "fw.h"

class CSelectFabricDlg : public CDialog {
public:
    CSelectFabricDlg();
    BOOL Create(CWnd* pParent);
    // Lists category nCategory and goes to the place last shown there.
    void ShowCategory(int nCategory);
    // The item under a client point, from m_nFirst on, or -1; rcCell gets its cell.
    int ItemAt(CPoint pt, CRect* pCell = nullptr) const;

    // The chosen fabric's picture path, ending in "\style.bmp"; empty while none is chosen.
    CString m_strFabric;
    CComboBox m_wndCategory;
    int m_nVisible;
    int m_nTop;
    int m_nClientHeight;
    int m_nFirst;
    int m_nScrollMax;
    int m_nCell;
    CStringArray m_aFolders;
    CArray<UINT, UINT> m_aFirstOfCategory;

protected:
    BOOL OnInitDialog() override;
    void OnCancel() override;
    void OnOK() override;
    void ListCategory(int nCategory);
    void SetScrollMax();
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnCategoryChange();
    DECLARE_MESSAGE_MAP()
};
