// A multiple-document demo program of the class library, driven through its windows:
// template menus, child frames and the Window commands, a toolbar docked and floating, a
// toolbox in columns, a rebar with a dialog bar, the status bar with its prompts and a
// progress control, a subclassed MDI client, and a scroll view.
#include "DemoDoc.h"
#include "WindowTestUtil.h"
#include "core/ToolBarResource.h"
#include "testing/fwtesting.h"
#include "ScreenShot.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <algorithm>
#include <vector>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, ID_SEPARATOR};
const UINT kTools[] = {ID_DEMO_TOOL1, ID_DEMO_TOOL1 + 1, ID_DEMO_TOOL1 + 2,
                       ID_DEMO_TOOL1 + 3, ID_DEMO_TOOL1 + 4, ID_DEMO_TOOL6};

class CDemoScrollView : public CScrollView {
    DECLARE_DYNCREATE(CDemoScrollView)
public:
    CPoint m_ptOrigin;
    int m_nDraws = 0;
    int m_nUpdates = 0;
    void OnInitialUpdate() override
    {
        SetScrollSizes(MM_TEXT, CSize(2000, 1500));
        CScrollView::OnInitialUpdate();
    }
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override
    {
        ++m_nUpdates;
        CScrollView::OnUpdate(pSender, lHint, pHint);
    }
    void OnDraw(CDC* pDC) override
    {
        ++m_nDraws;
        m_ptOrigin = pDC->GetViewportOrg();
    }
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override
    {
        pInfo->SetMaxPage(2);
        return DoPreparePrinting(pInfo);
    }

protected:
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoScrollView, CScrollView)
BEGIN_MESSAGE_MAP(CDemoScrollView, CScrollView)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class CDemoChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CDemoChild)
};
IMPLEMENT_DYNCREATE(CDemoChild, CMDIChildWnd)

// The MDI client, subclassed to paint a background of its own.
class CBackgroundClient : public CWnd {
public:
    int m_nErases = 0;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC)
    {
        ++m_nErases;
        CRect rc;
        GetClientRect(&rc);
        pDC->FillSolidRect(&rc, RGB(0, 64, 128));
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CBackgroundClient, CWnd)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

class CDemoMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CDemoMainFrame)
public:
    CToolBar m_wndToolBar;
    CToolBar m_wndToolBox;
    CToolBar m_wndGridBar;
    CDemoBar m_wndDlgBar;
    CReBar m_wndReBar;
    CStatusBar m_wndStatusBar;
    CProgressCtrl m_wndProgress;
    CBackgroundClient m_wndClient;
    BOOL m_bSwitch = FALSE;
    UINT m_nLastTool = 0;
    int m_nBarFrameClicks = 0;
    int m_nFlags = 0;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CMDIFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        m_wndClient.SubclassWindow(m_hWndMDIClient);
        DragAcceptFiles();
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                                   WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                       CBRS_SIZE_DYNAMIC) ||
            !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
            return -1;
        if (!m_wndToolBox.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS,
                                   CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR + 10) ||
            !m_wndToolBox.LoadToolBar(IDR_TOOLBOX))
            return -1;
        m_wndToolBox.SetWindowText("工具箱");
        if (!m_wndGridBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                                   AFX_IDW_TOOLBAR + 1) ||
            !m_wndGridBar.LoadToolBar(IDR_GRIDBAR))
            return -1;
        if (!m_wndDlgBar.Create(this, IDD_DEMOBAR, CBRS_TOP, AFX_IDW_DIALOGBAR))
            return -1;
        if (!m_wndReBar.Create(this) || !m_wndReBar.AddBar(&m_wndGridBar) || !m_wndReBar.AddBar(&m_wndDlgBar))
            return -1;
        if (!m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0])))
            return -1;
        m_wndStatusBar.SetPaneInfo(4, ID_SEPARATOR, SBPS_NORMAL, 80);
        if (!m_wndProgress.Create(WS_CHILD | WS_VISIBLE | PBS_SMOOTH, CRect(0, 0, 0, 0), &m_wndStatusBar, 1))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        // The toolbox floats in three columns.
        for (int i = 0; i < m_wndToolBox.GetCount(); ++i) {
            UINT style = m_wndToolBox.GetButtonStyle(i) & ~TBBS_WRAPPED;
            m_wndToolBox.SetButtonStyle(i, (i + 1) % 3 == 0 ? style | TBBS_WRAPPED : style);
        }
        FloatControlBar(&m_wndToolBox, CPoint(600, 300));
        return 0;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CMDIFrameWnd::OnSize(nType, cx, cy);
        if (m_wndProgress.m_hWnd != nullptr) {
            CRect rc;
            m_wndStatusBar.GetItemRect(4, &rc);
            m_wndProgress.MoveWindow(&rc);
        }
    }
    afx_msg void OnSwitch() { m_bSwitch = !m_bSwitch; }
    afx_msg void OnUpdateSwitch(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bSwitch); }
    afx_msg void OnTool(UINT nID) { m_nLastTool = nID; }
    afx_msg void OnBarFrame() { ++m_nBarFrameClicks; }
    afx_msg void OnFlag() { ++m_nFlags; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CDemoMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(ID_DEMO_CHECK, OnSwitch)
    ON_UPDATE_COMMAND_UI(ID_DEMO_CHECK, OnUpdateSwitch)
    ON_COMMAND_RANGE(ID_DEMO_TOOL1, ID_DEMO_TOOL6, OnTool)
    ON_BN_CLICKED(IDC_BAR_FRAME, OnBarFrame)
    ON_COMMAND(ID_DEMO_FLAG, OnFlag)
END_MESSAGE_MAP()

class CDemoMdiApp : public CWinApp {
public:
    CDemoMainFrame* m_pFrame = nullptr;
    CMultiDocTemplate* m_pTemplate = nullptr;

    BOOL InitInstance() override
    {
        SetRegistryKey("Tavo Frame Tests");
        LoadStdProfileSettings(4);
        m_pTemplate = new CMultiDocTemplate(IDR_DEMOTYPE, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CDemoChild),
                                            RUNTIME_CLASS(CDemoScrollView));
        AddDocTemplate(m_pTemplate);
        m_pFrame = new CDemoMainFrame;
        if (!m_pFrame->LoadFrame(IDR_MAINFRAME)) {
            m_pFrame = nullptr;
            return FALSE;
        }
        m_pMainWnd = m_pFrame;
        m_pFrame->SetWindowPos(nullptr, 0, 0, 900, 650, SWP_NOZORDER);
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->UpdateWindow();
        return TRUE;
    }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoMdiApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

CDemoMdiApp theApp;

CString MenuText(HMENU hMenu, int nPos)
{
    wchar_t buf[128] = {};
    ::GetMenuStringW(hMenu, (UINT)nPos, buf, 128, MF_BYPOSITION);
    return CString(buf);
}

std::vector<CString> MenuItems(HMENU hPopup)
{
    std::vector<CString> items;
    for (int i = 0; i < ::GetMenuItemCount(hPopup); ++i)
        items.push_back(MenuText(hPopup, i));
    return items;
}

std::vector<CMDIChildWnd*> Children(CMDIFrameWnd* pFrame)
{
    std::vector<CMDIChildWnd*> out;
    for (HWND h = ::GetTopWindow(pFrame->m_hWndMDIClient); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
        if (CWnd* p = CWnd::FromHandlePermanent(h))
            out.push_back(static_cast<CMDIChildWnd*>(p));
    return out;
}

void Command(CWnd* pWnd, UINT nID) { pWnd->SendMessage(WM_COMMAND, nID); }

CRect RectIn(CWnd* pWnd, CWnd* pParent)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    return rc;
}

class MdiDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(theApp.InitInstance());
        DrainMessages();
    }
    static void TearDownTestSuite()
    {
        std::wstring key = L"Software\\Tavo Frame Tests";
        ::SHDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
    }
    void SetUp() override { ASSERT_NE(theApp.m_pMainWnd, nullptr); }
    void TearDown() override
    {
        // Every test leaves no document behind: nothing asks, nothing is saved.
        CMessageBoxScript boxes;
        for (POSITION pos = theApp.m_pTemplate->GetFirstDocPosition(); pos != nullptr;)
            theApp.m_pTemplate->GetNextDoc(pos)->SetModifiedFlag(FALSE);
        theApp.CloseAllDocuments(FALSE);
        DrainMessages();
        if (theApp.m_pFrame != nullptr)
            theApp.m_pFrame->m_bSwitch = FALSE;
    }
    CDemoMainFrame* Frame() { return theApp.m_pFrame; }
    CDemoDoc* NewDoc()
    {
        Command(Frame(), ID_FILE_NEW);
        CMDIChildWnd* pChild = Frame()->MDIGetActive();
        return pChild != nullptr ? static_cast<CDemoDoc*>(pChild->GetActiveDocument()) : nullptr;
    }
    CTempFolder m_folder;
};

