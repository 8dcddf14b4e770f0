// The brush panel on the palette's Paintbrush page, its cells as a table of geometry, the
// brushes painted and clicked, and the Brush Option dialog driven through the test hook:
// Bitmap Pen, the size limits, the sliders and the tip widget.
#include "BrushOptionDlg.h"
#include "BrushPicture.h"
#include "PaletteFixture.h"

#include <string>

namespace {

class BrushPanel : public CPaletteFixture {
protected:
    CBrushPanelDlg* MakePanel(int cxClient = 0, int cyClient = 0)
    {
        CPaletteDlg* p = MakePalette();
        if (p == nullptr)
            return nullptr;
        SelectTab(p, 2);
        CBrushPanelDlg* pPanel = &p->m_wndBrushPanel;
        if (cxClient > 0)
            pPanel->SetWindowPos(nullptr, 0, 0, cxClient, cyClient, SWP_NOMOVE | SWP_NOZORDER);
        pPanel->Invalidate();
        pPanel->UpdateWindow();
        return pPanel;
    }
    // Clicks a panel point; fn answers the Brush Option dialog if one opens.
    static bool Click(CBrushPanelDlg* pPanel, CPoint pt, std::function<void(CDialog*)> fn = nullptr, UINT message = WM_LBUTTONDOWN)
    {
        bool bOpened = false;
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            bOpened = true;
            if (fn)
                fn(pDlg);
            else
                pDlg->SendMessage(WM_COMMAND, IDCANCEL);
        });
        Mouse(pPanel, message, pt.x, pt.y);
        Mouse(pPanel, WM_LBUTTONUP, pt.x, pt.y, 0);
        AfxSetDialogTestHook(nullptr);
        return bOpened;
    }
};

TEST_F(BrushPanel, StartsWithEightRoundBrushesTheFirstFramedWhite)
{
    CBrushPanelDlg* pPanel = MakePanel(206, 83);
    ASSERT_NE(pPanel, nullptr);
    ASSERT_EQ(pPanel->m_aBrushes.GetSize(), 8);
    const int kDiameters[] = {2, 6, 11, 15, 19, 23, 28, 32};
    for (int i = 0; i < 8; i++) {
        const BrushEntry& b = pPanel->m_aBrushes[i];
        EXPECT_EQ(b.nSize, kDiameters[i]) << i;
        EXPECT_EQ(b.nKind, 0);
        EXPECT_TRUE(b.strBitmap.IsEmpty());
        EXPECT_EQ(b.nRigidity, 100);
        EXPECT_EQ(b.nClearance, 10);
        EXPECT_EQ(b.nAngle, 0);
        EXPECT_EQ(b.nRoundness, 100);
    }
    EXPECT_EQ(pPanel->m_nCurBrush, 0);
    EXPECT_EQ(pPanel->CurrentBrush(), &pPanel->m_aBrushes[0]);
    // Client 206 x 83: cells of 50 x 40. The first one's frame is white, the next one's black.
    CRect rc0 = pPanel->FrameRect(0), rc1 = pPanel->FrameRect(1);
    EXPECT_EQ(PixelOf(pPanel, rc0.left + 10, rc0.top), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(pPanel, rc1.left + 10, rc1.top), RGB(0, 0, 0));
    // Brush 7 (32 across) is a black disc at its cell's centre; its rim is panel grey.
    CRect rc7 = pPanel->CellRect(7);
    const int cx = (rc7.left + rc7.right + 1) / 2, cy = (rc7.top + rc7.bottom + 1) / 2;
    EXPECT_EQ(PixelOf(pPanel, cx, cy), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(pPanel, cx + 15, cy), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(pPanel, cx + 17, cy), RGB(0xC0, 0xC0, 0xC0));
}

