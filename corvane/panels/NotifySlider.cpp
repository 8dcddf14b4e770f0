#include "NotifySlider.h"

#include "CorvaneMessages.h"

BEGIN_MESSAGE_MAP(CNotifySlider, CSliderCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

CNotifySlider::CNotifySlider() : m_bDragging(FALSE) {}

void CNotifySlider::Report() { GetParent()->SendMessage(WM_BARVALUECHANGED, (WPARAM)GetPos(), (LPARAM)m_hWnd); }

void CNotifySlider::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bDragging = TRUE;
    CSliderCtrl::OnLButtonDown(nFlags, point);
}

void CNotifySlider::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging)
        Report();
    CSliderCtrl::OnMouseMove(nFlags, point);
}

void CNotifySlider::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bDragging = FALSE;
    Report();
    CSliderCtrl::OnLButtonUp(nFlags, point);
}

void CNotifySlider::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar >= VK_LEFT && nChar <= VK_DOWN)
        Report();
    CSliderCtrl::OnKeyDown(nChar, nRepCnt, nFlags);
}
