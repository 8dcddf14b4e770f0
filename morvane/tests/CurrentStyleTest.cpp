// Select Current Style (command 120, dialog 116) in the frame made by the program's document
// template, on the demo tree's style database; its drawing window, its pattern types, and the
// Clients Info dialog it opens.
#include "DrawingBmp.h"
#include "FrameFixture.h"
#include "core/CurrentStyleFile.h"
#include "dialogs/ClientsInfoDlg.h"
#include "dialogs/CurrentStyleDlg.h"
#include "database/OrderFiles.h"
#include "dialogs/StyleDrawingDlg.h"

#include <algorithm>
#include <functional>

namespace {

typedef std::vector<Texts> Table;

CString ItemText(const CComboBox& combo, int nItem)
{
    CString s;
    combo.GetLBText(nItem, s);
    return s;
}
CString ItemText(const CListBox& list, int nItem)
{
    CString s;
    list.GetText(nItem, s);
    return s;
}
template <class Box> Texts Entries(const Box& box)
{
    Texts texts;
    for (int i = 0; i < box.GetCount(); ++i)
        texts.push_back(ItemText(box, i));
    return texts;
}
template <class Box> CString Selected(const Box& box)
{
    return box.GetCurSel() >= 0 ? ItemText(box, box.GetCurSel()) : CString();
}
CString Text(const CWnd& wnd)
{
    CString s;
    wnd.GetWindowText(s);
    return s;
}

class CurrentStyle : public FrameTest {
protected:
    typedef CCurrentStyleDlg Dlg;

    // Command 120; fn sees the dialog after its opening. Whatever fn leaves open is cancelled.
    void Run(const std::function<void(Dlg*)>& fn)
    {
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            fn(static_cast<Dlg*>(pDlg));
            pDlg->PostMessage(WM_COMMAND, IDCANCEL);
        });
        Command(ID_SELECT_CURRENT_STYLE);
    }
    static void Choose(CDialog* pDlg, CComboBox& combo, LPCTSTR lpszText)
    {
        ASSERT_GE(combo.FindStringExact(-1, lpszText), 0) << lpszText;
        combo.SetCurSel(combo.FindStringExact(-1, lpszText));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(combo.GetDlgCtrlID(), CBN_SELCHANGE), (LPARAM)combo.m_hWnd);
    }
    static void ChooseStyle(Dlg* pDlg, LPCTSTR lpszStyle)
    {
        CListBox& list = pDlg->m_listStyles;
        ASSERT_GE(list.FindStringExact(-1, lpszStyle), 0) << lpszStyle;
        list.SetCurSel(list.FindStringExact(-1, lpszStyle));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CURRENT_STYLES, LBN_SELCHANGE), (LPARAM)list.m_hWnd);
    }
    CString Index(LPCTSTR lpszType, LPCTSTR lpszStyle) const
    {
        char value[256] = "";
        GetPrivateProfileString(lpszType, lpszStyle, "", value, sizeof value, m_tree.Pattern("style.set"));
        return value;
    }
    // Drawing kinds in the design folder's style.nam and one folder per drawing.
    void MakeDrawings()
    {
        ASSERT_TRUE(AfxTestWriteFile(m_tree / "Des\\style.nam", "上衣\r\n裙子\r\n外套\r\n"));
        for (LPCTSTR folder : {"Des\\style\\0\\a", "Des\\style\\0\\coat", "Des\\style\\2\\b", "Des\\style\\2\\c"})
            ASSERT_TRUE(AfxCreateFolderPath(m_tree / folder));
    }
    std::string GarSys() const { return AfxTestReadFile(m_tree.Pattern("gar.sys")); }
};

