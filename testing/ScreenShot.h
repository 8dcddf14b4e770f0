// What the user sees: the desktop window's DC copied into a 32-bit memory bitmap, with the
// questions a screen test asks of it (colours at points, regions left black).
#pragma once
#include "fw.h"

#include <functional>
#include <vector>

class CScreenShot {
public:
    // Copies the whole screen; FALSE when the screen could not be read.
    BOOL Capture();
    // Raises hWnd's top-level window and copies the screen while no window of another process
    // lies over hWnd itself (tests beside this one keep theirs on the screen),
    // until fnShows accepts what the copy shows. FALSE once the time is up; the copy of the
    // last try stays for the test to report.
    BOOL CaptureUntil(HWND hWnd, const std::function<bool(const CScreenShot&)>& fnShows, DWORD nMilliseconds = 30000);
    int Width() const { return m_cx; }
    int Height() const { return m_cy; }
    // The colour at a screen point; black outside the screen.
    COLORREF At(int x, int y) const;
    COLORREF At(CPoint pt) const { return At(pt.x, pt.y); }
    // The largest rectangle inside rcArea (screen coordinates) whose pixels are all black,
    // the colour of a window surface nothing has painted; empty when there is none.
    CRect LargestBlackRect(const CRect& rcArea) const;
    // Large enough to be a part of a window that was never painted, rather than a line, a
    // glyph or an icon.
    static BOOL IsLarge(const CRect& rc) { return rc.Width() >= 12 && rc.Height() >= 12 && rc.Width() * rc.Height() >= 1024; }
    // Writes the picture as a BMP file, for looking at a failed case.
    BOOL Save(LPCTSTR lpszPath) const;
    // For a failure message: the largest black region of the area, and the picture saved as
    // "tavo-screen-<name>.bmp" in the temporary folder.
    CString Report(const CRect& rcArea, LPCTSTR lpszName) const;

private:
    int m_cx = 0;
    int m_cy = 0;
    std::vector<DWORD> m_pixels; // 0x00RRGGBB, top row first
};

// A window's client area in screen coordinates.
CRect ClientRectOnScreen(HWND hWnd);
// The visible top-level windows of other processes above hWnd's top-level window in the
// z-order that overlap hWnd: tests running beside this one show windows too.
std::vector<HWND> WindowsOver(HWND hWnd);
