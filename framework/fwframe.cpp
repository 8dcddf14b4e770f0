#include "fwframe.h"
#include "fwapp.h"
#include "fwbar.h"
#include "fwmdi.h"
#include "fwmodule.h"
#include "fwservices.h"
#include "fwstate.h"
#include "fwtext.h"

#include <shellapi.h>
#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMiniFrameWnd, CFrameWnd)

const CRect CFrameWnd::rectDefault(CW_USEDEFAULT, CW_USEDEFAULT, 0, 0);

namespace {
// Which frame object is being created on this thread, and whether it went already: a
// frame whose window fails deletes itself, so its creator may not touch it afterwards.
struct CFrameCreation {
    CFrameWnd* pFrame = nullptr;
    bool bGone = false;
};
thread_local CFrameCreation t_creation;

LPCTSTR FrameClass(HICON hIcon)
{
    return AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW),
                               reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1), hIcon);
}

// The first view with the id nID among the descendants of hWnd, children first.
CView* FindPaneView(HWND hWnd, int nID)
{
    for (HWND h = ::GetTopWindow(hWnd); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT)) {
        CWnd* p = CWnd::FromHandlePermanent(h);
        if (::GetDlgCtrlID(h) == nID && p != nullptr && p->IsKindOf(RUNTIME_CLASS(CView)))
            return static_cast<CView*>(p);
    }
    for (HWND h = ::GetTopWindow(hWnd); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
        if (CView* pView = FindPaneView(h, nID))
            return pView;
    return nullptr;
}

HWND FindDescendant(HWND hWnd, int nID, BOOL bOnlyPerm)
{
    HWND hChild = ::GetDlgItem(hWnd, nID);
    if (hChild != nullptr && (!bOnlyPerm || CWnd::FromHandlePermanent(hChild) != nullptr))
        return hChild;
    for (HWND h = ::GetTopWindow(hWnd); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
        if (HWND hFound = FindDescendant(h, nID, bOnlyPerm))
            return hFound;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- CWnd helpers of frames

CFrameWnd* CWnd::GetParentFrame() const
{
    if (m_hWnd == nullptr)
        return nullptr;
    for (HWND h = ::GetParent(m_hWnd); h != nullptr; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p != nullptr && p->IsKindOf(RUNTIME_CLASS(CFrameWnd)))
            return static_cast<CFrameWnd*>(p);
    }
    return nullptr;
}

CFrameWnd* CWnd::GetTopLevelFrame() const
{
    CFrameWnd* pFrame = IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? (CFrameWnd*)this : GetParentFrame();
    while (pFrame != nullptr) {
        CFrameWnd* pUp = pFrame->GetParentFrame();
        if (pUp == nullptr)
            break;
        pFrame = pUp;
    }
    return pFrame;
}

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    HWND h = FindDescendant(m_hWnd, nID, bOnlyPerm);
    return bOnlyPerm ? FromHandlePermanent(h) : FromHandle(h);
}

// ---------------------------------------------------------------- CFrameWnd

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ERASEBKGND()
    ON_WM_INITMENUPOPUP()
    ON_WM_DROPFILES()
    ON_WM_QUERYENDSESSION()
    ON_MESSAGE(WM_MENUSELECT, OnMenuSelect)
    ON_MESSAGE(WM_SETMESSAGESTRING, OnSetMessageString)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_MESSAGE(WM_RECALCPARENT, OnRecalcParent)
    ON_MESSAGE(WM_COMMANDHELP, OnCommandHelp)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_REBAR, OnUpdateControlBarMenu)
    ON_COMMAND_EX(ID_VIEW_REBAR, OnBarCheck)
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd()
    : m_bAutoMenuEnable(TRUE), m_nWindow(-1), m_hMenuDefault(nullptr), m_hAccelTable(nullptr), m_dwDockStyle(0),
      m_nIdleFlags(0), m_pViewActive(nullptr), m_nIDHelp(0), m_nIDTracking(0), m_bInRecalcLayout(FALSE)
{
}

