#include "PlotraxOptions.h"
#include "ProgramRun.h"
#include "ScreenShot.h"
#include "TestTree.h"
#include "WindowTexts.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace {

const DWORD kStartTime = 60000;

// The program on its own data tree, from its start to its end. The default style of the
// plain tree gets the pattern list the output bar would otherwise ask for in a box.
class PlotraxRun : public ::testing::Test {
protected:
    explicit PlotraxRun(LPCTSTR lpszTree = "plain") : m_tree(lpszTree)
    {
        ForgetPlotraxOptions();
        if (CString(lpszTree) == "plain")
            AfxTestWriteFile(m_tree / "Tavo\\pat0\\1\\ban.nam", "前片\r\n后片\r\n");
    }
    ~PlotraxRun() override { ForgetPlotraxOptions(); }

    // The main window once the program has started and gone idle.
    HWND StartAndWait(CProgramRun& process)
    {
        if (!process.Start())
            return nullptr;
        HWND hWnd = process.WaitForMainWindow(kStartTime);
        if (hWnd != nullptr)
            process.WaitForIdle(kStartTime);
        return hWnd;
    }
    CString Settings() const { return m_tree / "Tavo\\plotrax.ini"; }

    CTestTree m_tree;
};

TEST_F(PlotraxRun, StartsMaximisedWithItsTitleAndTheCutterDriverAndStaysSmall)
{
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartAndWait(plotrax);
    ASSERT_NE(hMain, nullptr);
    EXPECT_TRUE(::IsZoomed(hMain));
    EXPECT_NE(WindowText(hMain).Find("样片输出中心   大类:女装 款式:连衣裙"), -1) << (LPCTSTR)WindowText(hMain);

    std::vector<CString> modules = plotrax.ModuleNames();
    EXPECT_NE(std::find_if(modules.begin(), modules.end(),
                           [](const CString& m) { return m.CompareNoCase("center.dll") == 0; }),
              modules.end());

    // The sheet's tables are address space until pieces use them.
    SIZE_T nWorkingSet = plotrax.WorkingSet();
    std::printf("Plotrax working set after start (default style): %lu KB\n", (unsigned long)(nWorkingSet / 1024));
    RecordProperty("WorkingSetKB", (int)(nWorkingSet / 1024));
    EXPECT_GT(nWorkingSet, 0u);
    EXPECT_LT(nWorkingSet, (SIZE_T)40 * 1024 * 1024);

    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);
}

TEST_F(PlotraxRun, EnglishSettingGivesTheEnglishTitle)
{
    ASSERT_TRUE(AfxTestWriteFile(Settings(), "[PRINT]\r\nCOMMAND=女装,连衣裙,\r\n[Language]\r\nType=1\r\n"));
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartAndWait(plotrax);
    ASSERT_NE(hMain, nullptr);
    EXPECT_NE(WindowText(hMain).Find("Pattern Output Center   Type : 女装 Style : 连衣裙"), -1)
        << (LPCTSTR)WindowText(hMain);
    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);
}

TEST_F(PlotraxRun, LanguageSwitchRestartsTheProgramInTheOtherLanguage)
{
    CProgramRun first("Plotrax.exe");
    HWND hMain = StartAndWait(first);
    ASSERT_NE(hMain, nullptr);
    ::PostMessageW(hMain, WM_COMMAND, ID_LANGUAGE_ENGLISH, 0);
    EXPECT_EQ(first.WaitForExit(kStartTime), 0u);

    CProgramRun second("Plotrax.exe");
    ASSERT_TRUE(second.Adopt(CProgramRun::FindOtherRun("Plotrax.exe", first.Id(), kStartTime)));
    HWND hSecond = second.WaitForMainWindow(kStartTime);
    ASSERT_NE(hSecond, nullptr);
    second.WaitForIdle(kStartTime);
    EXPECT_NE(WindowText(hSecond).Find("Pattern Output Center"), -1) << (LPCTSTR)WindowText(hSecond);
    char value[20] = "";
    GetPrivateProfileString("Language", "Type", "", value, sizeof value, Settings());
    EXPECT_STREQ(value, "1");
    EXPECT_EQ(second.CloseAndWait(hSecond, kStartTime), 0u);
}

// The database tree's style Jacket/Coat: patterns front, back and sleeve, sizes S, M and L.
class PlotraxBarRun : public PlotraxRun {
protected:
    PlotraxBarRun() : PlotraxRun("database") {}

