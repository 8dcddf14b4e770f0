#include "fwstatbar.h"
#include "fwtext.h"

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {
const int kPanePadding = 6; // room around an indicator's text, borders included
} // namespace

// Shows, hides and names the panes for the update handlers.
class CStatusCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        CStatusBar* pBar = static_cast<CStatusBar*>(m_pOther);
        UINT style = pBar->GetPaneStyle((int)m_nIndex) & ~SBPS_DISABLED;
        pBar->SetPaneStyle((int)m_nIndex, bOn ? style : style | SBPS_DISABLED);
    }
    void SetCheck(int nCheck) override
    {
        CStatusBar* pBar = static_cast<CStatusBar*>(m_pOther);
        UINT style = pBar->GetPaneStyle((int)m_nIndex) & ~SBPS_POPOUT;
        pBar->SetPaneStyle((int)m_nIndex, nCheck ? style | SBPS_POPOUT : style);
    }
    void SetText(LPCTSTR lpszText) override { static_cast<CStatusBar*>(m_pOther)->SetPaneText((int)m_nIndex, lpszText); }
};

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
END_MESSAGE_MAP()

CStatusBar::CStatusBar() : m_nBarHeight(0) {}

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    DWORD dwWindowStyle = PrepareBar(pParentWnd, dwStyle) | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NOMOVEY |
                          CCS_NODIVIDER | CCS_NORESIZE | WS_CLIPCHILDREN;
    // A frame the user can size gets the grip.
    if (pParentWnd != nullptr && (pParentWnd->GetStyle() & WS_THICKFRAME))
        dwWindowStyle |= SBARS_SIZEGRIP;
    AfxInitCommonControls();
    if (!CWnd::CreateEx(0, "msctls_statusbar32", nullptr, dwWindowStyle, 0, 0, 0, 0, pParentWnd->GetSafeHwnd(),
                        reinterpret_cast<HMENU>((UINT_PTR)nID)))
        return FALSE;
    // The height the control would take for its font.
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hDC, Font());
    TEXTMETRICW tm;
    ::GetTextMetricsW(hDC, &tm);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    int borders[3] = {0, 2, 2};
    SendMessage(SB_GETBORDERS, 0, (LPARAM)borders);
    m_nBarHeight = tm.tmHeight + tm.tmExternalLeading + 2 * borders[1] + 4;
    if (m_nBarHeight < 20)
        m_nBarHeight = 20;
    RegisterWithSite();
    return TRUE;
}

HGDIOBJ CStatusBar::Font() const
{
    HGDIOBJ hFont = (HGDIOBJ)::SendMessageW(m_hWnd, WM_GETFONT, 0, 0);
    return hFont != nullptr ? hFont : ::GetStockObject(DEFAULT_GUI_FONT);
}

int CStatusBar::TextWidth(const CString& text) const
{
    if (text.IsEmpty())
        return 0;
    std::wstring w = AfxGbkToWide(text);
    HDC hDC = ::GetDC(m_hWnd);
    HGDIOBJ hOld = ::SelectObject(hDC, Font());
    SIZE size = {0, 0};
    ::GetTextExtentPoint32W(hDC, w.c_str(), (int)w.size(), &size);
    ::SelectObject(hDC, hOld);
    ::ReleaseDC(m_hWnd, hDC);
    return size.cx;
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0)
        return FALSE;
    m_panes.assign((size_t)nIDCount, Pane{0, SBPS_NORMAL, 0, CString()});
    for (int i = 0; i < nIDCount; ++i) {
        Pane& p = m_panes[(size_t)i];
        p.nID = lpIDArray != nullptr ? lpIDArray[i] : 0;
        if (p.nID != ID_SEPARATOR) {
            p.strText = AfxLoadStandardString(p.nID);
            p.cxText = TextWidth(p.strText);
        } else if (i == 0) {
            p.nStyle = SBPS_NOBORDERS | SBPS_STRETCH; // the message pane takes what is left
        }
    }
    UpdateParts();
    return TRUE;
}