CFrameWnd::~CFrameWnd()
{
    // A frame whose window never came keeps its menu.
    if (m_hMenuDefault != nullptr && m_hWnd == nullptr)
        ::DestroyMenu(m_hMenuDefault);
}

void CFrameWnd::PostNcDestroy()
{
    if (t_creation.pFrame == this)
        t_creation.bGone = true;
    delete this;
}

LRESULT CFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            PostRestackOwned();
        break;
    case WM_ACTIVATEAPP:
        if (wParam)
            PostRestackOwned();
        break;
    case WM_WINDOWPOSCHANGED:
        if (lParam != 0) {
            // A new frame (menu, caption) makes Wine raise the X window as a restacking does.
            const UINT flags = reinterpret_cast<const WINDOWPOS*>(lParam)->flags;
            if (!(flags & SWP_NOZORDER) || (flags & (SWP_FRAMECHANGED | SWP_SHOWWINDOW)))
                PostRestackOwned();
        }
        break;
    case WM_RESTACKOWNED: {
        // Only while the program is in front: owned windows never go over another program's.
        DWORD dwProcess = 0;
        ::GetWindowThreadProcessId(::GetForegroundWindow(), &dwProcess);
        if (::IsWindowVisible(m_hWnd) && !::IsIconic(m_hWnd) && dwProcess == ::GetCurrentProcessId())
            RestackOwnedWindows();
        // What the restacking itself tells the frame asks for no second round.
        m_bRestackPosted = FALSE;
        return 0;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CFrameWnd::PostRestackOwned()
{
    if (m_bRestackPosted || m_hWnd == nullptr)
        return;
    m_bRestackPosted = TRUE;
    ::PostMessageW(m_hWnd, WM_RESTACKOWNED, 0, 0);
}

// Placing a window on top changes nothing while the window list has it there already, so each
// owned window goes below the frame first and then to the top, the lowest first: the screen
// then shows the list's order again.
void CFrameWnd::RestackOwnedWindows()
{
    std::vector<HWND> owned; // the topmost first
    for (HWND h = ::GetWindow(m_hWnd, GW_HWNDFIRST); h != nullptr; h = ::GetWindow(h, GW_HWNDNEXT))
        if (h != m_hWnd && ::IsWindowVisible(h) && ::GetWindow(h, GW_OWNER) == m_hWnd &&
            !(::GetWindowLongW(h, GWL_EXSTYLE) & WS_EX_TOPMOST))
            owned.push_back(h);
    const UINT flags = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        ::SetWindowPos(*it, m_hWnd, 0, 0, 0, 0, flags);
        ::SetWindowPos(*it, HWND_TOP, 0, 0, 0, 0, flags);
    }
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDHelp = nIDResource;
    AfxExtractSubString(m_strTitle, AfxLoadString(nIDResource), 0);
    HINSTANCE hInst = AfxGetResourceHandle();
    HICON hIcon = ::LoadIconW(hInst, MAKEINTRESOURCEW(nIDResource));
    m_hAccelTable = ::LoadAcceleratorsW(hInst, MAKEINTRESOURCEW(nIDResource));
    CString title = m_strTitle;
    if (!Create(FrameClass(hIcon), title, dwDefaultStyle, rectDefault, pParentWnd, MAKEINTRESOURCE(nIDResource), 0L,
                pContext))
        return FALSE; // the frame deleted itself
    if (pContext == nullptr)
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle, CCreateContext* pContext)
{
    HMENU hMenu = nullptr;
    if (lpszMenuName != nullptr) {
        std::wstring name = IS_INTRESOURCE(lpszMenuName) ? std::wstring() : AfxGbkToWide(lpszMenuName);
        hMenu = ::LoadMenuW(AfxGetResourceHandle(),
                            IS_INTRESOURCE(lpszMenuName) ? reinterpret_cast<LPCWSTR>(lpszMenuName) : name.c_str());
    }
    if ((LPCTSTR)m_strTitle != lpszWindowName)
        m_strTitle = lpszWindowName;
    m_hMenuDefault = hMenu;
    return CreateFrame(lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd->GetSafeHwnd(), hMenu, dwExStyle,
                       pContext);
}

