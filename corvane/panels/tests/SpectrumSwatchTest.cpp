// The spectrum strip and the swatch page of the palette: the strip's colours as a table and
// picked with the mouse, the swatch cells painted and clicked, edited through the picker and
// kept in SwatchColor.dat.
#include "PaletteFixture.h"
#include "ColorCardDlg.h"
#include "PickColorDlg.h"

#include <string>

namespace {

struct StripCase {
    int x, y;
    bool bHasColor;
    COLORREF cr;
};

TEST(SpectrumStrip, ColoursOfAStripOf207By23)
{
    const StripCase kCases[] = {
        {0, 8, true, RGB(255, 0, 0)},      // section 1 at its pure row
        {0, 5, true, RGB(255, 96, 96)},    // the row-5 exception of the falling step
        {0, 0, true, RGB(255, 255, 255)},  // white at the top
        {82, 8, true, RGB(0, 255, 0)},     // section 3 begins on green
        {41, 8, true, RGB(255, 255, 0)},   // section 2 at x' 0: the rising step k = 0
        {81, 1, true, RGB(223, 255, 223)}, // section 2 at x' 40: k = 32, 32 red less per row
        {0, 15, true, RGB(136, 0, 0)},     // fading: 17 a row
        {0, 23, true, RGB(0, 0, 0)},       // the last row
        {123, 8, true, RGB(0, 255, 255)},  // section 4 at x' 0: cyan
        {160, 8, true, RGB(0, 0, 255)},    // section 4 at x' 37: blue
        {204, 8, true, RGB(0, 247, 255)},  // the last column of section 5, k = 1
        {205, 8, false, 0},                // beyond the five sections
        {206, 8, false, 0},
        {207, 8, false, 0},
        {-1, 8, false, 0},
    };
    for (const StripCase& c : kCases) {
        COLORREF cr = 12345;
        EXPECT_EQ(CSpectrumDlg::SpectrumColor(c.x, c.y, 207, 23, &cr) != FALSE, c.bHasColor) << c.x << ", " << c.y;
        if (c.bHasColor) {
            EXPECT_EQ(cr, c.cr) << c.x << ", " << c.y;
        }
    }
    // A strip too low for fading rows still has its upper rows.
    COLORREF cr = 0;
    EXPECT_TRUE(CSpectrumDlg::SpectrumColor(0, 8, 100, 8, &cr));
    EXPECT_EQ(cr, RGB(255, 0, 0));
}

class SpectrumAndSwatches : public CPaletteFixture {
protected:
    // The strip at the size of the cases above.
    CSpectrumDlg* Strip(CPaletteDlg* p)
    {
        CRect rc(0, 0, 207, 23);
        ::AdjustWindowRectEx(&rc, p->m_wndSpectrum.GetStyle(), FALSE, p->m_wndSpectrum.GetExStyle());
        p->m_wndSpectrum.SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER);
        return &p->m_wndSpectrum;
    }
    CPoint CellCentre(CSwatchPage& page, int c, int r)
    {
        return CPoint(4 + c * page.m_nCellWidth + page.m_nCellWidth / 2, r * page.m_nCellHeight + page.m_nCellHeight / 2);
    }
    CString SwatchFile() { return m_app.m_profile.m_strPatternFolder + "\\SwatchColor.dat"; }
};

TEST_F(SpectrumAndSwatches, TheStripPicksTheForegroundWhileDragged)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    CSpectrumDlg* pStrip = Strip(p);
    // Both show the dropper over them.
    EXPECT_NE(pStrip->m_hCursor, nullptr);
    EXPECT_EQ(pStrip->m_hCursor, p->m_wndSwatchPage.m_hCursor);
    EXPECT_TRUE(pStrip->SendMessage(WM_SETCURSOR, (WPARAM)pStrip->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(::GetCursor(), pStrip->m_hCursor);
    Mouse(pStrip, WM_LBUTTONDOWN, 0, 8);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 0, 0));
    EXPECT_EQ(pStrip->m_nSection, 41);
    EXPECT_EQ(pStrip->m_nFadeRate, 17);
    EXPECT_EQ(CWnd::GetCapture(), pStrip);
    Mouse(pStrip, WM_MOUSEMOVE, 0, 5);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 96, 96));
    EXPECT_EQ(ItemText(p, IDC_PALETTE_VALUE2), "96");
    Mouse(pStrip, WM_MOUSEMOVE, 206, 8); // nothing there: the colour stays
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 96, 96));
    Mouse(pStrip, WM_MOUSEMOVE, 82, 8);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 255, 0));
    Mouse(pStrip, WM_LBUTTONUP, 82, 8, 0);
    EXPECT_FALSE(pStrip->m_bDragging);
    EXPECT_NE(CWnd::GetCapture(), pStrip);
    Mouse(pStrip, WM_MOUSEMOVE, 0, 8, 0);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 255, 0));
    // It paints what it picks.
    pStrip->Invalidate();
    EXPECT_EQ(PixelOf(pStrip, 0, 8), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(pStrip, 82, 8), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(pStrip, 206, 8), PixelOf(pStrip, 1, 8)); // beyond: section 1 again
}

