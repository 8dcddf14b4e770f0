// Deleting styles with dialog 115 from a style's command 112, in the frame made by the
// program's document template.
#include "FrameFixture.h"
#include "core/CurrentStyleFile.h"
#include "dialogs/DeleteStyleDlg.h"

#include <algorithm>
#include <functional>

namespace {

const char kWarningTitle[] = "Warning(Revor evarevoziz evavod Ver6.5)";

class StyleDeletion : public FrameTest {
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        MorvaneProfile().m_strUserName = "demo";
    }
    void TearDown() override
    {
        MorvaneProfile().m_strUserName.Empty();
        FrameTest::TearDown();
    }

    CString Pattern(LPCTSTR lpszRelative) const { return m_tree.Pattern(lpszRelative); }
    std::string Read(LPCTSTR lpszRelative) const { return AfxTestReadFile(Pattern(lpszRelative)); }
    BOOL HasKey(LPCTSTR lpszFile, LPCTSTR lpszSection, LPCTSTR lpszKey) const
    {
        char value[64];
        GetPrivateProfileString(lpszSection, lpszKey, "\x01", value, sizeof value, Pattern(lpszFile));
        return value[0] != '\x01';
    }

    // Command 112 on the node; the hook drives the dialog.
    void DeleteStyle(HTREEITEM hSelected, const std::function<void(CDialog*)>& fnHook)
    {
        Tree().SelectItem(hSelected);
        AfxSetDialogTestHook(fnHook);
        Command(ID_DELETE_STYLE);
    }
    HTREEITEM StyleNode(LPCTSTR lpszType, LPCTSTR lpszNode) { return Child(Open({lpszType}), lpszNode); }

    static CListBox* Styles(CDialog* pDlg) { return static_cast<CListBox*>(pDlg->GetDlgItem(IDC_DELETE_STYLES)); }
    static CComboBox* Types(CDialog* pDlg) { return static_cast<CComboBox*>(pDlg->GetDlgItem(IDC_DELETE_TYPES)); }
    static Texts Listed(CDialog* pDlg)
    {
        Texts texts;
        for (int i = 0; i < Styles(pDlg)->GetCount(); ++i) {
            CString s;
            Styles(pDlg)->GetText(i, s);
            texts.push_back(s);
        }
        return texts;
    }
    static CString TypeShown(CDialog* pDlg)
    {
        CString s;
        int n = Types(pDlg)->GetCurSel();
        if (n >= 0)
            Types(pDlg)->GetLBText(n, s);
        return s;
    }
    static void ChooseStyle(CDialog* pDlg, LPCTSTR lpszStyle)
    {
        CListBox* pList = Styles(pDlg);
        pList->SetCurSel(pList->FindStringExact(-1, lpszStyle));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DELETE_STYLES, LBN_SELCHANGE), (LPARAM)pList->m_hWnd);
    }
    static void Mark(CDialog* pDlg, LPCTSTR lpszStyle)
    {
        ChooseStyle(pDlg, lpszStyle);
        Press(pDlg, IDC_MARK_STYLE);
    }
    static void ChooseType(CDialog* pDlg, LPCTSTR lpszType)
    {
        CComboBox* pCombo = Types(pDlg);
        pCombo->SetCurSel(pCombo->FindStringExact(-1, lpszType));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DELETE_TYPES, CBN_SELCHANGE), (LPARAM)pCombo->m_hWnd);
    }
    // Every file and folder of the tree but the style index.
    std::vector<CString> AllButTheIndex() const
    {
        std::vector<CString> listing = FolderListing(m_tree / "Tavo");
        listing.erase(std::remove_if(listing.begin(), listing.end(),
                                     [](const CString& s) { return s.Left(14) == "pat0\\style.set"; }),
                      listing.end());
        return listing;
    }
};