TEST_F(CurrentStyle, OpensOnTheCurrentStyleWithItsUnitAndSizes)
{
    CMessageBoxScript boxes;
    Run([&](Dlg* pDlg) {
        EXPECT_EQ(Entries(pDlg->m_comboType), (Texts{"女装", "Jacket", "男装", "童装"}));
        EXPECT_EQ(Selected(pDlg->m_comboType), "女装");
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"连衣裙"}));
        EXPECT_EQ(Selected(pDlg->m_listStyles), "连衣裙");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_STYLE), "连衣裙");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_AMOUNT), "1");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_UNIT), "(CM)");
        EXPECT_EQ(Entries(pDlg->m_comboSizes), (Texts{"155/80A", "160/84A", "165/88A", "170/92A"}));
        EXPECT_EQ(Selected(pDlg->m_comboSizes), "160/84A") << "the base size, index 1";
        EXPECT_EQ(pDlg->m_strStyleFolder, m_tree.Pattern("1"));
        // In no contract: client and contract read "Null".
        EXPECT_EQ(Entries(pDlg->m_comboClient), (Texts{"Acme"}));
        EXPECT_EQ(Text(pDlg->m_comboClient), "Null");
        EXPECT_EQ(Text(pDlg->m_comboContract), "Null");
        EXPECT_EQ(Entries(pDlg->m_comboTemplates), (Texts{"front", "back", "sleeve", "collar", "lining"}));
        EXPECT_FALSE(pDlg->m_comboTemplates.IsWindowVisible());
        EXPECT_EQ(m_pFrame->GetActiveView(), (CView*)m_pFrame->GetLeftView());
    });
    // The design folder's empty style.nam shows "Null" in its box; nothing else is asked.
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(CurrentStyle, ATypeListsItsStylesInFileOrderAndTheirOrder)
{
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"Coat", "Blazer", "Sample"}));
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_AMOUNT), "3");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_STYLE), "Coat") << "the current style 连衣裙 is not of this type";
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_UNIT), "(INCH)");
        EXPECT_EQ(Entries(pDlg->m_comboSizes), (Texts{"S", "M", "L"}));
        EXPECT_EQ(Selected(pDlg->m_comboSizes), "M");
        EXPECT_EQ(Entries(pDlg->m_comboPattern), (Texts{"front", "back", "sleeve"}));
        EXPECT_EQ(Selected(pDlg->m_comboPattern), "front");
        EXPECT_EQ(Selected(pDlg->m_comboClient), "Acme");
        EXPECT_EQ(Selected(pDlg->m_comboContract), "K-01");

        ChooseStyle(pDlg, "Blazer");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_UNIT), "(CM)");
        EXPECT_EQ(Entries(pDlg->m_comboSizes), (Texts{"165", "170", "175"})) << "the older table form";
        EXPECT_EQ(Entries(pDlg->m_comboPattern), (Texts{"front", "lining"}));
        EXPECT_EQ(Selected(pDlg->m_comboContract), "K-01");
    });
}

TEST_F(CurrentStyle, SortByTimeTogglesBetweenAlphabeticalAndFileOrder)
{
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        ChooseStyle(pDlg, "Sample");
        EXPECT_EQ(Text(pDlg, IDC_SORT_STYLES), "Sort by Time");
        Press(pDlg, IDC_SORT_STYLES);
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"Blazer", "Coat", "Sample"}));
        EXPECT_EQ(Text(pDlg, IDC_SORT_STYLES), "Order by time");
        EXPECT_EQ(Selected(pDlg->m_listStyles), "Sample");
        Press(pDlg, IDC_SORT_STYLES);
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"Coat", "Blazer", "Sample"}));
        EXPECT_EQ(Text(pDlg, IDC_SORT_STYLES), "Order by christcross-row");
        EXPECT_EQ(Selected(pDlg->m_listStyles), "Sample");
    });
}

