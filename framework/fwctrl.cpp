#include "fwctrl.h"
#include "fwcoll.h"
#include "fwmodule.h"
#include "fwstate.h"
#include "fwtext.h"

#include <cstdint>
#include <cstring>

IMPLEMENT_DYNAMIC(CStatic, CWnd)
IMPLEMENT_DYNAMIC(CButton, CWnd)
IMPLEMENT_DYNAMIC(CBitmapButton, CButton)
IMPLEMENT_DYNAMIC(CEdit, CWnd)
IMPLEMENT_DYNAMIC(CListBox, CWnd)
IMPLEMENT_DYNAMIC(CComboBox, CWnd)
IMPLEMENT_DYNAMIC(CScrollBar, CWnd)
IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)
IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)
IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)
IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNCREATE(CImageList, CObject)

void AfxInitCommonControls()
{
    static bool s_bDone;
    if (s_bDone)
        return;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_PROGRESS_CLASS | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&icc);
    s_bDone = true;
}

namespace {
std::wstring Wide(LPCTSTR s) { return AfxGbkToWide(s); }

BOOL CreateControl(CWnd* pWnd, LPCTSTR lpszClass, LPCTSTR lpszText, DWORD dwStyle, const RECT& rect,
                   CWnd* pParentWnd, UINT nID)
{
    AfxInitCommonControls();
    return pWnd->CWnd::Create(lpszClass, lpszText, dwStyle, rect, pParentWnd, nID);
}

// The text of a list or combo item, read through the wide messages.
CString ItemText(HWND h, UINT msgLen, UINT msgText, int nIndex)
{
    LRESULT n = ::SendMessageW(h, msgLen, (WPARAM)nIndex, 0);
    if (n < 0)
        return CString();
    std::wstring w((size_t)n + 1, L'\0');
    n = ::SendMessageW(h, msgText, (WPARAM)nIndex, (LPARAM)&w[0]);
    w.resize((size_t)(n > 0 ? n : 0));
    return CString(w.c_str());
}

LRESULT SendText(HWND h, UINT msg, WPARAM wParam, LPCTSTR text)
{
    std::wstring w = Wide(text);
    return ::SendMessageW(h, msg, wParam, (LPARAM)w.c_str());
}

CImageList* NewImageList(void*) { return new CImageList; }
} // namespace

void AfxReleaseTempImageLists()
{
    AfxGetThreadState()->imageLists.DeleteTemporary([](CImageList* p) { p->m_hImageList = nullptr; });
}

// ---------------------------------------------------------------- static, button

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "BUTTON", lpszCaption, dwStyle, rect, pParentWnd, nID);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled)
{
    return LoadBitmaps(MAKEINTRESOURCEA(nIDBitmapResource), MAKEINTRESOURCEA(nIDBitmapResourceSel),
                       MAKEINTRESOURCEA(nIDBitmapResourceFocus), MAKEINTRESOURCEA(nIDBitmapResourceDisabled));
}

BOOL CBitmapButton::LoadBitmaps(LPCTSTR lpszBitmapResource, LPCTSTR lpszBitmapResourceSel,
                                LPCTSTR lpszBitmapResourceFocus, LPCTSTR lpszBitmapResourceDisabled)
{
    m_bitmap.DeleteObject();
    m_bitmapSel.DeleteObject();
    m_bitmapFocus.DeleteObject();
    m_bitmapDisabled.DeleteObject();
    if (!m_bitmap.LoadBitmap(lpszBitmapResource))
        return FALSE;
    BOOL bAll = TRUE;
    if (lpszBitmapResourceSel != nullptr && !m_bitmapSel.LoadBitmap(lpszBitmapResourceSel))
        bAll = FALSE;
    if (lpszBitmapResourceFocus != nullptr && !m_bitmapFocus.LoadBitmap(lpszBitmapResourceFocus))
        bAll = FALSE;
    if (lpszBitmapResourceDisabled != nullptr && !m_bitmapDisabled.LoadBitmap(lpszBitmapResourceDisabled))
        bAll = FALSE;
    return bAll;
}

