// Pick up Color driven through the dialog test hook as a user would: edits typed, radios
// and the switch button pressed, the bar and the field clicked.
#include "ColorCardDlg.h"
#include "PanelFixture.h"
#include "PickColorDlg.h"

namespace {

class PickColor : public CPanelFixture {
protected:
    PickColor() { m_asker.Make(200, 100); }
    // Opens the picker from the asker on crStart; fn gets the dialog.
    BOOL Pick(COLORREF crStart, std::function<void(CPickColorDlg*)> fn)
    {
        AfxSetDialogTestHook([fn](CDialog* pDlg) {
            CPickColorDlg* pPick = dynamic_cast<CPickColorDlg*>(pDlg);
            ASSERT_NE(pPick, nullptr);
            fn(pPick);
        });
        return m_asker.Ask(crStart);
    }
    CPickerAsker m_asker;
};

void ExpectEdits(CPickColorDlg* p, std::initializer_list<const char*> texts)
{
    const int kIds[] = {IDC_PICK_RED, IDC_PICK_GREEN, IDC_PICK_BLUE, IDC_PICK_HUE, IDC_PICK_SATURATION, IDC_PICK_VALUE,
                        IDC_PICK_CYAN, IDC_PICK_MAGENTA, IDC_PICK_YELLOW, IDC_PICK_BLACK};
    int i = 0;
    for (const char* text : texts) {
        EXPECT_EQ(ItemText(p, kIds[i]), text) << kIds[i];
        i++;
    }
}

TEST_F(PickColor, TypedRgbShowsItsHsvAndCmy)
{
    EXPECT_TRUE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        EXPECT_EQ(p->m_crInitial, RGB(0, 0, 0));
        ExpectEdits(p, {"0", "0", "0", "0", "0", "0", "100", "100", "100", ""});
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_RADIO_R), 1u);
        EXPECT_EQ(p->m_wndBar.m_nMode, 1);
        EXPECT_EQ(p->m_wndField.m_nMode, 1);
        EXPECT_FALSE(p->m_wndBar.m_bHorizontal);
        Type(p, IDC_PICK_RED, "12");
        Type(p, IDC_PICK_GREEN, "34");
        Type(p, IDC_PICK_BLUE, "56");
        ExpectEdits(p, {"12", "34", "56", "210", "78", "21", "95", "86", "78", ""});
        EXPECT_EQ(p->m_wndNewColor.m_crColor, RGB(12, 34, 56));
        EXPECT_EQ(p->m_wndOldColor.m_crColor, RGB(0, 0, 0));
        int r, g, b, h, s, v;
        p->m_wndField.GetAll(&r, &g, &b, &h, &s, &v);
        EXPECT_EQ(RGB(r, g, b), RGB(12, 34, 56));
        EXPECT_EQ(h, 210);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(12, 34, 56));
}

TEST_F(PickColor, WithHOnATypedHueGivesItsFullColour)
{
    EXPECT_TRUE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        p->SendDlgItemMessage(IDC_RADIO_H, BM_CLICK);
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_RADIO_H), 1u);
        EXPECT_EQ(p->IsDlgButtonChecked(IDC_RADIO_R), 0u);
        EXPECT_EQ(p->m_wndBar.m_nMode, 4);
        EXPECT_EQ(p->m_wndField.m_nMode, 4);
        Type(p, IDC_PICK_HUE, "120");
        // Saturation and value keep what was typed; red, green and blue follow the bar.
        ExpectEdits(p, {"0", "255", "0", "120", "0", "0", "100", "0", "100"});
        Type(p, IDC_PICK_HUE, "300");
        ExpectEdits(p, {"255", "0", "255", "300", "0", "0", "0", "100", "0"});
        p->SendDlgItemMessage(IDC_RADIO_V, BM_CLICK);
        EXPECT_EQ(p->m_wndBar.m_nMode, 6);
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(255, 0, 255));
}

TEST_F(PickColor, TypedCmyGivesRedGreenAndBlue)
{
    EXPECT_FALSE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        Type(p, IDC_PICK_CYAN, "50");
        ExpectEdits(p, {"127", "0", "0", "0", "100", "49", "50", "100", "100"});
        Type(p, IDC_PICK_YELLOW, "0");
        ExpectEdits(p, {"127", "0", "255", "269", "100", "100", "50", "100", "0"});
        EXPECT_EQ(p->m_crCurrent, RGB(127, 0, 255));
        p->SendMessage(WM_COMMAND, IDCANCEL);
    }));
    EXPECT_FALSE(m_asker.m_bChosen);
}

