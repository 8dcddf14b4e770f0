// A top-level window hosting one grid under test, and the input a user would give it.
#pragma once
#include "GridCtrl.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// Text of a cell position for failure messages.
::std::ostream& operator<<(::std::ostream& os, const CGridCellPos& cell);
::std::ostream& operator<<(::std::ostream& os, const CGridCellRange& range);

// Records what the grid tells its parent.
class CGridHost : public CWnd {
public:
    struct Note {
        int nCode;
        int nRow;
        int nCol;
        bool operator==(const Note& o) const { return nCode == o.nCode && nRow == o.nRow && nCol == o.nCol; }
    };
    // A visible popup window whose client area is cx x cy, at the screen's top-left corner;
    // over every other window when bTopmost is set.
    BOOL Open(int cx = 600, int cy = 400, BOOL bTopmost = FALSE);
    std::vector<Note> m_notes;
    int m_nClicks = 0;
    // What an in-place editor reported here itself (the reduced form's editor does).
    int m_nEditReports = 0;
    CString m_strEditText;
    UINT m_nEditKey = 0;
    // What a drop-down list editor reported.
    int m_nListReports = 0;
    CString m_strListText;
    LPARAM m_lListData = 0;
    UINT m_nListMask = 0;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

enum : UINT { IDC_TEST_GRID = 100 };

// Handles whatever is waiting in the thread's queue.
void DrainMessages();

// A host and a grid of type G in it.
template <class G> struct HostedGrid : ::testing::Test {
    CGridHost host;
    G grid;
    BOOL topmost = FALSE; // cases that find windows by screen points keep others out
    void SetUp() override { ASSERT_TRUE(host.Open(600, 400, topmost)); }
    // Creates the grid's window: every row h and every column w pixels.
    void Make(int nRows, int nCols, int nFixedRows, int nFixedCols, int w = 50, int h = 20,
              CRect rect = CRect(0, 0, 400, 300))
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
    // Every row h and every column w pixels, the bars brought up to date.
    void Resize(int w, int h)
    {
        for (int r = 0; r < grid.RowTotal(); ++r)
            grid.PutRowHeight(r, h);
        for (int c = 0; c < grid.ColTotal(); ++c)
            grid.PutColWidth(c, w);
        grid.UpdateScrollBars();
    }
    // The client point at the centre of a cell at the current scroll positions.
    CPoint Centre(int nRow, int nCol) const
    {
        CRect rect;
        EXPECT_TRUE(grid.CellRect(nRow, nCol, &rect)) << CGridCellPos(nRow, nCol);
        return rect.CenterPoint();
    }
    void Send(UINT nMessage, CPoint point, UINT nFlags) { grid.SendMessage(nMessage, nFlags, MAKELPARAM(point.x, point.y)); }
    void Press(CPoint point, UINT nFlags = 0) { Send(WM_LBUTTONDOWN, point, MK_LBUTTON | nFlags); }
    void Move(CPoint point, UINT nFlags = MK_LBUTTON) { Send(WM_MOUSEMOVE, point, nFlags); }
    void Release(CPoint point, UINT nFlags = 0) { Send(WM_LBUTTONUP, point, nFlags); }
    void Click(CPoint point, UINT nFlags = 0)
    {
        Press(point, nFlags);
        Release(point, nFlags);
    }
    void Drain() { DrainMessages(); }
};

typedef HostedGrid<CGridCtrl> GridWindow;

// A grid window whose client area is cx x cy while both scroll bars show.
CRect BarredRect(int cx, int cy);

// Holds Shift and Ctrl in the thread's key state while it lives.
class CHeldKeys {
public:
    CHeldKeys(BOOL bShift, BOOL bControl);
    ~CHeldKeys();

private:
    BYTE m_saved[256];
};

// Sets or removes the user's "WheelScrollLines" and puts the old value back.
class CWheelSetting {
public:
    CWheelSetting();
    ~CWheelSetting();
    void Put(const wchar_t* pszValue);

private:
    HKEY m_hKey = nullptr;
    BYTE m_old[256] = {};
    DWORD m_cbOld = 0;
    DWORD m_dwType = REG_SZ;
    bool m_bHad = false;
};

void Key(CWnd& wnd, UINT nKey, BOOL bShift = FALSE, BOOL bControl = FALSE);
// The same to a window that has no object of ours.
void KeyTo(HWND hWnd, UINT nMessage, UINT nKey, BOOL bControl = FALSE);
// The window's text in GBK.
CString TextOf(HWND hWnd);

