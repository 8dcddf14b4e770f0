#include "fwpreview.h"
#include "fwapp.h"
#include "fwmodule.h"
#include "fwres.h"
#include "fwstate.h"
#include "fwtext.h"

IMPLEMENT_DYNCREATE(CPreviewView, CScrollView)

namespace {
const int kGap = 8;    // pixels around and between the pages
const int kShadow = 3; // the pages' shadow

// The frame is one preview's at a time.
const wchar_t kPreviewProp[] = L"TavoPrintPreview";
} // namespace

// ---------------------------------------------------------------- the bar

class CPreviewBar : public CControlBar {
public:
    explicit CPreviewBar(CPreviewView* pPreview) : m_pPreview(pPreview), m_cyBar(0) { m_bAutoDelete = TRUE; }

    BOOL Make(CFrameWnd* pFrame)
    {
        PrepareBar(pFrame, CBRS_TOP);
        if (!CWnd::CreateEx(0, AfxRegisterWndClass(0, ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW)), nullptr,
                            WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 0, 0, pFrame->m_hWnd,
                            reinterpret_cast<HMENU>((UINT_PTR)AFX_IDW_PREVIEW_BAR)))
            return FALSE;
        static const UINT kButtons[] = {AFX_ID_PREVIEW_PRINT,   AFX_ID_PREVIEW_NEXT,   AFX_ID_PREVIEW_PREV,
                                        AFX_ID_PREVIEW_NUMPAGE, AFX_ID_PREVIEW_ZOOMIN, AFX_ID_PREVIEW_ZOOMOUT,
                                        AFX_ID_PREVIEW_CLOSE};
        HFONT hFont = (HFONT)::GetStockObject(DEFAULT_GUI_FONT);
        HDC hDC = ::GetDC(m_hWnd);
        HGDIOBJ hOld = ::SelectObject(hDC, hFont);
        TEXTMETRICW tm;
        ::GetTextMetricsW(hDC, &tm);
        int cyButton = tm.tmHeight + 10;
        m_cyBar = cyButton + 6;
        int x = 4;
        for (UINT nID : kButtons) {
            std::wstring text = AfxGbkToWide(Caption(nID, TRUE));
            // The one/two page button's caption changes: it is as wide as the longer one.
            SIZE size = {0, 0};
            ::GetTextExtentPoint32W(hDC, text.c_str(), (int)text.size(), &size);
            if (nID == AFX_ID_PREVIEW_NUMPAGE) {
                std::wstring other = AfxGbkToWide(Caption(nID, FALSE));
                SIZE s2 = {0, 0};
                ::GetTextExtentPoint32W(hDC, other.c_str(), (int)other.size(), &s2);
                if (s2.cx > size.cx)
                    size = s2;
            }
            int cx = size.cx + 16;
            HWND hButton = ::CreateWindowExW(0, L"BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 3,
                                             cx, cyButton, m_hWnd, reinterpret_cast<HMENU>((UINT_PTR)nID),
                                             AfxGetInstanceHandle(), nullptr);
            ::SendMessageW(hButton, WM_SETFONT, (WPARAM)hFont, FALSE);
            x += cx + 4;
        }
        ::SelectObject(hDC, hOld);
        ::ReleaseDC(m_hWnd, hDC);
        RegisterWithSite();
        return TRUE;
    }

    // The button's caption: the short form of its prompt; the page button names the other mode.
    CString Caption(UINT nID, BOOL bOnePageShown) const
    {
        if (nID == AFX_ID_PREVIEW_NUMPAGE)
            return AfxLoadStandardString(bOnePageShown ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE);
        CString caption;
        AfxExtractSubString(caption, AfxLoadStandardString(nID), 1);
        return caption;
    }

    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override { return Stretched(CSize(0, m_cyBar), bStretch, bHorz); }

    void OnUpdateCmdUI(CFrameWnd*, BOOL) override { UpdateDialogControls(m_pPreview, FALSE); }

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (lParam == 0 || HIWORD(wParam) != BN_CLICKED)
            return CControlBar::OnCommand(wParam, lParam);
        HWND hPreview = m_pPreview->m_hWnd;
        m_pPreview->OnCmdMsg(LOWORD(wParam), CN_COMMAND, nullptr, nullptr);
        // The command may have closed the preview, and this bar with it.
        if (::IsWindow(hPreview) && CWnd::FromHandlePermanent(hPreview) == m_pPreview) {
            OnUpdateCmdUI(nullptr, FALSE);
            ::SetFocus(hPreview);
        }
        return TRUE;
    }

