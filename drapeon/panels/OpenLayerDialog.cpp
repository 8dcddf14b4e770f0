#include "OpenLayerDialog.h"

#include "LayerIds.h"

namespace {
const UINT kProgramIcon = 128;
}

BEGIN_MESSAGE_MAP(COpenLayerDialog, CDialog)
    ON_BN_CLICKED(IDC_OPENLAY_CANCEL, OnCancelOpen)
END_MESSAGE_MAP()

COpenLayerDialog::COpenLayerDialog(CWnd* pParent)
    : CDialog(IDD_OPEN_LAYER, pParent), m_nChoice(choiceNone), m_x(0), m_y(0)
{
}

BOOL COpenLayerDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (AfxGetApp() != nullptr) {
        HICON hIcon = AfxGetApp()->LoadIcon(kProgramIcon);
        SetIcon(hIcon, TRUE);
        SetIcon(hIcon, FALSE);
    }
    SetWindowPos(nullptr, m_x, m_y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}

void COpenLayerDialog::OnOK()
{
    m_nChoice = choiceAbove;
    EndDialog(IDOK);
}

void COpenLayerDialog::OnCancel()
{
    m_nChoice = choiceBelow;
    EndDialog(IDCANCEL);
}

void COpenLayerDialog::OnCancelOpen()
{
    m_nChoice = choiceCancel;
    EndDialog(IDOK);
}
