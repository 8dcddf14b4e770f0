// The program's start, its file commands and its tool windows.
#include "SelectStyleDlg.h"
#include "SizeFixture.h"
#include "SizeTable.h"
#include "resource.h"

namespace {

typedef SizeStart SizeProgram;

std::string ReadBytes(const CString& strPath) { return AfxTestReadFile(strPath); }

CString DocumentTitle() { return ActiveSizeView()->GetDocument()->GetTitle(); }

TEST_F(SizeProgram, ShowsTheCurrentStyleInCentimetres)
{
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(DocumentTitle(), "连衣裙--CM");
    CString strChild, strFrame;
    Frame()->MDIGetActive()->GetWindowText(strChild);
    // The caption is joined with the table's title in the first idle time.
    Frame()->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
    Frame()->GetWindowText(strFrame);
    EXPECT_EQ(strChild, "连衣裙--CM");
    EXPECT_EQ(strFrame, "SIZE TABLE - [连衣裙--CM]");
    EXPECT_EQ(Text(0, 2), "155/80A");
    EXPECT_EQ(View()->m_nTableForm, 1);
    EXPECT_EQ(View()->m_strTablePath, TablePath("1"));
    EXPECT_EQ(Grid().RowTotal(), 100);
    EXPECT_EQ(Grid().ColTotal(), 42);
    EXPECT_EQ(Grid().GetDlgCtrlID(), IDC_SIZE_GRID);
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(SizeProgram, TheCommandLineNamesTheStyleOnlyWithTypeAndName)
{
    ASSERT_NE(Start("Jacket,Coat,"), nullptr);
    EXPECT_EQ(DocumentTitle(), "Coat--INCH"); // metric 0; the grid still shows centimetres
    EXPECT_EQ(Text(0, 2), "S");
    EXPECT_EQ(Text(1, 2), "70.000");
    TearDown();
    // Without config.ini the style is in centimetres.
    ASSERT_TRUE(AfxDeleteFile(m_tree / "Tavo\\pat0\\2\\D\\config.ini"));
    ASSERT_NE(Start("Jacket,Coat,"), nullptr);
    EXPECT_EQ(DocumentTitle(), "Coat--CM");
    TearDown();
    ASSERT_NE(Start("Jacket,"), nullptr);
    EXPECT_EQ(DocumentTitle(), "连衣裙--CM");
}

TEST_F(SizeProgram, SaveAsksAndCancelWritesNothing)
{
    ASSERT_NE(Start(), nullptr);
    const std::string before = ReadBytes(TablePath());
    Grid().PutCellText(1, 2, "95.5");
    m_boxes.Answer(IDCANCEL);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadBytes(TablePath()), before);
    m_boxes.Answer(IDOK);
    Command(ID_FILE_SAVE);
    const std::string after = ReadBytes(TablePath());
    ASSERT_EQ(after.size(), 82004u);
    EXPECT_EQ(after.substr(0, 4), "TAVO");
    EXPECT_EQ(after.substr(4 + 820 + 20, 5), std::string("95.5\0", 5));
    EXPECT_TRUE(TakeBoxes() == (std::vector<std::string>{"ARE YOU SURE SAVE", "ARE YOU SURE SAVE"}));
}

TEST_F(SizeProgram, AnOldTableIsAskedAboutAndCancelKeepsTheOldForm)
{
    ASSERT_NE(Start("Jacket,Blazer,"), nullptr);
    ASSERT_EQ(View()->m_nTableForm, 0);
    EXPECT_EQ(Text(0, 2), "165");
    m_boxes.Answer(IDOK);
    m_boxes.Answer(IDCANCEL);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadBytes(TablePath("3")).size(), 15000u);
    m_boxes.Answer(IDOK);
    m_boxes.Answer(IDOK);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(ReadBytes(TablePath("3")).size(), 82004u);
    EXPECT_EQ(View()->m_nTableForm, 0) << "asked again next time";
    EXPECT_EQ(TakeBoxes().size(), 4u);
}