private:
    CPreviewView* m_pPreview;
    int m_cyBar;
};

// ---------------------------------------------------------------- starting and ending

void CView::OnFilePrintPreview()
{
    CFrameWnd* pFrame = GetTopLevelFrame();
    if (pFrame == nullptr || CPreviewView::FromFrame(pFrame) != nullptr)
        return;
    CPrintInfo* pInfo = new CPrintInfo;
    pInfo->m_bPreview = TRUE;
    BOOL bPrepared;
    try {
        bPrepared = OnPreparePrinting(pInfo);
    } catch (...) {
        delete pInfo;
        throw;
    }
    if (!bPrepared || pInfo->m_pPD->m_pd.hDC == nullptr) {
        delete pInfo;
        return;
    }
    CPreviewView::Start(this, pInfo);
}

CPreviewView::CPreviewView()
    : m_pPrintView(nullptr), m_pInfo(nullptr), m_pFrame(nullptr), m_pBar(nullptr), m_hWndPane(nullptr),
      m_pOldActive(nullptr), m_hMenu(nullptr), m_nCurrentPage(1), m_nPages(1), m_nZoom(0), m_nLastPage(0),
      m_bClosing(FALSE)
{
}

CPreviewView::~CPreviewView()
{
    // A frame closed during the preview takes the preview along; the printing is let go.
    ReleasePages();
    m_dcPrinter.Detach();
    delete m_pInfo;
}

CPreviewView* PASCAL CPreviewView::FromFrame(CFrameWnd* pFrame)
{
    if (pFrame == nullptr || pFrame->m_hWnd == nullptr)
        return nullptr;
    HWND h = static_cast<HWND>(::GetPropW(pFrame->m_hWnd, kPreviewProp));
    return h != nullptr ? DYNAMIC_DOWNCAST(CPreviewView, CWnd::FromHandlePermanent(h)) : nullptr;
}

BOOL PASCAL CPreviewView::Start(CView* pPrintView, CPrintInfo* pInfo)
{
    CPreviewView* pPreview = new CPreviewView;
    if (!pPreview->Open(pPrintView, pInfo))
        return FALSE; // the preview is gone, and pInfo with it
    return TRUE;
}

