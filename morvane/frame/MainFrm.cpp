#include "MainFrm.h"

#include "MorvaneView.h"
#include "app/MorvaneState.h"
#include "core/WindowTitle.h"
#include "database/AddPatternTypeDlg.h"
#include "database/CurrentStyle.h"
#include "database/OutsidePrograms.h"
#include "database/StyleFiles.h"
#include "dialogs/AddTypeDlg.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"

#include <string>

namespace {

const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};

// The list style each view command sets.
DWORD ListStyleOf(UINT nID)
{
    switch (nID) {
    case ID_VIEW_SMALLICON:
        return LVS_SMALLICON;
    case ID_VIEW_LARGEICON:
        return LVS_ICON;
    case ID_VIEW_LIST:
        return LVS_LIST;
    default:
        return LVS_REPORT;
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_COMMAND(ID_ADD_TYPES, OnAddTypes)
    ON_COMMAND(ID_SET_SIZES, OnSetSizes)
    ON_COMMAND(ID_ADD_PATTERN, OnAddPatternType)
    ON_COMMAND(ID_SET_SPEC_LIST, OnSetSpecList)
    ON_COMMAND(ID_EDIT_TEMPLATE_TYPE, OnEditTemplateType)
    ON_COMMAND(ID_EDIT_POSITION, OnEditPosition)
    ON_COMMAND(ID_MAKE_SPEC_TABLE, OnMakeSpecTable)
    ON_COMMAND(ID_SET_SPEC_TABLE, OnSetSpecTable)
    ON_COMMAND(ID_DELETE_TYPE, OnDeleteType)
    ON_COMMAND(ID_DELETE_MARKER, OnDeleteMarker)
    ON_COMMAND(ID_SORT, OnSort)
    ON_COMMAND(ID_PREVIOUS, OnPrevious)
    ON_COMMAND(ID_SORT_BY_TIME, OnSortByTime)
    ON_COMMAND(ID_SET_CURRENT_STYLE, OnSetCurrentStyle)
    ON_COMMAND(ID_REFRESH, OnRefresh)
    ON_COMMAND_RANGE(ID_VIEW_SMALLICON, ID_VIEW_DETAILS, OnViewStyle)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_SMALLICON, ID_VIEW_DETAILS, OnUpdateViewStyle)
    ON_COMMAND(ID_VIEW_LINEUP, OnViewArrange)
    ON_UPDATE_COMMAND_UI(ID_VIEW_LINEUP, OnUpdateViewArrange)
    // Checking and repairing styles, deleting a piece, the cloth library.
    ON_COMMAND(ID_MODIFY_STYLE, OnRepairStyle)
    ON_COMMAND(ID_MODIFY_ALL_STYLES, OnRepairAllStyles)
    ON_COMMAND(ID_DELETE_PIECE, OnDeletePiece)
    ON_COMMAND(ID_CLOTHES_LIBRARY, OnClothLibrary)
    // Exporting and importing styles.
    ON_COMMAND(ID_EXPORT_STYLE, OnExportStyle)
    ON_COMMAND(ID_IMPORT_STYLE, OnImportStyle)
    // Select Current Style and Search Style.
    ON_COMMAND(ID_SELECT_CURRENT_STYLE, OnSelectCurrentStyle)
    ON_COMMAND(ID_SEARCH_STYLE, OnSearchStyle)
    // Creating and deleting styles.
    ON_COMMAND(ID_ADD_STYLE, OnAddStyle)
    ON_COMMAND(ID_DELETE_STYLE, OnDeleteStyle)
    ON_COMMAND(ID_ADD_STYLE_ORDERLY, OnAddStyleOrderly)
    // Exporting and importing markers.
    ON_COMMAND(ID_EXPORT_MARKER, OnExportMarker)
    ON_COMMAND(ID_IMPORT_MARKER, OnImportMarker)
END_MESSAGE_MAP()

CMainFrame::CMainFrame()
    : m_dlgCreateStyle(this), m_dlgSetSizes(this), m_dlgSearchStyle(this), m_dlgDeleteStyle(this),
      m_dlgCreateSteps(this)
{
}

CMainFrame* MorvaneMainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

CMainFrame::~CMainFrame() {}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The title comes from driver.text, not from the document.
    cs.style &= ~FWS_ADDTOTITLE;
    return CFrameWnd::PreCreateWindow(cs);
}

int CMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, 4))
        return -1;
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    return 0;
}

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (!m_wndSplitter.CreateStatic(this, 1, 2))
        return FALSE;
    if (!m_wndSplitter.CreateView(0, 0, RUNTIME_CLASS(CLeftView), CSize(200, 100), pContext) ||
        !m_wndSplitter.CreateView(0, 1, RUNTIME_CLASS(CMorvaneView), CSize(100, 100), pContext)) {
        m_wndSplitter.DestroyWindow();
        return FALSE;
    }
    GetListView()->ModifyStyle(LVS_TYPEMASK, LVS_REPORT);
    return TRUE;
}

CLeftView* CMainFrame::GetLeftView() const
{
    return m_wndSplitter.GetSafeHwnd() ? DYNAMIC_DOWNCAST(CLeftView, m_wndSplitter.GetPane(0, 0)) : nullptr;
}

CMorvaneView* CMainFrame::GetListView() const
{
    return m_wndSplitter.GetSafeHwnd() ? DYNAMIC_DOWNCAST(CMorvaneView, m_wndSplitter.GetPane(0, 1)) : nullptr;
}

CDatabaseTreeCtrl* CMainFrame::GetTree() const
{
    CLeftView* pView = GetLeftView();
    return pView != nullptr ? &pView->GetTree() : nullptr;
}

