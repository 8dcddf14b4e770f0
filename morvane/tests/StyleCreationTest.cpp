// Creating a style with dialog 105 from a type's command 111, its order record dialog 107,
// and the steps dialog 157, in the frame made by the program's document template.
#include "FrameFixture.h"
#include "core/ClientFiles.h"
#include "core/CurrentStyleFile.h"
#include "core/NewStyle.h"
#include "core/SaleRecord.h"
#include "dialogs/CreateStyleDlg.h"

#include <ctime>
#include <functional>

namespace {

const char kForbiddenNameText[] = "Nonlicet characters include this\n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —";

class StyleCreation : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        CUserProfile& profile = MorvaneProfile();
        profile.m_strUserName = "demo";
        profile.m_strUserField2 = "0";
        MorvaneArchiver().m_nTypeChoice = 0;
        // List 3, S M L, as the Set Sizes dialog confirms it.
        m_pFrame->GetSetSizesDlg().m_strListNo = "3";
    }
    void TearDown() override
    {
        MorvaneProfile().m_strUserName.Empty();
        MorvaneProfile().m_strUserField2.Empty();
        MorvaneArchiver().m_nTypeChoice = 0;
        SetTestDriverFile(0);
        FrameTest::TearDown();
    }

    CString Pattern(LPCTSTR lpszRelative) const { return m_tree.Pattern(lpszRelative); }
    std::string Read(LPCTSTR lpszRelative) const { return AfxTestReadFile(Pattern(lpszRelative)); }
    CString IndexValue(LPCTSTR lpszType, LPCTSTR lpszStyle) const
    {
        char value[256];
        GetPrivateProfileString(lpszType, lpszStyle, "<none>", value, sizeof value, Pattern("style.set"));
        return value;
    }
    int Sum() const { return (int)GetPrivateProfileInt("Set", "Sum", -1, Pattern("style.set")); }

    // The creation dialog of the frame on the type's node, selected as its menu selects it;
    // the hook drives the dialog. The dialog's result.
    INT_PTR AddStyle(LPCTSTR lpszType, const std::function<void(CDialog*)>& fnHook)
    {
        HTREEITEM hType = Child(Tree().GetRootItem(), lpszType);
        EXPECT_NE(hType, nullptr) << lpszType;
        Tree().SelectItem(hType);
        Tree().ContextMenuOf(hType);
        return Run(fnHook);
    }
    // With whatever the tree has selected.
    INT_PTR Run(const std::function<void(CDialog*)>& fnHook)
    {
        AfxSetDialogTestHook(fnHook);
        return m_pFrame->GetCreateStyleDlg().DoModal();
    }
    // A Cancel that only a dialog still open takes: it comes after whatever ended it.
    static void CancelLater(CDialog* pDlg) { pDlg->PostMessage(WM_COMMAND, IDCANCEL); }

    static CListBox* List(CDialog* pDlg, UINT nID) { return static_cast<CListBox*>(pDlg->GetDlgItem(nID)); }
    static CComboBox* Combo(CDialog* pDlg, UINT nID) { return static_cast<CComboBox*>(pDlg->GetDlgItem(nID)); }
    static Texts Items(CListBox* pList)
    {
        Texts texts;
        for (int i = 0; i < pList->GetCount(); ++i) {
            CString s;
            pList->GetText(i, s);
            texts.push_back(s);
        }
        return texts;
    }
    static Texts Items(CComboBox* pCombo)
    {
        Texts texts;
        for (int i = 0; i < pCombo->GetCount(); ++i) {
            CString s;
            pCombo->GetLBText(i, s);
            texts.push_back(s);
        }
        return texts;
    }
    static void TypeName(CDialog* pDlg, LPCTSTR lpszName)
    {
        CEdit* pEdit = static_cast<CEdit*>(pDlg->GetDlgItem(IDC_NEW_STYLE_NAME));
        pEdit->SetSel(0, -1);
        pEdit->ReplaceSel(lpszName);
    }
    static void SelectItem(CDialog* pDlg, UINT nID, LPCTSTR lpszText)
    {
        CListBox* pList = List(pDlg, nID);
        pList->SetCurSel(pList->FindStringExact(-1, lpszText));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, LBN_SELCHANGE), (LPARAM)pList->m_hWnd);
    }
    static void ChoosePatternType(CDialog* pDlg, LPCTSTR lpszType)
    {
        SelectItem(pDlg, IDC_OFFERED_PATTERN_TYPES, lpszType);
        Press(pDlg, IDC_ADD_PATTERN_TYPE);
    }
    static void ChooseInCombo(CDialog* pDlg, UINT nID, int nIndex)
    {
        CComboBox* pCombo = Combo(pDlg, nID);
        pCombo->SetCurSel(nIndex);
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, CBN_SELCHANGE), (LPARAM)pCombo->m_hWnd);
    }
    static void Click(CDialog* pDlg, UINT nID)
    {
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)pDlg->GetDlgItem(nID)->m_hWnd);
    }
    // "Users Archives" with the three texts and OK.
    static void UsersArchives(CDialog* pDlg, LPCTSTR lpszClient, LPCTSTR lpszContract, LPCTSTR lpszRemark)
    {
        AfxSetDialogTestHook([=](CDialog* pArchive) {
            pArchive->SetDlgItemText(IDC_ARCHIVE_CLIENT, lpszClient);
            pArchive->SetDlgItemText(IDC_ARCHIVE_CONTRACT, lpszContract);
            pArchive->SetDlgItemText(IDC_ARCHIVE_REMARK, lpszRemark);
            Press(pArchive, IDOK);
        });
        Press(pDlg, IDC_USER_ARCHIVES);
    }
    // A name, front and sleeve, and OK.
    static void CreateSimply(CDialog* pDlg, LPCTSTR lpszName)
    {
        TypeName(pDlg, lpszName);
        ChoosePatternType(pDlg, "front");
        ChoosePatternType(pDlg, "sleeve");
        Press(pDlg, IDOK);
    }

    static std::string Today()
    {
        CTime now = CTime::GetCurrentTime();
        return OpcodeDate(CalendarDate{now.GetYear(), now.GetMonth(), now.GetDay()});
    }
};

