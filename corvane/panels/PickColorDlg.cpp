#include "PickColorDlg.h"

#include "ColorConvert.h"
#include "ColorPicker.h"
#include "CorvaneMessages.h"
#include "resource.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPickColorDlg, CPickerDialog)
    ON_COMMAND_RANGE(IDC_RADIO_R, IDC_RADIO_V, OnModeRadio)
    ON_MESSAGE(WM_BARVALUECHANGED, OnBarValueChanged)
    ON_MESSAGE(WM_BARRELEASED, OnBarReleased)
    ON_MESSAGE(WM_HSVFIELDCHANGED, OnFieldChanged)
    ON_EN_CHANGE(IDC_PICK_RED, OnChangeRed)
    ON_EN_CHANGE(IDC_PICK_GREEN, OnChangeGreen)
    ON_EN_CHANGE(IDC_PICK_BLUE, OnChangeBlue)
    ON_EN_CHANGE(IDC_PICK_HUE, OnChangeHsv)
    ON_EN_CHANGE(IDC_PICK_SATURATION, OnChangeHsv)
    ON_EN_CHANGE(IDC_PICK_VALUE, OnChangeHsv)
    ON_EN_CHANGE(IDC_PICK_CYAN, OnChangeCmy)
    ON_EN_CHANGE(IDC_PICK_MAGENTA, OnChangeCmy)
    ON_EN_CHANGE(IDC_PICK_YELLOW, OnChangeCmy)
    ON_BN_CLICKED(IDC_COLOR_CARD, OnColorCard)
END_MESSAGE_MAP()

namespace {
int CmyPart(int n) { return TruncToInt((1.0 - n / 255.0) * 100.0); }
int ByteOfPart(int n) { return TruncToInt((1.0 - n * 0.01) * 255.0); }
} // namespace

CPickColorDlg::CPickColorDlg(CWnd* pParent)
    : CPickerDialog(IDD_PICK_COLOR, pParent), m_crInitial(0), m_crCurrent(0), m_nBlue(0), m_nGreen(0), m_nHue(0), m_nRed(0),
      m_nSaturation(0), m_nValue(0), m_nCyan(0), m_nMagenta(0), m_nYellow(0),
      m_wndField(IDC_HSV_FIELD_CURSOR, WM_HSVFIELDCHANGED)
{
}

void CPickColorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OLD_COLOR, m_wndOldColor);
    DDX_Control(pDX, IDC_NEW_COLOR, m_wndNewColor);
    DDX_Text(pDX, IDC_PICK_BLUE, m_nBlue);
    DDV_MinMaxInt(pDX, m_nBlue, 0, 255);
    DDX_Text(pDX, IDC_PICK_GREEN, m_nGreen);
    DDV_MinMaxInt(pDX, m_nGreen, 0, 255);
    DDX_Text(pDX, IDC_PICK_HUE, m_nHue);
    DDV_MinMaxInt(pDX, m_nHue, 0, 360);
    DDX_Text(pDX, IDC_PICK_RED, m_nRed);
    DDV_MinMaxInt(pDX, m_nRed, 0, 255);
    DDX_Text(pDX, IDC_PICK_SATURATION, m_nSaturation);
    DDV_MinMaxInt(pDX, m_nSaturation, 0, 100);
    DDX_Text(pDX, IDC_PICK_VALUE, m_nValue);
    DDV_MinMaxInt(pDX, m_nValue, 0, 100);
    DDX_Text(pDX, IDC_PICK_CYAN, m_nCyan);
    DDV_MinMaxInt(pDX, m_nCyan, 0, 100);
    DDX_Text(pDX, IDC_PICK_MAGENTA, m_nMagenta);
    DDV_MinMaxInt(pDX, m_nMagenta, 0, 100);
    DDX_Text(pDX, IDC_PICK_YELLOW, m_nYellow);
    DDV_MinMaxInt(pDX, m_nYellow, 0, 100);
}