TEST_F(BrushPanel, CellGeometry)
{
    CBrushPanelDlg* pPanel = MakePanel();
    ASSERT_NE(pPanel, nullptr);
    const struct {
        int cx, cy;
        int nIndex;
        RECT cell, frame;
    } kCases[] = {
        {218, 120, 0, {3, 0, 56, 59}, {3, 0, 56, 59}},
        {218, 120, 3, {162, 0, 215, 59}, {162, 0, 215, 59}},
        {218, 120, 5, {56, 59, 109, 117}, {56, 59, 109, 118}},
        {221, 100, 1, {57, 0, 111, 49}, {57, 0, 111, 49}}, // w 215: 53.75 per cell
        {221, 100, 2, {111, 0, 164, 49}, {111, 0, 165, 49}},
        {221, 100, 7, {164, 49, 218, 97}, {165, 49, 219, 98}},
    };
    for (const auto& c : kCases) {
        pPanel->SetWindowPos(nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER);
        EXPECT_EQ(pPanel->CellRect(c.nIndex), CRect(c.cell)) << c.cx << " " << c.nIndex;
        EXPECT_EQ(pPanel->FrameRect(c.nIndex), CRect(c.frame)) << c.cx << " " << c.nIndex;
    }
    pPanel->SetWindowPos(nullptr, 0, 0, 218, 120, SWP_NOMOVE | SWP_NOZORDER);
    const struct {
        int x, y;
        bool bInArea;
        int nCell;
    } kPoints[] = {{2, 10, false, -1}, {3, 10, true, 0}, {56, 10, true, 0}, {57, 10, true, 1},
                   {215, 117, true, 7}, {216, 10, false, -1}, {100, 118, false, -1}, {60, 59, true, 1}};
    for (const auto& pt : kPoints) {
        EXPECT_EQ(pPanel->InClickArea(CPoint(pt.x, pt.y)) != FALSE, pt.bInArea) << pt.x << ", " << pt.y;
        if (pt.bInArea) {
            EXPECT_EQ(pPanel->CellAt(CPoint(pt.x, pt.y)), pt.nCell) << pt.x << ", " << pt.y;
        }
    }
}

TEST_F(BrushPanel, ABrushWiderThanItsCellIsDrawnToFitAndLabelledInRed)
{
    CBrushPanelDlg* pPanel = MakePanel(206, 83);
    ASSERT_NE(pPanel, nullptr);
    pPanel->m_aBrushes[0].nSize = 60;
    pPanel->Invalidate();
    CRect rc = pPanel->CellRect(0);
    ASSERT_EQ(std::min(rc.Width(), rc.Height()), 40);
    const int cx = (rc.left + rc.right + 1) / 2, cy = (rc.top + rc.bottom + 1) / 2;
    pPanel->UpdateWindow();
    // The widest row of the disc, above the label.
    int nWidest = 0;
    for (int y = rc.top + 1; y < cy; y++) {
        int n = 0;
        for (int x = rc.left + 1; x < rc.right - 1; x++)
            n += PixelOf(pPanel, x, y) == RGB(0, 0, 0);
        nWidest = std::max(nWidest, n);
    }
    EXPECT_EQ(nWidest, 36);
    EXPECT_EQ(PixelOf(pPanel, cx, cy - 10), RGB(0, 0, 0));
    int nRed = 0;
    for (int y = (rc.top + rc.bottom) / 2; y < rc.bottom; y++)
        for (int x = rc.left; x < rc.right; x++)
            nRed += PixelOf(pPanel, x, y) == RGB(255, 0, 0);
    EXPECT_GT(nRed, 10);
    // A brush that fits has no label.
    nRed = 0;
    CRect rc1 = pPanel->CellRect(1);
    for (int y = rc1.top; y < rc1.bottom; y++)
        for (int x = rc1.left; x < rc1.right; x++)
            nRed += PixelOf(pPanel, x, y) == RGB(255, 0, 0);
    EXPECT_EQ(nRed, 0);
}

TEST_F(BrushPanel, ASoftBrushFadesFromBlackToThePanelGrey)
{
    CBrushPanelDlg* pPanel = MakePanel(206, 83);
    ASSERT_NE(pPanel, nullptr);
    pPanel->m_aBrushes[0].nSize = 30;
    pPanel->m_aBrushes[0].nRigidity = 0;
    pPanel->Invalidate();
    CRect rc = pPanel->CellRect(0);
    const int cx = (rc.left + rc.right + 1) / 2, cy = (rc.top + rc.bottom + 1) / 2;
    const COLORREF crGrey = ::GetSysColor(COLOR_SCROLLBAR);
    EXPECT_EQ(PixelOf(pPanel, cx, cy), RGB(0, 0, 0));
    COLORREF crMiddle = PixelOf(pPanel, cx + 7, cy);
    EXPECT_GT(GetRValue(crMiddle), 0);
    EXPECT_LT(GetRValue(crMiddle), GetRValue(crGrey));
    EXPECT_EQ(PixelOf(pPanel, cx + 15, cy), crGrey);
}