// ---------------------------------------------------------------- the main path

TEST_F(StyleCreation, ParkaGetsFolderSixWithEveryFileAndBecomesCurrent)
{
    std::string buyers = Read("buyers.ini");
    CMessageBoxScript boxes;
    CString type, count;
    Texts existing, offered, templates, sizes, chosen;
    CString archiveType, archiveStyle;
    int nUnit = -1;
    BOOL bDrawing = FALSE;
    HTREEITEM hType = Child(Tree().GetRootItem(), "Jacket");
    Tree().SelectItem(hType);
    Tree().ContextMenuOf(hType);
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        type = Text(pDlg, IDC_NEW_STYLE_TYPE);
        count = Text(pDlg, IDC_EXISTING_COUNT);
        existing = Items(List(pDlg, IDC_EXISTING_STYLES));
        offered = Items(List(pDlg, IDC_OFFERED_PATTERN_TYPES));
        templates = Items(Combo(pDlg, IDC_TEMPLATE));
        sizes = Items(Combo(pDlg, IDC_BASE_SIZE));
        nUnit = pDlg->GetCheckedRadioButton(IDC_UNIT_CM, IDC_UNIT_INCH);
        bDrawing = pDlg->IsDlgButtonChecked(IDC_WANT_DRAWING) == BST_CHECKED;
        TypeName(pDlg, "Parka");
        ChoosePatternType(pDlg, "front");
        ChoosePatternType(pDlg, "sleeve");
        chosen = Items(List(pDlg, IDC_CHOSEN_PATTERN_TYPES));
        ChooseInCombo(pDlg, IDC_BASE_SIZE, 1);
        AfxSetDialogTestHook([&](CDialog* pArchive) {
            archiveType = Text(pArchive, IDC_ARCHIVE_TYPE);
            archiveStyle = Text(pArchive, IDC_ARCHIVE_STYLE);
            pArchive->SetDlgItemText(IDC_ARCHIVE_CLIENT, "Acme");
            pArchive->SetDlgItemText(IDC_ARCHIVE_CONTRACT, "K-02");
            pArchive->SetDlgItemText(IDC_ARCHIVE_REMARK, "rush");
            Press(pArchive, IDOK);
        });
        Press(pDlg, IDC_USER_ARCHIVES);
        Press(pDlg, IDOK);
    });
    Command(ID_ADD_STYLE);
    EXPECT_EQ(type, "Jacket");
    EXPECT_EQ(count, "3");
    EXPECT_EQ(existing, (Texts{"Coat", "Blazer", "Sample"}));
    EXPECT_EQ(offered, (Texts{"front", "back", "sleeve", "collar", "lining"}));
    EXPECT_EQ(templates, (Texts{"Suit", "Coat", "Trousers"}));
    EXPECT_EQ(sizes, (Texts{"S", "M", "L"}));
    EXPECT_EQ(chosen, (Texts{"front", "sleeve"}));
    EXPECT_EQ(nUnit, IDC_UNIT_CM);
    EXPECT_TRUE(bDrawing);
    EXPECT_EQ(archiveType, "Jacket");
    EXPECT_EQ(archiveStyle, "Parka");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Succeed to create new style");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");

    EXPECT_EQ(FolderListing(Pattern("6")),
              (Texts{"D\\", "D\\config.ini=[unit]\r\nmetric=1\r\n",
                     CString("D\\size.d=") +
                         SizeTableFileBytes(NewStyleSizeTable({"S", "M", "L"}, 1, {"Length", "Chest", "Shoulder", "Sleeve"}))
                             .c_str(),
                     "P0\\", "P1\\", CString("ban.nam=") + std::string("front\0\rsleeve\0\r", 15).c_str(),
                     CString("sale.inf=") + SaleRecord::Order("Acme", "K-02", "Parka", "0", "rush").Bytes().c_str()}));
    // The listing stops texts at a NUL: the whole files byte for byte.
    EXPECT_EQ(Read("6\\ban.nam"), std::string("front\0\rsleeve\0\r", 15));
    std::string table = Read("6\\D\\size.d");
    ASSERT_EQ(table.size(), 82004u);
    EXPECT_TRUE(table == SizeTableFileBytes(NewStyleSizeTable({"S", "M", "L"}, 1, {"Length", "Chest", "Shoulder", "Sleeve"})));
    EXPECT_EQ(table[4], 1) << "M";
    EXPECT_TRUE(Read("6\\sale.inf") == SaleRecord::Order("Acme", "K-02", "Parka", "0", "rush").Bytes());

    EXPECT_EQ(Sum(), 6);
    EXPECT_EQ(IndexValue("Jacket", "Parka"), "6,Des\\style\\0\\J001\\style.bmp");
    EXPECT_EQ(Read("gar.sys"), std::string("\x05\x00" "Parka" "\x06\x00" "Jacket", 15));
    EXPECT_EQ(Read("buyers.ini"), buyers) << "Acme is a client already";
    EXPECT_EQ(Read("buyer.ini"), "[Acme]\r\nK-01=3\r\nK-02=6\r\n");
    EXPECT_NE(Read("contract.ini").find("[K-02]\r\nParka=Jacket\r\n"), std::string::npos);
    char date[32];
    GetPrivateProfileString("demo", "Parka", "", date, sizeof date, Pattern("opcode.ini"));
    EXPECT_EQ(std::string(date), Today());

    const CUserProfile& profile = MorvaneProfile();
    EXPECT_EQ(profile.m_strStyleType, "Jacket");
    EXPECT_EQ(profile.m_strStyleName, "Parka");
    EXPECT_EQ(profile.m_strStyleFolder, Pattern("6"));
    EXPECT_EQ(m_pFrame->GetCreateStyleDlg().m_strPartList, "yipart.sys");
    // The tree was rebuilt; the type's styles show the new one as current.
    HTREEITEM hJacket = Open({"Jacket"});
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)", "Sample(CM)", "Parka(CM)"}));
    EXPECT_EQ(Image(Child(hJacket, "Parka(CM)")), kImageCurrent);
    EXPECT_EQ(Image(hJacket), kImageCurrent);
}

