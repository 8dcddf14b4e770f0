#include "AboutDlg.h"
#include "PlotraxFixture.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char kEnglish[] = "[Language]\r\nType=1\r\n";
// The settings' style, before the language where a case writes the whole file.
const std::string kStyle = "[PRINT]\r\nCOMMAND=女装,连衣裙,\r\n";

// ---------------------------------------------------------------- start-up record

TEST_F(PlotraxStart, ConstructionFillsTheStartupRecord)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    const CUserProfile& p = m_app->m_profile;
    EXPECT_EQ(p.m_strDataRoot, m_tree / "Tavo");
    EXPECT_EQ(p.m_strUserName, CString("demo"));
    EXPECT_EQ(p.m_strPatternFolder, m_tree / "Tavo\\pat0");
    EXPECT_EQ(p.m_strStyleType, CString("女装"));
    EXPECT_EQ(p.m_strStyleName, CString("连衣裙"));
    EXPECT_EQ(p.m_strStyleFolder, m_tree / "Tavo\\pat0\\1");
    EXPECT_EQ(PlotraxSettingsFile(), SettingsFile());
    EXPECT_STREQ(m_app->m_pszAppName, "Plotrax");
}

struct StartupFailure {
    const char* label;
    const char* settings; // plotrax.ini, null: none
    const char* missing;
    std::string text; // {T}: the tree
    const char* caption;
    UINT type;
};

const StartupFailure kFailures[] = {
    {"no login, English", kEnglish, "Tavo\\passwd.dat", "You haven't login the main system,So you can't login",
     "Warning( Ver5.10)", MB_OK | MB_ICONWARNING},
    {"no login, no settings file: Chinese", nullptr, "Tavo\\passwd.dat", "没有登录，不能进入该系统！",
     "警告信息(服装规格表 Ver5.10)", MB_OK | MB_ICONWARNING},
    {"no user file, English", kEnglish, "Tavo\\passwd.ini", "{T}\\Tavo\\passwd.ini Can't find", "Warning Information",
     MB_RETRYCANCEL | MB_ICONWARNING},
    {"no style index, language 2: Chinese", "[Language]\r\nType=2\r\n", "Tavo\\pat0\\style.set",
     "{T}\\Tavo\\pat0\\style.set 找不到", "警告信息", MB_RETRYCANCEL | MB_ICONWARNING},
};

TEST_F(PlotraxStart, FailuresShowPlotraxTextsInTheLanguageOfTheSettingsAndEndWithCode1)
{
    for (const StartupFailure& f : kFailures) {
        SCOPED_TRACE(f.label);
        m_boxes.Clear();
        AfxDeleteFile(SettingsFile());
        if (f.settings != nullptr)
            WriteSettings(f.settings);
        ASSERT_TRUE(AfxDeleteFile(m_tree / f.missing));
        int code;
        Construct(code);
        EXPECT_EQ(code, 1);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        std::string text = f.text;
        if (text.compare(0, 3, "{T}") == 0)
            text = std::string((LPCTSTR)m_tree.Root()) + text.substr(3);
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString(text.c_str()));
        EXPECT_EQ(m_boxes.Boxes()[0].caption, CString(f.caption));
        EXPECT_EQ(m_boxes.Boxes()[0].type, f.type);
        AfxCopyFile(m_tree.Original(f.missing), m_tree / f.missing, FALSE);
    }
}

// ---------------------------------------------------------------- settings file

struct LanguageCase {
    const char* label;
    const char* settings; // null: no file
    int value;
};

const LanguageCase kLanguages[] = {
    {"no file", nullptr, 0},
    {"no section", "[PRINT]\r\nCOMMAND=a,b,\r\n", 0},
    {"English", "[Language]\r\nType=1\r\n", 1},
    {"Chinese", "[Language]\r\nType=0\r\n", 0},
    {"other value", "[Language]\r\nType=2\r\n", 2},
    {"empty value", "[Language]\r\nType=\r\n", 0},
    {"not a number", "[Language]\r\nType=English\r\n", 0},
    {"leading digits", "[Language]\r\nType=1 (English)\r\n", 1},
    {"negative", "[Language]\r\nType=-1\r\n", -1},
};

TEST_F(PlotraxStart, LanguageSettingIsReadEachTimeAndOnlyOneIsEnglish)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.label);
        AfxDeleteFile(SettingsFile());
        if (c.settings != nullptr)
            WriteSettings(c.settings);
        EXPECT_EQ(ReadLanguageSetting(), c.value);
        EXPECT_STREQ(LanguageText("English", "中文"), c.value == 1 ? "English" : "中文");
    }
}