TEST_F(MdiDemo, FrameMenuWithoutDocumentsTemplateMenuWithOne)
{
    HMENU hFrameMenu = ::GetMenu(Frame()->m_hWnd);
    EXPECT_EQ(hFrameMenu, Frame()->GetDefaultMenu());
    EXPECT_EQ(MenuText(hFrameMenu, 0), CString("文件(&F)"));
    EXPECT_EQ(WindowTitle(Frame()), CString("DemoMDI"));

    CDemoDoc* pDoc = NewDoc();
    ASSERT_NE(pDoc, nullptr);
    CMDIChildWnd* pChild = Frame()->MDIGetActive();
    EXPECT_EQ(::GetMenu(Frame()->m_hWnd), theApp.m_pTemplate->m_hMenuShared);
    EXPECT_EQ(pDoc->GetTitle(), CString("Demo1"));
    EXPECT_EQ(WindowTitle(pChild), CString("Demo1"));
    EXPECT_EQ(WindowTitle(Frame()), CString("DemoMDI - Demo1"));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->m_lines[0], CString("新的"));

    // The Window menu lists the child below its commands.
    HMENU hWindow = Frame()->GetWindowMenuPopup(::GetMenu(Frame()->m_hWnd));
    ASSERT_NE(hWindow, nullptr);
    std::vector<CString> items = MenuItems(hWindow);
    ASSERT_GE(items.size(), 6u);
    EXPECT_NE(items.back().Find("Demo1"), -1);
    // Its update pass leaves the child's item alone (it has no handler and needs none).
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hWindow, 3);
    int last = ::GetMenuItemCount(hWindow) - 1;
    EXPECT_FALSE(::GetMenuState(hWindow, (UINT)last, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_FALSE(::GetMenuState(hWindow, ID_WINDOW_CASCADE, MF_BYCOMMAND) & MF_GRAYED);

    Command(Frame(), ID_FILE_CLOSE);
    EXPECT_EQ(Frame()->MDIGetActive(), nullptr);
    EXPECT_EQ(::GetMenu(Frame()->m_hWnd), Frame()->GetDefaultMenu());
    EXPECT_EQ(WindowTitle(Frame()), CString("DemoMDI"));
    EXPECT_EQ(CDemoDoc::s_nAlive, 0);
}

TEST_F(MdiDemo, UpdateHandlersGreyCheckAndEnableMenuItems)
{
    NewDoc();
    HMENU hEdit = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 1);
    Frame()->m_bSwitch = TRUE;
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hEdit, MAKELPARAM(1, FALSE));
    // The document's handler, the frame's check, and a command nobody handles.
    EXPECT_FALSE(::GetMenuState(hEdit, ID_DEMO_STAMP, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_TRUE(::GetMenuState(hEdit, ID_DEMO_CHECK, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(::GetMenuState(hEdit, ID_DEMO_NOHANDLER, MF_BYCOMMAND) & MF_GRAYED);
    // A greyed command sent anyway does not run; an enabled one reaches the document.
    Command(Frame(), ID_DEMO_STAMP);
    CDemoDoc* pDoc = static_cast<CDemoDoc*>(Frame()->MDIGetActive()->GetActiveDocument());
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->m_lines.GetSize(), 2);
}

TEST_F(MdiDemo, WindowCommandsMakeNumberArrangeAndMaximiseChildren)
{
    CDemoDoc* pDoc = NewDoc();
    Command(Frame(), ID_WINDOW_NEW);
    ASSERT_EQ(Children(Frame()).size(), 2u);
    CMDIChildWnd* pSecond = Frame()->MDIGetActive();
    EXPECT_EQ(pSecond->GetActiveDocument(), pDoc);
    EXPECT_EQ(WindowTitle(pSecond), pDoc->GetTitle() + ":2");
    std::vector<CString> titles;
    for (CMDIChildWnd* p : Children(Frame()))
        titles.push_back(WindowTitle(p));
    EXPECT_NE(std::find(titles.begin(), titles.end(), pDoc->GetTitle() + ":1"), titles.end());

    NewDoc();
    ASSERT_EQ(Children(Frame()).size(), 3u);
    Command(Frame(), ID_WINDOW_TILE_HORZ);
    std::vector<CRect> tiled;
    for (CMDIChildWnd* p : Children(Frame()))
        tiled.push_back(RectIn(p, CWnd::FromHandle(Frame()->m_hWndMDIClient)));
    CRect client;
    ::GetClientRect(Frame()->m_hWndMDIClient, &client);
    for (const CRect& rc : tiled) // tiles share the whole width and do not overlap
        EXPECT_EQ(rc.Width(), client.Width());
    EXPECT_NE(tiled[0].top, tiled[1].top);

    Command(Frame(), ID_WINDOW_CASCADE);
    std::vector<CRect> cascaded;
    for (CMDIChildWnd* p : Children(Frame()))
        cascaded.push_back(RectIn(p, CWnd::FromHandle(Frame()->m_hWndMDIClient)));
    EXPECT_NE(cascaded[0].TopLeft(), cascaded[1].TopLeft());
    EXPECT_NE(cascaded[0], tiled[0]);

    // A maximised child keeps the next one maximised; the frame's caption then names no document.
    BOOL bMax = FALSE;
    Frame()->MDIMaximize(Frame()->MDIGetActive());
    Frame()->MDIGetActive(&bMax);
    EXPECT_TRUE(bMax);
    NewDoc();
    CMDIChildWnd* pNewest = Frame()->MDIGetActive(&bMax);
    EXPECT_TRUE(bMax);
    EXPECT_TRUE(pNewest->IsZoomed());
    Frame()->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(WindowTitle(Frame()).Find("Demo3"), -1);
}

// The preview of a child's view takes the main frame's place of the MDI client and gives
// it back.
TEST_F(MdiDemo, PrintPreviewTakesTheClientsPlaceAndGivesItBack)
{
    ASSERT_NE(NewDoc(), nullptr);
    CMDIChildWnd* pChild = Frame()->MDIGetActive();
    CView* pView = pChild->GetActiveView();
    HWND hClient = Frame()->m_hWndMDIClient;
    BOOL bToolBar = Frame()->m_wndToolBar.IsVisible();
    HMENU hMenu = ::GetMenu(Frame()->m_hWnd);
    Command(Frame(), ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(Frame());
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->GetPrintView(), pView);
    EXPECT_FALSE(::IsWindowVisible(hClient));
    EXPECT_EQ(Frame()->GetDlgItem(AFX_IDW_PANE_FIRST), pPreview);
    EXPECT_FALSE(Frame()->m_wndToolBar.IsVisible());
    EXPECT_TRUE(pPreview->HasPage(2));
    EXPECT_FALSE(pPreview->HasPage(3));
    pPreview->SendMessage(WM_KEYDOWN, VK_ESCAPE, 0); // Esc closes it
    EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
    EXPECT_TRUE(::IsWindowVisible(hClient));
    EXPECT_EQ(::GetDlgCtrlID(hClient), AFX_IDW_PANE_FIRST);
    EXPECT_EQ(Frame()->m_wndToolBar.IsVisible(), bToolBar);
    EXPECT_EQ(::GetMenu(Frame()->m_hWnd), hMenu); // the document's menu, as it was
    EXPECT_EQ(Frame()->MDIGetActive(), pChild);
}

TEST_F(MdiDemo, SaveAsWritesTheFileRetitlesAndRemembersIt)
{
    CDemoDoc* pDoc = NewDoc();
    Command(Frame(), ID_DEMO_STAMP);
    CString path = m_folder / "第一.tvd";
    AfxSetDialogTestHook(AfxTestFileAnswer(m_folder / "第一")); // the template's extension is added
    Command(Frame(), ID_FILE_SAVE_AS);
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetTitle(), CString("第一.tvd"));
    EXPECT_EQ(WindowTitle(Frame()->MDIGetActive()), CString("第一.tvd"));
    EXPECT_EQ(AfxTestReadFile(path), DemoFileBytes({"新的", "章"}));
    ASSERT_NE(theApp.m_pRecentFileList, nullptr);
    EXPECT_EQ((*theApp.m_pRecentFileList)[0], path);

    // The recent-file item of the File menu names it.
    HMENU hFile = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 0);
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, 0);
    CString item, shown;
    CMenu::FromHandle(hFile)->GetMenuString(ID_FILE_MRU_FILE1, item, MF_BYCOMMAND);
    ASSERT_TRUE(theApp.m_pRecentFileList->GetDisplayName(shown, 0));
    EXPECT_EQ(item, "&1 " + shown);
    EXPECT_NE(shown.Find("第一.tvd"), -1);
    EXPECT_FALSE(::GetMenuState(hFile, ID_FILE_MRU_FILE1, MF_BYCOMMAND) & MF_GRAYED);

    // Opening it again brings its window forward instead of a second copy.
    int before = (int)Children(Frame()).size();
    Command(Frame(), ID_FILE_MRU_FILE1);
    EXPECT_EQ((int)Children(Frame()).size(), before);
    EXPECT_EQ(Frame()->MDIGetActive()->GetActiveDocument(), pDoc);
}

