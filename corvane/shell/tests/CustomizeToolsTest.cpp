// Customize Tools on the main frame's toolbox, driven through its buttons and lists.
#include "ShellFixture.h"

#include "CustomizeToolsDlg.h"
#include "resource.h"

#include <functional>
#include <set>
#include <vector>

namespace {

class CustomizeTools : public CShellFixture {
protected:
    // Opens the dialog with command 32772 and runs the steps on it.
    void Customize(std::function<void(CCustomizeToolsDlg&)> steps)
    {
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            CCustomizeToolsDlg* pTools = dynamic_cast<CCustomizeToolsDlg*>(pDlg);
            ASSERT_NE(pTools, nullptr);
            steps(*pTools);
        });
        Command(ID_CUSTOMIZE_TOOLS);
    }

    static void Press(CDialog& dlg, UINT nID)
    {
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)dlg.GetDlgItem((int)nID)->GetSafeHwnd());
    }

    static void Select(CListCtrl& list, std::initializer_list<int> items)
    {
        list.SetItemState(-1, 0, LVIS_SELECTED);
        for (int i : items)
            list.SetItemState(i, LVIS_SELECTED, LVIS_SELECTED);
    }

    static void Click(CDialog& dlg, CListCtrl& list)
    {
        NMHDR nm = {list.m_hWnd, (UINT_PTR)list.GetDlgCtrlID(), (UINT)NM_CLICK};
        dlg.SendMessage(WM_NOTIFY, nm.idFrom, (LPARAM)&nm);
    }

    // The dialog is not shown yet while the test runs in it: its controls' own flag counts.
    static bool Shown(const CWnd& wnd) { return (wnd.GetStyle() & WS_VISIBLE) != 0; }

    static std::vector<CString> Names(const CListCtrl& list)
    {
        std::vector<CString> names;
        for (int i = 0; i < list.GetItemCount(); i++)
            names.push_back(list.GetItemText(i, 0));
        return names;
    }

    std::vector<UINT> ButtonIDs()
    {
        std::vector<UINT> ids;
        for (int i = 0; i < m_pFrame->m_wndToolBox.GetCount(); i++)
            ids.push_back(m_pFrame->m_wndToolBox.GetItemID(i));
        return ids;
    }

    int Rows()
    {
        std::set<LONG> tops;
        for (int i = 0; i < m_pFrame->m_wndToolBox.GetCount(); i++) {
            CRect rc;
            m_pFrame->m_wndToolBox.GetItemRect(i, &rc);
            tops.insert(rc.top);
        }
        return (int)tops.size();
    }

    void SetUp() override { ASSERT_NE(MakeFrame(), nullptr); }
};

