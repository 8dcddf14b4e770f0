// The dropper, the replace colour tool and the colour management panel on a real view:
// the pick into the foreground box, the palette and the panel, the drag's preview, the
// selection's limit; the replace's tolerance and blend; the panel's table, its tolerance,
// the grid's area, its rows and the replacement with undo.
#include "ToolFixture.h"

#include "ColorManageDlg.h"
#include "PaletteDlg.h"

namespace {

class ColorTools : public CToolFixture {
protected:
    CColorManageDlg& Panel() { return m_pFrame->m_wndColorManage; }
    void Tolerance(int n) { Panel().SetDlgItemInt(IDC_STAT_TOLERANCE, (UINT)n, FALSE); }
    void Press(UINT nID) { Panel().SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    void ClickSlot(int k)
    {
        CRect rc;
        Panel().m_wndSlots[k].GetWindowRect(&rc);
        Panel().ScreenToClient(&rc);
        Panel().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    }
    void Picking(int nTolerance)
    {
        Tolerance(nTolerance);
        Press(IDC_START_PICKING);
    }
};

TEST_F(ColorTools, APickReachesTheForegroundThePaletteAndTheColourPanel)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Fill(pView, CRect(0, 0, 60, 90), RGB(12, 34, 56));
    Picking(1);
    ASSERT_EQ(Panel().m_aColors.size(), 2u); // the scan meets the left half first
    EXPECT_EQ(Panel().m_aColors[0], RGB(12, 34, 56));
    Command(ID_TOOL_SELECT_GRID);
    Click(pView, CPoint(100, 40)); // leaves another tool current
    Command(ID_PICK_COLOR);
    Click(pView, CPoint(100, 40));
    EXPECT_EQ(Panel().m_nSelEntry, 1);
    Click(pView, CPoint(20, 40));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(12, 34, 56));
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_crFore, RGB(12, 34, 56));
    CPaletteDlg* pPalette = m_pFrame->m_pPalette;
    EXPECT_EQ(pPalette->m_wndBars[0].m_nRed, 12);
    EXPECT_EQ(pPalette->m_wndBars[0].m_nGreen, 34);
    EXPECT_EQ(pPalette->m_wndBars[0].m_nBlue, 56);
    EXPECT_EQ(Panel().m_nSelEntry, 0);
}

TEST_F(ColorTools, ADragPreviewsInTheForegroundBoxAndTheReleaseCommitsTheLast)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Fill(pView, CRect(0, 0, 40, 90), RGB(200, 0, 0));
    Fill(pView, CRect(40, 0, 80, 90), RGB(0, 200, 0));
    Fill(pView, CRect(80, 0, 120, 90), RGB(0, 0, 200));
    Command(ID_PICK_COLOR);
    Down(pView, CPoint(20, 40));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(200, 0, 0));
    Move(pView, CPoint(60, 40));
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_crFore, RGB(0, 200, 0));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(200, 0, 0)) << "not while dragging";
    Move(pView, CPoint(100, 40));
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_crFore, RGB(0, 0, 200));
    Up(pView, CPoint(100, 40));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 0, 200));
    EXPECT_FALSE(pView->m_bPickDown);

    // Outside the selection nothing is picked; the release keeps the box's colour.
    pView->SetSelection(CreateRectRgn(0, 0, 40, 90));
    Click(pView, CPoint(60, 40));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 0, 200));
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_crFore, RGB(0, 0, 200));
}

TEST_F(ColorTools, ReplaceTakesTheContiguousColourWithinTheReferenceValueAndBlends)
{
    struct Case {
        int nReference, nDiaph;
        COLORREF crNear, crWant, crNearWant;
    } cases[] = {
        {0, 0, RGB(0, 10, 245), RGB(255, 0, 0), RGB(0, 10, 245)},
        {30, 0, RGB(0, 10, 245), RGB(255, 0, 0), RGB(255, 0, 0)},
        {0, 40, RGB(0, 10, 245), RGB(153, 0, 102), RGB(0, 10, 245)},
    };
    for (const Case& c : cases) {
        CCorvaneView* pView = Open();
        ASSERT_NE(pView, nullptr);
        Fill(pView, CRect(0, 0, 50, 90), RGB(0, 0, 255));
        Fill(pView, CRect(50, 0, 70, 90), c.crNear);
        Fill(pView, CRect(100, 0, 120, 90), RGB(0, 0, 255)); // the same colour, not contiguous
        m_pFrame->m_crForeground = RGB(255, 0, 0);
        Params(100, c.nDiaph);
        m_pFrame->m_pParamBar->m_nReferenceValue = c.nReference;
        Command(ID_TOOL_REPLACE_COLOR);
        Click(pView, CPoint(10, 10));
        EXPECT_EQ(At(pView, 30, 50), c.crWant) << c.nReference << " " << c.nDiaph;
        EXPECT_EQ(At(pView, 60, 50), c.crNearWant) << c.nReference;
        EXPECT_EQ(At(pView, 110, 50), RGB(0, 0, 255));
        EXPECT_EQ(At(pView, 85, 50), RGB(255, 255, 255));
        Command(ID_EDIT_UNDO);
        EXPECT_EQ(At(pView, 30, 50), RGB(0, 0, 255));
    }
}

