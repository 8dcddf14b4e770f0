// The fabric chooser on the demo tree's fabric library: its cells and scroll range at a
// size, the double click's message to the frame's windows, the scroll steps, each
// category's own place, an empty category, and the Fabric Choice command.
#include "StyleFixture.h"

#include "CorvaneMessages.h"
#include "SelectFabricDlg.h"

#include <vector>

namespace {

struct Received {
    WPARAM w;
    LPARAM l;
};
std::vector<Received> g_received;
WNDPROC g_pfnOldProc = nullptr;

LRESULT CALLBACK RecordProc(HWND hWnd, UINT msg, WPARAM w, LPARAM l)
{
    if (msg == WM_FABRICCHOSEN) {
        g_received.push_back({w, l});
        return l;
    }
    return CallWindowProc(g_pfnOldProc, hWnd, msg, w, l);
}

class SelectFabric : public CStyleFixture {
protected:
    CSelectFabricDlg* Panel()
    {
        CMainFrame* pFrame = Start();
        return pFrame != nullptr ? pFrame->m_pFabricBar : nullptr;
    }
    // More items in a fabric category, each with a copy of the first item's picture.
    void AddItems(int nCategory, int nCount)
    {
        const CString strPicture = Des("patten\\0\\white\\style.bmp");
        for (int i = 0; i < nCount; i++) {
            CString strFolder;
            strFolder.Format("%s\\item%d", (LPCTSTR)Des("patten"), i);
            strFolder.Format("%s\\%d\\item%d", (LPCTSTR)Des("patten"), nCategory, i);
            CreateDirectoryA(strFolder, nullptr);
            CopyFileA(strPicture, strFolder + "\\style.bmp", FALSE);
        }
    }
    // The panel's client made cx x cy.
    static void SizeClient(CSelectFabricDlg* pPanel, int cx, int cy)
    {
        CRect rcWindow, rcClient;
        pPanel->GetWindowRect(&rcWindow);
        pPanel->GetClientRect(&rcClient);
        pPanel->SetWindowPos(nullptr, 0, 0, cx + rcWindow.Width() - rcClient.Width(),
                             cy + rcWindow.Height() - rcClient.Height(), SWP_NOMOVE | SWP_NOZORDER);
        DrainMessages();
    }
    void Scroll(CSelectFabricDlg* pPanel, UINT nCode) { pPanel->SendMessage(WM_HSCROLL, MAKEWPARAM(nCode, 0), 0); }
    void ChooseCategory(CSelectFabricDlg* pPanel, int n)
    {
        pPanel->m_wndCategory.SetCurSel(n);
        pPanel->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CATEGORY_BOX, CBN_SELCHANGE), (LPARAM)pPanel->m_wndCategory.m_hWnd);
    }
};

TEST_F(SelectFabric, APanelOf100By400ShowsThreeWholeCellsAndDrawsAFourth)
{
    CSelectFabricDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    ASSERT_NE(pPanel->m_hWnd, nullptr);
    EXPECT_TRUE(pPanel->IsWindowVisible());
    EXPECT_EQ(pPanel->m_wndCategory.GetCount(), 3);
    ASSERT_EQ(pPanel->m_aFolders.GetSize(), 1);
    EXPECT_EQ(pPanel->m_strFabric, Des("patten\\0\\white\\style.bmp"));
    AddItems(0, 4);
    ChooseCategory(pPanel, 0);
    ASSERT_EQ(pPanel->m_aFolders.GetSize(), 5);
    // A captioned window keeps a least width above 100 here: the size comes as a message.
    SizeClient(pPanel, 100, 400);
    pPanel->SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 400));
    EXPECT_EQ(pPanel->m_nCell, 100);
    EXPECT_EQ(pPanel->m_nClientHeight, 400);
    CRect rcBox;
    pPanel->m_wndCategory.GetWindowRect(&rcBox);
    EXPECT_EQ(rcBox.Width(), 100);
    EXPECT_EQ(pPanel->m_nTop, rcBox.Height() + 5);
    EXPECT_EQ(pPanel->m_nVisible, (400 - pPanel->m_nTop) / 100);
    EXPECT_EQ(pPanel->m_nVisible, 3);
    EXPECT_EQ(pPanel->m_nScrollMax, 2);

    // The fourth cell's frame is drawn where the client ends.
    pPanel->SetWindowPos(&CWnd::wndTop, 300, 0, 0, 0, SWP_NOSIZE);
    pPanel->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    CClientDC dc(pPanel);
    const int nFourthTop = pPanel->m_nTop + 300;
    EXPECT_EQ(dc.GetPixel(3, nFourthTop + 20), RGB(0, 0, 0));
    EXPECT_EQ(dc.GetPixel(50, nFourthTop + 20), RGB(250, 250, 250)) << "the picture inside the frame";
}

