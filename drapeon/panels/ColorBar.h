// The colour bar of the 3D style program's colour tools: one component of RGB or HSV (the
// mode) as a gradient strip with a triangular marker beside it, which the left button drags.
// Its parent hears every move (WM_BARVALUECHANGED) and the release (WM_BARRELEASED).
#pragma once
#include "ColorBarBase.h"

class CColorBar : public CColorBarBase {
public:
    enum { kindPlain = 10 }; // frame and marker, no gradient

    CColorBar();

    // bHorizontal 0: vertical, the value grows upwards; else horizontal, growing rightwards.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int bHorizontal, int nKind);

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

private:
    void DrawMarker(CDC* pDC) override;

    int m_nKind;
};
