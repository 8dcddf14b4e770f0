#include "HoverButton.h"

BEGIN_MESSAGE_MAP(CHoverButton, CBitmapButton)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CHoverButton::CHoverButton() : m_bTracking(FALSE), m_nState(stateNormal), m_nDrawMode(1) {}

BOOL CHoverButton::LoadBitmaps(UINT nNormal, UINT nSelected, UINT nHover, UINT nDisabled, int nDrawMode)
{
    m_nDrawMode = nDrawMode;
    m_bmpNormal.DeleteObject();
    m_bmpSelected.DeleteObject();
    m_bmpHover.DeleteObject();
    m_bmpDisabled.DeleteObject();
    if (!m_bmpNormal.LoadBitmap(nNormal))
        return FALSE;
    const struct {
        UINT id;
        CBitmap* pBmp;
    } others[] = {{nSelected, &m_bmpSelected}, {nHover, &m_bmpHover}, {nDisabled, &m_bmpDisabled}};
    for (const auto& o : others) {
        if (o.id != 0 && !o.pBmp->LoadBitmap(o.id))
            return FALSE;
    }
    return TRUE;
}

int CHoverButton::SetState(int s)
{
    const int nCheck = m_hWnd != nullptr ? GetCheck() : 0;
    const bool bWindow = m_hWnd != nullptr;
    if (s == stateSelected || s == stateHover) {
        if (bWindow)
            EnableWindow(TRUE);
        m_nState = s;
    } else if (s == stateDisabled) {
        m_nState = stateDisabled;
        if (bWindow)
            EnableWindow(FALSE);
    } else {
        if (bWindow)
            EnableWindow(TRUE);
        m_nState = stateNormal;
    }
    return nCheck;
}

void CHoverButton::MakeTooltip()
{
    if (m_tooltip.m_hWnd != nullptr)
        return;
    m_tooltip.Create(GetParent());
    m_tooltip.Activate(FALSE);
    m_tooltip.SetMaxTipWidth(400);
}

void CHoverButton::SetTooltipText(LPCTSTR lpszText, BOOL bActivate)
{
    if (lpszText == nullptr || m_hWnd == nullptr)
        return;
    MakeTooltip();
    if (m_tooltip.m_hWnd == nullptr)
        return;
    if (m_tooltip.GetToolCount() == 0) {
        CRect rc;
        GetClientRect(&rc);
        m_tooltip.AddTool(this, lpszText, &rc, 1);
    }
    m_tooltip.UpdateTipText(lpszText, this, 1);
    m_tooltip.Activate(bActivate);
}

BOOL CHoverButton::PreTranslateMessage(MSG* pMsg)
{
    MakeTooltip();
    if (m_tooltip.m_hWnd != nullptr)
        m_tooltip.RelayEvent(pMsg);
    return CBitmapButton::PreTranslateMessage(pMsg);
}

void CHoverButton::Repaint()
{
    Invalidate();
    UpdateWindow();
}

void CHoverButton::OnMouseMove(UINT nFlags, CPoint point)
{
    CBitmapButton::OnMouseMove(nFlags, point);
    if ((!m_bTracking || ::GetCapture() != m_hWnd) && m_nState == stateNormal) {
        m_bTracking = TRUE;
        m_nState = stateHover;
        SetCapture();
        Repaint();
    } else if (m_nState == stateHover) {
        CRect rc;
        GetClientRect(&rc);
        if (!rc.PtInRect(point)) {
            m_nState = stateNormal;
            m_bTracking = FALSE;
            Repaint();
            ::ReleaseCapture();
        }
    }
}

void CHoverButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    SetState(stateSelected);
    CBitmapButton::OnLButtonUp(nFlags, point);
}

void CHoverButton::OnKillFocus(CWnd* pNewWnd)
{
    CBitmapButton::OnKillFocus(pNewWnd);
    // Disabling a focused button takes its focus: it must stay disabled, not come back selected.
    if (!IsWindowEnabled() || m_nState == stateDisabled)
        return;
    SetState(stateSelected);
    Invalidate();
}

void CHoverButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    const CRect rcItem(lpDIS->rcItem);
    CDC mem;
    mem.CreateCompatibleDC(pDC);
    const int nSaved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(::GetSysColor(COLOR_WINDOWFRAME));

    CBitmap* pBmp = m_nState == stateSelected  ? &m_bmpSelected
                    : m_nState == stateHover    ? &m_bmpHover
                    : m_nState == stateDisabled ? &m_bmpDisabled
                                                : &m_bmpNormal;
    CString text;
    GetWindowText(text);

    bool bDrawText = true;
    if (pBmp->m_hObject != nullptr) {
        BITMAP bm = {};
        CBitmap* pOld = nullptr;
        if (pBmp->GetBitmap(&bm) == 0 || (pOld = mem.SelectObject(pBmp)) == nullptr) {
            bDrawText = false;
        } else {
            if (m_nDrawMode == 1) {
                pDC->BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
            } else if (bm.bmWidth > 0 && bm.bmHeight > 0) {
                for (int y = 0; y < rcItem.Height(); y += bm.bmHeight)
                    for (int x = 0; x < rcItem.Width(); x += bm.bmWidth)
                        pDC->BitBlt(x, y, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
            }
            mem.SelectObject(pOld);
        }
    }
    if (bDrawText) {
        CRect rc = rcItem;
        if (m_nState == stateDisabled) {
            CRect shadow = rc;
            shadow.OffsetRect(1, 1);
            pDC->SetTextColor(::GetSysColor(COLOR_BTNHIGHLIGHT));
            pDC->DrawText(text, &shadow, DT_CENTER);
            pDC->SetTextColor(::GetSysColor(COLOR_BTNSHADOW));
        }
        pDC->DrawText(text, &rc, DT_CENTER);
    }
    mem.DeleteDC();
    pDC->RestoreDC(nSaved);
}