struct CloseCase {
    const char* name;
    int answer;
    bool saveName; // the save dialog gets a name
    bool closed;
    bool written;
};

const CloseCase kCloseCases[] = {
    {"cancel keeps the window", IDCANCEL, false, false, false},
    {"no closes without saving", IDNO, false, true, false},
    {"yes saves, then closes", IDYES, true, true, true},
    {"yes but no name keeps the window", IDYES, false, false, false},
};

TEST_F(MdiDemo, ClosingAModifiedDocumentAsksAndHonoursTheAnswer)
{
    for (const CloseCase& c : kCloseCases) {
        CDemoDoc* pDoc = NewDoc();
        Command(Frame(), ID_DEMO_STAMP);
        CString path = m_folder / "close.tvd";
        AfxDeleteFile(path);
        CString question = "Save changes to " + pDoc->GetTitle() + "?";
        CMessageBoxScript boxes;
        boxes.Answer(c.answer);
        AfxSetDialogTestHook(AfxTestFileAnswer(c.saveName ? (LPCTSTR)path : nullptr));
        Frame()->MDIGetActive()->SendMessage(WM_CLOSE);
        AfxSetDialogTestHook(nullptr);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].text, question) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].type & MB_TYPEMASK, (UINT)MB_YESNOCANCEL) << c.name;
        EXPECT_EQ(Frame()->MDIGetActive() == nullptr, c.closed) << c.name;
        EXPECT_EQ(AfxFileExists(path) != FALSE, c.written) << c.name;
        if (!c.closed) {
            EXPECT_TRUE(pDoc->IsModified()) << c.name;
            pDoc->SetModifiedFlag(FALSE);
            Command(Frame(), ID_FILE_CLOSE);
        }
    }
    EXPECT_EQ(CDemoDoc::s_nAlive, 0);
}