void CBitmapButton::SizeToContent()
{
    BITMAP bm;
    if (m_bitmap.m_hObject == nullptr || !m_bitmap.GetBitmap(&bm))
        return;
    SetWindowPos(nullptr, -1, -1, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CBitmap* pBitmap = &m_bitmap;
    UINT state = lpDIS->itemState;
    if ((state & ODS_SELECTED) && m_bitmapSel.m_hObject != nullptr)
        pBitmap = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.m_hObject != nullptr)
        pBitmap = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.m_hObject != nullptr)
        pBitmap = &m_bitmapDisabled;
    if (pBitmap->m_hObject == nullptr)
        return;
    HDC hMem = ::CreateCompatibleDC(lpDIS->hDC);
    HGDIOBJ old = ::SelectObject(hMem, pBitmap->m_hObject);
    const RECT& r = lpDIS->rcItem;
    ::BitBlt(lpDIS->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, hMem, 0, 0, SRCCOPY);
    ::SelectObject(hMem, old);
    ::DeleteDC(hMem);
}

// ---------------------------------------------------------------- edit

BOOL CEdit::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "EDIT", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CEdit::SetSel(DWORD dwSelection, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, LOWORD(dwSelection), HIWORD(dwSelection));
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::SetSel(int nStartChar, int nEndChar, BOOL bNoScroll)
{
    SendMessage(EM_SETSEL, (WPARAM)nStartChar, nEndChar);
    if (!bNoScroll)
        SendMessage(EM_SCROLLCARET);
}

void CEdit::GetSel(int& nStartChar, int& nEndChar) const
{
    DWORD a = 0, b = 0;
    ::SendMessageW(m_hWnd, EM_GETSEL, (WPARAM)&a, (LPARAM)&b);
    nStartChar = (int)a;
    nEndChar = (int)b;
}

void CEdit::ReplaceSel(LPCTSTR lpszNewText, BOOL bCanUndo) { SendText(m_hWnd, EM_REPLACESEL, (WPARAM)bCanUndo, lpszNewText); }

int CEdit::GetLine(int nIndex, LPTSTR lpszBuffer, int nMaxLength) const
{
    if (lpszBuffer == nullptr || nMaxLength <= 0)
        return 0;
    int len = (int)::SendMessageW(m_hWnd, EM_LINELENGTH, (WPARAM)::SendMessageW(m_hWnd, EM_LINEINDEX, (WPARAM)nIndex, 0), 0);
    std::wstring w((size_t)(len > 0 ? len : 0) + 2, L'\0');
    *reinterpret_cast<WORD*>(&w[0]) = (WORD)(w.size() - 1);
    int n = (int)::SendMessageW(m_hWnd, EM_GETLINE, (WPARAM)nIndex, (LPARAM)&w[0]);
    std::string s = AfxWideToGbk(w.c_str(), n > 0 ? n : 0);
    int copy = (int)s.size() < nMaxLength ? (int)s.size() : nMaxLength;
    memcpy(lpszBuffer, s.data(), (size_t)copy);
    return copy;
}

// ---------------------------------------------------------------- list box, combo box

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "LISTBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CListBox::AddString(LPCTSTR lpszItem) { return (int)SendText(m_hWnd, LB_ADDSTRING, 0, lpszItem); }
int CListBox::InsertString(int nIndex, LPCTSTR lpszItem) { return (int)SendText(m_hWnd, LB_INSERTSTRING, (WPARAM)nIndex, lpszItem); }
void CListBox::GetText(int nIndex, CString& rString) const { rString = ItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex); }
int CListBox::GetTextLen(int nIndex) const { return ItemText(m_hWnd, LB_GETTEXTLEN, LB_GETTEXT, nIndex).GetLength(); }
int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const { return (int)SendText(m_hWnd, LB_FINDSTRING, (WPARAM)nStartAfter, lpszItem); }
int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return (int)SendText(m_hWnd, LB_FINDSTRINGEXACT, (WPARAM)nIndexStart, lpszFind); }
int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem) { return (int)SendText(m_hWnd, LB_SELECTSTRING, (WPARAM)nStartAfter, lpszItem); }
int CListBox::Dir(UINT attr, LPCTSTR lpszWildCard) { return (int)SendText(m_hWnd, LB_DIR, attr, lpszWildCard); }