TEST_F(CurrentStyle, AContractListsItsStylesInCreationOrderAndSelectsTheirType)
{
    // A second contract whose first style, of another type, was made first.
    ASSERT_TRUE(WritePrivateProfileString("Acme", "K-02", "5", m_tree.Pattern("buyer.ini")));
    ASSERT_TRUE(WritePrivateProfileString("K-02", "西服01", "男装", m_tree.Pattern("contract.ini")));
    ASSERT_TRUE(WritePrivateProfileString("K-02", "Sample", "Jacket", m_tree.Pattern("contract.ini")));
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboClient, "Acme");
        EXPECT_EQ(Entries(pDlg->m_comboContract), (Texts{"K-01", "K-02"}));
        EXPECT_EQ(Selected(pDlg->m_comboContract), "K-01");
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"Coat", "Blazer"}));
        EXPECT_EQ(Selected(pDlg->m_comboType), "Jacket");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_STYLE), "Coat");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_AMOUNT), "2");

        Choose(pDlg, pDlg->m_comboContract, "K-02");
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"西服01", "Sample"}));
        EXPECT_EQ(Selected(pDlg->m_comboType), "男装");
        EXPECT_EQ(Entries(pDlg->m_comboSizes), (Texts{"48", "50", "52"}));
        // The second style is of its own type, not of the first one's.
        ChooseStyle(pDlg, "Sample");
        EXPECT_EQ(Selected(pDlg->m_comboType), "Jacket");
        EXPECT_EQ(pDlg->m_strStyleFolder, m_tree.Pattern("4"));
        EXPECT_EQ(Entries(pDlg->m_comboSizes), (Texts{"M"}));

        // Sorting a contract's list keeps its styles with their types.
        Press(pDlg, IDC_SORT_STYLES);
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"Sample", "西服01"}));
        ChooseStyle(pDlg, "西服01");
        EXPECT_EQ(Selected(pDlg->m_comboType), "男装");
    });
}

TEST_F(CurrentStyle, AContractWhoseFirstStyleWasDeletedDropsIt)
{
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", nullptr, m_tree.Pattern("style.set")));
    CMessageBoxScript boxes;
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboClient, "Acme");
        EXPECT_EQ(Entries(pDlg->m_listStyles), (Texts{"Blazer"}));
        EXPECT_EQ(Text(pDlg->m_comboType), "Null");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_STYLE), "");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_AMOUNT), "1");
    });
    EXPECT_TRUE(boxes.Boxes().empty()) << "the deleted style is not looked for";
}

TEST_F(CurrentStyle, WithoutClientsTheBoxesShowNone)
{
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("buyers.ini"), "[buyer]\r\n"));
    Run([&](Dlg* pDlg) {
        EXPECT_EQ(Text(pDlg->m_comboClient), "无");
        EXPECT_EQ(Text(pDlg->m_comboContract), "Null");
        EXPECT_EQ(Selected(pDlg->m_comboType), "女装");
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        EXPECT_EQ(Text(pDlg->m_comboClient), "无");
        EXPECT_EQ(Text(pDlg->m_comboContract), "Null");
    });
}

TEST_F(CurrentStyle, MissingFilesAskAndCancelEndsTheDialogWithoutWriting)
{
    std::string garSys = GarSys();
    ASSERT_TRUE(AfxDeleteFile(m_tree.Pattern("style.set")));
    CMessageBoxScript boxes;
    CCurrentStyleDlg dlg(m_pFrame);
    AfxSetDialogTestHook([](CDialog*) {});
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern("style.set") + "Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_RETRYCANCEL);
    EXPECT_EQ(GarSys(), garSys);
}

TEST_F(CurrentStyle, OkMakesTheStyleCurrentWritesGarSysAndRefreshesTheTree)
{
    Open({"Jacket"});
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        ChooseStyle(pDlg, "Blazer");
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(GarSys(), std::string("\x06\x00" "Blazer" "\x06\x00" "Jacket", 16));
    const CUserProfile& profile = MorvaneProfile();
    EXPECT_EQ(profile.m_strStyleName, "Blazer");
    EXPECT_EQ(profile.m_strStyleType, "Jacket");
    EXPECT_EQ(profile.m_strStyleFolder, m_tree.Pattern("3"));
    HTREEITEM hJacket = Child(Tree().GetRootItem(), "Jacket");
    ASSERT_NE(hJacket, nullptr);
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"temp"})) << "the tree was rebuilt";
    EXPECT_EQ(Image(Child(Open({"Jacket"}), "Blazer(CM)")), kImageCurrent);
    EXPECT_EQ(Image(hJacket), kImageCurrent);
    EXPECT_EQ(Image(Child(Tree().GetRootItem(), "女装")), kImageStyleType);
}

