// A single-document demo program of the class library, driven through its windows: one
// document reused for New and Open, a static splitter with a tree and a list view, a
// toolbar, a dialog bar along the bottom, the command line, the shell registration, the
// recent files and the common dialogs.
#include "DemoDoc.h"
#include "WindowTestUtil.h"
#include "testing/fwtesting.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <stdexcept>
#include <vector>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM};

// The left pane: a view that holds a tree control, as the style browser does.
class CDemoTreeView : public CView {
    DECLARE_DYNCREATE(CDemoTreeView)
public:
    CTreeCtrl m_tree;
    int m_nInitialUpdates = 0;
    void OnDraw(CDC*) override {}
    void OnInitialUpdate() override
    {
        ++m_nInitialUpdates;
        CView::OnInitialUpdate();
    }
    void OnUpdate(CView*, LPARAM, CObject*) override
    {
        m_tree.DeleteAllItems();
        CDemoDoc* pDoc = static_cast<CDemoDoc*>(GetDocument());
        HTREEITEM hRoot = m_tree.InsertItem("文档");
        for (INT_PTR i = 0; pDoc != nullptr && i < pDoc->m_lines.GetSize(); ++i)
            m_tree.InsertItem(pDoc->m_lines[i], hRoot);
    }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CView::OnCreate(lpcs) == -1)
            return -1;
        return m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, CRect(0, 0, 10, 10), this, 1) ? 0 : -1;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        CView::OnSize(nType, cx, cy);
        if (m_tree.m_hWnd != nullptr)
            m_tree.MoveWindow(0, 0, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoTreeView, CView)
BEGIN_MESSAGE_MAP(CDemoTreeView, CView)
    ON_WM_CREATE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

// The right pane: a list view in report style; its clicks come back reflected.
class CDemoListView : public CListView {
    DECLARE_DYNCREATE(CDemoListView)
public:
    int m_nClicks = 0;
    void OnInitialUpdate() override
    {
        if (!m_bColumns) {
            GetListCtrl().ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
            GetListCtrl().InsertColumn(0, " 名称", LVCFMT_LEFT, 100);
            m_bColumns = true;
        }
        CListView::OnInitialUpdate();
    }
    void OnUpdate(CView*, LPARAM, CObject*) override
    {
        GetListCtrl().DeleteAllItems();
        CDemoDoc* pDoc = static_cast<CDemoDoc*>(GetDocument());
        for (INT_PTR i = 0; pDoc != nullptr && i < pDoc->m_lines.GetSize(); ++i)
            GetListCtrl().InsertItem((int)i, pDoc->m_lines[i]);
    }

protected:
    bool m_bColumns = false;
    afx_msg void OnClick(NMHDR*, LRESULT* pResult)
    {
        ++m_nClicks;
        *pResult = 0;
    }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CDemoListView, CListView)
BEGIN_MESSAGE_MAP(CDemoListView, CListView)
    ON_NOTIFY_REFLECT(NM_CLICK, OnClick)
END_MESSAGE_MAP()

class CSdiMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CSdiMainFrame)
public:
    CSplitterWnd m_wndSplitter;
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    CDemoBar m_wndDlgBar;
    int m_nBarFrameClicks = 0;

protected:
    BOOL OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) override
    {
        if (!m_wndSplitter.CreateStatic(this, 1, 2) ||
            !m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CDemoTreeView), CSize(200, 100), pContext) ||
            !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CDemoListView), CSize(100, 100), pContext)) {
            m_wndSplitter.DestroyWindow();
            return FALSE;
        }
        return TRUE;
    }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        if (CFrameWnd::OnCreate(lpcs) == -1)
            return -1;
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY) ||
            !m_wndToolBar.LoadToolBar(IDR_SDIFRAME))
            return -1;
        if (!m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(kIndicators, sizeof(kIndicators) / sizeof(kIndicators[0])))
            return -1;
        if (!m_wndDlgBar.Create(this, IDD_DEMOBAR, CBRS_BOTTOM | WS_VISIBLE, AFX_IDW_DIALOGBAR))
            return -1;
        EnableDocking(CBRS_ALIGN_ANY);
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        return 0;
    }
    afx_msg void OnBarFrame() { ++m_nBarFrameClicks; }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CSdiMainFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CSdiMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_BN_CLICKED(IDC_BAR_FRAME, OnBarFrame)
END_MESSAGE_MAP()

class CDemoSdiApp : public CWinApp {
public:
    CSingleDocTemplate* m_pTemplate = nullptr;