UINT CListBox::ItemFromPoint(CPoint pt, BOOL& bOutside) const
{
    DWORD r = (DWORD)::SendMessageW(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pt.x, pt.y));
    bOutside = (BOOL)HIWORD(r);
    return LOWORD(r);
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "COMBOBOX", nullptr, dwStyle, rect, pParentWnd, nID);
}

int CComboBox::AddString(LPCTSTR lpszString) { return (int)SendText(m_hWnd, CB_ADDSTRING, 0, lpszString); }
int CComboBox::InsertString(int nIndex, LPCTSTR lpszString) { return (int)SendText(m_hWnd, CB_INSERTSTRING, (WPARAM)nIndex, lpszString); }
void CComboBox::GetLBText(int nIndex, CString& rString) const { rString = ItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex); }
int CComboBox::GetLBTextLen(int nIndex) const { return ItemText(m_hWnd, CB_GETLBTEXTLEN, CB_GETLBTEXT, nIndex).GetLength(); }
int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const { return (int)SendText(m_hWnd, CB_FINDSTRING, (WPARAM)nStartAfter, lpszString); }
int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const { return (int)SendText(m_hWnd, CB_FINDSTRINGEXACT, (WPARAM)nIndexStart, lpszFind); }
int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString) { return (int)SendText(m_hWnd, CB_SELECTSTRING, (WPARAM)nStartAfter, lpszString); }

// ---------------------------------------------------------------- bars and small controls

BOOL CScrollBar::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "SCROLLBAR", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "msctls_trackbar32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "msctls_updown32", nullptr, dwStyle, rect, pParentWnd, nID);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "msctls_progress32", nullptr, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range;
    ::SendMessageW(m_hWnd, PBM_GETRANGE, 0, (LPARAM)&range);
    nLower = range.iLow;
    nUpper = range.iHigh;
}

// ---------------------------------------------------------------- tab control

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "SysTabControl32", nullptr, dwStyle, rect, pParentWnd, nID);
}

LONG CTabCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    std::wstring w = Wide(lpszItem);
    TCITEMW item = {};
    item.mask = TCIF_TEXT | (nImage >= 0 ? TCIF_IMAGE : 0);
    item.pszText = const_cast<LPWSTR>(w.c_str());
    item.iImage = nImage;
    return (LONG)SendMessage(TCM_INSERTITEMW, (WPARAM)nItem, (LPARAM)&item);
}

CString CTabCtrl::GetItemText(int nItem) const
{
    wchar_t buf[256] = {};
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    item.cchTextMax = 256;
    if (!::SendMessageW(m_hWnd, TCM_GETITEMW, (WPARAM)nItem, (LPARAM)&item))
        return CString();
    return CString(item.pszText);
}

BOOL CTabCtrl::SetItemText(int nItem, LPCTSTR lpszText)
{
    std::wstring w = Wide(lpszText);
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPWSTR>(w.c_str());
    return (BOOL)SendMessage(TCM_SETITEMW, (WPARAM)nItem, (LPARAM)&item);
}

CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    return CImageList::FromHandle((HIMAGELIST)SendMessage(TCM_SETIMAGELIST, 0, (LPARAM)pImageList->GetSafeHandle()));
}

CImageList* CTabCtrl::GetImageList() const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, TCM_GETIMAGELIST, 0, 0));
}

// ---------------------------------------------------------------- tooltips

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    AfxInitCommonControls();
    return CreateEx(WS_EX_TOPMOST, "tooltips_class32", nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    CW_USEDEFAULT, CW_USEDEFAULT, pParentWnd->GetSafeHwnd(), nullptr);
}

