// The thumbnail browser of a library (dialog 283): one category's items, sixteen to a page
// in a 4 x 4 grid. OK opens the selected item as a style document; "With name" asks the
// caller to show the name-based browser instead.
#pragma once
#include "fw.h"

class COpenStyleDlg : public CDialog {
public:
    explicit COpenStyleDlg(CWnd* pParent = nullptr);

    int m_nKind;
    int m_nSelected;
    int m_nPrevSelected;
    int m_nCategory;
    CString m_strSelPath;
    CComboBox m_wndCategory;
    CStringArray m_aItems;
    int m_nLastPage;
    int m_nPerPage;
    int m_nPage;
    int m_nCellWidth;
    int m_nCellHeight;
    // Set when "With name" closed the dialog: the name browser is to be shown on the same
    // kind, category and item.
    BOOL m_bSwitchToNames;

    // The cell of an item index on the shown page, or an empty rectangle.
    CRect CellRect(int nItem) const;
    // The item under a client point on the shown page, or -1.
    int ItemAt(CPoint point) const;
    // Paints the cells of the shown page (the paint handler's work, also for a memory DC).
    void DrawCells(CDC* pDC) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnCategoryChange();
    afx_msg void OnPageTop();
    afx_msg void OnPagePrev();
    afx_msg void OnPageNext();
    afx_msg void OnPageBottom();
    afx_msg void OnDelete();
    afx_msg void OnWithName();
    DECLARE_MESSAGE_MAP()

private:
    void FillItems();
    void ShowPage(int nPage);
    void RedrawItem(int nItem);
    void Select(int nItem);
    void DrawCell(CDC* pDC, int nItem) const;
    CRect m_rcArea;
};