TEST_F(BrushPanel, AClickSelectsAndAnEmptyCellMakesANewBrush)
{
    CBrushPanelDlg* pPanel = MakePanel(218, 120);
    ASSERT_NE(pPanel, nullptr);
    EXPECT_FALSE(Click(pPanel, pPanel->CellRect(6).CenterPoint()));
    EXPECT_EQ(pPanel->m_nCurBrush, 6);
    EXPECT_EQ(pPanel->m_nFramedBrush, 6);
    EXPECT_EQ(PixelOf(pPanel, pPanel->FrameRect(6).left + 10, pPanel->FrameRect(6).top), RGB(255, 255, 255));
    EXPECT_EQ(PixelOf(pPanel, pPanel->FrameRect(0).left + 10, pPanel->FrameRect(0).top), RGB(0, 0, 0));
    EXPECT_FALSE(Click(pPanel, CPoint(1, 10))); // left of the area: nothing
    EXPECT_EQ(pPanel->m_nCurBrush, 6);

    pPanel->m_aBrushes.SetSize(5);
    pPanel->m_nCurBrush = 0;
    // Cancel adds nothing.
    EXPECT_TRUE(Click(pPanel, pPanel->CellRect(6).CenterPoint()));
    EXPECT_EQ(pPanel->m_aBrushes.GetSize(), 5);
    EXPECT_EQ(pPanel->m_nCurBrush, 0);
    // OK adds the sixth brush in cell 5, whichever empty cell was clicked, and selects it.
    BOOL bDefaults = FALSE;
    EXPECT_TRUE(Click(pPanel, pPanel->CellRect(7).CenterPoint(), [&](CDialog* pDlg) {
        bDefaults = ItemText(pDlg, IDC_BRUSH_SIZE) == "1" && ItemText(pDlg, IDC_BRUSH_RIGIDITY) == "100" &&
                    ItemText(pDlg, IDC_BRUSH_CLEARANCE) == "10" && ItemText(pDlg, IDC_BRUSH_ROUNDNESS) == "100";
        Type(pDlg, IDC_BRUSH_SIZE, "20");
        pDlg->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_TRUE(bDefaults);
    ASSERT_EQ(pPanel->m_aBrushes.GetSize(), 6);
    EXPECT_EQ(pPanel->m_nCurBrush, 5);
    EXPECT_EQ(pPanel->m_aBrushes[5].nSize, 20);
    EXPECT_EQ(pPanel->m_aBrushes[5].nClearance, 10);
    const CRect rc5 = pPanel->CellRect(5);
    EXPECT_EQ(PixelOf(pPanel, (rc5.left + rc5.right + 1) / 2, (rc5.top + rc5.bottom + 1) / 2), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(pPanel, pPanel->FrameRect(5).left + 10, pPanel->FrameRect(5).top), RGB(255, 255, 255));
}

TEST_F(BrushPanel, ADoubleClickEditsTheBrushItsClickSelected)
{
    CBrushPanelDlg* pPanel = MakePanel(218, 120);
    ASSERT_NE(pPanel, nullptr);
    const CPoint pt = pPanel->CellRect(2).CenterPoint();
    Click(pPanel, pt);
    CString strOpenedSize;
    EXPECT_TRUE(Click(pPanel, pt, [&](CDialog* pDlg) {
        strOpenedSize = ItemText(pDlg, IDC_BRUSH_SIZE);
        Type(pDlg, IDC_BRUSH_SIZE, "40");
        Type(pDlg, IDC_BRUSH_RIGIDITY, "50");
        pDlg->SendMessage(WM_COMMAND, IDOK);
    }, WM_LBUTTONDBLCLK));
    EXPECT_EQ(strOpenedSize, "11");
    EXPECT_EQ(pPanel->m_aBrushes[2].nSize, 40);
    EXPECT_EQ(pPanel->m_aBrushes[2].nRigidity, 50);
    EXPECT_EQ(pPanel->m_aBrushes.GetSize(), 8);
    // Cancel keeps it.
    EXPECT_TRUE(Click(pPanel, pt, [](CDialog* pDlg) {
        Type(pDlg, IDC_BRUSH_SIZE, "3");
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    }, WM_LBUTTONDBLCLK));
    EXPECT_EQ(pPanel->m_aBrushes[2].nSize, 40);
}

class BrushOption : public CPaletteFixture {
protected:
    BrushOption() { MakeFrame(); }
    // Runs the dialog on a brush; fn works it and ends it.
    INT_PTR Run(CBrushOptionDlg& dlg, std::function<void(CBrushOptionDlg*)> fn)
    {
        AfxSetDialogTestHook([&](CDialog* pDlg) { fn(static_cast<CBrushOptionDlg*>(pDlg)); });
        return dlg.DoModal();
    }
    static void PressBitmapPen(CBrushOptionDlg* p)
    {
        CButton* pCheck = static_cast<CButton*>(p->GetDlgItem(IDC_BITMAP_PEN));
        pCheck->SetCheck(pCheck->GetCheck() ? 0 : 1);
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BITMAP_PEN, BN_CLICKED), (LPARAM)pCheck->m_hWnd);
    }
};

TEST_F(BrushOption, BitmapPenTakesOneHundredAndGivesTheRoundValuesBack)
{
    CBrushOptionDlg dlg;
    dlg.SetBrush(BrushEntry{0, CString(), 11, 100, 10, 0, 100});
    Run(dlg, [](CBrushOptionDlg* p) {
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE_LABEL), "Diameter");
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE_UNIT), "Pixel");
        EXPECT_EQ(p->m_sldSize.GetRangeMax(), 76);
        EXPECT_TRUE(p->m_sldRigidity.IsWindowEnabled());
        PressBitmapPen(p);
        EXPECT_EQ(p->m_nKind, 1);
        EXPECT_EQ(p->m_nSize, 100);
        EXPECT_EQ(p->m_nClearance, 100);
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE), "100");
        EXPECT_EQ(ItemText(p, IDC_BRUSH_CLEARANCE), "100");
        EXPECT_EQ(p->m_sldSize.GetPos(), 100);
        EXPECT_EQ(p->m_sldClearance.GetPos(), 100);
        EXPECT_EQ(p->m_sldSize.GetRangeMax(), 300);
        EXPECT_FALSE(p->m_sldRigidity.IsWindowEnabled());
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE_LABEL), "Size");
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE_UNIT), "%");
        PressBitmapPen(p);
        EXPECT_EQ(p->m_nKind, 0);
        EXPECT_EQ(p->m_nSize, 11);
        EXPECT_EQ(p->m_nClearance, 10);
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE), "11");
        EXPECT_EQ(p->m_sldClearance.GetPos(), 10);
        EXPECT_TRUE(p->m_sldRigidity.IsWindowEnabled());
        PressBitmapPen(p);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    const BrushEntry b = dlg.Brush();
    EXPECT_EQ(b.nKind, 1);
    EXPECT_EQ(b.nSize, 100);
    EXPECT_EQ(b.nClearance, 100);
    EXPECT_EQ(b.nRigidity, 100);
}

