// The Set Sizes dialog on size.set of a copied database, driven through the dialog test hook.
#include "TestState.h"
#include "core/SaleRecord.h"
#include "core/SizeList.h"
#include "database/OrderFiles.h"
#include "database/SizeLists.h"
#include "dialogs/SetSizesDlg.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

typedef std::vector<CString> Texts;

class SetSizes : public ::testing::Test {
protected:
    SetSizes() { MorvaneArchiver().SetListNo(2); }
    ~SetSizes() override { MorvaneArchiver().SetListNo(2); }

    // One modal run; the hook gets the dialog once it is initialised.
    INT_PTR Run(const std::function<void(CDialog*)>& fnHook)
    {
        AfxSetDialogTestHook(fnHook);
        return m_dlg.DoModal();
    }
    CString SizeSet() const { return m_tree.Pattern("size.set"); }
    std::string SizeSetBytes() const { return AfxTestReadFile(SizeSet()); }

    static CString Text(CDialog* pDlg, UINT nID)
    {
        CString text;
        pDlg->GetDlgItemText(nID, text);
        return text;
    }
    static CString Box(CDialog* pDlg, int nName) { return Text(pDlg, CSetSizesDlg::NameBoxId(nName)); }
    // Typing over the text of the box of name k (from 0); Leave moves the focus on.
    static void Type(CDialog* pDlg, int nName, LPCTSTR lpszText)
    {
        CEdit* pBox = static_cast<CEdit*>(pDlg->GetDlgItem(CSetSizesDlg::NameBoxId(nName)));
        pDlg->GotoDlgCtrl(pBox);
        pBox->SetSel(0, -1);
        pBox->ReplaceSel(lpszText);
    }
    static void Leave(CDialog* pDlg) { pDlg->GotoDlgCtrl(pDlg->GetDlgItem(IDC_LIST_NO)); }
    static void ChooseList(CDialog* pDlg, int nIndex)
    {
        CComboBox* pCombo = (CComboBox*)pDlg->GetDlgItem(IDC_LIST_NO);
        pCombo->SetCurSel(nIndex);
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LIST_NO, CBN_SELCHANGE), (LPARAM)pCombo->m_hWnd);
    }
    static int ChosenList(CDialog* pDlg) { return ((CComboBox*)pDlg->GetDlgItem(IDC_LIST_NO))->GetCurSel(); }
    static void Press(CDialog* pDlg, UINT nID) { pDlg->SendMessage(WM_COMMAND, nID); }

    CDatabaseTree m_tree;
    CSetSizesDlg m_dlg;
};

std::string Slot(const std::string& text)
{
    std::string s = text;
    s.resize(kSizeNameSlot, '\0');
    return s;
}

TEST_F(SetSizes, WithoutSizeSetItAsksAndOkMakesAFileOf254EmptyLists)
{
    AfxDeleteFile(SizeSet());
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    CString shown;
    int nCount = 0;
    Run([&](CDialog* pDlg) {
        CComboBox* pCombo = (CComboBox*)pDlg->GetDlgItem(IDC_LIST_NO);
        nCount = pCombo->GetCount();
        pCombo->GetWindowText(shown);
        Press(pDlg, IDCANCEL);
    });
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, SizeSet() + "Can't find, found a new one?");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Warning");
    EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_OKCANCEL);
    EXPECT_TRUE(SizeSetBytes() == NewSizeSetBytes());
    EXPECT_EQ(SizeSetBytes().size(), 208788u);
    EXPECT_EQ(shown, "3");
    EXPECT_EQ(nCount, 253) << "the last record is never offered";
}

