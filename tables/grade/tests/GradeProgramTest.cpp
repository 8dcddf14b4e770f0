// The program's start, its command line, its file commands, its frame and its exit.
#include "GradeFixture.h"
#include "SelectStyleDlg.h"
#include "resource.h"

namespace {

typedef GradeStart GradeProgram;

TEST_F(GradeProgram, StartsOnTheStyleOfTheCommandLine)
{
    ASSERT_NE(Start("Jacket,Coat,"), nullptr);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(DocumentTitle(), "Coat--Inch"); // metric 0; the grid shows centimetres
    Frame()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    CString strFrame;
    Frame()->GetWindowText(strFrame);
    EXPECT_EQ(strFrame.Find("Grading Table"), 0) << (LPCTSTR)strFrame;
    EXPECT_NE(strFrame.Find("[Coat--Inch]"), -1) << (LPCTSTR)strFrame;
    EXPECT_EQ(View()->m_strGradePath, GradePath("2"));
    EXPECT_EQ(View()->m_strSizePath, StyleFile("2", "size.d"));
    EXPECT_EQ(Grid().m_nUnit, 0);
}

TEST_F(GradeProgram, AnyParameterNamesTheStyleAndNoneLeavesTheCurrentOne)
{
    ASSERT_NE(Start(""), nullptr);
    EXPECT_EQ(DocumentTitle(), "连衣裙--CM");
    EXPECT_EQ(View()->m_strGradePath, GradePath("1"));
    EXPECT_TRUE(TakeBoxes().empty());
    TearDown();
    // Without a comma, or without a name, the style looked up is empty: it has no folder.
    for (const char* parameter : {"Jacket", "Jacket,", ",Coat,"}) {
        SCOPED_TRACE(parameter);
        ASSERT_NE(Start(parameter), nullptr);
        ASSERT_EQ(TakeBoxes().size(), 1u);
        EXPECT_EQ(Text(0, 2), "");
        EXPECT_EQ(Text(0, 0), "Regulation No. ");
        EXPECT_TRUE(View()->m_strGradePath.IsEmpty());
        m_boxes.Answer(IDOK);
        Command(ID_FILE_SAVE);
        const std::vector<std::string> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u) << "refused without the question";
        EXPECT_EQ(boxes[0].find("Do you want"), std::string::npos);
        Command(ID_INSERT_RULE_NAMES);
        EXPECT_EQ(TakeBoxes().size(), 1u);
        EXPECT_EQ(Text(0, 2), "");
        EXPECT_FALSE(AfxFileExists(m_tree / "Tavo\\pat0\\D\\grade.d"));
        TearDown();
    }
}

TEST_F(GradeProgram, AStyleWhoseIndexValueIsNoPlainFolderIsToldAndNotSaved)
{
    for (const char* value : {"", "..\\2,", "2\\D,"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\pat0\\style.set", std::string("[Jacket]\r\nCoat=") + value + "\r\n"));
        ASSERT_NE(Start(), nullptr);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_NE(m_boxes.Boxes()[0].text.Find("Coat"), -1);
        TakeBoxes();
        Grid().PutCellText(1, 2, "1");
        m_boxes.Answer(IDOK);
        Command(ID_FILE_SAVE);
        EXPECT_EQ(TakeBoxes().size(), 1u);
        EXPECT_FALSE(AfxFileExists(m_tree / "Tavo\\pat0\\D\\grade.d"));
        EXPECT_FALSE(AfxFileExists(m_tree / "Tavo\\pat0\\grade.d"));
        TearDown();
    }
}

// The shared style lookup and Select Style dialog speak in this program's caption.
TEST_F(GradeProgram, AStyleWithoutAFolderIsToldInTheProgramsCaptionAlsoWhenOpenChoosesIt)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\pat0\\style.set", std::string("[Jacket]\r\nCoat=..\\2,\r\n")));
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Grading");
    TakeBoxes();
    bool bStayedOpen = false;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        CSelectStyleDlg* pSelect = static_cast<CSelectStyleDlg*>(pDlg);
        pSelect->m_comboStyles.SetCurSel(0);
        pSelect->SendMessage(WM_COMMAND, IDOK);
        bStayedOpen = ::IsWindow(pSelect->m_hWnd) != FALSE;
        pSelect->EndDialog(IDCANCEL);
    });
    Command(ID_FILE_OPEN);
    EXPECT_TRUE(bStayedOpen);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Grading");
    EXPECT_NE(m_boxes.Boxes()[0].text.Find("Coat"), -1);
}

