// Corvane.exe as a user starts it: on a generated data tree, in a process of its own. The
// test finds its windows, checks what the start-up made in the design folder and closes it
// as the user would. Boxes that a failed start shows are read and answered by the test.
#include "ModelNames.h"
#include "TestTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const DWORD kStartTimeout = 60000;

CString ProgramPath()
{
    CString path = AfxGetModuleFileName(nullptr);
    return path.Left(path.ReverseFind('\\') + 1) + "Corvane.exe";
}

CString WindowText(HWND hWnd)
{
    wchar_t text[512] = {};
    GetWindowTextW(hWnd, text, 512);
    return CString(text);
}

CString ClassName(HWND hWnd)
{
    wchar_t name[128] = {};
    GetClassNameW(hWnd, name, 128);
    return CString(name);
}

struct WindowSearch {
    DWORD nProcessId; // top-level windows of this process
    CString strClass; // descendants of this class
    std::vector<HWND> found;
};

BOOL CALLBACK CollectTopLevel(HWND hWnd, LPARAM lParam)
{
    WindowSearch* p = reinterpret_cast<WindowSearch*>(lParam);
    DWORD nId = 0;
    GetWindowThreadProcessId(hWnd, &nId);
    if (nId == p->nProcessId && IsWindowVisible(hWnd))
        p->found.push_back(hWnd);
    return TRUE;
}

BOOL CALLBACK CollectOfClass(HWND hWnd, LPARAM lParam)
{
    WindowSearch* p = reinterpret_cast<WindowSearch*>(lParam);
    if (ClassName(hWnd) == p->strClass)
        p->found.push_back(hWnd);
    return TRUE;
}

// The visible top-level windows of a process.
std::vector<HWND> TopLevelWindows(DWORD nProcessId)
{
    WindowSearch search = {nProcessId, "", {}};
    EnumWindows(CollectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindTopLevel(DWORD nProcessId, LPCTSTR lpszClass, LPCTSTR lpszTitle)
{
    for (HWND hWnd : TopLevelWindows(nProcessId)) {
        if ((lpszClass == nullptr || ClassName(hWnd) == lpszClass) && (lpszTitle == nullptr || WindowText(hWnd) == lpszTitle))
            return hWnd;
    }
    return nullptr;
}

std::vector<HWND> Descendants(HWND hParent, LPCTSTR lpszClass)
{
    WindowSearch search = {0, lpszClass, {}};
    EnumChildWindows(hParent, CollectOfClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// One run of the program; ends it at the close if the test has not.
class CProgramRun {
public:
    CProgramRun() : m_pi() {}
    ~CProgramRun()
    {
        if (m_pi.hProcess != nullptr) {
            if (WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT)
                TerminateProcess(m_pi.hProcess, 99);
            CloseHandle(m_pi.hProcess);
            CloseHandle(m_pi.hThread);
        }
    }
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    BOOL Start()
    {
        std::wstring line = L"\"" + AfxGbkToWide(ProgramPath()) + L"\"";
        STARTUPINFOW si = {};
        si.cb = sizeof si;
        return CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi);
    }
    DWORD Id() const { return m_pi.dwProcessId; }

    // Waits until the process shows a top-level window of that class and title.
    HWND WaitForWindow(LPCTSTR lpszClass, LPCTSTR lpszTitle) const
    {
        for (DWORD nWaited = 0; nWaited < kStartTimeout; nWaited += 50) {
            if (HWND hWnd = FindTopLevel(Id(), lpszClass, lpszTitle))
                return hWnd;
            if (WaitForSingleObject(m_pi.hProcess, 50) != WAIT_TIMEOUT)
                return nullptr;
        }
        return nullptr;
    }

    // Waits until hUpper lies above hLower among the top-level windows.
    BOOL WaitForAbove(HWND hUpper, HWND hLower) const
    {
        for (DWORD nWaited = 0; nWaited < 5000; nWaited += 50) {
            std::vector<HWND> order = TopLevelWindows(Id());
            auto upper = std::find(order.begin(), order.end(), hUpper), lower = std::find(order.begin(), order.end(), hLower);
            if (upper != order.end() && lower != order.end() && upper < lower)
                return TRUE;
            Sleep(50);
        }
        return FALSE;
    }

    // The exit code, or STILL_ACTIVE when the process did not end in time.
    DWORD WaitForExit() const
    {
        if (WaitForSingleObject(m_pi.hProcess, kStartTimeout) != WAIT_OBJECT_0)
            return STILL_ACTIVE;
        DWORD nCode = STILL_ACTIVE;
        GetExitCodeProcess(m_pi.hProcess, &nCode);
        return nCode;
    }

private:
    PROCESS_INFORMATION m_pi;
};


TEST(CorvaneProgram, StartsOnTheDemoTreeMakesItsFoldersAndClosesCleanly)
{
    CTestTree tree("plain");
    ASSERT_FALSE(AfxFileExists(tree / "Des\\model"));
    for (int nRun = 0; nRun < 2; nRun++) {
        CProgramRun run;
        ASSERT_TRUE(run.Start());
        HWND hFrame = run.WaitForWindow(nullptr, "Corvane");
        ASSERT_NE(hFrame, nullptr) << "run " << nRun;
        EXPECT_TRUE(IsZoomed(hFrame));
        // The menu's items are another process's to read; its bar is there.
        EXPECT_NE(GetMenu(hFrame), nullptr);
        EXPECT_EQ(Descendants(hFrame, "MDIClient").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "msctls_statusbar32").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "ReBarWindow32").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "msctls_progress32").size(), 1u);
        HWND hToolBox = FindTopLevel(run.Id(), nullptr, "Toolbox");
        ASSERT_NE(hToolBox, nullptr);
        EXPECT_EQ(Descendants(hToolBox, "ToolbarWindow32").size(), 1u);
        EXPECT_EQ(GetWindow(hToolBox, GW_OWNER), hFrame);
        // Brought to the front, as a start from the desktop does, the frame keeps its toolbox
        // above it.
        SetForegroundWindow(hFrame);
        DWORD_PTR nResult = 0;
        SendMessageTimeoutW(hFrame, WM_NULL, 0, 0, SMTO_BLOCK, kStartTimeout, &nResult);
        EXPECT_TRUE(run.WaitForAbove(hToolBox, hFrame)) << "the toolbox lies under the frame";

        for (int i = 0; i <= 6; i++) {
            CString category;
            category.Format("Des\\model\\%d", i);
            EXPECT_TRUE(AfxFolderExists(tree / category)) << i;
        }
        EXPECT_TRUE(AfxFolderExists(tree / "Des\\brush"));
        EXPECT_EQ(AfxTestReadFile(tree / "Des\\model.nam"), nRun == 0 ? std::string(kModelNamBytes) : "kept\r\n");

        PostMessageW(hFrame, WM_CLOSE, 0, 0);
        EXPECT_EQ(run.WaitForExit(), 0u) << "run " << nRun;
        // What the second run finds must stay as it is.
        AfxTestWriteFile(tree / "Des\\model.nam", "kept\r\n");
    }
}