// ---------------------------------------------------------------- refused input

struct RefusedName {
    const char* name;
    const char* text;
    BOOL bPatternTypes;
    const char* box;
    const char* caption;
};

class RefusedNames : public StyleCreation, public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedNames, WriteNothingAndKeepTheDialogOpen)
{
    const RefusedName& c = GetParam();
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CMessageBoxScript boxes;
    INT_PTR nResult = AddStyle("Jacket", [&](CDialog* pDlg) {
        TypeName(pDlg, c.text);
        if (c.bPatternTypes)
            ChoosePatternType(pDlg, "front");
        Press(pDlg, IDOK);
        CancelLater(pDlg);
    });
    EXPECT_EQ(nResult, IDCANCEL) << "the dialog stayed open";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.box);
    EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedNames,
    ::testing::Values(
        RefusedName{"Empty", "", TRUE, "PLS input new style name!", "Warning"},
        RefusedName{"NoPatternType", "Parka", FALSE, "PLS select pattern type!", "Warning"},
        RefusedName{"Existing", "Coat", TRUE, "This style already exist!\nPLS re-input new style name!", "Warning"},
        RefusedName{"ExistingInOtherCase", "coat", TRUE, "This style already exist!\nPLS re-input new style name!",
                    "Warning"},
        RefusedName{"Blank", "Par ka", TRUE, kForbiddenNameText, "There are nonlicet characters in style name"},
        RefusedName{"FullWidthComma", "派克，", TRUE, kForbiddenNameText, "There are nonlicet characters in style name"},
        RefusedName{"LeadingSemicolonWouldBeAComment", ";Parka", TRUE, kForbiddenNameText,
                    "There are nonlicet characters in style name"}),
    [](const ::testing::TestParamInfo<RefusedName>& info) { return std::string(info.param.name); });

