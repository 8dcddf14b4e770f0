#include "ProgramRun.h"
#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <shlwapi.h>
#include <vector>

namespace {

// Scripts idle time: each round of passes 0..2 ends by posting the next message.
class CTestApp : public CWinApp {
public:
    std::vector<LONG> m_idle;
    int m_nRoundsLeft = 0;
    HWND m_hTarget = nullptr;

    int m_nThrowInIdle = 0; // idle passes still to fail

    BOOL OnIdle(LONG lCount) override
    {
        if (m_nThrowInIdle > 0) {
            --m_nThrowInIdle;
            ::PostMessageW(m_hTarget, WM_NULL, 0, 0); // so that idle time comes again
            AfxThrowFileException(CFileException::diskFull, -1, "C:\\undo.art");
        }
        CWinApp::OnIdle(lCount);
        m_idle.push_back(lCount);
        if (lCount < 2)
            return TRUE;
        if (--m_nRoundsLeft > 0)
            ::PostMessageW(m_hTarget, WM_NULL, 0, 0);
        else
            ::PostQuitMessage(5);
        return FALSE;
    }
};

CTestApp theApp; // constructed before the tests run, like a program's application object

TEST(Application, IsTheGlobalObjectWithTitleFromTheStringTable)
{
    EXPECT_EQ(AfxGetApp(), &theApp);
    EXPECT_EQ(AfxGetThread(), &theApp);
    EXPECT_STREQ(theApp.m_pszAppName, "Tavo测试");
    EXPECT_STREQ(AfxGetAppName(), "Tavo测试");
    EXPECT_STREQ(theApp.m_pszExeName, "framework_window_tests");
    EXPECT_EQ(theApp.m_hInstance, AfxGetInstanceHandle());
    EXPECT_TRUE(theApp.Enable3dControls());
    AfxEnableControlContainer();
}

// The size program gets its style as "type,name," after its own (quoted) path. The test runs
// itself again with such a tail; the second run checks what the application object holds.
TEST(Application, CommandLineTailArrivesAsGbk)
{
    CString expected;
    if (AfxGetEnvironmentVariable("TAVO_CMDLINE_CHILD", expected)) {
        CString tail = theApp.m_lpCmdLine;
        EXPECT_EQ(tail.Right(expected.GetLength()), expected);
        return;
    }
    const wchar_t kTail[] = L"\x5916\x5957,\x5927\x8863 A,"; // 外套,大衣 A,
    ASSERT_TRUE(AfxSetEnvironmentVariable("TAVO_CMDLINE_CHILD", CString(kTail)));
    CProgramRun child(AfxGetModuleFileName(nullptr));
    BOOL started = child.Start(" --gtest_filter=Application.CommandLineTailArrivesAsGbk " + CString(kTail));
    AfxSetEnvironmentVariable("TAVO_CMDLINE_CHILD", nullptr);
    ASSERT_TRUE(started);
    EXPECT_EQ(child.WaitForExit(), 0u);
}

TEST(Application, MessageBoxesCarryTheTitleAndTheMainWindowAsOwner)
{
    CWnd main;
    ASSERT_TRUE(CreateTopLevel(main));
    theApp.m_pMainWnd = &main;
    CMessageBoxScript boxes;
    AfxMessageBox("压缩文件已损坏");
    theApp.m_pMainWnd = nullptr;
    AfxMessageBox("no owner");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Tavo测试"));
    EXPECT_EQ(boxes.Boxes()[0].owner, main.m_hWnd);
    EXPECT_EQ(boxes.Boxes()[1].owner, nullptr);
}

TEST(Application, IdleCountRestartsAfterEveryMessage)
{
    CWnd target;
    ASSERT_TRUE(CreateTopLevel(target));
    DrainMessages();
    theApp.m_hTarget = target.m_hWnd;
    theApp.m_idle.clear();
    theApp.m_nRoundsLeft = 3;
    EXPECT_EQ(theApp.Run(), 5); // the WM_QUIT code, through ExitInstance
    std::vector<LONG> expected = {0, 1, 2, 0, 1, 2, 0, 1, 2};
    EXPECT_EQ(theApp.m_idle, expected);
}

// Idle work that fails is told like a failed handler, and the program goes on.
TEST(Application, AnExceptionInIdleTimeIsReportedAndTheLoopGoesOn)
{
    CWnd target;
    ASSERT_TRUE(CreateTopLevel(target));
    DrainMessages();
    theApp.m_hTarget = target.m_hWnd;
    theApp.m_idle.clear();
    theApp.m_nRoundsLeft = 1;
    theApp.m_nThrowInIdle = 1;
    CMessageBoxScript boxes;
    EXPECT_EQ(theApp.Run(), 5);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("undo.art"), -1);
    EXPECT_EQ(theApp.m_idle, (std::vector<LONG>{0, 1, 2}));
}

TEST(Application, MainWindowClosingEndsTheLoop)
{
    CWnd* pMain = new CWnd;
    ASSERT_TRUE(CreateTopLevel(*pMain));
    DrainMessages();
    theApp.m_pMainWnd = pMain;
    pMain->DestroyWindow();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    delete pMain;
    MSG msg;
    ASSERT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

// A frame-less window that translates the accelerators of its resource table.
class CAccelWnd : public CWnd {
public:
    HACCEL m_hAccel = ::LoadAcceleratorsW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_TOOLS));
    std::vector<UINT> m_commands;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        return m_hAccel != nullptr && ::TranslateAcceleratorW(m_hWnd, m_hAccel, pMsg);
    }

