// The table operations and unit commands on the demo style's table, as the user reaches them:
// a click on a cell, then the command.
#include "SizeFixture.h"
#include "resource.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class SizeTable : public SizeStart {
protected:
    void SetUp() override
    {
        ASSERT_NE(Start(), nullptr);
        ASSERT_EQ(Text(0, 3), "160/84A");
        ASSERT_EQ(Grid().m_nBasicSize, 1);
        TakeBoxes();
    }
    COLORREF Colour(int nRow, int nCol) const
    {
        CGridCellItem item;
        item.nMask = GCI_TEXTCOLOR;
        item.nRow = nRow;
        item.nCol = nCol;
        EXPECT_TRUE(Grid().CellItemOf(&item));
        return item.crTextColor;
    }
};

TEST_F(SizeTable, HeadingsStandAfterTheLoad)
{
    EXPECT_EQ(Text(0, 0), "NUM ");
    EXPECT_EQ(Text(0, 1), "  PART\\SIZE");
    EXPECT_EQ(Text(1, 0), "1");
    EXPECT_EQ(Text(99, 0), "99");
    EXPECT_EQ(Text(1, 1), "衣长");
    EXPECT_EQ(Text(1, 3), "98.000");
    EXPECT_EQ(Colour(1, 3), kRed);
    EXPECT_EQ(Colour(1, 2), 0u);
}

TEST_F(SizeTable, SetAsBasicSizeTakesOnlyANamedSizeColumn)
{
    for (int nCol : {1, 6}) { // the part column; a size column without a name
        Click(1, nCol);
        Command(IDC_SET_BASIC_SIZE);
        EXPECT_EQ(Grid().m_nBasicSize, 1) << nCol;
        EXPECT_EQ(Colour(1, 3), kRed) << nCol;
    }
    Click(2, 5);
    Command(IDC_SET_BASIC_SIZE);
    EXPECT_EQ(Grid().m_nBasicSize, 3);
    EXPECT_EQ(Colour(0, 5), kRed);
    EXPECT_EQ(Colour(99, 5), kRed);
    EXPECT_EQ(Colour(1, 3), 0u);
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SizeTable, DeleteListRefusesTheHeadingsPartsAndBasicSize)
{
    for (int nCol : {0, 1, 3}) {
        Click(2, nCol);
        Command(ID_DELETE_LIST);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << nCol;
        EXPECT_EQ(m_boxes.Boxes()[0].text, "CAN NOT DEL");
        EXPECT_EQ(m_boxes.Boxes()[0].caption, "SIZE");
        EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, (UINT)MB_ICONERROR);
        TakeBoxes();
        EXPECT_EQ(Grid().ColTotal(), 42);
    }
}

TEST_F(SizeTable, TheBasicSizeMovesWithItsColumn)
{
    Click(1, 2); // left of the basic size
    Command(ID_DELETE_LIST);
    EXPECT_EQ(Grid().ColTotal(), 41);
    EXPECT_EQ(Text(0, 2), "160/84A");
    EXPECT_EQ(Grid().m_nBasicSize, 0);
    Click(1, 2); // an insertion at the basic column
    Command(ID_INSERT_LIST);
    EXPECT_EQ(Text(0, 2), "NEW SIZE");
    EXPECT_EQ(Text(0, 3), "160/84A");
    EXPECT_EQ(Grid().m_nBasicSize, 1);
    Click(1, 5); // right of it: no change
    Command(ID_INSERT_LIST);
    EXPECT_EQ(Text(0, 5), "NEW SIZE");
    EXPECT_EQ(Grid().m_nBasicSize, 1);
    Click(1, 5);
    Command(ID_DELETE_LIST);
    EXPECT_EQ(Grid().m_nBasicSize, 1);
    // So the save names the basic size that is shown.
    m_boxes.Answer(IDOK);
    Command(ID_FILE_SAVE);
    EXPECT_EQ(Grid().m_strBasicSize, "160/84A");
    EXPECT_TRUE(TakeBoxes() == std::vector<std::string>{"ARE YOU SURE SAVE"});
}