TEST_F(StyleCreation, AStyleBeyondTheListIsStillFoundInTheIndex)
{
    // A section longer than one read: the list lacks the last style, the index does not.
    std::string index = Read("style.set");
    std::string styles;
    for (int i = 0; i < 2000; ++i)
        styles += "Style" + std::to_string(100000 + i) + "=" + std::to_string(100 + i) + ",\r\n";
    index.replace(index.find("Coat=2,"), 0, styles);
    ASSERT_TRUE(AfxTestWriteFile(Pattern("style.set"), index));
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        TypeName(pDlg, "Sample");
        ChoosePatternType(pDlg, "front");
        Press(pDlg, IDOK);
        Press(pDlg, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "This style already exist!\nPLS re-input new style name!");
    EXPECT_EQ(IndexValue("Jacket", "Sample"), "4,");
}

TEST_F(StyleCreation, TheNameTakesThirtyBytes)
{
    CString latin, chinese;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        TypeName(pDlg, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        latin = Text(pDlg, IDC_NEW_STYLE_NAME);
        TypeName(pDlg, "一二三四五六七八九十一二三四五六七八");
        chinese = Text(pDlg, IDC_NEW_STYLE_NAME);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(latin, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    EXPECT_EQ(chinese, "一二三四五六七八九十一二三四五");
}

// ---------------------------------------------------------------- folder numbers and choices

struct FolderCase {
    const char* name;
    const char* sum;            // [Set] Sum, or null to leave it
    std::vector<CString> dirs;  // folders made beforehand
    std::vector<CString> files; // files made beforehand
    int nFolder;
};

class FolderNumbers : public StyleCreation, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(FolderNumbers, SkipEveryEntryOfThatName)
{
    const FolderCase& c = GetParam();
    if (c.sum != nullptr) {
        ASSERT_TRUE(WritePrivateProfileString("Set", "Sum", c.sum, Pattern("style.set")));
    }
    for (const CString& dir : c.dirs)
        ASSERT_TRUE(AfxCreateFolder(Pattern(dir)));
    for (const CString& file : c.files)
        ASSERT_TRUE(AfxTestWriteFile(Pattern(file), "x"));
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        // No drawing: the value is the number and a comma.
        pDlg->CheckDlgButton(IDC_WANT_DRAWING, BST_UNCHECKED);
        Click(pDlg, IDC_WANT_DRAWING);
        CreateSimply(pDlg, "Parka");
    });
    CString number;
    number.Format("%d", c.nFolder);
    EXPECT_EQ(IndexValue("Jacket", "Parka"), number + ",");
    EXPECT_EQ(Sum(), c.nFolder);
    EXPECT_TRUE(AfxFileExists(Pattern(number + "\\ban.nam")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FolderNumbers,
    ::testing::Values(FolderCase{"AfterSum", nullptr, {}, {}, 6},
                      FolderCase{"FoldersEightAndNine", "7", {"8", "9"}, {}, 10},
                      FolderCase{"AFileOfTheName", "7", {}, {"8"}, 9},
                      FolderCase{"ANegativeSum", "-3", {}, {}, 6}),
    [](const ::testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.name); });

TEST_F(StyleCreation, ANumberTheIndexGivesAStyleIsNotHandedOutAgain)
{
    // Sample's folder 4 is missing, and Sum is behind.
    AfxTestRemoveTree(Pattern("4"));
    ASSERT_TRUE(WritePrivateProfileString("Set", "Sum", "3", Pattern("style.set")));
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) { CreateSimply(pDlg, "Parka"); });
    EXPECT_EQ(IndexValue("Jacket", "Parka").Left(2), "6,");
}

TEST_F(StyleCreation, InchAndTheSecondTemplateGroupWriteMetricZeroAndKupart)
{
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        pDlg->CheckRadioButton(IDC_UNIT_CM, IDC_UNIT_INCH, IDC_UNIT_INCH);
        ChooseInCombo(pDlg, IDC_TEMPLATE, 2);
        ChooseInCombo(pDlg, IDC_BASE_SIZE, 2);
        CreateSimply(pDlg, "Trouser");
    });
    EXPECT_EQ(Read("6\\D\\config.ini"), "[unit]\r\nmetric=0\r\n");
    EXPECT_TRUE(Read("6\\D\\size.d") == SizeTableFileBytes(NewStyleSizeTable({"S", "M", "L"}, 2, {"Waist", "Hip", "Inseam"})));
    EXPECT_EQ(m_pFrame->GetCreateStyleDlg().m_strPartList, "kupart.sys");
    EXPECT_EQ(ChildTexts(Open({"Jacket"})).back(), "Trouser(IN)");
}

