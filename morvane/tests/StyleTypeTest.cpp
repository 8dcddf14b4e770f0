// The style type dialogs in the frame made by the program's document template: dialog 136
// from the root's command 109, dialog 143 as the steps dialog will run it.
#include "FrameFixture.h"
#include "database/StyleFiles.h"
#include "dialogs/StyleTypeDlg.h"

#include <algorithm>
#include <functional>

namespace {

const char kForbiddenTypeText[] = "Nonicet characters include this \n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —";

class StyleTypes : public FrameTest {
protected:
    CString TypesFile() const { return m_tree.Pattern("Styles.set"); }
    CString IndexFile() const { return m_tree.Pattern("style.set"); }
    std::string TypesBytes() const { return AfxTestReadFile(TypesFile()); }
    // The demo tree's type list.
    static std::string DemoTypes() { return "[styles]\r\n女装=\r\nJacket=\r\n男装=\r\n童装=\r\n"; }

    // ---- dialog 136
    // Command 109 on the root with the name typed and OK pressed; fnAfter sees the dialog
    // after OK (it is still open when the name was refused) and ends it when needed.
    void AddType(LPCTSTR lpszName, const std::function<void(CDialog*)>& fnAfter = nullptr)
    {
        Tree().SelectItem(Tree().GetRootItem());
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            static_cast<CEdit*>(pDlg->GetDlgItem(IDC_TYPE_NAME))->ReplaceSel(lpszName);
            Press(pDlg, IDOK);
            if (fnAfter)
                fnAfter(pDlg);
        });
        Command(ID_ADD_TYPES);
    }

    // ---- dialog 143
    INT_PTR RunTypes(const std::function<void(CStyleTypeDlg*)>& fnHook)
    {
        AfxSetDialogTestHook([&](CDialog* pDlg) { fnHook(static_cast<CStyleTypeDlg*>(pDlg)); });
        CStyleTypeDlg dlg(m_pFrame);
        return dlg.DoModal();
    }
    static Texts Entries(CStyleTypeDlg* pDlg)
    {
        Texts texts;
        for (int i = 0; i < pDlg->m_comboTypes.GetCount(); ++i) {
            CString s;
            pDlg->m_comboTypes.GetLBText(i, s);
            texts.push_back(s);
        }
        return texts;
    }
    static CString Selected(CStyleTypeDlg* pDlg)
    {
        int n = pDlg->m_comboTypes.GetCurSel();
        CString s;
        if (n >= 0)
            pDlg->m_comboTypes.GetLBText(n, s);
        return s;
    }
    static void Choose(CStyleTypeDlg* pDlg, LPCTSTR lpszType)
    {
        CComboBox& combo = pDlg->m_comboTypes;
        combo.SetCurSel(combo.FindStringExact(-1, lpszType));
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_TYPE_LIST, CBN_SELCHANGE), (LPARAM)combo.m_hWnd);
    }
    static void DeleteType(CStyleTypeDlg* pDlg, LPCTSTR lpszType)
    {
        Choose(pDlg, lpszType);
        Press(pDlg, IDC_DELETE_TYPE);
    }
    // Typing over the text of the list's edit field; the list reports the change itself.
    static void TypeInList(CStyleTypeDlg* pDlg, LPCTSTR lpszText)
    {
        COMBOBOXINFO info = {};
        info.cbSize = sizeof info;
        ASSERT_TRUE(::GetComboBoxInfo(pDlg->m_comboTypes.m_hWnd, &info));
        CEdit* pEdit = static_cast<CEdit*>(CWnd::FromHandle(info.hwndItem));
        pEdit->SetSel(0, -1);
        pEdit->ReplaceSel(lpszText);
    }
    BOOL HasKey(LPCTSTR lpszSection, LPCTSTR lpszKey, LPCTSTR lpszFile) const
    {
        char value[64];
        return GetPrivateProfileString(lpszSection, lpszKey, "\x01", value, sizeof value, lpszFile) != 1 ||
               value[0] != '\x01';
    }
};

// ---------------------------------------------------------------- dialog 136

