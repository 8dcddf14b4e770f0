// The "Fill two colors" tool on a real view: the dialog answered through the test hook with
// settings written beforehand, the fill read back pixel for pixel, with and without a
// selection, at zoom 1 and 2, cancelled and undone.
#include "FillColorsDlg.h"
#include "ToolFixture.h"

#include <vector>

namespace {

const COLORREF kRed = RGB(200, 0, 0), kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255);

class MultiFill : public CToolFixture {
protected:
    CCorvaneView* OpenTool(int nWidth = 120, int nHeight = 90)
    {
        CCorvaneView* pView = Open(nWidth, nHeight);
        if (pView != nullptr) {
            Command(ID_TOOL_FILL_TWO_COLORS);
            Fill(pView, CRect(0, 0, nWidth, nHeight), kRed);
        }
        return pView;
    }
    // Settings whose stops lie at the given centre heights.
    void Settings(std::vector<std::pair<int, COLORREF>> stops, int nMode, double dAngle)
    {
        multifill::FillSettings s;
        s.nMode = nMode;
        s.dAngle = dAngle;
        for (auto& st : stops)
            s.stops.push_back({24, st.first - 5, 34, st.first + 5, st.second, 0});
        ASSERT_TRUE(AfxTestWriteFile(m_app.m_profile.m_strPatternFolder + "\\FillMoreColor.dat", multifill::FormatSettings(s)));
    }
    static void Answer(UINT nButton)
    {
        OnNextDialog<CFillColorsDlg>([=](CFillColorsDlg& dlg) { dlg.SendMessage(WM_COMMAND, nButton); });
    }
    // The picture, row by row from the top, as 0x00BBGGRR.
    static std::vector<COLORREF> Pixels(CCorvaneView* pView)
    {
        CCorvaneDoc* pDoc = pView->GetDocument();
        const int w = pDoc->m_nImageWidth, h = pDoc->m_nImageHeight;
        std::vector<DWORD> bits((size_t)w * h);
        BITMAPINFO bi = {};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        HDC hDC = ::GetDC(nullptr);
        ::GetDIBits(hDC, pView->m_hImage, 0, (UINT)h, bits.data(), &bi, DIB_RGB_COLORS);
        ::ReleaseDC(nullptr, hDC);
        std::vector<COLORREF> out;
        for (DWORD v : bits)
            out.push_back(RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF));
        return out;
    }
    static COLORREF Grey(long long v) { return RGB((int)v, (int)v, (int)v); }
    static COLORREF Ramp(int t, int nLength) { return Grey(multifill::RoundAway((double)((float)t * (255.0f / (float)nLength)))); }
};

TEST_F(MultiFill, WithoutASelectionTheWholeImageIsFilledAndTheWholeViewRepaints)
{
    CCorvaneView* pView = OpenTool();
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(m_pFrame->m_nCurTool, toolFillTwoColors);
    EXPECT_EQ(UpdateState(ID_TOOL_FILL_TWO_COLORS).nCheck, 1);
    Settings({{20, kBlack}, {60, kWhite}}, 1, 0.0);
    pView->GetDocument()->SetModifiedFlag(FALSE);
    const int nUndo = pView->m_nUndoPos;
    pView->UpdateWindow();
    pView->ValidateRect(nullptr);
    Answer(IDOK);
    Down(pView, CPoint(50, 40));
    CRect rcUpdate, rcClient;
    ::GetUpdateRect(pView->GetSafeHwnd(), &rcUpdate, FALSE);
    pView->GetClientRect(&rcClient);
    EXPECT_EQ(rcUpdate, rcClient);
    Up(pView, CPoint(50, 40));
    const std::vector<COLORREF> px = Pixels(pView);
    for (int y = 0; y < 90; y++)
        for (int x = 0; x < 120; x++)
            ASSERT_EQ(px[(size_t)y * 120 + x], Ramp(x, 120)) << x << "," << y;
    EXPECT_EQ(pView->m_nUndoPos, nUndo + 1);
    EXPECT_TRUE(pView->GetDocument()->IsModified());

    // Undo brings the picture back.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(At(pView, 60, 45), kRed);
    EXPECT_EQ(At(pView, 0, 0), kRed);
}

TEST_F(MultiFill, ARectangularSelectionGetsOneGreyPerColumnRisingFromItsLeftEdge)
{
    CCorvaneView* pView = OpenTool();
    ASSERT_NE(pView, nullptr);
    Settings({{20, kBlack}, {60, kWhite}}, 1, 0.0);
    pView->m_rgnSelect.CreateRectRgn(20, 10, 80, 50);
    Answer(IDOK);
    Click(pView, CPoint(30, 20));
    const std::vector<COLORREF> px = Pixels(pView);
    for (int y = 0; y < 90; y++) {
        for (int x = 0; x < 120; x++) {
            const bool bIn = x >= 20 && x < 80 && y >= 10 && y < 50;
            ASSERT_EQ(px[(size_t)y * 120 + x], bIn ? Ramp(x - 20, 60) : kRed) << x << "," << y;
        }
    }
    EXPECT_EQ(px[10 * 120 + 20], kBlack);
}

