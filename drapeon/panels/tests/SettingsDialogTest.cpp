// The print mode, background and lump dialogs, driven through their controls while they run:
// the radios and what they enable, the spins at their ends, the limits refused on OK.
#include "SettingsDialogs.h"
#include "PanelTesting.h"
#include "testing/fwtesting.h"

#include <commctrl.h>

#include <functional>
#include <gtest/gtest.h>

namespace {

// Presses the spin's upper or lower arrow once, as a click on it does.
void PressSpin(CDialog* pDlg, int nID, bool bUpper)
{
    HWND hSpin = ::GetDlgItem(pDlg->m_hWnd, nID);
    ASSERT_NE(hSpin, nullptr);
    RECT rc;
    ::GetClientRect(hSpin, &rc);
    LPARAM at = MAKELPARAM(rc.right / 2, bUpper ? rc.bottom / 4 : rc.bottom * 3 / 4);
    ::SendMessageW(hSpin, WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(hSpin, WM_LBUTTONUP, 0, at);
}

CString Text(CDialog* pDlg, int nID)
{
    CString s;
    pDlg->GetDlgItemText(nID, s);
    return s;
}

bool Enabled(CDialog* pDlg, int nID) { return ::IsWindowEnabled(::GetDlgItem(pDlg->m_hWnd, nID)) != FALSE; }
bool Checked(CDialog* pDlg, int nID) { return pDlg->IsDlgButtonChecked(nID) == BST_CHECKED; }
void Click(CDialog* pDlg, int nID) { ::SendMessageW(::GetDlgItem(pDlg->m_hWnd, nID), BM_CLICK, 0, 0); }
void Press(CDialog* pDlg, int nID)
{
    pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(pDlg->m_hWnd, nID));
}

// Runs the dialog with the function as the user, and gives DoModal's result.
INT_PTR RunDialog(CDialog& dlg, std::function<void(CDialog*)> user)
{
    AfxSetDialogTestHook(user);
    INT_PTR r = dlg.DoModal();
    AfxSetDialogTestHook(nullptr);
    return r;
}

TEST(PrintModeDialog, TheModesCheckTheirRadiosAndEnableTheirEdits)
{
    struct Case {
        int nScale, nSide;
        int nScaleRadio, nSideRadio;
        bool bScaleEdit, bMargins;
    } cases[] = {
        {2, 0, IDC_PRINT_SCALED, IDC_PRINT_CENTER, true, false},
        {0, 1, IDC_PRINT_ORIGINAL, IDC_PRINT_COSTUME, false, true},
        {1, 0, IDC_PRINT_BESTFIT, IDC_PRINT_CENTER, false, false},
    };
    for (const Case& c : cases) {
        CPrintModeDialog dlg;
        dlg.m_nScaleMode = c.nScale;
        dlg.m_nSideMode = c.nSide;
        bool bRan = false;
        RunDialog(dlg, [&](CDialog* p) {
            bRan = true;
            for (int id = IDC_PRINT_ORIGINAL; id <= IDC_PRINT_SCALED; ++id)
                EXPECT_EQ(Checked(p, id), id == c.nScaleRadio) << c.nScale << " radio " << id;
            for (int id = IDC_PRINT_CENTER; id <= IDC_PRINT_COSTUME; ++id)
                EXPECT_EQ(Checked(p, id), id == c.nSideRadio) << c.nSide << " radio " << id;
            EXPECT_EQ(Enabled(p, IDC_PRINT_SCALE), c.bScaleEdit) << c.nScale;
            EXPECT_EQ(Enabled(p, IDC_PRINT_SCALE_SPIN), c.bScaleEdit) << c.nScale;
            EXPECT_EQ(Enabled(p, IDC_PRINT_LEFT), c.bMargins) << c.nSide;
            EXPECT_EQ(Enabled(p, IDC_PRINT_RIGHT), c.bMargins) << c.nSide;
            p->EndDialog(IDCANCEL);
        });
        EXPECT_TRUE(bRan);
    }
}

TEST(PrintModeDialog, ClickedRadiosSetTheModesAndOkTakesTheEdits)
{
    CPrintModeDialog dlg;
    dlg.m_fLeftMargin = 1;
    dlg.m_fRightMargin = 1;
    INT_PTR r = RunDialog(dlg, [](CDialog* p) {
        EXPECT_EQ(Text(p, IDC_PRINT_SCALE), CString("1"));
        Click(p, IDC_PRINT_SCALED);
        EXPECT_TRUE(Enabled(p, IDC_PRINT_SCALE));
        Click(p, IDC_PRINT_BESTFIT);
        EXPECT_FALSE(Enabled(p, IDC_PRINT_SCALE));
        EXPECT_FALSE(Enabled(p, IDC_PRINT_SCALE_SPIN));
        Click(p, IDC_PRINT_COSTUME);
        EXPECT_FALSE(Checked(p, IDC_PRINT_CENTER));
        EXPECT_TRUE(Enabled(p, IDC_PRINT_LEFT));
        p->SetDlgItemText(IDC_PRINT_LEFT, "2");
        p->SetDlgItemText(IDC_PRINT_RIGHT, "3.5");
        Press(p, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(dlg.m_nScaleMode, 1);
    EXPECT_EQ(dlg.m_nSideMode, 1);
    EXPECT_FLOAT_EQ(dlg.m_fLeftMargin, 2.0f);
    EXPECT_FLOAT_EQ(dlg.m_fRightMargin, 3.5f);
}

TEST(PrintModeDialog, TheScaleSpinStepsByAHalfTheReversedWayAndStopsAtItsEnds)
{
    struct Case {
        double start;
        bool bUpper;
        const char* shown;
    } cases[] = {{1.0, true, "1.5"}, {1.0, false, "0.5"}, {0.5, false, "0.5"}, {20, true, "20"}, {19.7, true, "20"}};
    for (const Case& c : cases) {
        CPrintModeDialog dlg;
        dlg.m_nScaleMode = 2;
        dlg.m_dPrintScale = c.start;
        INT_PTR r = RunDialog(dlg, [&](CDialog* p) {
            PressSpin(p, IDC_PRINT_SCALE_SPIN, c.bUpper);
            EXPECT_EQ(Text(p, IDC_PRINT_SCALE), CString(c.shown)) << c.start << (c.bUpper ? " up" : " down");
            Press(p, IDOK);
        });
        EXPECT_EQ(r, IDOK);
        EXPECT_DOUBLE_EQ(dlg.m_dPrintScale, atof(c.shown));
    }
}

TEST(PrintModeDialog, AScaleOutsideItsRangeKeepsTheDialogOpenWithTheRangeMessage)
{
    CPrintModeDialog dlg;
    dlg.m_nScaleMode = 2;
    CMessageBoxScript boxes;
    // A refused OK leaves the dialog running: the Cancel posted after it ends it.
    INT_PTR r = RunDialog(dlg, [&](CDialog* p) {
        p->SetDlgItemText(IDC_PRINT_SCALE, "25");
        Press(p, IDOK);
        p->PostMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    CString expected;
    AfxFormatString2(expected, AFX_IDP_PARSE_REAL_RANGE, "0.5", "20");
    EXPECT_EQ(boxes.Boxes()[0].text, expected);
}

TEST(PrintModeDialog, IsPaintedInThePanelColour)
{
    CPrintModeDialog dlg;
    RunDialog(dlg, [](CDialog* p) {
        p->ShowWindow(SW_SHOW);
        EXPECT_EQ(PanelPixel(p, 2, 2), (COLORREF)CPanelColourDialog::kPanelColour);
        // The owner-drawn OK button shows the same face inside its frame.
        CRect rc;
        p->GetDlgItem(IDOK)->GetWindowRect(&rc);
        p->ScreenToClient(&rc);
        EXPECT_EQ(PanelPixel(p, rc.left + 5, rc.top + 3), (COLORREF)CPanelColourDialog::kPanelColour);
        p->EndDialog(IDCANCEL);
    });
}

TEST(LumpDialog, TheSpinStopsAtItsEndsAndOkRefusesAValueAbove100)
{
    struct Case {
        int start;
        bool bUpper;
        int shown;
    } cases[] = {{0, true, 1}, {0, false, -1}, {-20, false, -20}, {100, true, 100}};
    for (const Case& c : cases) {
        CLumpDialog dlg;
        dlg.m_nLump = c.start;
        RunDialog(dlg, [&](CDialog* p) {
            PressSpin(p, IDC_LUMP_SPIN, c.bUpper);
            CString expected;
            expected.Format("%d", c.shown);
            EXPECT_EQ(Text(p, IDC_LUMP_EDIT), expected) << c.start;
            Press(p, IDOK);
        });
        EXPECT_EQ(dlg.m_nLump, c.shown);
    }

    CLumpDialog dlg;
    CMessageBoxScript boxes;
    INT_PTR r = RunDialog(dlg, [&](CDialog* p) {
        p->SetDlgItemText(IDC_LUMP_EDIT, "101");
        Press(p, IDOK);
        p->PostMessage(WM_COMMAND, IDCANCEL); // reached only while the dialog runs
    });
    EXPECT_EQ(r, IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    CString expected;
    AfxFormatString2(expected, AFX_IDP_PARSE_INT_RANGE, "-20", "100");
    EXPECT_EQ(boxes.Boxes()[0].text, expected);
}

TEST(BackgroundDialog, ShowsTheModeAndTakesZoomAndScreenOnOk)
{
    CBackgroundDialog dlg;
    dlg.m_nMode = 0;
    dlg.m_nScreen = 30;
    CMessageBoxScript boxes;
    INT_PTR r = RunDialog(dlg, [&](CDialog* p) {
        EXPECT_TRUE(Checked(p, IDC_BACK_IMAGE));
        EXPECT_FALSE(Checked(p, IDC_BACK_COLOUR));
        EXPECT_EQ(Text(p, IDC_BACK_SCREEN), CString("30"));
        Click(p, IDC_BACK_ZOOM);
        Click(p, IDC_BACK_COLOUR);
        p->SetDlgItemText(IDC_BACK_SCREEN, "101");
        Press(p, IDOK);
        EXPECT_EQ(boxes.Boxes().size(), 1u); // refused: the dialog stays
        p->SetDlgItemText(IDC_BACK_SCREEN, "100");
        Press(p, IDOK);
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(dlg.m_nMode, 1);
    EXPECT_EQ(dlg.m_bZoom, 1);
    EXPECT_EQ(dlg.m_nScreen, 100);

    CBackgroundDialog colour;
    RunDialog(colour, [](CDialog* p) {
        EXPECT_TRUE(Checked(p, IDC_BACK_COLOUR)); // the default mode 1
        p->EndDialog(IDCANCEL);
    });
}

} // namespace