TEST_F(StyleTypes, AddTypesAppendsTheTypeAndPutsItsNodeSortedUnderTheRoot)
{
    CMessageBoxScript boxes;
    AddType("Dress");
    EXPECT_EQ(TypesBytes(), DemoTypes() + "Dress=\r\n");
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Succeed to add style type!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Prompt");
    HTREEITEM hRoot = Tree().GetRootItem();
    EXPECT_EQ(ChildTexts(hRoot), (Texts{"Dress", "女装", "Jacket", "男装", "童装"}));
    HTREEITEM hDress = Child(hRoot, "Dress");
    EXPECT_EQ(Tree().NodeKind(hDress), kNodeStyleType);
    EXPECT_EQ(Image(hDress), kImageStyleType);
    EXPECT_EQ(m_pFrame->GetActiveView(), m_pFrame->GetLeftView());
}

struct RefusedType {
    const char* name;
    const char* text;
    const char* box;     // text of the box, null for none
    const char* caption;
};

class RefusedTypes : public StyleTypes, public ::testing::WithParamInterface<RefusedType> {};

TEST_P(RefusedTypes, AreRefusedAndTheDialogStaysOpen)
{
    const RefusedType& c = GetParam();
    CMessageBoxScript boxes;
    BOOL bOpen = FALSE;
    AddType(c.text, [&](CDialog* pDlg) {
        bOpen = ::IsWindow(pDlg->m_hWnd) && Text(pDlg, IDC_TYPE_NAME) == c.text;
        Press(pDlg, IDCANCEL);
    });
    EXPECT_TRUE(bOpen);
    EXPECT_EQ(TypesBytes(), DemoTypes());
    EXPECT_EQ(ChildTexts(Tree().GetRootItem()).size(), 4u);
    if (c.box == nullptr) {
        EXPECT_TRUE(boxes.Boxes().empty());
        return;
    }
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.box);
    EXPECT_EQ(boxes.Boxes()[0].caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedTypes,
    ::testing::Values(
        RefusedType{"Existing", "Jacket", "This style type name already exist!", "Prompt"},
        RefusedType{"ExistingInOtherCase", "JACKET", "This style type name already exist!", "Prompt"},
        RefusedType{"ExistingChinese", "童装", "This style type name already exist!", "Prompt"},
        RefusedType{"Blank", "A B", kForbiddenTypeText, "There are nonlicet characters in the style type"},
        RefusedType{"FullWidthComma", "童装，", kForbiddenTypeText, "There are nonlicet characters in the style type"},
        RefusedType{"Empty", "", nullptr, nullptr}),
    [](const ::testing::TestParamInfo<RefusedType>& info) { return std::string(info.param.name); });

TEST_F(StyleTypes, ATypeNameTakesThirtyBytes)
{
    CMessageBoxScript boxes;
    AddType("一二三四五六七八九十一二三四五六七八");
    EXPECT_EQ(TypesBytes(), DemoTypes() + "一二三四五六七八九十一二三四五=\r\n") << "15 characters are 30 bytes";
}

TEST_F(StyleTypes, WithoutAStyleTypeFileCancelGoesOnAndTheWriteMakesIt)
{
    AfxDeleteFile(TypesFile());
    CMessageBoxScript boxes; // Cancel, then OK for the success box
    AddType("Dress");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, TypesFile() + " Can't find!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_RETRYCANCEL);
    EXPECT_EQ(boxes.Boxes()[1].text, "Succeed to add style type!");
    EXPECT_EQ(TypesBytes(), "[styles]\r\nDress=\r\n");
}

// ---------------------------------------------------------------- dialog 143

