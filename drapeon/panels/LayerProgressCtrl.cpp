#include "LayerProgressCtrl.h"

#include "fwtext.h"

#include <cstring>
#include <string>

CLayerProgressCtrl::LoadingSource CLayerProgressCtrl::s_pfnLoading = nullptr;

BEGIN_MESSAGE_MAP(CLayerProgressCtrl, CProgressCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_MESSAGE(WM_GETTEXT, OnGetText)
    ON_MESSAGE(WM_GETTEXTLENGTH, OnGetTextLength)
END_MESSAGE_MAP()

CLayerProgressCtrl::CLayerProgressCtrl()
    : m_nPos(0), m_nStep(1), m_nMax(100), m_nMin(0), m_bShowText(TRUE), m_nBarWidth(-1),
      m_crBar(::GetSysColor(COLOR_HIGHLIGHT)), m_crBack(::GetSysColor(COLOR_WINDOW)),
      m_crTextOverBar(::GetSysColor(COLOR_WINDOW)), m_crTextOverBack(::GetSysColor(COLOR_HIGHLIGHT))
{
}

void CLayerProgressCtrl::SetLoadingSource(LoadingSource pfn) { s_pfnLoading = pfn; }

void CLayerProgressCtrl::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = nMax;
}

double CLayerProgressCtrl::Fraction() const
{
    if (m_nMin >= m_nMax)
        return 0.0;
    return double(m_nPos - m_nMin) / double(m_nMax - m_nMin);
}

int CLayerProgressCtrl::SetPos(int nPos)
{
    if (m_hWnd == nullptr || !::IsWindow(m_hWnd))
        return -1;
    const int nOld = m_nPos;
    m_nPos = nPos;
    // An empty range (Begin(0), Finish) keeps the position and has nothing to draw.
    if (m_nMin >= m_nMax)
        return nOld;
    CRect rc;
    GetClientRect(&rc);
    const int w = int(Fraction() * rc.Width());
    if (w != m_nBarWidth) {
        m_nBarWidth = w;
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return nOld;
}

int CLayerProgressCtrl::SetStep(int nStep)
{
    const int nOld = m_nStep;
    m_nStep = nStep;
    return nOld;
}

void CLayerProgressCtrl::SetShowText(BOOL bShow)
{
    const BOOL bNew = bShow ? TRUE : FALSE;
    if (bNew != m_bShowText) {
        m_bShowText = bNew;
        if (m_hWnd != nullptr)
            Invalidate();
    }
}

CString CLayerProgressCtrl::ProgressText() const
{
    if (!m_strText.IsEmpty())
        return m_strText;
    const int nPercent = int(Fraction() * 100.0);
    int nTotal = 0, nRead = 0;
    CString s;
    if (s_pfnLoading != nullptr && s_pfnLoading(&nTotal, &nRead))
        s.Format("共%d层 正完成第%d层  %d%%", nTotal, nRead, nPercent);
    else
        s.Format("完成 %d%%", nPercent);
    return s;
}

void CLayerProgressCtrl::OnPaint()
{
    CPaintDC dc(this);
    if (m_nMin >= m_nMax)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int x = rc.left + int(rc.Width() * Fraction());
    CRect rcBar(rc.left, rc.top, x, rc.bottom);
    CRect rcRest(x, rc.top, rc.right, rc.bottom);
    dc.FillSolidRect(&rcBar, m_crBar);
    dc.FillSolidRect(&rcRest, m_crBack);
    if (!m_bShowText)
        return;
    const CString text = ProgressText();
    dc.SetBkMode(TRANSPARENT);
    const UINT nFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    for (int part = 0; part < 2; ++part) {
        const CRect& clip = part == 0 ? rcBar : rcRest;
        if (clip.IsRectEmpty())
            continue;
        dc.SaveDC();
        dc.IntersectClipRect(&clip);
        dc.SetTextColor(part == 0 ? m_crTextOverBar : m_crTextOverBack);
        CRect r = rc;
        dc.DrawText(text, &r, nFormat);
        dc.RestoreDC(-1);
    }
}

BOOL CLayerProgressCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

void CLayerProgressCtrl::OnSize(UINT nType, int cx, int cy)
{
    CProgressCtrl::OnSize(nType, cx, cy);
    m_nBarWidth = -1;
}

// Window texts cross as UTF-16 (the framework's windows are wide); the control keeps GBK.
LRESULT CLayerProgressCtrl::OnSetText(WPARAM, LPARAM lParam)
{
    const LRESULT r = Default();
    const wchar_t* psz = reinterpret_cast<const wchar_t*>(lParam);
    const CString text = psz != nullptr ? CString(AfxWideToGbk(psz).c_str()) : CString();
    if (text != m_strText) {
        m_strText = text;
        Invalidate();
    }
    return r;
}

// Copies at most size - 1 characters and the terminating NUL, so a short buffer is never overrun.
LRESULT CLayerProgressCtrl::OnGetText(WPARAM wParam, LPARAM lParam)
{
    wchar_t* buf = reinterpret_cast<wchar_t*>(lParam);
    const int nSize = (int)wParam;
    if (buf == nullptr || nSize <= 0)
        return 0;
    const std::wstring w = AfxGbkToWide(m_strText);
    const int n = (int)w.size() < nSize - 1 ? (int)w.size() : nSize - 1;
    std::memcpy(buf, w.data(), sizeof(wchar_t) * (size_t)n);
    buf[n] = L'\0';
    return n;
}

LRESULT CLayerProgressCtrl::OnGetTextLength(WPARAM, LPARAM) { return (LRESULT)AfxGbkToWide(m_strText).size(); }
