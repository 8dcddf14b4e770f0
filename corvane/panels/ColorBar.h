// The gradient colour bar: one component of RGB or HSV (the mode) from low to high, with a
// marker under (or beside) it that the left button drags. The parent hears every move
// (WM_BARVALUECHANGED) and the release (WM_BARRELEASED).
#pragma once
#include "ColorBarBase.h"

class CColorBar : public CColorBarBase {
public:
    CColorBar();

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void DrawMarker(CDC* pDC) override;
};
