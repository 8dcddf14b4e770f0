// The text tool on a real view: the box and its edit control, grips and border, growing,
// the Font command, and the text written into the picture read back pixel by pixel.
#include "ToolFixture.h"

#include "PrintFabricTextIds.h"

#include <algorithm>
#include <climits>
#include <string>

namespace {

class TextTool : public CToolFixture {
protected:
    CCorvaneView* OpenText(int nWidth = 240, int nHeight = 160)
    {
        CCorvaneView* pView = Open(nWidth, nHeight);
        if (pView != nullptr) {
            Command(ID_TOOL_CHARACTER);
            pView->m_crText = RGB(0, 0, 0);
        }
        return pView;
    }
    static CRect EditRect(CCorvaneView* pView)
    {
        CRect rc;
        pView->m_wndTextEdit.GetWindowRect(&rc);
        pView->ScreenToClient(&rc);
        return rc;
    }
    static void Type(CCorvaneView* pView, const std::wstring& text)
    {
        for (wchar_t c : text)
            ::SendMessageW(pView->m_wndTextEdit.m_hWnd, WM_CHAR, (WPARAM)c, 1);
    }
    // The box of the pixels that differ from the background colour.
    static CRect Ink(CCorvaneView* pView, COLORREF crBack, const CRect& area)
    {
        CRect ink(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (int y = area.top; y < area.bottom; y++)
            for (int x = area.left; x < area.right; x++)
                if (At(pView, x, y) != crBack) {
                    ink.left = std::min<LONG>(ink.left, x), ink.top = std::min<LONG>(ink.top, y);
                    ink.right = std::max<LONG>(ink.right, x + 1), ink.bottom = std::max<LONG>(ink.bottom, y + 1);
                }
        return ink;
    }
    // The rows that hold ink, as bands of consecutive rows.
    static int InkBands(CCorvaneView* pView, COLORREF crBack, const CRect& area)
    {
        int nBands = 0;
        bool bIn = false;
        for (int y = area.top; y < area.bottom; y++) {
            bool bInk = false;
            for (int x = area.left; x < area.right && !bInk; x++)
                bInk = At(pView, x, y) != crBack;
            if (bInk && !bIn)
                nBands++;
            bIn = bInk;
        }
        return nBands;
    }
};

const COLORREF kWhite = RGB(255, 255, 255);

TEST_F(TextTool, TheFirstClickOpensA100By50BoxWithTheControlInsetAndFocused)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolCharacter);
    EXPECT_EQ(UpdateState(ID_TOOL_CHARACTER).nCheck, 1);
    Click(pView, CPoint(20, 10));
    EXPECT_TRUE(pView->m_bTextBoxOpen);
    EXPECT_EQ(pView->m_rcTextBox, CRect(20, 10, 120, 60));
    ASSERT_NE(pView->m_wndTextEdit.m_hWnd, nullptr);
    EXPECT_EQ(pView->m_wndTextEdit.GetDlgCtrlID(), IDC_TEXT_EDIT);
    EXPECT_EQ(EditRect(pView), CRect(23, 13, 117, 57));
    EXPECT_TRUE(pView->m_wndTextEdit.IsWindowVisible());
    EXPECT_EQ(::GetFocus(), pView->m_wndTextEdit.m_hWnd);
    EXPECT_EQ(pView->m_wndTextEdit.m_lfFont.lfHeight, -14);
    // The dashes are drawn over the picture: the top-left corner is inverted.
    EXPECT_EQ(At(pView, 20, 10), kWhite); // the picture itself is not touched
}

TEST_F(TextTool, TheControlShowsOnlyItsCurrentTextInTheToolsColour)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    pView->m_crText = RGB(255, 0, 0);
    Click(pView, CPoint(20, 10));
    CTextEdit& edit = pView->m_wndTextEdit;
    // Red ink: the glyphs in the tool's colour (the caret is black).
    auto inked = [&]() {
        edit.UpdateWindow();
        CClientDC dc(&edit);
        CRect rc;
        edit.GetClientRect(&rc);
        int nInk = 0;
        for (int y = 0; y < rc.bottom; y++)
            for (int x = 0; x < rc.right; x++) {
                const COLORREF cr = dc.GetPixel(x, y);
                nInk += cr != CLR_INVALID && GetRValue(cr) > 150 && GetRValue(cr) - GetGValue(cr) > 80;
            }
        return nInk;
    };
    Type(pView, L"WWWWWW");
    const int nWide = inked();
    EXPECT_GT(nWide, 20);
    // Replaced by one narrow character, the old text is gone from the control.
    edit.SetSel(0, -1);
    Type(pView, L".");
    const int nDot = inked();
    EXPECT_LT(nDot * 4, nWide) << nDot << " of " << nWide;
}