TEST_F(CustomizeTools, ListsEveryToolAndTheShownOnes)
{
    Customize([](CCustomizeToolsDlg& dlg) {
        ASSERT_EQ(dlg.m_lstTools.GetItemCount(), kToolBoxTools);
        for (int i = 0; i < kToolBoxTools; i++)
            EXPECT_EQ(dlg.m_lstTools.GetItemText(i, 0), g_aToolBoxTools[i].m_pszName) << i;
        EXPECT_EQ(Names(dlg.m_lstShown), Names(dlg.m_lstTools));
        EXPECT_EQ(Names(dlg.m_lstBar), std::vector<CString>{"Toolbox"});
        EXPECT_FALSE(Shown(dlg.m_lstAllBars));
        EXPECT_EQ(dlg.GetDlgItemInt(IDC_COLUMNS), 3u);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

TEST_F(CustomizeTools, FourColumnsGiveEightRows)
{
    Customize([](CCustomizeToolsDlg& dlg) {
        dlg.SetDlgItemInt(IDC_COLUMNS, 4);
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    EXPECT_EQ(m_pFrame->m_wndToolBox.m_nColumns, 4);
    EXPECT_EQ(Rows(), 8);
    EXPECT_EQ(ButtonIDs().size(), (size_t)kToolBoxTools);
}

TEST_F(CustomizeTools, AddedToolsFollowTheNaturalOrder)
{
    const int kPencil = 5, kOval = 13;
    Customize([&](CCustomizeToolsDlg& dlg) {
        Press(dlg, IDC_DELETE_ALL);
        EXPECT_EQ(dlg.m_lstShown.GetItemCount(), 0);
        Select(dlg.m_lstTools, {kOval});
        Press(dlg, IDC_ADD_PARTLY);
        Select(dlg.m_lstTools, {kPencil, kOval}); // a tool already shown is not added twice
        Press(dlg, IDC_ADD_PARTLY);
        EXPECT_EQ(Names(dlg.m_lstShown), (std::vector<CString>{"Oval", "Pencil"}));
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    CToolBox& box = m_pFrame->m_wndToolBox;
    EXPECT_EQ(ButtonIDs(), (std::vector<UINT>{g_aToolBoxTools[kPencil].m_nID, g_aToolBoxTools[kOval].m_nID}));
    EXPECT_FALSE(box.m_bDefault);
    EXPECT_EQ(box.m_nShown, 2);
    // Each button keeps the image of its tool.
    UINT nID, nStyle;
    int iImage;
    box.GetButtonInfo(1, nID, nStyle, iImage);
    EXPECT_EQ(iImage, kOval);
}

TEST_F(CustomizeTools, DeletePartlyRemovesTheSelectedShownTools)
{
    Customize([](CCustomizeToolsDlg& dlg) {
        Select(dlg.m_lstShown, {0, 2, 29});
        Press(dlg, IDC_DELETE_PARTLY);
        EXPECT_EQ(dlg.m_lstShown.GetItemCount(), kToolBoxTools - 3);
        dlg.SendMessage(WM_COMMAND, IDOK);
    });
    std::vector<UINT> ids = ButtonIDs();
    ASSERT_EQ(ids.size(), (size_t)kToolBoxTools - 3);
    EXPECT_EQ(ids.front(), g_aToolBoxTools[1].m_nID);
    EXPECT_EQ(ids[1], g_aToolBoxTools[3].m_nID);
    EXPECT_EQ(ids.back(), g_aToolBoxTools[28].m_nID);
}

TEST_F(CustomizeTools, DeleteAllHidesTheToolboxAndAddAllBringsItBack)
{
    CFrameWnd* pMini = m_pFrame->m_wndToolBox.GetParentFrame();
    Customize([](CCustomizeToolsDlg& dlg) {
        Press(dlg, IDC_DELETE_ALL);
        Press(dlg, IDC_APPLY);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(m_pFrame->m_wndToolBox.IsWindowVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    EXPECT_EQ(m_pFrame->m_wndToolBox.m_nShown, 0);
    Customize([](CCustomizeToolsDlg& dlg) {
        EXPECT_EQ(dlg.m_lstShown.GetItemCount(), 0);
        Press(dlg, IDC_ADD_ALL);
        Press(dlg, IDC_APPLY);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_TRUE(m_pFrame->m_wndToolBox.IsWindowVisible());
    EXPECT_TRUE(pMini->IsWindowVisible());
    EXPECT_EQ(ButtonIDs().size(), (size_t)kToolBoxTools);
    EXPECT_EQ(Rows(), 10);
}

TEST_F(CustomizeTools, NoColumnsHidesTheToolbox)
{
    Customize([](CCustomizeToolsDlg& dlg) {
        dlg.SetDlgItemInt(IDC_COLUMNS, 0);
        Press(dlg, IDC_APPLY);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
    EXPECT_FALSE(m_pFrame->m_wndToolBox.IsWindowVisible());
}

TEST_F(CustomizeTools, CancelLeavesTheToolboxAsItWas)
{
    Customize([](CCustomizeToolsDlg& dlg) {
        Press(dlg, IDC_DELETE_ALL);
        dlg.SetDlgItemInt(IDC_COLUMNS, 5);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
    CToolBox& box = m_pFrame->m_wndToolBox;
    EXPECT_TRUE(box.IsWindowVisible());
    EXPECT_TRUE(box.m_bDefault);
    EXPECT_EQ(box.m_nColumns, 3);
    EXPECT_EQ(ButtonIDs().size(), (size_t)kToolBoxTools);
    EXPECT_EQ(Rows(), 10);
}

TEST_F(CustomizeTools, ClickingTheToolboxOffersTheList)
{
    Customize([](CCustomizeToolsDlg& dlg) {
        Click(dlg, dlg.m_lstBar);
        EXPECT_TRUE(Shown(dlg.m_lstAllBars));
        EXPECT_FALSE(dlg.m_lstTools.IsWindowEnabled());
        Click(dlg, dlg.m_lstBar); // a second click hides the list again
        EXPECT_FALSE(Shown(dlg.m_lstAllBars));
        EXPECT_TRUE(dlg.m_lstTools.IsWindowEnabled());
        Click(dlg, dlg.m_lstBar);
        Select(dlg.m_lstAllBars, {0});
        Click(dlg, dlg.m_lstAllBars);
        EXPECT_FALSE(Shown(dlg.m_lstAllBars));
        EXPECT_TRUE(dlg.m_lstTools.IsWindowEnabled());
        EXPECT_EQ(Names(dlg.m_lstBar), std::vector<CString>{"Toolbox"});
        EXPECT_EQ(dlg.m_lstShown.GetItemCount(), kToolBoxTools);
        dlg.SendMessage(WM_COMMAND, IDCANCEL);
    });
}

} // namespace