BOOL CFrameWnd::CreateFrame(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                            HWND hWndParent, HMENU hMenu, DWORD dwExStyle, CCreateContext* pContext)
{
    int x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    if (rect.left == CW_USEDEFAULT && rect.right == 0)
        x = y = cx = cy = CW_USEDEFAULT;
    CFrameCreation outer = t_creation;
    t_creation.pFrame = this;
    t_creation.bGone = false;
    BOOL bCreated = FALSE;
    try {
        bCreated = CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, x, y, cx, cy, hWndParent, hMenu,
                                  pContext);
    } catch (...) {
        t_creation = outer;
        throw;
    }
    bool bGone = t_creation.bGone;
    t_creation = outer;
    if (bCreated)
        return TRUE;
    // A menu no window took is ours to free (a destroyed window freed its own).
    if (hMenu != nullptr && ::IsMenu(hMenu))
        ::DestroyMenu(hMenu);
    if (!bGone) {
        m_hMenuDefault = nullptr;
        delete this; // the window never came: the contract is the same as when it went
    }
    return FALSE;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    if (cs.lpszClass == nullptr)
        cs.lpszClass = FrameClass(nullptr);
    // A single-document title reads "document - program".
    if ((cs.style & FWS_ADDTOTITLE) && !(cs.style & WS_CHILD) && !IsKindOf(RUNTIME_CLASS(CMDIFrameWnd)) &&
        !IsKindOf(RUNTIME_CLASS(CMiniFrameWnd)))
        cs.style |= FWS_PREFIXTITLE;
    return TRUE;
}

CCreateContext* CFrameWnd::ContextOf(LPCREATESTRUCT lpcs) const
{
    if (lpcs->dwExStyle & WS_EX_MDICHILD) {
        const MDICREATESTRUCTW* mcs = static_cast<const MDICREATESTRUCTW*>(lpcs->lpCreateParams);
        return mcs != nullptr ? reinterpret_cast<CCreateContext*>(mcs->lParam) : nullptr;
    }
    return static_cast<CCreateContext*>(lpcs->lpCreateParams);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!OnCreateClient(lpcs, ContextOf(lpcs)))
        return -1;
    // The status bar comes after this: the idle text is shown once it exists.
    PostMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    RecalcLayout();
    return 0;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext != nullptr && pContext->m_pNewViewClass != nullptr)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* pObject = pContext->m_pNewViewClass->CreateObject();
    CWnd* pView = DYNAMIC_DOWNCAST(CWnd, pObject);
    if (pView == nullptr) {
        delete pObject;
        return nullptr;
    }
    // A view that fails deletes itself.
    if (!pView->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(0, 0, 0, 0), this, nID, pContext))
        return nullptr;
    return pView;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    try {
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposExtra, &m_rectBorder);
    } catch (...) {
        m_bInRecalcLayout = FALSE;
        throw;
    }
    m_bInRecalcLayout = FALSE;
}

void CFrameWnd::DelayRecalcLayout(BOOL bNotify) { m_nIdleFlags |= idleLayout | (bNotify ? idleNotify : 0); }

