// Application-level behaviour: the design file association, the About box through
// Plaudin.dll, the program's commands and the login program's window at exit.
#include "DrapeonTesting.h"

#include "DrapeonDoc.h"

#include <shlwapi.h>

namespace {

const char kVersion[] = "Drapeon 三维款式设计 Version 1.0";

CString ProgramFolder()
{
    CString path = AfxGetModuleFileName(nullptr);
    return path.Left(path.ReverseFind('\\') + 1);
}

// The default value of a key under HKEY_CLASSES_ROOT, with the bytes it takes.
struct ClassesValue {
    bool found;
    DWORD type;
    DWORD size;
    CString text;
};

ClassesValue ReadClassesDefault(LPCTSTR lpszKey)
{
    ClassesValue v = {false, 0, 0, CString()};
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CLASSES_ROOT, AfxGbkToWide(lpszKey).c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return v;
    wchar_t buffer[1024] = {};
    v.size = sizeof buffer;
    v.found = ::RegQueryValueExW(hKey, nullptr, nullptr, &v.type, reinterpret_cast<BYTE*>(buffer), &v.size) ==
              ERROR_SUCCESS;
    ::RegCloseKey(hKey);
    v.text = buffer;
    return v;
}

void RemoveDesignFileType()
{
    ::SHDeleteKeyW(HKEY_CLASSES_ROOT, L".s3d");
    ::SHDeleteKeyW(HKEY_CLASSES_ROOT, L"s3dfile");
}

using DesignFileType = CDrapeonAppTest;

TEST_F(DesignFileType, OpensWithTheQuotedFullPathOfTheProgramBesideThisOne)
{
    RemoveDesignFileType();
    ASSERT_TRUE(m_app->RegisterDesignFileType("C:\\Elsewhere\\Drapeon.exe", "s3d"));
    CString program = ProgramFolder() + "Drapeon.exe";
    struct Expected {
        const char* key;
        CString value;
    } expected[] = {
        {".s3d", "s3dfile"},
        {"s3dfile\\DefaultIcon", program + ",1"},
        {"s3dfile\\Shell\\Open\\Command", "\"" + program + "\" \"%1\""},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.key);
        ClassesValue v = ReadClassesDefault(e.key);
        ASSERT_TRUE(v.found);
        EXPECT_EQ(v.type, (DWORD)REG_SZ);
        EXPECT_EQ(v.text, e.value);
        // The stored text carries its terminating zero.
        EXPECT_EQ(v.size, (DWORD)((AfxGbkToWide(e.value).size() + 1) * sizeof(wchar_t)));
    }
    RemoveDesignFileType();
}

// ---------------------------------------------------------------- the started program

using Started = CDrapeonProgramTest;

TEST_F(Started, OneMaximisedFrameWithTheViewOnTheDocument)
{
    EXPECT_STREQ(m_app->m_pszRegistryKey, "塔沃CAD一体化系统-三维款式设计");
    EXPECT_EQ(m_app->m_nMaxMRU, 4u);
    EXPECT_TRUE(Frame()->IsKindOf(RUNTIME_CLASS(CMainFrame)));
    EXPECT_TRUE(Frame()->IsZoomed());
    EXPECT_TRUE(Frame()->GetExStyle() & WS_EX_ACCEPTFILES);
    ASSERT_NE(g_pDoc, nullptr);
    EXPECT_EQ(View()->GetDocument(), g_pDoc);
    EXPECT_EQ(Frame()->GetActiveDocument(), g_pDoc);
    EXPECT_EQ(g_pDoc->m_strLastPath, m_app->m_profile.m_strDesignFolder);
    EXPECT_EQ(g_pDoc->m_bOpenPending, 0);
    EXPECT_FALSE(g_pDoc->IsModified());
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

TEST_F(Started, NewKeepsTheOneDocumentFrameAndView)
{
    CDrapeonDoc* pDoc = g_pDoc;
    CDrapeonView* pView = View();
    ASSERT_TRUE(m_app->OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr));
    m_app->OnFileNew(); // the toolbar's way in
    EXPECT_EQ(g_pDoc, pDoc);
    EXPECT_EQ(View(), pView);
    EXPECT_EQ(m_app->m_pMainWnd, Frame());
    EXPECT_TRUE(m_boxes->Boxes().empty());
}

// ---------------------------------------------------------------- About

using About = CDrapeonAppTest;