TEST_F(PlotraxStart, LanguageSettingIsWrittenAsADecimalNumber)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    AfxDeleteFile(SettingsFile());
    ASSERT_TRUE(WriteLanguageSetting(1));
    EXPECT_EQ(AfxTestReadFile(SettingsFile()), "[Language]\r\nType=1\r\n");
    ASSERT_TRUE(WriteLanguageSetting(0));
    EXPECT_EQ(ReadLanguageSetting(), 0);
}

struct CommandCase {
    const char* label;
    std::string settings; // "": no file
    const char* type;
    const char* name;
};

const CommandCase kCommands[] = {
    {"type and name", "[PRINT]\r\nCOMMAND=男装,西服01,\r\n", "男装", "西服01"},
    {"no settings file", "", "", ""},
    {"no key", "[PRINT]\r\nMODE=print\r\n", "", ""},
    {"leading comma kept in the name", "[PRINT]\r\nCOMMAND=,西服01,\r\n", "", ",西服01"},
    // 99 characters are read: the second comma falls beyond them.
    {"value longer than the buffer", "[PRINT]\r\nCOMMAND=" + std::string(60, 'T') + "," + std::string(50, 'N') + ",\r\n",
     "TTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT", ""},
};

TEST_F(PlotraxStart, StyleComesFromTheCommandKeyOfTheSettings)
{
    int code;
    Construct(code);
    ASSERT_EQ(code, -1);
    for (const CommandCase& c : kCommands) {
        SCOPED_TRACE(c.label);
        AfxDeleteFile(SettingsFile());
        if (!c.settings.empty())
            WriteSettings(c.settings);
        g_strStyleType = "old";
        g_strStyleName = "old";
        m_app->ReadStyleCommand();
        EXPECT_EQ(g_strStyleType, CString(c.type));
        EXPECT_EQ(g_strStyleName, CString(c.name));
    }
}

// ---------------------------------------------------------------- main frame

CString MenuText(HMENU hMenu, UINT nPos)
{
    wchar_t text[64] = L"";
    ::GetMenuStringW(hMenu, nPos, text, 64, MF_BYPOSITION);
    return CString(text);
}

// Runs the frame's update handlers over a popup, as opening it does.
HMENU OpenPopup(CFrameWnd* pFrame, HMENU hParent, int nPos)
{
    HMENU hPopup = ::GetSubMenu(hParent, nPos);
    pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)hPopup, MAKELPARAM(nPos, FALSE));
    return hPopup;
}

HMENU OpenPopup(CFrameWnd* pFrame, int nPos) { return OpenPopup(pFrame, ::GetMenu(pFrame->m_hWnd), nPos); }

// The language popup sits in the File menu after the printing items and a separator.
const int kLanguagePopup = 4;
HMENU OpenLanguagePopup(CFrameWnd* pFrame) { return OpenPopup(pFrame, OpenPopup(pFrame, 0), kLanguagePopup); }

struct FrameLanguageCase {
    const char* label;
    const char* settings;
    const char* menu[4];
    const char* title;
    bool chineseChecked;
    bool englishChecked;
};

const FrameLanguageCase kFrameLanguages[] = {
    {"Chinese", "[Language]\r\nType=0\r\n", {"文件(&F)", "编辑(&E)", "查看(&V)", "帮助(&H)"}, "样片输出中心   大类:女装 款式:连衣裙",
     true, false},
    {"English", kEnglish, {"File(&F)", "Edit(&E)", "View(&V)", "Help(&H)"}, "Pattern Output Center   Type : 女装 Style : 连衣裙",
     false, true},
    {"other value: Chinese, nothing checked", "[Language]\r\nType=2\r\n", {"文件(&F)", "编辑(&E)", "查看(&V)", "帮助(&H)"},
     "样片输出中心   大类:女装 款式:连衣裙", false, false},
};

