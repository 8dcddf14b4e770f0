#include "NewStyleDlg.h"

#include "resource.h"

BEGIN_MESSAGE_MAP(CNewStyleDlg, CDialog)
    ON_COMMAND_RANGE(IDC_UNIT_PIXEL, IDC_UNIT_INCH, OnUnit)
END_MESSAGE_MAP()

CNewStyleDlg::CNewStyleDlg(CWnd* pParent)
    : CDialog(IDD_NEW_STYLE, pParent), m_bResize(FALSE), m_nUnit(0), m_nHeight(500), m_nWidth(500)
{
}

CSize CNewStyleDlg::PixelSize(int nUnit, int nWidth, int nHeight, int nDpiX, int nDpiY)
{
    switch (nUnit) {
    case 1:
        return CSize((int)(nDpiX * nWidth * 0.39370078740157477), (int)(nDpiY * nHeight * 0.39370078740157477));
    case 2:
        return CSize(nDpiX * nWidth, nDpiY * nHeight);
    default:
        return CSize(nWidth, nHeight);
    }
}

BOOL CNewStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_bResize)
        SetWindowText("Afresh establish the style diagram the size");
    if (m_nUnit >= 0 && m_nUnit <= 2)
        CheckRadioButton(IDC_UNIT_PIXEL, IDC_UNIT_INCH, IDC_UNIT_PIXEL + m_nUnit);
    return TRUE;
}

void CNewStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_STYLE_HEIGHT, m_nHeight);
    DDX_Text(pDX, IDC_STYLE_WIDTH, m_nWidth);
}

void CNewStyleDlg::OnUnit(UINT nID) { m_nUnit = (int)(nID - IDC_UNIT_PIXEL); }
