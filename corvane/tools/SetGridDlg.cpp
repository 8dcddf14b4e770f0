#include "SetGridDlg.h"

#include "resource.h"

namespace {
// A cell below one pixel would make a lattice without end; the file refuses it too.
const int kMinCell = 1, kMaxCell = 32767;
const int kMinAngle = -263, kMaxAngle = 263;
} // namespace

CSetGridDlg::CSetGridDlg(CWnd* pParent) : CDialog(IDD_SET_GRID, pParent), m_nWidth(10), m_nHeight(10), m_nAngle(0) {}

void CSetGridDlg::SetValues(int nWidth, int nHeight, int nAngle)
{
    m_nWidth = nWidth;
    m_nHeight = nHeight;
    m_nAngle = nAngle;
}

void CSetGridDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRID_WIDTH, m_nWidth);
    DDV_MinMaxInt(pDX, m_nWidth, kMinCell, kMaxCell);
    DDX_Text(pDX, IDC_GRID_HEIGHT, m_nHeight);
    DDV_MinMaxInt(pDX, m_nHeight, kMinCell, kMaxCell);
    DDX_Text(pDX, IDC_GRID_ANGLE, m_nAngle);
    DDV_MinMaxInt(pDX, m_nAngle, kMinAngle, kMaxAngle);
}