TEST_F(GradeProgram, OpenChoosesAStyleAndInsertRuleNameReadsItsSizeTable)
{
    ASSERT_NE(Start(), nullptr);
    Grid().PutCellText(0, 5, "before");
    AfxSetDialogTestHook([](CDialog* pDlg) { pDlg->EndDialog(IDCANCEL); });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(DocumentTitle(), "Coat--Inch") << "Cancel changes nothing";
    EXPECT_EQ(View()->m_strGradePath, GradePath("2"));
    EXPECT_EQ(View()->m_strSizePath, StyleFile("2", "size.d"));
    EXPECT_EQ(Text(0, 5), "before");

    ASSERT_TRUE(AfxTestWriteFile(GradePath("3"), CGradeFileBytes().Put(1, 0, "B7").Put(1, 1, "0.3").Bytes()));
    std::vector<std::string> offered;
    CString strCaption;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        CSelectStyleDlg* pSelect = static_cast<CSelectStyleDlg*>(pDlg);
        pSelect->GetWindowText(strCaption);
        for (int i = 0; i < pSelect->m_comboStyles.GetCount(); ++i) {
            CString strName;
            pSelect->m_comboStyles.GetLBText(i, strName);
            offered.push_back((LPCTSTR)strName);
        }
        pSelect->m_comboStyles.SetCurSel(1);
        pSelect->SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(strCaption, "Select Style");
    EXPECT_TRUE(offered == (std::vector<std::string>{"Coat", "Blazer", "Sample"}));
    EXPECT_EQ(DocumentTitle(), "Blazer--CM");
    EXPECT_EQ(View()->m_strGradePath, GradePath("3"));
    EXPECT_EQ(View()->m_strSizePath, StyleFile("3", "size.d"));
    EXPECT_EQ(Text(0, 5), "") << "the table was emptied before the read";
    EXPECT_EQ(Text(1, 0), "B7");
    EXPECT_EQ(Text(1, 2), "0.3");
    // Blazer's size table is of the older form.
    Command(ID_INSERT_RULE_NAMES);
    EXPECT_EQ(Text(0, 2), "165-170");
    EXPECT_EQ(Text(0, 3), "170-175");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(GradeProgram, SaveAsWritesTheGradingTableToTheChosenFile)
{
    ASSERT_NE(Start(), nullptr);
    Grid().PutCellText(0, 2, "S-M");
    Grid().PutCellText(1, 0, "A1");
    Grid().PutCellText(1, 2, "0.5");
    const CString strCopy = m_tree / "copy.d";
    AfxSetDialogTestHook(AfxTestFileAnswer(strCopy));
    Command(ID_FILE_SAVE_AS);
    const std::string file = AfxTestReadFile(strCopy);
    ASSERT_EQ(file.size(), 480804u);
    EXPECT_EQ(file.substr(0, 4), "TV03");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 0, 1), "S-M");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 2, 0), "A1");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 1, 1), "0.5");
    EXPECT_EQ(DocumentTitle(), "Coat--Inch");
    EXPECT_EQ(View()->m_strGradePath, GradePath("2"));
    EXPECT_FALSE(AfxFileExists(GradePath("2")));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(GradeProgram, ExitAsksToSaveAndEndsEitherWay)
{
    for (int nAnswer : {IDCANCEL, IDOK}) {
        ASSERT_NE(Start(), nullptr);
        Grid().PutCellText(1, 2, "11");
        m_boxes.Answer(nAnswer);
        HWND hFrame = Frame()->m_hWnd;
        Command(ID_APP_EXIT);
        EXPECT_FALSE(::IsWindow(hFrame)) << nAnswer;
        EXPECT_TRUE(TakeBoxes() == std::vector<std::string>{"Do you want to save current grading table?"});
        EXPECT_EQ(AfxFileExists(GradePath()) != FALSE, nAnswer == IDOK);
        m_app->m_pMainWnd = nullptr;
        TearDown();
    }
}

TEST_F(GradeProgram, NewOpensAnotherWindowOnTheTableAndCloseClosesOne)
{
    ASSERT_NE(Start(), nullptr);
    Grid().PutCellText(1, 2, "1");
    CGradeView* pFirst = View();
    Command(ID_FILE_NEW);
    CGradeView* pSecond = View();
    ASSERT_NE(pSecond, pFirst);
    EXPECT_EQ(pSecond->m_strGradePath, GradePath());
    EXPECT_EQ(Text(1, 2), "") << "its own grid";
    Command(ID_FILE_CLOSE);
    EXPECT_EQ(View(), pFirst);
    EXPECT_TRUE(TakeBoxes().empty()) << "the document is never modified";
}