BOOL CPreviewView::Open(CView* pPrintView, CPrintInfo* pInfo)
{
    CFrameWnd* pFrame = pPrintView->GetTopLevelFrame();
    // The window first, hidden and without the pane's id: a preview that cannot be made
    // leaves the frame untouched. A window that fails takes this object along.
    if (pFrame == nullptr || !Create(nullptr, nullptr, WS_CHILD | WS_BORDER, CRect(0, 0, 0, 0), pFrame, 0)) {
        if (pFrame == nullptr)
            delete this;
        delete pInfo;
        return FALSE;
    }
    m_pPrintView = pPrintView;
    m_pInfo = pInfo;
    m_pFrame = pFrame;
    m_dcPrinter.Attach(pInfo->m_pPD->m_pd.hDC);
    m_dcPrinter.m_bPrinting = TRUE;
    m_nPages = pInfo->m_nNumPreviewPages == 2 ? 2 : 1;
    m_nCurrentPage = pInfo->GetMinPage() > 0 ? pInfo->GetMinPage() : 1;
    ::SetPropW(m_pFrame->m_hWnd, kPreviewProp, m_hWnd);
    m_pPrintView->OnBeginPrinting(&m_dcPrinter, m_pInfo);

    // The frame makes room: its pane and bars go (the status bar stays for the page
    // number), and its menu.
    m_pOldActive = m_pFrame->GetActiveView();
    m_hWndPane = ::GetDlgItem(m_pFrame->m_hWnd, AFX_IDW_PANE_FIRST);
    if (m_hWndPane != nullptr) {
        ::SetWindowLongW(m_hWndPane, GWL_ID, AFX_IDW_PANE_SAVE);
        ::ShowWindow(m_hWndPane, SW_HIDE);
    }
    for (POSITION pos = m_pFrame->m_listControlBars.GetHeadPosition(); pos != nullptr;) {
        CControlBar* pBar = static_cast<CControlBar*>(m_pFrame->m_listControlBars.GetNext(pos));
        if (pBar->m_hWnd != nullptr && pBar->IsVisible() && pBar->GetDlgCtrlID() != AFX_IDW_STATUS_BAR)
            m_hiddenBars.AddTail(pBar);
    }
    for (POSITION pos = m_hiddenBars.GetHeadPosition(); pos != nullptr;)
        m_pFrame->ShowControlBar(static_cast<CControlBar*>(m_hiddenBars.GetNext(pos)), FALSE, TRUE);
    m_hMenu = ::GetMenu(m_pFrame->m_hWnd);
    if (m_hMenu != nullptr)
        ::SetMenu(m_pFrame->m_hWnd, nullptr);
    SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    ShowWindow(SW_SHOW);

    m_pBar = new CPreviewBar(this);
    if (!m_pBar->Make(m_pFrame)) {
        delete m_pBar;
        m_pBar = nullptr;
        Close(FALSE);
        return FALSE;
    }
    m_pFrame->SetActiveView(this);
    m_pFrame->RecalcLayout();
    SetZoom(0);
    SetFocus();
    ShowPageNumber();
    m_pBar->OnUpdateCmdUI(nullptr, FALSE);
    return TRUE;
}

void CPreviewView::OnDestroy()
{
    // Gone with the frame (closed during the preview): the frame forgets it.
    if (m_pFrame != nullptr && m_pFrame->m_hWnd != nullptr &&
        ::GetPropW(m_pFrame->m_hWnd, kPreviewProp) == static_cast<HANDLE>(m_hWnd))
        ::RemovePropW(m_pFrame->m_hWnd, kPreviewProp);
    CScrollView::OnDestroy();
}

void CPreviewView::Close(BOOL bThenPrint)
{
    if (m_bClosing)
        return;
    m_bClosing = TRUE;
    CFrameWnd* pFrame = m_pFrame;
    // The frame gets back what it had, whatever the view does when it hears of the end.
    struct CRestore {
        CPreviewView* p;
        ~CRestore()
        {
            CFrameWnd* pFrame = p->m_pFrame;
            if (p->m_pBar != nullptr && p->m_pBar->m_hWnd != nullptr)
                p->m_pBar->DestroyWindow();
            p->m_pBar = nullptr;
            if (p->m_hWnd != nullptr)
                ::SetWindowLongW(p->m_hWnd, GWL_ID, 0);
            if (p->m_hWndPane != nullptr && ::IsWindow(p->m_hWndPane)) {
                ::SetWindowLongW(p->m_hWndPane, GWL_ID, AFX_IDW_PANE_FIRST);
                ::ShowWindow(p->m_hWndPane, SW_SHOW);
            }
            for (POSITION pos = p->m_hiddenBars.GetHeadPosition(); pos != nullptr;) {
                CControlBar* pBar = static_cast<CControlBar*>(p->m_hiddenBars.GetNext(pos));
                if (pFrame->m_listControlBars.Find(pBar) != nullptr && pBar->m_hWnd != nullptr)
                    pFrame->ShowControlBar(pBar, TRUE, TRUE);
            }
            p->m_hiddenBars.RemoveAll();
            if (p->m_hMenu != nullptr && ::IsMenu(p->m_hMenu)) {
                ::SetMenu(pFrame->m_hWnd, p->m_hMenu);
                ::DrawMenuBar(pFrame->m_hWnd);
            }
            p->m_hMenu = nullptr;
            ::RemovePropW(pFrame->m_hWnd, kPreviewProp);
            CView* pOld = p->m_pOldActive;
            if (pOld != nullptr && CWnd::FromHandlePermanent(pOld->m_hWnd) != pOld)
                pOld = nullptr;
            pFrame->SetActiveView(pOld);
            pFrame->RecalcLayout();
            pFrame->SetMessageText(AFX_IDS_IDLEMESSAGE);
            p->ReleasePages();
            p->m_dcPrinter.Detach();
            delete p->m_pInfo;
            p->m_pInfo = nullptr;
        }
    };
    {
        CRestore restore{this};
        CPoint point(0, 0);
        m_pPrintView->OnEndPrintPreview(&m_dcPrinter, m_pInfo, point, this);
    }
    if (bThenPrint)
        pFrame->PostMessage(WM_COMMAND, ID_FILE_PRINT);
    if (m_hWnd != nullptr)
        DestroyWindow(); // deletes this
    else
        delete this;
}