TEST_F(PlotraxStart, FrameSpeaksTheLanguageOfTheSettings)
{
    for (const FrameLanguageCase& c : kFrameLanguages) {
        SCOPED_TRACE(c.label);
        WriteSettings(std::string("[PRINT]\r\nCOMMAND=女装,连衣裙,\r\n") + c.settings);
        CMainFrame* pFrame = Start();
        ASSERT_NE(pFrame, nullptr);
        HMENU hMenu = ::GetMenu(pFrame->m_hWnd);
        ASSERT_EQ(::GetMenuItemCount(hMenu), 4);
        for (UINT i = 0; i < 4; ++i)
            EXPECT_EQ(MenuText(hMenu, i), CString(c.menu[i]));
        CString title;
        pFrame->GetWindowText(title);
        EXPECT_NE(title.Find(c.title), -1) << (LPCTSTR)title;
        HMENU hLanguage = OpenLanguagePopup(pFrame);
        EXPECT_EQ((::GetMenuState(hLanguage, ID_LANGUAGE_CHINESE, MF_BYCOMMAND) & MF_CHECKED) != 0, c.chineseChecked);
        EXPECT_EQ((::GetMenuState(hLanguage, ID_LANGUAGE_ENGLISH, MF_BYCOMMAND) & MF_CHECKED) != 0, c.englishChecked);
        TearDown();
    }
}

TEST_F(PlotraxStart, FrameStartsMaximisedWithToolbarStatusBarAndTheStyleOfTheSettings)
{
    WriteSettings("[PRINT]\r\nCOMMAND=男装,西服01,\r\n");
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_TRUE(pFrame->IsZoomed());
    EXPECT_EQ(g_strStyleType, CString("男装"));
    EXPECT_EQ(g_strStyleName, CString("西服01"));
    CPlotraxView* pView = DYNAMIC_DOWNCAST(CPlotraxView, pFrame->GetActiveView());
    ASSERT_NE(pView, nullptr);
    // Fitted after the second new document too: the sheet, narrower than the window, scrolls
    // nowhere.
    pView->UpdateWindow();
    PumpMessages();
    CRect client;
    pView->GetClientRect(&client);
    EXPECT_LE(pView->GetTotalSize().cx, client.Width());
    EXPECT_LE(pView->GetTotalSize().cy, client.Height());

    CToolBar* pToolBar = DYNAMIC_DOWNCAST(CToolBar, pFrame->GetControlBar(AFX_IDW_TOOLBAR));
    ASSERT_NE(pToolBar, nullptr);
    const UINT kButtons[] = {ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT, ID_SEPARATOR, ID_PLOT, ID_SEPARATOR, ID_APP_ABOUT};
    ASSERT_EQ(pToolBar->GetCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pToolBar->GetItemID(i), kButtons[i]) << i;
    CRect button;
    pToolBar->GetItemRect(0, &button);
    EXPECT_EQ(button.Size(), CSize(33, 21));

    CStatusBar* pStatus = DYNAMIC_DOWNCAST(CStatusBar, pFrame->GetControlBar(AFX_IDW_STATUS_BAR));
    ASSERT_NE(pStatus, nullptr);
    const UINT kPanes[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
    ASSERT_EQ(pStatus->GetCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pStatus->GetItemID(i), kPanes[i]) << i;
}

// Every command of the menus and the toolbar has its handler and is enabled.
TEST_F(PlotraxStart, MenuAndToolbarCommandsAreEnabled)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    struct Item {
        int nPopup;
        UINT nID;
        bool bEnabled;
    };
    const Item kItems[] = {
        {0, ID_FILE_PRINT, true},         {0, ID_FILE_PRINT_PREVIEW, true},  {0, ID_FILE_PRINT_SETUP, true},
        {0, ID_APP_EXIT, true},
        {1, ID_SET_PLOTTER, true},        {2, ID_VIEW_TOOLBAR, true},        {2, ID_VIEW_STATUS_BAR, true},
        {3, ID_APP_ABOUT, true},
    };
    for (const Item& item : kItems) {
        HMENU hPopup = OpenPopup(pFrame, item.nPopup);
        EXPECT_EQ((::GetMenuState(hPopup, item.nID, MF_BYCOMMAND) & MF_GRAYED) == 0, item.bEnabled) << item.nID;
    }
    HMENU hLanguage = OpenLanguagePopup(pFrame);
    EXPECT_EQ(::GetMenuState(hLanguage, ID_LANGUAGE_CHINESE, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_EQ(::GetMenuState(hLanguage, ID_LANGUAGE_ENGLISH, MF_BYCOMMAND) & MF_GRAYED, 0u);
    m_app->OnIdle(0);
    HWND hToolBar = pFrame->GetControlBar(AFX_IDW_TOOLBAR)->m_hWnd;
    EXPECT_TRUE(::SendMessageW(hToolBar, TB_ISBUTTONENABLED, ID_PLOT, 0));
    EXPECT_TRUE(::SendMessageW(hToolBar, TB_ISBUTTONENABLED, ID_FILE_PRINT, 0));
    EXPECT_TRUE(::SendMessageW(hToolBar, TB_ISBUTTONENABLED, ID_APP_ABOUT, 0));
}

TEST_F(PlotraxStart, AboutShowsDialog100)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CString caption, version;
    bool bAbout = false;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bAbout = dynamic_cast<CPlotraxAboutDlg*>(pDlg) != nullptr;
        pDlg->GetWindowText(caption);
        pDlg->GetDlgItemText(IDC_ABOUT_VERSION, version);
        pDlg->EndDialog(IDOK);
    });
    pFrame->SendMessage(WM_COMMAND, ID_APP_ABOUT);
    AfxSetDialogTestHook(nullptr);
    EXPECT_TRUE(bAbout);
    EXPECT_EQ(caption, CString("关于 Plotrax"));
    EXPECT_EQ(version, CString("Plotrax Ver5.10"));
}

