// The palette panel on the main frame: its start, the bars dragged in RGB and HSV, the two
// swatches, colours taken from outside, the "A" menu picked through the popup menu's test
// seam, its pages, and how the frame shows and hides it.
#include "PaletteFixture.h"
#include "AdjustParamBar.h"
#include "PickColorDlg.h"

#include <string>

namespace {

class Palette : public CPaletteFixture {
protected:
    std::vector<CString> Values(CPaletteDlg* p)
    {
        return {ItemText(p, IDC_PALETTE_VALUE1), ItemText(p, IDC_PALETTE_VALUE2), ItemText(p, IDC_PALETTE_VALUE3)};
    }
    std::vector<CString> Labels(CPaletteDlg* p)
    {
        return {ItemText(p, IDC_PALETTE_LABEL1), ItemText(p, IDC_PALETTE_LABEL2), ItemText(p, IDC_PALETTE_LABEL3)};
    }
    // The x of a bar's client area where a drag gives the value.
    static int XForValue(CColorBar& bar, int nValue, int nTop)
    {
        for (int x = bar.m_rcGradient.left; x <= bar.m_rcGradient.right; x++) {
            int nPos = x - bar.m_rcGradient.left;
            int v = nPos == bar.m_nLength ? nTop : (int)(nPos * ((double)nTop / bar.m_nLength));
            if (v == nValue)
                return x;
        }
        return -1;
    }
    // What a popup menu showed: each item's text and check, and the command picked.
    struct Item {
        UINT nID;
        CString text;
        bool bChecked;
    };
    std::vector<Item> OpenMenu(CPaletteDlg* p, UINT nPick)
    {
        std::vector<Item> items;
        AfxSetPopupMenuTestHook([&](CMenu* pMenu) {
            for (int i = 0; i < pMenu->GetMenuItemCount(); i++) {
                Item item{pMenu->GetMenuItemID(i), CString(), false};
                pMenu->GetMenuString((UINT)i, item.text, MF_BYPOSITION);
                item.bChecked = (pMenu->GetMenuState((UINT)i, MF_BYPOSITION) & MF_CHECKED) != 0;
                items.push_back(item);
            }
            return nPick;
        });
        p->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PALETTE_OPTIONS, BN_CLICKED), (LPARAM)p->GetDlgItem(IDC_PALETTE_OPTIONS)->m_hWnd);
        DrainMessages();
        return items;
    }
};

TEST_F(Palette, StartsOnTheForegroundInBlackWithWhiteBehind)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsWindowVisible());
    EXPECT_EQ(p->GetOwner(), m_pFrame);
    CString title;
    p->GetWindowText(title);
    EXPECT_EQ(title, "Palette");
    EXPECT_TRUE(p->m_bForegroundActive);
    EXPECT_EQ(p->m_nColorMode, 1);
    EXPECT_EQ(p->m_crCurrent, RGB(0, 0, 0));
    EXPECT_EQ(Values(p), (std::vector<CString>{"0", "0", "0"}));
    EXPECT_EQ(Labels(p), (std::vector<CString>{"R:", "G:", "B:"}));
    EXPECT_EQ(PixelOf(&p->m_wndForeground, 4, 4), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(&p->m_wndBackground, 4, 4), RGB(255, 255, 255));
    EXPECT_EQ(p->m_wndTab.GetItemCount(), 3);
    EXPECT_EQ(g_nColorPickerMode, 1);
    // Each bar runs from its label's right edge to the values' left edge, 10 pixels deeper
    // than the label.
    CRect rcValue;
    p->GetDlgItem(IDC_PALETTE_VALUE1)->GetWindowRect(&rcValue);
    for (int k = 0; k < 3; k++) {
        CColorBar& bar = p->m_wndBars[k];
        EXPECT_EQ(bar.GetDlgCtrlID(), IDC_PALETTE_BAR1 + k);
        EXPECT_EQ(bar.m_nMode, k + 1);
        EXPECT_TRUE(bar.IsWindowVisible());
        CRect rcBar, rcLabel;
        bar.GetWindowRect(&rcBar);
        p->GetDlgItem(IDC_PALETTE_LABEL1 + k)->GetWindowRect(&rcLabel);
        EXPECT_EQ(rcBar, CRect(rcLabel.right, rcLabel.top, rcValue.left, rcLabel.bottom + 10)) << k;
    }
    // The strip is centred 4 pixels above the bottom; the pages wait hidden along it.
    CRect rcClient, rcStrip, rcPage;
    p->GetClientRect(&rcClient);
    p->m_wndSpectrum.GetWindowRect(&rcStrip);
    p->ScreenToClient(&rcStrip);
    EXPECT_EQ(rcStrip.bottom, rcClient.bottom - 4);
    EXPECT_LE(std::abs(rcStrip.left - (rcClient.right - rcStrip.right)), 1);
    EXPECT_TRUE(p->m_wndSpectrum.IsWindowVisible());
    for (CDialog* pPage : {static_cast<CDialog*>(&p->m_wndSwatchPage), static_cast<CDialog*>(&p->m_wndBrushPanel)}) {
        EXPECT_FALSE(pPage->IsWindowVisible());
        pPage->GetWindowRect(&rcPage);
        p->ScreenToClient(&rcPage);
        EXPECT_EQ(rcPage.left, 0);
        EXPECT_EQ(rcPage.right, rcClient.right);
        EXPECT_EQ(rcPage.bottom, rcClient.bottom);
    }
}

