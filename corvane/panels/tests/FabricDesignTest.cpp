// The Fabric Design bar: the composition of the repeat pixel for pixel on small pictures,
// and the bar on the program's frame with a style view, its preview and the fabric library.
#include "FabricDesignDlg.h"
#include "LibraryTree.h"
#include "PrintFabricTextIds.h"
#include "SelectStyleDlg.h"
#include "StyleFixture.h"

#include <vector>

namespace {

// A unit picture whose every pixel has a colour of its own: (x, y) -> RGB(16 x + 1, 16 y + 1, 7).
COLORREF UnitColor(int x, int y) { return RGB(16 * x + 1, 16 * y + 1, 7); }

void MakeUnit(CDibImage& unit, int nWidth, int nHeight)
{
    ASSERT_TRUE(unit.Create(nWidth, nHeight, 24, 0));
    for (int y = 0; y < nHeight; y++)
        for (int x = 0; x < nWidth; x++) {
            COLORREF cr = UnitColor(x, y);
            unit.SetPixel(x, y, &cr);
        }
}

COLORREF PixelOf(const CDibImage& image, int x, int y)
{
    COLORREF cr = 0x123456;
    image.GetPixel(x, y, cr);
    return cr;
}

struct Grid {
    FabricCell cells[kFabricMaxCells * kFabricMaxCells];
    FabricCell& At(int c, int r) { return cells[kFabricMaxCells * c + r]; }
    static const FabricCell& Read(const void* p, int c, int r)
    {
        return static_cast<const Grid*>(p)->cells[kFabricMaxCells * c + r];
    }
};

FabricResult Compose(const CDibImage& unit, int nH, int nV, const Grid& grid, CDibImage& out, int nLoop = 1,
                     int nZoomX = 100, int nZoomY = 100)
{
    return ComposeFabricRepeat(unit, nH, nV, &grid, Grid::Read, nLoop, nZoomX, nZoomY, out);
}

const COLORREF kWhite = 0xFFFFFF;

TEST(FabricRepeat, OneCellWithoutFlagsIsTheUnitUnchanged)
{
    CDibImage unit, out;
    MakeUnit(unit, 4, 3);
    Grid grid;
    ASSERT_EQ(Compose(unit, 1, 1, grid, out), fabricOk);
    ASSERT_EQ(out.Width(), 4);
    ASSERT_EQ(out.Height(), 3);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++)
            EXPECT_EQ(PixelOf(out, x, y), UnitColor(x, y)) << x << "," << y;
}

TEST(FabricRepeat, FlipHorizontalOnTheSecondCellMirrorsTheSecondHalf)
{
    CDibImage unit, out;
    MakeUnit(unit, 4, 3);
    Grid grid;
    grid.At(1, 0).m_bFlipH = 1;
    ASSERT_EQ(Compose(unit, 2, 1, grid, out), fabricOk);
    ASSERT_EQ(out.Width(), 8);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) {
            EXPECT_EQ(PixelOf(out, x, y), UnitColor(x, y));
            EXPECT_EQ(PixelOf(out, 4 + x, y), UnitColor(3 - x, y)) << x << "," << y;
        }
}

TEST(FabricRepeat, FlipVerticalMirrorsTopToBottom)
{
    CDibImage unit, out;
    MakeUnit(unit, 3, 4);
    Grid grid;
    grid.At(0, 1).m_bFlipV = 1;
    ASSERT_EQ(Compose(unit, 1, 2, grid, out), fabricOk);
    for (int y = 0; y < 4; y++)
        EXPECT_EQ(PixelOf(out, 1, 4 + y), UnitColor(1, 3 - y));
}

TEST(FabricRepeat, SkipToTopInTheLastRowFillsTheBottomStripWithTheTopRows)
{
    CDibImage unit, out;
    MakeUnit(unit, 3, 4);
    Grid grid;
    grid.At(0, 1).m_bSkipTop = 1;
    ASSERT_EQ(Compose(unit, 1, 2, grid, out), fabricOk);
    ASSERT_EQ(out.Height(), 8);
    // The first cell's upper half, then the second cell moved up by half a cell.
    for (int x = 0; x < 3; x++) {
        EXPECT_EQ(PixelOf(out, x, 0), UnitColor(x, 0));
        EXPECT_EQ(PixelOf(out, x, 1), UnitColor(x, 1));
        for (int l = 0; l < 4; l++)
            EXPECT_EQ(PixelOf(out, x, 2 + l), UnitColor(x, l)) << x << "," << l;
        // The strip left at the bottom: the cell's top rows.
        EXPECT_EQ(PixelOf(out, x, 6), UnitColor(x, 0));
        EXPECT_EQ(PixelOf(out, x, 7), UnitColor(x, 1));
    }
}

