// Page 0 of the frame's page area: the layer manager. The layer tree over a row of four
// buttons: new layer, open layer, save layer, delete layer.
#pragma once
#include "fw.h"

#include "HoverButton.h"
#include "LayerTree.h"

class CLayerView : public CView {
    DECLARE_DYNCREATE(CLayerView)
public:
    CLayerView();
    ~CLayerView() override;

    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;

    void FillTree();
    int GetItemCount() const;
    void SelectLayerItem(int n);
    // The view takes the focus and the four buttons go back to their normal look.
    void ResetButtons();

    // The four icons into the image list; without one the program ends with exit code 1.
    void AddTreeIcons();
    // The tree's icons come through this; tests put one in its place that fails.
    static HICON(*s_pfnLoadIcon)(UINT nID);

    CLayerTree* m_pTree;
    CImageList m_imageList;
    enum { buttonNew, buttonOpen, buttonSave, buttonDelete, buttonCount };
    CHoverButton m_buttons[buttonCount];

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnLayerVisible(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLayerSwap(WPARAM wParam, LPARAM lParam);
    afx_msg void OnNewLayer();
    afx_msg void OnDeleteLayer();
    afx_msg void OnSaveLayer();
    afx_msg void OnOpenLayer();
    DECLARE_MESSAGE_MAP()
};