TEST_F(StyleCreation, TheSizesComeFromTheConfirmedListOrDefaultToSml)
{
    // No list confirmed yet: list 1, which is empty, offers S, M and L.
    m_pFrame->GetSetSizesDlg().m_strListNo.Empty();
    CMessageBoxScript boxes;
    Texts sizes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        sizes = Items(Combo(pDlg, IDC_BASE_SIZE));
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(sizes, (Texts{"S", "M", "L"}));

    // List 5 with a gap: the table holds the names shown, the base size among them.
    CSizeListRecord record;
    record.SetIndex(4);
    record.SetName(0, "160");
    record.SetName(2, "170");
    record.SetName(3, "175");
    std::string set = Read("size.set");
    set.replace(CSizeListRecord::Offset(4), kSizeListRecordBytes, record.Bytes());
    ASSERT_TRUE(AfxTestWriteFile(Pattern("size.set"), set));
    m_pFrame->GetSetSizesDlg().m_strListNo = "5";
    AddStyle("Jacket", [&](CDialog* pDlg) {
        sizes = Items(Combo(pDlg, IDC_BASE_SIZE));
        ChooseInCombo(pDlg, IDC_BASE_SIZE, 1);
        CreateSimply(pDlg, "Parka");
    });
    EXPECT_EQ(sizes, (Texts{"160", "170", "175"}));
    std::string bytes = Read("6\\D\\size.d");
    CSizeTableBlock table(kSizeTableCurrent);
    ASSERT_EQ(ParseSizeTable(bytes.data(), bytes.size(), kSizeTableCurrent, table), kSizeTableOk);
    EXPECT_EQ(table.SizeCount(), 3);
    EXPECT_EQ(table.BasicSizeName(), "170");
}

TEST_F(StyleCreation, WithoutSizeSetOkClosesTheDialogAndCancelGoesOnWithSml)
{
    AfxDeleteFile(Pattern("size.set"));
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDOK);
        // Were it still open, its OK would ask for a name.
        INT_PTR nResult = AddStyle("Jacket", [&](CDialog* pDlg) { pDlg->PostMessage(WM_COMMAND, IDOK); });
        EXPECT_EQ(nResult, IDCANCEL);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, Pattern("size.set") + " Can't find!");
        EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_OKCANCEL);
        EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
    }
    CMessageBoxScript boxes; // Cancel for the question, OK for the success
    Texts sizes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        sizes = Items(Combo(pDlg, IDC_BASE_SIZE));
        CreateSimply(pDlg, "Parka");
    });
    EXPECT_EQ(sizes, (Texts{"S", "M", "L"}));
    EXPECT_EQ(boxes.Boxes().back().text, "Succeed to create new style");
    EXPECT_TRUE(Read("6\\D\\size.d") == SizeTableFileBytes(NewStyleSizeTable({"S", "M", "L"}, 0, {"Length", "Chest", "Shoulder", "Sleeve"})));
}

TEST_F(StyleCreation, EveryOpeningStartsAnEmptyOrderNamedAfterTheNewStyle)
{
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        UsersArchives(pDlg, "Acme", "K-02", "rush");
        CreateSimply(pDlg, "Parka");
    });
    std::string buyer = Read("buyer.ini");
    std::string contracts = Read("contract.ini");
    AddStyle("Jacket", [&](CDialog* pDlg) { CreateSimply(pDlg, "Anorak"); });
    SaleRecord record;
    record.SetText(kSaleStyle, "Anorak");
    EXPECT_TRUE(Read("7\\sale.inf") == record.Bytes()) << "no client, contract, remark or user field of Parka's";
    EXPECT_EQ(Read("buyer.ini"), buyer);
    EXPECT_EQ(Read("contract.ini").find("[K-02]\r\nParka=Jacket\r\n["), contracts.find("[K-02]\r\nParka=Jacket\r\n"))
        << "Anorak is not in K-02";
    char value[32];
    GetPrivateProfileString("", "Anorak", "", value, sizeof value, Pattern("contract.ini"));
    EXPECT_STREQ(value, "Jacket") << "under the empty contract number";
}

