// The drop-down list editor of a grid cell.
#include "GridListBox.h"
#include "GridCtrl.h"

namespace {
BOOL ControlHeld() { return ::GetKeyState(VK_CONTROL) < 0; }

BOOL IsStepKey(UINT nChar)
{
    return nChar == VK_PRIOR || nChar == VK_NEXT || (nChar >= VK_LEFT && nChar <= VK_DOWN);
}
} // namespace

BEGIN_MESSAGE_MAP(CGridListBox, CListBox)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CGridListBox::CGridListBox(CGridCtrl* pGrid, CRect rect, int /*nAlign*/, int nRow, int nCol,
                           const CString& strInitText, UINT /*nFirstKey*/)
    : m_nVisibleRows(5), m_strInitText(strInitText), m_nRow(nRow), m_nCol(nCol), m_nEndKey(0), m_bExitOnArrows(FALSE),
      m_pGrid(pGrid), m_bEnded(FALSE)
{
    if (pGrid == nullptr)
        return;
    const int h = rect.Height();
    rect.bottom += m_nVisibleRows * h + ::GetSystemMetrics(SM_CYHSCROLL);
    if (!Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT | LBS_HASSTRINGS, rect, pGrid,
                IDC_GRID_LIST))
        return;
    pGrid->SendMessage(WM_GRIDFILLLIST, (WPARAM)nCol, (LPARAM)static_cast<CListBox*>(this));
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), TRUE);
    SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT), 0);
    SetItemHeight(0, (UINT)h);
    SetHorizontalExtent(0);
    const int nFound = FindString(-1, strInitText);
    if (nFound != LB_ERR)
        SetCurSel(nFound);
    else
        SetWindowText(strInitText);
    SetFocus();
}

void CGridListBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsStepKey(nChar) && (m_bExitOnArrows || ControlHeld())) {
        m_nEndKey = nChar;
        m_pGrid->SetFocus();
        return;
    }
    if (nChar == VK_ESCAPE) {
        SetWindowText(m_strInitText);
        m_nEndKey = nChar;
        m_pGrid->SetFocus();
        return;
    }
    CListBox::Default();
}

void CGridListBox::OnKeyUp(UINT nChar, UINT /*nRepCnt*/, UINT /*nFlags*/)
{
    if (nChar == VK_ESCAPE)
        SetWindowText(m_strInitText);
    if (nChar == VK_ESCAPE || nChar == VK_TAB || nChar == VK_RETURN) {
        m_pGrid->SetFocus();
        return;
    }
    Default();
}

void CGridListBox::OnChar(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { Default(); }

void CGridListBox::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/)
{
    Default();
    EndChoice();
}

void CGridListBox::OnKillFocus(CWnd* /*pNewWnd*/)
{
    Default();
    EndChoice();
}

void CGridListBox::EndChoice()
{
    // A click ends the choice and the closing takes the focus away as well: the parent hears
    // of it once.
    if (m_bEnded || m_hWnd == nullptr)
        return;
    m_bEnded = TRUE;
    CString text = m_strInitText;
    LPARAM lData = 0;
    const int nSel = GetCurSel();
    if (nSel != LB_ERR) {
        GetText(nSel, text);
        lData = (LPARAM)GetItemData(nSel);
    }
    CGridEditNotify notify;
    notify.hdr.hwndFrom = m_pGrid->m_hWnd;
    notify.hdr.idFrom = IDC_GRID_LIST;
    notify.hdr.code = (UINT)GN_ENDEDIT;
    notify.item.nRow = m_nRow;
    notify.item.nCol = m_nCol;
    notify.item.nMask = GCI_TEXT | GCI_DATA;
    notify.item.strText = text;
    notify.item.lParam = lData;
    if (CWnd* pTarget = m_pGrid->GetParent())
        ::SendMessageW(pTarget->m_hWnd, WM_NOTIFY, (WPARAM)m_pGrid->GetDlgCtrlID(), (LPARAM)&notify);
    // Closed from the queue: the handler that ended the choice may still be running.
    ::PostMessageW(m_hWnd, WM_CLOSE, 0, 0);
}

BOOL CGridListBox::PreTranslateMessage(MSG* pMsg)
{
    // Tab, Return, Escape and the arrows are the list's, not a dialog's or an accelerator's.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
        return TRUE;
    }
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CListBox::PreTranslateMessage(pMsg);
}

void CGridListBox::PostNcDestroy() { delete this; }