    // The output bar's controls, read and pressed from outside as a user's clicks would be.
    HWND Control(int nID) const { return ChildWithId(m_hBar, nID); }
    CString Text(int nID) const { return WindowText(Control(nID)); }
    bool Checked(int nID) const { return ::SendMessageW(Control(nID), BM_GETCHECK, 0, 0) == BST_CHECKED; }
    bool Shown(int nID) const { return (::GetWindowLongW(Control(nID), GWL_STYLE) & WS_VISIBLE) != 0; }
    bool Enabled(int nID) const { return ::IsWindowEnabled(Control(nID)) != FALSE; }
    void Click(int nID) const { ::SendMessageW(Control(nID), BM_CLICK, 0, 0); }
    HWND StartWithBar(CProgramRun& process)
    {
        HWND hMain = StartAndWait(process);
        m_hBar = hMain != nullptr ? ChildWithId(hMain, ID_VIEW_OUTPUT_BAR) : nullptr;
        return m_hBar != nullptr ? hMain : nullptr;
    }

    HWND m_hBar = nullptr;
};

TEST_F(PlotraxBarRun, TheBarListsTheStyleSwitchesModesAndPagesAndKeepsItsOptions)
{
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartWithBar(plotrax);
    ASSERT_NE(hMain, nullptr);
    // No box on the way: the style has its pattern list.
    EXPECT_NE(WindowText(hMain).Find("大类:Jacket 款式:Coat"), -1) << (LPCTSTR)WindowText(hMain);
    SIZE_T nWorkingSet = plotrax.WorkingSet();
    std::printf("Plotrax working set after start (style with its lists): %lu KB\n", (unsigned long)(nWorkingSet / 1024));
    RecordProperty("WorkingSetWithListsKB", (int)(nWorkingSet / 1024));
    EXPECT_LT(nWorkingSet, (SIZE_T)40 * 1024 * 1024);

    EXPECT_EQ(ListBoxTexts(Control(1002)), (std::vector<CString>{"front", "back", "sleeve"}));
    EXPECT_EQ(ListBoxTexts(Control(1003)), (std::vector<CString>{"S", "M", "L"}));
    EXPECT_EQ(Text(1053), CString("版型列表"));
    EXPECT_EQ(Text(1030), CString("共1页"));
    EXPECT_TRUE(Checked(1010)); // plot mode, nothing stored yet
    EXPECT_TRUE(Enabled(1014));
    EXPECT_EQ(Text(1011), CString("1"));

    Click(1009);
    EXPECT_TRUE(WaitUntil([&] { return PlotraxOption("MODE") == "print"; }, 10000));
    EXPECT_FALSE(Enabled(1014));
    EXPECT_TRUE(Enabled(1011));
    Click(1036);
    EXPECT_EQ(PlotraxOption("DAOYAN"), CString("v"));
    Click(1047);
    EXPECT_EQ(PlotraxOption("STOB"), CString("1"));

    Click(1027);
    Click(1027);
    EXPECT_EQ(Text(1030), CString("共3页"));
    EXPECT_EQ(Text(1028), CString("3"));
    EXPECT_TRUE(Shown(1029) && Shown(1031) && Shown(1032));
    EXPECT_FALSE(Shown(1033) || Shown(1034));
    Click(1031);
    EXPECT_EQ(Text(1028), CString("1"));
    EXPECT_TRUE(Shown(1033) && Shown(1034));
    EXPECT_FALSE(Shown(1031) || Shown(1032));
    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);

    // The next start comes up as the user left it.
    CProgramRun again("Plotrax.exe");
    hMain = StartWithBar(again);
    ASSERT_NE(hMain, nullptr);
    EXPECT_TRUE(Checked(1009));
    EXPECT_FALSE(Checked(1010));
    EXPECT_TRUE(Checked(1036));
    EXPECT_TRUE(Checked(1047));
    EXPECT_EQ(again.CloseAndWait(hMain, kStartTime), 0u);
}

