#include "fw.h"

#include <gtest/gtest.h>
#include <string>

namespace {

template <class F> F Export(HMODULE h, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(::GetProcAddress(h, name)));
}

TEST(DllApplication, StartsAtAttachAndUsesItsOwnResources)
{
    HMODULE h = ::LoadLibraryW(L"framework_test_dll.dll");
    ASSERT_NE(h, nullptr);
    auto initCount = Export<int (*)()>(h, "TestDllInitCount");
    auto initText = Export<void (*)(LPWSTR, int)>(h, "TestDllInitText");
    auto appName = Export<void (*)(LPWSTR, int)>(h, "TestDllAppName");
    auto showDialog = Export<INT_PTR (*)(LPWSTR, int)>(h, "TestDllShowDialog");
    ASSERT_TRUE(initCount && initText && appName && showDialog);

    EXPECT_EQ(initCount(), 1);
    wchar_t buf[64] = {};
    initText(buf, 64);
    EXPECT_EQ(std::wstring(buf), L"\x6765\x81EA\x52A8\x6001\x5E93\x7684\x5B57\x7B26\x4E32"); // 来自动态库的字符串
    appName(buf, 64);
    EXPECT_EQ(std::wstring(buf), L"\x52A8\x6001\x5E93"); // the DLL's own title, not the program's

    // Dialog 200 of the program is another one; the DLL shows its own.
    wchar_t caption[64] = {};
    EXPECT_EQ(showDialog(caption, 64), IDOK);
    EXPECT_EQ(std::wstring(caption), L"\x6837\x672C\x6587\x5B57\x683C\x5F0F"); // 样本文字格式
    EXPECT_STREQ(AfxGetAppName(), "Tavo测试"); // the program's object is untouched
    ::FreeLibrary(h);
}

// The program's test answers a dialog its DLL shows, as it answers the DLL's message boxes.
TEST(DllApplication, TheProgramsDialogHookAnswersTheDllsDialog)
{
    HMODULE h = ::LoadLibraryW(L"framework_test_dll.dll");
    ASSERT_NE(h, nullptr);
    auto askDialog = Export<INT_PTR (*)()>(h, "TestDllAskDialog");
    ASSERT_TRUE(askDialog);
    std::wstring caption;
    AfxSetDialogTestHook([&](CDialog* p) {
        wchar_t buf[64] = {};
        ::GetWindowTextW(p->m_hWnd, buf, 64);
        caption = buf;
        ::SendMessageW(p->m_hWnd, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(askDialog(), IDOK);
    EXPECT_EQ(caption, L"\x6837\x672C\x6587\x5B57\x683C\x5F0F"); // 样本文字格式
    // Answered once: the next dialog is the DLL's own business again.
    AfxSetDialogTestHook(nullptr);
    ::FreeLibrary(h);
}

TEST(DllApplication, AFailedInitInstanceFailsTheLoad)
{
    HMODULE h = ::LoadLibraryW(L"framework_failing_dll.dll");
    EXPECT_EQ(h, nullptr);
    if (h != nullptr)
        ::FreeLibrary(h);
}

} // namespace