TEST_F(PickColor, AnOutOfRangeNumberIsToldAndSetToItsBound)
{
    CMessageBoxScript boxes;
    EXPECT_TRUE(Pick(RGB(1, 2, 3), [](CPickColorDlg* p) {
        Type(p, IDC_PICK_GREEN, "300");
        EXPECT_EQ(ItemText(p, IDC_PICK_GREEN), "255");
        EXPECT_EQ(p->m_crCurrent, RGB(1, 255, 3));
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please enter an integer between 0 and 255.");
    EXPECT_EQ(m_asker.m_crChosen, RGB(1, 255, 3));
}

TEST_F(PickColor, DigitsTypedAfterALeadingZeroStayInTheirOrder)
{
    // Each key is a change; the refresh turns "01" into "1" and must leave the caret behind it.
    EXPECT_TRUE(Pick(RGB(0, 0, 0), [](CPickColorDlg* p) {
        CWnd* pRed = p->GetDlgItem(IDC_PICK_RED);
        pRed->SetFocus();
        ASSERT_EQ(::GetFocus(), pRed->m_hWnd);
        pRed->SendMessage(EM_SETSEL, 1, 1);
        for (char c : {'1', '2'})
            pRed->SendMessage(WM_CHAR, (WPARAM)c, 1);
        EXPECT_EQ(ItemText(p, IDC_PICK_RED), "12");
        EXPECT_EQ(p->m_crCurrent, RGB(12, 0, 0));
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(12, 0, 0));
}

TEST_F(PickColor, TheBarAndTheFieldSetTheColour)
{
    EXPECT_TRUE(Pick(RGB(100, 150, 200), [](CPickColorDlg* p) {
        // The field, red fixed: its top-left point is no green and no blue.
        p->m_wndField.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(0, 0));
        p->m_wndField.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(0, 0));
        ExpectEdits(p, {"100", "0", "0", "0", "100", "39", "60", "100", "100"});
        EXPECT_EQ(p->m_wndBar.m_nGreen, 0);
        // The bar's top is full red; the field hears of it at the release.
        CRect rc;
        p->m_wndBar.GetClientRect(&rc);
        p->m_wndBar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 8));
        ExpectEdits(p, {"255", "0", "0", "0", "100", "100", "0"});
        EXPECT_EQ(p->m_wndField.m_nRed, 100);
        p->m_wndBar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 8));
        EXPECT_EQ(p->m_wndField.m_nRed, 255);
        EXPECT_EQ(p->m_wndNewColor.m_crColor, RGB(255, 0, 0));
        p->SendMessage(WM_COMMAND, IDOK);
    }));
    EXPECT_EQ(m_asker.m_crChosen, RGB(255, 0, 0));
}

TEST_F(PickColor, ColorCardSwitchesToTheCardOnTheColourItOpenedWith)
{
    BOOL bCard = FALSE;
    EXPECT_FALSE(Pick(RGB(12, 34, 56), [&](CPickColorDlg* p) {
        Type(p, IDC_PICK_RED, "200");
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            CColorCardDlg* pCard = dynamic_cast<CColorCardDlg*>(pDlg);
            ASSERT_NE(pCard, nullptr);
            bCard = TRUE;
            EXPECT_EQ(pCard->m_crInitial, RGB(12, 34, 56));
            EXPECT_EQ(pCard->GetOwner()->m_hWnd, p->GetOwner()->m_hWnd);
            pCard->SendMessage(WM_COMMAND, IDCANCEL);
        });
        p->SendMessage(WM_COMMAND, IDC_COLOR_CARD);
        EXPECT_FALSE(p->IsWindowVisible());
    }));
    EXPECT_TRUE(bCard);
    EXPECT_EQ(g_nColorPickerMode, 2);
    EXPECT_EQ(m_asker.m_nOpened, 2);

    // Later uses open the card until its "Pick" switches back.
    bCard = FALSE;
    BOOL bPick = FALSE;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bCard = dynamic_cast<CColorCardDlg*>(pDlg) != nullptr;
        AfxSetDialogTestHook([&](CDialog* pNext) {
            bPick = dynamic_cast<CPickColorDlg*>(pNext) != nullptr;
            pNext->SendMessage(WM_COMMAND, IDOK);
        });
        pDlg->SendMessage(WM_COMMAND, IDC_CARD_PICK);
    });
    m_asker.Ask(RGB(9, 9, 9));
    EXPECT_TRUE(bCard);
    EXPECT_TRUE(bPick);
    EXPECT_EQ(g_nColorPickerMode, 1);
    EXPECT_EQ(m_asker.m_crChosen, RGB(9, 9, 9));
}

} // namespace
