#include "fw.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>

TEST(Services, MessageBoxesAreRecordedAndAnswered)
{
    CMessageBoxScript boxes;
    boxes.Answer(IDRETRY);
    EXPECT_EQ(AfxShowMessageBox(nullptr, "D:\\Tavo\\passwd.ini Can't find", "Warning", MB_RETRYCANCEL | MB_ICONWARNING),
              IDRETRY);
    EXPECT_EQ(AfxShowMessageBox(nullptr, "again", nullptr, MB_RETRYCANCEL), IDCANCEL); // queue empty
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Warning"));
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
    EXPECT_FALSE(boxes.Boxes()[1].hasCaption);
}

TEST(Services, ClassLibraryBoxUsesProgramTitleAndDefaultIcon)
{
    CMessageBoxScript boxes;
    AfxSetMessageBoxDefaults("Corvane", nullptr);
    AfxMessageBox("失败");
    AfxSetMessageBoxDefaults("", nullptr);
    AfxMessageBox("no title", MB_YESNO);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Corvane"));
    EXPECT_EQ(boxes.Boxes()[0].text, CString("失败"));
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONEXCLAMATION));
    EXPECT_FALSE(boxes.Boxes()[1].hasCaption);
    EXPECT_EQ(boxes.Boxes()[1].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
}

TEST(Services, ExitIsTrapped)
{
    CExitTrap trap;
    try {
        AfxExitProcess(1);
        FAIL() << "returned";
    } catch (const CExitTrap::Exit& e) {
        EXPECT_EQ(e.code, 1u);
    }
}

// A DLL links its own copy of the class library; its boxes still reach the program's handler.
TEST(Services, BoxesOfADllReachTheProgramsHandler)
{
    HMODULE h = LoadLibraryW(L"framework_string_dll.dll");
    ASSERT_NE(h, nullptr);
    typedef int (*ShowFn)(const char*);
    ShowFn fn = reinterpret_cast<ShowFn>(reinterpret_cast<void*>(GetProcAddress(h, "ShowBoxInDll")));
    ASSERT_NE(fn, nullptr);
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDYES);
        EXPECT_EQ(fn("款式"), IDYES);
        EXPECT_EQ(fn("unanswered"), IDNO);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, CString("款式"));
        EXPECT_EQ(boxes.Boxes()[0].caption, CString("From the DLL"));
    }
    FreeLibrary(h);
}
