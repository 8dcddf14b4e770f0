// A trackbar of a dialog template that tells its parent its position (WM_BARVALUECHANGED)
// while it is dragged, at the release and on the arrow keys. Each report is read before the
// trackbar handles the message, so it carries the position before that move or step.
#pragma once
#include "fw.h"

class CNotifySlider : public CSliderCtrl {
public:
    CNotifySlider();

    BOOL m_bDragging;

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

private:
    void Report();
};