// ---------------------------------------------------------------- title

CString CMainFrame::MainTitle()
{
    CString install;
    AfxGetEnvironmentVariable("RUVOVEZ", install);
    CFile file;
    bool bOpened = file.Open(install + "\\driver.text", CFile::modeRead | CFile::shareDenyNone) != FALSE;
    std::string text;
    if (bOpened) {
        char buffer[kDriverTextSkip + kDriverTextMax];
        UINT nRead = 0;
        TRY
        {
            nRead = file.Read(buffer, sizeof buffer);
        }
        CATCH(CFileException, e)
        {
            nRead = 0;
        }
        END_CATCH
        text = DriverTextOf(buffer, nRead);
    }
    return MainWindowTitle(AfxGetAppName(), bOpened, text).c_str();
}

void CMainFrame::OnPaint()
{
    CPaintDC dc(this);
    // Every paint: the title follows driver.text as soon as the frame repaints.
    CString title = MainTitle();
    CString current;
    GetWindowText(current);
    if (current != title)
        SetWindowText(title);
}

void CMainFrame::OnUpdateFrameTitle(BOOL) {}

BOOL CMainFrame::StyleIndexHasRoom()
{
    CFileStatus status;
    if (!CFile::GetStatus(PatternFile("Style.set"), status))
        return FALSE;
    if (status.m_size >= 65536) {
        AfxShowMessageBox(m_hWnd, "Restrict by notepad memory, suggest adding a new user", "Warning", MB_OK);
        return FALSE;
    }
    return TRUE;
}

// ---------------------------------------------------------------- commands

void CMainFrame::OnAddTypes()
{
    CAddTypeDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnSetSizes() { m_dlgSetSizes.DoModal(); }

void CMainFrame::OnAddPatternType()
{
    CAddPatternTypeDlg dlg(this);
    dlg.DoModal();
}

void CMainFrame::OnSetSpecList() {}

void CMainFrame::OnEditTemplateType()
{
    OpenInNotepad(PatternFile("banxi.nam"), MorvaneProfile().m_strPatternFolder);
}

void CMainFrame::OnEditPosition()
{
    OpenInNotepad(PatternFile("partname.sys"), MorvaneProfile().m_strPatternFolder);
}

void CMainFrame::OnMakeSpecTable()
{
    const CUserProfile& profile = MorvaneProfile();
    StartSizeProgram(this, profile.m_strStyleType, profile.m_strStyleName);
}

void CMainFrame::OnSetSpecTable() { GetTree()->LaunchSizeProgram(); }

void CMainFrame::FillList()
{
    if (CMorvaneView* pList = GetListView())
        pList->FillList();
}

void CMainFrame::OnDeleteType()
{
    GetTree()->DeleteSelectedType();
    FillList();
}

void CMainFrame::OnDeleteMarker()
{
    GetLeftView()->DeleteMarker();
    FillList();
}

void CMainFrame::OnSort()
{
    if (GetTree()->GetSelectedItem() == nullptr)
        return;
    GetTree()->SortSelectedChildren();
    FillList();
}

void CMainFrame::OnPrevious()
{
    CDatabaseTreeCtrl* pTree = GetTree();
    if (HTREEITEM hItem = pTree->GetSelectedItem()) {
        pTree->SelectItem(pTree->GetParentItem(hItem));
        FillList();
    }
}

void CMainFrame::OnSortByTime()
{
    if (HTREEITEM hItem = GetTree()->GetSelectedItem()) {
        GetLeftView()->RefreshTypeNode(hItem, TRUE);
        FillList();
    }
}

void CMainFrame::OnSetCurrentStyle()
{
    CDatabaseTreeCtrl* pTree = GetTree();
    HTREEITEM hStyle = pTree->GetSelectedItem();
    HTREEITEM hType = hStyle != nullptr ? pTree->GetParentItem(hStyle) : nullptr;
    if (hType == nullptr)
        return;
    int nImage, nSelectedImage;
    pTree->GetItemImage(hStyle, nImage, nSelectedImage);
    if (nImage == kImageDamaged) {
        AfxShowMessageBox(m_hWnd, "This style has been damaged!", "Prompt", MB_OK);
        return;
    }
    CString name = StyleNameOfNode(pTree->GetItemText(hStyle));
    CString type = pTree->GetItemText(hType);
    if (!MakeCurrentStyle(this, name, type))
        return;
    OnRefresh();
}

void CMainFrame::OnRefresh()
{
    GetTree()->DeleteAllItems();
    GetLeftView()->BuildTree();
}

void CMainFrame::OnViewStyle(UINT nID)
{
    if (CMorvaneView* pList = GetListView())
        pList->ModifyStyle(LVS_TYPEMASK, ListStyleOf(nID));
}

void CMainFrame::OnUpdateViewStyle(CCmdUI* pCmdUI)
{
    CMorvaneView* pList = GetListView();
    pCmdUI->Enable(pList != nullptr);
    pCmdUI->SetRadio(pList != nullptr && (pList->GetStyle() & LVS_TYPEMASK) == ListStyleOf(pCmdUI->m_nID));
}

void CMainFrame::OnViewArrange()
{
    if (CMorvaneView* pList = GetListView())
        pList->GetListCtrl().Arrange(LVA_SNAPTOGRID);
}

void CMainFrame::OnUpdateViewArrange(CCmdUI* pCmdUI)
{
    CMorvaneView* pList = GetListView();
    DWORD dwStyle = pList != nullptr ? pList->GetStyle() & LVS_TYPEMASK : LVS_REPORT;
    pCmdUI->Enable(pList != nullptr && (dwStyle == LVS_ICON || dwStyle == LVS_SMALLICON));
}