TEST_F(MdiDemo, FailedSaveLeavesTheOldFileAndTheDocumentModified)
{
    CString path = m_folder / "keep.tvd";
    std::string old = DemoFileBytes({"旧的"});
    ASSERT_TRUE(AfxTestWriteFile(path, old));
    CDemoDoc* pDoc = static_cast<CDemoDoc*>(theApp.OpenDocumentFile(path));
    ASSERT_NE(pDoc, nullptr);
    Command(Frame(), ID_DEMO_STAMP);
    CMessageBoxScript boxes;
    CDemoDoc::s_bFailNextStore = TRUE;
    Command(Frame(), ID_FILE_SAVE);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("Disk full"), -1);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_EQ(AfxTestReadFile(path), old);
    // Nothing of the attempt is left beside it.
    CFileFind ff;
    int files = 0;
    for (BOOL more = ff.FindFile(m_folder / "*"); more;) {
        more = ff.FindNextFile();
        files += ff.IsDots() ? 0 : 1;
    }
    EXPECT_EQ(files, 1);

    // A save into a folder that is not there fails the same way.
    boxes.Clear();
    CString nowhere = m_folder / "nowhere\\x.tvd";
    EXPECT_FALSE(pDoc->DoSave(nowhere));
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_TRUE(pDoc->IsModified());
    EXPECT_EQ(pDoc->GetPathName(), path);
}

TEST_F(MdiDemo, FailedOpenTellsAndLeavesTheOpenDocuments)
{
    CDemoDoc* pDoc = NewDoc();
    Command(Frame(), ID_DEMO_STAMP);
    CString damaged = m_folder / "damaged.tvd";
    std::string good = DemoFileBytes({"一", "二"});
    ASSERT_TRUE(AfxTestWriteFile(damaged, good.substr(0, good.size() - 2)));
    struct {
        CString path;
        const char* text;
    } cases[] = {{m_folder / "missing.tvd", "was not found"}, {damaged, "Unexpected end of file"}};
    for (auto& c : cases) {
        CMessageBoxScript boxes;
        EXPECT_EQ(theApp.OpenDocumentFile(c.path), nullptr);
        ASSERT_EQ(boxes.Boxes().size(), 1u) << c.text;
        EXPECT_NE(boxes.Boxes()[0].text.Find(c.text), -1) << (LPCTSTR)boxes.Boxes()[0].text;
        EXPECT_EQ(Children(Frame()).size(), 1u);
        EXPECT_EQ(Frame()->MDIGetActive()->GetActiveDocument(), pDoc);
        EXPECT_TRUE(pDoc->IsModified());
        EXPECT_EQ(pDoc->m_lines.GetSize(), 2);
    }
    EXPECT_EQ(CDemoDoc::s_nAlive, 1);
}

TEST_F(MdiDemo, TheTemplatesAcceleratorsWorkWhileAChildIsActive)
{
    auto pressF5 = [] {
        DrainMessages();
        ::PostMessageW(theApp.m_pFrame->m_hWnd, WM_KEYDOWN, VK_F5, 1);
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!theApp.PreTranslateMessage(&msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
        }
    };
    pressF5();
    EXPECT_EQ(Frame()->m_nFlags, 0); // the frame's own table has no F5
    NewDoc();
    pressF5();
    EXPECT_EQ(Frame()->m_nFlags, 1);
}

