// The Fabric Design bar (a modeless tool window the main frame makes once): the active
// view's picture as the unit cell of a repeat of up to 10 x 10 cells, each edited through its
// button, shown in the preview window and saved into the fabric library.
#pragma once
#include "EffectPreviewDlg.h"
#include "FabricCellButton.h"

class CCorvaneView;

class CFabricDesignDlg : public CDialog {
public:
    CFabricDesignDlg();
    ~CFabricDesignDlg() override;
    BOOL Create(CWnd* pFrame);

    CStatic m_wndCellArea;
    UINT m_nHCount;
    UINT m_nVCount;
    UINT m_nLoop;
    UINT m_nZoomX;
    UINT m_nZoomY;
    CCorvaneView* m_pEffectView;
    CDibImage m_imgEffect;
    BOOL m_bDirty;
    CEffectPreviewDlg* m_pPreview;
    float m_fCellWidth;
    float m_fCellHeight;
    CFabricCellButton m_cells[kFabricMaxCells * kFabricMaxCells]; // column by column: 10 x c + r

    CFabricCellButton& Cell(int c, int r) { return m_cells[kFabricMaxCells * c + r]; }
    void LayoutCells(UINT nColumns, UINT nRows);
    // The button's rectangle in the bar's client area, with the cell's shifts.
    CRect CellRect(int c, int r) const;
    afx_msg void OnDisplayEffect();
    afx_msg void OnSaveFabric();
    afx_msg void OnRefresh();
    afx_msg LRESULT OnCellChanged(WPARAM wParam, LPARAM lParam);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSpin(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnChangeCount();
    afx_msg void OnChangeLoopOrZoom();
    DECLARE_MESSAGE_MAP()

private:
    void ShowFields();
    void HidePreviewAndBar();
    BOOL m_bShowingFields;
};