TEST_F(StyleDeletion, ConfirmExitDeletesBlazerWithItsFolderKeyContractAndLogEntriesAndNode)
{
    std::string buyers = Read("buyers.ini"), buyer = Read("buyer.ini");
    CMessageBoxScript boxes;
    CString field, type, count;
    Texts listed, types;
    BOOL bMark = TRUE;
    DeleteStyle(StyleNode("Jacket", "Blazer(CM)"), [&](CDialog* pDlg) {
        field = Text(pDlg, IDC_DELETED_STYLE);
        type = TypeShown(pDlg);
        count = Text(pDlg, IDC_DELETE_COUNT);
        listed = Listed(pDlg);
        bMark = Enabled(pDlg, IDC_MARK_STYLE);
        for (int i = 0; i < Types(pDlg)->GetCount(); ++i) {
            CString s;
            Types(pDlg)->GetLBText(i, s);
            types.push_back(s);
        }
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(field, "Blazer");
    EXPECT_EQ(type, "Jacket");
    EXPECT_EQ(count, "3");
    EXPECT_EQ(listed, (Texts{"Coat", "Blazer", "Sample"}));
    EXPECT_FALSE(bMark);
    EXPECT_EQ(types.size(), 4u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Succeed to delete the style");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");

    EXPECT_FALSE(AfxFileExists(Pattern("3")));
    EXPECT_FALSE(HasKey("style.set", "Jacket", "Blazer"));
    EXPECT_TRUE(HasKey("style.set", "Jacket", "Coat"));
    EXPECT_EQ(GetPrivateProfileInt("Set", "Sum", -1, Pattern("style.set")), 5u) << "numbers are never reused";
    EXPECT_FALSE(HasKey("contract.ini", "K-01", "Blazer"));
    EXPECT_TRUE(HasKey("contract.ini", "K-01", "Coat"));
    EXPECT_FALSE(HasKey("opcode.ini", "demo", "Blazer"));
    EXPECT_TRUE(HasKey("opcode.ini", "demo", "Coat"));
    EXPECT_EQ(Read("buyers.ini"), buyers);
    EXPECT_EQ(Read("buyer.ini"), buyer);

    HTREEITEM hJacket = Child(Tree().GetRootItem(), "Jacket");
    EXPECT_EQ(ChildTexts(hJacket), (Texts{"CoatMarker", "Coat(IN)", "Sample(CM)"}));
    EXPECT_EQ(Tree().GetSelectedItem(), hJacket);
    EXPECT_EQ(Column(0), (Texts{"CoatMarker", "Coat(IN)", "Sample(CM)"})) << "the list shows the type";
    EXPECT_EQ(m_pFrame->GetActiveView(), (CView*)m_pFrame->GetListView());
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
}

TEST_F(StyleDeletion, TheFieldDecidesWhichStyleGoes)
{
    CMessageBoxScript boxes;
    DeleteStyle(StyleNode("Jacket", "Blazer(CM)"), [&](CDialog* pDlg) {
        ChooseStyle(pDlg, "Sample");
        Press(pDlg, IDOK);
    });
    EXPECT_FALSE(HasKey("style.set", "Jacket", "Sample"));
    EXPECT_FALSE(AfxFileExists(Pattern("4")));
    EXPECT_TRUE(HasKey("style.set", "Jacket", "Blazer"));
    EXPECT_TRUE(AfxFileExists(Pattern("3\\ban.nam")));
    EXPECT_EQ(ChildTexts(Child(Tree().GetRootItem(), "Jacket")), (Texts{"CoatMarker", "Coat(IN)", "Blazer(CM)"}))
        << "the node of the style that went";
    ASSERT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(StyleDeletion, MarkedStylesGoWhenAnotherTypeIsChosenAndTheNextMarksStartAnew)
{
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Texts afterMarks, afterChange;
    CString countAfterMarks, fieldAfterMarks, fieldAfterChange;
    DeleteStyle(StyleNode("Jacket", "Coat(IN)"), [&](CDialog* pDlg) {
        Mark(pDlg, "Coat");
        Mark(pDlg, "Sample");
        afterMarks = Listed(pDlg);
        countAfterMarks = Text(pDlg, IDC_DELETE_COUNT);
        fieldAfterMarks = Text(pDlg, IDC_DELETED_STYLE);
        ChooseType(pDlg, "男装");
        afterChange = Listed(pDlg);
        fieldAfterChange = Text(pDlg, IDC_DELETED_STYLE);
        Mark(pDlg, "西服01");
        Press(pDlg, IDCANCEL); // its mark goes with the dialog
    });
    EXPECT_EQ(afterMarks, (Texts{"Blazer"}));
    EXPECT_EQ(countAfterMarks, "1");
    EXPECT_EQ(fieldAfterMarks, "");
    EXPECT_EQ(afterChange, (Texts{"西服01"}));
    EXPECT_EQ(fieldAfterChange, "西服01");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Sure to delete the style?");
    EXPECT_EQ(boxes.Boxes()[0].type & (MB_TYPEMASK | MB_ICONMASK), (UINT)(MB_OKCANCEL | MB_ICONQUESTION));
    for (LPCTSTR style : {"Coat", "Sample"})
        EXPECT_FALSE(HasKey("style.set", "Jacket", style)) << style;
    EXPECT_FALSE(AfxFileExists(Pattern("2")));
    EXPECT_FALSE(AfxFileExists(Pattern("4")));
    EXPECT_FALSE(HasKey("contract.ini", "K-01", "Coat"));
    EXPECT_TRUE(HasKey("style.set", "Jacket", "Blazer"));
    EXPECT_TRUE(HasKey("style.set", "男装", "西服01"));
    EXPECT_TRUE(AfxFileExists(Pattern("5\\ban.nam")));
    EXPECT_EQ(ChildTexts(Child(Tree().GetRootItem(), "Jacket")), (Texts{"CoatMarker", "Blazer(CM)"}));
}

TEST_F(StyleDeletion, AMarkKeptAfterCancelGoesUnderItsOwnType)
{
    // Another Coat, of 男装, in a contract of its own.
    ASSERT_TRUE(WritePrivateProfileString("男装", "Coat", "9,", Pattern("style.set")));
    ASSERT_TRUE(AfxCreateFolder(Pattern("9")));
    ASSERT_TRUE(AfxTestWriteFile(Pattern("9\\ban.nam"), std::string("front\0\r", 7)));
    ASSERT_TRUE(WritePrivateProfileString("Acme", "K-09", "9", Pattern("buyer.ini")));
    ASSERT_TRUE(WritePrivateProfileString("K-09", "Coat", "男装", Pattern("contract.ini")));
    CMessageBoxScript boxes;
    boxes.Answer(IDCANCEL);
    boxes.Answer(IDOK);
    BOOL bCancelEnabled = TRUE;
    Texts shown;
    DeleteStyle(StyleNode("Jacket", "Coat(IN)"), [&](CDialog* pDlg) {
        Mark(pDlg, "Coat");
        ChooseType(pDlg, "男装");
        bCancelEnabled = Enabled(pDlg, IDCANCEL);
        shown = Listed(pDlg);
        ChooseType(pDlg, "女装");
        pDlg->SendMessage(WM_CLOSE);
    });
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_FALSE(bCancelEnabled);
    EXPECT_EQ(shown, (Texts{"西服01", "Coat"}));
    EXPECT_FALSE(HasKey("style.set", "Jacket", "Coat"));
    EXPECT_FALSE(AfxFileExists(Pattern("2")));
    EXPECT_FALSE(HasKey("contract.ini", "K-01", "Coat"));
    EXPECT_TRUE(HasKey("style.set", "男装", "Coat")) << "the Coat of the type shown at the change stays";
    EXPECT_TRUE(AfxFileExists(Pattern("9\\ban.nam")));
    EXPECT_TRUE(HasKey("contract.ini", "K-09", "Coat")) << "its contract lists it under 男装";
    EXPECT_TRUE(HasKey("style.set", "女装", "连衣裙"));
}

TEST_F(StyleDeletion, AnEmptyFieldDeletesNothingAndRemovesNoNode)
{
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    CMessageBoxScript boxes;
    CString field = "x";
    DeleteStyle(StyleNode("Jacket", "Blazer(CM)"), [&](CDialog* pDlg) {
        Mark(pDlg, "Blazer");
        field = Text(pDlg, IDC_DELETED_STYLE);
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(field, "");
    EXPECT_TRUE(boxes.Boxes().empty()) << "no success shown";
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before) << "marks go only at a change of type";
    EXPECT_NE(Child(Child(Tree().GetRootItem(), "Jacket"), "Blazer(CM)"), nullptr);
}

struct FolderlessValue {
    const char* name;
    const char* value;
};

class FolderlessValues : public StyleDeletion, public ::testing::WithParamInterface<FolderlessValue> {};

TEST_P(FolderlessValues, RemoveTheKeyAndNoFolder)
{
    ASSERT_TRUE(WritePrivateProfileString("Jacket", "Bad", GetParam().value, Pattern("style.set")));
    Command(ID_REFRESH);
    std::vector<CString> before = AllButTheIndex();
    CMessageBoxScript boxes;
    DeleteStyle(StyleNode("Jacket", "Bad(CM)"), [&](CDialog* pDlg) { Press(pDlg, IDOK); });
    EXPECT_FALSE(HasKey("style.set", "Jacket", "Bad"));
    EXPECT_EQ(AllButTheIndex(), before);
    EXPECT_TRUE(AfxFileExists(m_tree / "Des\\style\\0\\J001\\style.bmp"));
}

INSTANTIATE_TEST_SUITE_P(Values, FolderlessValues,
                         ::testing::Values(FolderlessValue{"CommaAlone", ","},
                                           FolderlessValue{"DrawingAlone", ",Des\\style\\0\\J001\\style.bmp"},
                                           FolderlessValue{"Empty", ""},
                                           FolderlessValue{"UpAndAway", "..\\..\\Des,"}),
                         [](const ::testing::TestParamInfo<FolderlessValue>& info) { return std::string(info.param.name); });

TEST_F(StyleDeletion, RemovingTheFolderFollowsNoLink)
{
    ASSERT_TRUE(AfxCreateFolder(m_tree / "outside"));
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "outside\\keep.txt", "mine"));
    CTestLink link(m_tree / "outside", Pattern("3\\outside"));
    ASSERT_TRUE(link.Made());
    CMessageBoxScript boxes;
    DeleteStyle(StyleNode("Jacket", "Blazer(CM)"), [&](CDialog* pDlg) { Press(pDlg, IDOK); });
    EXPECT_EQ(AfxTestReadFile(m_tree / "outside\\keep.txt"), "mine");
    EXPECT_FALSE(AfxFileExists(Pattern("3\\ban.nam")));
    EXPECT_FALSE(HasKey("style.set", "Jacket", "Blazer"));
}

TEST_F(StyleDeletion, DeletingTheCurrentStyleEmptiesItInMemoryOnly)
{
    std::string current = Read("gar.sys");
    CMessageBoxScript boxes;
    DeleteStyle(StyleNode("女装", "连衣裙(CM)"), [&](CDialog* pDlg) { Press(pDlg, IDOK); });
    EXPECT_FALSE(AfxFileExists(Pattern("1")));
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "");
    EXPECT_EQ(MorvaneProfile().m_strStyleType, "");
    EXPECT_EQ(Read("gar.sys"), current);
}

TEST_F(StyleDeletion, ATypeTheListLacksSaysNoStyle)
{
    HTREEITEM hCoat = StyleNode("Jacket", "Coat(IN)");
    ASSERT_TRUE(WritePrivateProfileString("styles", "Jacket", nullptr, Pattern("styles.set")));
    CMessageBoxScript boxes;
    CString field, count, type = "x";
    Texts listed{"x"};
    DeleteStyle(hCoat, [&](CDialog* pDlg) {
        field = Text(pDlg, IDC_DELETED_STYLE);
        count = Text(pDlg, IDC_DELETE_COUNT);
        type = TypeShown(pDlg);
        listed = Listed(pDlg);
        Press(pDlg, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "No Style!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Info(Revor evarevoziz evavod Ver6.5)");
    EXPECT_EQ(field, "Coat");
    EXPECT_EQ(count, "0");
    EXPECT_EQ(type, "");
    EXPECT_TRUE(listed.empty());
}

TEST_F(StyleDeletion, WithoutTheTypeListCancelLeavesTheListsEmpty)
{
    HTREEITEM hCoat = StyleNode("Jacket", "Coat(IN)");
    AfxDeleteFile(Pattern("Styles.set"));
    CMessageBoxScript boxes;
    int nTypes = -1;
    Texts listed{"x"};
    DeleteStyle(hCoat, [&](CDialog* pDlg) {
        nTypes = Types(pDlg)->GetCount();
        listed = Listed(pDlg);
        Press(pDlg, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, Pattern("Styles.set") + " Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, kWarningTitle);
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_RETRYCANCEL);
    EXPECT_EQ(nTypes, 0);
    EXPECT_TRUE(listed.empty());
    EXPECT_TRUE(HasKey("style.set", "Jacket", "Coat"));
}

TEST_F(StyleDeletion, ANodeThatIsNoStyleOpensEmptyAndDeletesNothing)
{
    HTREEITEM hCoat = StyleNode("Jacket", "Coat(IN)");
    Tree().Expand(hCoat, TVE_EXPAND);
    std::vector<CString> before = FolderListing(m_tree / "Tavo");
    for (HTREEITEM hItem : {Tree().GetRootItem(), Child(Child(hCoat, "front"), "S")}) {
        CMessageBoxScript boxes;
        CString field = "x";
        int nTypes = -1;
        DeleteStyle(hItem, [&](CDialog* pDlg) {
            field = Text(pDlg, IDC_DELETED_STYLE);
            nTypes = Types(pDlg)->GetCount();
            Press(pDlg, IDOK);
        });
        EXPECT_EQ(field, "");
        EXPECT_EQ(nTypes, 0);
        EXPECT_TRUE(boxes.Boxes().empty());
    }
    EXPECT_EQ(FolderListing(m_tree / "Tavo"), before);
}

} // namespace