TEST_F(MdiDemo, DroppedFilesOpenAsDocuments)
{
    CString a = m_folder / "甲.tvd", b = m_folder / "乙.tvd";
    ASSERT_TRUE(AfxTestWriteFile(a, DemoFileBytes({"甲"})));
    ASSERT_TRUE(AfxTestWriteFile(b, DemoFileBytes({"乙"})));
    std::wstring names = AfxGbkToWide(a) + L'\0' + AfxGbkToWide(b) + L'\0' + L'\0';
    HGLOBAL hDrop = ::GlobalAlloc(GHND, sizeof(DROPFILES) + names.size() * sizeof(wchar_t));
    DROPFILES* p = static_cast<DROPFILES*>(::GlobalLock(hDrop));
    p->pFiles = sizeof(DROPFILES);
    p->fWide = TRUE;
    memcpy(p + 1, names.data(), names.size() * sizeof(wchar_t));
    ::GlobalUnlock(hDrop);
    Frame()->SendMessage(WM_DROPFILES, (WPARAM)hDrop); // the frame frees the block
    ASSERT_EQ(Children(Frame()).size(), 2u);
    EXPECT_EQ(static_cast<CDemoDoc*>(Frame()->MDIGetActive()->GetActiveDocument())->m_lines[0], CString("乙"));
}

TEST_F(MdiDemo, ScrollViewScrollsAndDrawsAtTheScrolledOrigin)
{
    NewDoc();
    CMDIChildWnd* pChild = Frame()->MDIGetActive();
    pChild->MoveWindow(0, 0, 400, 300);
    CDemoScrollView* pView = static_cast<CDemoScrollView*>(pChild->GetActiveView());
    ASSERT_NE(pView, nullptr);
    CRect client;
    pView->GetClientRect(&client);
    EXPECT_EQ(pView->GetTotalSize(), CSize(2000, 1500));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 0));

    pView->SendMessage(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 15)); // a tenth of a tenth
    pView->SendMessage(WM_VSCROLL, SB_PAGEDOWN);
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(0, 165));
    pView->SendMessage(WM_HSCROLL, SB_BOTTOM);
    EXPECT_EQ(pView->GetScrollPosition().x, 2000 - client.Width());
    pView->SendMessage(WM_VSCROLL, SB_TOP);
    EXPECT_EQ(pView->GetScrollPosition().y, 0);

    pView->ScrollToPosition(CPoint(100000, 40));
    EXPECT_EQ(pView->GetScrollPosition(), CPoint(2000 - client.Width(), 40));
    pView->Invalidate();
    pView->UpdateWindow();
    EXPECT_EQ(pView->m_ptOrigin, CPoint(client.Width() - 2000, -40));

    // A document change reaches the view.
    int updates = pView->m_nUpdates;
    Command(Frame(), ID_DEMO_STAMP);
    EXPECT_EQ(pView->m_nUpdates, updates + 1);
}

TEST_F(MdiDemo, MdiClientPaintsTheProgramsBackground)
{
    Frame()->m_wndClient.m_nErases = 0;
    ::RedrawWindow(Frame()->m_hWndMDIClient, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    EXPECT_GT(Frame()->m_wndClient.m_nErases, 0);
}

// Opening a document raises the frame; the floating bars it owns must still show over it on
// the screen, not only in the window list.
TEST_F(MdiDemo, FloatingBarsStayOverTheFrameOnTheScreenWhenItIsRaised)
{
    CToolBar& box = Frame()->m_wndToolBox;
    Frame()->ShowControlBar(&box, TRUE, FALSE);
    ASSERT_TRUE(box.IsFloating());
    ASSERT_NE(NewDoc(), nullptr);
    DrainMessages();
    CRect rcBox = ClientRectOnScreen(box.m_hWnd);
    const CPoint pt(rcBox.left + 1, rcBox.top + 1);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    CScreenShot shot;
    const BOOL bShown = shot.CaptureUntil(
        Frame()->m_hWnd,
        [&](const CScreenShot& s) {
            DrainMessages();
            return s.At(pt) == face;
        },
        8000);
    EXPECT_TRUE(bShown) << std::hex << "colour 0x" << shot.At(pt) << " at the toolbox, button face 0x" << face << "; "
                        << (LPCSTR)shot.Report(rcBox, _T("mdi-floating-bar"));
}

TEST_F(MdiDemo, ToolbarDocksFloatsAndShowsWithTheViewCommand)
{
    CToolBar& bar = Frame()->m_wndToolBar;
    CRect client;
    Frame()->GetClientRect(&client);
    CRect rcBar = RectIn(&bar, Frame());
    EXPECT_EQ(rcBar.TopLeft(), CPoint(0, 0));
    EXPECT_EQ(rcBar.Width(), client.Width());
    CRect rcClient = RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame());
    EXPECT_GE(rcClient.top, rcBar.bottom);

    // Hidden by the View command, with the menu item unchecked; the client moves up.
    Command(Frame(), ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bar.IsVisible());
    CRect rcClientHidden = RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame());
    EXPECT_EQ(rcClientHidden.top, rcClient.top - rcBar.Height());
    HMENU hView = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 1);
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hView, 1);
    EXPECT_FALSE(::GetMenuState(hView, ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);
    Command(Frame(), ID_VIEW_TOOLBAR);
    EXPECT_TRUE(bar.IsVisible());
    Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hView, 1);
    EXPECT_TRUE(::GetMenuState(hView, ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED);

    // Floated at a screen point, then docked back at the bottom.
    Frame()->FloatControlBar(&bar, CPoint(250, 420));
    ASSERT_TRUE(bar.IsFloating());
    CFrameWnd* pMini = bar.GetParentFrame();
    CRect rcMini;
    pMini->GetWindowRect(&rcMini);
    EXPECT_EQ(rcMini.TopLeft(), CPoint(250, 420));
    EXPECT_EQ(RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame()).top, rcClientHidden.top);
    Command(&bar, ID_DEMO_CHECK); // its commands still reach the main frame
    EXPECT_TRUE(Frame()->m_bSwitch);
    Frame()->DockControlBar(&bar, AFX_IDW_DOCKBAR_BOTTOM);
    EXPECT_FALSE(bar.IsFloating());
    EXPECT_EQ(bar.GetParent()->m_hWnd, Frame()->m_hWnd);
    CRect rcStatus = RectIn(&Frame()->m_wndStatusBar, Frame());
    EXPECT_EQ(RectIn(&bar, Frame()).bottom, rcStatus.top);
    Frame()->DockControlBar(&bar, AFX_IDW_DOCKBAR_TOP);
}

