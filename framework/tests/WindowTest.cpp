#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const UINT WM_PING = WM_APP + 1;

// A window that logs the standard messages it handles.
class CLogWnd : public CWnd {
public:
    std::vector<std::string> m_log;
    CString m_strCreateTitle;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        m_strCreateTitle = lpcs->lpszName;
        m_log.push_back("create");
        return CWnd::OnCreate(lpcs);
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CString s;
        s.Format("size %u %d %d", nType, cx, cy);
        m_log.push_back((LPCTSTR)s);
    }
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        CString s;
        s.Format("down %u %d %d", nFlags, point.x, point.y);
        m_log.push_back((LPCTSTR)s);
    }
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint)
    {
        CString s;
        s.Format("wheel %u %d", nFlags, zDelta);
        m_log.push_back((LPCTSTR)s);
        return TRUE;
    }
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT)
    {
        CString s;
        s.Format("key %u %u", nChar, nRepCnt);
        m_log.push_back((LPCTSTR)s);
    }
    afx_msg LRESULT OnPing(WPARAM wParam, LPARAM lParam)
    {
        m_log.push_back("ping");
        return (LRESULT)(wParam + lParam);
    }
    afx_msg void OnDestroy()
    {
        m_log.push_back("destroy");
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLogWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEWHEEL()
    ON_WM_KEYDOWN()
    ON_MESSAGE(WM_PING, OnPing)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// Overrides one handler of the base and adds nothing else: the base's map still serves.
class CDerivedLogWnd : public CLogWnd {
protected:
    afx_msg LRESULT OnPing(WPARAM, LPARAM)
    {
        m_log.push_back("derived ping");
        return 7;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDerivedLogWnd, CLogWnd)
    ON_MESSAGE(WM_PING, OnPing)
END_MESSAGE_MAP()

TEST(MessageMap, StandardMessagesReachHandlersCracked)
{
    CLogWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd, "款式窗口"));
    EXPECT_EQ(wnd.m_strCreateTitle, CString("款式窗口")); // GBK in the create structure
    wnd.m_log.clear();
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80));
    wnd.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(-5, 7)); // left of the client area
    wnd.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)-120), 0);
    wnd.SendMessage(WM_KEYDOWN, VK_DELETE, 3);
    EXPECT_EQ(wnd.SendMessage(WM_PING, 2, 3), 5);
    std::vector<std::string> expected = {"size 0 120 80", "down 1 -5 7", "wheel 8 -120", "key 46 3", "ping"};
    EXPECT_EQ(wnd.m_log, expected);
    HWND h = wnd.m_hWnd;
    EXPECT_TRUE(wnd.DestroyWindow());
    EXPECT_EQ(wnd.m_log.back(), "destroy");
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
}

TEST(MessageMap, DerivedEntryWinsAndBaseEntriesStillServe)
{
    CDerivedLogWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    wnd.m_log.clear();
    EXPECT_EQ(wnd.SendMessage(WM_PING, 2, 3), 7);
    wnd.SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(1, 2));
    std::vector<std::string> expected = {"derived ping", "size 0 1 2"};
    EXPECT_EQ(wnd.m_log, expected);
}

// ---------------------------------------------------------------- commands

// Stands for a document further along the route.
class CRouteDoc : public CCmdTarget {
public:
    int m_nGrid = 0;
    BOOL m_bGridAllowed = TRUE;

protected:
    afx_msg void OnToolGrid() { ++m_nGrid; }
    afx_msg void OnUpdateToolGrid(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bGridAllowed); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRouteDoc, CCmdTarget)
    ON_COMMAND(ID_TOOL_GRID, OnToolGrid)
    ON_UPDATE_COMMAND_UI(ID_TOOL_GRID, OnUpdateToolGrid)
END_MESSAGE_MAP()

class CCommandWnd : public CWnd {
public:
    CRouteDoc m_doc;
    std::vector<UINT> m_commands;
    BOOL m_bEraserEnabled = TRUE;
    int m_nCurrentColor = 1;

    // The window first, then the document: the chain a frame and its view build.
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
        return m_doc.OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    }

