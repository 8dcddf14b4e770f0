// The in-place editor of a grid cell.
#include "GridEditBox.h"
#include "GridCtrl.h"

#include <algorithm>

namespace {
BOOL ControlHeld() { return ::GetKeyState(VK_CONTROL) < 0; }

// Page Up, Page Down and the four arrows: the keys that end an edit started from the keyboard.
BOOL IsStepKey(UINT nChar)
{
    return nChar == VK_PRIOR || nChar == VK_NEXT || (nChar >= VK_LEFT && nChar <= VK_DOWN);
}
} // namespace

BEGIN_MESSAGE_MAP(CGridEditBox, CEdit)
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

CGridEditBox::CGridEditBox(CGridCtrl* pGrid, const CRect& rect, DWORD dwStyle, UINT nID, int nRow, int nCol,
                           const CString& strInitText, UINT nFirstKey)
    : m_nRow(nRow), m_nCol(nCol), m_strInitText(strInitText), m_nLastChar(0),
      m_bExitOnArrows(nFirstKey != VK_LBUTTON), m_pGrid(pGrid), m_bEnded(FALSE)
{
    if (pGrid == nullptr || !Create(dwStyle | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, pGrid, nID))
        return;
    SendMessage(WM_SETFONT, pGrid->SendMessage(WM_GETFONT), 0);
    SetWindowText(strInitText);
    SetFocus();
    // Caret positions count UTF-16 units.
    const int nEnd = ::GetWindowTextLengthW(m_hWnd);
    switch (nFirstKey) {
    case VK_LBUTTON:
    case VK_RETURN:
        SetSel(nEnd, nEnd);
        break;
    case VK_BACK:
        SetSel(nEnd, nEnd);
        SendMessage(WM_CHAR, VK_BACK, 0);
        break;
    default:
        SetSel(0, -1);
        if (nFirstKey < VK_SPACE || nFirstKey > VK_DOWN)
            SendMessage(WM_CHAR, nFirstKey, 0);
        break;
    }
}

void CGridEditBox::EndWith(UINT nKey)
{
    m_nLastChar = nKey;
    // The grid taking the focus ends the edit.
    m_pGrid->SetFocus();
}

void CGridEditBox::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (IsStepKey(nChar) && (m_bExitOnArrows || ControlHeld())) {
        EndWith(nChar);
        return;
    }
    if (nChar == VK_ESCAPE) {
        SetWindowText(m_strInitText);
        EndWith(nChar);
        return;
    }
    CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CGridEditBox::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar == VK_TAB || nChar == VK_RETURN || nChar == VK_ESCAPE) {
        EndWith(nChar);
        return;
    }
    CEdit::OnKeyUp(nChar, nRepCnt, nFlags);
}

void CGridEditBox::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    CEdit::OnChar(nChar, nRepCnt, nFlags);
    GrowToText();
}

void CGridEditBox::GrowToText()
{
    CString text;
    GetWindowText(text);
    CWindowDC dc(this);
    CFont* pOld = dc.SelectObject(GetFont());
    const int nTextWidth = dc.GetTextExtent(text).cx;
    dc.SelectObject(pOld);
    CRect box, inside;
    GetWindowRect(&box);
    GetClientRect(&inside);
    m_pGrid->ScreenToClient(&box);
    // The text and 5 pixels in the box's text area, inside its border and margins.
    const DWORD dwMargins = (DWORD)SendMessage(EM_GETMARGINS);
    const int nWanted = nTextWidth + 5 + (box.Width() - inside.Width()) + LOWORD(dwMargins) + HIWORD(dwMargins);
    if (nWanted <= box.Width())
        return;
    CRect client;
    m_pGrid->GetClientRect(&client);
    const int nRight = std::min<int>(box.left + nWanted, client.right);
    if (nRight <= box.right)
        return;
    MoveWindow(box.left, box.top, nRight - box.left, box.Height(), TRUE);
    // Typing past the old edge scrolled the text; in the wider box it shows from its start.
    int nStart = 0, nEnd = 0;
    GetSel(nStart, nEnd);
    SetSel(0, 0);
    SetSel(nStart, nEnd);
}

void CGridEditBox::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    EndCellEdit();
}

void CGridEditBox::EndCellEdit()
{
    // Closing the box can take the focus away once more: the grid hears of the edit once.
    if (m_bEnded || m_hWnd == nullptr)
        return;
    m_bEnded = TRUE;
    CString text;
    GetWindowText(text);
    CGridEditNotify notify;
    notify.hdr.hwndFrom = m_hWnd;
    notify.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    notify.hdr.code = (UINT)GN_ENDEDIT;
    notify.item.nRow = m_nRow;
    notify.item.nCol = m_nCol;
    notify.item.nMask = GCI_TEXT | GCI_DATA;
    notify.item.strText = text;
    notify.item.lParam = (LPARAM)m_nLastChar;
    const HWND hSelf = m_hWnd;
    if (m_pGrid->IsReducedForm()) {
        // Plotrax's pieces grid lets its parent, the output bar, take the text.
        CWnd* pTarget = m_pGrid->GetParent();
        notify.hdr.hwndFrom = m_pGrid->m_hWnd;
        if (pTarget != nullptr)
            ::SendMessageW(pTarget->m_hWnd, WM_NOTIFY, (WPARAM)m_pGrid->GetDlgCtrlID(), (LPARAM)&notify);
    } else if (CWnd* pTarget = GetOwner()) {
        ::SendMessageW(pTarget->m_hWnd, WM_NOTIFY, notify.hdr.idFrom, (LPARAM)&notify);
    }
    ::PostMessageW(hSelf, WM_CLOSE, 0, 0);
}

BOOL CGridEditBox::PreTranslateMessage(MSG* pMsg)
{
    // Tab, Return, Escape and the arrows are the editor's, not a dialog's or an accelerator's.
    if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) {
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
        return TRUE;
    }
    if (pMsg->message == WM_SYSCHAR)
        return TRUE;
    return CEdit::PreTranslateMessage(pMsg);
}

void CGridEditBox::PostNcDestroy() { delete this; }