// A flat toolbar is transparent; its erase must not fall through to the frame, which leaves
// erasing to its view (the bar showed black).
TEST_F(MdiDemo, BarsEraseWithTheButtonFace)
{
    CToolBar& bar = Frame()->m_wndToolBar;
    CRect rc;
    bar.GetClientRect(&rc);
    HDC screen = ::GetDC(nullptr);
    HDC mem = ::CreateCompatibleDC(screen);
    HBITMAP bmp = ::CreateCompatibleBitmap(screen, rc.Width(), rc.Height());
    HGDIOBJ old = ::SelectObject(mem, bmp);
    ::PatBlt(mem, 0, 0, rc.Width(), rc.Height(), BLACKNESS);
    EXPECT_TRUE(bar.SendMessage(WM_ERASEBKGND, (WPARAM)mem));
    EXPECT_EQ(::GetPixel(mem, rc.Width() - 2, rc.Height() / 2), ::GetSysColor(COLOR_BTNFACE));
    ::SelectObject(mem, old);
    ::DeleteObject(bmp);
    ::DeleteDC(mem);
    ::ReleaseDC(nullptr, screen);
}

TEST_F(MdiDemo, ToolboxFloatsInColumnsAndSendsItsTools)
{
    CToolBar& box = Frame()->m_wndToolBox;
    ASSERT_TRUE(box.IsFloating());
    CFrameWnd* pMini = box.GetParentFrame();
    CRect rcMini;
    pMini->GetWindowRect(&rcMini);
    EXPECT_EQ(rcMini.TopLeft(), CPoint(600, 300));
    EXPECT_EQ(WindowTitle(pMini), CString("工具箱"));
    // Six tools in three columns: two rows of buttons.
    CRect first, last;
    box.GetItemRect(0, &first);
    box.GetItemRect(5, &last);
    EXPECT_EQ(last.left, first.left + 2 * first.Width());
    EXPECT_EQ(last.top, first.top + first.Height());
    CRect client;
    box.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 3 * first.Width());
    EXPECT_EQ(client.Height(), 2 * first.Height());

    // Four columns: the last row holds two.
    for (int i = 0; i < box.GetCount(); ++i) {
        UINT style = box.GetButtonStyle(i) & ~TBBS_WRAPPED;
        box.SetButtonStyle(i, (i + 1) % 4 == 0 ? style | TBBS_WRAPPED : style);
    }
    box.GetParentFrame()->RecalcLayout();
    box.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 4 * first.Width());
    EXPECT_EQ(client.Height(), 2 * first.Height());

    box.SendMessage(WM_COMMAND, MAKEWPARAM(ID_DEMO_TOOL1 + 2, BN_CLICKED), (LPARAM)box.m_hWnd);
    EXPECT_EQ(Frame()->m_nLastTool, (UINT)ID_DEMO_TOOL1 + 2);

    // Its caption's close box hides it; the frame's layout does not change.
    pMini->SendMessage(WM_CLOSE);
    EXPECT_FALSE(box.IsVisible());
    EXPECT_FALSE(pMini->IsWindowVisible());
    Frame()->ShowControlBar(&box, TRUE, FALSE);
    EXPECT_TRUE(pMini->IsWindowVisible());
}

TEST_F(MdiDemo, ButtonsFollowTheUpdateHandlersInIdleTime)
{
    CToolBar& bar = Frame()->m_wndToolBar;
    auto enabled = [&](UINT nID) { return bar.SendMessage(TB_ISBUTTONENABLED, nID) != 0; };
    auto checked = [&](UINT nID) { return bar.SendMessage(TB_ISBUTTONCHECKED, nID) != 0; };
    theApp.OnIdle(0);
    EXPECT_TRUE(enabled(ID_FILE_NEW));    // the application's
    EXPECT_FALSE(enabled(ID_FILE_SAVE));  // no document, no handler
    EXPECT_FALSE(enabled(ID_DEMO_STAMP)); // likewise
    EXPECT_FALSE(enabled(ID_DEMO_NOHANDLER));
    EXPECT_FALSE(checked(ID_DEMO_CHECK));
    NewDoc();
    Frame()->m_bSwitch = TRUE;
    theApp.OnIdle(0);
    EXPECT_TRUE(enabled(ID_FILE_SAVE));
    EXPECT_TRUE(enabled(ID_DEMO_STAMP));
    EXPECT_FALSE(enabled(ID_DEMO_NOHANDLER));
    EXPECT_TRUE(checked(ID_DEMO_CHECK));
    // Floating bars hear about idle time through their frame.
    EXPECT_TRUE(Frame()->m_wndToolBox.SendMessage(TB_ISBUTTONENABLED, ID_DEMO_TOOL1) != 0);
    // The dialog bar: a button of the frame's, one of its own, one of nobody's.
    EXPECT_TRUE(Frame()->m_wndDlgBar.GetDlgItem(IDC_BAR_FRAME)->IsWindowEnabled());
    EXPECT_TRUE(Frame()->m_wndDlgBar.GetDlgItem(IDC_BAR_OWN)->IsWindowEnabled());
    EXPECT_FALSE(Frame()->m_wndDlgBar.GetDlgItem(IDC_BAR_NONE)->IsWindowEnabled());
}