TEST_F(TextTool, TypingPastTheBottomGrowsTheBoxBy15PixelsEachTime)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    Click(pView, CPoint(20, 10));
    for (int i = 0; i < 6; i++)
        Type(pView, L"ab\r");
    DrainMessages();
    const int nHeight = pView->m_rcTextBox.Height();
    EXPECT_GT(nHeight, 50);
    EXPECT_EQ((nHeight - 50) % 15, 0) << nHeight;
    EXPECT_EQ(pView->m_rcTextBox.Width(), 100);
    EXPECT_EQ(EditRect(pView).bottom, pView->m_rcTextBox.bottom - 3);
    // No key was lost to the full control.
    EXPECT_EQ(pView->m_wndTextEdit.LaidOutText(), std::wstring(L"ab\nab\nab\nab\nab\nab\n"));
}

TEST_F(TextTool, DraggingTheTopLeftGripShrinksTheBoxAndTheControlComesBackAtRelease)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    Click(pView, CPoint(20, 10));
    Down(pView, CPoint(23, 13));
    EXPECT_EQ(pView->m_nTextGrip, 0);
    EXPECT_FALSE(pView->m_wndTextEdit.IsWindowVisible());
    Move(pView, CPoint(40, 30));
    EXPECT_EQ(pView->m_rcTextBox, CRect(40, 30, 120, 60));
    EXPECT_FALSE(pView->m_wndTextEdit.IsWindowVisible());
    Up(pView, CPoint(40, 30));
    EXPECT_TRUE(pView->m_wndTextEdit.IsWindowVisible());
    EXPECT_EQ(EditRect(pView), CRect(43, 33, 117, 57));
    EXPECT_EQ(pView->m_nTextGrip, -1);
}

TEST_F(TextTool, DraggingTheBorderMovesTheBoxByTheMouseMovement)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    Click(pView, CPoint(20, 10));
    Drag(pView, {CPoint(17, 25), CPoint(22, 30), CPoint(37, 45)});
    EXPECT_EQ(pView->m_rcTextBox, CRect(40, 30, 140, 80));
    EXPECT_EQ(EditRect(pView), CRect(43, 33, 137, 77));
    // The cursor over the border is the move cursor, inside the box the I-beam.
    Move(pView, CPoint(38, 50), 0);
    EXPECT_EQ(m_pFrame->m_hToolCursor, LoadToolCursor(IDC_MOVE_CURSOR));
    Move(pView, CPoint(140, 80), 0);
    EXPECT_EQ(m_pFrame->m_hToolCursor, LoadToolCursor(IDC_STRETCH_NWSE_CURSOR));
}

TEST_F(TextTool, APressOutsideWritesTheTextTransparentlyFromTheBoxCornerAndClosesTheBox)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);
    Fill(pView, CRect(0, 0, 240, 160), kRed);
    pView->m_crText = kBlue;
    Click(pView, CPoint(30, 20));
    Type(pView, L"WWWW WWWW WWWW");
    Click(pView, CPoint(200, 140));
    DrainMessages();
    EXPECT_FALSE(pView->m_bTextBoxOpen);
    EXPECT_EQ(pView->m_wndTextEdit.m_hWnd, nullptr);
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    const CRect ink = Ink(pView, kRed, CRect(0, 0, 240, 160));
    ASSERT_LT(ink.left, ink.right);
    // Inside the box from its top-left corner, wrapped at its width.
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.left, 33);
    EXPECT_GE(ink.top, 20);
    EXPECT_LE(ink.right, 130);
    EXPECT_GE(InkBands(pView, kRed, CRect(0, 0, 240, 160)), 2);
    // Only the two colours: no background painted behind the glyphs.
    int nOther = 0;
    for (int y = ink.top; y < ink.bottom; y++)
        for (int x = ink.left; x < ink.right; x++) {
            COLORREF cr = At(pView, x, y);
            nOther += cr != kRed && cr != kBlue && GetRValue(cr) + GetBValue(cr) < 200;
        }
    EXPECT_EQ(nOther, 0);
    // The next press opens a new box.
    Click(pView, CPoint(150, 100));
    EXPECT_TRUE(pView->m_bTextBoxOpen);
}