// ---------------------------------------------------------------- language switch

struct SwitchCase {
    const char* label;
    const char* settings;
    UINT nCommand;
    bool bRestarts;
    int nStored; // the setting afterwards
    const char* firstMenu; // the frame's first popup right after the command
};

const SwitchCase kSwitches[] = {
    {"Chinese to English", "[Language]\r\nType=0\r\n", ID_LANGUAGE_ENGLISH, true, 1, "File(&F)"},
    {"English to Chinese", kEnglish, ID_LANGUAGE_CHINESE, true, 0, "文件(&F)"},
    {"value 2 to Chinese", "[Language]\r\nType=2\r\n", ID_LANGUAGE_CHINESE, true, 0, "文件(&F)"},
    {"Chinese again: nothing", "[Language]\r\nType=0\r\n", ID_LANGUAGE_CHINESE, false, 0, "文件(&F)"},
    {"English again: nothing", kEnglish, ID_LANGUAGE_ENGLISH, false, 1, "File(&F)"},
};

TEST_F(PlotraxStart, LanguageSwitchStoresTheSettingBeforeTheNewCopyStartsThenCloses)
{
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.label);
        WriteSettings(kStyle + c.settings);
        CMainFrame* pFrame = Start();
        ASSERT_NE(pFrame, nullptr);
        pFrame->SendMessage(WM_COMMAND, c.nCommand);
        EXPECT_EQ(MenuText(::GetMenu(pFrame->m_hWnd), 0), CString(c.firstMenu));
        EXPECT_EQ(ReadLanguageSetting(), c.nStored);
        if (c.bRestarts) {
            ASSERT_EQ(m_app->m_starts.size(), 1u);
            EXPECT_EQ(m_app->m_starts[0].strPath, AfxGetModuleFileName(nullptr));
            EXPECT_EQ(m_app->m_starts[0].nLanguageThen, c.nStored);
        } else {
            EXPECT_TRUE(m_app->m_starts.empty());
        }
        PumpMessages();
        EXPECT_EQ(m_app->m_pMainWnd == nullptr, c.bRestarts);
        EXPECT_TRUE(m_boxes.Boxes().empty());
        TearDown();
    }
}

// A folder in the settings file's place cannot be written, whoever runs the test.
TEST_F(PlotraxStart, LanguageSwitchThatCannotStoreTheSettingKeepsRunning)
{
    ASSERT_TRUE(AfxDeleteFile(SettingsFile()));
    ASSERT_TRUE(AfxCreateFolder(SettingsFile()));
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    m_boxes.Clear(); // without its settings the program has no style: the bar says so
    pFrame->SendMessage(WM_COMMAND, ID_LANGUAGE_ENGLISH);
    EXPECT_TRUE(m_app->m_starts.empty());
    EXPECT_EQ(ReadLanguageSetting(), 0);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "不能保存语言设置：" + SettingsFile());
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("警告"));
    EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONERROR));
    PumpMessages();
    EXPECT_EQ(m_app->m_pMainWnd, pFrame);
    EXPECT_EQ(MenuText(::GetMenu(pFrame->m_hWnd), 0), CString("文件(&F)"));
}

// ---------------------------------------------------------------- Print Setup

struct PrintSetupRefusal {
    const char* settings;
    const char* text;
    const char* caption;
};

const PrintSetupRefusal kRefusals[] = {
    {kEnglish, "Can't Set Plotter Under Plot Model", "Warnning"},
    {"[Language]\r\nType=0\r\n", "绘图模式下不能够设置打印机", "警告"},
};