TEST_F(Palette, DraggingRedSetsTheForegroundOnEveryMoveAndTheOtherBarsOnRelease)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    p->TakeColor(RGB(0, 30, 40));
    CColorBar& red = p->m_wndBars[0];
    const int y = red.m_rcGradient.top + 2;
    Mouse(&red, WM_LBUTTONDOWN, red.m_rcGradient.right + 3, y); // past the end: 255
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 30, 40));
    const int x200 = XForValue(red, 200, 255);
    ASSERT_GE(x200, 0);
    Mouse(&red, WM_MOUSEMOVE, x200, y);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(200, 30, 40));
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_crFore, RGB(200, 30, 40));
    EXPECT_EQ(PixelOf(&m_pFrame->m_wndFgBg.m_wndFore, 4, 4), RGB(200, 30, 40));
    EXPECT_EQ(PixelOf(&p->m_wndForeground, 4, 4), RGB(200, 30, 40));
    EXPECT_EQ(ItemText(p, IDC_PALETTE_VALUE1), "200");
    EXPECT_EQ(p->m_wndBars[1].m_nRed, 0); // the green bar still shows the old red
    Mouse(&red, WM_LBUTTONUP, x200, y, 0);
    EXPECT_EQ(p->m_wndBars[1].m_nRed, 200);
    EXPECT_EQ(p->m_wndBars[2].m_nRed, 200);
    EXPECT_EQ(m_pFrame->m_crBackground, RGB(255, 255, 255));
}

TEST_F(Palette, AfterTheBackgroundSwatchIsClickedTheBarsEditTheBackground)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    Mouse(&p->m_wndBackground, WM_LBUTTONDOWN, 3, 3);
    Mouse(&p->m_wndBackground, WM_LBUTTONUP, 3, 3, 0);
    EXPECT_FALSE(p->m_bForegroundActive);
    EXPECT_EQ(p->m_crCurrent, RGB(255, 255, 255));
    EXPECT_EQ(Values(p), (std::vector<CString>{"255", "255", "255"}));
    EXPECT_EQ(m_pFrame->m_crBackground, RGB(255, 255, 255)); // a click only chooses
    CColorBar& green = p->m_wndBars[1];
    const int x = XForValue(green, 200, 255);
    ASSERT_GE(x, 0);
    Mouse(&green, WM_LBUTTONDOWN, x, green.m_rcGradient.top + 2);
    Mouse(&green, WM_LBUTTONUP, x, green.m_rcGradient.top + 2, 0);
    EXPECT_EQ(m_pFrame->m_crBackground, RGB(255, 200, 255));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 0, 0));
    EXPECT_EQ(m_pFrame->m_wndFgBg.m_crBack, RGB(255, 200, 255));
    EXPECT_EQ(PixelOf(&m_pFrame->m_wndFgBg.m_wndBack, 4, 4), RGB(255, 200, 255));
    EXPECT_EQ(PixelOf(&p->m_wndBackground, 4, 4), RGB(255, 200, 255));
    EXPECT_EQ(PixelOf(&p->m_wndForeground, 4, 4), RGB(0, 0, 0));
}

