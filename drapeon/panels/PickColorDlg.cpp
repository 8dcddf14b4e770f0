#include "PickColorDlg.h"

#include "ColorConvert.h"
#include "ColourIds.h"
#include "ColourMessages.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CPickColorDlg, CColourDialog)
    ON_MESSAGE(WM_BARVALUECHANGED, OnBarValueChanged)
    ON_MESSAGE(WM_BARRELEASED, OnBarReleased)
    ON_MESSAGE(WM_HSVFIELDCHANGED, OnFieldChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_RADIO_R, IDC_RADIO_V, OnRadio)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_RED, IDC_PICK_RED, OnRgbEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_GREEN, IDC_PICK_GREEN, OnRgbEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_BLUE, IDC_PICK_BLUE, OnRgbEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_HUE, IDC_PICK_HUE, OnHsvEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_SATURATION, IDC_PICK_SATURATION, OnHsvEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_VALUE, IDC_PICK_VALUE, OnHsvEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_CYAN, IDC_PICK_CYAN, OnCmyEdited)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_PICK_MAGENTA, IDC_PICK_YELLOW, OnCmyEdited)
    ON_BN_CLICKED(IDC_PICK_COSTUME, OnCostume)
END_MESSAGE_MAP()

namespace {
int CmyOf(int nByte) { return TruncToInt((1.0 - nByte / 255.0) * 100.0); }
int ByteOf(int nCmy) { return TruncToInt((1.0 - nCmy * 0.01) * 255.0); }
} // namespace

CPickColorDlg::CPickColorDlg(CWnd* pParent)
    : CColourDialog(IDD_PICK_COLOUR, pParent), m_crInitial(0), m_crNew(0), m_nRed(0), m_nGreen(0), m_nBlue(0),
      m_nHue(0), m_nSaturation(0), m_nValue(0), m_nCyan(0), m_nMagenta(0), m_nYellow(0),
      m_wndField(IDC_COLOUR_PICK_CURSOR, WM_HSVFIELDCHANGED)
{
}

void CPickColorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OLD_COLOUR, m_wndOld);
    DDX_Control(pDX, IDC_NEW_COLOUR, m_wndNew);
    struct Edit {
        int nID;
        int* pValue;
        int nMax;
    };
    const Edit aEdits[] = {{IDC_PICK_RED, &m_nRed, 255},          {IDC_PICK_GREEN, &m_nGreen, 255},
                           {IDC_PICK_BLUE, &m_nBlue, 255},        {IDC_PICK_HUE, &m_nHue, 360},
                           {IDC_PICK_SATURATION, &m_nSaturation, 100}, {IDC_PICK_VALUE, &m_nValue, 100},
                           {IDC_PICK_CYAN, &m_nCyan, 100},        {IDC_PICK_MAGENTA, &m_nMagenta, 100},
                           {IDC_PICK_YELLOW, &m_nYellow, 100}};
    for (const Edit& e : aEdits) {
        DDX_Text(pDX, e.nID, *e.pValue);
        DDV_MinMaxInt(pDX, *e.pValue, 0, e.nMax);
    }
}

BOOL CPickColorDlg::OnInitDialog()
{
    m_bWriting = TRUE;
    CDialog::OnInitDialog();
    MakeButtons(IDC_PICK_COSTUME);
    m_crNew = m_crInitial;
    m_wndOld.SetColor(m_crInitial);
    m_wndNew.SetColor(m_crNew);
    m_nRed = GetRValue(m_crInitial);
    m_nGreen = GetGValue(m_crInitial);
    m_nBlue = GetBValue(m_crInitial);
    m_wndBar.Create(WS_CHILD | WS_VISIBLE, ItemRect(IDC_PICK_BAR_PLACE), this, IDC_PICK_BAR, 0, 11);
    m_wndBar.SetMode(1);
    m_wndBar.SetRgb(m_nRed, m_nGreen, m_nBlue);
    m_wndBar.GetAll(&m_nRed, &m_nGreen, &m_nBlue, &m_nHue, &m_nSaturation, &m_nValue);
    m_wndField.Create(ItemRect(IDC_PICK_FIELD_PLACE), this, IDC_PICK_FIELD);
    m_wndField.SetAll(m_nRed, m_nGreen, m_nBlue, m_nHue, m_nSaturation, m_nValue);
    GetDlgItem(IDC_PICK_FIELD_PLACE)->ShowWindow(SW_HIDE);
    DeriveCmy();
    UpdateData(FALSE);
    CheckRadioButton(IDC_RADIO_R, IDC_RADIO_V, IDC_RADIO_R);
    CenterWindow();
    m_bWriting = FALSE;
    return TRUE;
}

