#include "PaletteDlg.h"

#include "ColorConvert.h"
#include "ColorPicker.h"
#include "CorvaneMessages.h"
#include "MainFrm.h"
#include "resource.h"

namespace {
// The tool numbers whose options the "A" menu offers.
const int kToolFlatNib = 2;
const int kToolAirbrush = 27;

CString Number(int n)
{
    CString s;
    s.Format("%d", n);
    return s;
}
} // namespace

BEGIN_MESSAGE_MAP(CPaletteDlg, CDialog)
    ON_MESSAGE(WM_BARVALUECHANGED, OnBarValueChanged)
    ON_MESSAGE(WM_BARRELEASED, OnBarReleased)
    ON_MESSAGE(WM_SWATCHCLICKED, OnSwatchClicked)
    ON_MESSAGE(WM_PICKCOLOR, OnPickColor)
    ON_MESSAGE(WM_SPECTRUMPICKED, OnSpectrumPicked)
    ON_NOTIFY(TCN_SELCHANGE, IDC_PALETTE_TAB, OnTabChange)
    ON_BN_CLICKED(IDC_PALETTE_OPTIONS, OnOptionsButton)
    ON_COMMAND(ID_RGB_MODE, OnRgbMode)
    ON_COMMAND(ID_HSV_MODE, OnHsvMode)
    ON_COMMAND_RANGE(ID_TOOL_OPTION_FIRST, ID_TOOL_OPTION_LAST, OnToolOption)
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CPaletteDlg::CPaletteDlg()
    : m_bForegroundActive(TRUE), m_nColorMode(1), m_crCurrent(0), m_nRed(0), m_nGreen(0), m_nBlue(0)
{
}

BOOL CPaletteDlg::Create(CMainFrame* pFrame) { return CDialog::Create(IDD_PALETTE, pFrame); }

CMainFrame* CPaletteDlg::Frame() const { return dynamic_cast<CMainFrame*>(m_pParentWnd); }

void CPaletteDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PALETTE_FOREGROUND, m_wndForeground);
    DDX_Control(pDX, IDC_PALETTE_BACKGROUND, m_wndBackground);
    DDX_Control(pDX, IDC_PALETTE_TAB, m_wndTab);
    DDX_Text(pDX, IDC_PALETTE_VALUE3, m_strValue3);
    DDX_Text(pDX, IDC_PALETTE_VALUE2, m_strValue2);
    DDX_Text(pDX, IDC_PALETTE_VALUE1, m_strValue1);
    DDX_Text(pDX, IDC_PALETTE_LABEL3, m_strLabel3);
    DDX_Text(pDX, IDC_PALETTE_LABEL2, m_strLabel2);
    DDX_Text(pDX, IDC_PALETTE_LABEL1, m_strLabel1);
}