void CPreviewView::ReleasePages()
{
    for (auto& page : m_pages)
        ::DeleteEnhMetaFile(page.second);
    m_pages.clear();
}

// ---------------------------------------------------------------- pages

HENHMETAFILE CPreviewView::PageMetafile(UINT nPage)
{
    auto it = m_pages.find(nPage);
    if (it != m_pages.end())
        return it->second;
    if (m_pInfo == nullptr || nPage < m_pInfo->GetMinPage() || nPage > m_pInfo->GetMaxPage() ||
        (m_nLastPage != 0 && nPage > m_nLastPage))
        return nullptr;
    HDC hPrinter = m_dcPrinter.m_hDC;
    int cx = ::GetDeviceCaps(hPrinter, HORZRES), cy = ::GetDeviceCaps(hPrinter, VERTRES);
    int dpiX = ::GetDeviceCaps(hPrinter, LOGPIXELSX), dpiY = ::GetDeviceCaps(hPrinter, LOGPIXELSY);
    if (cx <= 0 || cy <= 0 || dpiX <= 0 || dpiY <= 0)
        return nullptr;
    // The metafile measures in hundredths of a millimetre and is recorded for the printer:
    // what the view asks of its context (resolution, page size, fonts) is the printer's.
    RECT frame = {0, 0, ::MulDiv(cx, 2540, dpiX), ::MulDiv(cy, 2540, dpiY)};
    HDC hMeta = ::CreateEnhMetaFileW(hPrinter, nullptr, &frame, nullptr);
    if (hMeta == nullptr)
        return nullptr;
    CDC dc;
    dc.Attach(hMeta);
    dc.m_bPrinting = TRUE;
    BOOL bExists = FALSE;
    try {
        m_pInfo->m_nCurPage = nPage;
        m_pInfo->m_bContinuePrinting = TRUE;
        m_pPrintView->OnPrepareDC(&dc, m_pInfo);
        bExists = m_pInfo->m_bContinuePrinting;
        if (bExists) {
            m_pInfo->m_rectDraw.SetRect(0, 0, cx, cy);
            dc.DPtoLP(&m_pInfo->m_rectDraw);
            m_pPrintView->OnPrint(&dc, m_pInfo);
        }
    } catch (...) {
        dc.Detach();
        ::DeleteEnhMetaFile(::CloseEnhMetaFile(hMeta));
        throw;
    }
    dc.Detach();
    HENHMETAFILE hPage = ::CloseEnhMetaFile(hMeta);
    if (!bExists) {
        ::DeleteEnhMetaFile(hPage);
        m_nLastPage = nPage > m_pInfo->GetMinPage() ? nPage - 1 : m_pInfo->GetMinPage();
        return nullptr;
    }
    if (hPage != nullptr)
        m_pages[nPage] = hPage;
    return hPage;
}

BOOL CPreviewView::HasPage(UINT nPage) { return PageMetafile(nPage) != nullptr; }

UINT CPreviewView::GetPagesShown() const { return m_nZoom == 0 ? m_nPages : 1; }