TEST_F(SpectrumAndSwatches, CellsShowTheBuiltInTableAndAClickMakesTheForeground)
{
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    SelectTab(p, 1);
    CSwatchPage& page = p->m_wndSwatchPage;
    page.UpdateWindow();
    ASSERT_GT(page.m_nCellWidth, 4);
    EXPECT_EQ(SwatchColor(SwatchIndex(0, 0)), RGB(0, 0, 255));
    EXPECT_EQ(SwatchColor(SwatchIndex(2, 0)), RGB(255, 0, 0));
    EXPECT_EQ(SwatchColor(SwatchIndex(13, 7)), RGB(0x73, 0x73, 0x73));
    // Painted with a one-pixel offset of (2, 1).
    const int cw = page.m_nCellWidth, ch = page.m_nCellHeight;
    EXPECT_EQ(PixelOf(&page, 2 + cw / 2, 1 + ch / 2), RGB(0, 0, 255));
    EXPECT_EQ(PixelOf(&page, 2 + 2 * cw + cw / 2, 1 + ch / 2), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(&page, 2 + 12 * cw + cw / 2, 1 + 3 * ch + ch / 2), RGB(0xFF, 0x7D, 0x7D));

    // The background was being edited: a cell makes the foreground all the same.
    Mouse(&p->m_wndBackground, WM_LBUTTONDOWN, 3, 3);
    CPoint pt = CellCentre(page, 2, 0);
    Mouse(&page, WM_LBUTTONDOWN, pt.x, pt.y);
    EXPECT_TRUE(p->m_bForegroundActive);
    EXPECT_EQ(page.m_crPicked, RGB(255, 0, 0));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 0, 0));
    EXPECT_EQ(m_pFrame->m_crBackground, RGB(255, 255, 255));
    pt = CellCentre(page, 1, 2);
    Mouse(&page, WM_MOUSEMOVE, pt.x, pt.y);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 0xC3, 0));
    Mouse(&page, WM_LBUTTONUP, pt.x, pt.y, 0);
    pt = CellCentre(page, 0, 0);
    Mouse(&page, WM_MOUSEMOVE, pt.x, pt.y, 0);
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 0xC3, 0)); // no drag after the release

    // Left of x 4 and below the eight rows there is no cell.
    const struct {
        int x, y;
    } kMisses[] = {{3, 5}, {0, 5}, {4 + 14 * cw, 5}, {10, 8 * ch}};
    for (const auto& miss : kMisses) {
        Mouse(&page, WM_LBUTTONDOWN, miss.x, miss.y);
        EXPECT_TRUE(page.m_bDragging);
        EXPECT_EQ(m_pFrame->m_crForeground, RGB(0, 0xC3, 0)) << miss.x << ", " << miss.y;
        Mouse(&page, WM_LBUTTONUP, miss.x, miss.y, 0);
    }
    int c = -1, r = -1;
    EXPECT_TRUE(page.HitTest(CPoint(4, 0), &c, &r));
    EXPECT_EQ(c, 0);
    EXPECT_TRUE(page.HitTest(CPoint(4 + cw, ch), &c, &r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
}

TEST_F(SpectrumAndSwatches, AnEditedCellIsKeptInTheFileWithItsFourthByte)
{
    // A file of the user's: entry 9's fourth byte set.
    std::string bytes(448, '\0');
    for (int i = 0; i < kSwatchCount; i++) {
        COLORREF cr = SwatchColor(i);
        bytes[(size_t)i * 4] = (char)GetBValue(cr);
        bytes[(size_t)i * 4 + 1] = (char)GetGValue(cr);
        bytes[(size_t)i * 4 + 2] = (char)GetRValue(cr);
    }
    bytes[9 * 4 + 3] = 0x5A;
    ASSERT_TRUE(AfxTestWriteFile(SwatchFile(), bytes));

    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    SelectTab(p, 1);
    CSwatchPage& page = p->m_wndSwatchPage;
    page.UpdateWindow();
    COLORREF crOpened = 1;
    AnswerPicker(10, 20, 30, &crOpened);
    CPoint pt = CellCentre(page, 1, 1); // entry 9
    Mouse(&page, WM_LBUTTONDBLCLK, pt.x, pt.y);
    EXPECT_EQ(crOpened, RGB(0, 0xE1, 0));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(10, 20, 30));
    EXPECT_EQ(PixelOf(&page, 2 + page.m_nCellWidth + page.m_nCellWidth / 2, 1 + page.m_nCellHeight + page.m_nCellHeight / 2),
              RGB(10, 20, 30));
    // Cancel keeps the cell.
    AfxSetDialogTestHook([](CDialog* pDlg) {
        Type(pDlg, IDC_PICK_RED, "99");
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    pt = CellCentre(page, 0, 0);
    Mouse(&page, WM_LBUTTONDBLCLK, pt.x, pt.y);
    EXPECT_EQ(SwatchColor(0), RGB(0, 0, 255));

    // The page's window goes with the frame: the file then holds the edit.
    m_pFrame->DestroyWindow();
    DrainMessages();
    std::string saved = AfxTestReadFile(SwatchFile());
    ASSERT_EQ(saved.size(), 448u);
    std::string expected = bytes;
    expected.replace(9 * 4, 4, std::string("\x1E\x14\x0A\x5A", 4));
    EXPECT_EQ(saved, expected);
    EXPECT_FALSE(AfxFileExists(SwatchFile() + ".~wr"));

    // The next start shows it.
    ResetSwatchColors();
    p = MakePalette();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(SwatchColor(9), RGB(10, 20, 30));
    EXPECT_EQ(g_aSwatchColors[9].rgbReserved, 0x5A);
}

TEST_F(SpectrumAndSwatches, ACellEditedThroughTheColourCardIsTheCellsNewColour)
{
    WriteBookList(1, {"Few, 7"});
    WriteBook("Few", {"A-1,0,0,0,0", "B-2,0,1,1,0"});
    CPaletteDlg* p = MakePalette();
    ASSERT_NE(p, nullptr);
    SelectTab(p, 1);
    CSwatchPage& page = p->m_wndSwatchPage;
    page.UpdateWindow();
    COLORREF crCard = 1;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        AfxSetDialogTestHook([&](CDialog* pNext) {
            CColorCardDlg* pCard = dynamic_cast<CColorCardDlg*>(pNext);
            ASSERT_NE(pCard, nullptr);
            crCard = pCard->m_crInitial;
            pCard->ShowWindow(SW_SHOW);
            CRect slot = pCard->SlotRect(1);
            pCard->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(slot.CenterPoint().x, slot.top + 4));
            pCard->SendMessage(WM_COMMAND, IDOK);
        });
        pDlg->SendMessage(WM_COMMAND, IDC_COLOR_CARD);
    });
    CPoint pt = CellCentre(page, 3, 0);
    Mouse(&page, WM_LBUTTONDBLCLK, pt.x, pt.y);
    EXPECT_EQ(crCard, RGB(255, 255, 255)); // the card opens on the cell
    EXPECT_EQ(SwatchColor(SwatchIndex(3, 0)), RGB(255, 0, 0));
    EXPECT_EQ(m_pFrame->m_crForeground, RGB(255, 0, 0));
    EXPECT_EQ(g_nColorPickerMode, 2);
}