TEST_F(SizeProgram, AMissingOrDamagedTableIsToldAndSaveWritesItAnew)
{
    for (const char* contents : {(const char*)nullptr, "TAVO short"}) {
        SCOPED_TRACE(contents ? "damaged" : "missing");
        AfxDeleteFile(TablePath());
        if (contents) {
            ASSERT_TRUE(AfxTestWriteFile(TablePath(), contents));
        }
        ASSERT_NE(Start(), nullptr);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_NE(m_boxes.Boxes()[0].text.Find(TablePath()), -1) << (LPCTSTR)m_boxes.Boxes()[0].text;
        EXPECT_EQ(Text(0, 0), "NUM ");
        EXPECT_EQ(Text(0, 2), "");
        TakeBoxes();
        Grid().PutCellText(0, 2, "M");
        m_boxes.Answer(IDOK);
        Command(ID_FILE_SAVE);
        CSizeTableBlock block;
        const std::string bytes = ReadBytes(TablePath());
        ASSERT_EQ(ParseSizeTable(bytes.data(), bytes.size(), kSizeTableCurrent, block), kSizeTableOk);
        EXPECT_EQ(block.SizeName(0), "M");
        TearDown();
        TakeBoxes();
    }
}

TEST_F(SizeProgram, AStyleWithoutAPlainFolderIsToldAndNothingIsWrittenInThePatternFolder)
{
    for (const char* value : {"", "..\\2,", "1\\D,"}) {
        SCOPED_TRACE(value);
        const std::string index = std::string("[女装]\r\n连衣裙=") + value + "\r\n";
        ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\pat0\\style.set", index));
        ASSERT_NE(Start(), nullptr);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_NE(m_boxes.Boxes()[0].text.Find("连衣裙"), -1);
        EXPECT_EQ(Text(0, 0), "NUM ");
        TakeBoxes();
        m_boxes.Answer(IDOK);
        Command(ID_FILE_SAVE);
        EXPECT_EQ(TakeBoxes().size(), 1u) << "refused without the question";
        EXPECT_FALSE(AfxFileExists(m_tree / "Tavo\\pat0\\D\\size.d"));
        Command(ID_INPUT_INSTRUCTION);
        EXPECT_EQ(TakeBoxes().size(), 1u);
        EXPECT_TRUE(m_notepadFiles.empty());
        TearDown();
    }
}

// The shared style lookup and Select Style dialog speak in this program's caption.
TEST_F(SizeProgram, AStyleWithoutAFolderIsToldInTheProgramsCaptionAlsoWhenOpenChoosesIt)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\pat0\\style.set", std::string("[女装]\r\n连衣裙=..\\2,\r\n")));
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "SIZE");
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
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "SIZE");
    EXPECT_NE(m_boxes.Boxes()[0].text.Find("连衣裙"), -1);
}

TEST_F(SizeProgram, ReadOuterDataKeepsTheFormItReadsAndSaveWritesItBack)
{
    ASSERT_NE(Start("Jacket,Blazer,"), nullptr); // the table before is an old one
    const CString strOuter = m_tree / "outer.d";
    ASSERT_TRUE(AfxCopyFile(TablePath("2"), strOuter, FALSE)); // Coat's, a current table
    CString strDialogTitle;
    const auto answer = AfxTestFileAnswer(strOuter);
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        const CFileDialog* pFile = static_cast<CFileDialog*>(pDlg);
        strDialogTitle = pFile->m_ofn.lpstrTitle;
        EXPECT_TRUE(pFile->m_ofn.Flags & OFN_FILEMUSTEXIST);
        answer(pDlg);
    });
    Command(ID_READ_OUTER_DATA);
    EXPECT_EQ(strDialogTitle, "OPEN FILE");
    EXPECT_EQ(DocumentTitle(), strOuter);
    EXPECT_EQ(View()->m_nTableForm, 1);
    EXPECT_EQ(Text(0, 2), "S");
    EXPECT_EQ(Text(2, 3), "100.000");
    m_boxes.Answer(IDOK);
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(TakeBoxes() == std::vector<std::string>{"ARE YOU SURE SAVE"});
    EXPECT_EQ(ReadBytes(strOuter).size(), 82004u);
    // Then the instruction is the start-up style's.
    Command(ID_INPUT_INSTRUCTION);
    ASSERT_EQ(m_notepadFiles.size(), 1u);
    EXPECT_EQ(m_notepadFiles[0], m_tree / "Tavo\\pat0\\3\\script.txt");
    // Cancel in the dialog changes nothing.
    AfxSetDialogTestHook(AfxTestFileAnswer(nullptr));
    Command(ID_READ_OUTER_DATA);
    EXPECT_EQ(View()->m_strTablePath, strOuter);
}