TEST_F(CurrentStyle, OkGoesBesideDriverDatWhenItNamedADrive)
{
    SetTestDriverFile(1);
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "男装");
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(AfxTestReadFile(m_tree / "Tavo\\gar.sys"), CurrentStyleFileBytes("西服01", "男装"));
    SetTestDriverFile(0);
}

TEST_F(CurrentStyle, OkWithoutAListedStyleChangesNothing)
{
    std::string garSys = GarSys();
    // 童装 has no style: "Null"; a contract's style deleted since is none either.
    ASSERT_TRUE(WritePrivateProfileString("K-01", "Gone", "Jacket", m_tree.Pattern("contract.ini")));
    for (int nCase = 0; nCase < 2; ++nCase) {
        Run([&](Dlg* pDlg) {
            if (nCase == 0) {
                Choose(pDlg, pDlg->m_comboType, "童装");
                EXPECT_EQ(Text(pDlg, IDC_CURRENT_STYLE), "Null");
            } else {
                Choose(pDlg, pDlg->m_comboClient, "Acme");
                CMessageBoxScript boxes;
                ChooseStyle(pDlg, "Gone");
                ASSERT_EQ(boxes.Boxes().size(), 1u);
                EXPECT_EQ(boxes.Boxes()[0].text, "Can't find current style catalog!");
            }
            Press(pDlg, IDOK);
        });
        EXPECT_EQ(GarSys(), garSys) << nCase;
        EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙") << nCase;
        EXPECT_EQ(MorvaneProfile().m_strStyleType, "女装") << nCase;
    }
}

TEST_F(CurrentStyle, ANameTooLongForGarSysIsRefusedAndTheDialogStays)
{
    CString name = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"; // 31 bytes
    ASSERT_TRUE(WritePrivateProfileString("Jacket", name, "3,", m_tree.Pattern("style.set")));
    std::string garSys = GarSys();
    CMessageBoxScript boxes;
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        ChooseStyle(pDlg, name);
        boxes.Clear();
        Press(pDlg, IDOK);
        EXPECT_TRUE(::IsWindow(pDlg->m_hWnd));
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    });
    EXPECT_EQ(GarSys(), garSys);
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
}

TEST_F(CurrentStyle, CancelWritesNothing)
{
    std::string garSys = GarSys();
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(GarSys(), garSys);
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
}

// ---------------------------------------------------------------- drawings

TEST_F(CurrentStyle, TheStoredDrawingChoosesKindAndDrawing)
{
    MakeDrawings();
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", "2,Des\\style\\2\\c\\style.bmp", m_tree.Pattern("style.set")));
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        EXPECT_EQ(Entries(pDlg->m_comboKind), (Texts{"上衣", "裙子", "外套"}));
        EXPECT_EQ(Selected(pDlg->m_comboKind), "外套");
        EXPECT_EQ(Entries(pDlg->m_comboDrawing), (Texts{"b", "c"}));
        EXPECT_EQ(Selected(pDlg->m_comboDrawing), "c");
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_CHART_NAME), "外套:c");
        EXPECT_EQ(pDlg->m_strDrawingPath, m_tree / "Des\\style\\2\\c\\style.bmp") << "the stored Des is not used";

        // Another kind: its first drawing.
        Choose(pDlg, pDlg->m_comboKind, "上衣");
        EXPECT_EQ(Entries(pDlg->m_comboDrawing), (Texts{"a", "coat", "J001"})) << "with the demo tree's own";
        EXPECT_EQ(pDlg->m_strDrawingPath, m_tree / "Des\\style\\0\\a\\style.bmp");
        Choose(pDlg, pDlg->m_comboDrawing, "coat");
        EXPECT_EQ(pDlg->m_strDrawingPath, m_tree / "Des\\style\\0\\coat\\style.bmp");
    });
}