void CToolTipCtrl::FillInfo(TOOLINFOW& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    memset(&ti, 0, sizeof(ti));
    ti.cbSize = sizeof(ti);
    if (nIDTool == 0) {
        ti.hwnd = ::GetParent(pWnd->m_hWnd);
        ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        ti.uId = (UINT_PTR)pWnd->m_hWnd;
    } else {
        ti.hwnd = pWnd->m_hWnd;
        ti.uFlags = TTF_SUBCLASS;
        ti.uId = nIDTool;
    }
    if (ti.hwnd == nullptr)
        ti.hwnd = pWnd->m_hWnd;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCTSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    TOOLINFOW ti;
    FillInfo(ti, pWnd, nIDTool);
    std::wstring w;
    if (lpszText == LPSTR_TEXTCALLBACK) {
        ti.lpszText = LPSTR_TEXTCALLBACKW;
    } else {
        w = Wide(lpszText);
        ti.lpszText = const_cast<LPWSTR>(w.c_str());
    }
    if (lpRectTool != nullptr)
        ti.rect = *lpRectTool;
    else if (nIDTool != 0)
        ::GetClientRect(pWnd->m_hWnd, &ti.rect);
    return (BOOL)SendMessage(TTM_ADDTOOLW, 0, (LPARAM)&ti);
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text = AfxLoadString(nIDText);
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOW ti;
    FillInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOLW, 0, (LPARAM)&ti);
}

void CToolTipCtrl::UpdateTipText(LPCTSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    TOOLINFOW ti;
    FillInfo(ti, pWnd, nIDTool);
    std::wstring w = Wide(lpszText);
    ti.lpszText = const_cast<LPWSTR>(w.c_str());
    SendMessage(TTM_UPDATETIPTEXTW, 0, (LPARAM)&ti);
}

// ---------------------------------------------------------------- list view

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "SysListView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

// Wine's header control paints nothing at all while it has no columns: the strip over an
// empty report list would show whatever the screen held, black on a fresh window. The face
// is painted here when the header starts painting; columns draw over it as usual.
void CListCtrl::PaintEmptyHeader(HWND hList, const NMHDR* pNMHDR)
{
    HWND hHeader = (HWND)::SendMessageW(hList, LVM_GETHEADER, 0, 0);
    if (pNMHDR->code != (UINT)NM_CUSTOMDRAW || hHeader == nullptr || pNMHDR->hwndFrom != hHeader)
        return;
    const NMCUSTOMDRAW* pDraw = reinterpret_cast<const NMCUSTOMDRAW*>(pNMHDR);
    if (pDraw->dwDrawStage != CDDS_PREPAINT || ::SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0) != 0)
        return;
    RECT rc;
    ::GetClientRect(hHeader, &rc);
    ::FillRect(pDraw->hdc, &rc, ::GetSysColorBrush(COLOR_3DFACE));
}

