// The colour book: its pages, the books and chips read from their files, picking a chip by
// a click or by its number, the slider, and the names that cannot become book files.
#include "BookPages.h"
#include "ColorCardDlg.h"
#include "ColourIds.h"
#include "ColourTesting.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

TEST(BookPages, ChipsFallOnPagesAndPagesIntoBands)
{
    CBookPages pages;
    pages.Set(23, 7, 150, true);
    EXPECT_EQ(pages.Pages(), 4);
    EXPECT_EQ(pages.PageOfChip(15), 2);
    EXPECT_EQ(pages.CellOfChip(15), 1);
    const int kHeights[] = {38, 38, 37, 37};
    int nTop = 0;
    for (int p = 0; p < 4; p++) {
        EXPECT_EQ(pages.BandTop(p), nTop) << p;
        EXPECT_EQ(pages.BandHeight(p), kHeights[p]) << p;
        nTop += kHeights[p];
    }
    EXPECT_EQ(pages.PageAt(0), 0);
    EXPECT_EQ(pages.PageAt(38), 0) << "a boundary belongs to the upper page";
    EXPECT_EQ(pages.PageAt(39), 1);
    EXPECT_EQ(pages.PageAt(149), 3);
    EXPECT_EQ(pages.MiddleChip(3), 24);

    // Without the layout flag the taller bands stay as they were laid out.
    pages.Set(23, 7, 151, false);
    EXPECT_EQ(pages.BandHeight(1), 38);

    // No chips: no pages and no bands; rows below 1 are the default 7.
    pages.Set(0, 7, 150, true);
    EXPECT_EQ(pages.Pages(), 0);
    EXPECT_EQ(pages.BandHeight(0), 0);
    EXPECT_EQ(pages.PageAt(10), -1);
    pages.Set(15, 0, 150, true);
    EXPECT_EQ(pages.Rows(), 7);
    EXPECT_EQ(pages.Pages(), 3);
    pages.Set(15, -3, 150, true);
    EXPECT_EQ(pages.Rows(), 7);
}

void WriteText(const CString& strPath, const CString& strText)
{
    CFile file(strPath, CFile::modeCreate | CFile::modeWrite);
    file.Write((LPCTSTR)strText, strText.GetLength());
}

class ColourBook : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Make(200, 100));
        m_strBooks = m_temp / "books";
        ASSERT_TRUE(::CreateDirectoryA(m_strBooks, nullptr));
        SetColourBookFolder(m_strBooks);
        g_nColorPickerMode = 2;
        WriteText(m_strBooks + "\\books.ini", "[SUM]\r\nSUM=3\r\n[BOOKS]\r\n0=pantone, 7\r\n1=..\\outside, 7\r\n"
                                              "2=small, 5\r\n");
        // 23 chips of numbers 100 .. 122, but for 9 "1234 Red", 15 "5 Blue" and 20 "05 Again".
        CString strPantone = "[SUM]\r\nSUM=23\r\n[PANTONE]\r\n";
        for (int i = 0; i < 23; i++) {
            CString line;
            if (i == 9)
                line = "9=1234 Red,0,1,1,0\r\n";
            else if (i == 15)
                line = "15=5 Blue,1,1,0,0.25\r\n";
            else if (i == 20)
                line = "20=05 Again,1,0,1,0\r\n";
            else
                line.Format("%d=PT %d,%.3f,0.5,0.2,0.1\r\n", i, 100 + i, i / 23.0);
            strPantone += line;
        }
        WriteText(m_strBooks + "\\pantone.ini", strPantone);
        WriteText(m_strBooks + "\\small.ini", "[SUM]\r\nSUM=3\r\n[PANTONE]\r\n0=S1,0,0,0,0\r\n1=S2,0,0,1,0\r\n"
                                              "2=S3,1,0,0,0\r\n");
        WriteText(m_temp / "outside.ini", "[SUM]\r\nSUM=1\r\n[PANTONE]\r\n0=secret,0,0,0,0\r\n");
    }
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        g_nColorPickerMode = 1;
    }
    // Runs the colour book from the owner on crStart; fn gets the dialog, shown.
    BOOL Run(COLORREF crStart, std::function<void(CColorCardDlg*)> fn)
    {
        AfxSetDialogTestHook([fn](CDialog* pDlg) {
            CColorCardDlg* p = dynamic_cast<CColorCardDlg*>(pDlg);
            ASSERT_NE(p, nullptr);
            p->ShowWindow(SW_SHOW);
            p->UpdateWindow();
            fn(p);
        });
        m_crChosen = CLR_INVALID;
        return RunColourPicker(&m_owner, crStart, &m_crChosen);
    }
    static void Choose(CColorCardDlg* p, int nItem)
    {
        p->m_wndBooks.SetCurSel(nItem);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BOOK_BOOKS, CBN_SELCHANGE), (LPARAM)p->m_wndBooks.m_hWnd);
    }
    static void TypeBook(CColorCardDlg* p, LPCTSTR lpszName)
    {
        p->m_wndBooks.SetWindowText(lpszName);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BOOK_BOOKS, CBN_EDITCHANGE), (LPARAM)p->m_wndBooks.m_hWnd);
    }
    static CPoint CellPoint(CColorCardDlg* p, int k) { return p->CellRect(k).CenterPoint(); }

    CTempFolder m_temp;
    CString m_strBooks;
    CColourHost m_owner;
    COLORREF m_crChosen = CLR_INVALID;
};

