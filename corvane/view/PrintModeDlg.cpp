#include "PrintModeDlg.h"

#include "PrintFabricTextIds.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CPrintModeDialog, CDialog)
    ON_BN_CLICKED(IDC_PRINT_PRIMAL, OnPrimal)
    ON_BN_CLICKED(IDC_PRINT_PAPER, OnPaper)
    ON_BN_CLICKED(IDC_PRINT_ON_SCALE, OnOnScale)
    ON_BN_CLICKED(IDC_PRINT_CENTER, OnCenter)
    ON_BN_CLICKED(IDC_PRINT_CUSTOM, OnCustom)
    ON_NOTIFY(UDN_DELTAPOS, IDC_PRINT_SCALE_SPIN, OnScaleSpin)
END_MESSAGE_MAP()

CPrintModeDialog::CPrintModeDialog(CWnd* pParent)
    : CDialog(IDD_PRINT_MODE, pParent), m_nEdgeMode(0), m_nPrintMode(0), m_dPrintScale(1.0), m_fTopEdge(0.0f),
      m_fLeftEdge(0.0f)
{
}

void CPrintModeDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PRINT_TOP_EDGE, m_wndTopEdge);
    DDX_Control(pDX, IDC_PRINT_LEFT_EDGE, m_wndLeftEdge);
    DDX_Control(pDX, IDC_PRINT_SCALE, m_wndScale);
    DDX_Control(pDX, IDC_PRINT_ON_SCALE, m_wndOnScale);
    DDX_Control(pDX, IDC_PRINT_PRIMAL, m_wndPrimal);
    DDX_Control(pDX, IDC_PRINT_PAPER, m_wndPaper);
    DDX_Control(pDX, IDC_PRINT_CENTER, m_wndCenter);
    DDX_Control(pDX, IDC_PRINT_CUSTOM, m_wndCustom);
    DDX_Control(pDX, IDC_PRINT_SCALE_SPIN, m_wndScaleSpin);
    DDX_Text(pDX, IDC_PRINT_SCALE, m_dPrintScale);
    DDV_MinMaxDouble(pDX, m_dPrintScale, 0.5, 20.0);
    DDX_Text(pDX, IDC_PRINT_TOP_EDGE, m_fTopEdge);
    DDX_Text(pDX, IDC_PRINT_LEFT_EDGE, m_fLeftEdge);
}

BOOL CPrintModeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndPrimal.SetCheck(m_nPrintMode == 0);
    m_wndPaper.SetCheck(m_nPrintMode == 1);
    m_wndOnScale.SetCheck(m_nPrintMode == 2);
    EnableScale(m_nPrintMode == 2);
    m_wndCenter.SetCheck(m_nEdgeMode == 0);
    m_wndCustom.SetCheck(m_nEdgeMode == 1);
    EnableEdges(m_nEdgeMode == 1);
    UpdateData(FALSE);
    return TRUE;
}

void CPrintModeDialog::EnableScale(BOOL bEnable)
{
    m_wndScale.EnableWindow(bEnable);
    m_wndScaleSpin.EnableWindow(bEnable);
}

void CPrintModeDialog::EnableEdges(BOOL bEnable)
{
    m_wndTopEdge.EnableWindow(bEnable);
    m_wndLeftEdge.EnableWindow(bEnable);
}

void CPrintModeDialog::OnPrimal()
{
    m_nPrintMode = 0;
    EnableScale(FALSE);
}

void CPrintModeDialog::OnPaper()
{
    m_nPrintMode = 1;
    EnableScale(FALSE);
}

void CPrintModeDialog::OnOnScale()
{
    m_nPrintMode = 2;
    EnableScale(TRUE);
}

void CPrintModeDialog::OnCenter()
{
    m_nEdgeMode = 0;
    m_wndCustom.SetCheck(0);
    EnableEdges(FALSE);
}

void CPrintModeDialog::OnCustom()
{
    m_nEdgeMode = 1;
    m_wndCenter.SetCheck(0);
    EnableEdges(TRUE);
}

void CPrintModeDialog::OnScaleSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    if (pUpDown->iDelta == -1)
        m_dPrintScale += 0.5;
    else if (pUpDown->iDelta == 1)
        m_dPrintScale -= 0.5;
    if (m_dPrintScale < 0.5)
        m_dPrintScale = 0.5;
    if (m_dPrintScale > 20.0)
        m_dPrintScale = 20.0;
    UpdateData(FALSE);
    *pResult = 0;
}