protected:
    afx_msg void OnToolBrush() { m_commands.push_back(ID_TOOL_BRUSH); }
    afx_msg void OnToolEraser() { m_commands.push_back(ID_TOOL_ERASER); }
    afx_msg void OnUpdateToolEraser(CCmdUI* pCmdUI) { pCmdUI->Enable(m_bEraserEnabled); }
    afx_msg void OnUpdateToolBrush(CCmdUI* pCmdUI)
    {
        pCmdUI->SetCheck(1);
        pCmdUI->SetText("画笔 *");
    }
    afx_msg void OnColor(UINT nID) { m_commands.push_back(nID); }
    afx_msg void OnUpdateColor(CCmdUI* pCmdUI) { pCmdUI->SetRadio(pCmdUI->m_nID == ID_COLOR_FIRST + (UINT)m_nCurrentColor); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCommandWnd, CWnd)
    ON_COMMAND(ID_TOOL_BRUSH, OnToolBrush)
    ON_UPDATE_COMMAND_UI(ID_TOOL_BRUSH, OnUpdateToolBrush)
    ON_COMMAND(ID_TOOL_ERASER, OnToolEraser)
    ON_UPDATE_COMMAND_UI(ID_TOOL_ERASER, OnUpdateToolEraser)
    ON_COMMAND_RANGE(ID_COLOR_FIRST, ID_COLOR_FIRST + 2, OnColor)
    ON_UPDATE_COMMAND_UI_RANGE(ID_COLOR_FIRST, ID_COLOR_FIRST + 2, OnUpdateColor)
END_MESSAGE_MAP()

TEST(CommandRouting, MenuCommandsReachTheirHandlersAlongTheRoute)
{
    CCommandWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    wnd.SendMessage(WM_COMMAND, ID_TOOL_BRUSH);
    wnd.SendMessage(WM_COMMAND, ID_COLOR_FIRST + 2);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_TOOL_ERASER, 1)); // from an accelerator
    wnd.SendMessage(WM_COMMAND, ID_TOOL_GRID);                  // handled by the document
    EXPECT_EQ(wnd.m_commands, (std::vector<UINT>{ID_TOOL_BRUSH, ID_COLOR_FIRST + 2, ID_TOOL_ERASER}));
    EXPECT_EQ(wnd.m_doc.m_nGrid, 1);
    EXPECT_FALSE(wnd.OnCmdMsg(12345, CN_COMMAND, nullptr, nullptr));
}

TEST(CommandRouting, CommandsDisabledByTheirUpdateHandlerDoNotRun)
{
    CCommandWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    wnd.m_bEraserEnabled = FALSE;
    wnd.m_doc.m_bGridAllowed = FALSE;
    wnd.SendMessage(WM_COMMAND, ID_TOOL_ERASER);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(ID_TOOL_ERASER, 1));
    wnd.SendMessage(WM_COMMAND, ID_TOOL_GRID);
    EXPECT_TRUE(wnd.m_commands.empty());
    EXPECT_EQ(wnd.m_doc.m_nGrid, 0);
}