void CPickColorDlg::DeriveCmy()
{
    m_nCyan = CmyOf(m_nRed);
    m_nMagenta = CmyOf(m_nGreen);
    m_nYellow = CmyOf(m_nBlue);
}

void CPickColorDlg::BarToField()
{
    int r, g, b, h, s, v;
    m_wndBar.GetAll(&r, &g, &b, &h, &s, &v);
    m_wndField.SetAll(r, g, b, h, s, v);
}

void CPickColorDlg::TakeBar(const int* pKeep, BOOL bKeepCmy)
{
    int aBar[6];
    m_wndBar.GetAll(&aBar[0], &aBar[1], &aBar[2], &aBar[3], &aBar[4], &aBar[5]);
    int* const aMember[6] = {&m_nRed, &m_nGreen, &m_nBlue, &m_nHue, &m_nSaturation, &m_nValue};
    for (int i = 0; i < 6; i++) {
        if (aMember[i] != pKeep)
            *aMember[i] = aBar[i];
    }
    if (!bKeepCmy)
        DeriveCmy();
    m_crNew = RGB(aBar[0], aBar[1], aBar[2]);
    m_wndNew.SetColor(m_crNew);
    WriteBack();
}

LRESULT CPickColorDlg::OnBarValueChanged(WPARAM, LPARAM)
{
    TakeBar(nullptr, FALSE);
    return 0;
}

LRESULT CPickColorDlg::OnBarReleased(WPARAM, LPARAM)
{
    BarToField();
    return 0;
}

LRESULT CPickColorDlg::OnFieldChanged(WPARAM, LPARAM)
{
    int r, g, b, h, s, v;
    m_wndField.GetAll(&r, &g, &b, &h, &s, &v);
    m_wndBar.SetAll(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255), h, s, v);
    TakeBar(nullptr, FALSE);
    return 0;
}

void CPickColorDlg::OnRadio(UINT nID)
{
    static const struct {
        UINT nID;
        int nMode;
    } kRadios[] = {{IDC_RADIO_R, 1}, {IDC_RADIO_G, 2}, {IDC_RADIO_B, 3},
                   {IDC_RADIO_H, 4}, {IDC_RADIO_S, 5}, {IDC_RADIO_V, 6}};
    for (const auto& r : kRadios) {
        if (r.nID == nID) {
            m_wndBar.SetMode(r.nMode);
            m_wndField.SetMode(r.nMode);
        }
    }
}

void CPickColorDlg::OnRgbEdited(UINT nID)
{
    if (m_bWriting)
        return;
    UpdateData(TRUE);
    int* pEdited = nID == IDC_PICK_RED ? &m_nRed : nID == IDC_PICK_GREEN ? &m_nGreen : &m_nBlue;
    *pEdited = std::clamp(*pEdited, 0, 255);
    m_wndBar.SetRgb(std::clamp(m_nRed, 0, 255), std::clamp(m_nGreen, 0, 255), std::clamp(m_nBlue, 0, 255));
    BarToField();
    TakeBar(nullptr, FALSE);
}

void CPickColorDlg::OnHsvEdited(UINT nID)
{
    if (m_bWriting)
        return;
    UpdateData(TRUE);
    m_wndBar.SetHsv(m_nHue, m_nSaturation, m_nValue);
    BarToField();
    // The typed edit keeps its text (a value raised to 34 mid-typing would block typing);
    // the other two show what the bar's mode stored.
    const int* pEdited = nID == IDC_PICK_HUE ? &m_nHue : nID == IDC_PICK_SATURATION ? &m_nSaturation : &m_nValue;
    TakeBar(pEdited, FALSE);
}

void CPickColorDlg::OnCmyEdited(UINT)
{
    if (m_bWriting)
        return;
    UpdateData(TRUE);
    m_wndBar.SetRgb(ByteOf(std::clamp(m_nCyan, 0, 100)), ByteOf(std::clamp(m_nMagenta, 0, 100)),
                    ByteOf(std::clamp(m_nYellow, 0, 100)));
    BarToField();
    TakeBar(nullptr, TRUE);
}

void CPickColorDlg::OnCostume() { SwitchTo(2, m_crInitial); }