TEST_F(SelectFabric, ADoubleClickChoosesTheCellsFabricAndTellsEveryWindowCtrlAsksForTiling)
{
    CSelectFabricDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    AddItems(0, 2);
    ChooseCategory(pPanel, 0);
    SizeClient(pPanel, 100, 400);
    HWND hChild = CreateWindowA("STATIC", "", WS_CHILD, 0, 0, 1, 1, m_pFrame->m_hWnd, nullptr, nullptr, nullptr);
    ASSERT_NE(hChild, nullptr);
    g_pfnOldProc = (WNDPROC)SetWindowLongPtrA(hChild, GWLP_WNDPROC, (LONG_PTR)RecordProc);
    g_received.clear();
    const int y1 = pPanel->m_nTop + 150;
    pPanel->SendMessage(WM_LBUTTONDBLCLK, MK_CONTROL, MAKELPARAM(50, y1));
    ASSERT_EQ(g_received.size(), 1u);
    EXPECT_EQ(g_received[0].w, 1u);
    EXPECT_EQ(g_received[0].l, 1);
    EXPECT_EQ(pPanel->m_strFabric, pPanel->m_aFolders[1] + "\\style.bmp");
    pPanel->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, pPanel->m_nTop + 10));
    ASSERT_EQ(g_received.size(), 2u);
    EXPECT_EQ(g_received[1].w, 0u);
    EXPECT_EQ(g_received[1].l, 1);
    EXPECT_EQ(pPanel->m_strFabric, pPanel->m_aFolders[0] + "\\style.bmp");
    // Below the last item: nothing chosen, nothing sent.
    pPanel->SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, pPanel->m_nTop + 350));
    EXPECT_EQ(g_received.size(), 2u);
    EXPECT_EQ(pPanel->m_strFabric, pPanel->m_aFolders[0] + "\\style.bmp");
    ::DestroyWindow(hChild);
}

TEST_F(SelectFabric, ScrollStepsStayInRangeAndEachCategoryKeepsItsPlace)
{
    CSelectFabricDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    AddItems(0, 4);
    ChooseCategory(pPanel, 0);
    SizeClient(pPanel, 100, 400);
    ASSERT_EQ(pPanel->m_nScrollMax, 2);
    struct Step {
        UINT nCode;
        int nFirst;
    } steps[] = {{SB_PAGERIGHT, 2}, {SB_LINERIGHT, 2}, {SB_LINELEFT, 1}, {SB_PAGELEFT, 0}, {SB_LINELEFT, 0},
                 {SB_RIGHT, 1},     {SB_LEFT, 0},      {SB_PAGERIGHT, 2}, {SB_LINELEFT, 1}};
    for (const Step& s : steps) {
        Scroll(pPanel, s.nCode);
        EXPECT_EQ(pPanel->m_nFirst, s.nFirst) << s.nCode;
        EXPECT_EQ(pPanel->GetScrollPos(SB_HORZ), s.nFirst);
    }
    pPanel->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 7), 0);
    EXPECT_EQ(pPanel->m_nFirst, 2) << "clamped";
    Scroll(pPanel, SB_LINELEFT);
    ChooseCategory(pPanel, 1);
    EXPECT_EQ(pPanel->m_nFirst, 0);
    EXPECT_EQ(pPanel->m_aFolders.GetSize(), 1);
    EXPECT_EQ(pPanel->m_nScrollMax, 0) << "fewer items than cells";
    ChooseCategory(pPanel, 0);
    EXPECT_EQ(pPanel->m_nFirst, 1);
}

TEST_F(SelectFabric, AnEmptyFirstCategoryLeavesNoFabricAndNoScrolling)
{
    ASSERT_NE(Start(), nullptr);
    const CString strItem = Des("patten\\0\\white");
    DeleteFileA(strItem + "\\style.bmp");
    ASSERT_TRUE(RemoveDirectoryA(strItem));
    CSelectFabricDlg panel;
    ASSERT_TRUE(panel.Create(m_pFrame));
    EXPECT_TRUE(panel.m_strFabric.IsEmpty());
    EXPECT_EQ(panel.m_nFirst, 0);
    EXPECT_EQ(panel.m_nScrollMax, 0);
    panel.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGERIGHT, 0), 0);
    EXPECT_EQ(panel.m_nFirst, 0);
    panel.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(50, 40));
    EXPECT_TRUE(panel.m_strFabric.IsEmpty());
    panel.DestroyWindow();
}

TEST_F(SelectFabric, FabricChoiceTogglesThePanelAndTheMessageShowsIt)
{
    CSelectFabricDlg* pPanel = Panel();
    ASSERT_NE(pPanel, nullptr);
    EXPECT_EQ(UpdateState(ID_FABRIC_CHOICE).nCheck, 1);
    Command(ID_FABRIC_CHOICE);
    EXPECT_FALSE(pPanel->IsWindowVisible());
    EXPECT_EQ(UpdateState(ID_FABRIC_CHOICE).nCheck, 0);
    EXPECT_EQ(m_pFrame->SendMessage(WM_SHOWFABRICBAR, 0, 7), 7);
    EXPECT_TRUE(pPanel->IsWindowVisible());
    pPanel->SendMessage(WM_CLOSE);
    EXPECT_FALSE(pPanel->IsWindowVisible()) << "closing only hides";
    EXPECT_NE(pPanel->m_hWnd, nullptr);
}

} // namespace