TEST(CommandRouting, InitMenuPopupRunsUpdateHandlersOfEveryItem)
{
    CCommandWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_TOOLS));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    wnd.m_bEraserEnabled = FALSE;
    wnd.m_doc.m_bGridAllowed = FALSE;
    wnd.m_nCurrentColor = 1;
    wnd.SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopup->m_hMenu, MAKELPARAM(0, FALSE));

    EXPECT_TRUE(pPopup->GetMenuState(ID_TOOL_BRUSH, MF_BYCOMMAND) & MF_CHECKED);
    CString text;
    pPopup->GetMenuString(ID_TOOL_BRUSH, text, MF_BYCOMMAND);
    EXPECT_EQ(text, CString("画笔 *"));
    EXPECT_TRUE(pPopup->GetMenuState(ID_TOOL_ERASER, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(pPopup->GetMenuState(ID_TOOL_GRID, MF_BYCOMMAND) & MF_GRAYED); // through the document
    EXPECT_FALSE(pPopup->GetMenuState(ID_COLOR_FIRST, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(pPopup->GetMenuState(ID_COLOR_FIRST + 1, MF_BYCOMMAND) & MF_CHECKED);
    MENUITEMINFOW mii = {};
    mii.cbSize = sizeof(mii);
    mii.fMask = MIIM_FTYPE;
    ASSERT_TRUE(::GetMenuItemInfoW(pPopup->m_hMenu, ID_COLOR_FIRST + 1, FALSE, &mii));
    EXPECT_TRUE(mii.fType & MFT_RADIOCHECK);

    // Enabled again on the next opening.
    wnd.m_bEraserEnabled = TRUE;
    wnd.SendMessage(WM_INITMENUPOPUP, (WPARAM)pPopup->m_hMenu, MAKELPARAM(0, FALSE));
    EXPECT_FALSE(pPopup->GetMenuState(ID_TOOL_ERASER, MF_BYCOMMAND) & MF_GRAYED);
}

TEST(CommandRouting, APopupMenuTestHookPicksTheCommandInsteadOfAPerson)
{
    CCommandWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    ASSERT_TRUE(menu.AppendMenu(MF_STRING | MF_CHECKED, ID_TOOL_BRUSH, "画笔"));
    ASSERT_TRUE(menu.AppendMenu(MF_STRING, ID_TOOL_ERASER, "Eraser"));
    CString seen;
    bool bChecked = false;
    AfxSetPopupMenuTestHook([&](CMenu* pMenu) {
        pMenu->GetMenuString(0, seen, MF_BYPOSITION);
        bChecked = (pMenu->GetMenuState(ID_TOOL_BRUSH, MF_BYCOMMAND) & MF_CHECKED) != 0;
        return (UINT)ID_TOOL_ERASER;
    });
    EXPECT_TRUE(AfxIsPopupMenuTestHookPending());
    // Posted to the owner as a real pick is, after the call returns.
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTBUTTON, 10, 10, &wnd));
    EXPECT_FALSE(AfxIsPopupMenuTestHookPending());
    EXPECT_EQ(seen, CString("画笔"));
    EXPECT_TRUE(bChecked);
    EXPECT_TRUE(wnd.m_commands.empty());
    MSG msg;
    while (PeekMessageW(&msg, wnd.m_hWnd, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    EXPECT_EQ(wnd.m_commands, (std::vector<UINT>{ID_TOOL_ERASER}));

    // With TPM_RETURNCMD the pick is returned and nothing is sent; 0 picks nothing.
    AfxSetPopupMenuTestHook([](CMenu*) { return (UINT)ID_TOOL_BRUSH; });
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 10, 10, &wnd), (BOOL)ID_TOOL_BRUSH);
    AfxSetPopupMenuTestHook([](CMenu*) { return 0u; });
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTBUTTON, 10, 10, &wnd));
    while (PeekMessageW(&msg, wnd.m_hWnd, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
    EXPECT_EQ(wnd.m_commands.size(), 1u);
}

// Commands with ids from 0xF000 up (a program's tool commands up there, system commands):
// their update handlers run, and none is greyed for want of one.
class CHighIdFrame : public CFrameWnd {
public:
    BOOL m_bToolChecked = TRUE;
    afx_msg void OnUpdateTool(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bToolChecked); }
    afx_msg void OnTool() {}
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CHighIdFrame, CFrameWnd)
    ON_UPDATE_COMMAND_UI(61450, OnUpdateTool)
    ON_COMMAND(61450, OnTool)
END_MESSAGE_MAP()

