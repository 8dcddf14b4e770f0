// CGridTipWnd: the title tip, a borderless-looking popup that shows the whole text of a grid
// cell too narrow for it, over the cell. It takes the mouse while it shows and hands moves,
// clicks and keys on to the windows under it.
#pragma once
#include "fw.h"

class CGridTipWnd : public CWnd {
public:
    // Registers the window class "ZTitleTip" once per module; a failure raises the resource
    // exception.
    CGridTipWnd();
    ~CGridTipWnd() override;

    // The hidden tip of a grid: a top-most tool window without a parent.
    BOOL Create(CWnd* pParentWnd);
    // rectCell in the grid's client coordinates; shows nothing when the text fits, when the
    // tip shows already or when no window of this thread has the keyboard focus.
    void Show(CRect rectCell, LPCTSTR lpszText, int nOffset = 0);
    // Hides the tip and gives the mouse back.
    void Hide();
    BOOL IsShown() const { return m_hWnd != nullptr && IsWindowVisible(); }
    const CString& ShownText() const { return m_strText; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // The window under a screen point that a forwarded message goes to: the grid for the tip.
    HWND TargetAt(CPoint ptScreen) const;

    CWnd* m_pParentWnd;
    CRect m_rectHover; // client coordinates of the tip; leaving it hides the tip
    CString m_strText; // padded with a blank at each side
};