TEST(CorvaneProgram, MissingLoginFileEndsTheStartWithItsMessage)
{
    CTestTree tree("plain");
    ASSERT_TRUE(AfxDeleteFile(tree / "Tavo\\passwd.dat"));
    CProgramRun run;
    ASSERT_TRUE(run.Start());
    HWND hBox = run.WaitForWindow("#32770", nullptr);
    ASSERT_NE(hBox, nullptr);
    std::vector<HWND> texts = Descendants(hBox, "Static");
    BOOL bFound = FALSE;
    for (HWND hText : texts)
        bFound |= WindowText(hText) == "The password document is nonexistent";
    EXPECT_TRUE(bFound);
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
    EXPECT_EQ(run.WaitForExit(), 1u);
    EXPECT_FALSE(AfxFileExists(tree / "Des\\model"));
}

// The top-level window of the process that holds a control of that id.
HWND WaitForWindowWithItem(const CProgramRun& run, int nID)
{
    for (DWORD nWaited = 0; nWaited < kStartTimeout; nWaited += 50) {
        for (HWND hWnd : TopLevelWindows(run.Id())) {
            if (GetDlgItem(hWnd, nID) != nullptr)
                return hWnd;
        }
        Sleep(50);
    }
    return nullptr;
}

// Waits until the window is gone or hidden.
BOOL WaitForGone(HWND hWnd)
{
    for (DWORD nWaited = 0; nWaited < kStartTimeout; nWaited += 50) {
        if (!IsWindow(hWnd) || !IsWindowVisible(hWnd))
            return TRUE;
        Sleep(50);
    }
    return FALSE;
}

// Texts of another process's controls go through the messages, which Windows carries over.
void SetItemText(HWND hDlg, int nID, const wchar_t* text)
{
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(GetDlgItem(hDlg, nID), WM_SETTEXT, 0, (LPARAM)text, SMTO_BLOCK, kStartTimeout, &nResult);
}