TEST_F(StyleCreation, UsersArchivesRefusesTextsTheClientFilesCannotHold)
{
    CMessageBoxScript boxes;
    std::string buyer = Read("buyer.ini");
    AddStyle("Jacket", [&](CDialog* pDlg) {
        for (LPCTSTR client : {"[Acme]", "Acme"}) {
            AfxSetDialogTestHook([&](CDialog* pArchive) {
                pArchive->SetDlgItemText(IDC_ARCHIVE_CLIENT, client);
                pArchive->SetDlgItemText(IDC_ARCHIVE_CONTRACT, " K-03");
                Press(pArchive, IDOK);
                CancelLater(pArchive);
            });
            Press(pDlg, IDC_USER_ARCHIVES);
        }
        CreateSimply(pDlg, "Parka");
    });
    ASSERT_EQ(boxes.Boxes().size(), 3u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "Client name and contract number can't hold [ ] = , begin with ; or begin or end with a blank!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[1].text, boxes.Boxes()[0].text) << "a blank before the contract number";
    EXPECT_EQ(Read("buyer.ini"), buyer) << "no order taken";
    SaleRecord record;
    record.SetText(kSaleStyle, "Parka");
    EXPECT_TRUE(Read("6\\sale.inf") == record.Bytes());
}

// ---------------------------------------------------------------- the type

TEST_F(StyleCreation, TheTypeMustBeListed)
{
    auto lists = [&](std::function<void()> fnSelect) {
        fnSelect();
        Texts shown;
        CMessageBoxScript boxes;
        Run([&](CDialog* pDlg) {
            shown.push_back(Text(pDlg, IDC_NEW_STYLE_TYPE));
            shown.push_back(Text(pDlg, IDC_EXISTING_COUNT));
            for (const CString& s : Items(List(pDlg, IDC_EXISTING_STYLES)))
                shown.push_back(s);
            shown.push_back(Items(List(pDlg, IDC_OFFERED_PATTERN_TYPES)).empty() ? "no types" : "types");
            TypeName(pDlg, "Parka");
            Press(pDlg, IDOK);
            Press(pDlg, IDCANCEL);
        });
        shown.push_back(boxes.Boxes().size() == 1 ? boxes.Boxes()[0].text : CString("boxes"));
        return shown;
    };
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    // The current type after the type dialog chose it.
    MorvaneArchiver().m_nTypeChoice = 1;
    MorvaneProfile().m_strStyleType = "男装";
    EXPECT_EQ(lists([] {}), (Texts{"男装", "1", "西服01", "types", "PLS select pattern type!"}));
    // ... but not one the type list lacks.
    MorvaneProfile().m_strStyleType = "外套";
    EXPECT_EQ(lists([] {}), (Texts{"", "", "no types", "PLS select pattern type!"}));
    // Without the choice, the selected node must be a type: not the root, nor a piece.
    MorvaneArchiver().m_nTypeChoice = 0;
    EXPECT_EQ(lists([&] { Tree().SelectItem(Tree().GetRootItem()); }), (Texts{"", "", "no types", "PLS select pattern type!"}));
    HTREEITEM hCoat = Open({"Jacket", "Coat(IN)"});
    EXPECT_EQ(lists([&] { Tree().SelectItem(Child(Child(Child(hCoat, "front"), "S"), "FRONT")); }),
              (Texts{"", "", "no types", "PLS select pattern type!"}));
    // A type node left in the tree after its type went from the list.
    ASSERT_TRUE(WritePrivateProfileString("styles", "童装", nullptr, Pattern("styles.set")));
    before = FolderListing(m_tree / "Tavo");
    EXPECT_EQ(lists([&] { Tree().SelectItem(Child(Tree().GetRootItem(), "童装")); }), (Texts{"", "", "no types", "PLS select pattern type!"}));
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

// ---------------------------------------------------------------- failures

TEST_F(StyleCreation, AStyleThatCannotBeCurrentLeavesNoHalfStyle)
{
    // Nothing can replace a folder named gar.sys.
    ASSERT_TRUE(AfxDeleteFile(Pattern("gar.sys")));
    ASSERT_TRUE(AfxCreateFolder(Pattern("gar.sys")));
    CMessageBoxScript boxes;
    INT_PTR nResult = AddStyle("Jacket", [&](CDialog* pDlg) {
        CreateSimply(pDlg, "Parka");
        CancelLater(pDlg);
    });
    EXPECT_EQ(nResult, IDCANCEL) << "the dialog stayed open";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to create the new style!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Error");
    EXPECT_FALSE(AfxFileExists(Pattern("6")));
    EXPECT_EQ(IndexValue("Jacket", "Parka"), "<none>");
    EXPECT_EQ(Sum(), 6) << "the number stays handed out";
    EXPECT_EQ(Read("contract.ini").find("Parka"), std::string::npos);
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
    EXPECT_EQ(ChildTexts(Open({"Jacket"})).size(), 4u);
}

TEST_F(StyleCreation, WithTheDriverFileTheCurrentStyleGoesToTheInstallFolder)
{
    SetTestDriverFile(1);
    std::string inPattern = Read("gar.sys");
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) { CreateSimply(pDlg, "Parka"); });
    EXPECT_EQ(AfxTestReadFile(m_tree / "Tavo\\gar.sys"), CurrentStyleFileBytes("Parka", "Jacket"));
    EXPECT_EQ(Read("gar.sys"), inPattern);
}