void CStatusBar::UpdateParts()
{
    if (m_hWnd == nullptr)
        return;
    CRect rc;
    GetClientRect(&rc);
    int fixed = 0, nStretch = 0;
    for (const Pane& p : m_panes) {
        if (p.nStyle & SBPS_STRETCH)
            ++nStretch;
        else
            fixed += p.cxText + kPanePadding;
    }
    int spare = rc.Width() - fixed;
    if (spare < 0)
        spare = 0;
    std::vector<int> rights;
    int x = 0;
    for (const Pane& p : m_panes) {
        x += (p.nStyle & SBPS_STRETCH) ? spare / nStretch : p.cxText + kPanePadding;
        rights.push_back(x);
    }
    if (rights.empty())
        rights.push_back(-1);
    SendMessage(SB_SETPARTS, (WPARAM)rights.size(), (LPARAM)rights.data());
    for (int i = 0; i < (int)m_panes.size(); ++i)
        ShowPaneText(i);
}

void CStatusBar::ShowPaneText(int nIndex)
{
    const Pane& p = m_panes[(size_t)nIndex];
    // A disabled indicator shows an empty pane.
    std::wstring w = (p.nStyle & SBPS_DISABLED) ? std::wstring() : AfxGbkToWide(p.strText);
    UINT flags = p.nStyle & (SBT_NOBORDERS | SBT_POPOUT | SBT_OWNERDRAW);
    SendMessage(SB_SETTEXTW, (WPARAM)nIndex | flags, (LPARAM)w.c_str());
}

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].nID == nIDFind)
            return (int)i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < (int)m_panes.size() ? m_panes[(size_t)nIndex].nID : 0;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (nIndex < 0 || nIndex >= (int)m_panes.size() || !::SendMessageW(m_hWnd, SB_GETRECT, (WPARAM)nIndex, (LPARAM)lpRect))
        ::SetRectEmpty(lpRect);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < (int)m_panes.size() ? m_panes[(size_t)nIndex].strText : CString();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= (int)m_panes.size())
        return FALSE;
    Pane& p = m_panes[(size_t)nIndex];
    CString text = lpszNewText != nullptr ? lpszNewText : "";
    if (p.strText == text)
        return TRUE;
    p.strText = text;
    ShowPaneText(nIndex);
    if (bUpdate)
        UpdateWindow();
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    if (nIndex < 0 || nIndex >= (int)m_panes.size()) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = m_panes[(size_t)nIndex];
    nID = p.nID;
    nStyle = p.nStyle;
    cxWidth = p.cxText;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= (int)m_panes.size())
        return;
    Pane& p = m_panes[(size_t)nIndex];
    p.nID = nID;
    p.nStyle = nStyle;
    p.cxText = cxWidth;
    UpdateParts();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < (int)m_panes.size() ? m_panes[(size_t)nIndex].nStyle : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= (int)m_panes.size() || m_panes[(size_t)nIndex].nStyle == nStyle)
        return;
    BOOL bWidth = ((m_panes[(size_t)nIndex].nStyle ^ nStyle) & SBPS_STRETCH) != 0;
    m_panes[(size_t)nIndex].nStyle = nStyle;
    if (bWidth)
        UpdateParts();
    else
        ShowPaneText(nIndex);
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    int cx = 0;
    for (const Pane& p : m_panes)
        cx += p.cxText + kPanePadding;
    return CSize(bStretch && bHorz ? 32767 : cx, m_nBarHeight);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = (UINT)m_panes.size();
    for (size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].nID == ID_SEPARATOR)
            continue;
        state.m_nIndex = (UINT)i;
        state.m_nID = m_panes[i].nID;
        // Panes nobody updates keep showing their text.
        state.DoUpdate(pTarget, FALSE);
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    UpdateParts();
}

LRESULT CStatusBar::OnSetText(WPARAM, LPARAM lParam)
{
    // The window text is the message pane's.
    int nIndex = CommandToIndex(ID_SEPARATOR);
    if (nIndex < 0)
        return FALSE;
    SetPaneText(nIndex, CString(reinterpret_cast<LPCWSTR>(lParam)));
    return TRUE;
}