TEST_F(Palette, HsvModeShowsHueSaturationValueAndItsHueBarKeepsTheRest)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    p->TakeColor(RGB(255, 0, 0));
    p->SendMessage(WM_COMMAND, ID_HSV_MODE);
    EXPECT_EQ(p->m_nColorMode, 2);
    EXPECT_EQ(Labels(p), (std::vector<CString>{"H:", "S:", "V:"}));
    EXPECT_EQ(Values(p), (std::vector<CString>{"0", "100", "100"}));
    EXPECT_EQ(p->m_wndBars[0].m_nMode, 4);
    // A second time changes nothing, not even texts set meanwhile.
    p->SetDlgItemText(IDC_PALETTE_VALUE1, "x");
    p->SendMessage(WM_COMMAND, ID_HSV_MODE);
    EXPECT_EQ(ItemText(p, IDC_PALETTE_VALUE1), "x");

    p->TakeColor(RGB(128, 0, 0));
    EXPECT_EQ(Values(p), (std::vector<CString>{"0", "100", "50"}));
    CColorBar& hue = p->m_wndBars[0];
    const int x = XForValue(hue, 120, 360);
    ASSERT_GE(x, 0);
    Mouse(&hue, WM_LBUTTONDOWN, x, hue.m_rcGradient.top + 2);
    Mouse(&hue, WM_LBUTTONUP, x, hue.m_rcGradient.top + 2, 0);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 127, 0));
    EXPECT_EQ(ItemText(p, IDC_PALETTE_VALUE1), "120");

    p->SendMessage(WM_COMMAND, ID_RGB_MODE);
    EXPECT_EQ(Labels(p), (std::vector<CString>{"R:", "G:", "B:"}));
    EXPECT_EQ(Values(p), (std::vector<CString>{"0", "127", "0"}));
    EXPECT_EQ(p->m_wndBars[1].m_nMode, 2);
}

TEST_F(Palette, TheFramesDrawColourMessageGoesThroughTakeColor)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(m_pFrame->SendMessage(WM_SETDRAWCOLOR, 1, 0x0000FF), 0x0000FF);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 0, 0));
    EXPECT_TRUE(p->m_bForegroundActive);
    EXPECT_EQ(PixelOf(&p->m_wndForeground, 4, 4), RGB(255, 0, 0));
    EXPECT_EQ(Values(p), (std::vector<CString>{"255", "0", "0"}));
    EXPECT_EQ(p->m_wndBars[2].m_nRed, 255);

    m_pFrame->SendMessage(WM_SETDRAWCOLOR, 0, RGB(1, 2, 3));
    EXPECT_EQ(m_pFrame->m_crBackground, RGB(1, 2, 3));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 0, 0));
    EXPECT_FALSE(p->m_bForegroundActive);
    EXPECT_EQ(PixelOf(&p->m_wndBackground, 4, 4), RGB(1, 2, 3));
    EXPECT_EQ(Values(p), (std::vector<CString>{"1", "2", "3"}));
}

TEST_F(Palette, ADoubleClickedSwatchOpensThePickerAndCancelChangesNothing)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    COLORREF crOpened = 1;
    AnswerPicker(10, 20, 30, &crOpened);
    Mouse(&p->m_wndForeground, WM_LBUTTONDBLCLK, 3, 3);
    EXPECT_EQ(crOpened, RGB(0, 0, 0));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(10, 20, 30));
    EXPECT_EQ(Values(p), (std::vector<CString>{"10", "20", "30"}));

    AfxSetDialogTestHook([](CDialog* pDlg) {
        Type(pDlg, IDC_PICK_RED, "99");
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    Mouse(&p->m_wndForeground, WM_LBUTTONDBLCLK, 3, 3);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(10, 20, 30));
    EXPECT_EQ(Values(p), (std::vector<CString>{"10", "20", "30"}));
}