TEST(CommandRouting, UpdateHandlersRunForIdsFrom0xF000AndNoneIsGreyedForWantOfOne)
{
    CHighIdFrame* pFrame = new CHighIdFrame; // deletes itself with its window
    ASSERT_TRUE(pFrame->Create(nullptr, "高位命令"));
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, 61450, "调整浮动对象");
    popup.AppendMenu(MF_STRING, 0xF123, "无处理");
    pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, MAKELPARAM(0, FALSE));
    EXPECT_TRUE(popup.GetMenuState(61450, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_FALSE(popup.GetMenuState(0xF123, MF_BYCOMMAND) & MF_GRAYED);
    pFrame->m_bToolChecked = FALSE;
    pFrame->SendMessage(WM_INITMENUPOPUP, (WPARAM)popup.m_hMenu, MAKELPARAM(0, FALSE));
    EXPECT_FALSE(popup.GetMenuState(61450, MF_BYCOMMAND) & MF_CHECKED);
    pFrame->DestroyWindow();
}

// ---------------------------------------------------------------- notifications and reflection

class CReflectButton : public CButton {
public:
    int m_nClicked = 0;
    int m_nNotified = 0;

protected:
    afx_msg void OnClicked() { ++m_nClicked; }
    afx_msg void OnCustom(NMHDR*, LRESULT* pResult)
    {
        ++m_nNotified;
        *pResult = 42;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CReflectButton, CButton)
    ON_CONTROL_REFLECT(BN_CLICKED, OnClicked)
    ON_NOTIFY_REFLECT(NM_CLICK, OnCustom)
END_MESSAGE_MAP()

class CParentWnd : public CWnd {
public:
    std::vector<std::string> m_log;

protected:
    afx_msg void OnApply() { m_log.push_back("apply"); }
    afx_msg void OnUndo() { m_log.push_back("undo"); }
    afx_msg void OnNoteChange() { m_log.push_back("note changed"); }
    afx_msg void OnNotify1(NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_log.push_back("notify " + std::to_string(pNMHDR->idFrom));
        *pResult = 9;
    }
    afx_msg void OnNotifyRange(UINT nID, NMHDR*, LRESULT*) { m_log.push_back("range " + std::to_string(nID)); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CParentWnd, CWnd)
    ON_BN_CLICKED(IDC_APPLY, OnApply)
    ON_BN_CLICKED(IDC_UNDO, OnUndo)
    ON_EN_CHANGE(IDC_NOTE, OnNoteChange)
    ON_NOTIFY(NM_CLICK, IDC_APPLY, OnNotify1)
    ON_NOTIFY_RANGE(NM_DBLCLK, IDC_APPLY, IDC_DECOR, OnNotifyRange)
END_MESSAGE_MAP()

LRESULT SendNotify(CWnd& parent, HWND hFrom, UINT_PTR id, UINT code)
{
    NMHDR hdr = {hFrom, id, code};
    return parent.SendMessage(WM_NOTIFY, id, (LPARAM)&hdr);
}

TEST(Notifications, ControlsReachTheParentsMap)
{
    CParentWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CButton apply;
    CEdit note;
    ASSERT_TRUE(apply.Create("应用", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 80, 30), &parent, IDC_APPLY));
    ASSERT_TRUE(note.Create(WS_VISIBLE | WS_BORDER, CRect(5, 40, 80, 60), &parent, IDC_NOTE));
    apply.SendMessage(BM_CLICK);
    note.SetWindowText("备注");
    EXPECT_EQ(SendNotify(parent, apply.m_hWnd, IDC_APPLY, NM_CLICK), 9);
    SendNotify(parent, apply.m_hWnd, IDC_DECOR, NM_DBLCLK);
    EXPECT_EQ(SendNotify(parent, apply.m_hWnd, IDC_SHOW, NM_DBLCLK), 0); // outside the range
    std::vector<std::string> expected = {"apply", "note changed", "notify 1101", "range 1103"};
    EXPECT_EQ(parent.m_log, expected);
}

TEST(Notifications, ReflectedOnesStayWithTheControl)
{
    CParentWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CReflectButton undo;
    ASSERT_TRUE(undo.Create("撤消", WS_VISIBLE | BS_PUSHBUTTON, CRect(5, 5, 80, 30), &parent, IDC_UNDO));
    undo.SendMessage(BM_CLICK);
    EXPECT_EQ(SendNotify(parent, undo.m_hWnd, IDC_UNDO, NM_CLICK), 42);
    EXPECT_EQ(undo.m_nClicked, 1);
    EXPECT_EQ(undo.m_nNotified, 1);
    EXPECT_TRUE(parent.m_log.empty());
}

// The tree control speaks UTF-16 to its parent; handlers get the 8-bit codes and GBK text.
class CLabelTree : public CTreeCtrl {
public:
    std::vector<UINT> m_codes;
    CString m_strEdited;

protected:
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT*) { m_codes.push_back(pNMHDR->code); }
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
    {
        NMTVDISPINFO* p = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
        m_codes.push_back(pNMHDR->code);
        m_strEdited = p->item.pszText;
        *pResult = TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CLabelTree, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
END_MESSAGE_MAP()

TEST(Notifications, TreeNotificationsArriveInTheEightBitForm)
{
    CParentWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CLabelTree tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_EDITLABELS | TVS_HASLINES, CRect(0, 0, 200, 150), &parent, 108));
    HTREEITEM root = tree.InsertItem("CAD 数据库");
    HTREEITEM coat = tree.InsertItem("外套", root);
    EXPECT_EQ(tree.GetItemText(coat), CString("外套"));
    EXPECT_EQ(tree.GetParentItem(coat), root);
    ASSERT_TRUE(tree.SelectItem(coat));
    ASSERT_EQ(tree.m_codes.size(), 1u);
    EXPECT_EQ(tree.m_codes[0], (UINT)TVN_SELCHANGEDA);

    // A finished label edit as the control reports it.
    NMTVDISPINFOW info = {};
    info.hdr = {tree.m_hWnd, 108, TVN_ENDLABELEDITW};
    wchar_t text[] = L"大衣";
    info.item.hItem = coat;
    info.item.mask = TVIF_TEXT;
    info.item.pszText = text;
    info.item.cchTextMax = 3;
    EXPECT_EQ(parent.SendMessage(WM_NOTIFY, 108, (LPARAM)&info), TRUE);
    EXPECT_EQ(tree.m_codes.back(), (UINT)TVN_ENDLABELEDITA);
    EXPECT_EQ(tree.m_strEdited, CString("大衣"));
}

// ---------------------------------------------------------------- the exception guard

class CThrowingWnd : public CWnd {
public:
    enum Kind { kNone, kFile, kUser, kMemory, kExit } m_kind = kNone;
    BOOL m_bFailCreate = FALSE;
    int m_nPaints = 0;

protected:
    afx_msg void OnPaint()
    {
        ++m_nPaints;
        AfxThrowResourceException(); // before any paint DC validates the window
    }
    afx_msg int OnCreate(LPCREATESTRUCT)
    {
        if (m_bFailCreate)
            AfxThrowFileException(CFileException::fileNotFound, -1, "D:\\Tavo\\passwd.dat");
        return 0;
    }
    afx_msg LRESULT OnPing(WPARAM, LPARAM)
    {
        switch (m_kind) {
        case kFile:
            AfxThrowFileException(CFileException::diskFull, -1, "C:\\tavotemp\\a.zip");
        case kUser:
            AfxThrowUserException();
        case kMemory:
            throw std::bad_alloc();
        case kExit:
            AfxExitProcess(3);
        default:
            return 1;
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_PING, OnPing)
END_MESSAGE_MAP()

TEST(ExceptionGuard, ReportsLibraryExceptionsAndEndsOnlyThatMessage)
{
    struct Case {
        CThrowingWnd::Kind kind;
        const char* box; // null: no box
    };
    const Case cases[] = {
        {CThrowingWnd::kFile, "Disk full while accessing C:\\tavotemp\\a.zip."},
        {CThrowingWnd::kUser, nullptr},
        {CThrowingWnd::kMemory, "Out of memory."},
    };
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    for (const Case& c : cases) {
        CMessageBoxScript boxes;
        wnd.m_kind = c.kind;
        EXPECT_EQ(wnd.SendMessage(WM_PING), 0);
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.Boxes().empty());
        } else {
            ASSERT_EQ(boxes.Boxes().size(), 1u);
            EXPECT_EQ(boxes.Boxes()[0].text, CString(c.box));
        }
        // The window goes on working.
        wnd.m_kind = CThrowingWnd::kNone;
        EXPECT_EQ(wnd.SendMessage(WM_PING), 1);
    }
}

TEST(ExceptionGuard, AFailedCreateHandlerFailsTheCreation)
{
    CMessageBoxScript boxes;
    CThrowingWnd wnd;
    wnd.m_bFailCreate = TRUE;
    EXPECT_FALSE(CreateTopLevel(wnd));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("D:\\Tavo\\passwd.dat was not found."));
}