TEST_F(PlotraxStart, PrintSetupIsRefusedInPlotMode)
{
    for (const PrintSetupRefusal& r : kRefusals) {
        SCOPED_TRACE(r.caption);
        WriteSettings(kStyle + r.settings);
        CMainFrame* pFrame = Start();
        ASSERT_NE(pFrame, nullptr);
        CPlotraxView* pView = View();
        pView->m_nOutputMode = outputPlot;
        bool bDialog = false;
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            bDialog = true;
            pDlg->EndDialog(IDCANCEL);
        });
        // F3, as the user presses it in the view.
        ::PostMessageW(pView->m_hWnd, WM_KEYDOWN, VK_F3, 1);
        ASSERT_TRUE(m_app->PumpMessage());
        AfxSetDialogTestHook(nullptr);
        EXPECT_FALSE(bDialog);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString(r.text));
        EXPECT_EQ(m_boxes.Boxes()[0].caption, CString(r.caption));
        EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)(MB_OK | MB_ICONERROR));
        m_boxes.Clear();
        TearDown();
    }
}

// A cancelled setup keeps the program's printer (the test prefix's default one), and the
// sheet is that printer's page.
TEST_F(PlotraxStart, PrintSetupCancelledInPrintModeKeepsThePrintersPage)
{
    StorePlotraxOption("MODE", "print");
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CPlotraxView* pView = View();
    pView->m_scaler.m_nSheetLength = 1500;
    pView->m_scaler.m_nSheetWidth = 900;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bDialog = true;
        pDlg->EndDialog(IDCANCEL);
    });
    pFrame->SendMessage(WM_COMMAND, ID_FILE_PRINT_SETUP);
    AfxSetDialogTestHook(nullptr);
    EXPECT_TRUE(bDialog);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    CDC printer;
    ASSERT_TRUE(AfxGetApp()->CreatePrinterDC(printer));
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, printer.GetDeviceCaps(HORZSIZE));
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, printer.GetDeviceCaps(VERTSIZE));
    EXPECT_EQ(pView->m_nPageWidth, printer.GetDeviceCaps(HORZRES));
}

// A printer's page becomes the sheet (the screen stands in for a printer).
TEST_F(PlotraxStart, PrinterPageBecomesTheSheetAndThePageSize)
{
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    pView->m_scaler.m_bRefit = 0;
    CDC dc;
    ASSERT_TRUE(dc.CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    pView->SetPrinterPage(dc);
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, dc.GetDeviceCaps(HORZSIZE));
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, dc.GetDeviceCaps(VERTSIZE));
    EXPECT_EQ(pView->m_nPageWidthMm, dc.GetDeviceCaps(HORZSIZE));
    EXPECT_EQ(pView->m_nPageHeightMm, dc.GetDeviceCaps(VERTSIZE));
    EXPECT_EQ(pView->m_nPageWidth, dc.GetDeviceCaps(HORZRES));
    EXPECT_EQ(pView->m_nPageHeight, dc.GetDeviceCaps(VERTRES));
    EXPECT_EQ(pView->m_scaler.m_bRefit, 1);
}

// ---------------------------------------------------------------- the view

// With no printer and no plot sheet the view shows an upright A4 sheet whose width (its y
// extent, 297 mm) fills the client height, white on black, from the client's left edge.
TEST_F(PlotraxStart, ViewFitsAFallbackSheetToTheClientHeight)
{
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    pView->m_scaler.m_nSheetLength = 0;
    pView->m_scaler.m_nSheetWidth = 0;
    pView->m_scaler.m_bRefit = 1;
    CRect client;
    pView->GetClientRect(&client);
    ASSERT_GT(client.Height(), 100);

    CDC* pScreen = pView->GetDC();
    CDC dc;
    CBitmap picture;
    ASSERT_TRUE(dc.CreateCompatibleDC(pScreen));
    ASSERT_TRUE(picture.CreateCompatibleBitmap(pScreen, client.Width(), client.Height()));
    pView->ReleaseDC(pScreen);
    CBitmap* pOld = dc.SelectObject(&picture);
    pView->OnPrepareDC(&dc);
    pView->OnDraw(&dc);
    dc.SetViewportOrg(0, 0);

    EXPECT_EQ(pView->m_scaler.m_nSheetLength, 210);
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, 297);
    EXPECT_EQ(pView->m_scaler.m_bRefit, 0);
    const int nSheetWidth = client.Height() * 210 / 297;
    ASSERT_LT(nSheetWidth + 10, client.Width());
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(nSheetWidth - 3, client.Height() - 3), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(nSheetWidth + 3, client.Height() / 2), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(client.Width() - 2, 2), RGB(0, 0, 0));
    dc.SelectObject(pOld);
}

} // namespace