BOOL CListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    PaintEmptyHeader(m_hWnd, reinterpret_cast<const NMHDR*>(lParam));
    return CWnd::OnNotify(wParam, lParam, pResult);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    std::wstring w = Wide(lpszColumnHeading);
    LVCOLUMNW col = {};
    col.mask = LVCF_TEXT | LVCF_FMT;
    col.fmt = nFormat;
    col.pszText = const_cast<LPWSTR>(w.c_str());
    if (nWidth != -1) {
        col.mask |= LVCF_WIDTH;
        col.cx = nWidth;
    }
    if (nSubItem != -1) {
        col.mask |= LVCF_SUBITEM;
        col.iSubItem = nSubItem;
    }
    return (int)SendMessage(LVM_INSERTCOLUMNW, (WPARAM)nCol, (LPARAM)&col);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam)
{
    std::wstring w = Wide(lpszItem);
    LVITEMW item = {};
    item.mask = nMask;
    item.iItem = nItem;
    item.state = nState;
    item.stateMask = nStateMask;
    item.pszText = lpszItem == LPSTR_TEXTCALLBACK ? LPSTR_TEXTCALLBACKW : const_cast<LPWSTR>(w.c_str());
    item.iImage = nImage;
    item.lParam = lParam;
    return (int)SendMessage(LVM_INSERTITEMW, 0, (LPARAM)&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    std::wstring w = Wide(lpszItem);
    LVITEMW item = {};
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.state = nState;
    item.stateMask = nStateMask;
    item.pszText = lpszItem == LPSTR_TEXTCALLBACK ? LPSTR_TEXTCALLBACKW : const_cast<LPWSTR>(w.c_str());
    item.iImage = nImage;
    item.lParam = lParam;
    return (BOOL)SendMessage(LVM_SETITEMW, 0, (LPARAM)&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    std::wstring w = Wide(lpszText);
    LVITEMW item = {};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPWSTR>(w.c_str());
    return (BOOL)SendMessage(LVM_SETITEMTEXTW, (WPARAM)nItem, (LPARAM)&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // The control copies at most the buffer; grow until the text fits.
    for (int cap = 256;; cap *= 2) {
        std::wstring w((size_t)cap, L'\0');
        LVITEMW item = {};
        item.iSubItem = nSubItem;
        item.pszText = &w[0];
        item.cchTextMax = cap;
        int n = (int)::SendMessageW(m_hWnd, LVM_GETITEMTEXTW, (WPARAM)nItem, (LPARAM)&item);
        if (n < cap - 1 || cap >= 65536) {
            w.resize((size_t)(n > 0 ? n : 0));
            return CString(w.c_str());
        }
    }
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, (LPARAM)dwData);
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEMW item = {};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    ::SendMessageW(m_hWnd, LVM_GETITEMW, 0, (LPARAM)&item);
    return (DWORD_PTR)item.lParam;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEMW item = {};
    item.state = nState;
    item.stateMask = nMask;
    return (BOOL)SendMessage(LVM_SETITEMSTATE, (WPARAM)nItem, (LPARAM)&item);
}

// Positions are the item index plus one, so that null ends the walk.
POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    return (POSITION)(INT_PTR)(1 + GetNextItem(-1, LVNI_SELECTED));
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    int nItem = (int)(INT_PTR)pos - 1;
    pos = (POSITION)(INT_PTR)(1 + GetNextItem(nItem, LVNI_SELECTED));
    return nItem;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CImageList::FromHandle(
        (HIMAGELIST)SendMessage(LVM_SETIMAGELIST, (WPARAM)nImageListType, (LPARAM)pImageList->GetSafeHandle()));
}

CImageList* CListCtrl::GetImageList(int nImageList) const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, LVM_GETIMAGELIST, (WPARAM)nImageList, 0));
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO hti = {};
    hti.pt = pt;
    int n = HitTest(&hti);
    if (pFlags != nullptr)
        *pFlags = hti.flags;
    return n;
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    lpRect->left = (LONG)nCode;
    return (BOOL)::SendMessageW(m_hWnd, LVM_GETITEMRECT, (WPARAM)nItem, (LPARAM)lpRect);
}

