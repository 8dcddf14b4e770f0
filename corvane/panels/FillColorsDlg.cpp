#include "FillColorsDlg.h"

#include "ColorPicker.h"
#include "CorvaneApp.h"
#include "MainFrm.h"
#include "resource.h"

#include <cmath>
#include <vector>

namespace {
const char kTooFewColors[] = "Mistake! at least choose two kinds of colors";

int Red(COLORREF cr) { return GetRValue(cr); }
int Green(COLORREF cr) { return GetGValue(cr); }
int Blue(COLORREF cr) { return GetBValue(cr); }
int RoundInt(double v) { return (int)multifill::RoundAway(v); }

// A rectangle of a DC painted off screen and copied back in one transfer when it goes; what
// is not painted keeps what the DC showed. Without memory the painting goes to the DC.
class COffscreen {
public:
    COffscreen(CDC* pTarget, const CRect& rc) : m_pTarget(pTarget), m_rc(rc), m_hBitmap(nullptr), m_hOld(nullptr)
    {
        if (rc.IsRectEmpty() || !m_dc.CreateCompatibleDC(pTarget))
            return;
        m_hBitmap = ::CreateCompatibleBitmap(pTarget->m_hDC, rc.Width(), rc.Height());
        if (m_hBitmap == nullptr)
            return;
        m_hOld = ::SelectObject(m_dc.m_hDC, m_hBitmap);
        ::BitBlt(m_dc.m_hDC, 0, 0, rc.Width(), rc.Height(), pTarget->m_hDC, rc.left, rc.top, SRCCOPY);
        ::SetViewportOrgEx(m_dc.m_hDC, -rc.left, -rc.top, nullptr);
    }
    COffscreen(const COffscreen&) = delete;
    COffscreen& operator=(const COffscreen&) = delete;
    ~COffscreen()
    {
        if (m_hBitmap == nullptr)
            return;
        ::SetViewportOrgEx(m_dc.m_hDC, 0, 0, nullptr);
        ::BitBlt(m_pTarget->m_hDC, m_rc.left, m_rc.top, m_rc.Width(), m_rc.Height(), m_dc.m_hDC, 0, 0, SRCCOPY);
        ::SelectObject(m_dc.m_hDC, m_hOld);
        ::DeleteObject(m_hBitmap);
    }
    CDC* DC() { return m_hBitmap != nullptr ? &m_dc : m_pTarget; }

private:
    CDC* m_pTarget;
    CRect m_rc;
    CDC m_dc;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOld;
};
} // namespace

void PaintMultiColourFill(CDC* pDC, const RECT& rc, const FillStop* pStops, int nStops, BOOL bSmooth, double dAngle)
{
    if (pDC == nullptr || pStops == nullptr || nStops < 2)
        return;
    const std::vector<FillStop> stops(pStops, pStops + nStops);
    HPEN hPen = nullptr;
    COLORREF crPen = 0;
    HGDIOBJ hOld = nullptr;
    multifill::SweepFill(rc.left, rc.top, rc.right, rc.bottom, stops, bSmooth != FALSE, dAngle,
                         [&](const multifill::FillLine& line) {
                             // A new pen only where the colour changes: stripes keep theirs.
                             if (hPen == nullptr || crPen != line.crColor) {
                                 HPEN hNew = ::CreatePen(PS_SOLID, 1, line.crColor);
                                 if (hNew == nullptr)
                                     return;
                                 HGDIOBJ hPrev = ::SelectObject(pDC->m_hDC, hNew);
                                 if (hOld == nullptr)
                                     hOld = hPrev;
                                 if (hPen != nullptr)
                                     ::DeleteObject(hPen);
                                 hPen = hNew;
                                 crPen = line.crColor;
                             }
                             ::MoveToEx(pDC->m_hDC, line.x0, line.y0, nullptr);
                             ::LineTo(pDC->m_hDC, line.x1, line.y1);
                             // Lines drawn upwards end on the top row, which LineTo leaves out;
                             // every other end lies outside the rectangle.
                             ::SetPixelV(pDC->m_hDC, line.x1, line.y1, line.crColor);
                         });
    if (hOld != nullptr)
        ::SelectObject(pDC->m_hDC, hOld);
    if (hPen != nullptr)
        ::DeleteObject(hPen);
}

CString FillSettingsPath()
{
    return static_cast<CCorvaneApp*>(AfxGetApp())->m_profile.m_strPatternFolder + "\\FillMoreColor.dat";
}