BOOL CFrameWnd::NegotiateBorderSpace(UINT nBorderCmd, LPRECT lpRectBorder)
{
    switch (nBorderCmd) {
    case borderGet: {
        CRect rect;
        RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, reposQuery, &rect);
        *lpRectBorder = rect;
        return TRUE;
    }
    case borderRequest:
        return TRUE;
    case borderSet: {
        CRect border = lpRectBorder != nullptr ? CRect(lpRectBorder) : CRect(0, 0, 0, 0);
        if (border != m_rectBorder) {
            m_rectBorder = border;
            RecalcLayout();
        }
        return TRUE;
    }
    default:
        return FALSE;
    }
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1) {
        if (!IsWindowVisible())
            nCmdShow = SW_SHOWNORMAL;
        else if (IsIconic())
            nCmdShow = SW_RESTORE;
    }
    if (m_nIdleFlags & idleLayout)
        RecalcLayout();
    if (nCmdShow != -1)
        ShowWindow(nCmdShow);
    if (!(GetStyle() & WS_CHILD))
        ::BringWindowToTop(m_hWnd);
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    CView* pView = nullptr;
    if (GetActiveView() == nullptr) {
        pView = FindPaneView(m_hWnd, AFX_IDW_PANE_FIRST);
        if (pView != nullptr)
            SetActiveView(pView, FALSE);
    }
    if (bMakeVisible) {
        SendMessageToDescendants(WM_INITIALUPDATE, 0, 0, TRUE, TRUE);
        if (pView != nullptr)
            pView->OnActivateFrame(WA_INACTIVE, this);
        RecalcLayout();
        // The main window shows the way the program was started (maximised, minimised ...),
        // once; later frames take the default.
        int nCmdShow = -1;
        CWinApp* pApp = AfxGetApp();
        if (pApp != nullptr && pApp->m_pMainWnd == this && pApp->m_nCmdShow != -1) {
            nCmdShow = pApp->m_nCmdShow;
            pApp->m_nCmdShow = -1;
        }
        ActivateFrame(nCmdShow);
        if (pView != nullptr)
            pView->OnActivateView(TRUE, pView, pView);
    }
    if (pDoc != nullptr)
        pDoc->UpdateFrameCounts();
    OnUpdateFrameTitle(TRUE);
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    m_pViewActive = nullptr;
    if (bNotify && pViewOld != nullptr)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    if (m_pViewActive != nullptr)
        return; // the old view handed the activation elsewhere
    m_pViewActive = pViewNew;
    if (bNotify && pViewNew != nullptr)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
    m_nIdleFlags |= idleTitle;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CView* pView = GetActiveView();
    if (pView != nullptr && pView->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* pApp = AfxGetApp();
    return pApp != nullptr && pApp->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

HACCEL CFrameWnd::GetDefaultAccelerator() { return m_hAccelTable; }

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    HACCEL hAccel = GetDefaultAccelerator();
    if (hAccel == nullptr)
        return FALSE;
    BOOL bDone = ::TranslateAcceleratorW(m_hWnd, hAccel, pMsg);
    AfxRethrowPendingException();
    return bDone;
}

// ---- title and menu

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    if (!(GetStyle() & FWS_ADDTOTITLE))
        return;
    CDocument* pDoc = GetActiveDocument();
    UpdateFrameTitleForDocument(bAddToTitle && pDoc != nullptr ? (LPCTSTR)pDoc->GetTitle() : nullptr);
}

void CFrameWnd::UpdateFrameTitleForDocument(LPCTSTR lpszDocName)
{
    CString title = m_strTitle;
    if ((GetStyle() & FWS_ADDTOTITLE) && lpszDocName != nullptr && *lpszDocName != '\0') {
        CString doc = lpszDocName;
        if (m_nWindow > 0)
            doc.AppendFormat(":%d", m_nWindow);
        if (m_strTitle.IsEmpty())
            title = doc;
        else if (GetStyle() & FWS_PREFIXTITLE)
            title = doc + " - " + m_strTitle;
        else
            title = m_strTitle + " - " + doc;
    }
    CString now;
    GetWindowText(now);
    if (now != title)
        SetWindowText(title);
}

void CFrameWnd::OnUpdateFrameMenu(HMENU hMenuAlt)
{
    HMENU hMenu = hMenuAlt != nullptr ? hMenuAlt : m_hMenuDefault;
    if (hMenu != nullptr && !(GetStyle() & WS_CHILD) && ::GetMenu(m_hWnd) != hMenu)
        ::SetMenu(m_hWnd, hMenu);
}

// ---- status line

CWnd* CFrameWnd::GetMessageBar()
{
    CWnd* pBar = GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE);
    if (pBar != nullptr)
        return pBar;
    // Child and floating frames show their prompts in their main frame's bar.
    CFrameWnd* pUp = GetParentFrame();
    return pUp != nullptr && pUp != this ? pUp->GetMessageBar() : nullptr;
}

void CFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    CString full = AfxLoadStandardString(nID);
    if (nID == AFX_IDS_IDLEMESSAGE)
        rMessage = full;
    else
        AfxExtractSubString(rMessage, full, 0);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    CWnd* pBar = GetMessageBar();
    if (pBar != nullptr)
        pBar->SetWindowText(lpszText ? lpszText : "");
}

void CFrameWnd::SetMessageText(UINT nID)
{
    CString text;
    GetMessageString(nID, text);
    SetMessageText(text);
}

LRESULT CFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    UINT nLast = m_nIDTracking;
    if (lParam != 0)
        SetMessageText(reinterpret_cast<LPCTSTR>(lParam));
    else if (wParam != 0)
        SetMessageText((UINT)wParam);
    else
        SetMessageText("");
    m_nIDTracking = (UINT)wParam;
    return nLast;
}

LRESULT CFrameWnd::OnMenuSelect(WPARAM wParam, LPARAM lParam)
{
    UINT nItemID = LOWORD(wParam), nFlags = HIWORD(wParam);
    if (nFlags == 0xFFFF && lParam == 0)
        SetMessageText(AFX_IDS_IDLEMESSAGE); // the menu closed
    else if ((nFlags & (MF_SEPARATOR | MF_POPUP)) || nItemID >= 0xF000)
        SetMessageText(""); // popups, system commands and the Window list have no prompt
    else
        SetMessageText(nItemID);
    Default();
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI)
{
    int nVK = pCmdUI->m_nID == ID_INDICATOR_CAPS ? VK_CAPITAL : pCmdUI->m_nID == ID_INDICATOR_NUM ? VK_NUMLOCK
                                                                                                 : VK_SCROLL;
    pCmdUI->Enable(::GetKeyState(nVK) & 1);
}

// ---- messages

void CFrameWnd::OnDestroy()
{
    // The menu on the window goes with it; a default menu it no longer shows (the MDI
    // frame shows a template's, which stays the template's) is freed here.
    if (!(GetStyle() & WS_CHILD)) {
        HMENU hShown = ::GetMenu(m_hWnd);
        if (m_hMenuDefault != nullptr && hShown != m_hMenuDefault) {
            if (hShown != nullptr)
                ::SetMenu(m_hWnd, nullptr);
            ::DestroyMenu(m_hMenuDefault);
        }
    }
    m_hMenuDefault = nullptr;
    CWnd::OnDestroy();
}

void CFrameWnd::OnClose()
{
    CWinApp* pApp = AfxGetApp();
    CDocument* pDocument = GetActiveDocument();
    if (pDocument != nullptr && !pDocument->CanCloseFrame(this))
        return;
    if (pApp != nullptr && pApp->m_pMainWnd == this) {
        if (pDocument == nullptr && !pApp->SaveAllModified())
            return;
        pApp->CloseAllDocuments(FALSE);
        // Closing the documents may have taken this frame already.
        if (pApp->m_pMainWnd == nullptr)
            return;
        pDocument = GetActiveDocument();
    }
    // The last frame of a document closes the document, which destroys the frame.
    if (pDocument != nullptr && pDocument->m_bAutoDelete) {
        BOOL bOtherFrame = FALSE;
        for (POSITION pos = pDocument->GetFirstViewPosition(); pos != nullptr;)
            if (pDocument->GetNextView(pos)->GetParentFrame() != this)
                bOtherFrame = TRUE;
        if (!bOtherFrame) {
            pDocument->OnCloseDocument();
            return;
        }
        pDocument->PreCloseFrame(this);
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy); // MDI children need their default handling
    if (nType != SIZE_MINIMIZED)
        RecalcLayout();
}

void CFrameWnd::OnSetFocus(CWnd* pOldWnd)
{
    CWnd::OnSetFocus(pOldWnd);
    if (m_pViewActive != nullptr && m_pViewActive->m_hWnd != nullptr)
        m_pViewActive->SetFocus();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC)
{
    if (m_pViewActive != nullptr)
        return TRUE; // the view paints
    return CWnd::OnEraseBkgnd(pDC);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    Default();
    if (!bSysMenu)
        AfxUpdateMenuCmdUI(pPopupMenu, this, m_bAutoMenuEnable);
}