BOOL CPickColorDlg::OnInitDialog()
{
    m_bRefreshing = TRUE;
    CDialog::OnInitDialog();
    m_crCurrent = m_crInitial;
    m_wndOldColor.SetColor(m_crCurrent);
    m_wndNewColor.SetColor(m_crCurrent);
    m_nRed = GetRValue(m_crCurrent);
    m_nGreen = GetGValue(m_crCurrent);
    m_nBlue = GetBValue(m_crCurrent);
    m_wndBar.Create(WS_CHILD | WS_VISIBLE, TakePlaceholder(this, IDC_BAR_PLACE), this, IDC_PICK_BAR, FALSE);
    m_wndBar.SetMode(1);
    m_wndBar.SetRgb(m_nRed, m_nGreen, m_nBlue);
    m_wndBar.GetAll(&m_nRed, &m_nGreen, &m_nBlue, &m_nHue, &m_nSaturation, &m_nValue);
    m_wndField.Create(TakePlaceholder(this, IDC_FIELD_PLACE), this, IDC_PICK_FIELD);
    m_wndField.SetMode(1);
    m_wndField.SetAll(m_nRed, m_nGreen, m_nBlue, m_nHue, m_nSaturation, m_nValue);
    CmyFromRgb();
    UpdateData(FALSE);
    CheckRadioButton(IDC_RADIO_R, IDC_RADIO_V, IDC_RADIO_R);
    m_bRefreshing = FALSE;
    return TRUE;
}

void CPickColorDlg::CmyFromRgb()
{
    m_nCyan = CmyPart(m_nRed);
    m_nMagenta = CmyPart(m_nGreen);
    m_nYellow = CmyPart(m_nBlue);
}

void CPickColorDlg::ShowCurrent()
{
    m_crCurrent = RGB(m_nRed, m_nGreen, m_nBlue);
    m_wndNewColor.SetColor(m_crCurrent);
}

void CPickColorDlg::OnModeRadio(UINT nID)
{
    static const int kModes[] = {1, 2, 3, 4, 5, 0, 6}; // 1118 .. 1124; 1123 is no radio
    int nMode = kModes[nID - IDC_RADIO_R];
    if (nMode == 0)
        return;
    m_wndBar.SetMode(nMode);
    m_wndField.SetMode(nMode);
}

void CPickColorDlg::TakeBar(BOOL bField, BOOL bTypedHsv, BOOL bTypedCmy)
{
    int r, g, b, h, s, v;
    m_wndBar.GetAll(&r, &g, &b, &h, &s, &v);
    m_nRed = r;
    m_nGreen = g;
    m_nBlue = b;
    if (!bTypedHsv) {
        m_nHue = h;
        m_nSaturation = s;
        m_nValue = v;
    }
    if (bField)
        m_wndField.SetAll(r, g, b, h, s, v);
    if (!bTypedCmy)
        CmyFromRgb();
    ShowCurrent();
    Refresh();
}

LRESULT CPickColorDlg::OnBarValueChanged(WPARAM, LPARAM)
{
    TakeBar(FALSE, FALSE, FALSE);
    return 0;
}

LRESULT CPickColorDlg::OnBarReleased(WPARAM, LPARAM)
{
    int r, g, b, h, s, v;
    m_wndBar.GetAll(&r, &g, &b, &h, &s, &v);
    m_wndField.SetAll(r, g, b, h, s, v);
    Refresh();
    return 0;
}

LRESULT CPickColorDlg::OnFieldChanged(WPARAM, LPARAM)
{
    int r, g, b, h, s, v;
    m_wndField.GetAll(&r, &g, &b, &h, &s, &v);
    m_wndBar.SetAll(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), h, s, v);
    TakeBar(FALSE, FALSE, FALSE);
    return 0;
}

void CPickColorDlg::ChangeRgb(int* pChanged)
{
    if (m_bRefreshing)
        return;
    UpdateData(TRUE);
    *pChanged = std::clamp(*pChanged, 0, 255);
    m_wndBar.SetRgb(m_nRed, m_nGreen, m_nBlue);
    TakeBar(TRUE, FALSE, FALSE);
}

void CPickColorDlg::OnChangeRed() { ChangeRgb(&m_nRed); }
void CPickColorDlg::OnChangeGreen() { ChangeRgb(&m_nGreen); }
void CPickColorDlg::OnChangeBlue() { ChangeRgb(&m_nBlue); }

void CPickColorDlg::OnChangeHsv()
{
    if (m_bRefreshing)
        return;
    UpdateData(TRUE);
    m_wndBar.SetHsv(m_nHue, m_nSaturation, m_nValue);
    TakeBar(TRUE, TRUE, FALSE);
}

void CPickColorDlg::OnChangeCmy()
{
    if (m_bRefreshing)
        return;
    UpdateData(TRUE);
    m_wndBar.SetRgb(ByteOfPart(m_nCyan), ByteOfPart(m_nMagenta), ByteOfPart(m_nYellow));
    TakeBar(TRUE, FALSE, TRUE);
}

void CPickColorDlg::OnColorCard()
{
    SwitchPicker(2, m_crInitial);
}