BEGIN_MESSAGE_MAP(CFillColorsDlg, CDialog)
    ON_MESSAGE(WM_SWATCHCLICKED, OnSwatchClicked)
    ON_MESSAGE(WM_PICKCOLOR, OnPickColor)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_FILL_SMOOTH, OnSmooth)
    ON_BN_CLICKED(IDC_FILL_MULTICOLOUR, OnMulticolour)
END_MESSAGE_MAP()

CFillColorsDlg::CFillColorsDlg(CWnd* pParent)
    : CDialog(IDD_FILL_COLORS, pParent), m_bSmooth(1), m_dAngle(0.0), m_nCurStop(-1),
      m_hCursor(::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW))), m_nSwatchSize{0, 0}, m_bDragNew(0),
      m_bDragStop(0), m_hPickSwatch(nullptr)
{
}

CFillColorsDlg::~CFillColorsDlg()
{
    for (INT_PTR i = 0; i < m_arrStopSwatches.GetSize(); i++)
        delete m_arrStopSwatches[i];
    m_arrStopSwatches.RemoveAll();
    m_arrStops.RemoveAll();
}

CRect CFillColorsDlg::ControlRect(int nID) const
{
    CRect rc(0, 0, 0, 0);
    if (CWnd* pCtrl = GetDlgItem(nID)) {
        pCtrl->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

int CFillColorsDlg::CentreOf(int i) const
{
    CRect rc;
    m_arrStopSwatches[i]->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return (int)(((long long)rc.top + rc.bottom) / 2);
}

int CFillColorsDlg::IndexOfSwatch(HWND hWnd) const
{
    for (INT_PTR i = 0; i < m_arrStopSwatches.GetSize(); i++) {
        if (m_arrStopSwatches[i]->m_hWnd == hWnd)
            return (int)i;
    }
    return -1;
}

// Without a swatch only the spans are recomputed. A moved swatch leaves both lists and comes
// back as a new one: in front of the first stop lower down, after those at its height.
int CFillColorsDlg::InsertStop(CColorSwatch* pSwatch, BOOL bMoved)
{
    if (pSwatch != nullptr) {
        const int nCount = (int)m_arrStopSwatches.GetSize();
        if (bMoved) {
            if (nCount == 1)
                return 0;
            const int nOld = IndexOfSwatch(pSwatch->m_hWnd);
            if (nOld >= 0) {
                m_arrStopSwatches.RemoveAt(nOld);
                m_arrStops.RemoveAt(nOld);
            }
        }
        std::vector<int> centres;
        for (INT_PTR i = 0; i < m_arrStopSwatches.GetSize(); i++)
            centres.push_back(CentreOf((int)i));
        CRect rc;
        pSwatch->GetWindowRect(&rc);
        ScreenToClient(&rc);
        const int nAt = multifill::InsertionIndex(centres, (int)(((long long)rc.top + rc.bottom) / 2));
        m_arrStopSwatches.InsertAt(nAt, pSwatch);
        m_arrStops.InsertAt(nAt, FillStop{pSwatch->m_crColor, 0.0f});
        InsertStop(nullptr, FALSE);
        return nAt;
    }
    const int n = (int)m_arrStops.GetSize();
    if (n == 0)
        return -1;
    std::vector<FillStop> stops(m_arrStops.GetData(), m_arrStops.GetData() + n);
    std::vector<int> centres;
    for (int i = 0; i < n && i < (int)m_arrStopSwatches.GetSize(); i++)
        centres.push_back(CentreOf(i));
    multifill::ComputeSpans(stops, centres, m_bSmooth != 0);
    for (int i = 0; i < n; i++)
        m_arrStops[i] = stops[(size_t)i];
    return n - 1;
}

void CFillColorsDlg::ReadSettings()
{
    std::string bytes;
    multifill::FillSettings settings;
    if (!AfxReadWholeFile(FillSettingsPath(), bytes) || !multifill::ParseSettings(bytes, settings)) {
        CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
        m_wndCurColor.SetColor(pFrame != nullptr ? pFrame->m_crForeground : 0);
        m_dAngle = 0.0;
        m_bSmooth = 1;
        return;
    }
    m_wndCurColor.SetColor(settings.crCurrent);
    m_bSmooth = settings.nMode;
    m_dAngle = settings.dAngle;
    for (const multifill::FillStopRecord& r : settings.stops) {
        CColorSwatch* pSwatch = new CColorSwatch;
        pSwatch->m_crColor = r.crColor;
        if (!pSwatch->Create(nullptr, WS_CHILD | WS_VISIBLE | SS_NOTIFY, CRect(r.left, r.top, r.right, r.bottom), this,
                             0xFFFF)) {
            delete pSwatch;
            continue;
        }
        m_arrStopSwatches.Add(pSwatch);
        m_arrStops.Add(FillStop{r.crColor, r.fSpan});
    }
    InsertStop(nullptr, FALSE);
}

BOOL CFillColorsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndCurColor.SubclassDlgItem(IDC_FILL_CUR_COLOR, this);
    CRect rcStrip(0, 0, 0, 0);
    if (CWnd* pStrip = GetDlgItem(IDC_FILL_STRIP))
        pStrip->GetClientRect(&rcStrip);
    m_nSwatchSize[0] = m_nSwatchSize[1] = rcStrip.Width();
    // Stops read in an earlier opening come again from the file, not twice.
    m_arrStops.RemoveAll();
    ReadSettings();
    CheckRadioButton(IDC_FILL_SMOOTH, IDC_FILL_MULTICOLOUR, m_bSmooth == 1 ? IDC_FILL_SMOOTH : IDC_FILL_MULTICOLOUR);
    return TRUE;
}

void CFillColorsDlg::SetMode(int bSmooth)
{
    m_bSmooth = bSmooth;
    CheckRadioButton(IDC_FILL_SMOOTH, IDC_FILL_MULTICOLOUR, bSmooth ? IDC_FILL_SMOOTH : IDC_FILL_MULTICOLOUR);
    InsertStop(nullptr, FALSE);
    InvalidateBar();
}

void CFillColorsDlg::OnSmooth() { SetMode(1); }

void CFillColorsDlg::OnMulticolour() { SetMode(0); }

void CFillColorsDlg::InvalidateBar()
{
    CRect rc = ControlRect(IDC_FILL_BAR);
    InvalidateRect(&rc, TRUE);
}

LRESULT CFillColorsDlg::OnSwatchClicked(WPARAM, LPARAM lParam)
{
    const HWND hSwatch = (HWND)lParam;
    if (hSwatch == m_wndCurColor.m_hWnd) {
        m_bDragNew = 1;
    } else {
        const int i = IndexOfSwatch(hSwatch);
        if (i < 0)
            return 0;
        m_nCurStop = i;
        m_bDragStop = 1;
    }
    // The release comes to the dialog wherever it happens, also over a swatch.
    SetCapture();
    m_hCursor = AfxGetApp()->LoadCursor(IDC_DRAG_OUT_CURSOR);
    ::SetCursor(m_hCursor);
    return 0;
}

void CFillColorsDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    const CRect rc = ControlRect(IDC_FILL_DIRECTION);
    if (point.x >= rc.left && point.x <= rc.right && point.y >= rc.top && point.y <= rc.bottom) {
        const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
        // The centre itself names no direction: the last one stays.
        if (multifill::DirectionOfClick(point.x - cx, point.y - cy, m_dAngle)) {
            DrawDirectionArrow(m_dAngle);
            PaintPreview();
        }
    }
    CDialog::OnLButtonDown(nFlags, point);
}

void CFillColorsDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragNew || m_bDragStop) {
        if (nFlags & MK_LBUTTON) {
            const BOOL bOverStrip = ControlRect(IDC_FILL_STRIP).PtInRect(point);
            m_hCursor = AfxGetApp()->LoadCursor(bOverStrip ? IDC_DRAG_STRIP_CURSOR : IDC_DRAG_OUT_CURSOR);
        } else {
            m_hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
            m_bDragNew = 0;
        }
        ::SetCursor(m_hCursor);
    } else if (nFlags & MK_LBUTTON) {
        OnLButtonDown(nFlags, point);
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CFillColorsDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    ::SetCursor(m_hCursor);
    if (GetCapture() == this)
        ReleaseCapture();
    const CRect rcStrip = ControlRect(IDC_FILL_STRIP);
    const BOOL bInStrip = rcStrip.PtInRect(point);
    const int nSize = m_nSwatchSize[0], nHalf = m_nSwatchSize[1] / 2;
    if (m_bDragNew && bInStrip) {
        CColorSwatch* pSwatch = new CColorSwatch;
        pSwatch->m_crColor = m_wndCurColor.m_crColor;
        if (pSwatch->Create(nullptr, WS_CHILD | WS_VISIBLE | SS_NOTIFY,
                            CRect(rcStrip.left, point.y - nHalf, rcStrip.left + nSize, point.y - nHalf + m_nSwatchSize[1]),
                            this, 0xFFFF))
            m_nCurStop = InsertStop(pSwatch, FALSE);
        else
            delete pSwatch;
        InvalidateBar();
    } else if (m_bDragStop && m_nCurStop >= 0 && m_nCurStop < (int)m_arrStopSwatches.GetSize()) {
        CColorSwatch* pSwatch = m_arrStopSwatches[m_nCurStop];
        if (bInStrip) {
            CRect rc;
            pSwatch->GetWindowRect(&rc);
            pSwatch->MoveWindow(rcStrip.left, point.y - nHalf, rc.Width(), rc.Height());
            m_nCurStop = InsertStop(pSwatch, TRUE);
        } else {
            pSwatch->DestroyWindow();
            delete pSwatch;
            m_arrStopSwatches.RemoveAt(m_nCurStop);
            m_arrStops.RemoveAt(m_nCurStop);
            m_nCurStop = -1;
            InsertStop(nullptr, FALSE);
        }
        InvalidateBar();
    }
    m_bDragNew = m_bDragStop = 0;
    CDialog::OnLButtonUp(nFlags, point);
}