TEST_F(PlotraxBarRun, PlotModeRefusesToPrintWithItsMessage)
{
    ASSERT_TRUE(AfxTestWriteFile(Settings(), "[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n[Language]\r\nType=1\r\n"));
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartWithBar(plotrax);
    ASSERT_NE(hMain, nullptr);
    EXPECT_EQ(Text(1053), CString("Pattern List"));
    EXPECT_EQ(Text(1030), CString("Total: 1 Page"));
    ::PostMessageW(hMain, WM_COMMAND, ID_FILE_PRINT, 0);
    HWND hBox = plotrax.WaitForBox(nullptr, kStartTime);
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), CString("Warning"));
    EXPECT_NE(BoxText(hBox).Find("Can't Print  Under Plot Model"), -1) << (LPCTSTR)BoxText(hBox);
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);
}

// F4 in plot mode: the plotter settings as a user fills them in, kept for the next start.
TEST_F(PlotraxBarRun, F4SetsThePlotterInPlotMode)
{
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartWithBar(plotrax);
    ASSERT_NE(hMain, nullptr);
    HWND hView = ChildWithId(hMain, AFX_IDW_PANE_FIRST);
    ASSERT_NE(hView, nullptr);
    ::PostMessageW(hView, WM_KEYDOWN, VK_F4, 0x003E0001);
    HWND hDlg = plotrax.WaitForWindow([](HWND h) { return WindowText(h) == "设置绘图仪参数"; }, kStartTime);
    ASSERT_NE(hDlg, nullptr);
    HWND hType = ChildWithId(hDlg, IDC_PLOTTER_TYPE);
    EXPECT_EQ(::SendMessageW(hType, CB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(::SendMessageW(hType, CB_GETCURSEL, 0, 0), 0);
    ::SendMessageW(hType, CB_SETCURSEL, 8, 0);
    ::SendMessageW(ChildWithId(hDlg, IDC_PORT_COM2), BM_CLICK, 0, 0);
    ::SendMessageW(ChildWithId(hDlg, IDC_LENGTH_FACTOR), WM_SETTEXT, 0, (LPARAM)L"1.002");
    ::SendMessageW(ChildWithId(hDlg, IDC_WIDTH_FACTOR), WM_SETTEXT, 0, (LPARAM)L"0.998");
    ::SendMessageW(ChildWithId(hDlg, IDOK), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(hDlg); }, 10000));
    EXPECT_EQ(PlotraxOption("PLOTTYPE"), CString("8"));
    EXPECT_EQ(PlotraxOption("COMTYPE"), CString("com2"));
    EXPECT_EQ(PlotraxOption("XSCALE"), CString("1.002"));
    EXPECT_EQ(PlotraxOption("YSCALE"), CString("0.998"));
    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);

    CProgramRun again("Plotrax.exe");
    hMain = StartWithBar(again);
    ASSERT_NE(hMain, nullptr);
    ::PostMessageW(hMain, WM_COMMAND, ID_SET_PLOTTER, 0);
    hDlg = again.WaitForWindow([](HWND h) { return WindowText(h) == "设置绘图仪参数"; }, kStartTime);
    ASSERT_NE(hDlg, nullptr);
    EXPECT_EQ(::SendMessageW(ChildWithId(hDlg, IDC_PLOTTER_TYPE), CB_GETCURSEL, 0, 0), 8);
    EXPECT_EQ(::SendMessageW(ChildWithId(hDlg, IDC_PORT_COM2), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(WindowText(ChildWithId(hDlg, IDC_LENGTH_FACTOR)), CString("1.002"));
    ::SendMessageW(ChildWithId(hDlg, IDCANCEL), BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(hDlg); }, 10000));
    EXPECT_EQ(again.CloseAndWait(hMain, kStartTime), 0u);
}

// A press on a piece's column of the pieces grid, given from outside as the mouse gives it:
// the piece of the first size loads onto the sheet and the view draws it where it waits.
class PlotraxPiecesScreen : public PlotraxBarRun {};