    BOOL InitInstance() override
    {
        SetRegistryKey("Tavo Frame Tests");
        LoadStdProfileSettings(4);
        m_pTemplate = new CSingleDocTemplate(IDR_SDIFRAME, RUNTIME_CLASS(CDemoDoc), RUNTIME_CLASS(CSdiMainFrame),
                                             RUNTIME_CLASS(CDemoTreeView));
        AddDocTemplate(m_pTemplate);
        CCommandLineInfo cmdInfo;
        ParseCommandLine(cmdInfo);
        if (!ProcessShellCommand(cmdInfo))
            return FALSE;
        m_pMainWnd->SetWindowPos(nullptr, 0, 0, 800, 600, SWP_NOZORDER);
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->UpdateWindow();
        return TRUE;
    }

protected:
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CDemoSdiApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CDemoSdiApp theApp;

void Command(UINT nID) { theApp.m_pMainWnd->SendMessage(WM_COMMAND, nID); }

class SdiDemo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_TRUE(theApp.InitInstance());
        DrainMessages();
    }
    static void TearDownTestSuite() { ::SHDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Tavo Frame Tests"); }
    void SetUp() override
    {
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
        CMessageBoxScript boxes;
        Doc()->SetModifiedFlag(FALSE);
        Command(ID_FILE_NEW); // each test starts on a new document
    }
    CSdiMainFrame* Frame() { return static_cast<CSdiMainFrame*>(theApp.m_pMainWnd); }
    CDemoDoc* Doc() { return static_cast<CDemoDoc*>(Frame()->GetActiveDocument()); }
    CString SavedFile(LPCTSTR name, std::initializer_list<const char*> lines)
    {
        CString path = m_folder / name;
        EXPECT_TRUE(AfxTestWriteFile(path, DemoFileBytes(lines)));
        return path;
    }
    CTempFolder m_folder;
};

TEST_F(SdiDemo, StartsWithANewDocumentShownInBothPanes)
{
    CDemoDoc* pDoc = Doc();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_EQ(pDoc->GetTitle(), CString("Untitled"));
    EXPECT_EQ(WindowTitle(Frame()), CString("Untitled - DemoSDI"));
    CSplitterWnd& split = Frame()->m_wndSplitter;
    ASSERT_EQ(split.GetColumnCount(), 2);
    CDemoTreeView* pTree = DYNAMIC_DOWNCAST(CDemoTreeView, split.GetPane(0, 0));
    CDemoListView* pList = DYNAMIC_DOWNCAST(CDemoListView, split.GetPane(0, 1));
    ASSERT_NE(pTree, nullptr);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pTree->GetDocument(), pDoc);
    EXPECT_EQ(pList->GetDocument(), pDoc);
    EXPECT_GE(pTree->m_nInitialUpdates, 1);
    EXPECT_EQ(pList->GetListCtrl().GetItemCount(), 1);
    EXPECT_EQ(pList->GetListCtrl().GetItemText(0, 0), CString("新的"));
    EXPECT_EQ(pTree->m_tree.GetCount(), 2u);
    EXPECT_EQ(Frame()->GetActiveView(), pTree);
    // The splitter fills what the bars leave, the left pane at its wanted width.
    int cx, cxMin;
    split.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cx, 200);
    CRect rcPane;
    pTree->GetWindowRect(&rcPane);
    EXPECT_EQ(rcPane.Width(), 200);
    DrainMessages();
    EXPECT_EQ(Frame()->m_wndStatusBar.GetPaneText(0), CString("就绪"));
}

TEST_F(SdiDemo, SplitterBarDragsTheColumnWidth)
{
    CSplitterWnd& split = Frame()->m_wndSplitter;
    split.SetColumnInfo(0, 200, 50);
    split.RecalcLayout();
    CPoint bar(200 + split.m_cxSplitter / 2, 40);
    split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(bar.x, bar.y));
    split.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(bar.x + 60, bar.y));
    split.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(bar.x + 60, bar.y));
    int cx, cxMin;
    split.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cx, 260);
    CRect rcRight;
    split.GetPane(0, 1)->GetWindowRect(&rcRight);
    split.ScreenToClient(&rcRight);
    EXPECT_EQ(rcRight.left, 260 + split.m_cxSplitter);
    // Not below the pane's minimum; a press off the bar moves nothing.
    split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(260 + 2, 40));
    split.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 40));
    split.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cx, 50);
    split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 40));
    split.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 40));
    split.GetColumnInfo(0, cx, cxMin);
    EXPECT_EQ(cx, 50);
    split.SetColumnInfo(0, 200, 0);
    split.RecalcLayout();
}