LRESULT CFillColorsDlg::OnPickColor(WPARAM wParam, LPARAM lParam)
{
    // A picker's switch button asks again for the swatch the first picker was opened for.
    if (wParam != 0)
        m_hPickSwatch = (HWND)wParam;
    const HWND hSwatch = m_hPickSwatch;
    COLORREF cr = 0;
    if (GetCapture() == this)
        ReleaseCapture();
    if (hSwatch != nullptr && RunColorPicker(this, (COLORREF)lParam, &cr)) {
        if (hSwatch == m_wndCurColor.m_hWnd) {
            m_wndCurColor.SetColor(cr);
        } else {
            const int i = IndexOfSwatch(hSwatch);
            if (i >= 0) {
                m_nCurStop = i;
                m_arrStopSwatches[i]->SetColor(cr);
                m_arrStops[i].m_crColor = cr;
                InvalidateBar();
                PaintPreview();
            }
        }
    }
    m_hCursor = ::LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    ::SetCursor(m_hCursor);
    m_bDragNew = m_bDragStop = 0;
    return 0;
}

BOOL CFillColorsDlg::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}

void CFillColorsDlg::PaintBar(CDC* pTarget)
{
    const CRect rc = ControlRect(IDC_FILL_BAR);
    COffscreen buffer(pTarget, rc);
    CDC* pDC = buffer.DC();
    CBrush black(RGB(0, 0, 0));
    pDC->FrameRect(&rc, &black);
    const int n = (int)m_arrStops.GetSize();
    if (n < 2 || n != (int)m_arrStopSwatches.GetSize())
        return;
    for (int i = 0; i + 1 < n; i++) {
        const int c0 = CentreOf(i), c1 = CentreOf(i + 1), a = c1 - c0;
        if (a == 0)
            continue;
        const COLORREF p = m_arrStops[i].m_crColor, q = m_arrStops[i + 1].m_crColor;
        for (int y = c0; y <= c1; y++) {
            COLORREF cr = p;
            if (m_bSmooth) {
                const double t = y - c0;
                cr = RGB(Red(p) + RoundInt(t * (Red(q) - Red(p)) / a), Green(p) + RoundInt(t * (Green(q) - Green(p)) / a),
                         Blue(p) + RoundInt(t * (Blue(q) - Blue(p)) / a));
            }
            CPen pen(PS_SOLID, 1, cr);
            CPen* pOld = pDC->SelectObject(&pen);
            pDC->MoveTo(rc.left + 1, y);
            pDC->LineTo(rc.right - 1, y);
            pDC->SelectObject(pOld);
        }
    }
}

void CFillColorsDlg::PaintPreview(CDC* pDC)
{
    if (m_arrStops.GetSize() < 2 || m_hWnd == nullptr)
        return;
    CRect rc = ControlRect(IDC_FILL_PREVIEW);
    rc.DeflateRect(1, 1);
    CClientDC dcWindow(this);
    COffscreen buffer(pDC != nullptr ? pDC : &dcWindow, rc);
    CDC* pTo = buffer.DC();
    const int nSaved = pTo->SaveDC();
    pTo->IntersectClipRect(&rc);
    PaintMultiColourFill(pTo, rc, m_arrStops.GetData(), (int)m_arrStops.GetSize(), m_bSmooth, m_dAngle);
    pTo->RestoreDC(nSaved);
}