TEST_F(SizeTable, InsertListBeforeThePartsGoesBeforeTheFirstSizeAndStopsAtForty)
{
    Click(1, 1);
    Command(ID_INSERT_LIST);
    EXPECT_EQ(Text(0, 1), "  PART\\SIZE");
    EXPECT_EQ(Text(1, 1), "衣长");
    EXPECT_EQ(Text(0, 2), "NEW SIZE");
    EXPECT_EQ(Grid().m_nBasicSize, 2);
    for (int c = 2; c < Grid().ColTotal(); ++c)
        if (Text(0, c).IsEmpty())
            Grid().PutCellText(0, c, "X");
    int nNamed = 0;
    for (int c = 2; c < Grid().ColTotal(); ++c)
        nNamed += !Text(0, c).IsEmpty();
    ASSERT_EQ(nNamed, 41); // more than a table holds, as pasted names can make it
    const int nCols = Grid().ColTotal();
    Command(ID_INSERT_LIST);
    EXPECT_TRUE(TakeBoxes() == std::vector<std::string>{"CAN NOT ADD"});
    EXPECT_EQ(Grid().ColTotal(), nCols);
}

TEST_F(SizeTable, InsertLineStopsAtAHundredRowsAndDeleteLineRenumbers)
{
    Command(ID_INSERT_LINE);
    EXPECT_TRUE(TakeBoxes() == std::vector<std::string>{"CAN NOT ADD"});
    EXPECT_EQ(Grid().RowTotal(), 100);
    Click(1, 2);
    Command(ID_DELETE_LINE);
    EXPECT_EQ(Grid().RowTotal(), 99);
    EXPECT_EQ(Text(1, 1), "胸围");
    EXPECT_EQ(Text(98, 0), "98");
    Command(ID_INSERT_LINE);
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Grid().RowTotal(), 100);
    EXPECT_EQ(Text(99, 0), "99");
    Click(0, 3); // the size row is never deleted
    Command(ID_DELETE_LINE);
    EXPECT_EQ(Grid().RowTotal(), 100);
}

TEST_F(SizeTable, NeatenDropsRowsWithoutABasicValueOrNameAndUnnamedSizes)
{
    Grid().PutCellText(2, 3, "");            // 胸围 lacks its basic value
    Grid().PutCellText(5, 3, "50.000");     // a value without a part name
    Grid().PutCellText(6, 1, "肩宽");
    Grid().PutCellText(6, 3, "         "); // the old blank
    Grid().PutCellText(7, 1, "袖长");
    Grid().PutCellText(7, 3, "60.000");
    Command(ID_NEATEN);
    EXPECT_EQ(Grid().RowTotal(), 4);
    EXPECT_EQ(Text(1, 1), "衣长");
    EXPECT_EQ(Text(2, 1), "腰围");
    EXPECT_EQ(Text(3, 1), "袖长");
    EXPECT_EQ(Text(3, 0), "3");
    EXPECT_EQ(Grid().ColTotal(), 6);
    EXPECT_EQ(Text(0, 5), "170/92A");
    EXPECT_EQ(Grid().m_nBasicSize, 1);
}

