// A cell of the Fabric Design bar's grid: a push button that keeps the cell's properties and
// edits them in the Set Fabric Cell Property dialog.
#pragma once
#include "FabricRepeat.h"
#include "fw.h"

class CFabricCellButton : public CButton, public FabricCell {
public:
    BOOL Create(const RECT& rect, CWnd* pParent, UINT nID, DWORD dwStyle);
    void DestroyIfExists();

protected:
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

// Dialog 265 on one cell's properties.
class CCellPropertyDlg : public CDialog {
public:
    explicit CCellPropertyDlg(CWnd* pParent = nullptr);

    int m_bFlipH, m_bFlipV, m_bSkipLeft, m_bSkipRight, m_bSkipTop, m_bSkipBottom, m_bFillBackground;
    CButton m_wndFlipH, m_wndFlipV, m_wndSkipLeft, m_wndSkipRight, m_wndSkipTop, m_wndSkipBottom, m_wndFill;
    CEdit m_wndAngle;
    float m_fAngle;

    void TakeCell(const FabricCell& cell);
    void GiveCell(FabricCell& cell) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnFlip(UINT nID);
    afx_msg void OnSkip(UINT nID);
    afx_msg void OnFillBackground();
    DECLARE_MESSAGE_MAP()

private:
    void EnableOpposites();
};
