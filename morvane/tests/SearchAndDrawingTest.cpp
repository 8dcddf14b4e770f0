// The style search (command 131) in the frame made by the program's document template, and the
// style drawing window on BMP files made here.
#include "DrawingBmp.h"
#include "FrameFixture.h"
#include "dialogs/SearchStyleDlg.h"
#include "dialogs/StyleDrawingDlg.h"

#include <functional>

namespace {

typedef std::vector<Texts> Table;

class SearchStyle : public FrameTest {
protected:
    // Command 131 with the text typed and OK (or Cancel) pressed.
    void Search(LPCTSTR lpszText, UINT nButton = IDOK)
    {
        AfxSetDialogTestHook([=](CDialog* pDlg) {
            pDlg->SetDlgItemText(IDC_SEARCH_TEXT, lpszText);
            pDlg->SendMessage(WM_COMMAND, nButton);
        });
        Command(ID_SEARCH_STYLE);
    }
    CSearchStyleDlg& Dialog() { return m_pFrame->GetSearchStyleDlg(); }
};

TEST_F(SearchStyle, CoFindsCoatOfJacketAndTheListShowsIt)
{
    Search("Co");
    EXPECT_EQ(Headings(), (Texts{" Style name", " Style type"}));
    EXPECT_EQ(ColumnWidth(0), 100);
    EXPECT_EQ(ColumnWidth(1), 100);
    EXPECT_EQ(Rows(), (Table{{"Coat", "Jacket"}}));
    EXPECT_EQ(Dialog().HitCount(), 1);
    EXPECT_EQ(Dialog().HitNames()[0], "Coat");
    EXPECT_EQ(Dialog().HitTypes()[0], "Jacket");
    EXPECT_EQ(Dialog().m_strSearchText, "Co");
    EXPECT_EQ(m_pFrame->GetActiveView(), (CView*)m_pFrame->GetListView());

    // The hit's row leads to its style in the tree.
    ClickRow(0);
    HTREEITEM hSelected = Tree().GetSelectedItem();
    ASSERT_NE(hSelected, nullptr);
    EXPECT_EQ(Tree().GetItemText(hSelected), "Coat(IN)");
    EXPECT_EQ(Tree().GetItemText(Tree().GetParentItem(hSelected)), "Jacket");
}

TEST_F(SearchStyle, EveryTypeIsSearchedByteForByte)
{
    // A style of the same name in another type is a hit of its own.
    ASSERT_TRUE(WritePrivateProfileString("男装", "Coats", "9,", m_tree.Pattern("style.set")));
    ASSERT_TRUE(WritePrivateProfileString("男装", "coat", "10,", m_tree.Pattern("style.set")));
    Search("Coat");
    EXPECT_EQ(Rows(), (Table{{"Coat", "Jacket"}, {"Coats", "男装"}}));
    Search("西");
    EXPECT_EQ(Rows(), (Table{{"西服01", "男装"}}));
}

class SearchFindingNothing : public SearchStyle, public ::testing::WithParamInterface<const char*> {};

TEST_P(SearchFindingNothing, ShowsAnEmptyListOfTwoColumns)
{
    Show(Open({"Jacket"}));
    Search(GetParam());
    EXPECT_EQ(Headings(), (Texts{" Style name", " Style type"}));
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(Dialog().HitCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Texts, SearchFindingNothing, ::testing::Values("co", "", "Coatz", "Jacket"));

TEST_F(SearchStyle, WithoutTheTypeListNothingIsFoundAndNothingAsked)
{
    ASSERT_TRUE(AfxDeleteFile(m_tree.Pattern("Styles.set")));
    CMessageBoxScript boxes;
    Search("Co");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(SearchStyle, CancelKeepsTheListAndTheHits)
{
    Search("Co");
    Search("Bl", IDCANCEL);
    EXPECT_EQ(Rows(), (Table{{"Coat", "Jacket"}}));
    EXPECT_EQ(Dialog().HitCount(), 1);
    EXPECT_EQ(Dialog().HitNames()[0], "Coat");
    // The next opening starts from what the dialog keeps.
    Search("Bl");
    EXPECT_EQ(Rows(), (Table{{"Blazer", "Jacket"}}));
}

// ---------------------------------------------------------------- the drawing window

void PumpMessages()
{
    MSG msg;
    for (int i = 0; i < 20; ++i) {
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageW(&msg);
        }
        ::Sleep(10);
    }
}

class StyleDrawing : public FrameTest {
protected:
    CString Drawing(const std::string& bytes)
    {
        CString path = m_tree / "Des\\style\\0\\coat\\style.bmp";
        AfxCreateFolderPath(m_tree / "Des\\style\\0\\coat");
        EXPECT_TRUE(AfxTestWriteFile(path, bytes));
        return path;
    }
    CRect ClientOnScreen(CStyleDrawingDlg& dlg)
    {
        CRect rc;
        dlg.GetClientRect(&rc);
        dlg.ClientToScreen(&rc);
        return rc;
    }
    COLORREF Pixel(CStyleDrawingDlg& dlg, int x, int y)
    {
        HDC hdc = ::GetDC(dlg.m_hWnd);
        COLORREF c = ::GetPixel(hdc, x, y);
        ::ReleaseDC(dlg.m_hWnd, hdc);
        return c;
    }
};

TEST_F(StyleDrawing, AThreeByTwoPictureIsShownAtItsOwnSizeInTheCorner)
{
    // The file's first row is the bottom one: 9 bytes of pixels and 3 that fill it to 12.
    std::string rows = Bgr(255, 0, 0) + Bgr(0, 255, 0) + Bgr(0, 0, 255) + std::string(3, '\0') +
                       Bgr(255, 255, 0) + Bgr(0, 255, 255) + Bgr(255, 255, 255) + std::string(3, '\0');
    CString path = Drawing(BmpFile(3, 2, 24, rows));
    CMessageBoxScript boxes;
    CStyleDrawingDlg dlg;
    ASSERT_TRUE(dlg.Show(m_pFrame, "Style drawing[Jacket:Coat]", path));
    PumpMessages();
    CString title;
    dlg.GetWindowText(title);
    EXPECT_EQ(title, "Style drawing[Jacket:Coat]");
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(0, 0));
    CRect client = ClientOnScreen(dlg);
    EXPECT_EQ(client.Size(), CSize(3, 2)) << "the inside takes the picture's size";
    EXPECT_EQ(Pixel(dlg, 0, 1), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(dlg, 2, 1), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(dlg, 0, 0), RGB(255, 255, 0));
    EXPECT_EQ(Pixel(dlg, 1, 0), RGB(0, 255, 255));
    EXPECT_TRUE(boxes.Boxes().empty());

    // Closing it destroys it.
    dlg.SendMessage(WM_CLOSE);
    EXPECT_FALSE(dlg.IsShowing());
}

TEST_F(StyleDrawing, AnEightBitTopDownPictureTakesItsColoursFromTheFile)
{
    std::string table = std::string{0, 0, (char)200, 0} + std::string{(char)100, (char)50, 0, 0};
    // Top down: the first row is the top one; each row of two pixels is padded to 4 bytes.
    std::string rows = std::string{0, 1, 0, 0} + std::string{1, 1, 0, 0};
    CString path = Drawing(BmpFile(2, -2, 8, rows, table));
    CStyleDrawingDlg dlg;
    ASSERT_TRUE(dlg.Show(m_pFrame, "Style drawing[Jacket:Coat]", path));
    PumpMessages();
    EXPECT_EQ(ClientOnScreen(dlg).Size(), CSize(2, 2));
    EXPECT_EQ(Pixel(dlg, 0, 0), RGB(200, 0, 0));
    EXPECT_EQ(Pixel(dlg, 1, 0), RGB(0, 50, 100));
    EXPECT_EQ(Pixel(dlg, 0, 1), RGB(0, 50, 100));
    dlg.DestroyWindow();
}

struct EmptyDrawingCase {
    const char* name;
    std::string bytes;
};

class EmptyDrawings : public StyleDrawing, public ::testing::WithParamInterface<EmptyDrawingCase> {};

TEST_P(EmptyDrawings, LeaveTheWindowInTheCornerWithoutAMessage)
{
    CString path = Drawing(GetParam().bytes);
    CMessageBoxScript boxes;
    CStyleDrawingDlg dlg;
    ASSERT_TRUE(dlg.Show(m_pFrame, "Style drawing[Jacket:Coat]", path));
    PumpMessages();
    CRect window;
    dlg.GetWindowRect(&window);
    EXPECT_EQ(window.TopLeft(), CPoint(0, 0));
    EXPECT_LE(ClientOnScreen(dlg).Width(), 1) << "nothing painted";
    EXPECT_TRUE(boxes.Boxes().empty());
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(
    Files, EmptyDrawings,
    ::testing::Values(EmptyDrawingCase{"Compressed", BmpFile(2, 2, 8, std::string(8, '\0'), std::string(8, '\0'), 1)},
                      EmptyDrawingCase{"NoBmp", "GIF89a" + std::string(80, '\0')},
                      EmptyDrawingCase{"RowsCut", BmpFile(3, 2, 24, std::string(23, '\0'))},
                      EmptyDrawingCase{"HugeClaim", BmpFile(16384, 16384, 32, std::string(12, '\0'))},
                      EmptyDrawingCase{"Empty", std::string()}),
    [](const ::testing::TestParamInfo<EmptyDrawingCase>& info) { return std::string(info.param.name); });

TEST_F(StyleDrawing, AMissingFileIsReportedOnceForEachDrawingShown)
{
    CMessageBoxScript boxes;
    CStyleDrawingDlg dlg;
    ASSERT_TRUE(dlg.Show(m_pFrame, "Style drawing[Jacket:Coat]", m_tree / "Des\\style\\0\\none\\style.bmp"));
    for (int i = 0; i < 3; ++i) {
        PumpMessages();
        dlg.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT);
    }
    PumpMessages();
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Fail to open BMP file");
    EXPECT_EQ(boxes.Boxes()[0].caption, AfxGetAppName());
    ASSERT_TRUE(dlg.Show(m_pFrame, "Style drawing[Jacket:Coat]", m_tree / "Des\\style\\0\\none\\style.bmp"));
    PumpMessages();
    EXPECT_EQ(boxes.Boxes().size(), 2u) << "shown again";
    dlg.DestroyWindow();
}

} // namespace