TEST_F(SdiDemo, AClickedPaneBecomesTheActiveViewAndRoutesCommands)
{
    CSplitterWnd& split = Frame()->m_wndSplitter;
    CView* pList = static_cast<CView*>(split.GetPane(0, 1));
    pList->SendMessage(WM_MOUSEACTIVATE, (WPARAM)Frame()->m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(Frame()->GetActiveView(), pList);
    int row = -1, col = -1;
    EXPECT_EQ(split.GetActivePane(&row, &col), pList);
    EXPECT_EQ(col, 1);
    Command(ID_DEMO_STAMP); // through the active view to the document
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(static_cast<CDemoListView*>(pList)->GetListCtrl().GetItemCount(), 2);

    // Clicks in the list come back to the view, reflected by the splitter.
    NMHDR hdr = {pList->m_hWnd, (UINT_PTR)pList->GetDlgCtrlID(), (UINT)NM_CLICK};
    split.SendMessage(WM_NOTIFY, hdr.idFrom, (LPARAM)&hdr);
    EXPECT_EQ(static_cast<CDemoListView*>(pList)->m_nClicks, 1);
}

TEST_F(SdiDemo, AViewInATabPageIsNoFramesActiveView)
{
    CTabCtrl tabs;
    ASSERT_TRUE(tabs.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 200), Frame(), 900));
    CCreateContext context; // no document, as the library pages have
    CView* pPage = static_cast<CView*>(RUNTIME_CLASS(CDemoTreeView)->CreateObject());
    ASSERT_TRUE(pPage->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(10, 30, 190, 190), &tabs, 0, &context));
    CView* pBefore = Frame()->GetActiveView();
    EXPECT_EQ(pPage->GetActivationFrame(), nullptr);
    EXPECT_EQ(pPage->GetDocument(), nullptr);
    pPage->SendMessage(WM_MOUSEACTIVATE, (WPARAM)Frame()->m_hWnd, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(Frame()->GetActiveView(), pBefore);
    // Commands it gets go nowhere and harm nothing.
    EXPECT_FALSE(pPage->OnCmdMsg(ID_DEMO_STAMP, CN_COMMAND, nullptr, nullptr));
    tabs.DestroyWindow(); // the page view deletes itself
}

TEST_F(SdiDemo, NewAndOpenReuseTheOneDocumentAfterAskingToSave)
{
    CDemoDoc* pDoc = Doc();
    Command(ID_DEMO_STAMP);
    CString path = SavedFile("乙.tvd", {"乙", "丙"});
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    EXPECT_EQ(theApp.OpenDocumentFile(path), pDoc);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, CString("Save changes to Untitled?"));
    EXPECT_EQ(pDoc->GetPathName(), path);
    EXPECT_EQ(WindowTitle(Frame()), CString("乙.tvd - DemoSDI"));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->m_lines.GetSize(), 2);
    EXPECT_EQ(static_cast<CDemoListView*>(Frame()->m_wndSplitter.GetPane(0, 1))->GetListCtrl().GetItemCount(), 2);

    // Yes saves to the document's own file, then New starts over in the same object.
    Command(ID_DEMO_STAMP);
    boxes.Clear();
    boxes.Answer(IDYES);
    Command(ID_FILE_NEW);
    EXPECT_EQ(Doc(), pDoc);
    EXPECT_EQ(AfxTestReadFile(path), DemoFileBytes({"乙", "丙", "章"}));
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_EQ(pDoc->GetTitle(), CString("Untitled"));
}

TEST_F(SdiDemo, FailedOpenLeavesTheDocumentItsPathAndItsModifiedFlag)
{
    CString good = SavedFile("好.tvd", {"好"});
    ASSERT_NE(theApp.OpenDocumentFile(good), nullptr);
    CDemoDoc* pDoc = Doc();
    Command(ID_DEMO_STAMP);
    CString damaged = m_folder / "坏.tvd";
    std::string bytes = DemoFileBytes({"一", "二"});
    ASSERT_TRUE(AfxTestWriteFile(damaged, bytes.substr(0, bytes.size() - 1)));
    struct {
        CString path;
        size_t lines; // the missing file changes nothing; the damaged one was read half
    } cases[] = {{m_folder / "无.tvd", 2}, {damaged, 1}};
    for (auto& c : cases) {
        CMessageBoxScript boxes;
        boxes.Answer(IDNO); // keep the changes unsaved
        EXPECT_EQ(theApp.OpenDocumentFile(c.path), nullptr);
        EXPECT_EQ(boxes.Boxes().size(), 2u); // the question, then the failure
        EXPECT_EQ(Doc(), pDoc);
        EXPECT_EQ(pDoc->GetPathName(), good);
        EXPECT_EQ(WindowTitle(Frame()), CString("好.tvd - DemoSDI"));
        EXPECT_TRUE(pDoc->IsModified());
        // A document the failed file emptied holds its own file's content again.
        EXPECT_EQ((size_t)pDoc->m_lines.GetSize(), c.lines);
        EXPECT_EQ(pDoc->m_lines[0], CString("好"));
    }
    // Saving now writes the document, not the emptied state.
    Command(ID_FILE_SAVE);
    EXPECT_EQ(AfxTestReadFile(good), DemoFileBytes({"好"}));

    // A new document that a file fails on stays a new document.
    Command(ID_FILE_NEW);
    CMessageBoxScript boxes;
    EXPECT_EQ(theApp.OpenDocumentFile(damaged), nullptr);
    EXPECT_TRUE(pDoc->GetPathName().IsEmpty());
    EXPECT_EQ(pDoc->GetTitle(), CString("Untitled"));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->m_lines.GetSize(), 1);
}

