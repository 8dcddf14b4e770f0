// Drapeon.exe itself on a demo tree: it shows its maximised frame, ends cleanly when the frame
// is closed and brings the login program's window back. A program that does not get that
// far within the time limits is ended and the case fails; nothing waits for a person.
#include "DrapeonTesting.h"

#include "ProgramRun.h"
#include "ScreenShot.h"
#include "WindowTexts.h"
#include "testing/fwtesting.h"

#include <algorithm>

namespace {

// The frame is shown before it is maximised; the program has started once it is both.
bool IsStartedFrame(HWND hWnd) { return ::IsZoomed(hWnd) && ::GetWindow(hWnd, GW_OWNER) == nullptr; }

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        NoStartPauseForPrograms();
        m_hLogin = ::CreateWindowExW(0, L"STATIC", AfxGbkToWide("塔沃服装CAD登陆系统").c_str(), WS_OVERLAPPEDWINDOW,
                                     10, 10, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hLogin, nullptr);
        ::ShowWindow(m_hLogin, SW_SHOWMINIMIZED);
    }
    void TearDown() override { ::DestroyWindow(m_hLogin); }

    // The program shows the login window, which belongs to this thread: it is served while
    // the program ends.
    DWORD CloseAndWait(HWND hMain)
    {
        ::PostMessageW(hMain, WM_CLOSE, 0, 0);
        return m_run.WaitForExitServing();
    }

    HWND m_hLogin = nullptr;
    CProgramRun m_run{"Drapeon.exe"};
};

TEST_F(Program, StartsMaximisedEndsCleanlyAndRaisesTheLoginWindow)
{
    CTestTree tree("plain");
    ASSERT_TRUE(m_run.Start());
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    EXPECT_TRUE(::IsZoomed(hMain));
    EXPECT_EQ(CloseAndWait(hMain), 0u);
    EXPECT_TRUE(::IsZoomed(m_hLogin));
}

// What the user sees: the new design's background colour over the whole view, and nothing
// of the frame left black.
class DrapeonScreen : public Program {};

TEST_F(DrapeonScreen, ShowsTheSceneInTheView)
{
    CTestTree tree("plain");
    ASSERT_TRUE(m_run.Start());
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    m_run.WaitForIdle();
    HWND hView = ChildWithId(hMain, AFX_IDW_PANE_FIRST);
    ASSERT_NE(hView, nullptr);
    CRect frame, view = ClientRectOnScreen(hView);
    ::GetWindowRect(hMain, &frame);
    const COLORREF background = RGB(255, 255, 255); // a new design's
    auto shows = [&](const CScreenShot& s) {
        return !CScreenShot::IsLarge(s.LargestBlackRect(frame)) && s.At(view.CenterPoint()) == background &&
               s.At(view.left + 1, view.top + 1) == background && s.At(view.right - 2, view.bottom - 2) == background;
    };
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hMain, shows)) << (LPCTSTR)shot.Report(frame, "drapeon");
    EXPECT_EQ(CloseAndWait(hMain), 0u);
}

} // namespace