TEST_F(BrushOption, ASizeOutOfRangeIsToldAndHeldToTheRange)
{
    const struct {
        int nKind;
        const char* typed;
        const char* message;
        const char* shown;
    } kCases[] = {
        {0, "0", "Should worth take the worth scope is 1 ~ 76", "1"},
        {0, "80", "Should worth take the worth scope is 1 ~ 76", "76"},
        {1, "301", "Should worth take the worth scope is 1 ~ 300", "300"},
        {1, "-5", "Should worth take the worth scope is 1 ~ 300", "1"},
        {0, "76", nullptr, "76"},
    };
    for (const auto& c : kCases) {
        CBrushOptionDlg dlg;
        dlg.SetBrush(BrushEntry{c.nKind, CString(), c.nKind ? 100 : 11, 100, 10, 0, 100});
        CMessageBoxScript boxes;
        int nSize = 0, nPos = 0;
        CString shown;
        Run(dlg, [&](CBrushOptionDlg* p) {
            Type(p, IDC_BRUSH_SIZE, c.typed);
            shown = ItemText(p, IDC_BRUSH_SIZE);
            nSize = p->m_nSize;
            nPos = p->m_sldSize.GetPos();
            p->SendMessage(WM_COMMAND, IDOK);
        });
        ASSERT_EQ(boxes.Boxes().size(), c.message ? 1u : 0u) << c.typed;
        if (c.message != nullptr) {
            EXPECT_EQ(boxes.Boxes()[0].text, c.message);
        }
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(nSize, atoi(c.shown)) << c.typed;
        EXPECT_EQ(nPos, atoi(c.shown)) << c.typed;
        EXPECT_EQ(dlg.Brush().nSize, atoi(c.shown)) << c.typed;
    }
}