TEST(ExceptionGuard, AFailedPaintDoesNotComeBackForever)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 40, nullptr, nullptr));
    CMessageBoxScript boxes;
    wnd.Invalidate();
    wnd.UpdateWindow();
    MSG msg;
    for (int i = 0; i < 20 && ::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) // bounded: a fault repeats
        ::DispatchMessageW(&msg);
    EXPECT_EQ(wnd.m_nPaints, 1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_FALSE(::GetUpdateRect(wnd.m_hWnd, nullptr, FALSE));
}

TEST(ExceptionGuard, OtherExceptionsComeBackOutsideWindows)
{
    CThrowingWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    CExitTrap trap;
    wnd.m_kind = CThrowingWnd::kExit;
    try {
        wnd.SendMessage(WM_PING);
        FAIL() << "the exit did not come back";
    } catch (const CExitTrap::Exit& e) {
        EXPECT_EQ(e.code, 3u);
    }
    wnd.m_kind = CThrowingWnd::kNone;
    EXPECT_EQ(wnd.SendMessage(WM_PING), 1);
}

// ---------------------------------------------------------------- handle map and binding

class CSubclassedStatic : public CWnd {
public:
    int m_nPreSubclass = 0;
    int m_nPings = 0;
    void PreSubclassWindow() override { ++m_nPreSubclass; }

protected:
    afx_msg LRESULT OnPing(WPARAM, LPARAM)
    {
        ++m_nPings;
        return Default(); // the static's own procedure answers 0
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSubclassedStatic, CWnd)
    ON_MESSAGE(WM_PING, OnPing)
END_MESSAGE_MAP()

TEST(HandleMap, ForeignWindowsGetTemporaryObjectsUntilIdle)
{
    HWND h = ::CreateWindowExW(0, L"STATIC", L"外来", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    CWnd* p = CWnd::FromHandle(h);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_hWnd, h);
    EXPECT_EQ(CWnd::FromHandle(h), p);
    CString text;
    p->GetWindowText(text);
    EXPECT_EQ(text, CString("外来"));
    AfxGetApp()->OnIdle(1); // frees temporary objects, not their windows
    EXPECT_TRUE(::IsWindow(h));
    EXPECT_EQ(CWnd::FromHandle(h)->m_hWnd, h);
    EXPECT_EQ(CWnd::FromHandle(nullptr), nullptr);
    ::DestroyWindow(h);
}

TEST(HandleMap, SubclassingRoutesAnExistingWindowThroughTheMap)
{
    HWND h = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    CSubclassedStatic wnd;
    ASSERT_TRUE(wnd.SubclassWindow(h));
    EXPECT_EQ(wnd.m_nPreSubclass, 1);
    EXPECT_EQ(CWnd::FromHandle(h), &wnd);
    EXPECT_FALSE(CWnd().SubclassWindow(h)); // one object per window
    ::SendMessageW(h, WM_PING, 0, 0);
    EXPECT_EQ(wnd.m_nPings, 1);
    EXPECT_EQ(wnd.UnsubclassWindow(), h);
    ::SendMessageW(h, WM_PING, 0, 0);
    EXPECT_EQ(wnd.m_nPings, 1);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);
    ::DestroyWindow(h);
}