TEST(FabricRepeat, SkipToLeftInTheLastColumnFillsTheRightStripWithTheLeftColumns)
{
    CDibImage unit, out;
    MakeUnit(unit, 4, 2);
    Grid grid;
    grid.At(1, 0).m_bSkipLeft = 1;
    ASSERT_EQ(Compose(unit, 2, 1, grid, out), fabricOk);
    for (int y = 0; y < 2; y++) {
        for (int k = 0; k < 4; k++)
            EXPECT_EQ(PixelOf(out, 2 + k, y), UnitColor(k, y));
        EXPECT_EQ(PixelOf(out, 6, y), UnitColor(0, y));
        EXPECT_EQ(PixelOf(out, 7, y), UnitColor(1, y));
    }
}

TEST(FabricRepeat, FillBackgroundLeavesTheCellWhite)
{
    CDibImage unit, out;
    MakeUnit(unit, 4, 3);
    Grid grid;
    grid.At(1, 0).m_bFillBackground = 1;
    grid.At(1, 0).m_bFlipH = 1; // not used for an empty cell
    ASSERT_EQ(Compose(unit, 2, 1, grid, out), fabricOk);
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 4; x++) {
            EXPECT_EQ(PixelOf(out, x, y), UnitColor(x, y));
            EXPECT_EQ(PixelOf(out, 4 + x, y), kWhite);
        }
}

TEST(FabricRepeat, LoopTriplesBothSidesWithCopiesOfTheRepeat)
{
    CDibImage unit, out;
    MakeUnit(unit, 4, 3);
    Grid grid;
    grid.At(1, 0).m_bFlipH = 1;
    ASSERT_EQ(Compose(unit, 2, 1, grid, out, 3), fabricOk);
    ASSERT_EQ(out.Width(), 24);
    ASSERT_EQ(out.Height(), 9);
    for (int y = 0; y < 9; y++)
        for (int x = 0; x < 24; x++) {
            const int cx = x % 8, cy = y % 3;
            EXPECT_EQ(PixelOf(out, x, y), cx < 4 ? UnitColor(cx, cy) : UnitColor(7 - cx, cy)) << x << "," << y;
        }
}

TEST(FabricRepeat, ZoomScalesAcrossAndDownAfterTheLoop)
{
    CDibImage unit, out;
    MakeUnit(unit, 4, 3);
    Grid grid;
    ASSERT_EQ(Compose(unit, 1, 1, grid, out, 2, 50, 200), fabricOk);
    EXPECT_EQ(out.Width(), 4);
    EXPECT_EQ(out.Height(), 12);
}

struct LimitCase {
    const char* name;
    int nWidth, nHeight, nH, nV, nLoop, nZoomX, nZoomY;
    FabricResult nResult;
};

const LimitCase kLimitCases[] = {
    {"a repeat wider than a picture may be", 3300, 1, 10, 1, 1, 100, 100, fabricNoRepeat},
    {"a loop wider than a picture may be", 3300, 1, 1, 1, 10, 100, 100, fabricNoLoop},
    {"a zoom past the largest side", 7000, 1, 1, 1, 1, 500, 100, fabricNoZoom},
    {"a zoom down to nothing", 4, 3, 1, 1, 1, 1, 100, fabricNoZoom},
};

TEST(FabricRepeat, TooLargeOrEmptyResultsFailAndLeaveTheEffectAsItWas)
{
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.name);
        CDibImage unit, out;
        MakeUnit(unit, 2, 2);
        Grid none;
        ASSERT_EQ(Compose(unit, 1, 1, none, out), fabricOk);
        CDibImage big;
        ASSERT_TRUE(big.Create(c.nWidth, c.nHeight, 24, 0x00FF00));
        Grid grid;
        EXPECT_EQ(Compose(big, c.nH, c.nV, grid, out, c.nLoop, c.nZoomX, c.nZoomY), c.nResult);
        EXPECT_EQ(out.Width(), 2);
        EXPECT_EQ(PixelOf(out, 1, 1), UnitColor(1, 1));
    }
}

// ---------------------------------------------------------------- the bar on the frame

