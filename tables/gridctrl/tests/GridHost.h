// A top-level window hosting one grid under test, and the input a user would give it.
#pragma once
#include "GridCtrl.h"

#include <gtest/gtest.h>

#include <vector>

// Records what the grid tells its parent.
class CGridHost : public CWnd {
public:
    struct Note {
        int nCode;
        int nRow;
        int nCol;
        bool operator==(const Note& o) const { return nCode == o.nCode && nRow == o.nRow && nCol == o.nCol; }
    };
    // A visible popup window whose client area is cx x cy, at the screen's top-left corner.
    BOOL Open(int cx = 600, int cy = 400);
    std::vector<Note> m_notes;
    int m_nClicks = 0;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

enum : UINT { IDC_TEST_GRID = 100 };

// A host and a grid in it, every row h and every column w pixels high and wide.
struct GridWindow : ::testing::Test {
    CGridHost host;
    CGridCtrl grid;
    void SetUp() override { ASSERT_TRUE(host.Open()); }
    void Make(int nRows, int nCols, int nFixedRows, int nFixedCols, int w = 50, int h = 20,
              CRect rect = CRect(0, 0, 400, 300));
    // Every row h and every column w pixels, the bars brought up to date.
    void Resize(int w, int h);
    // The client point at the centre of a cell at the current scroll positions.
    CPoint Centre(int nRow, int nCol) const;
    void Press(CPoint point, UINT nFlags = 0);
    void Move(CPoint point, UINT nFlags = MK_LBUTTON);
    void Release(CPoint point, UINT nFlags = 0);
    void Click(CPoint point, UINT nFlags = 0);
    // Handles what the grid posted to itself.
    void Drain();
};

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

// Text of a cell position for failure messages.
::std::ostream& operator<<(::std::ostream& os, const CGridCellPos& cell);
::std::ostream& operator<<(::std::ostream& os, const CGridCellRange& range);