TEST_F(MdiDemo, StatusBarShowsPromptsAndIndicators)
{
    DrainMessages();
    CStatusBar& status = Frame()->m_wndStatusBar;
    EXPECT_EQ(status.GetPaneText(0), CString("Ready"));

    // Fly-by over a toolbar button: its prompt (the program's), then the idle text again.
    CToolBar& bar = Frame()->m_wndToolBar;
    CRect rc;
    bar.GetItemRect(bar.CommandToIndex(ID_FILE_NEW), &rc);
    bar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y));
    EXPECT_EQ(status.GetPaneText(0), CString("Make a new demo"));
    bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(status.GetPaneText(0), CString("Ready"));
    // Menu items tell theirs; the library's own prompt where the program has none.
    Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(ID_FILE_OPEN, MF_STRING), (LPARAM)::GetMenu(Frame()->m_hWnd));
    EXPECT_EQ(status.GetPaneText(0), CString("Open an existing document"));
    Frame()->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_EQ(status.GetPaneText(0), CString("Ready"));

    // Indicators show while their key is on.
    BYTE keys[256];
    ::GetKeyboardState(keys);
    BYTE saved = keys[VK_CAPITAL];
    keys[VK_CAPITAL] = 1;
    ::SetKeyboardState(keys);
    theApp.OnIdle(0);
    wchar_t text[32] = {};
    status.SendMessage(SB_GETTEXTW, 1, (LPARAM)text);
    EXPECT_EQ(std::wstring(text), L"CAP");
    keys[VK_CAPITAL] = 0;
    ::SetKeyboardState(keys);
    theApp.OnIdle(0);
    status.SendMessage(SB_GETTEXTW, 1, (LPARAM)text);
    EXPECT_EQ(std::wstring(text), L"");
    keys[VK_CAPITAL] = saved;
    ::SetKeyboardState(keys);

    // The progress control lies over the last pane.
    CRect pane, progress;
    status.GetItemRect(4, &pane);
    Frame()->m_wndProgress.GetWindowRect(&progress);
    status.ScreenToClient(&progress);
    EXPECT_EQ(progress, pane);
    EXPECT_GT(pane.Width(), 0);
}

TEST_F(MdiDemo, TooltipsComeFromTheSecondPartOfThePrompt)
{
    CToolBar& bar = Frame()->m_wndToolBar;
    struct {
        UINT nID;
        const wchar_t* tip;
    } cases[] = {{ID_FILE_NEW, L"New demo"}, {ID_FILE_SAVE, L"Save"}, {ID_DEMO_STAMP, L"Stamp"},
                 {ID_DEMO_NOHANDLER, L""}};
    for (auto& c : cases) {
        NMTTDISPINFOW info = {};
        info.hdr.hwndFrom = (HWND)bar.SendMessage(TB_GETTOOLTIPS);
        info.hdr.idFrom = c.nID;
        info.hdr.code = TTN_GETDISPINFOW;
        bar.SendMessage(WM_NOTIFY, c.nID, (LPARAM)&info);
        EXPECT_EQ(std::wstring(info.lpszText ? info.lpszText : L"?"), c.tip) << c.nID;
    }
}

TEST_F(MdiDemo, RebarHoldsItsBandsAndRoutesTheDialogBarsButtons)
{
    CReBar& rebar = Frame()->m_wndReBar;
    CDemoBar& dlgBar = Frame()->m_wndDlgBar;
    EXPECT_EQ(rebar.GetBandCount(), 2);
    EXPECT_EQ(rebar.FindBand(&dlgBar), 1);
    EXPECT_EQ(dlgBar.GetParent()->m_hWnd, rebar.m_hWnd);
    CRect rcRebar = RectIn(&rebar, Frame());
    EXPECT_GE(rcRebar.Height(), dlgBar.m_sizeDefault.cy);
    // Along the top with the toolbar, side by side with nothing over the client area.
    CRect rcToolBar = RectIn(&Frame()->m_wndToolBar, Frame()), overlap;
    EXPECT_FALSE(overlap.IntersectRect(&rcRebar, &rcToolBar));
    EXPECT_LE(rcRebar.bottom, RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame()).top);

    CWnd* pFrameButton = dlgBar.GetDlgItem(IDC_BAR_FRAME);
    CWnd* pOwnButton = dlgBar.GetDlgItem(IDC_BAR_OWN);
    dlgBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_FRAME, BN_CLICKED), (LPARAM)pFrameButton->m_hWnd);
    dlgBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_OWN, BN_CLICKED), (LPARAM)pOwnButton->m_hWnd);
    EXPECT_EQ(Frame()->m_nBarFrameClicks, 1);
    EXPECT_EQ(dlgBar.m_nOwnClicks, 1);

    // The band of a bar hidden with its View command goes, and the client area grows.
    CRect rcClient = RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame());
    Frame()->ShowControlBar(&Frame()->m_wndGridBar, FALSE, FALSE);
    Frame()->ShowControlBar(&dlgBar, FALSE, FALSE);
    DrainMessages();
    EXPECT_FALSE(dlgBar.IsVisible());
    EXPECT_LT(RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame()).top, rcClient.top);
    Frame()->ShowControlBar(&Frame()->m_wndGridBar, TRUE, FALSE);
    Frame()->ShowControlBar(&dlgBar, TRUE, FALSE);
    DrainMessages();
    EXPECT_EQ(RectIn(CWnd::FromHandle(Frame()->m_hWndMDIClient), Frame()).top, rcClient.top);
}

