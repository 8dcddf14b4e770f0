#include "ScreenShot.h"

#include "testing/fwtesting.h"

#include <string>

BOOL CScreenShot::Capture()
{
    m_cx = ::GetSystemMetrics(SM_CXSCREEN);
    m_cy = ::GetSystemMetrics(SM_CYSCREEN);
    m_pixels.clear();
    HWND hDesktop = ::GetDesktopWindow();
    HDC hScreen = ::GetDC(hDesktop);
    HDC hMemory = ::CreateCompatibleDC(hScreen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = m_cx;
    bi.bmiHeader.biHeight = -m_cy; // top row first
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    HBITMAP hBitmap = ::CreateDIBSection(hScreen, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    BOOL bDone = FALSE;
    if (hBitmap != nullptr && hMemory != nullptr) {
        HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
        bDone = ::BitBlt(hMemory, 0, 0, m_cx, m_cy, hScreen, 0, 0, SRCCOPY | CAPTUREBLT);
        ::GdiFlush();
        if (bDone) {
            const DWORD* p = static_cast<const DWORD*>(pBits);
            m_pixels.assign(p, p + (size_t)m_cx * m_cy);
            for (DWORD& v : m_pixels)
                v &= 0xFFFFFF;
        }
        ::SelectObject(hMemory, hOld);
    }
    if (hBitmap != nullptr)
        ::DeleteObject(hBitmap);
    if (hMemory != nullptr)
        ::DeleteDC(hMemory);
    ::ReleaseDC(hDesktop, hScreen);
    if (!bDone)
        m_cx = m_cy = 0;
    return bDone;
}

BOOL CScreenShot::CaptureUntil(HWND hWnd, const std::function<bool(const CScreenShot&)>& fnShows, DWORD nMilliseconds)
{
    HWND hTop = ::GetAncestor(hWnd, GA_ROOT);
    const DWORD start = ::GetTickCount();
    do {
        ::SetWindowPos(hTop, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
        // Time for what was uncovered to be shown again.
        ::Sleep(300);
        if (!WindowsOver(hWnd).empty())
            continue;
        BOOL bCaptured = Capture();
        if (bCaptured && WindowsOver(hWnd).empty() && fnShows(*this))
            return TRUE;
    } while (::GetTickCount() - start < nMilliseconds);
    return FALSE;
}

COLORREF CScreenShot::At(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_cx || y >= m_cy)
        return RGB(0, 0, 0);
    DWORD v = m_pixels[(size_t)y * m_cx + x];
    return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// The largest all-black rectangle: row by row, the height of the black run above each
// column, and for each row the largest rectangle under that histogram.
CRect CScreenShot::LargestBlackRect(const CRect& rcArea) const
{
    CRect area;
    if (!area.IntersectRect(rcArea, CRect(0, 0, m_cx, m_cy)))
        return CRect();
    const int w = area.Width();
    std::vector<int> height(w + 1, 0); // a sentinel column of height 0 closes every run
    std::vector<int> stack;
    CRect best;
    long bestArea = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        const DWORD* row = &m_pixels[(size_t)y * m_cx + area.left];
        for (int i = 0; i < w; ++i)
            height[i] = row[i] == 0 ? height[i] + 1 : 0;
        stack.clear();
        for (int i = 0; i <= w; ++i) {
            while (!stack.empty() && height[stack.back()] >= height[i]) {
                int h = height[stack.back()];
                stack.pop_back();
                int left = stack.empty() ? 0 : stack.back() + 1;
                long a = (long)h * (i - left);
                if (a > bestArea) {
                    bestArea = a;
                    best = CRect(area.left + left, y - h + 1, area.left + i, y + 1);
                }
            }
            stack.push_back(i);
        }
    }
    return best;
}

BOOL CScreenShot::Save(LPCTSTR lpszPath) const
{
    if (m_pixels.empty())
        return FALSE;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    const DWORD cbPixels = (DWORD)(m_pixels.size() * 4);
    fh.bfType = 0x4D42; // "BM"
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + cbPixels;
    ih.biSize = sizeof ih;
    ih.biWidth = m_cx;
    ih.biHeight = -m_cy;
    ih.biPlanes = 1;
    ih.biBitCount = 32;
    std::string bytes(reinterpret_cast<const char*>(&fh), sizeof fh);
    bytes.append(reinterpret_cast<const char*>(&ih), sizeof ih);
    bytes.append(reinterpret_cast<const char*>(m_pixels.data()), cbPixels);
    return AfxTestWriteFile(lpszPath, bytes);
}

CString CScreenShot::Report(const CRect& rcArea, LPCTSTR lpszName) const
{
    CRect black = LargestBlackRect(rcArea);
    CString path = AfxGetTempPath() + "tavo-screen-" + lpszName + ".bmp";
    CString text;
    text.Format("largest black region %dx%d at (%d,%d) in (%d,%d)-(%d,%d); the screen is in %s", black.Width(),
                black.Height(), black.left, black.top, rcArea.left, rcArea.top, rcArea.right, rcArea.bottom,
                Save(path) ? (LPCTSTR)path : "no file");
    return text;
}

CRect ClientRectOnScreen(HWND hWnd)
{
    CRect rc;
    ::GetClientRect(hWnd, &rc);
    ::MapWindowPoints(hWnd, nullptr, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

namespace {
struct OverSearch {
    HWND hTop;
    DWORD dwProcessId;
    CRect rc;
    BOOL bReached;
    std::vector<HWND> found;
};

BOOL CALLBACK AddWindowOver(HWND hWnd, LPARAM lParam)
{
    OverSearch* p = reinterpret_cast<OverSearch*>(lParam);
    if (hWnd == p->hTop) {
        p->bReached = TRUE;
        return FALSE; // the rest lie below it
    }
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    CRect rc, overlap;
    ::GetWindowRect(hWnd, &rc);
    if (pid != p->dwProcessId && ::IsWindowVisible(hWnd) && overlap.IntersectRect(rc, p->rc))
        p->found.push_back(hWnd);
    return TRUE;
}
} // namespace

std::vector<HWND> WindowsOver(HWND hWnd)
{
    OverSearch search = {::GetAncestor(hWnd, GA_ROOT), 0, CRect(), FALSE, {}};
    ::GetWindowThreadProcessId(search.hTop, &search.dwProcessId);
    ::GetWindowRect(hWnd, &search.rc);
    ::EnumWindows(AddWindowOver, reinterpret_cast<LPARAM>(&search));
    return search.found;
}