TEST_F(SdiDemo, AnExceptionNotTheLibrarysReachesTheCallerAndTheFileIsLetGo)
{
    CString path = SavedFile("外.tvd", {"外"});
    CDemoDoc doc;
    CDemoDoc::s_bThrowForeignOnLoad = TRUE;
    EXPECT_THROW(doc.OnOpenDocument(path), std::runtime_error);
    // Nothing holds the file open any more.
    EXPECT_TRUE(AfxDeleteFile(path));
}

TEST_F(SdiDemo, FileOpenOffersTheTemplatesFilesAndOpensTheChoice)
{
    CString path = SavedFile("开.tvd", {"开"});
    std::vector<std::string> filter;
    CString title;
    DWORD index = 0;
    AfxSetDialogTestHook([&](CDialog* p) {
        CFileDialog* pFile = static_cast<CFileDialog*>(p);
        for (const char* f = pFile->m_ofn.lpstrFilter; *f != '\0'; f += strlen(f) + 1)
            filter.push_back(f);
        title = pFile->m_ofn.lpstrTitle;
        index = pFile->m_ofn.nFilterIndex;
        AfxTestFileAnswer(path)(p);
    });
    Command(ID_FILE_OPEN);
    EXPECT_EQ(filter, (std::vector<std::string>{"Demo Files (*.tvd)", "*.tvd", "All Files (*.*)", "*.*"}));
    EXPECT_EQ(title, CString("Open"));
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(Doc()->GetPathName(), path);
    EXPECT_EQ(Doc()->m_lines[0], CString("开"));
}

TEST_F(SdiDemo, SavingAReadOnlyFileAsksForAnotherName)
{
    CString path = SavedFile("只读.tvd", {"读"});
    ASSERT_NE(theApp.OpenDocumentFile(path), nullptr);
    Command(ID_DEMO_STAMP);
    ASSERT_TRUE(AfxSetFileAttributes(path, FILE_ATTRIBUTE_READONLY));
    AfxSetDialogTestHook(AfxTestFileAnswer(nullptr));
    Command(ID_FILE_SAVE);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(AfxTestReadFile(path), DemoFileBytes({"读"}));
    CString other = m_folder / "另.tvd";
    AfxSetDialogTestHook(AfxTestFileAnswer(other));
    Command(ID_FILE_SAVE);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(Doc()->GetPathName(), other);
    EXPECT_EQ(AfxTestReadFile(other), DemoFileBytes({"读", "章"}));
    AfxSetFileAttributes(path, FILE_ATTRIBUTE_NORMAL);
}

TEST_F(SdiDemo, DialogBarLiesAlongTheBottomAboveTheStatusBar)
{
    CRect rcBar, rcStatus, rcClient;
    Frame()->m_wndDlgBar.GetWindowRect(&rcBar);
    Frame()->m_wndStatusBar.GetWindowRect(&rcStatus);
    Frame()->GetClientRect(&rcClient);
    EXPECT_EQ(rcBar.bottom, rcStatus.top);
    EXPECT_EQ(rcBar.Width(), rcClient.Width());
    EXPECT_EQ(rcBar.Height(), Frame()->m_wndDlgBar.m_sizeDefault.cy);
    CWnd* pButton = Frame()->m_wndDlgBar.GetDlgItem(IDC_BAR_FRAME);
    Frame()->m_wndDlgBar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_FRAME, BN_CLICKED), (LPARAM)pButton->m_hWnd);
    EXPECT_EQ(Frame()->m_nBarFrameClicks, 1);
    // Its edit takes keys; the frame's shortcut keys still work from it.
    CWnd* pEdit = Frame()->m_wndDlgBar.GetDlgItem(IDC_BAR_EDIT);
    MSG msg = {pEdit->m_hWnd, WM_KEYDOWN, VK_F5, 1};
    EXPECT_TRUE(theApp.PreTranslateMessage(&msg));
    EXPECT_TRUE(Doc()->IsModified());
}

struct CmdLineCase {
    const char* name;
    std::vector<const char*> args;
    int command;
    const char* file;
    const char* printer;
};

const CmdLineCase kCmdLines[] = {
    {"nothing is a new document", {}, CCommandLineInfo::FileNew, "", ""},
    {"a file opens", {"C:\\款式\\a.tvd"}, CCommandLineInfo::FileOpen, "C:\\款式\\a.tvd", ""},
    {"the style parameter of the table programs", {"外套,大衣,"}, CCommandLineInfo::FileOpen, "外套,大衣,", ""},
    {"print", {"/p", "a.tvd"}, CCommandLineInfo::FilePrint, "a.tvd", ""},
    {"print to", {"-pt", "a.tvd", "打印机", "drv", "LPT1"}, CCommandLineInfo::FilePrintTo, "a.tvd", "打印机"},
    {"dde", {"/dde"}, CCommandLineInfo::FileDDE, "", ""},
    {"register in any case", {"/REGSERVER"}, CCommandLineInfo::AppRegister, "", ""},
    {"unregister", {"/Unregister"}, CCommandLineInfo::AppUnregister, "", ""},
    {"unknown flags are passed over", {"/x", "b.tvd"}, CCommandLineInfo::FileOpen, "b.tvd", ""},
};