struct ModifyCase {
    const char* name;
    const char* before;
    const char* after;
};

class ModifyDrawing : public CurrentStyle, public ::testing::WithParamInterface<ModifyCase> {};

TEST_P(ModifyDrawing, StoresTheChosenKindAndDrawing)
{
    MakeDrawings();
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", GetParam().before, m_tree.Pattern("style.set")));
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        Choose(pDlg, pDlg->m_comboKind, "外套");
        Choose(pDlg, pDlg->m_comboDrawing, "b");
        Press(pDlg, IDC_MODIFY_DRAWING);
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_CHART_NAME), "外套:b");
    });
    EXPECT_EQ(Index("Jacket", "Coat"), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ModifyDrawing,
    ::testing::Values(ModifyCase{"Drawing", "12,Des\\style\\0\\a\\style.bmp", "12,Des\\style\\2\\b\\style.bmp"},
                      ModifyCase{"NoDrawing", "12,", "12,Des\\style\\2\\b\\style.bmp"},
                      // The folder number stays readable.
                      ModifyCase{"NoComma", "12", "12,Des\\style\\2\\b\\style.bmp"}),
    [](const ::testing::TestParamInfo<ModifyCase>& info) { return std::string(info.param.name); });

TEST_F(CurrentStyle, ModifyWithoutADrawingItCanStoreWritesNothing)
{
    MakeDrawings();
    ASSERT_TRUE(AfxCreateFolderPath(m_tree / "Des\\style\\1"));
    ASSERT_TRUE(AfxCreateFolderPath(m_tree / "Des\\style\\2\\a,b"));
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        Choose(pDlg, pDlg->m_comboKind, "裙子"); // no drawing of this kind
        Press(pDlg, IDC_MODIFY_DRAWING);
        EXPECT_EQ(Text(pDlg, IDC_CURRENT_CHART_NAME), "裙子:");
        EXPECT_EQ(Index("Jacket", "Coat"), "2,");
        // A comma in the name would split the stored path in the wrong place when read back.
        Choose(pDlg, pDlg->m_comboKind, "外套");
        Choose(pDlg, pDlg->m_comboDrawing, "a,b");
        Press(pDlg, IDC_MODIFY_DRAWING);
        EXPECT_EQ(Index("Jacket", "Coat"), "2,");
    });
}

TEST_F(CurrentStyle, StyleChartOpensAndClosesTheDrawing)
{
    MakeDrawings();
    std::string rows = Bgr(10, 20, 30) + Bgr(40, 50, 60) + Bgr(70, 80, 90) + std::string(3, '\0');
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Des\\style\\0\\coat\\style.bmp", BmpFile(3, 1, 24, rows)));
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Coat", "2,Des\\style\\0\\coat\\style.bmp", m_tree.Pattern("style.set")));
    CMessageBoxScript boxes;
    HWND hDrawing = nullptr;
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        Press(pDlg, IDC_STYLE_CHART);
        CStyleDrawingDlg* pDrawing = pDlg->DrawingWindow();
        ASSERT_NE(pDrawing, nullptr);
        ASSERT_TRUE(pDrawing->IsShowing());
        hDrawing = pDrawing->m_hWnd;
        pDrawing->UpdateWindow();
        EXPECT_EQ(Text(*pDrawing), "Style drawing[Jacket:Coat]");
        EXPECT_EQ(pDrawing->m_strPath, m_tree / "Des\\style\\0\\coat\\style.bmp");
        Press(pDlg, IDC_STYLE_CHART);
        EXPECT_FALSE(::IsWindow(hDrawing)) << "the second press closes it";
        Press(pDlg, IDC_STYLE_CHART);
        EXPECT_TRUE(pDrawing->IsShowing());
        hDrawing = pDrawing->m_hWnd;
    });
    EXPECT_FALSE(::IsWindow(hDrawing)) << "it goes with the dialog";
    EXPECT_TRUE(boxes.Boxes().empty());
}

// ---------------------------------------------------------------- pattern types

