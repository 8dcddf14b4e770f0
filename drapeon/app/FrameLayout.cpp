#include "FrameLayout.h"

CFrameLayout CFrameLayout::FromClient(const CRect& rc)
{
    const int L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    CFrameLayout l;
    l.rcTitle.SetRect(L, T, R, T + 20);
    l.rcToolbar.SetRect(L, B - 60, R, B);
    l.rcTool.SetRect(L, T + 20, 241, B - 60);
    l.rcPopup.SetRect(R - 26, T + 20, R, B - 60);
    l.rcSelection.SetRect(R - 267, T + 20, R - 26, T + 150);
    l.rcTab.SetRect(R - 267, T + 150, R - 26, B - 60);
    l.rcSide.SetRect(R - 293, T + 20, R - 267, B - 60);
    l.rcView.SetRect(241, T + 20, R - 293, B - 60);
    return l;
}