CSize CPreviewView::PageSize() const
{
    HDC hPrinter = m_dcPrinter.m_hDC;
    double inchesX = (double)::GetDeviceCaps(hPrinter, HORZRES) / ::GetDeviceCaps(hPrinter, LOGPIXELSX);
    double inchesY = (double)::GetDeviceCaps(hPrinter, VERTRES) / ::GetDeviceCaps(hPrinter, LOGPIXELSY);
    HDC hScreen = ::GetDC(nullptr);
    double actualX = inchesX * ::GetDeviceCaps(hScreen, LOGPIXELSX), actualY = inchesY * ::GetDeviceCaps(hScreen, LOGPIXELSY);
    ::ReleaseDC(nullptr, hScreen);
    CRect rc;
    GetClientRect(&rc);
    int n = (int)GetPagesShown();
    double fit = 1.0;
    if (actualX > 0 && actualY > 0) {
        double fx = (rc.Width() - (n + 1) * kGap - kShadow * n) / (n * actualX);
        double fy = (rc.Height() - 2 * kGap - kShadow) / actualY;
        fit = fx < fy ? fx : fy;
        if (fit <= 0.05)
            fit = 0.05;
    }
    // Whole pages, then larger steps up to at least the page's own size.
    double middle = fit * 1.5 > (fit + 1.0) / 2 ? fit * 1.5 : (fit + 1.0) / 2;
    double full = middle * 1.5 > 1.0 ? middle * 1.5 : 1.0;
    double scale = m_nZoom == 0 ? fit : m_nZoom == 1 ? middle : full;
    return CSize((int)(actualX * scale + 0.5), (int)(actualY * scale + 0.5));
}

void CPreviewView::SetZoom(int nZoom)
{
    m_nZoom = nZoom < 0 ? 0 : nZoom > 2 ? 2 : nZoom;
    CSize page = PageSize();
    if (m_nZoom == 0)
        SetScrollSizes(MM_TEXT, CSize(0, 0));
    else
        SetScrollSizes(MM_TEXT, CSize(page.cx + 2 * kGap + kShadow, page.cy + 2 * kGap + kShadow));
    ShowPageNumber();
    Invalidate(TRUE);
}

void CPreviewView::SetCurrentPage(UINT nPage)
{
    if (nPage < 1 || !HasPage(nPage))
        return;
    m_nCurrentPage = nPage;
    ShowPageNumber();
    Invalidate(TRUE);
}

void CPreviewView::ShowPageNumber()
{
    if (m_pFrame == nullptr || m_pInfo == nullptr)
        return;
    CString first, second, text;
    first.Format("%u", m_nCurrentPage);
    BOOL bTwo = GetPagesShown() == 2 && HasPage(m_nCurrentPage + 1);
    second.Format("%u", m_nCurrentPage + 1);
    CString format;
    AfxExtractSubString(format, m_pInfo->m_strPageDesc, bTwo ? 1 : 0);
    text = format;
    text.Replace("%1", first);
    text.Replace("%2", second);
    m_pFrame->SetMessageText(text);
}

// ---------------------------------------------------------------- drawing

BOOL CPreviewView::OnEraseBkgnd(CDC*) { return TRUE; } // OnDraw covers everything

void CPreviewView::OnDraw(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    CPoint scroll = GetScrollPosition();
    client.OffsetRect(scroll);
    pDC->FillSolidRect(&client, ::GetSysColor(COLOR_APPWORKSPACE));
    if (m_pInfo == nullptr)
        return;
    CSize page = PageSize();
    int n = (int)GetPagesShown();
    int total = n * page.cx + (n - 1) * kGap;
    int x = m_nZoom == 0 ? (client.Width() - total) / 2 : kGap;
    int y = m_nZoom == 0 ? (client.Height() - page.cy) / 2 : kGap;
    if (x < kGap)
        x = kGap;
    if (y < kGap)
        y = kGap;
    for (int i = 0; i < n; ++i) {
        HENHMETAFILE hPage = PageMetafile(m_nCurrentPage + (UINT)i);
        if (hPage == nullptr)
            break;
        CRect rc(x + i * (page.cx + kGap), y, x + i * (page.cx + kGap) + page.cx, y + page.cy);
        pDC->FillSolidRect(rc.left + kShadow, rc.top + kShadow, rc.Width(), rc.Height(), RGB(0, 0, 0));
        pDC->FillSolidRect(&rc, RGB(255, 255, 255));
        ::PlayEnhMetaFile(pDC->m_hDC, hPage, &rc);
        pDC->Draw3dRect(&rc, RGB(0, 0, 0), RGB(0, 0, 0));
    }
}