struct PatternCase {
    const char* name;
    std::string before;
    const char* added;
    const char* after;
    const char* folder; // made for the new type
    bool bExists;
};

class AddPatternType : public CurrentStyle, public ::testing::WithParamInterface<PatternCase> {};

TEST_P(AddPatternType, RewritesBanNamAndMakesThePieceFolder)
{
    const PatternCase& c = GetParam();
    ASSERT_TRUE(AfxTestWriteFile(m_tree.Pattern("2\\ban.nam"), c.before));
    CMessageBoxScript boxes;
    Texts shown;
    Run([&](Dlg* pDlg) {
        Choose(pDlg, pDlg->m_comboType, "Jacket");
        AfxSetDialogTestHook([&](CDialog* pAdd) {
            CComboBox* pCombo = static_cast<CComboBox*>(pAdd->GetDlgItem(IDC_PATTERN_TYPES));
            pCombo->SetCurSel(pCombo->FindStringExact(-1, c.added));
            pAdd->SendMessage(WM_COMMAND, IDOK);
        });
        Press(pDlg, IDC_CURRENT_ADD_PATTERN_TYPE);
        shown = Entries(pDlg->m_comboPattern);
    });
    EXPECT_EQ(AfxTestReadFile(m_tree.Pattern("2\\ban.nam")), c.after);
    EXPECT_TRUE(AfxFolderExists(m_tree.Pattern(c.folder))) << c.folder;
    if (c.bExists) {
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, "This pattern type is already exist, pls re-select!");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    } else {
        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_NE(std::find(shown.begin(), shown.end(), CString(c.added)), shown.end());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, AddPatternType,
    ::testing::Values(
        PatternCase{"AsCreated", std::string("front\0\rback\0\rsleeve\0\r", 21), "collar",
                    "front\rback\rsleeve\rcollar\r", "2\\P3", false},
        // The entries after the "*" keep sharing the first group's folders.
        PatternCase{"WithAStar", "front\r\nback\r\n*\r\nlining\r\n", "collar", "front\rback\rcollar\r*\rlining\r", "2\\P2",
                    false},
        PatternCase{"StarAtTheEnd", "front\r*\r", "sleeve", "front\rsleeve\r*\r", "2\\P1", false},
        PatternCase{"Exists", "front\rback\r", "back", "front\rback\r", "2\\P1", true}),
    [](const ::testing::TestParamInfo<PatternCase>& info) { return std::string(info.param.name); });

TEST_F(CurrentStyle, AddPatternTypeNeedsAStyleWithAFolder)
{
    // 童装 has no style; Gone has an index entry without a folder number.
    ASSERT_TRUE(WritePrivateProfileString("男装", "Gone", ",", m_tree.Pattern("style.set")));
    for (LPCTSTR type : {"童装", "男装"}) {
        BOOL bAsked = FALSE;
        Run([&](Dlg* pDlg) {
            Choose(pDlg, pDlg->m_comboType, type);
            if (CString(type) == "男装")
                ChooseStyle(pDlg, "Gone");
            AfxSetDialogTestHook([&](CDialog* pAdd) {
                bAsked = TRUE;
                pAdd->SendMessage(WM_COMMAND, IDCANCEL);
            });
            Press(pDlg, IDC_CURRENT_ADD_PATTERN_TYPE);
            AfxSetDialogTestHook(nullptr);
        });
        EXPECT_FALSE(bAsked) << type;
    }
    EXPECT_FALSE(AfxFileExists(m_tree.Pattern("ban.nam"))) << "never beside the style folders";
}

// ---------------------------------------------------------------- clients info