TEST_F(SizeTable, UnitsConvertBothWaysOnlyWhenTheBarsUnitDiffers)
{
    Grid().PutCellText(1, 2, "2.54");
    Grid().PutCellText(1, 4, "abc");
    Grid().PutCellText(1, 5, "0");
    CSizeOptionBar& bar = Frame()->m_wndOptionBar;
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_INCH)->m_hWnd);
    EXPECT_EQ(Grid().m_nUnit, 1);
    EXPECT_EQ(Text(1, 2), "1.000");
    EXPECT_EQ(Text(1, 4), "");
    EXPECT_EQ(Text(1, 5), "");
    EXPECT_EQ(Text(0, 2), "155/80A");
    EXPECT_EQ(Text(1, 1), "衣长");
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_INCH)->m_hWnd);
    EXPECT_EQ(Text(1, 2), "1.000") << "no second conversion";
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_CM, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_CM)->m_hWnd);
    EXPECT_EQ(Grid().m_nUnit, 0);
    EXPECT_EQ(Text(1, 2), "2.540");
    EXPECT_FALSE(bar.GetDlgItem(IDC_UNIT_CM)->IsWindowVisible());
    // A table read while inches show is in centimetres again, so its save is not converted.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_INCH)->m_hWnd);
    AfxSetDialogTestHook(AfxTestFileAnswer(TablePath("2")));
    Command(ID_READ_OUTER_DATA);
    EXPECT_EQ(Grid().m_nUnit, 0);
    EXPECT_EQ(bar.m_nUnit, 0);
    EXPECT_TRUE(bar.IsDlgButtonChecked(IDC_UNIT_CM));
    EXPECT_EQ(Text(1, 2), "70.000");
}

TEST_F(SizeTable, EqualStepsFromTheBasicValue)
{
    Click(1, 5);
    Command(IDC_SET_BASIC_SIZE); // basic size in column 5
    Click(1, 4);
    Command(IDC_SET_BASIC_SIZE); // and back to column 4
    Grid().PutCellText(1, 4, "100");
    View()->SetEqualSizeDifference(1.5);
    const char* expected[] = {"97.000", "98.500", "100.000", "101.500"};
    for (int c = 2; c <= 5; ++c)
        EXPECT_EQ(Text(1, c), expected[c - 2]) << c;
    EXPECT_EQ(Text(1, 41), "155.500") << "unnamed columns too";
    // The dialog's OK with an empty step copies the basic value.
    CEqualDiffDlg& dlg = Frame()->m_dlgEqualDiff;
    dlg.SetDlgItemText(IDC_EQUAL_STEP, "");
    dlg.SendMessage(WM_COMMAND, IDOK);
    EXPECT_EQ(Text(1, 2), "100.000");
    EXPECT_EQ(Text(1, 41), "100.000");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(SizeTable, EqualStepsWantABodyRow)
{
    Click(0, 3);
    View()->SetEqualSizeDifference(1);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, "PLEASE SELECT");
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "SIZE");
    EXPECT_EQ(Text(0, 2), "155/80A");
}

TEST_F(SizeTable, APickedPartGoesIntoTheClickedPartCellOnly)
{
    CPartListDlg& list = Frame()->m_dlgPartList;
    ASSERT_EQ(list.m_listParts.GetCount(), 4);
    Click(5, 1);
    list.m_listParts.SetCurSel(1);
    list.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PART_LIST, LBN_SELCHANGE), (LPARAM)list.m_listParts.m_hWnd);
    EXPECT_EQ(Text(5, 1), "BACK");
    Click(6, 2);
    list.m_listParts.SetCurSel(2);
    list.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PART_LIST, LBN_SELCHANGE), (LPARAM)list.m_listParts.m_hWnd);
    EXPECT_EQ(Text(6, 2), "");
    EXPECT_EQ(View()->m_strPickedPart, "SLEEVE");
}

TEST_F(SizeTable, TheContextMenusDeleteEmptiesTheSelection)
{
    Grid().SelectCellRange(1, 2, 2, 3);
    Command(ID_DELETE_DATA);
    EXPECT_EQ(Text(1, 2), "");
    EXPECT_EQ(Text(2, 3), "");
    EXPECT_EQ(Text(3, 2), "68.000");
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_CONTEXT_MENU));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    const UINT ids[] = {ID_DELETE_DATA, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, 0,
                        ID_DELETE_LIST, ID_INSERT_LIST, ID_DELETE_LINE, ID_INSERT_LINE};
    ASSERT_EQ(pPopup->GetMenuItemCount(), (int)(sizeof ids / sizeof ids[0]));
    for (int i = 0; i < pPopup->GetMenuItemCount(); ++i)
        EXPECT_EQ(pPopup->GetMenuItemID(i), ids[i]) << i;
}

} // namespace