TEST_F(Palette, TheOptionsMenuOffersTheColourModeAndTheCurrentToolsOptions)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    std::vector<Item> items = OpenMenu(p, ID_HSV_MODE);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "RGB Mode");
    EXPECT_TRUE(items[0].bChecked);
    EXPECT_EQ(items[1].nID, (UINT)ID_HSV_MODE);
    EXPECT_FALSE(items[1].bChecked);
    EXPECT_EQ(p->m_nColorMode, 2); // the pick reached the panel
    items = OpenMenu(p, 0);
    EXPECT_TRUE(items[1].bChecked);

    SelectTab(p, 2);
    m_pFrame->m_nCurTool = 27; // the airbrush
    m_pFrame->m_nNozzle = 3;
    m_pFrame->m_nPenKind = 1;
    items = OpenMenu(p, ID_TOOL_OPTION_FIRST);
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[0].text, "Common");
    EXPECT_FALSE(items[0].bChecked);
    for (int n = 1; n <= 5; n++) {
        EXPECT_EQ(items[(size_t)n].text, "Nozzle" + CString(std::to_string(n).c_str()));
        EXPECT_EQ(items[(size_t)n].nID, (UINT)(ID_TOOL_OPTION_FIRST + n));
        EXPECT_EQ(items[(size_t)n].bChecked, n == 3) << n;
    }
    EXPECT_EQ(m_pFrame->m_nNozzle, 0);
    EXPECT_EQ(m_pFrame->m_nPenKind, 0);
    items = OpenMenu(p, ID_TOOL_OPTION_FIRST + 4);
    EXPECT_EQ(items[0].text, "Nozzle");
    EXPECT_TRUE(items[0].bChecked);
    EXPECT_EQ(m_pFrame->m_nNozzle, 4);
    EXPECT_EQ(m_pFrame->m_nPenKind, 0); // 2102 to 2105 leave the pen

    m_pFrame->m_nCurTool = 2; // the flat nib
    items = OpenMenu(p, ID_TOOL_OPTION_FIRST + 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].text, "Michael's pen 1");
    EXPECT_TRUE(items[0].bChecked);
    EXPECT_EQ(items[1].text, "Michael's pen 2");
    EXPECT_EQ(m_pFrame->m_nPenKind, 1);
    EXPECT_EQ(m_pFrame->m_nNozzle, 1);

    // Another tool, or the Stylebook page: no menu at all.
    for (int nPage : {2, 1}) {
        SelectTab(p, nPage);
        m_pFrame->m_nCurTool = 9;
        OpenMenu(p, ID_TOOL_OPTION_FIRST);
        EXPECT_TRUE(AfxIsPopupMenuTestHookPending()) << nPage;
        AfxSetPopupMenuTestHook(nullptr);
    }
}

TEST_F(Palette, EachTabShowsItsOwnControls)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    const struct {
        int nPage;
        bool bColor, bSwatches, bBrushes;
    } kCases[] = {{1, false, true, false}, {2, false, false, true}, {0, true, false, false}};
    for (const auto& c : kCases) {
        SelectTab(p, c.nPage);
        for (int nID : {IDC_PALETTE_LABEL1, IDC_PALETTE_VALUE3, IDC_PALETTE_FOREGROUND, IDC_PALETTE_BACKGROUND,
                        IDC_PALETTE_BAR1, IDC_PALETTE_BAR3, IDC_PALETTE_FORE_LABEL})
            EXPECT_EQ(p->GetDlgItem(nID)->IsWindowVisible() != FALSE, c.bColor) << c.nPage << " " << nID;
        EXPECT_EQ(p->m_wndSpectrum.IsWindowVisible() != FALSE, c.bColor) << c.nPage;
        EXPECT_EQ(p->m_wndSwatchPage.IsWindowVisible() != FALSE, c.bSwatches) << c.nPage;
        EXPECT_EQ(p->m_wndBrushPanel.IsWindowVisible() != FALSE, c.bBrushes) << c.nPage;
        EXPECT_TRUE(p->GetDlgItem(IDC_PALETTE_OPTIONS)->IsWindowVisible());
    }
}

TEST_F(Palette, TheFrameTogglesItAndClosingOnlyHidesIt)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(UpdateState(ID_PALETTE).nCheck, 1);
    Command(ID_PALETTE);
    EXPECT_FALSE(p->IsWindowVisible());
    EXPECT_EQ(UpdateState(ID_PALETTE).nCheck, 0);
    Command(ID_PALETTE);
    EXPECT_TRUE(p->IsWindowVisible());
    EXPECT_EQ(MenuState(ID_PALETTE) & MF_CHECKED, (UINT)MF_CHECKED);
    p->SendMessage(WM_CLOSE);
    EXPECT_NE(p->m_hWnd, nullptr);
    EXPECT_FALSE(p->IsWindowVisible());
    EXPECT_EQ(m_pFrame->m_pPalette, p);
    // Stacked right under the parameter bar at the screen's right edge.
    CRect rcBar, rcPalette;
    m_pFrame->m_pParamBar->GetWindowRect(&rcBar);
    p->GetWindowRect(&rcPalette);
    EXPECT_EQ(rcPalette.top, rcBar.bottom);
    EXPECT_EQ(rcPalette.right, GetSystemMetrics(SM_CXSCREEN));
}

} // namespace
