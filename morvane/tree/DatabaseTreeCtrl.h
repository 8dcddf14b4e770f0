// The tree control inside the left pane: lazily built children on expansion, the left-click
// selection, the context menus whose commands go to the main frame, copying a style onto
// another style type by dragging it there, label edits that change no file, deleting a style
// type, and the size program started on the style whose size table was chosen.
#pragma once
#include "fw.h"

#include <memory>

class CLeftView;
class CMorvaneView;

class CDatabaseTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CDatabaseTreeCtrl)
public:
    explicit CDatabaseTreeCtrl(CLeftView* pView);
    ~CDatabaseTreeCtrl() override;

    HTREEITEM InsertNode(HTREEITEM hParent, int nKind, LPCTSTR lpszText, int nImage, int nSelectedImage,
                         HTREEITEM hInsertAfter = TVI_LAST);
    int NodeKind(HTREEITEM hItem) const { return (int)GetItemData(hItem); }
    void DeleteChildren(HTREEITEM hItem);

    // Command 130: sorts the selected item's children by text and expands it.
    void SortSelectedChildren();
    // Command 129: the size program on the style of the size table whose menu opened last.
    void LaunchSizeProgram();
    // Command 110: removes the selected style type from Styles.set and style.set, after a
    // question; refused while the index lists styles of that type.
    void DeleteSelectedType();

    // The context menu that belongs to a node, 0 for none. Remembers the style of a
    // configuration file for command 129 and clears the type-choice flag for a style type.
    UINT ContextMenuOf(HTREEITEM hItem);

    BOOL IsDragging() const { return m_bDragging; }

    CString m_strSizeTableType;
    CString m_strSizeTableStyle;

    // The style being dragged and where it went last.
    CString m_strDragFolder;
    CString m_strDragStyle;
    CString m_strDragType;
    CString m_strDropType;

protected:
    afx_msg void OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCaptureChanged(CWnd* pWnd);
    DECLARE_MESSAGE_MAP()

private:
    CMorvaneView* ListView() const;
    void EndDrag();
    void DropOn(HTREEITEM hTarget);
    CPoint InWindow(CPoint ptClient) const;
    // Copies the dragged style into a new numbered folder of the type it was dropped on.
    void DropStyleOn(HTREEITEM hType);

    CLeftView* m_pView;
    BOOL m_bEditing; // between the begin and the end of a label edit
    BOOL m_bDragging;
    HTREEITEM m_hDragItem;
    HTREEITEM m_hDropTarget;
    std::unique_ptr<CImageList> m_pDragImage;
    UINT_PTR m_nTimer;
    DWORD m_dwDragStart; // a drag starts only 60 ms after the last drop
};