TEST(HandleMap, SubclassDlgItemFindsTheChildById)
{
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, parent.m_hWnd, (HMENU)(UINT_PTR)IDC_STATE, nullptr,
                      nullptr);
    CWnd* pTemp = parent.GetDlgItem(IDC_STATE); // taken before the control has its object
    CSubclassedStatic item;
    EXPECT_FALSE(item.SubclassDlgItem(IDC_NOTE, &parent));
    ASSERT_TRUE(item.SubclassDlgItem(IDC_STATE, &parent));
    EXPECT_EQ(parent.GetDlgItem(IDC_STATE), &item);
    EXPECT_EQ(pTemp->GetDlgCtrlID(), IDC_STATE); // still a live object until idle time
    EXPECT_EQ(item.GetDlgCtrlID(), IDC_STATE);
}

class CSelfDeletingWnd : public CWnd {
public:
    explicit CSelfDeletingWnd(bool* pDeleted) : m_pDeleted(pDeleted) {}
    ~CSelfDeletingWnd() override { *m_pDeleted = true; }
    void PostNcDestroy() override { delete this; }

private:
    bool* m_pDeleted;
};

TEST(HandleMap, PostNcDestroyLetsAWindowDeleteItself)
{
    bool deleted = false;
    CSelfDeletingWnd* p = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(CreateTopLevel(*p));
    HWND h = p->m_hWnd;
    ::DestroyWindow(h);
    EXPECT_TRUE(deleted);
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr);

    deleted = false;
    p = new CSelfDeletingWnd(&deleted);
    ASSERT_TRUE(CreateTopLevel(*p));
    EXPECT_TRUE(p->DestroyWindow()); // the member returns after the object is gone
    EXPECT_TRUE(deleted);
}

