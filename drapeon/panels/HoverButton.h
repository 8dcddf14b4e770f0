// The bitmap buttons of the docked panels: four looks (normal, selected, hover, disabled),
// a hover look while the mouse is over a normal button, and a tooltip.
#pragma once
#include "fw.h"

class CHoverButton : public CBitmapButton {
public:
    enum { stateNormal = 0, stateSelected = 1, stateHover = 2, stateDisabled = 3 };

    CHoverButton();

    BOOL LoadBitmaps(UINT nNormal, UINT nSelected, UINT nHover, UINT nDisabled, int nDrawMode);
    // Returns the check state; does not repaint.
    int SetState(int s);
    int GetHoverState() const { return m_nState; }
    void SetTooltipText(LPCTSTR lpszText, BOOL bActivate);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

    CToolTipCtrl m_tooltip;
    BOOL m_bTracking;
    int m_nState;
    CBitmap m_bmpNormal;
    CBitmap m_bmpSelected;
    CBitmap m_bmpHover;
    CBitmap m_bmpDisabled;
    int m_nDrawMode;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    DECLARE_MESSAGE_MAP()

private:
    void MakeTooltip();
    void Repaint();
};
