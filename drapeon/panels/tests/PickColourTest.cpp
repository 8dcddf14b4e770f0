// The colour picker driven through the dialog test hook as a user would: edits typed, radios
// and the switch button pressed, the bar and the field clicked.
#include "ColorCardDlg.h"
#include "ColourIds.h"
#include "ColourTesting.h"
#include "PickColorDlg.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class PickColour : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_owner.Make(200, 100));
        g_nColorPickerMode = 1;
    }
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        g_nColorPickerMode = 1;
    }
    // Runs the picker of the current mode from the owner on crStart; fn gets the picker.
    BOOL Pick(COLORREF crStart, std::function<void(CPickColorDlg*)> fn)
    {
        AfxSetDialogTestHook([fn](CDialog* pDlg) {
            CPickColorDlg* p = dynamic_cast<CPickColorDlg*>(pDlg);
            ASSERT_NE(p, nullptr);
            fn(p);
        });
        m_crChosen = CLR_INVALID;
        return RunColourPicker(&m_owner, crStart, &m_crChosen);
    }
    CColourHost m_owner;
    COLORREF m_crChosen = CLR_INVALID;
};

void ExpectEdits(CPickColorDlg* p, std::initializer_list<const char*> texts)
{
    const int kIds[] = {IDC_PICK_RED, IDC_PICK_GREEN, IDC_PICK_BLUE, IDC_PICK_HUE, IDC_PICK_SATURATION,
                        IDC_PICK_VALUE, IDC_PICK_CYAN, IDC_PICK_MAGENTA, IDC_PICK_YELLOW, IDC_PICK_BLACK};
    int i = 0;
    for (const char* text : texts) {
        EXPECT_EQ(ItemText(p, kIds[i]), text) << "edit " << kIds[i];
        i++;
    }
}

TEST_F(PickColour, OpensOnItsColourInEveryModel)
{
    EXPECT_TRUE(Pick(RGB(255, 0, 0), [](CPickColorDlg* p) {
        CString strCaption;
        p->GetWindowText(strCaption);
        EXPECT_EQ(strCaption, "PICKUP COLOUR");
        ExpectEdits(p, {"255", "0", "0", "0", "100", "100", "0", "100", "100", ""});
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_RADIO_R), 1u);
        EXPECT_EQ(p->m_wndOld.m_crColor, RGB(255, 0, 0));
        EXPECT_EQ(p->m_wndNew.m_crColor, RGB(255, 0, 0));
        EXPECT_EQ(p->m_wndBar.m_nMode, 1);
        EXPECT_EQ(p->m_wndBar.GetDlgCtrlID(), IDC_PICK_BAR);
        EXPECT_EQ(p->m_wndField.GetDlgCtrlID(), IDC_PICK_FIELD);
        EXPECT_EQ(p->m_wndField.m_nRed, 255);
        EXPECT_EQ(p->m_wndField.m_nSat, 100);
        // The bar stands over its placeholder, vertical.
        CRect rcBar;
        p->m_wndBar.GetWindowRect(&rcBar);
        p->ScreenToClient(&rcBar);
        EXPECT_EQ(rcBar, p->ItemRect(IDC_PICK_BAR_PLACE));
        EXPECT_GT(p->m_wndBar.m_rcGradient.bottom - p->m_wndBar.m_rcGradient.top, 100);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_crChosen, RGB(255, 0, 0));
}

TEST_F(PickColour, TypedRedGreenAndBlueShowTheirHsvAndCmy)
{
    EXPECT_TRUE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        ExpectEdits(p, {"0", "0", "0", "0", "0", "0", "100", "100", "100"});
        Type(p, IDC_PICK_RED, "12");
        Type(p, IDC_PICK_GREEN, "34");
        Type(p, IDC_PICK_BLUE, "56");
        ExpectEdits(p, {"12", "34", "56", "210", "78", "21", "95", "86", "78", ""});
        EXPECT_EQ(p->m_wndNew.m_crColor, RGB(12, 34, 56));
        EXPECT_EQ(p->m_wndOld.m_crColor, RGB(0, 0, 0));
        EXPECT_EQ(p->m_wndField.m_nHue, 210);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_crChosen, RGB(12, 34, 56));
}