// A child frame that cannot be made, after its view joined the document.
class CFailingChild : public CMDIChildWnd {
    DECLARE_DYNCREATE(CFailingChild)
public:
    static int s_nAlive;
    CFailingChild() { ++s_nAlive; }
    ~CFailingChild() override { --s_nAlive; }
    BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override
    {
        CMDIChildWnd::OnCreateClient(lpcs, pContext);
        return FALSE;
    }
};
IMPLEMENT_DYNCREATE(CFailingChild, CMDIChildWnd)
int CFailingChild::s_nAlive = 0;

TEST_F(MdiDemo, AFrameThatCannotBeMadeLeavesNothingBehind)
{
    CMultiDocTemplate failing(IDR_DEMOTYPE, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CFailingChild),
                              RUNTIME_CLASS(CDemoScrollView));
    failing.LoadTemplate();
    CMessageBoxScript boxes;
    EXPECT_EQ(failing.OpenDocumentFile(nullptr), nullptr);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Failed to create empty document."));
    EXPECT_EQ(CFailingChild::s_nAlive, 0); // it deleted itself
    EXPECT_EQ(CDemoDoc::s_nAlive, 0);
    EXPECT_TRUE(Children(Frame()).empty());
    EXPECT_EQ(failing.GetFirstDocPosition(), nullptr);
}

// Counts the children the MDI client still has when it is destroyed.
class CClientWatch : public CWnd {
public:
    int m_nChildrenAtDestroy = -1;

protected:
    afx_msg void OnDestroy()
    {
        m_nChildrenAtDestroy = 0;
        for (HWND h = ::GetWindow(m_hWnd, GW_CHILD); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
            ++m_nChildrenAtDestroy;
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CClientWatch, CWnd)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

// A frame destroyed with children open: the client must not outlive its list of them (under
// Wine the children's own destruction then renumbered unrelated windows).
TEST_F(MdiDemo, AFrameDestroyedWithChildrenOpenClosesThemBeforeItsClient)
{
    CMDIFrameWnd* pFrame = new CMDIFrameWnd;
    ASSERT_TRUE(pFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW));
    static CClientWatch watch;
    ASSERT_TRUE(watch.SubclassWindow(pFrame->m_hWndMDIClient));
    HWND hChildren[3] = {};
    for (HWND& h : hChildren) {
        CMDIChildWnd* pChild = new CMDIChildWnd;
        ASSERT_TRUE(pChild->Create(nullptr, "child", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                                   pFrame));
        pChild->ShowWindow(SW_SHOW);
        h = pChild->m_hWnd;
    }
    DrainMessages();
    ::DestroyWindow(pFrame->m_hWnd); // the object goes with its window
    EXPECT_EQ(watch.m_nChildrenAtDestroy, 0);
    for (HWND h : hChildren)
        EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(watch.m_hWnd, nullptr);
    EXPECT_EQ(theApp.m_pMainWnd, Frame()); // the program's own frame is untouched
    DrainMessages();
}

TEST_F(MdiDemo, ToolbarResourceIsWhatTheBuildWasAskedFor)
{
    HRSRC hRes = ::FindResourceW(nullptr, MAKEINTRESOURCEW(IDR_TOOLBOX), MAKEINTRESOURCEW(tbres::kResourceType));
    ASSERT_NE(hRes, nullptr);
    const uint8_t* p = static_cast<const uint8_t*>(::LockResource(::LoadResource(nullptr, hRes)));
    std::vector<uint8_t> bytes(p, p + ::SizeofResource(nullptr, hRes));
    EXPECT_EQ(bytes, tbres::Build(16, 15, {ID_DEMO_TOOL1, 32781, 32782, 32783, 32784, ID_DEMO_TOOL6}));
    CToolBar& bar = Frame()->m_wndToolBar;
    EXPECT_EQ(bar.GetCount(), 7);
    EXPECT_EQ(bar.GetItemID(3), (UINT)ID_SEPARATOR);
    EXPECT_EQ(bar.GetItemID(4), (UINT)ID_DEMO_STAMP);
    EXPECT_EQ(bar.m_sizeImage, CSize(16, 15));
    EXPECT_EQ(bar.m_sizeButton, CSize(23, 22));
    CRect rc;
    bar.GetItemRect(0, &rc);
    EXPECT_EQ(rc.Size(), CSize(23, 22));
    // Buttons keep their place and image when their style changes.
    UINT nID, nStyle;
    int iImage;
    bar.GetButtonInfo(5, nID, nStyle, iImage);
    EXPECT_EQ(nID, (UINT)ID_DEMO_CHECK);
    EXPECT_EQ(iImage, 4);
    bar.SetButtonStyle(5, TBBS_CHECKBOX);
    bar.GetButtonInfo(5, nID, nStyle, iImage);
    EXPECT_EQ(nID, (UINT)ID_DEMO_CHECK);
    EXPECT_EQ(nStyle, (UINT)TBBS_CHECKBOX);
    EXPECT_EQ(iImage, 4);
    bar.SetButtonStyle(5, TBBS_BUTTON);
    EXPECT_FALSE(bar.LoadToolBar(999)); // no such resource
}

// Last: the program ends the way a user ends it.
TEST_F(MdiDemo, ExitAsksForEachModifiedDocumentAndEndsTheProgram)
{
    NewDoc();
    Command(Frame(), ID_DEMO_STAMP);
    NewDoc();
    Command(Frame(), ID_DEMO_STAMP);
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        Command(Frame(), ID_APP_EXIT);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_NE(theApp.m_pMainWnd, nullptr);
        EXPECT_EQ(Children(Frame()).size(), 2u);
    }
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    boxes.Answer(IDNO);
    Command(Frame(), ID_APP_EXIT);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(CDemoDoc::s_nAlive, 0);
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    theApp.m_pFrame = nullptr;
}

} // namespace
