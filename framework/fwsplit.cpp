#include "fwsplit.h"
#include "fwstate.h"

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CSplitterWnd::CSplitterWnd() : m_cxSplitter(6), m_cySplitter(6), m_nTrackRow(-1), m_nTrackCol(-1), m_nTrackStartSize(0),
      m_nTrackStartRowSize(0)
{
}

CSplitterWnd::~CSplitterWnd() = default;

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nCols < 1 || nRows > 16 || nCols > 16 || pParentWnd == nullptr)
        return FALSE;
    m_rows.assign((size_t)nRows, CRowColInfo{0, 0, 0});
    m_cols.assign((size_t)nCols, CRowColInfo{0, 0, 0});
    LPCTSTR lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW),
                                            reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    return CreateEx(0, lpszClass, nullptr, dwStyle | WS_CHILD | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), pParentWnd, nID);
}

BOOL CSplitterWnd::CreateView(int row, int col, const CRuntimeClass* pViewClass, SIZE sizeInit,
                              CCreateContext* pContext)
{
    if (row < 0 || col < 0 || row >= GetRowCount() || col >= GetColumnCount() || pViewClass == nullptr ||
        GetPane(row, col) != nullptr)
        return FALSE;
    m_cols[(size_t)col].nIdealSize = sizeInit.cx;
    m_rows[(size_t)row].nIdealSize = sizeInit.cy;
    CObject* pObject = pViewClass->CreateObject();
    CWnd* pWnd = DYNAMIC_DOWNCAST(CWnd, pObject);
    if (pWnd == nullptr) {
        delete pObject;
        return FALSE;
    }
    // A view that fails deletes itself.
    if (!pWnd->Create(nullptr, nullptr, AFX_WS_DEFAULT_VIEW, CRect(CPoint(0, 0), sizeInit), this,
                      (UINT)IdFromRowCol(row, col), pContext))
        return FALSE;
    RecalcLayout();
    return TRUE;
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyCur = m_rows.at((size_t)row).nCurSize;
    cyMin = m_rows.at((size_t)row).nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    m_rows.at((size_t)row).nIdealSize = cyIdeal;
    m_rows.at((size_t)row).nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = m_cols.at((size_t)col).nCurSize;
    cxMin = m_cols.at((size_t)col).nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    m_cols.at((size_t)col).nIdealSize = cxIdeal;
    m_cols.at((size_t)col).nMinSize = cxMin;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    return FromHandlePermanent(::GetDlgItem(m_hWnd, IdFromRowCol(row, col)));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol)
{
    if (pWnd == nullptr || pWnd->m_hWnd == nullptr || ::GetParent(pWnd->m_hWnd) != m_hWnd)
        return FALSE;
    int id = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    int row = id / 16, col = id % 16;
    if (id < 0 || row >= GetRowCount() || col >= GetColumnCount())
        return FALSE;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return TRUE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CFrameWnd* pFrame = GetParentFrame();
    CWnd* pView = pFrame != nullptr ? pFrame->GetActiveView() : nullptr;
    return IsChildPane(pView, pRow, pCol) ? pView : nullptr;
}

void CSplitterWnd::Distribute(std::vector<CRowColInfo>& info, int nTotal, int nGap)
{
    int left = nTotal - nGap * ((int)info.size() - 1);
    for (size_t i = 0; i + 1 < info.size(); ++i) {
        int want = info[i].nIdealSize > info[i].nMinSize ? info[i].nIdealSize : info[i].nMinSize;
        int size = want < left ? want : left;
        info[i].nCurSize = size > 0 ? size : 0;
        left -= info[i].nCurSize;
    }
    info.back().nCurSize = left > 0 ? left : 0;
}

void CSplitterWnd::RecalcLayout()
{
    if (m_hWnd == nullptr || m_rows.empty())
        return;
    CRect rc;
    GetClientRect(&rc);
    Distribute(m_cols, rc.Width(), m_cxSplitter);
    Distribute(m_rows, rc.Height(), m_cySplitter);
    HDWP hDWP = ::BeginDeferWindowPos(GetRowCount() * GetColumnCount());
    int y = 0;
    for (int r = 0; r < GetRowCount(); ++r) {
        int x = 0;
        for (int c = 0; c < GetColumnCount(); ++c) {
            if (CWnd* pPane = GetPane(r, c)) {
                HDWP h = hDWP != nullptr ? ::DeferWindowPos(hDWP, pPane->m_hWnd, nullptr, x, y, m_cols[(size_t)c].nCurSize,
                                                            m_rows[(size_t)r].nCurSize, SWP_NOZORDER | SWP_NOACTIVATE)
                                         : nullptr;
                if (h != nullptr)
                    hDWP = h;
                else
                    pPane->MoveWindow(x, y, m_cols[(size_t)c].nCurSize, m_rows[(size_t)r].nCurSize);
            }
            x += m_cols[(size_t)c].nCurSize + m_cxSplitter;
        }
        y += m_rows[(size_t)r].nCurSize + m_cySplitter;
    }
    if (hDWP != nullptr)
        ::EndDeferWindowPos(hDWP);
    AfxRethrowPendingException();
    Invalidate(TRUE);
}

