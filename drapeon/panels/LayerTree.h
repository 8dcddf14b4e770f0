// The tree of the layer manager: "first layer", the layers from the one drawn last to the
// first, "modal layer" (the model photograph) and "background layer". A click on the selected
// entry switches its visibility, a drag onto another layer exchanges the two, a label edit
// renames a layer, the context menu shows or hides every layer.
#pragma once
#include "fw.h"

class CLayerTree : public CTreeCtrl {
public:
    enum { dataHeading = -2, dataBackground = -1, dataModel = 0 };
    enum { imageVisible = 0, imageHidden = 1 };

    CLayerTree();
    ~CLayerTree() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Each layer item's pair from its layer's visibility and whether it is the 3D view's
    // selected layer.
    void UpdateLayerIcons();
    HTREEITEM CopyItem(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter);
    HTREEITEM CopyBranch(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter);
    // The first of first's following siblings whose data is d.
    HTREEITEM FindItemByData(HTREEITEM hFirst, LPARAM d) const;
    int ItemData(HTREEITEM hItem) const { return hItem != nullptr ? (int)(LPARAM)GetItemData(hItem) : dataHeading; }

    BOOL m_bEditing;
    CMenu m_menu;
    BOOL m_bDragging;
    CImageList* m_pDragImage;
    HTREEITEM m_hDragItem;
    HTREEITEM m_hDropTarget;
    int m_nRecordedImage;
    int m_nRecordedSelImage;
    // A drag that starts within this many milliseconds of the last drag's end is refused:
    // a quick second press on an item just dropped is a click, not a new drag.
    enum { kDragPause = 60 };
    DWORD m_dwLastDragEnd;
    // Set while the items are rebuilt: selection changes then concern items going away.
    BOOL m_bFilling;

    void CancelDrag();

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnShowAllLayers();
    afx_msg void OnHideAllLayers();
    DECLARE_MESSAGE_MAP()

private:
    // The drag image away, the capture released, the drop highlight removed.
    void EndDragImage();
    void ExchangeItems();
    void SetAllLayersVisible(int bVisible);
};