TEST_F(SetSizes, DecliningTheNewFileShowsEmptyNamesAndTheFirstSaveMakesTheFileWithThatListOnly)
{
    AfxDeleteFile(SizeSet());
    CMessageBoxScript boxes; // Cancel
    CString first;
    Run([&](CDialog* pDlg) {
        first = Box(pDlg, 0);
        Type(pDlg, 0, "XS");
        Leave(pDlg);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(first, "");
    std::string expected(822 * 2, '\0');
    expected += std::string(2, '\0') + Slot("XS") + std::string(822 - 22, '\0');
    EXPECT_TRUE(SizeSetBytes() == expected) << "the bytes before the saved list are zero";
}

TEST_F(SetSizes, ANameTypedAndLeftIsWrittenIntoItsSlot)
{
    std::string before = SizeSetBytes();
    ASSERT_EQ(before.size(), 208788u);
    Texts shown;
    Run([&](CDialog* pDlg) {
        for (int k = 0; k < 4; ++k)
            shown.push_back(Box(pDlg, k));
        Type(pDlg, 10, "XL"); // the box labelled "11:"
        Leave(pDlg);
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(shown, (Texts{"S", "M", "L", ""}));
    std::string expected = before;
    expected.replace(822 * 2 + 2 + 200, 3, std::string("XL\0", 3));
    EXPECT_TRUE(SizeSetBytes() == expected);
    EXPECT_EQ(SizeListBuffer().Name(10), "XL") << "the record in memory is the one saved";
}

TEST_F(SetSizes, OkRemembersTheListAndTheNextOpeningShowsItWhileCancelStoresNothing)
{
    Run([&](CDialog* pDlg) {
        ChooseList(pDlg, 4);
        Type(pDlg, 0, "42");
        Leave(pDlg);
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(MorvaneArchiver().GetListNo(), 4);
    EXPECT_EQ(m_dlg.m_strListNo, "5");
    EXPECT_EQ(SizeSetBytes().substr(822 * 4, 22), std::string("\x04\x00", 2) + Slot("42"));

    int nShown = -1;
    CString name;
    Run([&](CDialog* pDlg) {
        nShown = ChosenList(pDlg);
        name = Box(pDlg, 0);
        ChooseList(pDlg, 6);
        Type(pDlg, 0, "44");
        Leave(pDlg);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(nShown, 4);
    EXPECT_EQ(name, "42");
    EXPECT_EQ(MorvaneArchiver().GetListNo(), 4) << "Cancel stores no list";
    EXPECT_EQ(m_dlg.m_strListNo, "5");
    EXPECT_EQ(SizeSetBytes().substr(822 * 6 + 2, 20), Slot("44")) << "names saved before Cancel stay";

    Run([&](CDialog* pDlg) {
        pDlg->SendMessage(WM_CLOSE);
        Press(pDlg, IDCANCEL);
    });
    EXPECT_EQ(MorvaneArchiver().GetListNo(), 4) << "nor does closing the window";
}

TEST_F(SetSizes, AForbiddenNameIsWarnedAboutAndNeverWritten)
{
    std::string before = SizeSetBytes();
    CMessageBoxScript boxes;
    Run([&](CDialog* pDlg) {
        Type(pDlg, 1, "A B");
        Leave(pDlg);
        Type(pDlg, 2, "XL");
        Leave(pDlg);
        Press(pDlg, IDOK);
    });
    ASSERT_GE(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].caption, "There are nonlicet character in spec name");
    EXPECT_EQ(boxes.Boxes()[0].text,
              "The nonlicet character include this\n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —");
    std::string expected = before;
    expected.replace(822 * 2 + 2 + 40, 20, Slot("XL"));
    EXPECT_TRUE(SizeSetBytes() == expected) << "the slot of the forbidden name keeps M";
}

TEST_F(SetSizes, BoxesTakeNineteenBytesCutOnACharacterBoundary)
{
    CString latin, chinese;
    Run([&](CDialog* pDlg) {
        Type(pDlg, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        latin = Box(pDlg, 0);
        Type(pDlg, 1, "一二三四五六七八九十");
        chinese = Box(pDlg, 1);
        Leave(pDlg);
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(latin, "ABCDEFGHIJKLMNOPQRS");
    EXPECT_EQ(chinese, "一二三四五六七八九");
    EXPECT_EQ(SizeSetBytes().substr(822 * 2 + 2, 40), Slot("ABCDEFGHIJKLMNOPQRS") + Slot("一二三四五六七八九"));
}

TEST_F(SetSizes, AShortFileShowsEmptyNamesNotThoseOfTheListBefore)
{
    std::string bytes = SizeSetBytes();
    ASSERT_TRUE(AfxTestWriteFile(SizeSet(), bytes.substr(0, 822 * 3 + 100)));
    Texts before, after;
    Run([&](CDialog* pDlg) {
        before.push_back(Box(pDlg, 0));
        ChooseList(pDlg, 3);
        after.push_back(Box(pDlg, 0));
        after.push_back(Box(pDlg, 1));
        Press(pDlg, IDOK);
    });
    EXPECT_EQ(before, Texts{"S"});
    EXPECT_EQ(after, (Texts{"", ""}));
    EXPECT_EQ(SizeSetBytes().size(), 822u * 3 + 100) << "nothing changed, nothing written";
}

TEST_F(SetSizes, AFileThatCannotBeWrittenIsReportedAndTheNamesStay)
{
    std::string before = SizeSetBytes();
    CMessageBoxScript boxes;
    CString kept;
    {
        // Another program holds the file.
        CFile holder(SizeSet(), CFile::modeRead | CFile::shareExclusive);
        Run([&](CDialog* pDlg) {
            Type(pDlg, 0, "XXL");
            Leave(pDlg);
            kept = Box(pDlg, 0);
            Press(pDlg, IDCANCEL);
        });
    }
    EXPECT_FALSE(boxes.Boxes().empty()) << "the class library's failure box";
    EXPECT_EQ(kept, "XXL");
    EXPECT_TRUE(SizeSetBytes() == before);
}

// ---------------------------------------------------------------- the orders files on disk

TEST(OrderFiles, TheDemoOrderIsWalkedFromTheFilesAndDatedByItsRecords)
{
    CDatabaseTree tree;
    CClientFiles files = ReadClientFiles(MorvaneProfile().m_strPatternFolder);
    EXPECT_EQ(files.Clients(), std::vector<std::string>{"Acme"});
    std::string client, contract;
    ASSERT_TRUE(files.FindStyle("Blazer", "Jacket", client, contract));
    EXPECT_EQ(contract, "K-01");
    EXPECT_EQ(files.StylesOfClient("Acme").size(), 2u);

    // A record written now is dated today, as the creation log wants it.
    CString record = tree.Pattern("5\\sale.inf");
    SYSTEMTIME before, after;
    GetLocalTime(&before);
    ASSERT_TRUE(AfxTestWriteFile(record, SaleRecord().Bytes()));
    GetLocalTime(&after);
    CalendarDate date = {};
    ASSERT_TRUE(FileCreationDate(record, date));
    if (before.wDay == after.wDay) {
        EXPECT_EQ(date.nYear, before.wYear);
        EXPECT_EQ(date.nMonth, before.wMonth);
        EXPECT_EQ(date.nDay, before.wDay);
    }
    EXPECT_FALSE(FileCreationDate(tree.Pattern("9\\sale.inf"), date)) << "no record, no date";
}

TEST(OrderFiles, CreationWritesGoIntoThePatternFolder)
{
    CDatabaseTree tree;
    CalendarDate date = {2026, 3, 5};
    ASSERT_TRUE(WriteClientFiles(MorvaneProfile().m_strPatternFolder,
                                 CreationWrites("Best", "K-02", "西服01", "男装", "5", "demo", &date)));
    EXPECT_EQ(AfxTestReadFile(tree.Pattern("buyers.ini")), "[buyer]\r\nAcme=\r\nBest=\r\n");
    EXPECT_EQ(AfxTestReadFile(tree.Pattern("buyer.ini")), "[Acme]\r\nK-01=3\r\n[Best]\r\nK-02=5\r\n");
    EXPECT_EQ(AfxTestReadFile(tree.Pattern("contract.ini")),
              "[K-01]\r\nCoat=Jacket\r\nBlazer=Jacket\r\n[K-02]\r\n西服01=男装\r\n");
    std::string log = AfxTestReadFile(tree.Pattern("opcode.ini"));
    EXPECT_NE(log.find("西服01=2026025\r\n"), std::string::npos) << log;
}

} // namespace
