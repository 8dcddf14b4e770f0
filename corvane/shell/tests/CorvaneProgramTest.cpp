// Corvane.exe as a user starts it: on a generated data tree, in a process of its own. The
// test finds its windows, checks what the start-up made in the design folder and closes it
// as the user would. Boxes that a failed start shows are read and answered by the test.
#include "ModelNames.h"
#include "ProgramRun.h"
#include "ScreenShot.h"
#include "TestTree.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::function<bool(HWND)> Titled(LPCTSTR lpszTitle)
{
    CString title = lpszTitle;
    return [=](HWND h) { return WindowText(h) == title; };
}

// Waits until hUpper lies above hLower among the run's top-level windows.
BOOL WaitForAbove(const CProgramRun& run, HWND hUpper, HWND hLower)
{
    return WaitUntil(
        [&] {
            std::vector<HWND> order = run.TopWindows();
            auto upper = std::find(order.begin(), order.end(), hUpper), lower = std::find(order.begin(), order.end(), hLower);
            return upper != order.end() && lower != order.end() && upper < lower;
        },
        5000);
}

TEST(CorvaneProgram, StartsOnTheDemoTreeMakesItsFoldersAndClosesCleanly)
{
    CTestTree tree("plain");
    ASSERT_FALSE(AfxFileExists(tree / "Des\\model"));
    for (int nRun = 0; nRun < 2; nRun++) {
        CProgramRun run("Corvane.exe");
        ASSERT_TRUE(run.Start());
        HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
        ASSERT_NE(hFrame, nullptr) << "run " << nRun;
        EXPECT_TRUE(IsZoomed(hFrame));
        // The menu's items are another process's to read; its bar is there.
        EXPECT_NE(GetMenu(hFrame), nullptr);
        EXPECT_EQ(Descendants(hFrame, "MDIClient").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "msctls_statusbar32").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "ReBarWindow32").size(), 1u);
        EXPECT_EQ(Descendants(hFrame, "msctls_progress32").size(), 1u);
        HWND hToolBox = run.WaitForWindow(Titled("Toolbox"));
        ASSERT_NE(hToolBox, nullptr);
        EXPECT_EQ(Descendants(hToolBox, "ToolbarWindow32").size(), 1u);
        EXPECT_EQ(GetWindow(hToolBox, GW_OWNER), hFrame);
        // Brought to the front, as a start from the desktop does, the frame keeps its toolbox
        // above it.
        SetForegroundWindow(hFrame);
        DWORD_PTR nResult = 0;
        SendMessageTimeoutW(hFrame, WM_NULL, 0, 0, SMTO_BLOCK, CProgramRun::kWaitMs, &nResult);
        EXPECT_TRUE(WaitForAbove(run, hToolBox, hFrame)) << "the toolbox lies under the frame";

        for (int i = 0; i <= 6; i++) {
            CString category;
            category.Format("Des\\model\\%d", i);
            EXPECT_TRUE(AfxFolderExists(tree / category)) << i;
        }
        EXPECT_TRUE(AfxFolderExists(tree / "Des\\brush"));
        EXPECT_EQ(AfxTestReadFile(tree / "Des\\model.nam"), nRun == 0 ? std::string(kModelNamBytes) : "kept\r\n");

        EXPECT_EQ(run.CloseAndWait(hFrame), 0u) << "run " << nRun;
        // What the second run finds must stay as it is.
        AfxTestWriteFile(tree / "Des\\model.nam", "kept\r\n");
    }
}

// What the user sees: the maximised frame with its bars and the toolbox, every part painted.
TEST(CorvaneScreen, EveryPartOfTheWindowIsPainted)
{
    CTestTree tree("plain");
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hFrame = run.WaitForMainWindow(Titled("Corvane"));
    ASSERT_NE(hFrame, nullptr);
    run.WaitForIdle();
    CRect rc;
    GetWindowRect(hFrame, &rc);
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hFrame, [&](const CScreenShot& s) { return !CScreenShot::IsLarge(s.LargestBlackRect(rc)); }))
        << (LPCTSTR)shot.Report(rc, "corvane");
    EXPECT_EQ(run.CloseAndWait(hFrame), 0u);
}

TEST(CorvaneProgram, MissingLoginFileEndsTheStartWithItsMessage)
{
    CTestTree tree("plain");
    ASSERT_TRUE(AfxDeleteFile(tree / "Tavo\\passwd.dat"));
    CProgramRun run("Corvane.exe");
    ASSERT_TRUE(run.Start());
    HWND hBox = run.WaitForBox();
    ASSERT_NE(hBox, nullptr);
    std::vector<CString> texts = ChildTexts(hBox);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("The password document is nonexistent")), texts.end());
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(run.WaitForExit(), 1u);
    EXPECT_FALSE(AfxFileExists(tree / "Des\\model"));
}

} // namespace
