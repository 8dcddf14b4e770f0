#include "AdjustDlgs.h"
#include "resource.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

#include <commctrl.h>
#include <functional>
#include <memory>
#include <string>

namespace {
struct CModalState : CDialog {
    static BOOL Running(CDialog& dlg) { return static_cast<CModalState&>(dlg).m_bContinueModal; }
};

// Runs the steps on the next dialog; a dialog the steps leave open is a fault and is closed.
void OnNextDialog(std::function<void(CDialog&)> steps)
{
    AfxSetDialogTestHook([steps](CDialog* pDlg) {
        steps(*pDlg);
        if (CModalState::Running(*pDlg)) {
            ADD_FAILURE() << "the dialog was left open";
            pDlg->EndDialog(IDCANCEL);
        }
    });
}

std::string Text(CWnd& wnd, int nID)
{
    CString s;
    wnd.GetDlgItemText(nID, s);
    return (LPCTSTR)s;
}

std::string Caption(CWnd& wnd)
{
    CString s;
    wnd.GetWindowText(s);
    return (LPCTSTR)s;
}

void Step(CDialog& dlg, int nDelta)
{
    NMUPDOWN nm = {};
    nm.hdr.hwndFrom = dlg.GetDlgItem(IDC_VALUE_SPIN)->GetSafeHwnd();
    nm.hdr.idFrom = IDC_VALUE_SPIN;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = nDelta;
    dlg.SendMessage(WM_NOTIFY, IDC_VALUE_SPIN, (LPARAM)&nm);
}

struct IntCase {
    const char* caption;
    std::function<CValueDlg*()> make;
    int nEdit;
    int nInitial;
};

const IntCase kIntCases[] = {
    {"Yawp", [] { return new CNoiseDlg; }, IDC_NOISE_VALUE, 10},
    {"Brightness", [] { return new CBrightnessDlg; }, IDC_BRIGHTNESS_VALUE, 100},
    {"Contrast", [] { return new CContrastDlg; }, IDC_CONTRAST_VALUE, 100},
    {"Tonality", [] { return new CTonalityDlg; }, IDC_TONALITY_VALUE, 100},
    {"Saturation", [] { return new CSaturationDlg; }, IDC_SATURATION_VALUE, 100},
    {"Hightlight", [] { return new CHighlightDlg; }, IDC_HIGHLIGHT_VALUE, 100},
    {"Midtones", [] { return new CMidtonesDlg; }, IDC_MIDTONES_VALUE, 100},
    {"Shadows", [] { return new CShadowsDlg; }, IDC_SHADOWS_VALUE, 100},
    {"Reds", [] { return new CRedsDlg; }, IDC_REDS_VALUE, 100},
    {"Greens", [] { return new CGreensDlg; }, IDC_GREENS_VALUE, 100},
    {"Blues", [] { return new CBluesDlg; }, IDC_BLUES_VALUE, 100},
};
} // namespace

class AdjustDialogs : public ::testing::Test {
protected:
    void SetUp() override { AfxInitCommonControls(); }
};

TEST_F(AdjustDialogs, EachShowsItsCaptionAndInitialValueAndOkTakesTheTypedValue)
{
    for (const IntCase& c : kIntCases) {
        std::unique_ptr<CValueDlg> pDlg(c.make());
        OnNextDialog([&](CDialog& dlg) {
            EXPECT_EQ(c.caption, Caption(dlg));
            EXPECT_EQ(std::to_string(c.nInitial), Text(dlg, c.nEdit)) << c.caption;
            EXPECT_NE(nullptr, dlg.GetDlgItem(IDC_VALUE_SPIN));
            dlg.SetDlgItemText(c.nEdit, "42");
            EXPECT_EQ(42, static_cast<CValueDlg&>(dlg).m_nValue) << c.caption << ": the value follows the typing";
            dlg.SendMessage(WM_COMMAND, IDOK);
        });
        EXPECT_EQ(IDOK, pDlg->DoModal()) << c.caption;
        EXPECT_EQ(42, pDlg->m_nValue) << c.caption;
    }
}

TEST_F(AdjustDialogs, AValueOutOfRangeIsReportedWhileTypingAndAgainAtOk)
{
    struct Bad {
        int nCase;
        const char* text;
    } bads[] = {{1, "600"}, {10, "501"}, {0, "0"}, {0, "101"}};
    for (const Bad& b : bads) {
        const IntCase& c = kIntCases[b.nCase];
        std::unique_ptr<CValueDlg> pDlg(c.make());
        OnNextDialog([&](CDialog& dlg) {
            CMessageBoxScript boxes;
            dlg.SetDlgItemText(c.nEdit, b.text);
            EXPECT_EQ(1u, boxes.Boxes().size()) << c.caption << " " << b.text;
            dlg.SendMessage(WM_COMMAND, IDOK);
            EXPECT_EQ(2u, boxes.Boxes().size()) << c.caption << " " << b.text;
            EXPECT_TRUE(CModalState::Running(dlg));
            dlg.SendMessage(WM_COMMAND, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, pDlg->DoModal());
    }
}

TEST_F(AdjustDialogs, TheUpDownStepsAndWrapsAtTheEnds)
{
    CBrightnessDlg dlg;
    OnNextDialog([&](CDialog& d) {
        Step(d, -1); // the upper arrow
        EXPECT_EQ("101", Text(d, IDC_BRIGHTNESS_VALUE));
        Step(d, 1);
        Step(d, 1);
        EXPECT_EQ("99", Text(d, IDC_BRIGHTNESS_VALUE));
        CMessageBoxScript boxes;
        d.SetDlgItemText(IDC_BRIGHTNESS_VALUE, "0");
        Step(d, 1); // below 0 comes round to 500
        EXPECT_EQ("500", Text(d, IDC_BRIGHTNESS_VALUE));
        Step(d, -1); // 500 stays
        EXPECT_EQ("500", Text(d, IDC_BRIGHTNESS_VALUE));
        EXPECT_TRUE(boxes.Boxes().empty());
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(500, dlg.m_nValue);
}

TEST_F(AdjustDialogs, TheGrayDialogStepsByATenthWithinZeroToTen)
{
    CGrayDlg dlg;
    OnNextDialog([&](CDialog& d) {
        EXPECT_EQ("Gray", Caption(d));
        CGrayDlg& g = static_cast<CGrayDlg&>(d);
        EXPECT_FLOAT_EQ(1.0f, g.m_fValue);
        Step(d, -1);
        EXPECT_FLOAT_EQ(1.1f, g.m_fValue);
        d.SetDlgItemText(IDC_GRAY_VALUE, "0");
        Step(d, 1);
        EXPECT_FLOAT_EQ(0.0f, g.m_fValue);
        d.SetDlgItemText(IDC_GRAY_VALUE, "10");
        Step(d, -1);
        EXPECT_FLOAT_EQ(10.0f, g.m_fValue);
        CMessageBoxScript boxes;
        d.SetDlgItemText(IDC_GRAY_VALUE, "11");
        EXPECT_EQ(1u, boxes.Boxes().size());
        d.SetDlgItemText(IDC_GRAY_VALUE, "2.5");
        d.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_FLOAT_EQ(2.5f, dlg.m_fValue);
}