BOOL CPaletteDlg::OnInitDialog()
{
    m_strValue1 = m_strValue2 = m_strValue3 = "100";
    m_strLabel1 = "R:";
    m_strLabel2 = "G:";
    m_strLabel3 = "B:";
    CDialog::OnInitDialog();
    m_bForegroundActive = TRUE;
    m_nColorMode = 1;
    g_nColorPickerMode = 1;
    m_wndForeground.SetColor(RGB(0, 0, 0));
    m_wndBackground.SetColor(RGB(255, 255, 255));
    m_wndTab.InsertItem(0, "Color");
    m_wndTab.InsertItem(1, "Stylebook");
    m_wndTab.InsertItem(2, "Paintbrush");
    // The tab lies under every other control of the panel.
    m_wndTab.SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

    CRect rcValue;
    GetDlgItem(IDC_PALETTE_VALUE1)->GetWindowRect(&rcValue);
    ScreenToClient(&rcValue);
    for (int k = 1; k <= 3; k++) {
        CRect rcLabel;
        GetDlgItem(IDC_PALETTE_LABEL1 + k - 1)->GetWindowRect(&rcLabel);
        ScreenToClient(&rcLabel);
        CRect rc(rcLabel.right, rcLabel.top, rcValue.left, rcLabel.bottom + 10);
        CColorBar& bar = m_wndBars[k - 1];
        bar.Create(WS_CHILD | WS_VISIBLE, rc, this, IDC_PALETTE_BAR1 + k - 1, TRUE);
        bar.SetMode(k);
        bar.ShowWindow(SW_SHOW);
    }

    m_crCurrent = 0;
    m_nRed = m_nGreen = m_nBlue = 0;
    m_strValue1 = m_strValue2 = m_strValue3 = "0";
    for (CColorBar& bar : m_wndBars)
        bar.SetRgb(0, 0, 0);
    UpdateData(FALSE);

    CRect rcClient;
    GetClientRect(&rcClient);
    auto placeAtBottom = [&](CDialog& page) {
        CRect rc;
        page.GetClientRect(&rc);
        const int cy = rc.Height() + 8;
        page.SetWindowPos(&CWnd::wndTop, 0, rcClient.bottom - cy, rcClient.Width(), cy, SWP_NOACTIVATE | SWP_HIDEWINDOW);
    };
    if (m_wndSwatchPage.Create(this))
        placeAtBottom(m_wndSwatchPage);
    if (m_wndBrushPanel.Create(this))
        placeAtBottom(m_wndBrushPanel);
    if (m_wndSpectrum.Create(this)) {
        CRect rc;
        m_wndSpectrum.GetWindowRect(&rc);
        m_wndSpectrum.SetWindowPos(&CWnd::wndTop, (rcClient.Width() - rc.Width()) / 2, rcClient.bottom - 4 - rc.Height(), 0, 0,
                                   SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
    return TRUE;
}

void CPaletteDlg::ShowPage(int nPage)
{
    const int nColor = nPage == 0 ? SW_SHOW : SW_HIDE;
    for (int nID : {IDC_PALETTE_FORE_LABEL, IDC_PALETTE_BACK_LABEL, IDC_PALETTE_LABEL1, IDC_PALETTE_LABEL2, IDC_PALETTE_LABEL3, IDC_PALETTE_VALUE1, IDC_PALETTE_VALUE2,
                    IDC_PALETTE_VALUE3}) {
        if (CWnd* p = GetDlgItem(nID))
            p->ShowWindow(nColor);
    }
    m_wndForeground.ShowWindow(nColor);
    m_wndBackground.ShowWindow(nColor);
    for (CColorBar& bar : m_wndBars)
        bar.ShowWindow(nColor);
    m_wndSpectrum.ShowWindow(nColor);
    m_wndSwatchPage.ShowWindow(nPage == 1 ? SW_SHOW : SW_HIDE);
    m_wndBrushPanel.ShowWindow(nPage == 2 ? SW_SHOW : SW_HIDE);
}

void CPaletteDlg::OnTabChange(NMHDR*, LRESULT* pResult)
{
    ShowPage(m_wndTab.GetCurSel());
    *pResult = 0;
}

void CPaletteDlg::ApplyTarget()
{
    const BOOL bFore = m_bForegroundActive;
    if (CMainFrame* pFrame = Frame()) {
        CFgBgDlg& boxes = pFrame->m_wndFgBg;
        if (boxes.m_hWnd != nullptr) {
            (bFore ? boxes.m_wndFore : boxes.m_wndBack).SetColor(m_crCurrent);
            (bFore ? boxes.m_crFore : boxes.m_crBack) = m_crCurrent;
        }
        (bFore ? pFrame->m_crForeground : pFrame->m_crBackground) = m_crCurrent;
    }
    (bFore ? m_wndForeground : m_wndBackground).SetColor(m_crCurrent);
}

void CPaletteDlg::SetValueTexts(int a, int b, int c)
{
    m_strValue1 = Number(a);
    m_strValue2 = Number(b);
    m_strValue3 = Number(c);
}

// Red, green and blue in RGB mode; each bar's hue, saturation or value in HSV mode.
void CPaletteDlg::ShowValues()
{
    if (m_nColorMode == 1)
        SetValueTexts(m_nRed, m_nGreen, m_nBlue);
    else
        SetValueTexts(m_wndBars[0].GetValue(), m_wndBars[1].GetValue(), m_wndBars[2].GetValue());
    UpdateData(FALSE);
}

LRESULT CPaletteDlg::OnBarValueChanged(WPARAM wParam, LPARAM lParam)
{
    const int w = (int)wParam;
    int nRow = -1;
    for (int k = 0; k < 3; k++) {
        if (m_wndBars[k].m_hWnd == (HWND)lParam)
            nRow = k;
    }
    if (nRow < 0)
        return 0;
    CString* apValues[] = {&m_strValue1, &m_strValue2, &m_strValue3};
    if (w >= 1000 && w <= 1999) {
        const int d = w - 1000;
        int* apComponents[] = {&m_nRed, &m_nGreen, &m_nBlue};
        *apComponents[nRow] = d;
        *apValues[nRow] = Number(d);
    } else if (w >= 2000 && w <= 2999) {
        *apValues[nRow] = Number(w - 2000);
        int h, s, v;
        m_wndBars[nRow].GetAll(&m_nRed, &m_nGreen, &m_nBlue, &h, &s, &v);
    } else
        return 0;
    m_crCurrent = RGB(m_nRed, m_nGreen, m_nBlue);
    ApplyTarget();
    UpdateData(FALSE);
    return 0;
}

LRESULT CPaletteDlg::OnBarReleased(WPARAM, LPARAM)
{
    for (CColorBar& bar : m_wndBars)
        bar.SetRgb(m_nRed, m_nGreen, m_nBlue);
    return 0;
}

LRESULT CPaletteDlg::OnSwatchClicked(WPARAM, LPARAM lParam)
{
    CColorSwatch* pSwatch = nullptr;
    if ((HWND)lParam == m_wndForeground.m_hWnd) {
        m_bForegroundActive = TRUE;
        pSwatch = &m_wndForeground;
    } else if ((HWND)lParam == m_wndBackground.m_hWnd) {
        m_bForegroundActive = FALSE;
        pSwatch = &m_wndBackground;
    } else
        return 0;
    m_crCurrent = pSwatch->m_crColor;
    m_nRed = GetRValue(m_crCurrent);
    m_nGreen = GetGValue(m_crCurrent);
    m_nBlue = GetBValue(m_crCurrent);
    for (CColorBar& bar : m_wndBars)
        bar.SetRgb(m_nRed, m_nGreen, m_nBlue);
    ShowValues();
    return 0;
}

LRESULT CPaletteDlg::OnPickColor(WPARAM wParam, LPARAM lParam)
{
    // The pickers of the swatch page are owned by the panel, the page's top-level window.
    if (m_wndSwatchPage.m_bPicking)
        return m_wndSwatchPage.SendMessage(WM_PICKCOLOR, wParam, lParam);
    COLORREF cr = 0;
    if (RunColorPicker(this, (COLORREF)lParam, &cr))
        TakeColor(cr);
    return 0;
}

LRESULT CPaletteDlg::OnSpectrumPicked(WPARAM, LPARAM)
{
    TakeColor(RGB(m_wndSpectrum.m_nRed, m_wndSpectrum.m_nGreen, m_wndSpectrum.m_nBlue));
    return 0;
}

void CPaletteDlg::TakeColor(COLORREF cr)
{
    m_crCurrent = cr & 0xFFFFFF;
    m_nRed = GetRValue(cr);
    m_nGreen = GetGValue(cr);
    m_nBlue = GetBValue(cr);
    for (CColorBar& bar : m_wndBars)
        bar.SetRgb(m_nRed, m_nGreen, m_nBlue);
    ShowValues();
    ApplyTarget();
}

void CPaletteDlg::OnRgbMode()
{
    if (m_nColorMode == 1)
        return;
    m_nColorMode = 1;
    for (int k = 1; k <= 3; k++) {
        m_wndBars[k - 1].SetMode(k);
        m_wndBars[k - 1].SetRgb(m_nRed, m_nGreen, m_nBlue);
    }
    m_strLabel1 = "R:";
    m_strLabel2 = "G:";
    m_strLabel3 = "B:";
    SetValueTexts(m_nRed, m_nGreen, m_nBlue);
    UpdateData(FALSE);
}

void CPaletteDlg::OnHsvMode()
{
    if (m_nColorMode == 2)
        return;
    m_nColorMode = 2;
    for (int k = 1; k <= 3; k++) {
        m_wndBars[k - 1].SetMode(k + 3);
        m_wndBars[k - 1].SetRgb(m_nRed, m_nGreen, m_nBlue);
    }
    double h, s, v;
    RgbToHsv(m_nRed / 255.0, m_nGreen / 255.0, m_nBlue / 255.0, &h, &s, &v);
    m_strLabel1 = "H:";
    m_strLabel2 = "S:";
    m_strLabel3 = "V:";
    SetValueTexts(TruncToInt(h), TruncToInt(s * 100), TruncToInt(v * 100));
    UpdateData(FALSE);
}

void CPaletteDlg::OnOptionsButton()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    CMainFrame* pFrame = Frame();
    const int nPage = m_wndTab.GetCurSel();
    auto check = [](BOOL b) { return (UINT)(MF_STRING | (b ? MF_CHECKED : MF_UNCHECKED)); };
    if (nPage == 0) {
        menu.AppendMenu(check(m_nColorMode == 1), ID_RGB_MODE, "RGB Mode");
        menu.AppendMenu(check(m_nColorMode == 2), ID_HSV_MODE, "HSV Mode");
    } else if (nPage == 2 && pFrame != nullptr) {
        if (pFrame->m_nCurTool == kToolAirbrush) {
            if (pFrame->m_nNozzle == 0)
                menu.AppendMenu(check(TRUE), ID_TOOL_OPTION_FIRST, "Nozzle");
            else
                menu.AppendMenu(check(FALSE), ID_TOOL_OPTION_FIRST, "Common");
            for (int n = 1; n <= 5; n++)
                menu.AppendMenu(check(pFrame->m_nNozzle == n), ID_TOOL_OPTION_FIRST + n, "Nozzle" + Number(n));
        } else if (pFrame->m_nCurTool == kToolFlatNib) {
            menu.AppendMenu(check(pFrame->m_nPenKind == 0), ID_TOOL_OPTION_FIRST, "Michael's pen 1");
            menu.AppendMenu(check(pFrame->m_nPenKind == 1), ID_TOOL_OPTION_FIRST + 1, "Michael's pen 2");
        }
    }
    if (menu.GetMenuItemCount() == 0)
        return;
    CRect rc;
    GetClientRect(&rc);
    CPoint pt(rc.right, rc.top);
    ClientToScreen(&pt);
    menu.TrackPopupMenu(TPM_LEFTBUTTON, pt.x, pt.y, this);
}

void CPaletteDlg::OnToolOption(UINT nID)
{
    CMainFrame* pFrame = Frame();
    if (pFrame == nullptr)
        return;
    const int n = (int)(nID - ID_TOOL_OPTION_FIRST);
    pFrame->m_nNozzle = n;
    if (n <= 1)
        pFrame->m_nPenKind = n;
}

void CPaletteDlg::OnClose() { ShowWindow(SW_HIDE); }