class ClientsInfo : public CurrentStyle {
protected:
    // The dialog on its own; fn sees it after its opening and ends it.
    INT_PTR RunClients(const std::function<void(CClientsInfoDlg*)>& fn)
    {
        CClientsInfoDlg dlg(m_pFrame);
        AfxSetDialogTestHook([&](CDialog* pDlg) { fn(static_cast<CClientsInfoDlg*>(pDlg)); });
        return dlg.DoModal();
    }
    static Table Rows(CClientsInfoDlg* pDlg)
    {
        Table rows;
        CListCtrl& list = pDlg->m_listStyles;
        for (int i = 0; i < list.GetItemCount(); ++i) {
            Texts row;
            for (int c = 0; c < 6; ++c)
                row.push_back(list.GetItemText(i, c));
            rows.push_back(row);
        }
        return rows;
    }
    // The date the list shows for a style folder's order record.
    CString Created(LPCTSTR lpszFolder) const
    {
        CalendarDate date;
        EXPECT_TRUE(FileCreationDate(m_tree / lpszFolder + "\\sale.inf", date));
        return ClientsInfoDate(date).c_str();
    }
};

TEST_F(ClientsInfo, SearchClientOpensIt)
{
    CString title;
    Run([&](Dlg* pDlg) {
        AfxSetDialogTestHook([&](CDialog* pInfo) {
            pInfo->GetWindowText(title);
            pInfo->SendMessage(WM_COMMAND, IDCANCEL);
        });
        Press(pDlg, IDC_SEARCH_CLIENT);
        EXPECT_TRUE(::IsWindow(pDlg->m_hWnd)) << "nothing is taken from it";
    });
    EXPECT_EQ(title, "Clients Info(Revor evarevoziz evavod Ver5.00)");
}