TEST_F(SizeProgram, OpenChoosesAStyleOfTheType)
{
    ASSERT_NE(Start("Jacket,Coat,"), nullptr);
    AfxSetDialogTestHook([](CDialog* pDlg) { pDlg->EndDialog(IDCANCEL); });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(DocumentTitle(), "Coat--INCH") << "Cancel changes nothing";
    EXPECT_EQ(View()->m_strTablePath, TablePath("2"));
    std::vector<std::string> offered;
    bool bStayedOpen = false;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        CSelectStyleDlg* pSelect = static_cast<CSelectStyleDlg*>(pDlg);
        for (int i = 0; i < pSelect->m_comboStyles.GetCount(); ++i) {
            CString strName;
            pSelect->m_comboStyles.GetLBText(i, strName);
            offered.push_back((LPCTSTR)strName);
        }
        pSelect->SendMessage(WM_COMMAND, IDOK); // nothing chosen yet
        bStayedOpen = ::IsWindow(pSelect->m_hWnd) != FALSE;
        pSelect->m_comboStyles.SetCurSel(1);
        pSelect->SendMessage(WM_COMMAND, IDOK);
    });
    Command(ID_FILE_OPEN);
    EXPECT_TRUE(offered == (std::vector<std::string>{"Coat", "Blazer", "Sample"}));
    EXPECT_TRUE(bStayedOpen);
    EXPECT_EQ(DocumentTitle(), "Blazer--CM");
    EXPECT_EQ(View()->m_strTablePath, TablePath("3"));
    EXPECT_EQ(View()->m_nTableForm, 0);
    EXPECT_EQ(View()->m_strChosenStyle, "Blazer");
    EXPECT_EQ(Text(0, 2), "165");
    Command(ID_INPUT_INSTRUCTION);
    Command(ID_EDIT_PART);
    ASSERT_EQ(m_notepadFiles.size(), 2u);
    EXPECT_EQ(m_notepadFiles[0], m_tree / "Tavo\\pat0\\3\\script.txt");
    EXPECT_EQ(m_notepadFiles[1], m_tree / "Tavo\\pat0\\PartName.sys");
}

TEST_F(SizeProgram, ToolWindowsStandAndToggle)
{
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(CMainFrame::PartListOrigin(1024, 768), CPoint(874, 68));
    EXPECT_EQ(CMainFrame::PartListOrigin(1280, 1024), CPoint(650, 524));
    EXPECT_EQ(CMainFrame::EqualDialogOrigin(1280, 1024), CPoint(400, 524));
    CMainFrame* pFrame = Frame();
    ASSERT_TRUE(pFrame->m_dlgPartList.IsWindowVisible());
    EXPECT_EQ(::GetWindow(pFrame->m_dlgPartList.m_hWnd, GW_OWNER), pFrame->m_hWnd);
    CRect rect;
    pFrame->m_dlgPartList.GetWindowRect(&rect);
    EXPECT_EQ(rect.TopLeft(), CMainFrame::PartListOrigin(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN)));
    // A close request clears the check; the item shows the list again.
    pFrame->m_dlgPartList.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(::IsWindow(pFrame->m_dlgPartList.m_hWnd));
    EXPECT_EQ(pFrame->m_nPartListCheck, 0);
    Command(ID_VIEW_PART_LIST);
    EXPECT_TRUE(pFrame->m_dlgPartList.IsWindowVisible());
    EXPECT_EQ(pFrame->m_nPartListCheck, 1);
    Command(ID_VIEW_PART_LIST);
    EXPECT_FALSE(::IsWindow(pFrame->m_dlgPartList.m_hWnd));

    EXPECT_FALSE(pFrame->m_dlgEqualDiff.IsWindowVisible());
    Command(IDC_SET_EQUAL_DIFF);
    EXPECT_TRUE(pFrame->m_dlgEqualDiff.IsWindowVisible());
    Command(IDC_SET_EQUAL_DIFF);
    EXPECT_FALSE(pFrame->m_dlgEqualDiff.IsWindowVisible());
    Command(IDC_SET_EQUAL_DIFF);
    pFrame->m_dlgEqualDiff.SendMessage(WM_COMMAND, IDCANCEL); // "Exit"
    EXPECT_FALSE(pFrame->m_dlgEqualDiff.IsWindowVisible());
    Command(IDC_SET_EQUAL_DIFF);
    EXPECT_TRUE(pFrame->m_dlgEqualDiff.IsWindowVisible());
}

