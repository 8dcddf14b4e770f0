// The screen as the program tests read it: a window of this test painted in known colours is
// found on the captured screen, and a window that paints nothing shows as one black region.
#include "ProgramRun.h"
#include "ScreenShot.h"

#include <gtest/gtest.h>

namespace {

const CRect kBlackBar(40, 50, 240, 90); // client coordinates of the painted window

LRESULT CALLBACK PaintedProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg != WM_PAINT)
        return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hDC = ::BeginPaint(hWnd, &ps);
    CRect rc;
    ::GetClientRect(hWnd, &rc);
    ::FillRect(hDC, &rc, (HBRUSH)::GetStockObject(WHITE_BRUSH));
    ::FillRect(hDC, &kBlackBar, (HBRUSH)::GetStockObject(BLACK_BRUSH));
    ::EndPaint(hWnd, &ps);
    return 0;
}

LRESULT CALLBACK UnpaintedProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam)
{
    if (nMsg == WM_PAINT) {
        ::ValidateRect(hWnd, nullptr);
        return 0;
    }
    if (nMsg == WM_ERASEBKGND)
        return TRUE;
    return ::DefWindowProcW(hWnd, nMsg, wParam, lParam);
}

// A top-level window of this test, shown above the others while it lives.
class CTestWindow {
public:
    CTestWindow(WNDPROC pfnProc, LPCWSTR lpszClass, const CRect& rc)
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = pfnProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = lpszClass;
        ::RegisterClassW(&wc);
        m_hWnd = ::CreateWindowExW(WS_EX_TOPMOST, lpszClass, L"", WS_POPUP | WS_VISIBLE, rc.left, rc.top, rc.Width(),
                                   rc.Height(), nullptr, nullptr, wc.hInstance, nullptr);
        ::UpdateWindow(m_hWnd);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&msg);
    }
    ~CTestWindow() { ::DestroyWindow(m_hWnd); }
    HWND m_hWnd;
};

BOOL RunsUnderWine() { return ::GetProcAddress(::GetModuleHandleW(L"ntdll"), "wine_get_version") != nullptr; }

TEST(ScreenShot, FindsThePaintedColoursAndTheLargestBlackRegionOfAWindow)
{
    CTestWindow painted(PaintedProc, L"TavoScreenPainted", CRect(100, 100, 400, 300));
    ASSERT_NE(painted.m_hWnd, nullptr);
    CRect onScreen = ClientRectOnScreen(painted.m_hWnd);
    CRect expected = kBlackBar;
    expected.OffsetRect(onScreen.TopLeft());
    CScreenShot shot;
    // Windows of tests running beside this one may cover it for a moment.
    EXPECT_TRUE(WaitUntil(
        [&] { return shot.Capture() && shot.LargestBlackRect(onScreen) == expected && shot.At(onScreen.left + 5, onScreen.top + 5) == RGB(255, 255, 255); },
        10000));
    EXPECT_EQ(shot.Width(), ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(shot.At(expected.left, expected.top), RGB(0, 0, 0));
    EXPECT_EQ(shot.At(expected.left - 1, expected.top), RGB(255, 255, 255));
    EXPECT_TRUE(CScreenShot::IsLarge(expected));
    EXPECT_FALSE(CScreenShot::IsLarge(CRect(0, 0, 400, 2))) << "a line";
    EXPECT_FALSE(CScreenShot::IsLarge(CRect(0, 0, 16, 15))) << "an icon";
}

// What the screen tests of the programs rely on: under Wine a part of a window that nothing
// paints stays black.
TEST(ScreenShot, AWindowThatPaintsNothingShowsBlack)
{
    if (!RunsUnderWine())
        GTEST_SKIP() << "elsewhere an unpainted window shows what lay beneath it";
    // Over a white window, so that a black region cannot be the empty desktop or that window.
    CTestWindow below(PaintedProc, L"TavoScreenPainted", CRect(100, 100, 400, 300));
    CTestWindow unpainted(UnpaintedProc, L"TavoScreenUnpainted", CRect(260, 120, 380, 280));
    ASSERT_NE(unpainted.m_hWnd, nullptr);
    CRect onScreen = ClientRectOnScreen(unpainted.m_hWnd);
    CScreenShot shot;
    EXPECT_TRUE(WaitUntil([&] { return shot.Capture() && shot.LargestBlackRect(onScreen) == onScreen; }, 10000));
}

} // namespace
