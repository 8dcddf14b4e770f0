#include "SettingsDialogs.h"

#include <commctrl.h>

#include <cmath>
#include <cstdlib>

namespace {

// The value an edit shows now, when it reads as a number; else the fallback.
double EditNumber(CWnd* pDlg, int nID, double fallback)
{
    CString text;
    pDlg->GetDlgItemText(nID, text);
    text.Trim();
    if (text.IsEmpty())
        return fallback;
    char* end = nullptr;
    double v = strtod(text, &end);
    return end != nullptr && *end == '\0' && std::isfinite(v) ? v : fallback;
}

} // namespace

// ---------------------------------------------------------------- the common look

BEGIN_MESSAGE_MAP(CPanelColourDialog, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CPanelColourDialog::CPanelColourDialog(UINT nIDTemplate, CWnd* pParent)
    : CDialog(nIDTemplate, pParent), m_pButtons(), m_nButtons(0)
{
    m_brush.CreateSolidBrush(kPanelColour);
}

CPanelColourDialog::~CPanelColourDialog()
{
    for (int i = 0; i < m_nButtons; ++i)
        delete m_pButtons[i];
    m_brush.DeleteObject();
}

void CPanelColourDialog::AttachColourButtons(const UINT* pIDs)
{
    for (; *pIDs != 0 && m_nButtons < (int)(sizeof m_pButtons / sizeof m_pButtons[0]); ++pIDs) {
        CColor_Button* p = new CColor_Button;
        if (!p->Attach(*pIDs, this, kPanelColour, 0, 0, 2)) {
            delete p;
            continue;
        }
        m_pButtons[m_nButtons++] = p;
    }
}

HBRUSH CPanelColourDialog::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    switch (nCtlColor) {
    case CTLCOLOR_DLG:
    case CTLCOLOR_EDIT:
    case CTLCOLOR_BTN:
    case CTLCOLOR_STATIC:
    case CTLCOLOR_SCROLLBAR:
        pDC->SetBkMode(TRANSPARENT);
        return (HBRUSH)m_brush.GetSafeHandle();
    default:
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
}

// ---------------------------------------------------------------- print mode

BEGIN_MESSAGE_MAP(CPrintModeDialog, CPanelColourDialog)
    ON_BN_CLICKED(IDC_PRINT_ORIGINAL, OnOriginal)
    ON_BN_CLICKED(IDC_PRINT_BESTFIT, OnBestFit)
    ON_BN_CLICKED(IDC_PRINT_SCALED, OnScaled)
    ON_BN_CLICKED(IDC_PRINT_CENTER, OnCenter)
    ON_BN_CLICKED(IDC_PRINT_COSTUME, OnCostume)
    ON_BN_CLICKED(IDC_PRINT_SETUP, OnSetPrint)
    ON_NOTIFY(UDN_DELTAPOS, IDC_PRINT_SCALE_SPIN, OnScaleSpin)
END_MESSAGE_MAP()

CPrintModeDialog::CPrintModeDialog(CWnd* pParent)
    : CPanelColourDialog(IDD_PRINT_MODE, pParent), m_nScaleMode(0), m_nSideMode(0), m_dPrintScale(1.0),
      m_fRightMargin(0), m_fLeftMargin(0)
{
}

void CPrintModeDialog::DoDataExchange(CDataExchange* pDX)
{
    CPanelColourDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_PRINT_SCALE, m_dPrintScale);
    DDV_MinMaxDouble(pDX, m_dPrintScale, 0.5, 20);
    DDX_Text(pDX, IDC_PRINT_RIGHT, m_fRightMargin);
    DDX_Text(pDX, IDC_PRINT_LEFT, m_fLeftMargin);
}

void CPrintModeDialog::EnableScale(BOOL bEnable)
{
    GetDlgItem(IDC_PRINT_SCALE)->EnableWindow(bEnable);
    GetDlgItem(IDC_PRINT_SCALE_SPIN)->EnableWindow(bEnable);
}

void CPrintModeDialog::EnableMargins(BOOL bEnable)
{
    GetDlgItem(IDC_PRINT_LEFT)->EnableWindow(bEnable);
    GetDlgItem(IDC_PRINT_RIGHT)->EnableWindow(bEnable);
}

BOOL CPrintModeDialog::OnInitDialog()
{
    CPanelColourDialog::OnInitDialog();
    static const UINT kButtons[] = {IDOK, IDCANCEL, IDC_PRINT_SETUP, 0};
    AttachColourButtons(kButtons);
    if (m_nScaleMode >= 0 && m_nScaleMode <= 2)
        CheckRadioButton(IDC_PRINT_ORIGINAL, IDC_PRINT_SCALED, IDC_PRINT_ORIGINAL + m_nScaleMode);
    EnableScale(m_nScaleMode == 2);
    if (m_nSideMode == 0 || m_nSideMode == 1)
        CheckRadioButton(IDC_PRINT_CENTER, IDC_PRINT_COSTUME, IDC_PRINT_CENTER + m_nSideMode);
    EnableMargins(m_nSideMode == 1);
    UpdateData(FALSE);
    return TRUE;
}

void CPrintModeDialog::OnOriginal()
{
    m_nScaleMode = 0;
    EnableScale(FALSE);
}

