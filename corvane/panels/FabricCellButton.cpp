#include "FabricCellButton.h"

#include "CorvaneMessages.h"
#include "PrintFabricTextIds.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CFabricCellButton, CButton)
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

BOOL CFabricCellButton::Create(const RECT& rect, CWnd* pParent, UINT nID, DWORD dwStyle)
{
    return CButton::Create("", dwStyle, rect, pParent, nID);
}

void CFabricCellButton::DestroyIfExists()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

void CFabricCellButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    const HWND hWnd = m_hWnd;
    CCellPropertyDlg dlg(GetParent());
    dlg.TakeCell(*this);
    if (dlg.DoModal() == IDOK) {
        dlg.GiveCell(*this);
        GetParent()->SendMessage(WM_FABRICCELLCHANGED, (WPARAM)this, 0);
    }
    // The bar makes the button anew when the cell changed, and the dialog's messages came
    // since this one: the release goes to the old window only while it still exists.
    if (::IsWindow(hWnd) && hWnd == m_hWnd)
        ::DefWindowProcW(hWnd, WM_LBUTTONUP, nFlags, MAKELPARAM(point.x, point.y));
}

// ---- the cell's dialog

BEGIN_MESSAGE_MAP(CCellPropertyDlg, CDialog)
    ON_COMMAND_RANGE(IDC_CELL_FLIP_H, IDC_CELL_FLIP_V, OnFlip)
    ON_COMMAND_RANGE(IDC_CELL_SKIP_LEFT, IDC_CELL_SKIP_LEFT, OnSkip)
    ON_COMMAND_RANGE(IDC_CELL_SKIP_TOP, IDC_CELL_SKIP_TOP, OnSkip)
    ON_COMMAND_RANGE(IDC_CELL_SKIP_RIGHT, IDC_CELL_SKIP_BOTTOM, OnSkip)
    ON_BN_CLICKED(IDC_CELL_FILL_BACKGROUND, OnFillBackground)
END_MESSAGE_MAP()

CCellPropertyDlg::CCellPropertyDlg(CWnd* pParent)
    : CDialog(IDD_CELL_PROPERTY, pParent), m_bFlipH(0), m_bFlipV(0), m_bSkipLeft(0), m_bSkipRight(0), m_bSkipTop(0),
      m_bSkipBottom(0), m_bFillBackground(0), m_fAngle(0.0f)
{
}

void CCellPropertyDlg::TakeCell(const FabricCell& cell)
{
    m_bFlipH = cell.m_bFlipH;
    m_bFlipV = cell.m_bFlipV;
    m_bSkipLeft = cell.m_bSkipLeft;
    m_bSkipRight = cell.m_bSkipRight;
    m_bSkipTop = cell.m_bSkipTop;
    m_bSkipBottom = cell.m_bSkipBottom;
    m_bFillBackground = cell.m_bFillBackground;
    m_fAngle = cell.m_fAngle;
}

void CCellPropertyDlg::GiveCell(FabricCell& cell) const
{
    cell.m_bFlipH = m_bFlipH;
    cell.m_bFlipV = m_bFlipV;
    cell.m_bSkipLeft = m_bSkipLeft;
    cell.m_bSkipRight = m_bSkipRight;
    cell.m_bSkipTop = m_bSkipTop;
    cell.m_bSkipBottom = m_bSkipBottom;
    cell.m_bFillBackground = m_bFillBackground;
    cell.m_fAngle = m_fAngle;
}

void CCellPropertyDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CELL_FLIP_H, m_wndFlipH);
    DDX_Control(pDX, IDC_CELL_FLIP_V, m_wndFlipV);
    DDX_Control(pDX, IDC_CELL_SKIP_LEFT, m_wndSkipLeft);
    DDX_Control(pDX, IDC_CELL_SKIP_RIGHT, m_wndSkipRight);
    DDX_Control(pDX, IDC_CELL_SKIP_TOP, m_wndSkipTop);
    DDX_Control(pDX, IDC_CELL_SKIP_BOTTOM, m_wndSkipBottom);
    DDX_Control(pDX, IDC_CELL_FILL_BACKGROUND, m_wndFill);
    DDX_Control(pDX, IDC_CELL_ANGLE, m_wndAngle);
    DDX_Text(pDX, IDC_CELL_ANGLE, m_fAngle);
}

BOOL CCellPropertyDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndFlipH.SetCheck(m_bFlipH);
    m_wndFlipV.SetCheck(m_bFlipV);
    m_wndSkipLeft.SetCheck(m_bSkipLeft);
    m_wndSkipRight.SetCheck(m_bSkipRight);
    m_wndSkipTop.SetCheck(m_bSkipTop);
    m_wndSkipBottom.SetCheck(m_bSkipBottom);
    m_wndFill.SetCheck(m_bFillBackground);
    if (m_bFillBackground) {
        m_wndFlipH.EnableWindow(FALSE);
        m_wndFlipV.EnableWindow(FALSE);
        m_wndAngle.EnableWindow(FALSE);
    }
    EnableOpposites();
    return TRUE;
}

void CCellPropertyDlg::EnableOpposites()
{
    m_wndSkipRight.EnableWindow(!m_bSkipLeft);
    m_wndSkipLeft.EnableWindow(!m_bSkipRight);
    m_wndSkipBottom.EnableWindow(!m_bSkipTop);
    m_wndSkipTop.EnableWindow(!m_bSkipBottom);
}

void CCellPropertyDlg::OnFlip(UINT nID)
{
    int& rFlag = nID == IDC_CELL_FLIP_H ? m_bFlipH : m_bFlipV;
    rFlag = !rFlag;
}

void CCellPropertyDlg::OnSkip(UINT nID)
{
    int& rFlag = nID == IDC_CELL_SKIP_LEFT    ? m_bSkipLeft
                 : nID == IDC_CELL_SKIP_RIGHT ? m_bSkipRight
                 : nID == IDC_CELL_SKIP_TOP   ? m_bSkipTop
                                              : m_bSkipBottom;
    rFlag = !rFlag;
    EnableOpposites();
}

void CCellPropertyDlg::OnFillBackground()
{
    m_bFillBackground = !m_bFillBackground;
    m_wndFlipH.EnableWindow(!m_bFillBackground);
    m_wndFlipV.EnableWindow(!m_bFillBackground);
    m_wndAngle.EnableWindow(!m_bFillBackground);
}