TEST_F(BrushOption, SlidersAndEditsFollowEachOtherAndRangesAreChecked)
{
    CBrushOptionDlg dlg;
    dlg.SetBrush(BrushEntry{0, CString(), 11, 100, 10, 0, 100});
    INT_PTR nResult = Run(dlg, [](CBrushOptionDlg* p) {
        p->m_sldSize.SetPos(30);
        p->SendMessage(WM_BARVALUECHANGED, 30, (LPARAM)p->m_sldSize.m_hWnd);
        EXPECT_EQ(ItemText(p, IDC_BRUSH_SIZE), "30");
        p->SendMessage(WM_BARVALUECHANGED, 40, (LPARAM)p->m_sldRigidity.m_hWnd);
        EXPECT_EQ(ItemText(p, IDC_BRUSH_RIGIDITY), "40");
        Type(p, IDC_BRUSH_CLEARANCE, "150");
        EXPECT_EQ(p->m_sldClearance.GetPos(), 150);
        EXPECT_EQ(p->m_nClearance, 150);
        // Out of range: the class library's message, and the value stays.
        {
            CMessageBoxScript boxes;
            Type(p, IDC_BRUSH_RIGIDITY, "150");
            EXPECT_EQ(boxes.Boxes().size(), 1u);
        }
        EXPECT_EQ(p->m_nRigidity, 40);
        Type(p, IDC_BRUSH_RIGIDITY, "60");
        Type(p, IDC_BRUSH_ANGLE, "45");
        Type(p, IDC_BRUSH_ROUNDNESS, "70");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    const BrushEntry b = dlg.Brush();
    EXPECT_EQ(b.nSize, 30);
    EXPECT_EQ(b.nRigidity, 60);
    EXPECT_EQ(b.nClearance, 150);
    EXPECT_EQ(b.nAngle, 45);
    EXPECT_EQ(b.nRoundness, 70);
}

TEST_F(BrushOption, BitmapBrushesChoosesTheFileOfTheBrush)
{
    const CString strFolder = DesignFolder() + "\\brush";
    ASSERT_TRUE(AfxTestWriteFile(strFolder + "\\leaf.brs", "BM"));
    ASSERT_TRUE(AfxTestWriteFile(strFolder + "\\star.brs", "BM"));
    CBrushOptionDlg dlg;
    dlg.SetBrush(BrushEntry{1, strFolder + "\\star.brs", 100, 100, 100, 0, 100});
    Run(dlg, [&](CBrushOptionDlg* p) {
        CString strOpenedOn;
        AfxSetDialogTestHook([&](CDialog* pBrushes) {
            CComboBox* pList = static_cast<CComboBox*>(pBrushes->GetDlgItem(IDC_BRUSH_LIST));
            strOpenedOn.Empty();
            if (pList->GetCurSel() != CB_ERR)
                pList->GetLBText(pList->GetCurSel(), strOpenedOn);
            pList->SetCurSel(pList->FindStringExact(-1, "leaf"));
            pBrushes->SendMessage(WM_COMMAND, IDOK);
        });
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BITMAP_BRUSHES, BN_CLICKED), (LPARAM)p->GetDlgItem(IDC_BITMAP_BRUSHES)->m_hWnd);
        EXPECT_EQ(strOpenedOn, "star");
        EXPECT_EQ(p->m_strBitmap, strFolder + "\\leaf.brs");
        // Cancel there keeps the file.
        AfxSetDialogTestHook([](CDialog* pBrushes) { pBrushes->SendMessage(WM_COMMAND, IDCANCEL); });
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BITMAP_BRUSHES, BN_CLICKED), (LPARAM)p->GetDlgItem(IDC_BITMAP_BRUSHES)->m_hWnd);
        EXPECT_EQ(p->m_strBitmap, strFolder + "\\leaf.brs");
        p->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dlg.Brush().strBitmap, strFolder + "\\leaf.brs");
    EXPECT_EQ(dlg.Brush().nKind, 1);
}