TEST_F(TextTool, EnterBetweenTwoLinesGivesTwoLinesAlsoAfterAChineseCharacter)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    Click(pView, CPoint(10, 10));
    Type(pView, L"\x4E2D\r\x6587");
    EXPECT_EQ(pView->m_wndTextEdit.LaidOutText(), std::wstring(L"\x4E2D\n\x6587"));
    Click(pView, CPoint(200, 140));
    EXPECT_EQ(InkBands(pView, kWhite, CRect(0, 0, 240, 160)), 2);
    // An empty line between two: a box tall enough for three lines.
    Click(pView, CPoint(10, 30));
    Drag(pView, {CPoint(60, 80), CPoint(60, 130)});
    Type(pView, L"ab\r\rcd");
    EXPECT_EQ(pView->m_wndTextEdit.LaidOutText(), std::wstring(L"ab\n\ncd"));
}

TEST_F(TextTool, TheFontCommandChangesAnOpenBoxAtOnceAndTheCommitUsesIt)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    Click(pView, CPoint(10, 10));
    Type(pView, L"H");
    OnNextDialog<CFontDialog>([](CFontDialog& dlg) {
        EXPECT_EQ(dlg.m_cf.Flags & (CF_SCREENFONTS | CF_EFFECTS), (DWORD)(CF_SCREENFONTS | CF_EFFECTS));
        EXPECT_EQ(dlg.m_lf.lfHeight, -14);
        dlg.m_lf.lfHeight = -40;
        dlg.m_cf.rgbColors = RGB(0, 128, 0);
        dlg.EndDialog(IDOK);
    });
    pView->SendMessage(WM_COMMAND, ID_TEXT_FONT);
    EXPECT_EQ(pView->m_lfText.lfHeight, -40);
    EXPECT_EQ(pView->m_crText, RGB(0, 128, 0));
    EXPECT_EQ(pView->m_wndTextEdit.m_lfFont.lfHeight, -40);
    EXPECT_EQ(pView->m_wndTextEdit.m_crTextColor, RGB(0, 128, 0));
    LOGFONTW lf = {};
    HFONT hFont = (HFONT)pView->m_wndTextEdit.SendMessage(WM_GETFONT);
    ASSERT_NE(hFont, nullptr);
    ::GetObjectW(hFont, sizeof(lf), &lf);
    EXPECT_EQ(lf.lfHeight, -40);
    Click(pView, CPoint(200, 140));
    const CRect ink = Ink(pView, kWhite, CRect(0, 0, 240, 160));
    EXPECT_GT(ink.Height(), 20);
    EXPECT_EQ(At(pView, ink.left + ink.Width() / 2, ink.top + ink.Height() / 2), RGB(0, 128, 0));
}

TEST_F(TextTool, AnEmptyBoxStillTakesASnapshotAndMarksTheStyleModified)
{
    CCorvaneView* pView = OpenText();
    ASSERT_NE(pView, nullptr);
    pView->GetDocument()->SetModifiedFlag(FALSE);
    Click(pView, CPoint(10, 10));
    const int nQueued = pView->m_nQueued;
    Click(pView, CPoint(200, 140));
    EXPECT_EQ(pView->m_nQueued, nQueued + 1);
    EXPECT_TRUE(pView->GetDocument()->IsModified());
    EXPECT_EQ(Ink(pView, kWhite, CRect(0, 0, 240, 160)).left, INT_MAX);
}

TEST_F(TextTool, AtZoom2TheTextLandsInPicturePixelsAtHalfTheSize)
{
    CCorvaneView* pView = OpenText(200, 150);
    ASSERT_NE(pView, nullptr);
    pView->m_dZoom = 2.0;
    Click(pView, CPoint(40, 20));
    Type(pView, L"HHH");
    Click(pView, CPoint(300, 250));
    const CRect ink = Ink(pView, kWhite, CRect(0, 0, 200, 150));
    ASSERT_LT(ink.left, ink.right);
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.left, 23);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + 10); // a font of 7 pixels, not 14
}

TEST_F(TextTool, ScrollingKeepsTheControlOverTheSamePlaceOfThePicture)
{
    CCorvaneView* pView = OpenText(600, 900);
    ASSERT_NE(pView, nullptr);
    Click(pView, CPoint(20, 40));
    pView->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBTRACK, 30), 0);
    ASSERT_EQ(pView->m_nScrollY, 30);
    EXPECT_EQ(pView->m_rcTextBox, CRect(20, 40, 120, 90));
    EXPECT_EQ(EditRect(pView), CRect(23, 13, 117, 57));
}

} // namespace