TEST_F(StyleTypes, TheTypeDialogListsTheTypesAndLeavesTheCurrentTypeAloneUntilSelectExit)
{
    MorvaneArchiver().m_nTypeChoice = 1;
    CString count, selected, button;
    Texts entries;
    BOOL bAdd = TRUE, bDelete = FALSE, bReturn = TRUE;
    INT_PTR nResult = RunTypes([&](CStyleTypeDlg* pDlg) {
        count = Text(pDlg, IDC_TYPE_COUNT);
        entries = Entries(pDlg);
        selected = Selected(pDlg);
        button = Text(pDlg, IDOK);
        bAdd = Enabled(pDlg, IDC_ADD_TYPE);
        bDelete = Enabled(pDlg, IDC_DELETE_TYPE);
        bReturn = Enabled(pDlg, IDC_RETURN_DELETE);
        Choose(pDlg, "男装");
        Press(pDlg, IDCANCEL); // Escape
    });
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(count, "4");
    EXPECT_EQ(entries.size(), 4u);
    EXPECT_EQ(selected, "女装") << "the current style type";
    EXPECT_EQ(button, "Select Exit");
    EXPECT_FALSE(bAdd);
    EXPECT_TRUE(bDelete);
    EXPECT_FALSE(bReturn);
    EXPECT_EQ(MorvaneArchiver().m_nTypeChoice, 0) << "opening clears the type choice";
    EXPECT_EQ(MorvaneProfile().m_strStyleType, "女装");
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");

    // A current type the list lacks: the first entry is selected, and closing changes nothing.
    MorvaneProfile().m_strStyleType = "外套";
    nResult = RunTypes([&](CStyleTypeDlg* pDlg) {
        selected = Selected(pDlg);
        pDlg->SendMessage(WM_CLOSE);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(selected, entries[0]);
    EXPECT_EQ(MorvaneProfile().m_strStyleType, "外套");
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "连衣裙");
}

TEST_F(StyleTypes, SelectExitMakesTheTypeCurrentAndRefreshesTheTree)
{
    INT_PTR nResult = RunTypes([&](CStyleTypeDlg* pDlg) {
        Choose(pDlg, "男装");
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(MorvaneProfile().m_strStyleType, "男装");
    EXPECT_EQ(MorvaneProfile().m_strStyleName, "");
    EXPECT_EQ(MorvaneArchiver().m_nTypeChoice, 1);
    HTREEITEM hRoot = Tree().GetRootItem();
    Tree().Expand(Child(hRoot, "男装"), TVE_EXPAND);
    EXPECT_EQ(Image(Child(hRoot, "男装")), kImageCurrent);
    EXPECT_EQ(Image(Child(hRoot, "女装")), kImageStyleType);
    EXPECT_EQ(m_pFrame->GetActiveView(), (CView*)m_pFrame->GetListView());
}

TEST_F(StyleTypes, DeleteRemovesAnEmptyTypeAndRefusesOneWithStyles)
{
    // An empty section of the type in the index goes with it.
    ASSERT_TRUE(WritePrivateProfileString("童装", "x", "", IndexFile()));
    ASSERT_TRUE(WritePrivateProfileString("童装", "x", nullptr, IndexFile()));
    ASSERT_NE(AfxTestReadFile(IndexFile()).find("[童装]"), std::string::npos);
    CMessageBoxScript boxes;
    Texts after;
    CString count;
    BOOL bReturn = FALSE, bSelect = TRUE;
    RunTypes([&](CStyleTypeDlg* pDlg) {
        DeleteType(pDlg, "Jacket");
        DeleteType(pDlg, "童装");
        after = Entries(pDlg);
        count = Text(pDlg, IDC_TYPE_COUNT);
        bReturn = Enabled(pDlg, IDC_RETURN_DELETE);
        bSelect = Enabled(pDlg, IDOK);
        Press(pDlg, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Can't delete this type!\nPLS delete all styles in this type first!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(std::count(after.begin(), after.end(), CString("童装")), 0);
    EXPECT_EQ(count, "3");
    EXPECT_TRUE(bReturn);
    EXPECT_FALSE(bSelect);
    EXPECT_EQ(TypesBytes(), "[styles]\r\n女装=\r\nJacket=\r\n男装=\r\n");
    EXPECT_EQ(AfxTestReadFile(IndexFile()).find("[童装]"), std::string::npos);
    EXPECT_TRUE(HasKey("Jacket", "Coat", IndexFile())) << "the refused type keeps its styles";
}

TEST_F(StyleTypes, TwoDeletionsAreTakenBackInReverseOrder)
{
    ASSERT_TRUE(WritePrivateProfileString("styles", "外套", "", TypesFile()));
    Texts afterDelete, afterFirst, afterSecond;
    BOOL bAfterFirst = FALSE, bAfterSecond = TRUE;
    RunTypes([&](CStyleTypeDlg* pDlg) {
        DeleteType(pDlg, "童装");
        DeleteType(pDlg, "外套");
        afterDelete = Entries(pDlg);
        Press(pDlg, IDC_RETURN_DELETE);
        afterFirst = Entries(pDlg);
        bAfterFirst = Enabled(pDlg, IDC_RETURN_DELETE);
        Press(pDlg, IDC_RETURN_DELETE);
        afterSecond = Entries(pDlg);
        bAfterSecond = Enabled(pDlg, IDC_RETURN_DELETE);
        Press(pDlg, IDC_RETURN_DELETE); // nothing left to take back
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(afterDelete.size(), 3u);
    EXPECT_EQ(afterFirst.size(), 4u);
    EXPECT_NE(std::find(afterFirst.begin(), afterFirst.end(), CString("外套")), afterFirst.end()) << "the last deleted first";
    EXPECT_EQ(afterSecond.size(), 5u);
    EXPECT_TRUE(bAfterFirst);
    EXPECT_FALSE(bAfterSecond);
    for (LPCTSTR type : {"女装", "Jacket", "男装", "童装", "外套"})
        EXPECT_TRUE(HasKey("styles", type, TypesFile())) << type;
}

TEST_F(StyleTypes, DeletingTheLastTypeRenamesTheButtonClose)
{
    ASSERT_TRUE(AfxTestWriteFile(TypesFile(), "[styles]\r\n童装=\r\n"));
    CString button;
    BOOL bEnabled = FALSE;
    Texts back;
    INT_PTR nResult = RunTypes([&](CStyleTypeDlg* pDlg) {
        Press(pDlg, IDC_DELETE_TYPE);
        button = Text(pDlg, IDOK);
        bEnabled = Enabled(pDlg, IDOK);
        Press(pDlg, IDC_RETURN_DELETE);
        back = Entries(pDlg);
        Press(pDlg, IDOK); // nothing selected: Cancel
    });
    EXPECT_EQ(button, "Close");
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ(back, Texts{"童装"});
    EXPECT_EQ(nResult, IDCANCEL);
    EXPECT_EQ(TypesBytes(), "[styles]\r\n童装=\r\n");
    EXPECT_EQ(MorvaneProfile().m_strStyleType, "女装");
}

TEST_F(StyleTypes, AddTypesChecksTheNameAndAppendsItsNodeToTheRoot)
{
    CMessageBoxScript boxes;
    BOOL bAddForExisting = TRUE, bAddForNew = FALSE, bSelectWhileTyping = TRUE;
    CString button, count;
    RunTypes([&](CStyleTypeDlg* pDlg) {
        TypeInList(pDlg, "jacket");
        bAddForExisting = Enabled(pDlg, IDC_ADD_TYPE);
        Press(pDlg, IDC_ADD_TYPE); // listed in another case: nothing
        TypeInList(pDlg, "A B");
        Press(pDlg, IDC_ADD_TYPE); // forbidden
        TypeInList(pDlg, "Dress");
        bAddForNew = Enabled(pDlg, IDC_ADD_TYPE);
        bSelectWhileTyping = Enabled(pDlg, IDOK);
        Press(pDlg, IDC_ADD_TYPE);
        button = Text(pDlg, IDOK);
        count = Text(pDlg, IDC_TYPE_COUNT);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_FALSE(bAddForExisting);
    EXPECT_TRUE(bAddForNew);
    EXPECT_FALSE(bSelectWhileTyping);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, kForbiddenTypeText);
    EXPECT_EQ(boxes.Boxes()[0].caption, "There are nonlicet characters in the style type");
    EXPECT_EQ(TypesBytes(), DemoTypes() + "Dress=\r\n");
    EXPECT_EQ(button, "Select Exit");
    EXPECT_EQ(count, "5");
    Texts roots = ChildTexts(Tree().GetRootItem());
    ASSERT_EQ(roots.size(), 5u);
    EXPECT_EQ(roots.back(), "Dress");
}

TEST_F(StyleTypes, TheListsEditFieldTakesThirtyBytes)
{
    CString text;
    RunTypes([&](CStyleTypeDlg* pDlg) {
        TypeInList(pDlg, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
        pDlg->m_comboTypes.GetWindowText(text);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
}

TEST_F(StyleTypes, WithoutTheTypeFileAbortEndsTheDialogAndIgnoreGoesOnEmpty)
{
    AfxDeleteFile(TypesFile());
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDABORT);
        BOOL bHooked = FALSE;
        INT_PTR nResult = RunTypes([&](CStyleTypeDlg*) { bHooked = TRUE; });
        EXPECT_EQ(nResult, IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].text, m_tree.Pattern("styles.set") + "Can't find!");
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_ABORTRETRYIGNORE);
    }
    CMessageBoxScript boxes;
    boxes.Answer(IDIGNORE);
    Texts entries{"x"};
    CString button;
    BOOL bDelete = TRUE;
    RunTypes([&](CStyleTypeDlg* pDlg) {
        entries = Entries(pDlg);
        button = Text(pDlg, IDOK);
        bDelete = Enabled(pDlg, IDC_DELETE_TYPE);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_TRUE(entries.empty());
    EXPECT_EQ(button, "Close");
    EXPECT_FALSE(bDelete);
    EXPECT_EQ(MorvaneProfile().m_strStyleType, "女装") << "only Select Exit changes the current type";
}

// ---------------------------------------------------------------- the hidden rename

class ModifyName : public StyleTypes {
protected:
    // Selects the type, types the new name into the hidden edit and presses the hidden button.
    void Rename(LPCTSTR lpszType, LPCTSTR lpszNewName)
    {
        RunTypes([&](CStyleTypeDlg* pDlg) {
            if (lpszType != nullptr)
                Choose(pDlg, lpszType);
            pDlg->SetDlgItemText(IDC_NEW_TYPE_NAME, lpszNewName);
            m_bModifyEnabled = Enabled(pDlg, IDC_MODIFY_NAME);
            Press(pDlg, IDC_MODIFY_NAME);
            m_entries = Entries(pDlg);
            Press(pDlg, IDCANCEL);
        });
    }
    BOOL m_bModifyEnabled = FALSE;
    Texts m_entries;
};

TEST_F(ModifyName, MovesTheWholeSectionHoweverLong)
{
    // 2000 styles, about 40,000 bytes: more than one section read holds.
    std::string index = AfxTestReadFile(IndexFile());
    std::string section = "[Jacket]\r\nCoat=2,\r\nBlazer=3,\r\nSample=4,\r\n";
    size_t at = index.find("[Jacket]");
    ASSERT_NE(at, std::string::npos);
    std::string big = "[Jacket]\r\n";
    for (int i = 0; i < 2000; ++i)
        big += "Style" + std::to_string(100000 + i) + "=" + std::to_string(10 + i) + ",\r\n";
    index.replace(at, section.size(), big);
    ASSERT_TRUE(AfxTestWriteFile(IndexFile(), index));

    CMessageBoxScript boxes;
    Rename("Jacket", "Coats");
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(m_bModifyEnabled);
    EXPECT_EQ(std::count(m_entries.begin(), m_entries.end(), CString("Coats")), 1);
    EXPECT_EQ(std::count(m_entries.begin(), m_entries.end(), CString("Jacket")), 0);
    std::string lines;
    ASSERT_TRUE(ReadWholeSection(IndexFile(), "Coats", lines));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\0'), 2000);
    EXPECT_EQ(GetStyleFolder("Coats", "Style101999"), m_tree.Pattern("2009"));
    EXPECT_FALSE(HasKey("Jacket", "Style100000", IndexFile()));
    EXPECT_EQ(TypesBytes(), "[styles]\r\n女装=\r\n男装=\r\n童装=\r\nCoats=\r\n");
}

struct RefusedRename {
    const char* name;
    const char* type;    // selected, or null for none
    const char* newName;
    const char* box;
};

class RefusedRenames : public ModifyName, public ::testing::WithParamInterface<RefusedRename> {};

TEST_P(RefusedRenames, ChangeNothing)
{
    const RefusedRename& c = GetParam();
    ASSERT_TRUE(WritePrivateProfileString("外套", "Old", "9,", IndexFile())); // a section no listed type owns
    std::string types = TypesBytes(), index = AfxTestReadFile(IndexFile());
    CMessageBoxScript boxes;
    Rename(c.type, c.newName);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, c.box);
    EXPECT_EQ(TypesBytes(), types);
    EXPECT_EQ(AfxTestReadFile(IndexFile()), index);
}

INSTANTIATE_TEST_SUITE_P(
    Names, RefusedRenames,
    ::testing::Values(RefusedRename{"Empty", "Jacket", "", "PLS select one type's name"},
                      RefusedRename{"Forbidden", "Jacket", "A.B", kForbiddenTypeText},
                      RefusedRename{"AnotherType", "Jacket", "男装", "This style type name already exist!"},
                      RefusedRename{"ItselfInOtherCase", "Jacket", "JACKET", "This style type name already exist!"},
                      RefusedRename{"ASectionOfTheIndex", "Jacket", "外套", "This style type name already exist!"}),
    [](const ::testing::TestParamInfo<RefusedRename>& info) { return std::string(info.param.name); });

} // namespace