TEST(BrushTip, DirectionOfAPoint)
{
    const struct {
        int dx, dy, nAngle;
    } kCases[] = {{5, 0, 0}, {0, -5, 90}, {-5, 0, 180}, {0, 5, 270}, {5, -5, 45}, {-5, -5, 135}, {5, 5, 315}, {10, -1, 5}};
    for (const auto& c : kCases)
        EXPECT_EQ(CBrushOptionDlg::DirectionOf(c.dx, c.dy), c.nAngle) << c.dx << ", " << c.dy;
}

TEST_F(BrushOption, TheTipWidgetSetsAngleAndRoundnessWithTheMouse)
{
    CBrushOptionDlg dlg;
    dlg.SetBrush(BrushEntry{0, CString(), 11, 100, 10, 0, 100});
    Run(dlg, [](CBrushOptionDlg* p) {
        const CRect rc = p->TipRect();
        ASSERT_GE(rc.Width(), 30);
        const CPoint c = rc.CenterPoint();
        Mouse(p, WM_LBUTTONDOWN, c.x, rc.top + 3); // straight up
        EXPECT_TRUE(p->m_bDragAngle);
        EXPECT_EQ(p->m_nAngle, 90);
        EXPECT_EQ(ItemText(p, IDC_BRUSH_ANGLE), "90");
        Mouse(p, WM_MOUSEMOVE, rc.left + 2, c.y); // straight left
        EXPECT_EQ(p->m_nAngle, 180);
        Mouse(p, WM_MOUSEMOVE, c.x - 200, c.y + 1); // outside: the angle stays
        EXPECT_EQ(p->m_nAngle, 180);
        Mouse(p, WM_LBUTTONUP, c.x, c.y, 0);
        EXPECT_FALSE(p->m_bDragAngle);
        Mouse(p, WM_MOUSEMOVE, c.x + 5, c.y, 0);
        EXPECT_EQ(p->m_nAngle, 180);

        // At angle 180 the roundness handles lie straight above and below the centre.
        CPoint h1, h2;
        p->RoundnessHandles(&h1, &h2);
        EXPECT_EQ(h1.x, c.x);
        EXPECT_EQ(h2.x, c.x);
        EXPECT_LE(std::abs(h1.y + h2.y - 2 * c.y), 1);
        Mouse(p, WM_LBUTTONDOWN, h1.x, h1.y);
        EXPECT_TRUE(p->m_bDragRoundness);
        const int m = rc.Width() - 24;
        ASSERT_EQ(m, 16); // a 40-pixel widget
        Mouse(p, WM_MOUSEMOVE, c.x, c.y - m / 4); // half the major semi-axis
        EXPECT_EQ(p->m_nRoundness, 50);
        EXPECT_EQ(ItemText(p, IDC_BRUSH_ROUNDNESS), "50");
        Mouse(p, WM_MOUSEMOVE, c.x, c.y - m); // beyond 100: not taken
        EXPECT_EQ(p->m_nRoundness, 50);
        Mouse(p, WM_LBUTTONUP, c.x, c.y, 0);
        // A click outside the widget changes nothing.
        Mouse(p, WM_LBUTTONDOWN, rc.right + 20, rc.top);
        EXPECT_FALSE(p->m_bDragAngle);
        EXPECT_EQ(p->m_nAngle, 180);
        p->SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(dlg.Brush().nAngle, 180);
    EXPECT_EQ(dlg.Brush().nRoundness, 50);
}

} // namespace