TEST_F(SizeProgram, ExitAsksToSaveAndEndsEitherWay)
{
    for (int nAnswer : {IDCANCEL, IDOK}) {
        ASSERT_NE(Start(), nullptr);
        Grid().PutCellText(1, 2, "11");
        m_boxes.Answer(nAnswer);
        HWND hFrame = Frame()->m_hWnd;
        Command(ID_APP_EXIT);
        EXPECT_FALSE(::IsWindow(hFrame)) << nAnswer;
        EXPECT_TRUE(TakeBoxes() == std::vector<std::string>{"ARE YOU SURE SAVE"});
        const std::string bytes = ReadBytes(TablePath());
        EXPECT_EQ(bytes.substr(4 + 820 + 20, 3) == std::string("11\0", 3), nAnswer == IDOK);
        m_app->m_pMainWnd = nullptr;
        TearDown();
    }
}

} // namespace

namespace {

TEST_F(SizeProgram, AboutGoesThroughPlaudinBesideTheProgramElseItsOwnBox)
{
    ASSERT_NE(Start(), nullptr);
    Command(ID_APP_ABOUT);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "About");
    EXPECT_EQ(m_boxes.Boxes()[0].text.Find("SIZE TABLE Version 6.50"), 0);
    TakeBoxes();

    const CString strDll = SizeProgramFolder() + "Plaudin.dll", strHidden = strDll + ".hidden";
    ASSERT_TRUE(AfxMoveFile(strDll, strHidden));
    CString strCaption;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        pDlg->GetWindowText(strCaption);
        pDlg->EndDialog(IDOK);
    });
    Command(ID_APP_ABOUT);
    EXPECT_TRUE(AfxMoveFile(strHidden, strDll));
    EXPECT_EQ(strCaption, "size");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(SizeProgram, AMissingPartsFileIsAskedForUntilCancel)
{
    const CString strParts = m_tree / "Tavo\\pat0\\partname.sys";
    ASSERT_TRUE(AfxDeleteFile(strParts));
    m_boxes.Answer(IDRETRY);
    m_boxes.Answer(IDCANCEL);
    ASSERT_NE(Start(), nullptr);
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, m_tree / "Tavo\\pat0\\Partname.sys 找不到!");
    EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)(MB_RETRYCANCEL | MB_ICONWARNING));
    EXPECT_EQ(Frame()->m_dlgPartList.m_listParts.GetCount(), 0);
    TearDown();
    // An empty list says so.
    ASSERT_TRUE(AfxTestWriteFile(strParts, "\r\n*\r\n"));
    TakeBoxes();
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    CPartListDlg& list = Frame()->m_dlgPartList;
    EXPECT_EQ(list.m_listParts.GetCount(), 0);
    CString strText;
    list.m_listParts.GetWindowText(strText);
    EXPECT_EQ(strText, "无");
}

TEST_F(SizeProgram, TheTableWindowIsMaximisedWithoutASystemMenu)
{
    ASSERT_NE(Start(), nullptr);
    CMDIChildWnd* pChild = Frame()->MDIGetActive();
    ASSERT_NE(pChild, nullptr);
    EXPECT_FALSE(pChild->GetStyle() & WS_SYSMENU);
    EXPECT_TRUE(pChild->IsZoomed());
    EXPECT_NE(Frame()->GetDlgItem(AFX_IDW_REBAR), nullptr);
    EXPECT_EQ(Frame()->m_wndReBar.GetBandCount(), 2);
    EXPECT_EQ(Frame()->m_wndToolBar.GetDlgCtrlID(), (int)AFX_IDW_TOOLBAR);
    EXPECT_EQ(Frame()->m_wndOptionBar.GetDlgCtrlID(), (int)AFX_IDW_DIALOGBAR);
    EXPECT_TRUE(Frame()->m_wndOptionBar.IsDlgButtonChecked(IDC_UNIT_CM));
}

} // namespace

namespace {

TEST(SizeMenus, TheTableMenuCarriesTheFileCommands)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_SIZETYPE));
    const struct {
        int nPopup;
        std::vector<UINT> ids;
    } popups[] = {
        {0, {ID_FILE_OPEN, ID_FILE_SAVE, ID_READ_OUTER_DATA, 0, ID_INPUT_INSTRUCTION, ID_EDIT_PART, 0, ID_FILE_PRINT,
             ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, 0, ID_APP_EXIT}},
        {1, {ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE}},
        {2, {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR, ID_VIEW_PART_LIST}},
        {3, {ID_APP_ABOUT}},
    };
    for (const auto& popup : popups) {
        CMenu* pPopup = menu.GetSubMenu(popup.nPopup);
        ASSERT_NE(pPopup, nullptr);
        std::vector<UINT> ids;
        for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
            ids.push_back(pPopup->GetMenuItemID(i));
        EXPECT_EQ(ids, popup.ids) << popup.nPopup;
    }
}

} // namespace