void CSplitterWnd::HitTestBars(CPoint pt, int* pRow, int* pCol) const
{
    *pRow = *pCol = -1;
    int x = 0;
    for (int c = 0; c + 1 < GetColumnCount(); ++c) {
        x += m_cols[(size_t)c].nCurSize;
        if (pt.x >= x && pt.x < x + m_cxSplitter)
            *pCol = c;
        x += m_cxSplitter;
    }
    int y = 0;
    for (int r = 0; r + 1 < GetRowCount(); ++r) {
        y += m_rows[(size_t)r].nCurSize;
        if (pt.y >= y && pt.y < y + m_cySplitter)
            *pRow = r;
        y += m_cySplitter;
    }
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    RecalcLayout();
}

void CSplitterWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    COLORREF light = ::GetSysColor(COLOR_BTNHIGHLIGHT), dark = ::GetSysColor(COLOR_BTNSHADOW);
    int x = 0;
    for (int c = 0; c + 1 < GetColumnCount(); ++c) {
        x += m_cols[(size_t)c].nCurSize;
        dc.Draw3dRect(x, 0, m_cxSplitter, rc.Height(), light, dark);
        x += m_cxSplitter;
    }
    int y = 0;
    for (int r = 0; r + 1 < GetRowCount(); ++r) {
        y += m_rows[(size_t)r].nCurSize;
        dc.Draw3dRect(0, y, rc.Width(), m_cySplitter, light, dark);
        y += m_cySplitter;
    }
}

BOOL CSplitterWnd::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest == HTCLIENT && pWnd == this) {
        CPoint pt;
        ::GetCursorPos(&pt);
        ScreenToClient(&pt);
        int row, col;
        HitTestBars(pt, &row, &col);
        LPCWSTR cursor = row >= 0 && col >= 0 ? (LPCWSTR)IDC_SIZEALL
                         : col >= 0           ? (LPCWSTR)IDC_SIZEWE
                         : row >= 0           ? (LPCWSTR)IDC_SIZENS
                                              : nullptr;
        if (cursor != nullptr) {
            ::SetCursor(::LoadCursorW(nullptr, cursor));
            return TRUE;
        }
    }
    return CWnd::OnSetCursor(pWnd, nHitTest, message);
}

void CSplitterWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    int row, col;
    HitTestBars(point, &row, &col);
    if (row < 0 && col < 0) {
        CWnd::OnLButtonDown(nFlags, point);
        return;
    }
    m_nTrackRow = row;
    m_nTrackCol = col;
    m_ptTrackStart = point;
    m_nTrackStartSize = col >= 0 ? m_cols[(size_t)col].nCurSize : 0;
    m_nTrackStartRowSize = row >= 0 ? m_rows[(size_t)row].nCurSize : 0;
    SetCapture();
}

void CSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_nTrackRow < 0 && m_nTrackCol < 0) {
        CWnd::OnMouseMove(nFlags, point);
        return;
    }
    // The pane before the bar follows the mouse; the panes after it take the rest.
    if (m_nTrackCol >= 0) {
        int size = m_nTrackStartSize + point.x - m_ptTrackStart.x;
        CRowColInfo& info = m_cols[(size_t)m_nTrackCol];
        info.nIdealSize = size > info.nMinSize ? size : info.nMinSize;
    }
    if (m_nTrackRow >= 0) {
        int size = m_nTrackStartRowSize + point.y - m_ptTrackStart.y;
        CRowColInfo& info = m_rows[(size_t)m_nTrackRow];
        info.nIdealSize = size > info.nMinSize ? size : info.nMinSize;
    }
    RecalcLayout();
}

void CSplitterWnd::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_nTrackRow >= 0 || m_nTrackCol >= 0) {
        OnMouseMove(nFlags, point);
        ::ReleaseCapture();
        return;
    }
    CWnd::OnLButtonUp(nFlags, point);
}

void CSplitterWnd::OnCaptureChanged(CWnd* pWnd)
{
    m_nTrackRow = m_nTrackCol = -1;
    CWnd::OnCaptureChanged(pWnd);
}