protected:
    afx_msg void OnBrush() { m_commands.push_back(ID_TOOL_BRUSH); }
    afx_msg void OnEraser() { m_commands.push_back(ID_TOOL_ERASER); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CAccelWnd, CWnd)
    ON_COMMAND(ID_TOOL_BRUSH, OnBrush)
    ON_COMMAND(ID_TOOL_ERASER, OnEraser)
END_MESSAGE_MAP()

TEST(Application, PreTranslateMessageGivesTheWindowsTheirAccelerators)
{
    CAccelWnd main;
    ASSERT_TRUE(CreateTopLevel(main));
    ASSERT_NE(main.m_hAccel, nullptr);
    CEdit child;
    ASSERT_TRUE(child.Create(WS_VISIBLE, CRect(0, 0, 50, 20), &main, IDC_NOTE));
    DrainMessages();
    theApp.m_pMainWnd = &main;
    // Keys typed in a child reach the main window's table through the walk up the parents.
    ::PostMessageW(child.m_hWnd, WM_KEYDOWN, VK_F6, 1);
    ::PostMessageW(main.m_hWnd, WM_KEYDOWN, VK_F5, 1);
    ASSERT_TRUE(theApp.PumpMessage());
    ASSERT_TRUE(theApp.PumpMessage());
    theApp.m_pMainWnd = nullptr;
    EXPECT_EQ(main.m_commands, (std::vector<UINT>{ID_TOOL_ERASER, ID_TOOL_BRUSH}));
}

TEST(Application, WaitCursorShowsWhileAlive)
{
    HCURSOR hWait = ::LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT);
    HCURSOR hArrow = ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW);
    ::SetCursor(hArrow);
    {
        CWaitCursor wait;
        EXPECT_EQ(::GetCursor(), hWait);
        theApp.BeginWaitCursor(); // nested
        theApp.EndWaitCursor();
        EXPECT_EQ(::GetCursor(), hWait);
    }
    EXPECT_EQ(::GetCursor(), hArrow);
}

// ---------------------------------------------------------------- registry profile

const char kDrapeonKey[] = "塔沃CAD一体化系统-三维款式设计";

// The key as Windows must hold it: the right Unicode characters, not bytes of the code page.
const wchar_t kDrapeonKeyWide[] = L"\x5854\x6C83" L"CAD\x4E00\x4F53\x5316\x7CFB\x7EDF-\x4E09\x7EF4\x6B3E\x5F0F\x8BBE\x8BA1";

class RegistryProfile : public ::testing::Test {
protected:
    void SetUp() override { theApp.SetRegistryKey(kDrapeonKey); }
    void TearDown() override
    {
        std::wstring root = std::wstring(L"Software\\") + kDrapeonKeyWide;
        ::SHDeleteKeyW(HKEY_CURRENT_USER, root.c_str());
    }
    std::wstring SectionPath(const wchar_t* section)
    {
        return std::wstring(L"Software\\") + kDrapeonKeyWide + L"\\" + AfxGbkToWide(theApp.m_pszProfileName) + L"\\" +
               section;
    }
};

TEST_F(RegistryProfile, ValuesLandUnderTheUnicodeKey)
{
    ASSERT_TRUE(theApp.WriteProfileString("打印", "纸张", "A4 横向"));
    ASSERT_TRUE(theApp.WriteProfileInt("打印", "Copies", 3));
    HKEY hKey = nullptr;
    ASSERT_EQ(::RegOpenKeyExW(HKEY_CURRENT_USER, SectionPath(L"\x6253\x5370").c_str(), 0, KEY_READ, &hKey), ERROR_SUCCESS);
    wchar_t text[64] = {};
    DWORD type = 0, size = sizeof(text);
    ASSERT_EQ(::RegQueryValueExW(hKey, L"\x7EB8\x5F20", nullptr, &type, (BYTE*)text, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_SZ);
    EXPECT_EQ(std::wstring(text), L"A4 \x6A2A\x5411");
    DWORD copies = 0;
    size = sizeof(copies);
    ASSERT_EQ(::RegQueryValueExW(hKey, L"Copies", nullptr, &type, (BYTE*)&copies, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, (DWORD)REG_DWORD);
    EXPECT_EQ(copies, 3u);
    ::RegCloseKey(hKey);

    EXPECT_EQ(theApp.GetProfileString("打印", "纸张"), CString("A4 横向"));
    EXPECT_EQ(theApp.GetProfileInt("打印", "Copies", 0), 3u);
}

TEST_F(RegistryProfile, MissingValuesGiveTheDefaultsAndDeletesRemove)
{
    EXPECT_EQ(theApp.GetProfileString("PRINT", "Port", "COM1"), CString("COM1"));
    EXPECT_EQ(theApp.GetProfileInt("PRINT", "Baud", 9600), 9600u);
    ASSERT_TRUE(theApp.WriteProfileString("PRINT", "Port", "LPT1"));
    ASSERT_TRUE(theApp.WriteProfileInt("PRINT", "Baud", -1));
    EXPECT_EQ(theApp.GetProfileInt("PRINT", "Baud", 0), (UINT)-1);
    EXPECT_EQ(theApp.GetProfileInt("PRINT", "Port", 7), 7u); // a text is not a number
    ASSERT_TRUE(theApp.WriteProfileString("PRINT", "Port", nullptr));
    EXPECT_EQ(theApp.GetProfileString("PRINT", "Port", "none"), CString("none"));
    ASSERT_TRUE(theApp.WriteProfileString("PRINT", nullptr, nullptr));
    EXPECT_EQ(theApp.GetProfileInt("PRINT", "Baud", 1), 1u);
}

} // namespace