TEST_F(ClientsInfo, ListsEveryClientOnceAndEveryUsersStyles)
{
    INT_PTR nResult = RunClients([&](CClientsInfoDlg* pDlg) {
        EXPECT_EQ(Entries(pDlg->m_comboClients), (Texts{"Acme", "Bolt"})) << "Acme of both users once, sorted";
        EXPECT_EQ(Selected(pDlg->m_comboClients), "Acme");
        EXPECT_EQ(pDlg->m_listStyles.GetItemCount(), 0) << "empty until searched";

        pDlg->SendMessage(WM_COMMAND, IDC_CLIENTS_SEARCH);
        EXPECT_EQ(Rows(pDlg), (Table{{"1", "K-01", "Coat", "Jacket", Created("Tavo\\pat0\\2"), "0"},
                                     {"2", "K-01", "Blazer", "Jacket", Created("Tavo\\pat0\\3"), "0"},
                                     {"3", "K-07", "Parka", "Jacket", Created("Tavo\\pat1\\1"), "M2"},
                                     {"4", "K-07", "风衣", "外套", Created("Tavo\\pat1\\2"), "M2"}}));
        EXPECT_EQ(Text(pDlg, IDC_CLIENTS_TOTAL), "Total style amount of this client：4");

        // Choosing a client searches at once.
        Choose(pDlg, pDlg->m_comboClients, "Bolt");
        EXPECT_EQ(Rows(pDlg), (Table{{"1", "B-1", "Parka", "Jacket", Created("Tavo\\pat1\\1"), "M2"}}));
        EXPECT_EQ(Text(pDlg, IDC_CLIENTS_TOTAL), "Total style amount of this client：1");

        // Enter ends the dialog through the hidden default button.
        EXPECT_FALSE(pDlg->GetDlgItem(IDOK)->IsWindowVisible());
        pDlg->m_listStyles.SetFocus();
        pDlg->m_listStyles.PostMessage(WM_KEYDOWN, VK_RETURN, 1);
        pDlg->PostMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(nResult, IDOK);
}

TEST_F(ClientsInfo, ColumnsShareTheListsWidth)
{
    RunClients([&](CClientsInfoDlg* pDlg) {
        CRect rc;
        pDlg->m_listStyles.GetClientRect(&rc);
        int w = rc.Width();
        const int widths[] = {2 * w / 25, w / 5, w * 3 / 10, w / 5, w / 5, w / 5};
        const char* titles[] = {"Sequence no.", "Contract no.", "Style name", "Style type", "Time of found this style",
                                "Pattern marker's code"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(pDlg->m_listStyles.GetColumnWidth(i), widths[i]) << i;
            wchar_t text[64] = L"";
            LVCOLUMNW column = {};
            column.mask = LVCF_TEXT;
            column.pszText = text;
            column.cchTextMax = 64;
            ASSERT_TRUE(pDlg->m_listStyles.SendMessage(LVM_GETCOLUMNW, i, (LPARAM)&column));
            EXPECT_EQ(CString(AfxWideToGbk(text).c_str()), titles[i]);
        }
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
}

TEST_F(ClientsInfo, AKeyOfAPatternFolderListedBeforeAddsNoRows)
{
    // The demo tree's passwd.ini holds the style drawing program's key of the first user, with
    // the same pattern folder; another user of that folder is no further user either.
    ASSERT_TRUE(WritePrivateProfileString("passwd", "li", "x,L9,0", m_tree / "Tavo\\passwd.ini"));
    RunClients([&](CClientsInfoDlg* pDlg) {
        pDlg->SendMessage(WM_COMMAND, IDC_CLIENTS_SEARCH);
        Texts styles;
        for (const Texts& row : Rows(pDlg))
            styles.push_back(row[2] + "/" + row[5]);
        EXPECT_EQ(styles, (Texts{"Coat/0", "Blazer/0", "Parka/M2", "风衣/M2"}));
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
}

TEST_F(ClientsInfo, AStyleGoneFromTheIndexOrWithoutAnOrderRecordGivesNoRow)
{
    ASSERT_TRUE(WritePrivateProfileString("K-07", "Gone", "Jacket", m_tree / "Tavo\\pat1\\contract.ini"));
    ASSERT_TRUE(AfxDeleteFile(m_tree / "Tavo\\pat1\\2\\sale.inf"));
    CMessageBoxScript boxes;
    RunClients([&](CClientsInfoDlg* pDlg) {
        pDlg->SendMessage(WM_COMMAND, IDC_CLIENTS_SEARCH);
        Texts styles;
        for (const Texts& row : Rows(pDlg))
            styles.push_back(row[2]);
        EXPECT_EQ(styles, (Texts{"Coat", "Blazer", "Parka"}));
        EXPECT_EQ(Text(pDlg, IDC_CLIENTS_TOTAL), "Total style amount of this client：3");
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ClientsInfo, APatternNumberLeadingOutOfTheDataRootIsNoUser)
{
    // Its buyers.ini would lie outside the data root, where a Retry box would ask for it.
    ASSERT_TRUE(WritePrivateProfileString("passwd", "evil", "x,9,1\\..\\..\\..", m_tree / "Tavo\\passwd.ini"));
    CMessageBoxScript boxes;
    RunClients([&](CClientsInfoDlg* pDlg) {
        EXPECT_EQ(Entries(pDlg->m_comboClients), (Texts{"Acme", "Bolt"}));
        pDlg->SendMessage(WM_COMMAND, IDC_CLIENTS_SEARCH);
        EXPECT_EQ(Rows(pDlg).size(), 4u);
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(ClientsInfo, MissingFilesAskToRetry)
{
    ASSERT_TRUE(AfxDeleteFile(m_tree / "Tavo\\pat1\\buyers.ini"));
    CMessageBoxScript boxes;
    RunClients([&](CClientsInfoDlg* pDlg) {
        EXPECT_EQ(Entries(pDlg->m_comboClients), (Texts{"Acme"})) << "Cancel skips the user";
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree / "Tavo\\pat1\\buyers.ini" + "Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");

    ASSERT_TRUE(AfxDeleteFile(m_tree / "Tavo\\passwd.ini"));
    boxes.Clear();
    RunClients([&](CClientsInfoDlg* pDlg) {
        EXPECT_EQ(pDlg->m_comboClients.GetCount(), 0);
        pDlg->SendMessage(WM_COMMAND, IDC_CLIENTS_SEARCH);
        EXPECT_EQ(pDlg->m_listStyles.GetItemCount(), 0);
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u) << "the search asks nothing";
    EXPECT_EQ(boxes.Boxes()[0].text, m_tree / "Tavo\\passwd.ini" + "Can't find!");
}

} // namespace