void CFrameWnd::OnDropFiles(HDROP hDropInfo)
{
    SetActiveWindow();
    CWinApp* pApp = AfxGetApp();
    UINT nFiles = ::DragQueryFileW(hDropInfo, 0xFFFFFFFF, nullptr, 0);
    try {
        for (UINT i = 0; i < nFiles && pApp != nullptr; ++i) {
            UINT n = ::DragQueryFileW(hDropInfo, i, nullptr, 0);
            std::wstring name((size_t)n + 1, L'\0');
            ::DragQueryFileW(hDropInfo, i, &name[0], n + 1);
            name.resize(n);
            pApp->OpenDocumentFile(CString(name.c_str()));
        }
    } catch (...) {
        ::DragFinish(hDropInfo);
        throw;
    }
    ::DragFinish(hDropInfo);
}

BOOL CFrameWnd::OnQueryEndSession()
{
    CWinApp* pApp = AfxGetApp();
    if (pApp != nullptr && pApp->m_pMainWnd == this)
        return pApp->SaveAllModified();
    return TRUE;
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    UINT flags = m_nIdleFlags;
    m_nIdleFlags = 0;
    if (flags & (idleLayout | idleNotify))
        RecalcLayout((flags & idleNotify) != 0);
    if (flags & idleTitle)
        OnUpdateFrameTitle(TRUE);
    if (flags & idleMenu)
        OnUpdateFrameMenu(nullptr);
    NotifyFloatingBars(wParam);
    return 0;
}

LRESULT CFrameWnd::OnRecalcParent(WPARAM, LPARAM)
{
    RecalcLayout();
    return 0;
}

// ---------------------------------------------------------------- CMiniFrameWnd

BEGIN_MESSAGE_MAP(CMiniFrameWnd, CFrameWnd)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CMiniFrameWnd::CMiniFrameWnd() : m_pFloatingBar(nullptr), m_pOwnerFrame(nullptr) {}

BOOL CMiniFrameWnd::Create(LPCTSTR lpClassName, LPCTSTR lpWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, UINT)
{
    if (m_pOwnerFrame == nullptr && pParentWnd != nullptr)
        m_pOwnerFrame = pParentWnd->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? (CFrameWnd*)pParentWnd
                                                                       : pParentWnd->GetParentFrame();
    m_strTitle = lpWindowName;
    return CreateFrame(lpClassName, lpWindowName, dwStyle, rect, pParentWnd->GetSafeHwnd(), nullptr,
                       WS_EX_TOOLWINDOW, nullptr);
}

BOOL CMiniFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.dwExStyle |= WS_EX_TOOLWINDOW;
    return CFrameWnd::PreCreateWindow(cs);
}

void CMiniFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (m_pFloatingBar == nullptr || m_pFloatingBar->m_hWnd == nullptr) {
        CFrameWnd::RecalcLayout(bNotify);
        return;
    }
    if (m_bInRecalcLayout)
        return;
    m_bInRecalcLayout = TRUE;
    m_nIdleFlags &= ~(idleLayout | idleNotify);
    BOOL bHorz = (m_pFloatingBar->GetBarStyle() & CBRS_ORIENT_VERT) == 0;
    CSize size = m_pFloatingBar->CalcFixedLayout(FALSE, bHorz);
    m_pFloatingBar->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    CRect rc(0, 0, size.cx, size.cy);
    ::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, rc.Width(), rc.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_bInRecalcLayout = FALSE;
}

BOOL CMiniFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pOwnerFrame == nullptr)
        return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pOwnerFrame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CMiniFrameWnd::OnClose()
{
    // Closing a floating bar's frame hides the bar; the View command shows it again.
    if (m_pFloatingBar != nullptr && m_pOwnerFrame != nullptr) {
        m_pOwnerFrame->ShowControlBar(m_pFloatingBar, FALSE, FALSE);
        return;
    }
    CFrameWnd::OnClose();
}