class FabricDesign : public CStyleFixture {
protected:
    CFabricDesignDlg* Open(int nWidth = 4, int nHeight = 3)
    {
        if (Start() == nullptr)
            return nullptr;
        CCorvaneDoc* pDoc = NewStyle(0, nWidth, nHeight);
        m_pView = pDoc != nullptr ? pDoc->GetStyleView() : nullptr;
        if (m_pView == nullptr)
            return nullptr;
        m_pFrame->m_pActiveView = m_pView;
        Paint(0);
        Command(ID_FABRIC_DESIGN);
        return m_pFrame->m_pFabricDesign;
    }
    // The view's picture painted with the unit colours, shifted by nShift in red.
    void Paint(int nShift)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, m_pView->m_hImage);
        BITMAP bm;
        ::GetObjectW(m_pView->m_hImage, sizeof(bm), &bm);
        for (int y = 0; y < bm.bmHeight; y++)
            for (int x = 0; x < bm.bmWidth; x++)
                dc.SetPixel(x, y, UnitColor(x, y) + nShift);
        ::SelectObject(dc.m_hDC, hOld);
    }
    CFabricDesignDlg& Bar() { return *m_pFrame->m_pFabricDesign; }
    void Click(UINT nID) { Press(Bar(), nID); DrainMessages(); }
    void Spin(UINT nID, int nDelta)
    {
        NMUPDOWN nm = {};
        nm.hdr.hwndFrom = Bar().GetDlgItem((int)nID)->m_hWnd;
        nm.hdr.idFrom = nID;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iDelta = nDelta;
        Bar().SendMessage(WM_NOTIFY, nID, (LPARAM)&nm);
    }
    CCorvaneView* m_pView = nullptr;
};

TEST_F(FabricDesign, TheFrameMakesTheBarHiddenAndItsCommandTogglesItWithACheckMark)
{
    ASSERT_NE(Start(), nullptr);
    CFabricDesignDlg* pBar = m_pFrame->m_pFabricDesign;
    ASSERT_NE(pBar, nullptr);
    ASSERT_NE(pBar->m_hWnd, nullptr);
    EXPECT_FALSE(pBar->IsWindowVisible());
    EXPECT_EQ(UpdateState(ID_FABRIC_DESIGN).nCheck, 0);
    Command(ID_FABRIC_DESIGN);
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_EQ(UpdateState(ID_FABRIC_DESIGN).nCheck, 1);
    CString caption;
    pBar->GetWindowText(caption);
    EXPECT_STREQ(caption, "Fabric Design");
    // One button per cell, none beyond the grid.
    EXPECT_NE(pBar->Cell(0, 0).m_hWnd, nullptr);
    EXPECT_EQ(pBar->Cell(1, 0).m_hWnd, nullptr);
    Command(ID_FABRIC_DESIGN);
    EXPECT_FALSE(pBar->IsWindowVisible());
    EXPECT_EQ(UpdateState(ID_FABRIC_DESIGN).nCheck, 0);
}

TEST_F(FabricDesign, DisplayEffectShowsTheStyleThenHidesThenShowsTheSameImageWithoutComposing)
{
    ASSERT_NE(Open(), nullptr);
    Click(IDC_FABRIC_DISPLAY);
    CEffectPreviewDlg* pPreview = Bar().m_pPreview;
    ASSERT_TRUE(pPreview->IsWindowVisible());
    ASSERT_EQ(pPreview->m_image.Width(), 4);
    EXPECT_EQ(PixelOf(pPreview->m_image, 2, 1), UnitColor(2, 1));
    CRect rc;
    pPreview->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(0, 0)); // a new size goes to the screen origin
    EXPECT_EQ(rc.Size(), CSize(4, 3));
    pPreview->GetClientRect(&rc);
    EXPECT_EQ(rc.Size(), CSize(4, 3)); // the whole picture shows
    Click(IDC_FABRIC_DISPLAY);
    EXPECT_FALSE(pPreview->IsWindowVisible());
    Paint(0x10); // not composed again: the old repeat comes back
    Click(IDC_FABRIC_DISPLAY);
    EXPECT_TRUE(pPreview->IsWindowVisible());
    EXPECT_EQ(PixelOf(pPreview->m_image, 2, 1), UnitColor(2, 1));
    // Refresh always composes anew.
    Click(IDC_FABRIC_REFRESH);
    EXPECT_TRUE(pPreview->IsWindowVisible());
    EXPECT_EQ(PixelOf(pPreview->m_image, 2, 1), UnitColor(2, 1) + 0x10);
    // Moved by the user, the preview stays where it is while the repeat keeps its size, and
    // goes back to the screen origin when the size changes.
    pPreview->SetWindowPos(nullptr, 50, 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Click(IDC_FABRIC_REFRESH);
    pPreview->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(50, 60));
    Spin(IDC_FABRIC_VCOUNT_SPIN, -1);
    Click(IDC_FABRIC_DISPLAY);
    pPreview->GetWindowRect(&rc);
    EXPECT_EQ(rc.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rc.Size(), CSize(4, 6));
    // Exit hides the bar and the preview.
    Click(IDCANCEL);
    EXPECT_FALSE(pPreview->IsWindowVisible());
    EXPECT_FALSE(Bar().IsWindowVisible());
    // The view the repeat came from goes: a later view is not taken for it.
    ASSERT_EQ(Bar().m_pEffectView, m_pView);
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    m_pView->GetDocument()->SetModifiedFlag(FALSE);
    m_pView->GetParentFrame()->SendMessage(WM_CLOSE);
    DrainMessages();
    EXPECT_EQ(Bar().m_pEffectView, nullptr);
}