TEST_F(GradeProgram, TheFrameHasItsBarsAndAMaximisedTableWindow)
{
    ASSERT_NE(Start(), nullptr);
    CMDIChildWnd* pChild = Frame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_FALSE(pChild->GetStyle() & WS_SYSMENU);
    EXPECT_TRUE(pChild->IsZoomed());
    EXPECT_EQ(Frame()->m_wndReBar.GetBandCount(), 2);
    EXPECT_EQ(Frame()->m_wndToolBar.GetDlgCtrlID(), (int)AFX_IDW_TOOLBAR);
    EXPECT_EQ(Frame()->m_wndUnitBar.GetDlgCtrlID(), (int)AFX_IDW_DIALOGBAR);
    EXPECT_EQ(Frame()->m_wndStatusBar.GetDlgCtrlID(), (int)AFX_IDW_STATUS_BAR);
    EXPECT_TRUE(Frame()->m_wndUnitBar.IsDlgButtonChecked(IDC_UNIT_CM));
    EXPECT_FALSE(Frame()->m_wndUnitBar.GetDlgItem(IDC_UNIT_CM)->IsWindowVisible());
    EXPECT_FALSE(Frame()->m_wndUnitBar.GetDlgItem(IDC_UNIT_INCH)->IsWindowVisible());
    // Idle time enables the buttons with handlers; 32772 has none.
    Frame()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    m_app->OnIdle(0);
    PumpMessages();
    HWND hToolBar = Frame()->m_wndToolBar.m_hWnd;
    EXPECT_FALSE(::SendMessageW(hToolBar, TB_ISBUTTONENABLED, ID_GRADE_32772, 0));
    EXPECT_TRUE(::SendMessageW(hToolBar, TB_ISBUTTONENABLED, ID_INSERT_RULE_NAMES, 0));
    EXPECT_TRUE(::SendMessageW(hToolBar, TB_ISBUTTONENABLED, ID_FILE_SAVE, 0));
}

TEST_F(GradeProgram, AboutGoesThroughPlaudinBesideTheProgramElseItsOwnBox)
{
    ASSERT_NE(Start(), nullptr);
    Command(ID_APP_ABOUT);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "About");
    EXPECT_EQ(m_boxes.Boxes()[0].text.Find("Grading Table Version 6.50"), 0);
    TakeBoxes();

    const CString strDll = GradeProgramFolder() + "Plaudin.dll", strHidden = strDll + ".hidden";
    ASSERT_TRUE(AfxMoveFile(strDll, strHidden));
    CString strCaption;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        pDlg->GetWindowText(strCaption);
        pDlg->EndDialog(IDOK);
    });
    Command(ID_APP_ABOUT);
    EXPECT_TRUE(AfxMoveFile(strHidden, strDll));
    EXPECT_EQ(strCaption, "Grading Spec Table");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST(GradeMenus, TheMenusCarryTheirCommands)
{
    const struct {
        UINT nMenu;
        int nPopup;
        std::vector<UINT> ids;
    } popups[] = {
        {IDR_GRADETYPE, 0, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_CLOSE, ID_FILE_SAVE, ID_FILE_SAVE_AS, 0, ID_FILE_PRINT,
                            ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FILE1, 0, ID_APP_EXIT}},
        {IDR_GRADETYPE, 1, {ID_EDIT_UNDO, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}},
        {IDR_GRADETYPE, 2, {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        {IDR_GRADETYPE, 3, {ID_WINDOW_NEW, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_ARRANGE}},
        {IDR_GRADETYPE, 4, {ID_APP_ABOUT}},
        {IDR_MAINFRAME, 0, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_PRINT_SETUP, 0, ID_FILE_MRU_FILE1, 0, ID_APP_EXIT}},
        {IDR_MAINFRAME, 1, {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}},
        {IDR_MAINFRAME, 2, {ID_APP_ABOUT}},
    };
    for (const auto& popup : popups) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(popup.nMenu));
        CMenu* pPopup = menu.GetSubMenu(popup.nPopup);
        ASSERT_NE(pPopup, nullptr);
        std::vector<UINT> ids;
        for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
            ids.push_back(pPopup->GetMenuItemID(i));
        EXPECT_EQ(ids, popup.ids) << popup.nMenu << "/" << popup.nPopup;
    }
}

} // namespace
