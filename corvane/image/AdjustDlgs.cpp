#include "AdjustDlgs.h"

#include "resource.h"

#include <commctrl.h>

namespace {
// The up-down control steps through 0..500 in every percentage dialog; the range check
// decides what OK takes.
const unsigned kStepLimit = 500;
const float kGrayStep = 0.1f, kGrayMin = 0.0f, kGrayMax = 10.0f;
} // namespace

BEGIN_MESSAGE_MAP(CValueDlg, CDialog)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_BRIGHTNESS_VALUE, IDC_BRIGHTNESS_VALUE, OnChangeValue)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_CONTRAST_VALUE, IDC_NOISE_VALUE, OnChangeValue)
    ON_NOTIFY(UDN_DELTAPOS, IDC_VALUE_SPIN, OnDeltaPos)
END_MESSAGE_MAP()

CValueDlg::CValueDlg(UINT nIDTemplate, int nEdit, int nMin, int nMax, int nInitial, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_nValue(nInitial), m_nEdit(nEdit), m_nMin(nMin), m_nMax(nMax), m_nInitial(nInitial),
      m_bShowing(FALSE)
{
}

void CValueDlg::Show()
{
    m_bShowing = TRUE;
    UpdateData(FALSE);
    m_bShowing = FALSE;
}

BOOL CValueDlg::OnInitDialog()
{
    m_bShowing = TRUE;
    CDialog::OnInitDialog();
    m_bShowing = FALSE;
    m_nValue = m_nInitial;
    Show();
    return TRUE;
}

void CValueDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, m_nEdit, m_nValue);
    DDV_MinMaxInt(pDX, m_nValue, m_nMin, m_nMax);
}

void CValueDlg::OnChangeValue(UINT nID)
{
    if ((int)nID == m_nEdit && !m_bShowing)
        UpdateData(TRUE);
}

void CValueDlg::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // Read as unsigned, a step below 0 comes round to the top.
    unsigned nValue = (unsigned)(m_nValue - pUpDown->iDelta);
    if (nValue > kStepLimit)
        nValue = kStepLimit;
    m_nValue = (int)nValue;
    Show();
    *pResult = 0;
}

void CValueDlg::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

CNoiseDlg::CNoiseDlg(CWnd* pParent) : CValueDlg(IDD_NOISE, IDC_NOISE_VALUE, 1, 100, 10, pParent) {}
CBrightnessDlg::CBrightnessDlg(CWnd* pParent) : CValueDlg(IDD_BRIGHTNESS, IDC_BRIGHTNESS_VALUE, 0, 500, 100, pParent) {}
CContrastDlg::CContrastDlg(CWnd* pParent) : CValueDlg(IDD_CONTRAST, IDC_CONTRAST_VALUE, 0, 500, 100, pParent) {}
CTonalityDlg::CTonalityDlg(CWnd* pParent) : CValueDlg(IDD_TONALITY, IDC_TONALITY_VALUE, 0, 500, 100, pParent) {}
CSaturationDlg::CSaturationDlg(CWnd* pParent) : CValueDlg(IDD_SATURATION, IDC_SATURATION_VALUE, 0, 500, 100, pParent) {}
CHighlightDlg::CHighlightDlg(CWnd* pParent) : CValueDlg(IDD_HIGHLIGHT, IDC_HIGHLIGHT_VALUE, 0, 500, 100, pParent) {}
CMidtonesDlg::CMidtonesDlg(CWnd* pParent) : CValueDlg(IDD_MIDTONES, IDC_MIDTONES_VALUE, 0, 500, 100, pParent) {}
CShadowsDlg::CShadowsDlg(CWnd* pParent) : CValueDlg(IDD_SHADOWS, IDC_SHADOWS_VALUE, 0, 500, 100, pParent) {}
CRedsDlg::CRedsDlg(CWnd* pParent) : CValueDlg(IDD_REDS, IDC_REDS_VALUE, 0, 500, 100, pParent) {}
CGreensDlg::CGreensDlg(CWnd* pParent) : CValueDlg(IDD_GREENS, IDC_GREENS_VALUE, 0, 500, 100, pParent) {}
CBluesDlg::CBluesDlg(CWnd* pParent) : CValueDlg(IDD_BLUES, IDC_BLUES_VALUE, 0, 500, 100, pParent) {}