namespace {

struct PanelSearch {
    DWORD pid;
    int id;
    HWND found;
};

BOOL CALLBACK FindPanel(HWND h, LPARAM lp)
{
    PanelSearch& f = *reinterpret_cast<PanelSearch*>(lp);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(h, &pid);
    if (pid == f.pid && ::IsWindowVisible(h) && ::GetDlgItem(h, f.id) != nullptr) {
        f.found = h;
        return FALSE;
    }
    return TRUE;
}

// A window of the program's with a child of the given id: a panel of its frame.
HWND PanelWithChild(DWORD dwProcess, int nId)
{
    PanelSearch find = {dwProcess, nId, nullptr};
    ::EnumWindows(FindPanel, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

// The panels tile the skin from their own top-left corner: a 32 x 32 tile of 8-pixel squares
// in two blues with a dark 4 x 4 corner (drawn by make-panel-bitmaps.py). Where the squares
// and corners lie on the screen tells where each panel is.
COLORREF SkinAt(int x, int y)
{
    x &= 31;
    y &= 31;
    if (x < 4 && y < 4)
        return RGB(90, 110, 150);
    return (x / 8 + y / 8) % 2 == 0 ? RGB(197, 212, 233) : RGB(187, 204, 228);
}

bool IsSkinColour(COLORREF cr)
{
    return cr == RGB(90, 110, 150) || cr == RGB(197, 212, 233) || cr == RGB(187, 204, 228);
}

struct PanelPlace {
    const char* name;
    CRect rc; // on the screen, the frame's client area being the whole 1024 x 768 screen
};

const PanelPlace kPanelPlaces[] = {
    {"title bar", CRect(0, 0, 1024, 20)},         {"toolbar", CRect(0, 708, 1024, 768)},
    {"tool panel", CRect(0, 20, 241, 708)},       {"side bar", CRect(731, 20, 757, 708)},
    {"selection panel", CRect(757, 20, 998, 150)}, {"popup bar", CRect(998, 20, 1024, 708)},
};

// Empty when the panel shows at its place: every pixel of the rectangle in a skin colour is
// the one the panel's own tiling puts there (buttons and text aside), and enough of the skin
// shows. A panel out of place, missing or covered shows the tiling of another origin or none.
CString PanelMisplaced(const CScreenShot& s, const PanelPlace& place)
{
    const CRect& rc = place.rc;
    int nMatching = 0;
    CString strWrong;
    for (int y = rc.top; y < rc.bottom; y++)
        for (int x = rc.left; x < rc.right; x++) {
            const COLORREF cr = s.At(x, y);
            if (!IsSkinColour(cr))
                continue;
            if (cr == SkinAt(x - rc.left, y - rc.top))
                nMatching++;
            else if (strWrong.IsEmpty())
                strWrong.Format("%s: (%d, %d) is not its tiling; ", place.name, x, y);
        }
    if (!strWrong.IsEmpty())
        return strWrong;
    // The selection panel's buttons and banner leave the least of its skin free.
    if (nMatching < std::min(rc.Width() * rc.Height() / 4, 1000))
        return CString(place.name) + ": too little of it on the screen; ";
    return CString();
}

TEST_F(DrapeonScreen, StartsWithTheSixPanelsAtTheirPlacesAndEndsThroughTheTitleBarsCloseButton)
{
    CTestTree tree("plain");
    ASSERT_TRUE(m_run.Start());
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    m_run.WaitForIdle();
    CRect frame = ClientRectOnScreen(hMain);
    ASSERT_EQ(frame, CRect(0, 0, 1024, 768)) << "the layout's places are those of a 1024 x 768 screen";
    HWND hView = ChildWithId(hMain, AFX_IDW_PANE_FIRST);
    ASSERT_NE(hView, nullptr);
    EXPECT_EQ(ClientRectOnScreen(hView), CRect(241, 20, 731, 708));
    CString strWrong;
    auto shows = [&](const CScreenShot& s) {
        strWrong.Empty();
        for (const PanelPlace& place : kPanelPlaces)
            strWrong += PanelMisplaced(s, place);
        return strWrong.IsEmpty();
    };
    // As the program left the screen: nothing here raises or activates its frame first.
    CScreenShot shot;
    EXPECT_TRUE(WaitUntil([&] { return shot.Capture() && shows(shot); }, 15000))
        << (LPCTSTR)strWrong << (LPCTSTR)shot.Report(frame, "drapeon-panels");

    // Ended as the user ends it: a click on the title bar's close button, where it shows.
    HWND hTitle = PanelWithChild(m_run.Id(), 1162);
    ASSERT_NE(hTitle, nullptr);
    CRect rcClose;
    ::GetWindowRect(::GetDlgItem(hTitle, 1162), &rcClose);
    EXPECT_EQ(rcClose, CRect(1004, 0, 1024, 20));
    ::SetCursorPos(rcClose.CenterPoint().x, rcClose.CenterPoint().y);
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    ::SendInput(2, click, sizeof(INPUT));
    EXPECT_EQ(m_run.WaitForExitServing(), 0u);
}

TEST_F(Program, EndsThroughTheTitleBarsCloseButton)
{
    CTestTree tree("plain");
    ASSERT_TRUE(m_run.Start());
    HWND hMain = m_run.WaitForMainWindow(IsStartedFrame);
    ASSERT_NE(hMain, nullptr);
    m_run.WaitForIdle();
    HWND hTitle = PanelWithChild(m_run.Id(), 1162);
    ASSERT_NE(hTitle, nullptr);
    CRect frame, rc;
    ::GetClientRect(hMain, &frame);
    ::MapWindowPoints(hMain, nullptr, (POINT*)&frame, 2);
    ::GetWindowRect(hTitle, &rc);
    EXPECT_EQ(rc, CRect(frame.left, frame.top, frame.right, frame.top + 20));
    ::PostMessageW(::GetDlgItem(hTitle, 1162), BM_CLICK, 0, 0);
    EXPECT_EQ(m_run.WaitForExitServing(), 0u);
}

} // namespace