CString ItemText(HWND hDlg, int nID)
{
    wchar_t text[64] = {};
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(GetDlgItem(hDlg, nID), WM_GETTEXT, 64, (LPARAM)text, SMTO_BLOCK, kStartTimeout, &nResult);
    return CString(text);
}

// The colour on the screen at the middle of a window: the one expected, once the program
// has painted it, else the last one seen.
COLORREF ScreenColorOf(HWND hWnd, COLORREF crExpected)
{
    COLORREF cr = CLR_INVALID;
    for (DWORD nWaited = 0; nWaited < 5000 && cr != crExpected; nWaited += 50) {
        if (nWaited > 0)
            Sleep(50);
        RECT rc;
        GetWindowRect(hWnd, &rc);
        HDC hdc = GetDC(nullptr);
        cr = GetPixel(hdc, (rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        ReleaseDC(nullptr, hdc);
    }
    return cr;
}

// A key that the program handles before the call returns (its handler opens nothing).
void SendKey(HWND hWnd, UINT nKey)
{
    DWORD_PTR nResult = 0;
    SendMessageTimeoutW(hWnd, WM_KEYDOWN, nKey, 1, SMTO_BLOCK, kStartTimeout, &nResult);
}

// Ids of the program's colour boxes, its Pick up Color dialog and its Adjust Parameters bar.
const int kForegroundBox = 1142;
const int kBrightnessSlider = 1004;
const int kPickRed = 1010, kPickGreen = 1025, kPickBlue = 1035;
const int kPickCyan = 1071, kPickMagenta = 1075, kPickYellow = 1078;

TEST(CorvaneProgram, TheForegroundBoxPicksTheDrawingColour)
{
    CTestTree tree("plain");
    CProgramRun run;
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForWindow(nullptr, "Corvane");
    ASSERT_NE(hFrame, nullptr);
    HWND hBoxes = WaitForWindowWithItem(run, kForegroundBox);
    ASSERT_NE(hBoxes, nullptr);
    EXPECT_EQ(GetWindow(hBoxes, GW_OWNER), hFrame);
    HWND hFore = GetDlgItem(hBoxes, kForegroundBox);
    EXPECT_EQ(ScreenColorOf(hFore, RGB(0, 0, 0)), RGB(0, 0, 0));

    // A click opens Pick up Color on black; the typed colour shows its CMY; OK takes it.
    PostMessageW(hFore, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(hFore, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    HWND hPick = run.WaitForWindow("#32770", "Pick up Color");
    ASSERT_NE(hPick, nullptr);
    EXPECT_EQ(ItemText(hPick, kPickRed), "0");
    SetItemText(hPick, kPickRed, L"12");
    SetItemText(hPick, kPickGreen, L"34");
    SetItemText(hPick, kPickBlue, L"56");
    EXPECT_EQ(ItemText(hPick, kPickCyan), "95");
    EXPECT_EQ(ItemText(hPick, kPickMagenta), "86");
    EXPECT_EQ(ItemText(hPick, kPickYellow), "78");
    PostMessageW(hPick, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitForGone(hPick));
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 56)), RGB(12, 34, 56));

    // The frame's own drawing colour, as Brightness shows it scaled: at 100 (the report of the
    // first key, taken before its step) the colour itself, at 99 a shade darker.
    HWND hParams = run.WaitForWindow(nullptr, "parameters");
    ASSERT_NE(hParams, nullptr);
    HWND hBrightness = GetDlgItem(hParams, kBrightnessSlider);
    SendKey(hBrightness, VK_LEFT);
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 56)), RGB(12, 34, 56));
    SendKey(hBrightness, VK_LEFT);
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 55)), RGB(12, 34, 55));

    // Cancel changes nothing.
    PostMessageW(hFore, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
    PostMessageW(hFore, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
    hPick = run.WaitForWindow("#32770", "Pick up Color");
    ASSERT_NE(hPick, nullptr);
    EXPECT_EQ(ItemText(hPick, kPickRed), "12"); // opened on the box's colour
    SetItemText(hPick, kPickRed, L"200");
    PostMessageW(hPick, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitForGone(hPick));
    EXPECT_EQ(ScreenColorOf(hFore, RGB(12, 34, 55)), RGB(12, 34, 55));

    PostMessageW(hFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(run.WaitForExit(), 0u);
}

} // namespace