TEST_F(PlotraxPiecesScreen, APressOnAPieceColumnLoadsThePieceAndTheViewDrawsIt)
{
    // English: the heading column is 140 pixels wide, so column 1 starts there.
    ASSERT_TRUE(AfxTestWriteFile(Settings(), "[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n[Language]\r\nType=1\r\n"));
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartWithBar(plotrax);
    ASSERT_NE(hMain, nullptr);
    SIZE_T nWorkingSet = plotrax.WorkingSet();
    std::printf("Plotrax working set after start (pieces grid filled): %lu KB\n", (unsigned long)(nWorkingSet / 1024));
    RecordProperty("WorkingSetWithGridKB", (int)(nWorkingSet / 1024));
    EXPECT_LT(nWorkingSet, (SIZE_T)40 * 1024 * 1024);
    HWND hView = ChildWithId(hMain, AFX_IDW_PANE_FIRST);
    HWND hGrid = Control(1000);
    ASSERT_NE(hView, nullptr);
    ASSERT_NE(hGrid, nullptr);
    const CRect view = ClientRectOnScreen(hView);
    auto blue = [&](const CScreenShot& s) {
        int n = 0;
        for (int y = view.top; y < view.bottom; y += 2)
            for (int x = view.left; x < view.right; x += 2)
                n += s.At(x, y) == RGB(0, 0, 255);
        return n;
    };
    CScreenShot before;
    ASSERT_TRUE(before.CaptureUntil(hMain, [&](const CScreenShot& s) { return s.At(view.left + 2, view.top + 2) == RGB(255, 255, 255); }));
    EXPECT_EQ(blue(before), 0) << "an empty sheet";

    const LPARAM at = MAKELPARAM(140 + 20, 6);
    ::PostMessageW(hGrid, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::PostMessageW(hGrid, WM_LBUTTONUP, 0, at);
    plotrax.WaitForIdle(kStartTime);
    CScreenShot after;
    EXPECT_TRUE(after.CaptureUntil(hMain, [&](const CScreenShot& s) { return blue(s) > 50; }))
        << (LPCTSTR)after.Report(view, "plotrax-piece");
    // No box: the piece file loaded.
    EXPECT_EQ(::GetLastActivePopup(hMain), hMain);
    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);
}

// What the user sees: the white sheet over the view's whole height on its black background,
// and the caption, menu, toolbar and status bar around the view painted.
class PlotraxScreen : public PlotraxRun {};

TEST_F(PlotraxScreen, ShowsTheSheetOnItsBackgroundAndEveryBar)
{
    CProgramRun plotrax("Plotrax.exe");
    HWND hMain = StartAndWait(plotrax);
    ASSERT_NE(hMain, nullptr);
    HWND hView = ChildWithId(hMain, AFX_IDW_PANE_FIRST);
    ASSERT_NE(hView, nullptr);
    CRect frame, view = ClientRectOnScreen(hView);
    ::GetWindowRect(hMain, &frame);
    const CRect above(frame.left, frame.top, frame.right, view.top), below(frame.left, view.bottom, frame.right, frame.bottom);
    const COLORREF white = RGB(255, 255, 255);
    CRect sheet;
    auto shows = [&](const CScreenShot& s) {
        // The sheet lies at the view's left edge; the designed black background follows it.
        int right = view.left;
        while (right < view.right && s.At(right, view.CenterPoint().y) == white)
            ++right;
        sheet = CRect(view.left, view.top, right, view.bottom);
        return sheet.Width() > view.Width() / 4 && s.LargestBlackRect(sheet).IsRectEmpty() &&
               s.At(view.right - 2, view.top + 1) == RGB(0, 0, 0) && !CScreenShot::IsLarge(s.LargestBlackRect(above)) &&
               !CScreenShot::IsLarge(s.LargestBlackRect(below));
    };
    CScreenShot shot;
    EXPECT_TRUE(shot.CaptureUntil(hMain, shows))
        << "sheet " << sheet.Width() << " wide; " << (LPCTSTR)shot.Report(sheet, "plotrax-sheet") << "; above the view "
        << (LPCTSTR)shot.Report(above, "plotrax") << "; below it " << (LPCTSTR)shot.Report(below, "plotrax");
    EXPECT_EQ(plotrax.CloseAndWait(hMain, kStartTime), 0u);
}

// A real message box: its texts are read and it is answered the way a user would.
TEST_F(PlotraxRun, MissingLoginEndsWithItsMessageAndExitCode1)
{
    ASSERT_TRUE(AfxDeleteFile(m_tree / "Tavo\\passwd.dat"));
    CProgramRun plotrax("Plotrax.exe");
    ASSERT_TRUE(plotrax.Start());
    HWND hBox = plotrax.WaitForBox(nullptr, kStartTime);
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), CString("警告信息(服装规格表 Ver5.10)"));
    std::vector<CString> texts = ChildTexts(hBox);
    EXPECT_NE(std::find(texts.begin(), texts.end(), CString("没有登录，不能进入该系统！")), texts.end());
    EXPECT_TRUE(AnswerBox(hBox, IDOK));
    EXPECT_EQ(plotrax.WaitForExit(kStartTime), 1u);
}

} // namespace