// A class registered the way the grid control registers its own, with the default procedure.
TEST(HandleMap, CustomClassesBecomeTheLibrarysWindowsWhenCreated)
{
    WNDCLASS wc = {};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = ::DefWindowProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "MFCGridCtrl";
    ASSERT_TRUE(AfxRegisterClass(&wc));
    ASSERT_TRUE(AfxRegisterClass(&wc)); // again: already there
    CWnd parent;
    ASSERT_TRUE(CreateTopLevel(parent));
    CLogWnd grid;
    ASSERT_TRUE(grid.Create("MFCGridCtrl", nullptr, WS_VISIBLE, CRect(0, 0, 100, 50), &parent, 1234));
    EXPECT_EQ(grid.m_log.front(), "create");
    EXPECT_EQ(grid.SendMessage(WM_PING, 1, 1), 2);
    wchar_t cls[32];
    ::GetClassNameW(grid.m_hWnd, cls, 32);
    EXPECT_EQ(std::wstring(cls), L"MFCGridCtrl");
}

class CPreCreateWnd : public CWnd {
public:
    BOOL m_bRefuse = FALSE;
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style &= ~WS_THICKFRAME;
        cs.dwExStyle |= WS_EX_TOOLWINDOW;
        return !m_bRefuse && CWnd::PreCreateWindow(cs);
    }
};

TEST(WindowCreation, PreCreateWindowShapesOrStopsTheWindow)
{
    CPreCreateWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    EXPECT_FALSE(wnd.GetStyle() & WS_THICKFRAME);
    EXPECT_TRUE(wnd.GetExStyle() & WS_EX_TOOLWINDOW);
    CPreCreateWnd refused;
    refused.m_bRefuse = TRUE;
    EXPECT_FALSE(CreateTopLevel(refused));
    EXPECT_EQ(refused.m_hWnd, nullptr);
    CWnd plain; // no class: the library's default one
    EXPECT_TRUE(plain.CreateEx(0, nullptr, "默认", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr));
}

// ---------------------------------------------------------------- texts, relatives, properties

TEST(WindowText, GbkTextReachesWindowsAsUnicode)
{
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    wnd.SetWindowText("塔沃CAD一体化系统");
    EXPECT_EQ(WideText(wnd.m_hWnd), L"\x5854\x6C83" L"CAD\x4E00\x4F53\x5316\x7CFB\x7EDF");
    CString back;
    wnd.GetWindowText(back);
    EXPECT_EQ(back, CString("塔沃CAD一体化系统"));
    EXPECT_EQ(wnd.GetWindowTextLength(), back.GetLength());
    char small[5];
    EXPECT_EQ(wnd.GetWindowText(small, 5), 4);
    EXPECT_STREQ(small, "塔沃");

    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(0, 0, 50, 20), &wnd, IDC_NOTE));
    wnd.SetDlgItemText(IDC_NOTE, "面料");
    EXPECT_EQ(WideText(edit.m_hWnd), L"\x9762\x6599");
    EXPECT_EQ(wnd.GetDlgItemText(IDC_NOTE, back), 4);
    EXPECT_EQ(back, CString("面料"));
}