TEST_F(PickColour, ANumberOutOfRangeIsToldAndHeldToItsBound)
{
    CMessageBoxScript boxes;
    EXPECT_TRUE(Pick(RGB(255, 0, 0), [](CPickColorDlg* p) {
        Type(p, IDC_PICK_RED, "300");
        EXPECT_EQ(ItemText(p, IDC_PICK_RED), "255");
        EXPECT_EQ(p->m_crNew, RGB(255, 0, 0));
        Type(p, IDC_PICK_GREEN, "256");
        EXPECT_EQ(ItemText(p, IDC_PICK_GREEN), "255");
        EXPECT_EQ(p->m_crNew, RGB(255, 255, 0));
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(m_crChosen, RGB(255, 255, 0));
}

TEST_F(PickColour, AHueTypedOnTheHueBarHasFullSaturationAndValue)
{
    EXPECT_TRUE(Pick(RGB(40, 40, 40), [](CPickColorDlg* p) {
        p->SendDlgItemMessage(IDC_RADIO_H, BM_CLICK);
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_RADIO_H), 1u);
        EXPECT_EQ(p->m_wndBar.m_nMode, 4);
        EXPECT_EQ(p->m_wndField.m_nMode, 4);
        Type(p, IDC_PICK_HUE, "120");
        ExpectEdits(p, {"0", "255", "0", "120", "100", "100", "100", "0", "100"});
        EXPECT_EQ(p->m_crNew, RGB(0, 255, 0));
        // On the saturation bar a value below 34 is raised; the typed edit keeps its text.
        p->SendDlgItemMessage(IDC_RADIO_S, BM_CLICK);
        EXPECT_EQ(p->m_wndBar.m_nMode, 5);
        Type(p, IDC_PICK_VALUE, "20");
        EXPECT_EQ(ItemText(p, IDC_PICK_VALUE), "20");
        EXPECT_EQ(p->m_wndBar.m_nVal, 34);
        EXPECT_EQ(p->m_crNew, RGB(0, 86, 0));
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }) == FALSE);
    EXPECT_EQ(m_crChosen, CLR_INVALID);
}

TEST_F(PickColour, TypedCyanMagentaAndYellowGiveRedGreenAndBlue)
{
    EXPECT_TRUE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        Type(p, IDC_PICK_CYAN, "50");
        ExpectEdits(p, {"127", "0", "0", "0", "100", "49", "50", "100", "100"});
        Type(p, IDC_PICK_YELLOW, "0");
        ExpectEdits(p, {"127", "0", "255", "269", "100", "100", "50", "100", "0"});
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_crChosen, RGB(127, 0, 255));
}

TEST_F(PickColour, DigitsTypedOneByOneStayInTheirOrder)
{
    EXPECT_TRUE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        CWnd* pRed = p->GetDlgItem(IDC_PICK_RED);
        pRed->SetFocus();
        pRed->SendMessage(EM_SETSEL, 1, 1);
        for (char c : {'1', '2'})
            pRed->SendMessage(WM_CHAR, (WPARAM)c, 1);
        EXPECT_EQ(ItemText(p, IDC_PICK_RED), "12");
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_crChosen, RGB(12, 0, 0));
}

TEST_F(PickColour, TheBarChangesTheEditsAtOnceAndTheFieldOnRelease)
{
    EXPECT_TRUE(Pick(RGB(100, 150, 200), [](CPickColorDlg* p) {
        const RECT g = p->m_wndBar.m_rcGradient;
        p->m_wndBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, g.top - 5));
        ExpectEdits(p, {"255", "150", "200", "331", "41", "100", "0", "41", "21"});
        EXPECT_EQ(p->m_wndNew.m_crColor, RGB(255, 150, 200));
        EXPECT_EQ(p->m_wndField.m_nRed, 100) << "the field waits for the release";
        p->m_wndBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, g.top - 5));
        EXPECT_EQ(p->m_wndField.m_nRed, 255);
        EXPECT_EQ(p->m_wndField.m_nHue, 331);

        // The field, red fixed: its top-left point is no green and no blue.
        p->m_wndField.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
        p->m_wndField.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
        ExpectEdits(p, {"255", "0", "0", "0", "100", "100", "0", "100", "100"});
        EXPECT_EQ(p->m_wndBar.m_nGreen, 0);
        EXPECT_EQ(p->m_wndBar.m_nBlue, 0);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_crChosen, RGB(255, 0, 0));
}

TEST_F(PickColour, CostumeCancelsAndTheNextRequestOpensTheColourBook)
{
    EXPECT_FALSE(Pick(RGB(10, 20, 30), [](CPickColorDlg* p) {
        Type(p, IDC_PICK_RED, "200");
        p->SendDlgItemMessage(IDC_PICK_COSTUME, BM_CLICK);
    }));
    EXPECT_EQ(m_crChosen, CLR_INVALID) << "the opener keeps its colour";
    EXPECT_EQ(g_nColorPickerMode, 2);
    // Posted to the opener, so the colour book opens after the picker has ended.
    LPARAM lParam = 0;
    ASSERT_TRUE(TakePostedPickColour(&m_owner, &lParam));
    EXPECT_EQ((COLORREF)lParam, RGB(10, 20, 30));

    bool bBook = false;
    AfxSetDialogTestHook([&bBook](CDialog* pDlg) {
        bBook = dynamic_cast<CColorCardDlg*>(pDlg) != nullptr;
        pDlg->EndDialog(IDCANCEL);
    });
    COLORREF cr = 0;
    EXPECT_FALSE(RunColourPicker(&m_owner, RGB(10, 20, 30), &cr));
    EXPECT_TRUE(bBook);
}

} // namespace