TEST_F(About, ShowsTheVersionLineThroughPlaudin)
{
    ASSERT_TRUE(m_app->OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr));
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].caption, CString("About"));
    EXPECT_EQ(m_boxes->Boxes()[0].text.Left((int)strlen(kVersion)), CString(kVersion));
}

// Only the DLL beside the program counts: one in the current folder (the program changes it
// often) is not loaded. A Plaudin.dll without the function shows nothing.
TEST_F(About, WithoutTheFunctionBesideTheProgram)
{
    CString dll = ProgramFolder() + "Plaudin.dll", hidden = dll + ".hidden";
    ASSERT_TRUE(AfxCopyFile(dll, AfxGetCurrentDirectory() + "\\Plaudin.dll", FALSE));
    ASSERT_TRUE(AfxMoveFile(dll, hidden));
    m_app->OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    ASSERT_TRUE(AfxCopyFile(ProgramFolder() + "EZTW32.dll", dll, FALSE));
    m_app->OnCmdMsg(ID_APP_ABOUT, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(AfxDeleteFile(dll));
    EXPECT_TRUE(AfxMoveFile(hidden, dll));
    ASSERT_EQ(m_boxes->Boxes().size(), 1u);
    EXPECT_EQ(m_boxes->Boxes()[0].text, CString("未找到Plaudin.dll文件.无法显示About窗口!"));
    EXPECT_EQ(m_boxes->Boxes()[0].type, (UINT)(MB_OK | MB_ICONERROR));
}

// ---------------------------------------------------------------- print setup

using PrintSetup = CDrapeonAppTest;

// The print setup dialog without selection, page numbers or print-to-file; a choice taken
// becomes the program's printer, a cancelled one leaves it.
TEST_F(PrintSetup, ChoiceBecomesTheProgramsPrinter)
{
    HGLOBAL hChosen = ::GlobalAlloc(GHND, sizeof(DEVMODEW));
    AfxSetDialogTestHook([hChosen](CDialog* p) {
        PRINTDLGW& pd = static_cast<CPrintDialog*>(p)->m_pd;
        EXPECT_EQ(pd.Flags, (DWORD)(PD_PRINTSETUP | 0x14000C));
        pd.hDevMode = hChosen;
        p->EndDialog(IDOK);
    });
    ASSERT_TRUE(m_app->OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(m_app->m_hDevMode, hChosen);

    AfxSetDialogTestHook([](CDialog* p) {
        static_cast<CPrintDialog*>(p)->m_pd.hDevMode = ::GlobalAlloc(GHND, sizeof(DEVMODEW));
        p->EndDialog(IDCANCEL);
    });
    m_app->FilePrintSetup(); // the print mode dialog's way in
    EXPECT_EQ(m_app->m_hDevMode, hChosen);
}

// ---------------------------------------------------------------- the login program at exit

class LoginWindow : public CDrapeonAppTest {
protected:
    void SetUp() override
    {
        CDrapeonAppTest::SetUp();
        m_hLogin = ::CreateWindowExW(0, L"STATIC", AfxGbkToWide("塔沃服装CAD登陆系统").c_str(), WS_OVERLAPPEDWINDOW,
                                     10, 10, 300, 200, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hLogin, nullptr);
        ::ShowWindow(m_hLogin, SW_SHOWMINIMIZED);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hLogin);
        CDrapeonAppTest::TearDown();
    }
    HWND m_hLogin = nullptr;
};

TEST_F(LoginWindow, IsShownMaximisedWhenTheProgramEnds)
{
    ASSERT_TRUE(::IsIconic(m_hLogin));
    m_app->ExitInstance();
    EXPECT_FALSE(::IsIconic(m_hLogin));
    EXPECT_TRUE(::IsZoomed(m_hLogin));
    EXPECT_TRUE(::IsWindowVisible(m_hLogin));
}

TEST_F(LoginWindow, WithAnOpenPopupIsStillRaised)
{
    HWND hPopup = ::CreateWindowExW(0, L"STATIC", L"popup", WS_POPUP | WS_VISIBLE, 20, 20, 100, 50, m_hLogin, nullptr,
                                    nullptr, nullptr);
    ASSERT_NE(hPopup, nullptr);
    m_app->ExitInstance();
    EXPECT_TRUE(::IsZoomed(m_hLogin));
    ::DestroyWindow(hPopup);
}

} // namespace
