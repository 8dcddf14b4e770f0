#include "ProgressDialog.h"

#include "PanelIds.h"

CProgressDialog::CProgressDialog() : m_nTotal(0), m_nDone(0) {}

BOOL CProgressDialog::Create(CWnd* pParent) { return CDialog::Create(IDD_PROGRESS, pParent); }

void CProgressDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LAYER_PROGRESS, m_progress);
}

BOOL CProgressDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_nTotal = 0;
    m_nDone = 0;
    m_progress.SetRange(0, 0);
    m_progress.SetPos(0);
    m_progress.SetShowText(TRUE);
    return TRUE;
}

void CProgressDialog::Begin(int n)
{
    m_progress.SetRange(0, n);
    m_nTotal = n;
    m_progress.SetPos(0);
    m_progress.SetStep(1);
}

void CProgressDialog::Step()
{
    m_progress.StepIt();
    ++m_nDone;
}

void CProgressDialog::Finish()
{
    m_progress.SetRange(0, 0);
    m_progress.SetPos(0);
    if (m_hWnd != nullptr)
        ShowWindow(SW_HIDE);
    m_nDone = 0;
    m_nTotal = 0;
}

void CProgressDialog::Place(int x, int y, int nWidth, int)
{
    if (m_hWnd == nullptr)
        return;
    // Shown on every paint of the view: it must not take the activation from the frame.
    SetWindowPos(&CWnd::wndNoTopMost, x, y, nWidth, 26, SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The bar fills the dialog whatever its width.
    if (m_progress.m_hWnd != nullptr)
        m_progress.MoveWindow(0, 0, nWidth, 26);
}