TEST_F(MultiFill, AnIrregularSelectionChangesOnlyItsPixelsAndAClickOutsideOpensNothing)
{
    CCorvaneView* pView = OpenTool();
    ASSERT_NE(pView, nullptr);
    Settings({{20, kBlack}, {60, kWhite}}, 1, 1.57079632675);
    pView->m_rgnSelect.CreateEllipticRgn(20, 10, 100, 80);
    // Inside the box, outside the ellipse: no dialog.
    AfxSetDialogTestHook([](CDialog* pDlg) {
        ADD_FAILURE() << "a dialog opened";
        pDlg->EndDialog(IDCANCEL);
    });
    Click(pView, CPoint(21, 11));
    EXPECT_TRUE(AfxIsDialogTestHookPending());
    AfxSetDialogTestHook(nullptr);
    EXPECT_EQ(At(pView, 60, 45), kRed);

    Answer(IDOK);
    Click(pView, CPoint(60, 45));
    CRect box;
    pView->m_rgnSelect.GetRgnBox(&box);
    const std::vector<COLORREF> px = Pixels(pView);
    int nChanged = 0;
    for (int y = 0; y < 90; y++) {
        for (int x = 0; x < 120; x++) {
            const COLORREF cr = px[(size_t)y * 120 + x];
            if (pView->m_rgnSelect.PtInRegion(x, y)) {
                // Upwards: rows from the box's bottom edge.
                ASSERT_EQ(cr, Ramp(box.bottom - y, box.Height())) << x << "," << y;
                nChanged++;
            } else {
                ASSERT_EQ(cr, kRed) << x << "," << y;
            }
        }
    }
    EXPECT_GT(nChanged, 3000);
}

TEST_F(MultiFill, CancelChangesNothing)
{
    CCorvaneView* pView = OpenTool();
    ASSERT_NE(pView, nullptr);
    Settings({{20, kBlack}, {60, kWhite}}, 1, 0.0);
    pView->GetDocument()->SetModifiedFlag(FALSE);
    const int nUndo = pView->m_nUndoPos;
    Answer(IDCANCEL);
    Click(pView, CPoint(30, 20));
    EXPECT_EQ(pView->m_nUndoPos, nUndo);
    EXPECT_FALSE(pView->GetDocument()->IsModified());
    for (COLORREF cr : Pixels(pView))
        ASSERT_EQ(cr, kRed);
}

TEST_F(MultiFill, StripesRepeatInTheFirstTwoColoursAtTheirPixelWidths)
{
    CCorvaneView* pView = OpenTool(200, 20);
    ASSERT_NE(pView, nullptr);
    const COLORREF kA = RGB(0, 0, 250), kB = RGB(0, 250, 0), kC = RGB(250, 250, 0);
    Settings({{20, kA}, {30, kB}, {60, kC}}, 0, 0.0);
    Answer(IDOK);
    Click(pView, CPoint(5, 5));
    const std::vector<COLORREF> px = Pixels(pView);
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 200; x++)
            ASSERT_EQ(px[(size_t)y * 200 + x], (x % 40) < 10 ? kA : kB) << x << "," << y;
}

TEST_F(MultiFill, AtZoomTwoTheSelectionIsFilledWhereItIsSeen)
{
    CCorvaneView* pView = OpenTool();
    ASSERT_NE(pView, nullptr);
    Settings({{20, kBlack}, {60, kWhite}}, 1, 0.0);
    pView->m_dZoom = 2.0;
    pView->m_rgnSelect.CreateRectRgn(10, 10, 30, 20);
    // Canvas (70, 30) is image (35, 15): outside, nothing opens.
    AfxSetDialogTestHook([](CDialog* pDlg) {
        ADD_FAILURE() << "a dialog opened";
        pDlg->EndDialog(IDCANCEL);
    });
    Click(pView, CPoint(70, 30));
    AfxSetDialogTestHook(nullptr);
    Answer(IDOK);
    Click(pView, CPoint(40, 30)); // image (20, 15)
    EXPECT_EQ(At(pView, 10, 10), kBlack);
    EXPECT_EQ(At(pView, 29, 19), Ramp(19, 20));
    EXPECT_EQ(At(pView, 30, 15), kRed);
    EXPECT_EQ(At(pView, 60, 40), kRed);
}

} // namespace