TEST(CommandLine, ArgumentsGiveTheShellCommand)
{
    for (const CmdLineCase& c : kCmdLines) {
        CCommandLineInfo info;
        for (size_t i = 0; i < c.args.size(); ++i) {
            const char* a = c.args[i];
            BOOL bFlag = a[0] == '/' || a[0] == '-';
            info.ParseParam(bFlag ? a + 1 : a, bFlag, i + 1 == c.args.size());
        }
        EXPECT_EQ((int)info.m_nShellCommand, c.command) << c.name;
        EXPECT_EQ(info.m_strFileName, CString(c.file)) << c.name;
        EXPECT_EQ(info.m_strPrinterName, CString(c.printer)) << c.name;
    }
}

TEST_F(SdiDemo, ShellCommandOpensTheFileNamed)
{
    CString path = SavedFile("命令.tvd", {"令"});
    CCommandLineInfo info;
    info.m_nShellCommand = CCommandLineInfo::FileOpen;
    info.m_strFileName = path;
    EXPECT_TRUE(theApp.ProcessShellCommand(info));
    EXPECT_EQ(Doc()->GetPathName(), path);
    CMessageBoxScript boxes;
    info.m_strFileName = m_folder / "没有.tvd";
    EXPECT_FALSE(theApp.ProcessShellCommand(info)); // the program would end
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

CString ClassValue(const wchar_t* key)
{
    wchar_t buf[512] = {};
    LONG size = sizeof(buf);
    if (::RegQueryValueW(HKEY_CLASSES_ROOT, key, buf, &size) != ERROR_SUCCESS)
        return CString("<none>");
    return CString(buf);
}

TEST_F(SdiDemo, ShellRegistrationLeavesAnExtensionAnotherTypeOwns)
{
    ::SHDeleteKeyW(HKEY_CLASSES_ROOT, L".tvd");
    ::RegSetValueW(HKEY_CLASSES_ROOT, L".tvd", REG_SZ, L"tvdfile", 7 * sizeof(wchar_t));
    theApp.RegisterShellFileTypes();
    EXPECT_EQ(ClassValue(L".tvd"), CString("tvdfile"));
    EXPECT_EQ(ClassValue(L"TavoDemo.Document"), CString("Tavo Demo Document"));
    CString exe = AfxGetModuleFileName(nullptr);
    EXPECT_EQ(ClassValue(L"TavoDemo.Document\\shell\\open\\command"), "\"" + exe + "\" \"%1\"");
    EXPECT_EQ(ClassValue(L"TavoDemo.Document\\DefaultIcon"), exe + ",0");

    // An extension nobody owns becomes the template's; unregistering takes it back.
    ::SHDeleteKeyW(HKEY_CLASSES_ROOT, L".tvd");
    theApp.RegisterShellFileTypes();
    EXPECT_EQ(ClassValue(L".tvd"), CString("TavoDemo.Document"));
    theApp.UnregisterShellFileTypes();
    EXPECT_EQ(ClassValue(L".tvd"), CString("<none>"));
    EXPECT_EQ(ClassValue(L"TavoDemo.Document"), CString("<none>"));
}

TEST_F(SdiDemo, RecentFilesListNewestFirstAndForgetWhatNoLongerOpens)
{
    CString a = SavedFile("a.tvd", {"a"}), b = SavedFile("b.tvd", {"b"}), c = SavedFile("c.tvd", {"c"});
    for (const CString& p : {a, b, c, a})
        ASSERT_NE(theApp.OpenDocumentFile(p), nullptr);
    CRecentFileList& mru = *theApp.m_pRecentFileList;
    EXPECT_EQ(mru[0], a);
    EXPECT_EQ(mru[1], c);
    EXPECT_EQ(mru[2], b);

    HMENU hFile = ::GetSubMenu(::GetMenu(Frame()->m_hWnd), 0);
    int entries = 0;
    for (int i = 0; i < mru.GetSize(); ++i)
        entries += mru[i].IsEmpty() ? 0 : 1;
    // Opened twice, the items stay one block in place of the placeholder.
    for (int round = 0; round < 2; ++round) {
        Frame()->SendMessage(WM_INITMENUPOPUP, (WPARAM)hFile, 0);
        EXPECT_EQ(::GetMenuItemCount(hFile), 9 - 1 + entries);
        CString item, name;
        CMenu::FromHandle(hFile)->GetMenuString(ID_FILE_MRU_FILE1 + 2, item, MF_BYCOMMAND);
        ASSERT_TRUE(mru.GetDisplayName(name, 2));
        EXPECT_EQ(item, "&3 " + name);
        EXPECT_FALSE(::GetMenuState(hFile, ID_FILE_MRU_FILE1 + 2, MF_BYCOMMAND) & MF_GRAYED);
    }

    AfxDeleteFile(b);
    CMessageBoxScript boxes;
    Command(ID_FILE_MRU_FILE1 + 2);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
    for (int i = 0; i < mru.GetSize(); ++i)
        EXPECT_NE(mru[i], b);
    EXPECT_EQ(Doc()->GetPathName(), a);

    // The list reaches the profile and comes back from it.
    mru.WriteList();
    EXPECT_EQ(theApp.GetProfileString("Recent File List", "File2"), c);
    CRecentFileList again(0, "Recent File List", "File%d", 4);
    again.ReadList();
    EXPECT_EQ(again[0], a);
    EXPECT_EQ(again[1], c);
}

TEST(RecentFileList, LongNamesLoseMiddleFoldersAndAmpersandsAreDoubledInTheMenu)
{
    CRecentFileList list(0, "Recent File List", "File%d", 4, 24);
    list.Add("C:\\款式\\上衣\\外套\\冬季.tvd");
    list.Add("C:\\a.tvd");
    list.Add("C:\\A.TVD"); // the same file moves up, once
    EXPECT_EQ(list[0], CString("C:\\A.TVD"));
    EXPECT_EQ(list[1], CString("C:\\款式\\上衣\\外套\\冬季.tvd"));
    EXPECT_EQ(list[2], CString());
    CString name;
    ASSERT_TRUE(list.GetDisplayName(name, 1));
    EXPECT_EQ(name, CString("C:\\...\\外套\\冬季.tvd"));
    CRecentFileList tiny(0, "Recent File List", "File%d", 4, 8);
    tiny.Add("C:\\款式\\很长的名字.tvd");
    ASSERT_TRUE(tiny.GetDisplayName(name, 0));
    EXPECT_EQ(name, CString("很长的名字.tvd"));
    EXPECT_FALSE(tiny.GetDisplayName(name, 1));

    CMenu menu;
    ASSERT_TRUE(menu.CreatePopupMenu());
    menu.AppendMenu(MF_STRING, ID_FILE_OPEN, "Open");
    menu.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent");
    CRecentFileList amp(0, "Recent File List", "File%d", 4, 60);
    amp.Add("C:\\R&D\\x.tvd");
    CCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndex = 1;
    state.m_nIndexMax = 2;
    state.m_nID = ID_FILE_MRU_FILE1;
    amp.UpdateMenu(&state);
    CString item;
    menu.GetMenuString(ID_FILE_MRU_FILE1, item, MF_BYCOMMAND);
    EXPECT_EQ(item, CString("&1 C:\\R&&D\\x.tvd"));
    EXPECT_EQ(menu.GetMenuItemCount(), 2);
}

TEST_F(SdiDemo, FileDialogTakesTheFilterAndChecksTheNameLikeTheSystemDialog)
{
    // A character whose second byte is "|" stays whole in the filter.
    CFileDialog open(TRUE, "tvd", nullptr, OFN_FILEMUSTEXIST | OFN_HIDEREADONLY, "亅图(*.tvd)|*.tvd|All|*.*||");
    const char* f = open.m_ofn.lpstrFilter;
    EXPECT_STREQ(f, "亅图(*.tvd)");
    f += strlen(f) + 1;
    EXPECT_STREQ(f, "*.tvd");
    f += strlen(f) + 1;
    EXPECT_STREQ(f, "All");
    f += strlen(f) + 1;
    EXPECT_STREQ(f, "*.*");
    f += strlen(f) + 1;
    EXPECT_EQ(*f, '\0');

    CString there = SavedFile("在.tvd", {"在"});
    CMessageBoxScript boxes;
    AfxSetDialogTestHook(AfxTestFileAnswer(m_folder / "在")); // the default extension goes on
    ASSERT_EQ(open.DoModal(), IDOK);
    EXPECT_EQ(open.GetPathName(), there);
    EXPECT_EQ(open.GetFileName(), CString("在.tvd"));
    EXPECT_EQ(open.GetFileTitle(), CString("在"));
    EXPECT_EQ(open.GetFileExt(), CString("tvd"));
    EXPECT_EQ(open.m_ofn.nFileExtension, (WORD)(there.GetLength() - 3));
    AfxSetDialogTestHook(AfxTestFileAnswer(m_folder / "不在.tvd"));
    EXPECT_EQ(open.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("File not found"), -1);

    CFileDialog save(FALSE, "tvd", nullptr, OFN_OVERWRITEPROMPT);
    boxes.Clear();
    boxes.Answer(IDNO);
    AfxSetDialogTestHook(AfxTestFileAnswer(there));
    EXPECT_EQ(save.DoModal(), IDCANCEL);
    boxes.Answer(IDYES);
    AfxSetDialogTestHook(AfxTestFileAnswer(there));
    EXPECT_EQ(save.DoModal(), IDOK);
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_NE(boxes.Boxes()[0].text.Find("already exists"), -1);
    AfxSetDialogTestHook(AfxTestFileAnswer(nullptr));
    EXPECT_EQ(save.DoModal(), IDCANCEL);
}

TEST_F(SdiDemo, FontAndColourDialogsAnswerThroughTheHook)
{
    LOGFONT lf = {};
    lf.lfHeight = -14;
    lstrcpyA(lf.lfFaceName, "Arial");
    CFontDialog font(&lf);
    EXPECT_TRUE(font.m_cf.Flags & CF_SCREENFONTS);
    EXPECT_TRUE(font.m_cf.Flags & CF_EFFECTS);
    EXPECT_EQ(font.GetFaceName(), CString("Arial"));
    AfxSetDialogTestHook([](CDialog* p) {
        CFontDialog* pFont = static_cast<CFontDialog*>(p);
        lstrcpyA(pFont->m_lf.lfFaceName, "宋体");
        pFont->m_lf.lfWeight = FW_BOLD;
        pFont->m_cf.iPointSize = 120;
        pFont->m_cf.rgbColors = RGB(255, 0, 0);
        p->EndDialog(IDOK);
    });
    ASSERT_EQ(font.DoModal(), IDOK);
    EXPECT_EQ(font.GetFaceName(), CString("宋体"));
    EXPECT_TRUE(font.IsBold());
    EXPECT_EQ(font.GetSize(), 120);
    EXPECT_EQ(font.GetColor(), RGB(255, 0, 0));
    LOGFONT out;
    font.GetCurrentFont(&out);
    EXPECT_EQ(out.lfHeight, -14);

    CColorDialog colour(RGB(1, 2, 3));
    EXPECT_TRUE(colour.m_cc.Flags & CC_RGBINIT);
    EXPECT_EQ(colour.GetColor(), RGB(1, 2, 3));
    AfxSetDialogTestHook([](CDialog* p) { p->EndDialog(IDCANCEL); });
    EXPECT_EQ(colour.DoModal(), IDCANCEL);
    AfxSetDialogTestHook([](CDialog* p) {
        static_cast<CColorDialog*>(p)->SetCurrentColor(RGB(0, 128, 255));
        p->EndDialog(IDOK);
    });
    ASSERT_EQ(colour.DoModal(), IDOK);
    EXPECT_EQ(colour.GetColor(), RGB(0, 128, 255));
    EXPECT_EQ(colour.m_cc.lpCustColors, CColorDialog::GetSavedCustomColors());
}

// A DEVNAMES block of UTF-16 text, as the print dialog hands one out.
HGLOBAL DevNames(const wchar_t* driver, const wchar_t* device, const wchar_t* port)
{
    std::wstring text = std::wstring(driver) + L'\0' + device + L'\0' + port + L'\0';
    size_t head = sizeof(DEVNAMES) / sizeof(wchar_t);
    HGLOBAL h = ::GlobalAlloc(GHND, sizeof(DEVNAMES) + text.size() * sizeof(wchar_t));
    DEVNAMES* p = static_cast<DEVNAMES*>(::GlobalLock(h));
    p->wDriverOffset = (WORD)head;
    p->wDeviceOffset = (WORD)(head + wcslen(driver) + 1);
    p->wOutputOffset = (WORD)(p->wDeviceOffset + wcslen(device) + 1);
    memcpy(p + 1, text.data(), text.size() * sizeof(wchar_t));
    ::GlobalUnlock(h);
    return h;
}

TEST_F(SdiDemo, PrintSetupsChoiceBecomesTheApplicationsPrinter)
{
    // Cancel keeps what there was.
    HGLOBAL hBefore = theApp.m_hDevNames;
    AfxSetDialogTestHook([](CDialog* p) {
        EXPECT_TRUE(static_cast<CPrintDialog*>(p)->m_pd.Flags & PD_PRINTSETUP);
        static_cast<CPrintDialog*>(p)->m_pd.hDevNames = DevNames(L"winspool", L"丢掉", L"LPT2:");
        p->EndDialog(IDCANCEL);
    });
    Command(ID_FILE_PRINT_SETUP);
    EXPECT_EQ(theApp.m_hDevNames, hBefore);

    AfxSetDialogTestHook([](CDialog* p) {
        static_cast<CPrintDialog*>(p)->m_pd.hDevNames = DevNames(L"winspool", L"演示打印机", L"LPT1:");
        p->EndDialog(IDOK);
    });
    Command(ID_FILE_PRINT_SETUP);
    ASSERT_NE(theApp.m_hDevNames, nullptr);
    EXPECT_EQ(AfxGetDevNamesText(theApp.m_hDevNames, 1), CString("演示打印机"));
    EXPECT_EQ(AfxGetDevNamesText(theApp.m_hDevNames, 2), CString("LPT1:"));
    PRINTDLGW pd = {};
    ASSERT_TRUE(theApp.GetPrinterDeviceDefaults(&pd));
    EXPECT_EQ(pd.hDevNames, theApp.m_hDevNames);
    // No such printer here: no device context, and no crash.
    CDC dc;
    EXPECT_FALSE(theApp.CreatePrinterDC(dc));

    // A block whose offsets point outside it names nothing.
    HGLOBAL hBad = DevNames(L"a", L"b", L"c");
    DEVNAMES* p = static_cast<DEVNAMES*>(::GlobalLock(hBad));
    p->wDeviceOffset = 5000;
    ::GlobalUnlock(hBad);
    EXPECT_EQ(AfxGetDevNamesText(hBad, 1), CString());
    EXPECT_EQ(AfxCreateDC(hBad, nullptr), nullptr);
    ::GlobalFree(hBad);
}

// A toolbar whose size asks its frame for a layout while the frame lays it out.
class CEagerBar : public CToolBar {
public:
    int m_nCalls = 0;
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override
    {
        ++m_nCalls;
        GetParentFrame()->RecalcLayout();
        return CToolBar::CalcFixedLayout(bStretch, bHorz);
    }
};

CRect ClientRectOf(CWnd* pWnd, CWnd* pParent)
{
    CRect rc;
    pWnd->GetWindowRect(&rc);
    pParent->ScreenToClient(&rc);
    return rc;
}

TEST(FrameLayout, BarsTakeTheirEdgeThePaneTheRestAndBordersComeOffIt)
{
    CFrameWnd* pFrame = new CFrameWnd;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CDemoTreeView);
    ASSERT_TRUE(pFrame->LoadFrame(IDR_SDIFRAME, WS_OVERLAPPEDWINDOW, nullptr, &context));
    pFrame->SetWindowPos(nullptr, 0, 0, 500, 400, SWP_NOZORDER | SWP_NOACTIVATE);
    CEagerBar bar;
    ASSERT_TRUE(bar.CreateEx(pFrame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP));
    ASSERT_TRUE(bar.LoadToolBar(IDR_SDIFRAME));
    CWnd* pView = pFrame->GetDescendantWindow(AFX_IDW_PANE_FIRST, TRUE);
    ASSERT_NE(pView, nullptr);
    CRect client;
    pFrame->GetClientRect(&client);

    bar.m_nCalls = 0;
    pFrame->RecalcLayout();
    EXPECT_EQ(bar.m_nCalls, 1); // the call from inside returned at once
    CRect rcBar = ClientRectOf(&bar, pFrame), rcView = ClientRectOf(pView, pFrame);
    EXPECT_EQ(rcBar, CRect(0, 0, client.right, rcBar.bottom));
    EXPECT_EQ(rcView, CRect(0, rcBar.bottom, client.right, client.bottom));

    CRect border(10, 10, 100, 100);
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderRequest, &border));
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderSet, &border));
    EXPECT_EQ(ClientRectOf(pView, pFrame),
              CRect(10, rcBar.bottom + 10, client.right - 100, client.bottom - 100));
    CRect space;
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderGet, &space));
    EXPECT_EQ(space, rcView);
    EXPECT_TRUE(pFrame->NegotiateBorderSpace(CFrameWnd::borderSet, nullptr));
    EXPECT_EQ(ClientRectOf(pView, pFrame), rcView);

    // A frame that lays itself out gives its bars a client rectangle of its own.
    CRect custom(50, 40, 300, 200), rest;
    pFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposQuery, &rest, &custom);
    EXPECT_EQ(rest, CRect(50, 40 + rcBar.Height(), 300, 200));
    EXPECT_EQ(ClientRectOf(pView, pFrame), rcView); // asking moved nothing
    pFrame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposDefault, nullptr, &custom);
    EXPECT_EQ(ClientRectOf(&bar, pFrame), CRect(50, 40, 300, 40 + rcBar.Height()));
    EXPECT_EQ(ClientRectOf(pView, pFrame), rest);
    pFrame->DestroyWindow(); // the frame deletes itself
}

// Last: closing the program asks about the document first.
TEST_F(SdiDemo, ClosingTheFrameAsksThroughTheDocumentThenEndsTheProgram)
{
    Command(ID_DEMO_STAMP);
    {
        CMessageBoxScript boxes;
        boxes.Answer(IDCANCEL);
        Frame()->SendMessage(WM_CLOSE);
        EXPECT_EQ(boxes.Boxes().size(), 1u);
        ASSERT_NE(theApp.m_pMainWnd, nullptr);
    }
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    Frame()->SendMessage(WM_CLOSE);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(CDemoDoc::s_nAlive, 0);
    MSG msg;
    EXPECT_TRUE(::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

} // namespace