TEST_F(ColorTools, TheTableMergesByTheToleranceAndCountsOnlyInsideTheGrid)
{
    CCorvaneView* pView = Open();
    ASSERT_NE(pView, nullptr);
    Fill(pView, CRect(0, 0, 40, 90), RGB(10, 20, 30));
    Fill(pView, CRect(40, 0, 80, 90), RGB(10, 99, 200));
    Fill(pView, CRect(80, 0, 120, 90), RGB(11, 21, 31));
    Picking(0);
    ASSERT_EQ(Panel().m_aColors.size(), 2u);
    EXPECT_EQ(Panel().m_aColors[1], RGB(11, 21, 31));

    Fill(pView, CRect(0, 0, 120, 90), RGB(255, 255, 255));
    Fill(pView, CRect(50, 50, 51, 51), RGB(0, 0, 0));
    Picking(1);
    ASSERT_EQ(Panel().m_aColors.size(), 2u);
    EXPECT_EQ(Panel().m_aColors[0], RGB(255, 255, 255));
    Picking(100);
    EXPECT_EQ(Panel().m_aColors.size(), 1u);

    // A current grid: only its outline counts.
    Fill(pView, CRect(0, 0, 120, 90), RGB(100, 150, 200));
    Fill(pView, CRect(20, 20, 80, 70), RGB(255, 255, 255));
    Fill(pView, CRect(30, 30, 40, 40), RGB(10, 20, 30));
    Command(ID_TOOL_DRAW_BORDER);
    for (CPoint p : {CPoint(20, 20), CPoint(80, 20), CPoint(80, 70), CPoint(20, 70)}) {
        Click(pView, p);
        Move(pView, p + CPoint(2, 1), 0);
    }
    RightClick(pView, CPoint(20, 70));
    ASSERT_NE(pView->m_pGrid, nullptr);
    Picking(1);
    ASSERT_EQ(Panel().m_aColors.size(), 2u);
    EXPECT_EQ(Panel().m_aColors[0], RGB(255, 255, 255));
    EXPECT_EQ(Panel().m_aColors[1], RGB(10, 20, 30));
}

TEST_F(ColorTools, SeventeenEntriesScrollOverThreeRowsAndTheReplacementIsUndone)
{
    CCorvaneView* pView = Open(170, 40);
    ASSERT_NE(pView, nullptr);
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Press(IDC_REPLACE_COLOR);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_STREQ(boxes.Boxes()[0].text, "Please choose the color that want quilt's substitute first");

    for (int k = 0; k < 17; k++)
        Fill(pView, CRect(k * 10, 0, k * 10 + 10, 40), RGB(k * 10 + 5, k * 10 + 6, k * 10 + 7));
    Picking(1);
    ASSERT_EQ(Panel().m_aColors.size(), 17u);
    EXPECT_EQ(Panel().m_nScrollMax, 2);
    Panel().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), (LPARAM)Panel().m_wndTableScroll.m_hWnd);
    EXPECT_EQ(Panel().m_nTopRow, 2);
    EXPECT_EQ(Panel().m_wndSlots[0].m_crColor, Panel().m_aColors[16]);
    EXPECT_EQ(Panel().m_wndSlots[1].m_crColor, GetSysColor(COLOR_SCROLLBAR));
    ClickSlot(1);
    EXPECT_EQ(Panel().m_nSelEntry, -1) << "an empty slot";
    Panel().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_LINEUP, 0), (LPARAM)Panel().m_wndTableScroll.m_hWnd);
    EXPECT_EQ(Panel().m_nTopRow, 1);
    ClickSlot(2);
    EXPECT_EQ(Panel().m_nSelEntry, 10);

    boxes.Answer(IDOK);
    Press(IDC_REPLACE_COLOR);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_STREQ(boxes.Boxes()[1].text, "Please select replacing color");
    Panel().m_crReplace = RGB(1, 2, 3);
    Press(IDC_REPLACE_COLOR);
    EXPECT_EQ(At(pView, 105, 20), RGB(1, 2, 3));
    EXPECT_EQ(At(pView, 95, 20), RGB(95, 96, 97));
    EXPECT_EQ(Panel().m_aColors[10], RGB(1, 2, 3));
    EXPECT_EQ(Panel().m_wndSlots[2].m_crColor, RGB(1, 2, 3));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(At(pView, 105, 20), RGB(105, 106, 107));
}

} // namespace
