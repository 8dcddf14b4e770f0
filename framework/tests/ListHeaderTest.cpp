// The header of a report list without columns shows the face colour, painted into whatever
// DC the header paints on, for the list control and the list view alike.
#include "WindowTestUtil.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The header painted into a memory bitmap that starts out black.
COLORREF HeaderColourAt(HWND hList, int x, int y)
{
    HWND hHeader = (HWND)::SendMessageW(hList, LVM_GETHEADER, 0, 0);
    if (hHeader == nullptr)
        return CLR_INVALID;
    CRect rc;
    ::GetClientRect(hHeader, &rc);
    HDC hScreen = ::GetDC(nullptr);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, rc.Width(), rc.Height());
    HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
    ::FillRect(hMemory, &rc, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    ::SendMessageW(hHeader, WM_PAINT, (WPARAM)hMemory, 0);
    COLORREF cr = ::GetPixel(hMemory, x, y);
    ::SelectObject(hMemory, hOld);
    ::DeleteObject(hBitmap);
    ::DeleteDC(hMemory);
    ::ReleaseDC(nullptr, hScreen);
    return cr;
}

TEST(ListHeader, WithoutColumnsShowsTheFaceColour)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent, "list", 400, 300));
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | LVS_REPORT;
    CListCtrl list;
    ASSERT_TRUE(list.Create(dwStyle, CRect(0, 0, 300, 100), &parent, 1));
    CListView* pView = new CListView; // deletes itself with its window
    ASSERT_TRUE(pView->Create(nullptr, "", dwStyle, CRect(0, 120, 300, 220), &parent, 2, nullptr));
    const COLORREF face = ::GetSysColor(COLOR_3DFACE);
    for (HWND hList : {list.m_hWnd, pView->m_hWnd}) {
        SCOPED_TRACE(hList == list.m_hWnd ? "list control" : "list view");
        EXPECT_EQ(HeaderColourAt(hList, 5, 5), face);
        EXPECT_EQ(HeaderColourAt(hList, 250, 10), face);
    }
    parent.DestroyWindow();
}

} // namespace