TEST_F(SpectrumAndSwatches, ShortAndLongFilesReplaceOnlyWhatTheyCover)
{
    const struct {
        const char* name;
        std::string bytes;
        COLORREF cr0, cr1, crLast;
    } kCases[] = {
        {"empty", std::string(), RGB(0, 0, 255), RGB(0, 0, 0xE1), RGB(0x73, 0x73, 0x73)},
        {"one entry and a half", std::string("\x01\x02\x03\x00\x04\x05", 6), RGB(3, 2, 1), RGB(0, 0, 0xE1),
         RGB(0x73, 0x73, 0x73)},
        {"longer than the table", std::string(448, '\x11') + std::string("\x22\x33\x44\x55", 4), RGB(0x11, 0x11, 0x11),
         RGB(0x11, 0x11, 0x11), RGB(0x11, 0x11, 0x11)},
    };
    for (const auto& c : kCases) {
        ResetSwatchColors();
        ASSERT_TRUE(AfxTestWriteFile(SwatchFile(), c.bytes));
        EXPECT_TRUE(LoadSwatchColors(SwatchFile())) << c.name;
        EXPECT_EQ(SwatchColor(0), c.cr0) << c.name;
        EXPECT_EQ(SwatchColor(1), c.cr1) << c.name;
        EXPECT_EQ(SwatchColor(kSwatchCount - 1), c.crLast) << c.name;
    }
    ResetSwatchColors();
    ASSERT_TRUE(AfxDeleteFile(SwatchFile()));
    EXPECT_FALSE(LoadSwatchColors(SwatchFile()));
    EXPECT_EQ(SwatchColor(0), RGB(0, 0, 255));
}

TEST_F(SpectrumAndSwatches, AFailedWriteKeepsTheUsersSwatches)
{
    const std::string before(448, '\x42');
    ASSERT_TRUE(AfxTestWriteFile(SwatchFile(), before));
    // The temporary file cannot be made: a folder stands in its place.
    ASSERT_TRUE(AfxCreateFolder(SwatchFile() + ".~wr"));
    SetSwatchColor(0, RGB(1, 2, 3));
    EXPECT_FALSE(SaveSwatchColors(SwatchFile()));
    EXPECT_EQ(AfxTestReadFile(SwatchFile()), before);
    ASSERT_TRUE(AfxRemoveFolder(SwatchFile() + ".~wr"));
    EXPECT_TRUE(SaveSwatchColors(SwatchFile()));
    EXPECT_EQ(AfxTestReadFile(SwatchFile()).substr(0, 4), std::string("\x03\x02\x01\x00", 4));
}

} // namespace