// ---------------------------------------------------------------- tree view

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(this, "SysTreeView32", nullptr, dwStyle, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT lpInsertStruct)
{
    TVINSERTSTRUCTW tis;
    memcpy(&tis, lpInsertStruct, sizeof(tis));
    std::wstring w;
    LPSTR text = lpInsertStruct->item.pszText;
    if ((tis.item.mask & TVIF_TEXT) && text != nullptr && text != LPSTR_TEXTCALLBACK) {
        w = Wide(text);
        tis.item.pszText = const_cast<LPWSTR>(w.c_str());
    } else if (text == LPSTR_TEXTCALLBACK) {
        tis.item.pszText = LPSTR_TEXTCALLBACKW;
    }
    return (HTREEITEM)SendMessage(TVM_INSERTITEMW, 0, (LPARAM)&tis);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCT tis = {};
    tis.hParent = hParent;
    tis.hInsertAfter = hInsertAfter;
    tis.item.mask = nMask;
    tis.item.pszText = const_cast<LPSTR>(lpszItem);
    tis.item.iImage = nImage;
    tis.item.iSelectedImage = nSelectedImage;
    tis.item.state = nState;
    tis.item.stateMask = nStateMask;
    tis.item.lParam = lParam;
    return InsertItem(&tis);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                      hInsertAfter);
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    TVITEMW item = {};
    item.mask = TVIF_CHILDREN | TVIF_HANDLE;
    item.hItem = hItem;
    ::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item);
    return item.cChildren != 0;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    for (int cap = 256;; cap *= 2) {
        std::wstring w((size_t)cap, L'\0');
        TVITEMW item = {};
        item.mask = TVIF_TEXT | TVIF_HANDLE;
        item.hItem = hItem;
        item.pszText = &w[0];
        item.cchTextMax = cap;
        if (!::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item))
            return CString();
        size_t n = wcsnlen(item.pszText, (size_t)cap);
        if ((int)n < cap - 1 || cap >= 65536)
            return CString(std::wstring(item.pszText, n).c_str());
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    std::wstring w = Wide(lpszItem);
    TVITEMW item = {};
    item.mask = TVIF_TEXT | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = const_cast<LPWSTR>(w.c_str());
    return (BOOL)SendMessage(TVM_SETITEMW, 0, (LPARAM)&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEMW item = {};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    ::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item);
    return (DWORD_PTR)item.lParam;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEMW item = {};
    item.mask = TVIF_PARAM | TVIF_HANDLE;
    item.hItem = hItem;
    item.lParam = (LPARAM)dwData;
    return (BOOL)SendMessage(TVM_SETITEMW, 0, (LPARAM)&item);
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEMW item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    BOOL b = (BOOL)::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item);
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return b;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    TVITEMW item = {};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return (BOOL)SendMessage(TVM_SETITEMW, 0, (LPARAM)&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    TVITEMW item = {};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.stateMask = nStateMask;
    ::SendMessageW(m_hWnd, TVM_GETITEMW, 0, (LPARAM)&item);
    return item.state & nStateMask;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEMW item = {};
    item.mask = TVIF_STATE | TVIF_HANDLE;
    item.hItem = hItem;
    item.state = nState;
    item.stateMask = nStateMask;
    return (BOOL)SendMessage(TVM_SETITEMW, 0, (LPARAM)&item);
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
    return (BOOL)::SendMessageW(m_hWnd, TVM_GETITEMRECT, (WPARAM)bTextOnly, (LPARAM)lpRect);
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO hti = {};
    hti.pt = pt;
    HTREEITEM h = HitTest(&hti);
    if (pFlags != nullptr)
        *pFlags = hti.flags;
    return h;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CImageList::FromHandle(
        (HIMAGELIST)SendMessage(TVM_SETIMAGELIST, (WPARAM)nImageListType, (LPARAM)pImageList->GetSafeHandle()));
}

CImageList* CTreeCtrl::GetImageList(UINT nImageList) const
{
    return CImageList::FromHandle((HIMAGELIST)::SendMessageW(m_hWnd, TVM_GETIMAGELIST, nImageList, 0));
}

namespace {
// The item's icon and text, as the control's own drag image shows them, for a control that
// makes none.
HIMAGELIST MakeItemDragImage(HWND hTree, HTREEITEM hItem)
{
    RECT rcText;
    memcpy(&rcText, &hItem, sizeof(hItem)); // TVM_GETITEMRECT takes the item in the rectangle
    if (hItem == nullptr || !::SendMessageW(hTree, TVM_GETITEMRECT, TRUE, (LPARAM)&rcText))
        return nullptr;
    wchar_t text[260] = {};
    TVITEMW item = {};
    item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_HANDLE;
    item.hItem = hItem;
    item.pszText = text;
    item.cchTextMax = 260;
    if (!::SendMessageW(hTree, TVM_GETITEMW, 0, (LPARAM)&item))
        return nullptr;
    HIMAGELIST hIcons = (HIMAGELIST)::SendMessageW(hTree, TVM_GETIMAGELIST, TVSIL_NORMAL, 0);
    int cxIcon = 0, cyIcon = 0;
    if (hIcons != nullptr && item.iImage >= 0 && item.iImage < ImageList_GetImageCount(hIcons))
        ImageList_GetIconSize(hIcons, &cxIcon, &cyIcon);
    else
        hIcons = nullptr;
    int cxText = rcText.right - rcText.left, cyText = rcText.bottom - rcText.top;
    int gap = hIcons != nullptr ? 3 : 0;
    int cx = cxIcon + gap + cxText, cy = cyIcon > cyText ? cyIcon : cyText;
    if (cx <= 0 || cy <= 0)
        return nullptr;

    HDC hScreen = ::GetDC(hTree);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, cx, cy);
    ::ReleaseDC(hTree, hScreen);
    HIMAGELIST hDrag = nullptr;
    if (hMem != nullptr && hBitmap != nullptr) {
        HGDIOBJ hOldBitmap = ::SelectObject(hMem, hBitmap);
        // Around the icon the mask colour lets the ground show through. The label keeps the
        // window's colour, as the control shows it: smoothed letters on the mask colour would
        // carry it along their edges.
        const COLORREF crMask = RGB(255, 0, 255);
        HBRUSH hBack = ::CreateSolidBrush(crMask);
        RECT rc = {0, 0, cx, cy};
        ::FillRect(hMem, &rc, hBack);
        ::DeleteObject(hBack);
        if (hIcons != nullptr)
            ImageList_Draw(hIcons, item.iImage, hMem, 0, (cy - cyIcon) / 2, ILD_TRANSPARENT);
        RECT rcDraw = {cxIcon + gap, (cy - cyText) / 2, cx, (cy - cyText) / 2 + cyText};
        ::FillRect(hMem, &rcDraw, ::GetSysColorBrush(COLOR_WINDOW));
        HGDIOBJ hOldFont = ::SelectObject(hMem, (HFONT)::SendMessageW(hTree, WM_GETFONT, 0, 0));
        ::SetBkMode(hMem, TRANSPARENT);
        ::SetTextColor(hMem, ::GetSysColor(COLOR_WINDOWTEXT));
        ::DrawTextW(hMem, text, -1, &rcDraw, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        ::SelectObject(hMem, hOldFont);
        ::SelectObject(hMem, hOldBitmap);
        hDrag = ImageList_Create(cx, cy, ILC_COLOR24 | ILC_MASK, 1, 0);
        if (hDrag != nullptr && ImageList_AddMasked(hDrag, hBitmap, crMask) < 0) {
            ImageList_Destroy(hDrag);
            hDrag = nullptr;
        }
    }
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    if (hMem != nullptr)
        ::DeleteDC(hMem);
    return hDrag;
}
} // namespace