TEST_F(StyleCreation, ATypeTooLongForTheCurrentStyleFileIsRefused)
{
    const char kLong[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234"; // 31 bytes, from an older type list
    ASSERT_TRUE(WritePrivateProfileString("styles", kLong, "", Pattern("styles.set")));
    Command(ID_REFRESH);
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CMessageBoxScript boxes;
    AddStyle(kLong, [&](CDialog* pDlg) {
        CreateSimply(pDlg, "Parka");
        Press(pDlg, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text,
              "A style name or type of more than 30 bytes (15 Chinese characters) cannot be the current style!");
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

// ---------------------------------------------------------------- the controls

TEST_F(StyleCreation, PatternTypesMoveBetweenTheListsOnce)
{
    BOOL bAddAtStart = TRUE, bDeleteAtStart = TRUE, bAddNew = FALSE, bAddChosen = TRUE, bDelete = FALSE,
         bDeleteAfter = TRUE, bAddAgain = FALSE;
    Texts afterAdds, afterRemove;
    CString name;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        bAddAtStart = Enabled(pDlg, IDC_ADD_PATTERN_TYPE);
        bDeleteAtStart = Enabled(pDlg, IDC_REMOVE_PATTERN_TYPE);
        SelectItem(pDlg, IDC_OFFERED_PATTERN_TYPES, "back");
        bAddNew = Enabled(pDlg, IDC_ADD_PATTERN_TYPE);
        Press(pDlg, IDC_ADD_PATTERN_TYPE);
        SelectItem(pDlg, IDC_OFFERED_PATTERN_TYPES, "back");
        bAddChosen = Enabled(pDlg, IDC_ADD_PATTERN_TYPE);
        Press(pDlg, IDC_ADD_PATTERN_TYPE); // a second time: nothing
        // A double click adds too.
        SelectItem(pDlg, IDC_OFFERED_PATTERN_TYPES, "lining");
        CListBox* pOffered = List(pDlg, IDC_OFFERED_PATTERN_TYPES);
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OFFERED_PATTERN_TYPES, LBN_DBLCLK), (LPARAM)pOffered->m_hWnd);
        afterAdds = Items(List(pDlg, IDC_CHOSEN_PATTERN_TYPES));
        SelectItem(pDlg, IDC_CHOSEN_PATTERN_TYPES, "lining");
        bDelete = Enabled(pDlg, IDC_REMOVE_PATTERN_TYPE);
        Press(pDlg, IDC_REMOVE_PATTERN_TYPE);
        bDeleteAfter = Enabled(pDlg, IDC_REMOVE_PATTERN_TYPE);
        bAddAgain = Enabled(pDlg, IDC_ADD_PATTERN_TYPE) && Items(List(pDlg, IDC_OFFERED_PATTERN_TYPES)).size() == 5;
        afterRemove = Items(List(pDlg, IDC_CHOSEN_PATTERN_TYPES));
        // A click on an existing style copies its name.
        SelectItem(pDlg, IDC_EXISTING_STYLES, "Blazer");
        name = Text(pDlg, IDC_NEW_STYLE_NAME);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_FALSE(bAddAtStart);
    EXPECT_FALSE(bDeleteAtStart);
    EXPECT_TRUE(bAddNew);
    EXPECT_FALSE(bAddChosen);
    EXPECT_EQ(afterAdds, (Texts{"back", "lining"}));
    EXPECT_TRUE(bDelete);
    EXPECT_FALSE(bDeleteAfter);
    EXPECT_TRUE(bAddAgain) << "lining is selected on the left and chosen no more";
    EXPECT_EQ(afterRemove, (Texts{"back"}));
    EXPECT_EQ(name, "Blazer");
    EXPECT_FALSE(AfxFileExists(Pattern("6")));
}

TEST_F(StyleCreation, TheDrawingFollowsItsKindAndTheCheckBox)
{
    ASSERT_TRUE(AfxCreateFolder(m_tree / "Des\\style\\1"));
    ASSERT_TRUE(AfxCreateFolder(m_tree / "Des\\style\\1\\C001"));
    ASSERT_TRUE(AfxCreateFolder(m_tree / "Des\\style\\1\\.hidden"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Des\\style\\1\\notes.txt", "x"));
    Texts kinds, drawings;
    BOOL bKindsWhileCleared = TRUE;
    CMessageBoxScript boxes;
    AddStyle("Jacket", [&](CDialog* pDlg) {
        kinds = Items(Combo(pDlg, IDC_DRAWING_KIND));
        ChooseInCombo(pDlg, IDC_DRAWING_KIND, 1);
        drawings = Items(Combo(pDlg, IDC_DRAWING));
        pDlg->CheckDlgButton(IDC_WANT_DRAWING, BST_UNCHECKED);
        Click(pDlg, IDC_WANT_DRAWING);
        bKindsWhileCleared = Enabled(pDlg, IDC_DRAWING_KIND);
        pDlg->CheckDlgButton(IDC_WANT_DRAWING, BST_CHECKED);
        Click(pDlg, IDC_WANT_DRAWING);
        CreateSimply(pDlg, "Parka");
    });
    EXPECT_EQ(kinds, (Texts{"上衣", "大衣"}));
    EXPECT_EQ(drawings, (Texts{"C001"})) << "folders only, none beginning with a dot";
    EXPECT_FALSE(bKindsWhileCleared);
    EXPECT_EQ(IndexValue("Jacket", "Parka"), "6,Des\\style\\1\\C001\\style.bmp") << "ticked again: the drawing shown";

    // A kind without drawings stores none.
    AddStyle("Jacket", [&](CDialog* pDlg) {
        AfxTestRemoveTree(m_tree / "Des\\style\\1\\C001");
        ChooseInCombo(pDlg, IDC_DRAWING_KIND, 1);
        CreateSimply(pDlg, "Anorak");
    });
    EXPECT_EQ(IndexValue("Jacket", "Anorak"), "7,");
}

// ---------------------------------------------------------------- the commands and the steps

TEST_F(StyleCreation, AddStyleDeleteStyleAndTheStepsHaveHandlers)
{
    for (UINT nID : {ID_ADD_STYLE, ID_DELETE_STYLE, ID_ADD_STYLE_ORDERLY}) {
        AFX_CMDHANDLERINFO info = {nullptr, nullptr};
        EXPECT_TRUE(m_pFrame->OnCmdMsg(nID, (int)CN_COMMAND, nullptr, &info)) << nID;
    }
}

TEST_F(StyleCreation, TheStepsRunTheirCommandsWithTheStepsDialogDisabled)
{
    std::vector<CString> captions;
    std::vector<BOOL> stepsEnabled;
    BOOL bDeleteEnabled = TRUE;
    HWND hSteps = nullptr;
    auto nested = [&](CDialog* pDlg) {
        CString caption;
        pDlg->GetWindowText(caption);
        if (pDlg->GetDlgItem(IDC_NEW_STYLE_NAME) != nullptr)
            caption += " (105)";
        captions.push_back(caption);
        stepsEnabled.push_back(::IsWindowEnabled(hSteps));
        Press(pDlg, IDCANCEL);
    };
    AfxSetDialogTestHook([&](CDialog* pSteps) {
        hSteps = pSteps->m_hWnd;
        pSteps->GetWindowText(*(captions.emplace(captions.end())));
        bDeleteEnabled = Enabled(pSteps, IDC_STEP_DELETE);
        for (UINT nID : {IDC_STEP_SET_SIZES, IDC_STEP_TYPES, IDC_STEP_CREATE}) {
            AfxSetDialogTestHook(nested);
            Click(pSteps, nID);
        }
        Click(pSteps, IDC_STEP_SPEC_TABLE);
        stepsEnabled.push_back(pSteps->IsWindowEnabled());
        Press(pSteps, IDOK);
    });
    Tree().SelectItem(Child(Tree().GetRootItem(), "Jacket"));
    Command(ID_ADD_STYLE_ORDERLY);
    EXPECT_EQ(captions, (Texts{"Create New Style", "Set Sizes", "Style Type", "Create New Style (105)"}));
    EXPECT_EQ(stepsEnabled, (std::vector<BOOL>{FALSE, FALSE, FALSE, TRUE}));
    EXPECT_FALSE(bDeleteEnabled);
    EXPECT_EQ(StandInCommand(m_tree), "女装,连衣裙,") << "Set Spec Table: the current style";
    EXPECT_EQ(m_pFrame->GetActiveView(), m_pFrame->GetLeftView());
}

TEST_F(StyleCreation, FromTheStepsANewStyleGetsItsSpecTable)
{
    CMessageBoxScript boxes;
    AfxSetDialogTestHook([&](CDialog* pSteps) {
        AfxSetDialogTestHook([&](CDialog* pDlg) { CreateSimply(pDlg, "Parka"); });
        Click(pSteps, IDC_STEP_CREATE);
        Click(pSteps, IDC_STEP_SPEC_TABLE);
        Press(pSteps, IDOK);
    });
    HTREEITEM hJacket = Child(Tree().GetRootItem(), "Jacket");
    Tree().SelectItem(hJacket);
    Tree().ContextMenuOf(hJacket);
    Command(ID_ADD_STYLE_ORDERLY);
    EXPECT_EQ(IndexValue("Jacket", "Parka").Left(2), "6,");
    EXPECT_EQ(StandInCommand(m_tree), "Jacket,Parka,");
}

} // namespace
