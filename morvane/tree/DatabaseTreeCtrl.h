// The tree control inside the left pane: lazily built children on expansion, the left-click
// selection, the context menus whose commands go to the main frame, and the size program
// started on the style whose size table was chosen.
#pragma once
#include "fw.h"

class CLeftView;

class CDatabaseTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CDatabaseTreeCtrl)
public:
    explicit CDatabaseTreeCtrl(CLeftView* pView);

    HTREEITEM InsertNode(HTREEITEM hParent, int nKind, LPCTSTR lpszText, int nImage, int nSelectedImage);
    int NodeKind(HTREEITEM hItem) const { return (int)GetItemData(hItem); }
    void DeleteChildren(HTREEITEM hItem);

    // Command 130: sorts the selected item's children by text and expands it.
    void SortSelectedChildren();
    // Command 129: the size program on the style of the size table whose menu opened last.
    void LaunchSizeProgram();

    // The context menu that belongs to a node, 0 for none. Remembers the style of a
    // configuration file for command 129 and clears the type-choice flag for a style type.
    UINT ContextMenuOf(HTREEITEM hItem);

    CString m_strSizeTableType;
    CString m_strSizeTableStyle;

protected:
    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CLeftView* m_pView;
};