BEGIN_MESSAGE_MAP(CGrayDlg, CDialog)
    ON_EN_CHANGE(IDC_GRAY_VALUE, OnChangeValue)
    ON_NOTIFY(UDN_DELTAPOS, IDC_VALUE_SPIN, OnDeltaPos)
END_MESSAGE_MAP()

CGrayDlg::CGrayDlg(CWnd* pParent) : CDialog(IDD_GRAY, pParent), m_fValue(1.0f), m_bShowing(FALSE) {}

void CGrayDlg::Show()
{
    m_bShowing = TRUE;
    UpdateData(FALSE);
    m_bShowing = FALSE;
}

BOOL CGrayDlg::OnInitDialog()
{
    m_bShowing = TRUE;
    CDialog::OnInitDialog();
    m_bShowing = FALSE;
    m_fValue = 1.0f;
    Show();
    return TRUE;
}

void CGrayDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_GRAY_VALUE, m_fValue);
    DDV_MinMaxFloat(pDX, m_fValue, kGrayMin, kGrayMax);
}

void CGrayDlg::OnChangeValue()
{
    if (!m_bShowing)
        UpdateData(TRUE);
}

void CGrayDlg::OnDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    float f = m_fValue - kGrayStep * (float)pUpDown->iDelta;
    m_fValue = f < kGrayMin ? kGrayMin : (f > kGrayMax ? kGrayMax : f);
    Show();
    *pResult = 0;
}

void CGrayDlg::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

BEGIN_MESSAGE_MAP(CCutBorderDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_CUT_LEFT, IDC_CUT_BOTTOM, OnToggle)
END_MESSAGE_MAP()

CCutBorderDlg::CCutBorderDlg(CWnd* pParent)
    : CDialog(IDD_CUT_BORDER, pParent), m_bLeft(0), m_bRight(0), m_bTop(0), m_bBottom(0), m_nWidth(1)
{
}

int CCutBorderDlg::Sides() const { return (m_bLeft ? 2 : 0) | (m_bRight ? 4 : 0) | (m_bTop ? 8 : 0) | (m_bBottom ? 16 : 0); }

void CCutBorderDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CUT_WIDTH, m_nWidth);
}

void CCutBorderDlg::OnToggle(UINT nID)
{
    int* pFlag = nID == IDC_CUT_LEFT ? &m_bLeft : nID == IDC_CUT_RIGHT ? &m_bRight : nID == IDC_CUT_TOP ? &m_bTop : nID == IDC_CUT_BOTTOM ? &m_bBottom : nullptr;
    if (pFlag == nullptr)
        return;
    *pFlag = !*pFlag;
    CheckDlgButton((int)nID, *pFlag ? BST_CHECKED : BST_UNCHECKED);
}

CRotateStyleDlg::CRotateStyleDlg(CWnd* pParent)
    : CDialog(IDD_ROTATE_STYLE, pParent), m_bResize(0), m_bResizeAllowed(1), m_fAngle(0.0f)
{
}

BOOL CRotateStyleDlg::OnInitDialog()
{
    m_fAngle = 90.0f;
    CDialog::OnInitDialog();
    m_btnResize.SetCheck(m_bResizeAllowed ? BST_CHECKED : BST_UNCHECKED);
    m_btnResize.EnableWindow(m_bResizeAllowed);
    return TRUE;
}

void CRotateStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ROTATE_RESIZE, m_btnResize);
    DDX_Text(pDX, IDC_ROTATE_ANGLE, m_fAngle);
}

void CRotateStyleDlg::OnOK()
{
    if (m_bResizeAllowed)
        m_bResize = m_btnResize.GetCheck() == BST_CHECKED;
    CDialog::OnOK();
}
