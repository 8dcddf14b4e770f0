#include "GridHost.h"

BOOL CGridHost::Open(int cx, int cy, BOOL bTopmost)
{
    return CreateEx(bTopmost ? WS_EX_TOPMOST : 0, AfxRegisterWndClass(CS_DBLCLKS), "表格",
                    WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, cx, cy, nullptr, nullptr);
}

BOOL CGridHost::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const CGridNotify* pNotify = reinterpret_cast<const CGridNotify*>(lParam);
    if ((int)pNotify->hdr.code == GN_ENDEDIT && pNotify->hdr.idFrom == IDC_GRID_EDIT) {
        const CGridEditNotify* pEdit = reinterpret_cast<const CGridEditNotify*>(lParam);
        ++m_nEditReports;
        m_strEditText = pEdit->item.strText;
        m_nEditKey = (UINT)pEdit->item.lParam;
    }
    if ((int)pNotify->hdr.code == GN_ENDEDIT && pNotify->hdr.idFrom == IDC_GRID_LIST) {
        const CGridEditNotify* pList = reinterpret_cast<const CGridEditNotify*>(lParam);
        ++m_nListReports;
        m_strListText = pList->item.strText;
        m_lListData = pList->item.lParam;
        m_nListMask = pList->item.nMask;
    }
    m_notes.push_back(Note{(int)pNotify->hdr.code, pNotify->nRow, pNotify->nCol});
    *pResult = 0;
    return TRUE;
}

BOOL CGridHost::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_TEST_GRID && HIWORD(wParam) == 0 && lParam != 0)
        ++m_nClicks;
    return TRUE;
}

CRect BarredRect(int cx, int cy)
{
    return CRect(0, 0, cx + ::GetSystemMetrics(SM_CXVSCROLL), cy + ::GetSystemMetrics(SM_CYHSCROLL));
}

void DrainMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

CHeldKeys::CHeldKeys(BOOL bShift, BOOL bControl)
{
    ::GetKeyboardState(m_saved);
    BYTE keys[256];
    memcpy(keys, m_saved, sizeof(keys));
    keys[VK_SHIFT] = bShift ? 0x80 : 0;
    keys[VK_CONTROL] = bControl ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

CHeldKeys::~CHeldKeys() { ::SetKeyboardState(m_saved); }

void Key(CWnd& wnd, UINT nKey, BOOL bShift, BOOL bControl)
{
    CHeldKeys held(bShift, bControl);
    wnd.SendMessage(WM_KEYDOWN, nKey, 1);
}

void KeyTo(HWND hWnd, UINT nMessage, UINT nKey, BOOL bControl)
{
    CHeldKeys held(FALSE, bControl);
    ::SendMessageW(hWnd, nMessage, nKey, 1);
}

CString TextOf(HWND hWnd)
{
    CString text;
    if (CWnd* pWnd = CWnd::FromHandle(hWnd))
        pWnd->GetWindowText(text);
    return text;
}

::std::ostream& operator<<(::std::ostream& os, const CGridCellPos& cell)
{
    return os << "(" << cell.row << ", " << cell.col << ")";
}

::std::ostream& operator<<(::std::ostream& os, const CGridCellRange& range)
{
    return os << "(" << range.minRow << ", " << range.minCol << ")-(" << range.maxRow << ", " << range.maxCol << ")";
}

CWheelSetting::CWheelSetting()
{
    ::RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_hKey,
                      nullptr);
    DWORD cb = sizeof(m_old);
    m_bHad = ::RegQueryValueExW(m_hKey, L"WheelScrollLines", nullptr, &m_dwType, m_old, &cb) == ERROR_SUCCESS;
    m_cbOld = cb;
}

CWheelSetting::~CWheelSetting()
{
    if (m_bHad)
        ::RegSetValueExW(m_hKey, L"WheelScrollLines", 0, m_dwType, m_old, m_cbOld);
    else
        ::RegDeleteValueW(m_hKey, L"WheelScrollLines");
    ::RegCloseKey(m_hKey);
}

void CWheelSetting::Put(const wchar_t* pszValue)
{
    if (pszValue == nullptr)
        ::RegDeleteValueW(m_hKey, L"WheelScrollLines");
    else
        ::RegSetValueExW(m_hKey, L"WheelScrollLines", 0, REG_SZ, (const BYTE*)pszValue,
                         (DWORD)((wcslen(pszValue) + 1) * sizeof(wchar_t)));
}
