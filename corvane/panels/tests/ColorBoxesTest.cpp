// The colour boxes of the main frame: where they lie, the picker they open and the drawing
// colour they send, and how they come and go with the toolbox.
#include "ColorCardDlg.h"
#include "ChildFrm.h"
#include "CustomizeToolsDlg.h"
#include "PanelFixture.h"
#include "PickColorDlg.h"

namespace {

class ColorBoxes : public CPanelFixture {
protected:
    // Clicks a box as the user does; fn answers the picker it opens.
    void ClickBox(CColorSwatch& box, std::function<void(CDialog*)> fn)
    {
        AfxSetDialogTestHook(fn);
        box.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        box.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
        DrainMessages();
    }
    // Answers Pick up Color with a typed colour and OK.
    static std::function<void(CDialog*)> Typed(int r, int g, int b, COLORREF* pcrOpened = nullptr)
    {
        return [=](CDialog* pDlg) {
            CPickColorDlg* p = dynamic_cast<CPickColorDlg*>(pDlg);
            ASSERT_NE(p, nullptr);
            if (pcrOpened != nullptr)
                *pcrOpened = p->m_crInitial;
            Type(p, IDC_PICK_RED, CString(std::to_string(r).c_str()));
            Type(p, IDC_PICK_GREEN, CString(std::to_string(g).c_str()));
            Type(p, IDC_PICK_BLUE, CString(std::to_string(b).c_str()));
            p->SendMessage(WM_COMMAND, IDOK);
        };
    }
    CRect ExpectedPlace()
    {
        CRect rcBox, rc;
        m_pFrame->m_wndToolBox.GetWindowRect(&rcBox);
        m_pFrame->m_wndFgBg.GetWindowRect(&rc);
        return CRect(rcBox.left - 2, rcBox.bottom + 1, rcBox.right + 2, rcBox.bottom + 1 + rc.Height());
    }
};

TEST_F(ColorBoxes, LieUnderTheToolboxShowingTheDrawingColours)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CFgBgDlg& boxes = pFrame->m_wndFgBg;
    ASSERT_NE(boxes.m_hWnd, nullptr);
    EXPECT_TRUE(boxes.IsWindowVisible());
    EXPECT_EQ(boxes.GetOwner(), pFrame);
    CRect rc;
    boxes.GetWindowRect(&rc);
    EXPECT_EQ(rc, ExpectedPlace());
    EXPECT_EQ(boxes.m_crFore, RGB(0, 0, 0));
    EXPECT_EQ(boxes.m_crBack, RGB(255, 255, 255));
    EXPECT_TRUE(boxes.m_bForeSelected);
    EXPECT_EQ(PixelOf(&boxes.m_wndFore, 4, 4), RGB(0, 0, 0));
    EXPECT_EQ(PixelOf(&boxes.m_wndBack, 4, 4), RGB(255, 255, 255));
    // Foreground above background, each across the window but 10 pixels at either side.
    CRect client, fore, back;
    boxes.GetClientRect(&client);
    boxes.m_wndFore.GetWindowRect(&fore);
    boxes.m_wndBack.GetWindowRect(&back);
    boxes.ScreenToClient(&fore);
    boxes.ScreenToClient(&back);
    EXPECT_LT(fore.bottom, back.top);
    EXPECT_EQ(fore.left, 10);
    EXPECT_EQ(fore.Width(), client.Width() - 20);
    EXPECT_EQ(back.left, 10);
    EXPECT_EQ(back.Width(), client.Width() - 20);
}

