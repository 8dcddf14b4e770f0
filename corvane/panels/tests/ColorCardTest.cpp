// The colour card on colour books written into the design folder: the nearest entry, the
// strip and its pages read back, picking by click and by key number, and damaged books.
#include "ColorCardDlg.h"
#include "PanelFixture.h"
#include "PickColorDlg.h"

namespace {

// Ten entries: seven on the first page, three on the second.
const std::vector<std::string> kTen = {
    "100-1,0,0,0,0",   "101-2,1,0,0,0",   "102-3,0,1,0,0",   "123-4A,0.25,0.5,0.75,1", "104-5,0,0,1,0",
    "5-X,1,1,1,0",     "106-7,0.5,0.5,0.5,0", "107-8,1,1,0,0", "108-9,0,1,1,0",           "109-10,1,0,1,0"};
const COLORREF kTenColors[] = {RGB(255, 255, 255), RGB(0, 255, 255), RGB(255, 0, 255), RGB(191, 127, 63),
                               RGB(255, 255, 0),   RGB(0, 0, 0),     RGB(127, 127, 127), RGB(0, 0, 255),
                               RGB(255, 0, 0),     RGB(0, 255, 0)};
const COLORREF kWhite = RGB(255, 255, 255);

class ColorCard : public CPanelFixture {
protected:
    ColorCard()
    {
        m_asker.Make(200, 100);
        WriteBookList(2, {"Ten, 7", "Three,4"});
        WriteBook("Ten", kTen);
        WriteBook("Three", {"1,0,0,0,0", "2,0,0,0,0", "3,0,0,0,0"});
    }
    // Opens the card from the asker on crStart, shown; fn gets the dialog.
    BOOL Card(COLORREF crStart, std::function<void(CColorCardDlg*)> fn)
    {
        g_nColorPickerMode = 2;
        AfxSetDialogTestHook([fn](CDialog* pDlg) {
            CColorCardDlg* pCard = dynamic_cast<CColorCardDlg*>(pDlg);
            ASSERT_NE(pCard, nullptr);
            pCard->ShowWindow(SW_SHOW);
            pCard->UpdateWindow();
            fn(pCard);
        });
        return m_asker.Ask(crStart);
    }
    CPickerAsker m_asker;
};

void Click(CWnd* pWnd, CPoint pt)
{
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    pWnd->UpdateWindow();
}

// The middle of a slot's colour swatch on the page.
CPoint SwatchPoint(CColorCardDlg* p, int nRow)
{
    CRect slot = p->SlotRect(nRow);
    return CPoint(slot.CenterPoint().x, slot.top + 4);
}

std::vector<CString> Books(CColorCardDlg* p)
{
    std::vector<CString> names;
    for (int i = 0; i < p->m_wndBooks.GetCount(); i++) {
        CString name;
        p->m_wndBooks.GetLBText(i, name);
        names.push_back(name);
    }
    return names;
}

TEST_F(ColorCard, SelectsTheNearestEntryTheFirstOfEquals)
{
    const struct {
        COLORREF crStart;
        int nEntry;
        int nColumn;
    } kCases[] = {
        {RGB(191, 127, 63), 3, 0},  // an entry itself
        {RGB(250, 0, 5), 8, 1},     // the red of the second page
        {RGB(255, 127, 127), 3, 0}, // as near to entry 6: the lower index wins
        {RGB(1, 1, 1), 5, 0},
    };
    for (const auto& c : kCases) {
        EXPECT_TRUE(Card(c.crStart, [&](CColorCardDlg* p) {
            EXPECT_EQ(p->m_nSelEntry, c.nEntry);
            EXPECT_EQ(p->m_nColumn, c.nColumn);
            EXPECT_EQ(p->m_crCurrent, c.crStart); // the search does not pick a colour
            EXPECT_EQ(p->m_wndOldColor.m_crColor, c.crStart);
            EXPECT_EQ(p->m_wndNewColor.m_crColor, c.crStart);
            EXPECT_EQ(Books(p), (std::vector<CString>{"Ten", "Three"}));
            EXPECT_EQ(p->m_nRowsPerColumn, 7);
            p->SendMessage(WM_COMMAND, IDOK);
        }));
        EXPECT_EQ(m_asker.m_crChosen, c.crStart);
    }
}

TEST_F(ColorCard, TenEntriesAtSevenRowsMakeTwoPages)
{
    EXPECT_FALSE(Card(RGB(191, 127, 63), [](CColorCardDlg* p) {
        EXPECT_EQ(p->m_nColumns, 2);
        for (int k = 0; k < 7; k++)
            EXPECT_EQ(PixelOf(p, SwatchPoint(p, k).x, SwatchPoint(p, k).y), kTenColors[k]) << k;
        // The strip: each cell in the colour of its page's middle entry (3, and 10 past the end).
        EXPECT_EQ(PixelOf(p, p->CellRect(0).CenterPoint().x, p->CellRect(0).CenterPoint().y), kTenColors[3]);
        EXPECT_EQ(PixelOf(p, p->CellRect(1).CenterPoint().x, p->CellRect(1).CenterPoint().y), kWhite);

        // The down arrow shows the second page: entries 7, 8, 9 and four empty slots.
        const CRect strip(p->m_rcStrip);
        Click(p, CPoint(strip.CenterPoint().x, strip.bottom + 5));
        EXPECT_EQ(p->m_nColumn, 1);
        for (int k = 0; k < 7; k++) {
            CPoint pt = SwatchPoint(p, k);
            EXPECT_EQ(PixelOf(p, pt.x, pt.y), k < 3 ? kTenColors[7 + k] : kWhite) << k;
        }
        // No further page down; the up arrow goes back; none further up.
        Click(p, CPoint(strip.CenterPoint().x, strip.bottom + 5));
        EXPECT_EQ(p->m_nColumn, 1);
        Click(p, CPoint(strip.CenterPoint().x, strip.top - 5));
        EXPECT_EQ(p->m_nColumn, 0);
        Click(p, CPoint(strip.CenterPoint().x, strip.top - 5));
        EXPECT_EQ(p->m_nColumn, 0);

        // A click in the strip shows the column of its cell; the marker follows a drag.
        Click(p, CPoint(strip.CenterPoint().x, p->CellRect(1).CenterPoint().y));
        EXPECT_EQ(p->m_nColumn, 1);
        const int yMarker = p->CellCentre(1);
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(strip.left - 3, yMarker));
        EXPECT_TRUE(p->m_bDragging);
        p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(strip.left - 3, strip.top + 2));
        EXPECT_EQ(p->m_nColumn, 0);
        EXPECT_EQ(p->m_nMarkedColumn, 0);
        p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(strip.left - 3, strip.top + 2));
        EXPECT_FALSE(p->m_bDragging);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColorCard, AStripOf101PixelsForTwoColumnsHasCellsOf51And50)
{
    EXPECT_FALSE(Card(RGB(0, 0, 0), [](CColorCardDlg* p) {
        p->m_rcStrip.bottom = p->m_rcStrip.top + 101;
        p->m_bRecalcCells = TRUE;
        p->Invalidate();
        p->UpdateWindow();
        EXPECT_EQ(p->m_nCellHeight, 50);
        EXPECT_EQ(p->m_nTallCells, 1);
        EXPECT_EQ(p->CellRect(0).Height(), 51);
        EXPECT_EQ(p->CellRect(1).Height(), 50);
        EXPECT_EQ(p->CellRect(1).bottom, p->m_rcStrip.bottom);
        // The border of two cells belongs to the upper one.
        EXPECT_EQ(p->ColumnAt(p->m_rcStrip.top + 51), 0);
        EXPECT_EQ(p->ColumnAt(p->m_rcStrip.top + 52), 1);
        const int x = p->CellRect(0).CenterPoint().x;
        EXPECT_EQ(PixelOf(p, x, p->m_rcStrip.top + 50), kTenColors[3]);
        EXPECT_EQ(PixelOf(p, x, p->m_rcStrip.top + 52), kWhite);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColorCard, AClickedEntryGivesItsColourPartsAndKey)
{
    EXPECT_TRUE(Card(RGB(0, 0, 0), [](CColorCardDlg* p) {
        Click(p, SwatchPoint(p, 3));
        EXPECT_EQ(p->m_nSelEntry, 3);
        EXPECT_EQ(p->m_crCurrent, RGB(191, 127, 63));
        EXPECT_EQ(p->m_wndNewColor.m_crColor, RGB(191, 127, 63));
        EXPECT_EQ(p->m_nKeyNumber, 1234u);
        EXPECT_EQ(ItemText(p, IDC_CARD_CYAN), "25% C");
        EXPECT_EQ(ItemText(p, IDC_CARD_MAGENTA), "50% M");
        EXPECT_EQ(ItemText(p, IDC_CARD_YELLOW), "75% Y");
        EXPECT_EQ(ItemText(p, IDC_CARD_BLACK), "100% K");
        EXPECT_EQ(ItemText(p, IDC_CARD_KEY), "Key#:1234");
        EXPECT_EQ(ItemText(p, IDC_CARD_INDEX), "1234");
        // The frame marks the selected slot (inverted over the dialog's face).
        CRect slot = p->SlotRect(3);
        EXPECT_NE(PixelOf(p, slot.left, slot.CenterPoint().y), PixelOf(p, slot.left - 3, slot.CenterPoint().y));

        // Empty slots past the book's end hold nothing to pick.
        Click(p, CPoint(p->m_rcStrip.left + 4, p->CellRect(1).CenterPoint().y));
        Click(p, SwatchPoint(p, 5));
        EXPECT_EQ(p->m_nSelEntry, 3);
        Click(p, SwatchPoint(p, 1));
        EXPECT_EQ(p->m_nSelEntry, 8);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(255, 0, 0));
}

TEST_F(ColorCard, TypingAKeyNumberFindsItsEntry)
{
    EXPECT_TRUE(Card(RGB(255, 255, 255), [](CColorCardDlg* p) {
        CString typed;
        for (const char* digit : {"1", "2", "3", "4"}) {
            typed += digit;
            Type(p, IDC_CARD_INDEX, typed);
        }
        EXPECT_EQ(p->m_nSelEntry, 3); // "123-4A"
        EXPECT_EQ(p->m_crCurrent, RGB(191, 127, 63));
        Type(p, IDC_CARD_INDEX, "12345");
        EXPECT_EQ(ItemText(p, IDC_CARD_INDEX), "5");
        EXPECT_EQ(p->m_nSelEntry, 5); // "5-X"
        EXPECT_EQ(p->m_crCurrent, RGB(0, 0, 0));
        EXPECT_EQ(ItemText(p, IDC_CARD_KEY), "Key#:5");
        // Numbers no entry has, and no number, change nothing.
        Type(p, IDC_CARD_INDEX, "10910");
        EXPECT_EQ(ItemText(p, IDC_CARD_INDEX), "0");
        Type(p, IDC_CARD_INDEX, "1091");
        EXPECT_EQ(p->m_nSelEntry, 5);
        Type(p, IDC_CARD_INDEX, "");
        EXPECT_EQ(p->m_nSelEntry, 5);
        // OK checks the edit as the class library does: no number, no end.
        CMessageBoxScript boxes;
        p->SendMessage(WM_COMMAND, IDOK);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        Type(p, IDC_CARD_INDEX, "7");
        p->SendMessage(WM_COMMAND, IDOK);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(0, 0, 0));
}

TEST_F(ColorCard, AnotherBookBringsItsOwnRows)
{
    EXPECT_FALSE(Card(RGB(255, 0, 0), [](CColorCardDlg* p) {
        EXPECT_EQ(p->m_nColumn, 1);
        p->m_wndBooks.SetCurSel(1);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CARD_BOOKS, CBN_SELCHANGE), (LPARAM)p->m_wndBooks.m_hWnd);
        p->UpdateWindow();
        EXPECT_EQ(p->m_nRowsPerColumn, 4);
        EXPECT_EQ(p->m_nColumns, 1);
        EXPECT_EQ(p->m_nColumn, 0); // the new book has one page only
        EXPECT_EQ(p->BookPath(), CColorBookFolder(p->m_strFolder).BookPath("Three"));
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColorCard, WithoutBooksTheCardStaysEmpty)
{
    ASSERT_TRUE(AfxDeleteFile(DesignFolder() + "\\books.ini"));
    EXPECT_TRUE(Card(RGB(1, 2, 3), [](CColorCardDlg* p) {
        EXPECT_EQ(p->m_wndBooks.GetCount(), 0);
        EXPECT_EQ(p->BookPath(), "");
        EXPECT_EQ(p->EntryCount(), 0);
        EXPECT_EQ(p->m_nColumns, 0);
        EXPECT_EQ(p->m_nSelEntry, -1);
        Click(p, SwatchPoint(p, 0));
        Click(p, CPoint(p->m_rcStrip.left + 3, p->m_rcStrip.top + 3));
        Click(p, CPoint(p->m_rcStrip.left + 3, p->m_rcStrip.bottom + 3));
        Type(p, IDC_CARD_INDEX, "12");
        EXPECT_EQ(p->m_nSelEntry, -1);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(1, 2, 3));
}

TEST_F(ColorCard, UnsafeNamesAreNotListedAndEachItemKeepsItsEntry)
{
    // Names that would leave the folder; an empty one; a missing key (the default book);
    // a count of rows that is no count.
    WriteDesignFile("books.ini", "[SUM]\r\nSUM=9\r\n[BOOKS]\r\n0=\r\n1=..\\Ten, 3\r\n2=sub/Ten,3\r\n4=C:Ten, 2\r\n"
                                 "5=..,3\r\n6=Three, 2\r\n7=Ten,0\r\n8=Ten\r\n");
    WriteBook("pantone", {"P-1,0,0,0,0", "P-2,1,1,1,0"});
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Ten.ini", "[SUM]\r\nSUM=1\r\n[PANTONE]\r\n0=outside,1,1,1,1\r\n"));
    EXPECT_FALSE(Card(RGB(0, 0, 0), [](CColorCardDlg* p) {
        EXPECT_EQ(Books(p), (std::vector<CString>{"pantone", "Three", "Ten", "Ten"}));
        const DWORD_PTR kEntries[] = {3, 6, 7, 8};
        for (int i = 0; i < 4; i++)
            EXPECT_EQ(p->m_wndBooks.GetItemData(i), kEntries[i]) << i;
        EXPECT_EQ(p->m_nRowsPerColumn, 7); // of the first book listed: the default book
        EXPECT_EQ(p->m_nSelEntry, 1);      // "P-2", black
        const struct {
            int nItem;
            int nRows;
        } kRows[] = {{1, 2}, {2, 7}, {3, 7}, {0, 7}};
        for (const auto& r : kRows) {
            p->m_wndBooks.SetCurSel(r.nItem);
            p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CARD_BOOKS, CBN_SELCHANGE), (LPARAM)p->m_wndBooks.m_hWnd);
            EXPECT_EQ(p->m_nRowsPerColumn, r.nRows) << r.nItem;
            p->UpdateWindow();
        }
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColorCard, DamagedCountsStopAtTheEntriesTheBookHolds)
{
    std::vector<std::string> many;
    for (int i = 0; i < 400; i++)
        many.push_back("M" + std::to_string(i) + ",0,0,0,0");
    WriteBookList(3, {"Huge, 7", "Many, 1", "Negative, 7"});
    WriteBook("Huge", {"H-1,0,0,0,0", "H-2,0,0,0,0", "H-3,0,0,0,0"}, 2000000000);
    WriteBook("Many", many);
    WriteBook("Negative", {"N-1,0,0,0,0"}, -4);
    EXPECT_FALSE(Card(RGB(0, 0, 0), [](CColorCardDlg* p) {
        EXPECT_EQ(p->EntryCount(), 3);
        EXPECT_EQ(p->m_nColumns, 1);
        // More columns than the strip has pixels: cells of one pixel, the strip ends first.
        p->m_wndBooks.SetCurSel(1);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CARD_BOOKS, CBN_SELCHANGE), (LPARAM)p->m_wndBooks.m_hWnd);
        p->UpdateWindow();
        EXPECT_EQ(p->m_nColumns, 400);
        EXPECT_EQ(p->m_nCellHeight, 1);
        EXPECT_EQ(p->m_nTallCells, 0);
        const int nStrip = p->m_rcStrip.bottom - p->m_rcStrip.top;
        EXPECT_EQ(p->ColumnAt(p->m_rcStrip.bottom - 1), nStrip - 2);
        p->m_wndBooks.SetCurSel(2);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CARD_BOOKS, CBN_SELCHANGE), (LPARAM)p->m_wndBooks.m_hWnd);
        p->UpdateWindow();
        EXPECT_EQ(p->EntryCount(), 0);
        EXPECT_EQ(p->m_nColumns, 0);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColorCard, PickSwitchesBackToPickUpColor)
{
    BOOL bPick = FALSE;
    EXPECT_TRUE(Card(RGB(12, 34, 56), [&](CColorCardDlg* p) {
        Click(p, SwatchPoint(p, 3));
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            CPickColorDlg* pPick = dynamic_cast<CPickColorDlg*>(pDlg);
            ASSERT_NE(pPick, nullptr);
            bPick = TRUE;
            EXPECT_EQ(pPick->m_crInitial, RGB(12, 34, 56)); // not the entry picked since
            pPick->SendMessage(WM_COMMAND, IDOK);
        });
        p->SendMessage(WM_COMMAND, IDC_CARD_PICK);
    }) == FALSE);
    EXPECT_TRUE(bPick);
    EXPECT_EQ(g_nColorPickerMode, 1);
    EXPECT_EQ(m_asker.m_crChosen, RGB(12, 34, 56));
}

} // namespace