void CFillColorsDlg::DrawDirectionArrow(double dAngle, CDC* pDC)
{
    if (m_hWnd == nullptr)
        return;
    const CRect rc = ControlRect(IDC_FILL_DIRECTION);
    CClientDC dcWindow(this);
    CDC* pTo = pDC != nullptr ? pDC : &dcWindow;
    ::FillRect(pTo->m_hDC, &rc, (HBRUSH)::GetStockObject(LTGRAY_BRUSH));
    CBrush black(RGB(0, 0, 0));
    pTo->FrameRect(&rc, &black);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOld = pTo->SelectObject(&pen);
    const int cx = (rc.left + rc.right) / 2, cy = (rc.top + rc.bottom) / 2;
    const double s = std::sin(dAngle), c = std::cos(dAngle);
    auto line = [&](int x0, int y0, int x1, int y1) {
        pTo->MoveTo(x0, y0);
        pTo->LineTo(x1, y1);
    };
    if (std::fabs(s) < 0.00001) {
        line(rc.left + 5, cy, rc.right - 5, cy);
        if (c > 0) {
            line(rc.right - 5, cy, rc.right - 9, cy - 4);
            line(rc.right - 5, cy, rc.right - 9, cy + 4);
        } else {
            line(rc.left + 5, cy, rc.left + 9, cy - 4);
            line(rc.left + 5, cy, rc.left + 9, cy + 4);
        }
    } else if (std::fabs(c) < 0.00001) {
        line(cx, rc.top + 5, cx, rc.bottom - 5);
        if (s > 0) {
            line(cx, rc.top + 5, cx - 4, rc.top + 9);
            line(cx, rc.top + 5, cx + 4, rc.top + 9);
        } else {
            line(cx, rc.bottom - 5, cx - 4, rc.bottom - 9);
            line(cx, rc.bottom - 5, cx + 4, rc.bottom - 9);
        }
    } else {
        const double l = rc.right - cx - 5;
        const int tx = (int)(cx + l * c), ty = (int)(cy - l * s);
        line(tx, ty, (int)(cx - l * c), (int)(cy + l * s));
        const double r = std::sqrt((double)(rc.right - cx - 10) * (rc.right - cx - 10) + 1);
        const double a0 = dAngle + std::atan(0.2), a1 = dAngle - std::atan(0.2);
        POINT head[3] = {{(int)(cx + r * std::cos(a0)), (int)(cy - r * std::sin(a0))},
                         {tx, ty},
                         {(int)(cx + r * std::cos(a1)), (int)(cy - r * std::sin(a1))}};
        ::Polyline(pTo->m_hDC, head, 3);
    }
    pTo->SelectObject(pOld);
}

void CFillColorsDlg::OnPaint()
{
    CPaintDC dc(this);
    PaintBar(&dc);
    PaintPreview();
    DrawDirectionArrow(m_dAngle);
}

void CFillColorsDlg::OnOK()
{
    if (m_arrStops.GetSize() < 2) {
        AfxMessageBox(kTooFewColors, MB_OK);
        return;
    }
    multifill::FillSettings settings;
    settings.crCurrent = m_wndCurColor.m_crColor;
    settings.nMode = m_bSmooth;
    settings.dAngle = m_dAngle;
    for (INT_PTR i = 0; i < m_arrStops.GetSize() && i < m_arrStopSwatches.GetSize(); i++) {
        CRect rc;
        m_arrStopSwatches[i]->GetWindowRect(&rc);
        ScreenToClient(&rc);
        settings.stops.push_back({rc.left, rc.top, rc.right, rc.bottom, m_arrStops[i].m_crColor, m_arrStops[i].m_fSpan});
    }
    // Written beside the file and moved over it: a failed write keeps the old settings, and
    // the fill still runs with what is on screen.
    AfxWriteWholeFile(FillSettingsPath(), multifill::FormatSettings(settings));
    CDialog::OnOK();
}

void CFillColorsDlg::OnDestroy()
{
    if (GetCapture() == this)
        ReleaseCapture();
    for (INT_PTR i = 0; i < m_arrStopSwatches.GetSize(); i++) {
        m_arrStopSwatches[i]->DestroyWindow();
        delete m_arrStopSwatches[i];
    }
    m_arrStopSwatches.RemoveAll();
    CDialog::OnDestroy();
}
