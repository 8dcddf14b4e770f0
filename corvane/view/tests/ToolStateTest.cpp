// The tool table and the zoom tool's command: chosen in one view it runs in every open
// view, Ctrl switches its direction and cursor, a view opened later takes it on zooming in,
// and tools whose branches are not there yet offer no command.
#include "StyleFixture.h"

#include <set>

namespace {

class ToolState : public CStyleFixture {
protected:
    CCorvaneView* OpenStyle()
    {
        CCorvaneDoc* pDoc = NewStyle(0, 60, 40);
        return pDoc != nullptr ? pDoc->GetStyleView() : nullptr;
    }
    CCorvaneView* ActiveView()
    {
        CMDIChildWnd* pChild = m_pFrame->MDIGetActive();
        CChildFrame* pFrame = DYNAMIC_DOWNCAST(CChildFrame, pChild);
        return pFrame != nullptr ? pFrame->m_pView : nullptr;
    }
};

TEST(DrawToolTable, EveryToolHasItsRowsAndGridToolsOneRowPerMode)
{
    std::set<int> tools;
    std::set<UINT> commands;
    for (int i = 0; i < g_nDrawTools; i++) {
        tools.insert(g_aDrawTools[i].m_nTool);
        EXPECT_TRUE(commands.insert(g_aDrawTools[i].m_nCommand).second) << g_aDrawTools[i].m_nCommand;
        EXPECT_NE(LoadToolCursor(g_aDrawTools[i].m_nCursor), nullptr) << "cursor of tool " << g_aDrawTools[i].m_nTool;
    }
    EXPECT_EQ(tools.size(), 32u);
    EXPECT_EQ(*tools.begin(), -1);
    EXPECT_EQ(*tools.rbegin(), 30);
    EXPECT_EQ(g_nDrawTools, 39);
    struct Case {
        DrawTool tool;
        int mode;
        UINT command;
    } cases[] = {
        {toolGlideGrid, 4, ID_ADJUST_VERTICAL}, {toolGlideGrid, 1, ID_GLIDE_VERTICAL},
        {toolEditGridLine, 9, ID_DELETE_VERTICAL}, {toolZoom, 11, ID_TOOL_ZOOM}, {toolRubber, 0, ID_TOOL_RUBBER},
    };
    for (const Case& c : cases) {
        const DrawToolRow* pRow = FindToolRow(c.tool, c.mode);
        ASSERT_NE(pRow, nullptr) << c.tool;
        EXPECT_EQ(pRow->m_nCommand, c.command);
    }
    EXPECT_EQ(FindToolRow(toolGlideGrid, 0), nullptr);
    EXPECT_EQ(FindToolRow(toolEditGridLine, 5), nullptr);
    EXPECT_FALSE(FindToolCommand(ID_TOOL_DRAW_BORDER)->m_bAllViews);
    EXPECT_FALSE(FindToolCommand(ID_TOOL_MARKER)->m_bAllViews);
}

TEST_F(ToolState, TheZoomToolChosenInOneOfThreeViewsRunsInAllOfThem)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    EXPECT_FALSE(UpdateState(ID_TOOL_ZOOM).bEnabled) << "no view to zoom";
    CCorvaneView* aViews[3] = {OpenStyle(), OpenStyle(), OpenStyle()};
    for (CCorvaneView* p : aViews)
        ASSERT_NE(p, nullptr);
    CCorvaneView* pActive = ActiveView();
    ASSERT_EQ(pActive, aViews[2]);
    pFrame->m_pActiveView = pActive;
    for (CCorvaneView* p : aViews)
        p->m_nGridMode = 0;
    EXPECT_EQ(UpdateState(ID_TOOL_ZOOM).nCheck, 0);
    Command(ID_TOOL_ZOOM);
    EXPECT_EQ(pFrame->m_nCurTool, toolZoom);
    EXPECT_EQ(pFrame->m_hToolCursor, LoadToolCursor(IDC_ZOOM_IN_CURSOR));
    for (CCorvaneView* p : aViews)
        EXPECT_EQ(p->m_nGridMode, zoomModeIn);
    EXPECT_EQ(UpdateState(ID_TOOL_ZOOM).nCheck, 1);
    // The last tools to come have their commands too.
    for (UINT nID : {ID_TOOL_CHARACTER, ID_TOOL_FLOATING})
        EXPECT_TRUE(UpdateState(nID).bEnabled) << nID;

    // Left and right button in the view.
    pActive->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    pActive->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_DOUBLE_EQ(pActive->m_dZoom, 1.5);
    EXPECT_FALSE(pActive->m_bBusy);
    pActive->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 10));
    EXPECT_DOUBLE_EQ(pActive->m_dZoom, 1.0);
}

TEST_F(ToolState, CtrlZoomsOutWithItsCursorAndAViewOpenedMeanwhileZoomsIn)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CCorvaneView* pView = OpenStyle();
    ASSERT_NE(pView, nullptr);
    pFrame->m_pActiveView = pView;
    Command(ID_TOOL_ZOOM);
    pView->SendMessage(WM_KEYDOWN, VK_CONTROL, 0);
    EXPECT_EQ(pView->m_nGridMode, zoomModeOut);
    EXPECT_EQ(pFrame->m_hToolCursor, LoadToolCursor(IDC_ZOOM_OUT_CURSOR));
    pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(10, 10));
    pView->SendMessage(WM_LBUTTONUP, MK_CONTROL, MAKELPARAM(10, 10));
    EXPECT_NEAR(pView->m_dZoom, 2.0 / 3.0, 1e-12);

    CCorvaneView* pLater = OpenStyle();
    ASSERT_NE(pLater, nullptr);
    EXPECT_EQ(pFrame->m_nCurTool, toolZoom);
    EXPECT_EQ(pLater->m_nGridMode, zoomModeIn);
    EXPECT_EQ(pFrame->m_hToolCursor, LoadToolCursor(IDC_ZOOM_IN_CURSOR));
    pView->SendMessage(WM_KEYUP, VK_CONTROL, 0);
    EXPECT_EQ(pView->m_nGridMode, zoomModeIn);
    // Ctrl means nothing to other tools.
    pFrame->m_nCurTool = toolFloating;
    pView->SendMessage(WM_KEYDOWN, VK_CONTROL, 0);
    EXPECT_EQ(pView->m_nGridMode, zoomModeIn);
}

TEST_F(ToolState, ApplyingToAllViewsPassesOverAChildFrameWithoutAView)
{
    CMainFrame* pFrame = Start();
    ASSERT_NE(pFrame, nullptr);
    CCorvaneView* pFirst = OpenStyle();
    ASSERT_NE(pFirst, nullptr);
    CChildFrame* pEmpty = new CChildFrame;
    ASSERT_TRUE(pEmpty->Create(nullptr, "empty", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, pFrame));
    CCorvaneView* pLast = OpenStyle();
    ASSERT_NE(pLast, nullptr);
    pFirst->m_nGridMode = 0;
    pFrame->m_pActiveView = pLast;
    Command(ID_TOOL_ZOOM);
    EXPECT_EQ(pFirst->m_nGridMode, zoomModeIn);
    pEmpty->DestroyWindow();
}

} // namespace