TEST_F(FabricDesign, TheCellDialogSetsTheFlagsAndAShiftMovesTheButton)
{
    ASSERT_NE(Open(), nullptr);
    Spin(IDC_FABRIC_HCOUNT_SPIN, -1);
    EXPECT_EQ(Bar().m_nHCount, 2u);
    ASSERT_NE(Bar().Cell(1, 0).m_hWnd, nullptr);
    CRect before;
    Bar().Cell(1, 0).GetWindowRect(&before);
    OnNextDialog<CCellPropertyDlg>([&](CCellPropertyDlg& dlg) {
        // Skip right disables skip left; Fill Background the flips and the angle.
        Press(dlg, IDC_CELL_FLIP_H);
        dlg.CheckDlgButton(IDC_CELL_SKIP_RIGHT, 1);
        Press(dlg, IDC_CELL_SKIP_RIGHT);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_CELL_SKIP_LEFT)->IsWindowEnabled());
        EXPECT_TRUE(dlg.GetDlgItem(IDC_CELL_FLIP_V)->IsWindowEnabled());
        Press(dlg, IDC_CELL_FILL_BACKGROUND);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_CELL_FLIP_V)->IsWindowEnabled());
        EXPECT_FALSE(dlg.GetDlgItem(IDC_CELL_ANGLE)->IsWindowEnabled());
        Press(dlg, IDC_CELL_FILL_BACKGROUND);
        dlg.SetDlgItemText(IDC_CELL_ANGLE, "90");
        Press(dlg, IDOK);
    });
    CFabricCellButton& cell = Bar().Cell(1, 0);
    cell.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    cell.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    DrainMessages();
    EXPECT_EQ(cell.m_bFlipH, 1);
    EXPECT_EQ(cell.m_bSkipRight, 1);
    EXPECT_EQ(cell.m_bFillBackground, 0);
    EXPECT_FLOAT_EQ(cell.m_fAngle, 90.0f);
    CRect after;
    ASSERT_NE(cell.m_hWnd, nullptr);
    cell.GetWindowRect(&after);
    EXPECT_NEAR(after.left - before.left, Bar().m_fCellWidth / 2, 1.0);
    EXPECT_TRUE(Bar().m_bDirty);
}

TEST_F(FabricDesign, LoweringTheCountDestroysTheColumnAndRaisingItGivesPlainCells)
{
    ASSERT_NE(Open(), nullptr);
    Bar().SetDlgItemInt(IDC_FABRIC_HCOUNT, 3);
    DrainMessages();
    ASSERT_EQ(Bar().m_nHCount, 3u);
    ASSERT_NE(Bar().Cell(2, 0).m_hWnd, nullptr);
    Bar().Cell(2, 0).m_bFlipV = 1;
    Spin(IDC_FABRIC_HCOUNT_SPIN, 1);
    EXPECT_EQ(Bar().m_nHCount, 2u);
    EXPECT_EQ(Bar().Cell(2, 0).m_hWnd, nullptr);
    EXPECT_EQ(Bar().Cell(2, 0).m_bFlipV, 0);
    Spin(IDC_FABRIC_HCOUNT_SPIN, -1);
    EXPECT_NE(Bar().Cell(2, 0).m_hWnd, nullptr);
    EXPECT_EQ(Bar().Cell(2, 0).m_bFlipV, 0);
    // The spins stop at their limits.
    for (int i = 0; i < 12; i++)
        Spin(IDC_FABRIC_HCOUNT_SPIN, -1);
    EXPECT_EQ(Bar().m_nHCount, 10u);
    EXPECT_EQ(Bar().GetDlgItemInt(IDC_FABRIC_HCOUNT), 10u);
    for (int i = 0; i < 3; i++)
        Spin(IDC_FABRIC_LOOP_SPIN, 1);
    EXPECT_EQ(Bar().m_nLoop, 1u);
}