void CPrintModeDialog::OnBestFit()
{
    m_nScaleMode = 1;
    EnableScale(FALSE);
}

void CPrintModeDialog::OnScaled()
{
    m_nScaleMode = 2;
    EnableScale(TRUE);
}

void CPrintModeDialog::OnCenter()
{
    m_nSideMode = 0;
    CheckDlgButton(IDC_PRINT_COSTUME, BST_UNCHECKED);
    EnableMargins(FALSE);
}

void CPrintModeDialog::OnCostume()
{
    m_nSideMode = 1;
    CheckDlgButton(IDC_PRINT_CENTER, BST_UNCHECKED);
    EnableMargins(TRUE);
}

void CPrintModeDialog::OnSetPrint()
{
    // The application's print setup: its choice is the printer of all later printing.
    if (CWinApp* pApp = AfxGetApp())
        pApp->OnCmdMsg(ID_FILE_PRINT_SETUP, CN_COMMAND, nullptr, nullptr);
}

void CPrintModeDialog::OnScaleSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The spin keeps its default range (100 .. 0), so its upper arrow gives -1.
    const NMUPDOWN* p = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    double v = EditNumber(this, IDC_PRINT_SCALE, m_dPrintScale);
    if (p->iDelta > 0)
        v -= 0.5;
    else if (p->iDelta < 0)
        v += 0.5;
    if (v < 0.5)
        v = 0.5;
    if (v > 20)
        v = 20;
    m_dPrintScale = v;
    CDataExchange dx(this, FALSE);
    DDX_Text(&dx, IDC_PRINT_SCALE, m_dPrintScale);
    *pResult = 0;
}

// ---------------------------------------------------------------- background

BEGIN_MESSAGE_MAP(CBackgroundDialog, CPanelColourDialog)
    ON_BN_CLICKED(IDC_BACK_COLOUR, OnColour)
    ON_BN_CLICKED(IDC_BACK_IMAGE, OnImage)
    ON_BN_CLICKED(IDC_BACK_ZOOM, OnZoom)
END_MESSAGE_MAP()

CBackgroundDialog::CBackgroundDialog(CWnd* pParent)
    : CPanelColourDialog(IDD_BACKGROUND, pParent), m_nMode(1), m_bZoom(0), m_nScreen(0)
{
}

void CBackgroundDialog::DoDataExchange(CDataExchange* pDX)
{
    CPanelColourDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_BACK_ZOOM, m_bZoom);
    DDX_Text(pDX, IDC_BACK_SCREEN, m_nScreen);
    DDV_MinMaxInt(pDX, m_nScreen, 0, 100);
}

BOOL CBackgroundDialog::OnInitDialog()
{
    CPanelColourDialog::OnInitDialog();
    static const UINT kButtons[] = {IDOK, IDCANCEL, 0};
    AttachColourButtons(kButtons);
    CheckRadioButton(IDC_BACK_COLOUR, IDC_BACK_IMAGE, m_nMode == 1 ? IDC_BACK_COLOUR : IDC_BACK_IMAGE);
    UpdateData(FALSE);
    return TRUE;
}

void CBackgroundDialog::OnColour() { m_nMode = 1; }
void CBackgroundDialog::OnImage() { m_nMode = 0; }
// OK's data exchange takes the box's state; the toggle keeps the member in step meanwhile.
void CBackgroundDialog::OnZoom() { m_bZoom = !m_bZoom; }

// ---------------------------------------------------------------- lump

BEGIN_MESSAGE_MAP(CLumpDialog, CPanelColourDialog)
    ON_NOTIFY(UDN_DELTAPOS, IDC_LUMP_SPIN, OnLumpSpin)
END_MESSAGE_MAP()

CLumpDialog::CLumpDialog(CWnd* pParent) : CPanelColourDialog(IDD_LUMP, pParent), m_nLump(0) {}

void CLumpDialog::DoDataExchange(CDataExchange* pDX)
{
    CPanelColourDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LUMP_EDIT, m_nLump);
    DDV_MinMaxInt(pDX, m_nLump, kMinLump, kMaxLump);
}

BOOL CLumpDialog::OnInitDialog()
{
    CPanelColourDialog::OnInitDialog();
    static const UINT kButtons[] = {IDOK, IDCANCEL, 0};
    AttachColourButtons(kButtons);
    UpdateData(FALSE);
    return TRUE;
}

void CLumpDialog::OnLumpSpin(NMHDR* pNMHDR, LRESULT* pResult)
{
    const NMUPDOWN* p = reinterpret_cast<NMUPDOWN*>(pNMHDR);
    double typed = EditNumber(this, IDC_LUMP_EDIT, m_nLump);
    int v = typed < kMinLump ? kMinLump : typed > kMaxLump ? kMaxLump : (int)typed;
    if (p->iDelta > 0)
        --v;
    else if (p->iDelta < 0)
        ++v;
    if (v < kMinLump)
        v = kMinLump;
    if (v > kMaxLump)
        v = kMaxLump;
    m_nLump = v;
    CDataExchange dx(this, FALSE);
    DDX_Text(&dx, IDC_LUMP_EDIT, m_nLump);
    *pResult = 0;
}
