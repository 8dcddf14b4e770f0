// Drapeon.exe itself on a demo tree: it shows its maximised frame, ends cleanly when the frame
// is closed and brings the login program's window back. A program that does not get that
// far within the time limits is ended and the case fails; nothing waits for a person.
#include "DrapeonTesting.h"

#include "testing/fwtesting.h"

namespace {

const DWORD kLimitMs = 60000;

struct FindMain {
    DWORD pid;
    HWND hWnd;
};

BOOL CALLBACK FindMainOfProcess(HWND hWnd, LPARAM lParam)
{
    FindMain* f = reinterpret_cast<FindMain*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    // The frame is shown before it is maximised; the program has started once it is both.
    if (pid == f->pid && ::IsWindowVisible(hWnd) && ::IsZoomed(hWnd) && ::GetWindow(hWnd, GW_OWNER) == nullptr) {
        f->hWnd = hWnd;
        return FALSE;
    }
    return TRUE;
}

class Program : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hLogin = ::CreateWindowExW(0, L"STATIC", AfxGbkToWide("塔沃服装CAD登陆系统").c_str(), WS_OVERLAPPEDWINDOW,
                                     10, 10, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hLogin, nullptr);
        ::ShowWindow(m_hLogin, SW_SHOWMINIMIZED);
    }
    void TearDown() override
    {
        if (m_pi.hProcess != nullptr) {
            if (::WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT)
                ::TerminateProcess(m_pi.hProcess, 99);
            ::CloseHandle(m_pi.hProcess);
            ::CloseHandle(m_pi.hThread);
        }
        ::DestroyWindow(m_hLogin);
    }

    void Start(const CString& arguments)
    {
        CString path = AfxGetModuleFileName(nullptr);
        path = path.Left(path.ReverseFind('\\') + 1) + "Drapeon.exe";
        std::wstring line = AfxGbkToWide("\"" + path + "\" " + arguments);
        STARTUPINFOW si = {sizeof si};
        ASSERT_TRUE(::CreateProcessW(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &m_pi));
    }

    HWND WaitForMainWindow()
    {
        FindMain f = {m_pi.dwProcessId, nullptr};
        for (DWORD waited = 0; waited < kLimitMs && f.hWnd == nullptr; waited += 100) {
            if (::WaitForSingleObject(m_pi.hProcess, 100) == WAIT_OBJECT_0)
                break;
            ::EnumWindows(FindMainOfProcess, reinterpret_cast<LPARAM>(&f));
        }
        return f.hWnd;
    }

    // The program shows the login window, which belongs to this thread: it is served while
    // the program ends.
    DWORD CloseAndWait(HWND hMain)
    {
        ::PostMessageW(hMain, WM_CLOSE, 0, 0);
        DWORD start = ::GetTickCount();
        while (::GetTickCount() - start < kLimitMs) {
            DWORD r = ::MsgWaitForMultipleObjects(1, &m_pi.hProcess, FALSE, 100, QS_ALLINPUT);
            if (r == WAIT_OBJECT_0) {
                DWORD code = 99;
                ::GetExitCodeProcess(m_pi.hProcess, &code);
                return code;
            }
            MSG msg;
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
                ::DispatchMessageW(&msg);
        }
        return 99;
    }

    HWND m_hLogin = nullptr;
    PROCESS_INFORMATION m_pi = {};
};

TEST_F(Program, StartsMaximisedEndsCleanlyAndRaisesTheLoginWindow)
{
    CTestTree tree("plain");
    Start("");
    HWND hMain = WaitForMainWindow();
    ASSERT_NE(hMain, nullptr);
    EXPECT_TRUE(::IsZoomed(hMain));
    EXPECT_EQ(CloseAndWait(hMain), 0u);
    EXPECT_TRUE(::IsZoomed(m_hLogin));
}

// A design named on the command line waits for the design file reader: the program starts
// with a new design instead.
TEST_F(Program, ADesignOnTheCommandLineStartsANewDesign)
{
    CTestTree tree("plain");
    ASSERT_TRUE(AfxTestWriteFile(tree / "Des\\样式 1.s3d", "TavoSoft Ver1.0"));
    Start("\"" + (tree / "Des") + "\\样式 1.s3d\"");
    HWND hMain = WaitForMainWindow();
    ASSERT_NE(hMain, nullptr);
    wchar_t title[256] = {};
    ::GetWindowTextW(hMain, title, 256);
    EXPECT_EQ(std::wstring(title).find(L"\x6837\x5F0F"), std::wstring::npos) << (LPCTSTR)CString(title); // 样式
    EXPECT_EQ(CloseAndWait(hMain), 0u);
    EXPECT_EQ(AfxTestReadFile(tree / "Des\\样式 1.s3d"), "TavoSoft Ver1.0");
}

} // namespace