TEST_F(ColourBook, OpensOnTheChipNearestToTheColour)
{
    EXPECT_FALSE(Run(RGB(250, 5, 5), [](CColorCardDlg* p) {
        CString strCaption;
        p->GetWindowText(strCaption);
        EXPECT_EQ(strCaption, "COSTUME");
        // The name that leaves the book folder is not listed.
        ASSERT_EQ(p->m_wndBooks.GetCount(), 2);
        CString strItem;
        p->m_wndBooks.GetLBText(0, strItem);
        EXPECT_EQ(strItem, "pantone");
        p->m_wndBooks.GetLBText(1, strItem);
        EXPECT_EQ(strItem, "small");
        EXPECT_EQ(p->m_wndBooks.GetCurSel(), 0);
        EXPECT_EQ(p->m_nRows, 7);
        EXPECT_EQ(p->ChipCount(), 23);
        EXPECT_EQ(p->m_nSelected, 9);
        EXPECT_EQ(p->m_nPage, 1);
        EXPECT_EQ(p->m_crNew, RGB(250, 5, 5));
        EXPECT_EQ(p->m_wndOld.m_crColor, RGB(250, 5, 5));
        EXPECT_EQ(p->m_pages.Pages(), 4);
        // The slider's first band is the colour of page 0's middle chip, the page's first cell
        // that of chip 7.
        const CRect& t = p->m_rcTrack;
        EXPECT_EQ(PanelPixel(p, t.CenterPoint().x, t.top + p->m_pages.BandTop(0) + 3), p->ChipColour(3));
        EXPECT_EQ(PanelPixel(p, CellPoint(p, 0).x, p->CellRect(0).top + 4), p->ChipColour(7));
        EXPECT_EQ(PanelPixel(p, t.CenterPoint().x, t.bottom), RGB(0, 0, 0)) << "the line below the track";
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
    EXPECT_EQ(m_crChosen, CLR_INVALID);
}

TEST_F(ColourBook, AClickedChipShowsItsPartsAndADoubleClickOnTheChipsTakesIt)
{
    EXPECT_TRUE(Run(RGB(0, 0, 0), [](CColorCardDlg* p) {
        // Page 1: chips 7 .. 13; "1234 Red" in cell 2.
        p->m_nPage = 1;
        CPoint pt = CellPoint(p, 2);
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(p->m_nSelected, 9);
        EXPECT_EQ(p->m_crNew, RGB(255, 0, 0));
        EXPECT_EQ(p->m_wndNew.m_crColor, RGB(255, 0, 0));
        EXPECT_EQ(ItemText(p, IDC_BOOK_CYAN), "0% C");
        EXPECT_EQ(ItemText(p, IDC_BOOK_MAGENTA), "100% M");
        EXPECT_EQ(ItemText(p, IDC_BOOK_YELLOW), "100% Y");
        EXPECT_EQ(ItemText(p, IDC_BOOK_BLACK), "0% K");
        EXPECT_EQ(ItemText(p, IDC_BOOK_KEY), "Key#:1234");
        EXPECT_EQ(ItemText(p, IDC_BOOK_NUMBER), "1234");
        EXPECT_EQ(p->m_nSelected, 9) << "writing the number did not look it up again";

        // A double click beside the chips leaves the dialog open.
        const CRect& t = p->m_rcTrack;
        p->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(t.right + 40, t.top));
        p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(t.right + 40, t.top));
        EXPECT_TRUE(::IsWindowVisible(p->m_hWnd));
        EXPECT_EQ(p->m_nSelected, 9);
        EXPECT_EQ(p->m_crNew, RGB(255, 0, 0));

        // A cell without a chip (page 3 ends with chip 22 in cell 1) changes nothing.
        p->m_nPage = 3;
        pt = CellPoint(p, 4);
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        EXPECT_EQ(p->m_nSelected, 9);

        pt = CellPoint(p, 0);
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        p->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }));
    // Chip 21: PT 121 with c 0.913, m 0.5, y 0.2.
    EXPECT_EQ(m_crChosen, RGB(22, 127, 204));
}

TEST_F(ColourBook, ATypedNumberFindsTheFirstChipOfThatNumber)
{
    EXPECT_TRUE(Run(RGB(0, 0, 0), [](CColorCardDlg* p) {
        Type(p, IDC_BOOK_NUMBER, "12345");
        EXPECT_EQ(ItemText(p, IDC_BOOK_NUMBER), "5");
        EXPECT_EQ(p->m_nSelected, 15) << "15 and 20 are both number 5";
        EXPECT_EQ(p->m_nPage, 2);
        EXPECT_EQ(p->m_nMarked, 2);
        EXPECT_EQ(p->m_crNew, RGB(0, 0, 255));
        EXPECT_EQ(ItemText(p, IDC_BOOK_BLACK), "25% K");
        Type(p, IDC_BOOK_NUMBER, "-3");
        EXPECT_EQ(ItemText(p, IDC_BOOK_NUMBER), "3") << "a negative number counts as above 9999";
        Type(p, IDC_BOOK_NUMBER, "777");
        EXPECT_EQ(p->m_nSelected, 15) << "no chip of that number";
        Type(p, IDC_BOOK_NUMBER, "100");
        EXPECT_EQ(p->m_nSelected, 0);
        EXPECT_EQ(p->m_nPage, 0);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_crChosen, RGB(255, 127, 204));
}

TEST_F(ColourBook, TheArrowsAndTheSliderTurnThePages)
{
    EXPECT_FALSE(Run(RGB(255, 255, 255), [](CColorCardDlg* p) {
        EXPECT_EQ(p->m_nPage, 0);
        const CRect& t = p->m_rcTrack;
        const int x = t.CenterPoint().x;
        ClickAt(p, x, t.top - 5);
        EXPECT_EQ(p->m_nPage, 0) << "no page above the first";
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, t.bottom + 5));
        EXPECT_EQ(p->m_nPage, 1);
        EXPECT_TRUE(p->m_bDownPressed);
        EXPECT_EQ(PanelPixel(p, x, t.bottom + 6), RGB(0, 0, 0)) << "the pressed arrow is filled";
        p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, t.bottom + 5));
        EXPECT_FALSE(p->m_bDownPressed);
        EXPECT_EQ(PanelPixel(p, x, t.bottom + 6), RGB(255, 255, 255));

        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, t.top + p->m_pages.BandMiddle(3)));
        EXPECT_EQ(p->m_nPage, 3);
        EXPECT_EQ(p->m_nMarked, 3);
        p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, t.top + p->m_pages.BandMiddle(1)));
        EXPECT_EQ(p->m_nPage, 1);
        p->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, t.top + p->m_pages.BandMiddle(1)));
        EXPECT_FALSE(p->m_bDragging);
        // Grabbing the marker beside the track drags it too.
        p->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(t.right + 3, t.top + p->m_pages.BandMiddle(1)));
        EXPECT_TRUE(p->m_bDragging);
        p->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(t.right + 3, t.top + p->m_pages.BandMiddle(2)));
        EXPECT_EQ(p->m_nPage, 2);
        p->SendMessage(WM_LBUTTONUP, 0, 0);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColourBook, AChosenBookBringsItsRowsAndChips)
{
    EXPECT_FALSE(Run(RGB(0, 0, 0), [](CColorCardDlg* p) {
        Choose(p, 1);
        EXPECT_EQ(p->m_nRows, 5);
        EXPECT_EQ(p->ChipCount(), 3);
        EXPECT_EQ(p->m_nSelected, -1);
        EXPECT_EQ(p->m_pages.Pages(), 1);
        Choose(p, 0);
        EXPECT_EQ(p->m_nRows, 7);
        EXPECT_EQ(p->ChipCount(), 23);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColourBook, NamesThatLeaveTheBookFolderReadNothing)
{
    WriteText(m_strBooks + "\\books.ini", "[SUM]\r\nSUM=7\r\n[BOOKS]\r\n0=, 7\r\n1=a/b, 7\r\n2=c:d, 7\r\n"
                                          "3=.., 7\r\n4=sub\\x, 7\r\n5=C:\\Windows\\win, 7\r\n6=small, 5\r\n");
    EXPECT_FALSE(Run(RGB(0, 0, 0), [](CColorCardDlg* p) {
        ASSERT_EQ(p->m_wndBooks.GetCount(), 1);
        EXPECT_EQ(p->m_nRows, 5) << "the rows of the listed book";
        EXPECT_EQ(p->ChipCount(), 3);
        TypeBook(p, "..\\outside");
        EXPECT_EQ(p->ChipCount(), 0);
        EXPECT_TRUE(p->BookPath().IsEmpty());
        TypeBook(p, "pantone");
        EXPECT_EQ(p->ChipCount(), 23) << "a typed name of the folder is read";
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColourBook, ABooksFileWithoutBooksLeavesTheBookEmpty)
{
    WriteText(m_strBooks + "\\books.ini", "[SUM]\r\nSUM=0\r\n");
    EXPECT_FALSE(Run(RGB(10, 20, 30), [](CColorCardDlg* p) {
        EXPECT_EQ(p->m_wndBooks.GetCount(), 0);
        EXPECT_EQ(p->ChipCount(), 0);
        EXPECT_EQ(p->m_pages.Pages(), 0);
        EXPECT_EQ(p->m_nSelected, -1);
        const CRect& t = p->m_rcTrack;
        EXPECT_EQ(PanelPixel(p, t.CenterPoint().x, t.CenterPoint().y), RGB(255, 255, 255)) << "no bands";
        EXPECT_EQ(PanelPixel(p, p->CellRect(0).CenterPoint().x, p->CellRect(0).top + 4), kPanelColour);
        // Clicks and arrows find nothing to do.
        ClickAt(p, t.CenterPoint().x, t.CenterPoint().y);
        ClickAt(p, t.CenterPoint().x, t.bottom + 5);
        ClickAt(p, p->CellRect(0).CenterPoint().x, p->CellRect(0).CenterPoint().y);
        EXPECT_EQ(p->m_nPage, 0);
        EXPECT_EQ(p->m_crNew, RGB(10, 20, 30));
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColourBook, DamagedCountsAreHeld)
{
    CString strMany = "[SUM]\r\nSUM=1000000000\r\n[PANTONE]\r\n";
    for (int i = 0; i < CColorCardDlg::kMaxChips + 50; i++) {
        CString line;
        line.Format("%d=M%d,0,0,0,0\r\n", i, i);
        strMany += line;
    }
    WriteText(m_strBooks + "\\many.ini", strMany);
    WriteText(m_strBooks + "\\few.ini", "[SUM]\r\nSUM=1000000000\r\n[PANTONE]\r\n0=F0,0,0,0,0\r\n1=F1,0,0,0,0\r\n");
    WriteText(m_strBooks + "\\books.ini", "[SUM]\r\nSUM=2\r\n[BOOKS]\r\n0=few, 0\r\n1=many, -4\r\n");
    EXPECT_FALSE(Run(RGB(0, 0, 0), [](CColorCardDlg* p) {
        EXPECT_EQ(p->m_nRows, 7) << "rows below 1 are the default";
        EXPECT_EQ(p->ChipCount(), 2) << "the count is held to the chips the file has";
        Choose(p, 1);
        EXPECT_EQ(p->m_nRows, 7);
        EXPECT_EQ(p->ChipCount(), CColorCardDlg::kMaxChips);
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
}

TEST_F(ColourBook, PickColorCancelsAndTheNextRequestOpensThePicker)
{
    EXPECT_FALSE(Run(RGB(1, 2, 3), [](CColorCardDlg* p) { p->SendDlgItemMessage(IDC_BOOK_PICKCOLOR, BM_CLICK); }));
    EXPECT_EQ(g_nColorPickerMode, 1);
    LPARAM lParam = 0;
    ASSERT_TRUE(TakePostedPickColour(&m_owner, &lParam));
    EXPECT_EQ((COLORREF)lParam, RGB(1, 2, 3));
}

} // namespace