void CPreviewView::OnSize(UINT nType, int cx, int cy)
{
    CScrollView::OnSize(nType, cx, cy);
    if (m_pInfo != nullptr && m_dcPrinter.m_hDC != nullptr && m_nZoom != 0)
        SetZoom(m_nZoom);
}

// ---------------------------------------------------------------- commands

BEGIN_MESSAGE_MAP(CPreviewView, CScrollView)
    ON_COMMAND(AFX_ID_PREVIEW_CLOSE, OnPreviewClose)
    ON_COMMAND(AFX_ID_PREVIEW_PRINT, OnPreviewPrint)
    ON_COMMAND(ID_FILE_PRINT, OnPreviewPrint)
    ON_COMMAND(AFX_ID_PREVIEW_NEXT, OnNextPage)
    ON_COMMAND(AFX_ID_PREVIEW_PREV, OnPrevPage)
    ON_COMMAND(AFX_ID_PREVIEW_NUMPAGE, OnNumPageChange)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMIN, OnZoomIn)
    ON_COMMAND(AFX_ID_PREVIEW_ZOOMOUT, OnZoomOut)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NEXT, OnUpdateNextPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_PREV, OnUpdatePrevPage)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_NUMPAGE, OnUpdateNumPageChange)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMIN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(AFX_ID_PREVIEW_ZOOMOUT, OnUpdateZoomOut)
    ON_WM_KEYDOWN()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CPreviewView::OnPreviewClose() { Close(FALSE); }
void CPreviewView::OnPreviewPrint() { Close(TRUE); }

void CPreviewView::OnNextPage()
{
    if (HasPage(m_nCurrentPage + GetPagesShown()))
        SetCurrentPage(m_nCurrentPage + 1);
}

void CPreviewView::OnPrevPage()
{
    if (m_nCurrentPage > m_pInfo->GetMinPage())
        SetCurrentPage(m_nCurrentPage - 1);
}

void CPreviewView::OnNumPageChange()
{
    m_nPages = m_nPages == 1 ? 2 : 1;
    if (m_nZoom != 0)
        m_nZoom = 0;
    SetZoom(m_nZoom);
}

void CPreviewView::OnZoomIn() { SetZoom(m_nZoom + 1); }
void CPreviewView::OnZoomOut() { SetZoom(m_nZoom - 1); }

void CPreviewView::OnUpdateNextPage(CCmdUI* pCmdUI) { pCmdUI->Enable(HasPage(m_nCurrentPage + GetPagesShown())); }

void CPreviewView::OnUpdatePrevPage(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_pInfo != nullptr && m_nCurrentPage > m_pInfo->GetMinPage());
}

void CPreviewView::OnUpdateNumPageChange(CCmdUI* pCmdUI)
{
    pCmdUI->SetText(AfxLoadStandardString(m_nPages == 1 ? AFX_IDS_TWOPAGE : AFX_IDS_ONEPAGE));
    pCmdUI->Enable(TRUE);
}

void CPreviewView::OnUpdateZoomIn(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoom < 2); }
void CPreviewView::OnUpdateZoomOut(CCmdUI* pCmdUI) { pCmdUI->Enable(m_nZoom > 0); }

void CPreviewView::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    switch (nChar) {
    case VK_NEXT:
        OnNextPage();
        break;
    case VK_PRIOR:
        OnPrevPage();
        break;
    case VK_ESCAPE:
        Close(FALSE);
        break;
    case VK_UP:
        OnScroll(MAKEWORD(0xFF, SB_LINEUP), 0);
        break;
    case VK_DOWN:
        OnScroll(MAKEWORD(0xFF, SB_LINEDOWN), 0);
        break;
    default:
        CScrollView::OnKeyDown(nChar, nRepCnt, nFlags);
        break;
    }
}

void CPreviewView::OnLButtonDown(UINT, CPoint)
{
    // A click looks closer, and from the closest view back at whole pages.
    SetZoom(m_nZoom < 2 ? m_nZoom + 1 : 0);
}