TEST(WindowProperties, NamedInGbk)
{
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    HANDLE value = reinterpret_cast<HANDLE>(0x1234);
    ASSERT_TRUE(wnd.SetProp("场景", value));
    EXPECT_EQ(::GetPropW(wnd.m_hWnd, L"\x573A\x666F"), value);
    EXPECT_EQ(wnd.GetProp("场景"), value);
    EXPECT_EQ(wnd.RemoveProp("场景"), value);
    EXPECT_EQ(wnd.GetProp("场景"), nullptr);
}

class CCountPing : public CWnd {
public:
    int m_nPings = 0;

protected:
    afx_msg LRESULT OnPing(WPARAM, LPARAM)
    {
        ++m_nPings;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CCountPing, CWnd)
    ON_MESSAGE(WM_PING, OnPing)
END_MESSAGE_MAP()

TEST(WindowMessages, SendMessageToDescendantsReachesGrandchildren)
{
    CWnd top;
    ASSERT_TRUE(CreateTopLevel(top));
    CCountPing child, grandchild, second;
    ASSERT_TRUE(child.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    ASSERT_TRUE(grandchild.Create(nullptr, nullptr, WS_VISIBLE, CRect(0, 0, 20, 20), &child, 2));
    ASSERT_TRUE(second.Create(nullptr, nullptr, WS_VISIBLE, CRect(60, 0, 90, 50), &top, 3));
    top.SendMessageToDescendants(WM_PING);
    EXPECT_EQ(child.m_nPings + grandchild.m_nPings + second.m_nPings, 3);
    top.SendMessageToDescendants(WM_PING, 0, 0, FALSE);
    EXPECT_EQ(grandchild.m_nPings, 1);
    EXPECT_EQ(child.m_nPings, 2);
    EXPECT_EQ(grandchild.GetTopLevelParent(), &top);
    EXPECT_EQ(grandchild.GetParent(), &child);
}

TEST(WindowMessages, MessageBoxTakesTheProgramTitleByDefault)
{
    CWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    CMessageBoxScript boxes;
    boxes.Answer(IDYES);
    EXPECT_EQ(wnd.MessageBox("保存吗？", nullptr, MB_YESNO), IDYES);
    wnd.MessageBox("x", "Prompt");
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].caption, CString("Tavo测试"));
    EXPECT_EQ(boxes.Boxes()[0].owner, wnd.m_hWnd);
    EXPECT_EQ(boxes.Boxes()[1].caption, CString("Prompt"));
}

} // namespace

namespace {

class CTimerWnd : public CWnd {
public:
    std::vector<UINT_PTR> m_ticks;

protected:
    afx_msg void OnTimer(UINT_PTR nIDEvent)
    {
        m_ticks.push_back(nIDEvent);
        KillTimer(nIDEvent);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTimerWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

TEST(WindowState, TimersReachOnTimerWithTheirId)
{
    CTimerWnd wnd;
    ASSERT_TRUE(CreateTopLevel(wnd));
    EXPECT_EQ(wnd.SetTimer(10010, 10), 10010u);
    DWORD until = ::GetTickCount() + 5000;
    while (wnd.m_ticks.empty() && ::GetTickCount() < until) {
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        DrainMessages();
    }
    EXPECT_EQ(wnd.m_ticks, (std::vector<UINT_PTR>{10010}));
}

TEST(WindowState, ScrollLimitLeavesRoomForThePage)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VSCROLL | WS_HSCROLL, 0, 0, 100, 100,
                             nullptr, nullptr));
    SCROLLINFO si = {};
    si.fMask = SIF_RANGE | SIF_PAGE;
    si.nMin = 0;
    si.nMax = 99;
    si.nPage = 10;
    wnd.SetScrollInfo(SB_VERT, &si);
    EXPECT_EQ(wnd.GetScrollLimit(SB_VERT), 90);
    wnd.SetScrollPos(SB_VERT, 95);
    EXPECT_EQ(wnd.GetScrollPos(SB_VERT), 90); // clamped by the page
    wnd.SetScrollRange(SB_HORZ, 5, 50);
    EXPECT_EQ(wnd.GetScrollLimit(SB_HORZ), 50); // no page
}

} // namespace
