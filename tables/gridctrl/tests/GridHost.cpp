#include "GridHost.h"

BOOL CGridHost::Open(int cx, int cy)
{
    return CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), "表格", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, cx, cy,
                    nullptr, nullptr);
}

BOOL CGridHost::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    const CGridNotify* pNotify = reinterpret_cast<const CGridNotify*>(lParam);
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

void GridWindow::Make(int nRows, int nCols, int nFixedRows, int nFixedCols, int w, int h, CRect rect)
{
    ASSERT_TRUE(grid.Create(rect, &host, IDC_TEST_GRID));
    grid.ChangeRowTotal(nRows);
    grid.ChangeColTotal(nCols);
    grid.ChangeFixedRows(nFixedRows);
    grid.ChangeFixedCols(nFixedCols);
    Resize(w, h);
    Drain();
    host.m_notes.clear();
    host.m_nClicks = 0;
}

void GridWindow::Resize(int w, int h)
{
    for (int r = 0; r < grid.RowTotal(); ++r)
        grid.PutRowHeight(r, h);
    for (int c = 0; c < grid.ColTotal(); ++c)
        grid.PutColWidth(c, w);
    grid.UpdateScrollBars();
}

CRect BarredRect(int cx, int cy)
{
    return CRect(0, 0, cx + ::GetSystemMetrics(SM_CXVSCROLL), cy + ::GetSystemMetrics(SM_CYHSCROLL));
}

CPoint GridWindow::Centre(int nRow, int nCol) const
{
    CRect rect;
    EXPECT_TRUE(grid.CellRect(nRow, nCol, &rect)) << CGridCellPos(nRow, nCol);
    return rect.CenterPoint();
}

void GridWindow::Press(CPoint point, UINT nFlags)
{
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | nFlags, MAKELPARAM(point.x, point.y));
}

void GridWindow::Move(CPoint point, UINT nFlags)
{
    grid.SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(point.x, point.y));
}

void GridWindow::Release(CPoint point, UINT nFlags)
{
    grid.SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}

void GridWindow::Click(CPoint point, UINT nFlags)
{
    Press(point, nFlags);
    Release(point, nFlags);
}

void GridWindow::Drain()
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