TEST_F(FabricDesign, ATooLargeRepeatSaysSoAndThePreviewKeepsItsImage)
{
    ASSERT_NE(Open(3300, 2), nullptr);
    Click(IDC_FABRIC_DISPLAY);
    ASSERT_EQ(Bar().m_pPreview->m_image.Width(), 3300);
    Bar().SetDlgItemInt(IDC_FABRIC_HCOUNT, 10);
    DrainMessages();
    CMessageBoxScript boxes;
    boxes.Answer(IDOK);
    Click(IDC_FABRIC_DISPLAY);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_STREQ(boxes.Boxes()[0].text, "Found fabric error!");
    EXPECT_EQ(Bar().m_pPreview->m_image.Width(), 3300);
    EXPECT_EQ(Bar().m_imgEffect.Width(), 3300);
    EXPECT_TRUE(Bar().m_bDirty);
}

TEST_F(FabricDesign, SaveFabricWritesANewFabricItemThatTheLibraryLists)
{
    ASSERT_NE(Open(), nullptr);
    // Nothing composed yet: nothing to save, no dialog.
    AfxSetDialogTestHook([](CDialog* p) {
        ADD_FAILURE() << "a dialog came";
        p->EndDialog(IDCANCEL);
    });
    Click(IDC_FABRIC_SAVE);
    AfxSetDialogTestHook(nullptr);
    Spin(IDC_FABRIC_HCOUNT_SPIN, -1);
    Bar().Cell(1, 0).m_bFlipH = 1;
    Click(IDC_FABRIC_DISPLAY);
    OnNextDialog<CSelectStyleDlg>([](CSelectStyleDlg& dlg) {
        EXPECT_TRUE(dlg.m_bSaveMode);
        EXPECT_EQ(dlg.m_nKind, 1);
        dlg.m_wndCategory.SetCurSel(0);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_BOX, CBN_SELCHANGE), (LPARAM)dlg.m_wndCategory.m_hWnd);
        dlg.m_wndName.SetWindowText("repeat8");
        Press(dlg, IDOK);
    });
    Click(IDC_FABRIC_SAVE);
    const std::string bmp = AfxTestReadFile(Des("patten\\0\\repeat8\\style.bmp"));
    ASSERT_FALSE(bmp.empty());
    auto rgb = [](COLORREF cr) { return (long)(GetRValue(cr) << 16 | GetGValue(cr) << 8 | GetBValue(cr)); };
    EXPECT_EQ(BmpPixel(bmp, 1, 2), rgb(UnitColor(1, 2)));
    EXPECT_EQ(BmpPixel(bmp, 6, 2), rgb(UnitColor(1, 2))); // the mirrored second cell
    EXPECT_EQ(BmpPixel(bmp, 7, 0), rgb(UnitColor(0, 0)));
    CStringArray items;
    ListLibraryItems(Des("patten\\0"), items);
    bool bListed = false;
    for (INT_PTR i = 0; i < items.GetSize(); i++)
        bListed = bListed || items[i] == "repeat8";
    EXPECT_TRUE(bListed);
}

TEST_F(FabricDesign, AFailedSaveSaysSo)
{
    ASSERT_NE(Open(), nullptr);
    Click(IDC_FABRIC_DISPLAY);
    // A file where the item's folder would be.
    ASSERT_TRUE(AfxTestWriteFile(Des("patten\\0\\blocked"), "x"));
    OnNextDialog<CSelectStyleDlg>([](CSelectStyleDlg& dlg) {
        dlg.m_wndCategory.SetCurSel(0);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_BOX, CBN_SELCHANGE), (LPARAM)dlg.m_wndCategory.m_hWnd);
        dlg.m_wndName.SetWindowText("blocked");
        Press(dlg, IDOK);
    });
    CMessageBoxScript boxes;
    boxes.Answer(IDYES); // overwrite the item
    boxes.Answer(IDOK);
    Click(IDC_FABRIC_SAVE);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_STREQ(boxes.Boxes()[1].text, "The fabric could not be saved.");
}

} // namespace