CImageList* CTreeCtrl::CreateDragImage(HTREEITEM hItem)
{
    HIMAGELIST h = (HIMAGELIST)SendMessage(TVM_CREATEDRAGIMAGE, 0, (LPARAM)hItem);
    // Wine's gives none without an image list, and an empty list with one.
    if (h != nullptr && ImageList_GetImageCount(h) == 0) {
        ImageList_Destroy(h);
        h = nullptr;
    }
    if (h == nullptr)
        h = MakeItemDragImage(m_hWnd, hItem);
    if (h == nullptr)
        return nullptr;
    CImageList* pList = new CImageList;
    pList->Attach(h);
    return pList;
}

// ---------------------------------------------------------------- image list

CImageList::~CImageList() { DeleteImageList(); }

HIMAGELIST CImageList::GetSafeHandle() const { return reinterpret_cast<uintptr_t>(this) == 0 ? nullptr : m_hImageList; }

CImageList* PASCAL CImageList::FromHandle(HIMAGELIST hImageList)
{
    CImageList* p = AfxGetThreadState()->imageLists.FromHandle(hImageList, &NewImageList);
    if (p != nullptr && p->m_hImageList == nullptr)
        p->m_hImageList = hImageList;
    return p;
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == nullptr)
        return FALSE;
    m_hImageList = hImageList;
    AfxGetThreadState()->imageLists.SetPermanent(hImageList, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST h = m_hImageList;
    AfxGetThreadState()->imageLists.RemovePermanent(h, this);
    m_hImageList = nullptr;
    return h;
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    AfxInitCommonControls();
    return Attach(ImageList_Create(cx, cy, nFlags, nInitial, nGrow));
}

BOOL CImageList::Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask)
{
    AfxInitCommonControls();
    return Attach(ImageList_LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nBitmapID), cx, nGrow, crMask,
                                       IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    return ImageList_Destroy(Detach());
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Add(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), (HBITMAP)pbmMask->GetSafeHandle());
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    return ImageList_AddMasked(m_hImageList, (HBITMAP)pbmImage->GetSafeHandle(), crMask);
}

BOOL CImageList::Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask)
{
    return ImageList_Replace(m_hImageList, nImage, (HBITMAP)pbmImage->GetSafeHandle(), (HBITMAP)pbmMask->GetSafeHandle());
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    return ImageList_Draw(m_hImageList, nImage, pDC->GetSafeHdc(), pt.x, pt.y, nStyle);
}