TEST_F(ColorBoxes, TheForegroundBoxPicksTheDrawingColour)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CFgBgDlg& boxes = pFrame->m_wndFgBg;
    COLORREF crOpened = 1;
    BOOL bFrameDisabled = FALSE;
    ClickBox(boxes.m_wndFore, [&](CDialog* pDlg) {
        bFrameDisabled = !pFrame->IsWindowEnabled();
        EXPECT_EQ(pDlg->GetOwner(), &boxes);
        Typed(12, 34, 56, &crOpened)(pDlg);
    });
    EXPECT_EQ(crOpened, RGB(0, 0, 0));
    EXPECT_TRUE(bFrameDisabled); // the frame's commands wait for the picker
    EXPECT_TRUE(pFrame->IsWindowEnabled());
    EXPECT_EQ(pFrame->m_crForeground, RGB(12, 34, 56));
    EXPECT_EQ(pFrame->m_crBackground, RGB(255, 255, 255));
    EXPECT_EQ(boxes.m_crFore, RGB(12, 34, 56));
    EXPECT_EQ(PixelOf(&boxes.m_wndFore, 4, 4), RGB(12, 34, 56));

    // Cancel changes nothing.
    ClickBox(boxes.m_wndFore, [](CDialog* pDlg) {
        Type(pDlg, IDC_PICK_RED, "200");
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_EQ(pFrame->m_crForeground, RGB(12, 34, 56));
    EXPECT_EQ(boxes.m_crFore, RGB(12, 34, 56));

    // The background box opens on its own colour and sets the background.
    ClickBox(boxes.m_wndBack, Typed(1, 2, 3, &crOpened));
    EXPECT_EQ(crOpened, RGB(255, 255, 255));
    EXPECT_FALSE(boxes.m_bForeSelected);
    EXPECT_EQ(pFrame->m_crBackground, RGB(1, 2, 3));
    EXPECT_EQ(pFrame->m_crForeground, RGB(12, 34, 56));
    EXPECT_EQ(PixelOf(&boxes.m_wndBack, 4, 4), RGB(1, 2, 3));
}

TEST_F(ColorBoxes, ColorCardOpensOnTheColourThePickerOpenedWithAndStays)
{
    WriteBookList(1, {"Few, 7"});
    WriteBook("Few", {"A-1,0,0,0,0", "B-2,0,1,1,0"});
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CFgBgDlg& boxes = pFrame->m_wndFgBg;
    COLORREF crCard = 1;
    ClickBox(boxes.m_wndFore, [&](CDialog* pDlg) {
        Type(pDlg, IDC_PICK_GREEN, "99");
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
    EXPECT_EQ(crCard, RGB(0, 0, 0));
    EXPECT_EQ(pFrame->m_crForeground, RGB(255, 0, 0));
    EXPECT_EQ(boxes.m_crFore, RGB(255, 0, 0));

    // The next click opens the card again.
    BOOL bCard = FALSE;
    ClickBox(boxes.m_wndFore, [&](CDialog* pDlg) {
        bCard = dynamic_cast<CColorCardDlg*>(pDlg) != nullptr;
        pDlg->SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_TRUE(bCard);
    EXPECT_EQ(pFrame->m_crForeground, RGB(255, 0, 0));
}

TEST_F(ColorBoxes, SystemToolsTwiceTakesThemAwayAndBringsThemBackInPlace)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    ClickBox(pFrame->m_wndFgBg.m_wndFore, Typed(10, 20, 30));
    pFrame->SendMessage(WM_SETDRAWCOLOR, 0, RGB(40, 50, 60));
    CRect before;
    pFrame->m_wndFgBg.GetWindowRect(&before);
    Command(ID_SYSTEM_TOOLS);
    EXPECT_EQ(pFrame->m_wndFgBg.m_hWnd, nullptr);
    EXPECT_FALSE(pFrame->m_wndToolBox.IsWindowVisible());
    Command(ID_SYSTEM_TOOLS);
    ASSERT_NE(pFrame->m_wndFgBg.m_hWnd, nullptr);
    EXPECT_TRUE(pFrame->m_wndFgBg.IsWindowVisible());
    CRect after;
    pFrame->m_wndFgBg.GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(PixelOf(&pFrame->m_wndFgBg.m_wndFore, 4, 4), RGB(10, 20, 30));
    EXPECT_EQ(PixelOf(&pFrame->m_wndFgBg.m_wndBack, 4, 4), RGB(40, 50, 60));
    // The boxes made again still pick.
    ClickBox(pFrame->m_wndFgBg.m_wndFore, Typed(7, 8, 9));
    EXPECT_EQ(pFrame->m_crForeground, RGB(7, 8, 9));
}

TEST_F(ColorBoxes, ToolsTakesThemWithTheToolboxAndBringsThemBack)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    pFrame->SendMessage(WM_SETDRAWCOLOR, 1, RGB(5, 6, 7));
    CRect before;
    pFrame->m_wndFgBg.GetWindowRect(&before);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(pFrame->m_wndToolBox.IsWindowVisible());
    EXPECT_EQ(pFrame->m_wndFgBg.m_hWnd, nullptr);
    Command(ID_VIEW_TOOLBAR);
    ASSERT_NE(pFrame->m_wndFgBg.m_hWnd, nullptr);
    CRect after;
    pFrame->m_wndFgBg.GetWindowRect(&after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(pFrame->m_wndFgBg.m_crFore, RGB(5, 6, 7));
}

TEST_F(ColorBoxes, TheFrameKeepsThemUnderTheToolboxWhileItPaints)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CFrameWnd* pMini = pFrame->m_wndToolBox.GetParentFrame();
    CRect mini;
    pMini->GetWindowRect(&mini);
    pMini->SetWindowPos(nullptr, mini.left + 40, mini.top + 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CRect rc;
    pFrame->m_wndFgBg.GetWindowRect(&rc);
    EXPECT_EQ(rc, ExpectedPlace());
    // A toolbox hidden some other way takes the boxes at the next paint.
    pFrame->ShowControlBar(&pFrame->m_wndToolBox, FALSE, FALSE);
    pFrame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(pFrame->m_wndFgBg.m_hWnd, nullptr);
}

TEST_F(ColorBoxes, CustomizeToolsShowingNoToolsTakesThemToo)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    for (UINT nButton : {IDC_DELETE_ALL, IDC_ADD_ALL}) {
        AfxSetDialogTestHook([nButton](CDialog* pDlg) {
            pDlg->SendMessage(WM_COMMAND, nButton);
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
        Command(ID_CUSTOMIZE_TOOLS);
        if (nButton == IDC_DELETE_ALL) {
            EXPECT_EQ(pFrame->m_wndFgBg.m_hWnd, nullptr);
        } else {
            ASSERT_NE(pFrame->m_wndFgBg.m_hWnd, nullptr);
            CRect rc;
            pFrame->m_wndFgBg.GetWindowRect(&rc);
            EXPECT_EQ(rc, ExpectedPlace());
        }
    }
}

TEST_F(ColorBoxes, AChildFrameUnderThemAtTheLeftMovesRight)
{
    CMainFrame* pFrame = MakeFrame();
    ASSERT_NE(pFrame, nullptr);
    CChildFrame* pChild = new CChildFrame;
    ASSERT_TRUE(pChild->LoadFrame(IDR_STYLETYPE, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, pFrame));
    CRect boxes;
    pFrame->m_wndFgBg.GetWindowRect(&boxes);
    const int b = boxes.Width();
    // Where the MDI client's origin lies in the frame's client area (its edge).
    CPoint origin(0, 0);
    pChild->GetParent()->ClientToScreen(&origin);
    pFrame->ScreenToClient(&origin);
    const int o = (int)origin.x;
    for (int x : {0, b - o - 1, b - o, b + 30}) {
        pChild->SetWindowPos(nullptr, x, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        pChild->SendMessage(WM_FITCHILDFRAME, 300, 200);
        CRect rc;
        pChild->GetWindowRect(&rc);
        pChild->GetParent()->ScreenToClient(&rc);
        EXPECT_EQ(rc.left, x + o < b ? x + b : x) << x;
        EXPECT_EQ(rc.top, 5) << x;
    }
    // Without the boxes nothing moves.
    Command(ID_SYSTEM_TOOLS);
    pChild->SetWindowPos(nullptr, 0, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    pChild->SendMessage(WM_FITCHILDFRAME, 300, 200);
    CRect rc;
    pChild->GetWindowRect(&rc);
    pChild->GetParent()->ScreenToClient(&rc);
    EXPECT_EQ(rc.left, 0);
    pChild->DestroyWindow();
}

} // namespace
