#include "FgBgDlg.h"

#include "ColorPicker.h"
#include "CorvaneMessages.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CFgBgDlg, CDialog)
    ON_STN_CLICKED(IDC_FOREGROUND_BOX, OnForeClicked)
    ON_STN_CLICKED(IDC_BACKGROUND_BOX, OnBackClicked)
    ON_MESSAGE(WM_PICKCOLOR, OnPickColor)
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFgBgDlg::CFgBgDlg() : m_crFore(0x000000), m_crBack(0xFFFFFF), m_bForeSelected(TRUE) {}

BOOL CFgBgDlg::Create(CWnd* pFrame) { return CDialog::Create(IDD_COLOR_BOXES, pFrame); }

void CFgBgDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FOREGROUND_BOX, m_wndFore);
    DDX_Control(pDX, IDC_BACKGROUND_BOX, m_wndBack);
}

BOOL CFgBgDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndFore.SetColor(m_crFore);
    m_wndBack.SetColor(m_crBack);
    return TRUE;
}

void CFgBgDlg::ShowColors(COLORREF crFore, COLORREF crBack)
{
    m_crFore = crFore;
    m_crBack = crBack;
    if (m_hWnd != nullptr) {
        m_wndFore.SetColor(crFore);
        m_wndBack.SetColor(crBack);
    }
}

void CFgBgDlg::OnForeClicked()
{
    m_bForeSelected = TRUE;
    OnPickColor(0, (LPARAM)m_crFore);
}

void CFgBgDlg::OnBackClicked()
{
    m_bForeSelected = FALSE;
    OnPickColor(0, (LPARAM)m_crBack);
}

LRESULT CFgBgDlg::OnPickColor(WPARAM, LPARAM lParam)
{
    COLORREF cr = 0;
    if (!RunColorPicker(this, (COLORREF)lParam, &cr))
        return 0;
    if (m_bForeSelected)
        m_crFore = cr;
    else
        m_crBack = cr;
    if (m_hWnd != nullptr)
        (m_bForeSelected ? m_wndFore : m_wndBack).SetColor(cr);
    if (m_pParentWnd != nullptr)
        m_pParentWnd->SendMessage(WM_SETDRAWCOLOR, (WPARAM)m_bForeSelected, (LPARAM)cr);
    return 0;
}

void CFgBgDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    for (CColorSwatch* pBox : {&m_wndFore, &m_wndBack}) {
        if (pBox->m_hWnd == nullptr)
            continue;
        CRect rc;
        pBox->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pBox->MoveWindow(10, rc.top, cx - 20, rc.Height());
    }
}
