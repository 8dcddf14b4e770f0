#include "PlotterSetupDlg.h"

#include "Language.h"
#include "OutputOptions.h"
#include "core/ProfileFile.h"
#include "resource.h"

#include <string>

namespace {
const char* const kEnglishRows[kPlotterTypes] = {
    "Inkjet Plotter A",       "ITAVOTECH(Q)",          "ITAVOTECH(L)",          "Pen Plotter B",
    "Pen Plotter C",          "Cutting Plotter1",      "Cutting Plotter2",      "Carving Machine(DMPL)",
    "Rezaver Plotter",        "TAVO Cutting PlotterQ1", "TAVO Cutting PlotterQ2", "TAVO Cutting PlotterQ3",
};

struct PortRadio {
    UINT nID;
    const char* lpszPort;
};
const PortRadio kPortRadios[] = {
    {IDC_PORT_COM1, "com1"},
    {IDC_PORT_COM2, "com2"},
    {IDC_PORT_LPT1, "lpt1"},
    {IDC_PORT_FILE, "file"},
};

struct EnglishText {
    UINT nID;
    const char* lpszText;
};
const EnglishText kEnglishTexts[] = {
    {IDC_PLOTTER_TYPE_GROUP, "Plotter Type"},
    {IDC_PORT_GROUP, "Set Port "},
    {IDC_PORT_COM1, "COM1"},
    {IDC_PORT_COM2, "COM2"},
    {IDC_PORT_LPT1, "LPT1"},
    {IDC_PORT_FILE, "Output To File"},
    {IDC_FACTOR_GROUP, "Adjust Compensating Factor"},
    {IDC_LENGTH_FACTOR_LABEL, "Length Direction:"},
    {IDC_WIDTH_FACTOR_LABEL, "Width  Direction:"},
    {IDOK, "OK"},
    {IDCANCEL, "CANCEL"},
};

std::string Text(const CString& s) { return std::string((LPCTSTR)s, (size_t)s.GetLength()); }

CString Stored(LPCTSTR lpszName) { return AfxGetApp()->GetProfileString("PRINT", lpszName, ""); }
void Store(LPCTSTR lpszName, LPCTSTR lpszValue) { AfxGetApp()->WriteProfileString("PRINT", lpszName, lpszValue); }
} // namespace

BEGIN_MESSAGE_MAP(CPlotterSetupDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_PORT_COM1, IDC_PORT_FILE, OnPortRadio)
    ON_CONTROL(CBN_CLOSEUP, IDC_PLOTTER_TYPE, OnTypeCloseUp)
END_MESSAGE_MAP()

CPlotterSetupDlg::CPlotterSetupDlg(CWnd* pParent) : CDialog(IDD_PLOTTER_SETUP, pParent) {}

LPCTSTR CPlotterSetupDlg::EnglishTypeRow(int nRow) { return nRow >= 0 && nRow < kPlotterTypes ? kEnglishRows[nRow] : nullptr; }

LPCTSTR CPlotterSetupDlg::PortOfRadio(UINT nID)
{
    for (const PortRadio& r : kPortRadios)
        if (r.nID == nID)
            return r.lpszPort;
    return nullptr;
}

void CPlotterSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PLOTTER_TYPE_GROUP, m_groupType);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_PLOTTER_TYPE, m_comboType);
    DDX_Control(pDX, IDC_PORT_GROUP, m_groupPort);
    DDX_Control(pDX, IDC_FACTOR_GROUP, m_groupFactor);
    DDX_Control(pDX, IDC_PORT_FILE, m_radioFile);
    DDX_Control(pDX, IDC_LENGTH_FACTOR_LABEL, m_labelLength);
    DDX_Control(pDX, IDC_WIDTH_FACTOR_LABEL, m_labelWidth);
    DDX_Text(pDX, IDC_LENGTH_FACTOR, m_strXScale);
    DDX_Text(pDX, IDC_WIDTH_FACTOR, m_strYScale);
}

void CPlotterSetupDlg::SetEnglishTexts()
{
    SetWindowText("Set Plotter Parameter ");
    for (const EnglishText& t : kEnglishTexts)
        SetDlgItemText((int)t.nID, t.lpszText);
}

BOOL CPlotterSetupDlg::OnInitDialog()
{
    m_strXScale = Stored("XSCALE");
    m_strYScale = Stored("YSCALE");
    CDialog::OnInitDialog();

    // The empty row after the twelve types of the Chinese list is not offered: it names no
    // plotter and writes no plot.
    m_comboType.ResetContent();
    if (IsEnglishSetting()) {
        SetEnglishTexts();
        for (const char* row : kEnglishRows)
            m_comboType.AddString(row);
        m_comboType.SetCurSel(0);
    } else {
        for (int i = 0; i < kPlotterTypes; ++i) {
            CString row;
            row.LoadString(IDS_PLOTTER_TYPE_FIRST + i);
            m_comboType.AddString(row);
        }
    }
    const long nType = ini::ParseInt(Text(Stored("PLOTTYPE")));
    if (nType >= 0)
        m_comboType.SetCurSel(nType < kPlotterTypes ? (int)nType : -1);

    m_strPort = Stored("COMTYPE");
    for (const PortRadio& r : kPortRadios)
        CheckDlgButton((int)r.nID, m_strPort == r.lpszPort ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CPlotterSetupDlg::OnPortRadio(UINT nID)
{
    if (LPCTSTR lpszPort = PortOfRadio(nID))
        m_strPort = lpszPort;
}

BOOL CPlotterSetupDlg::IsPort(const CString& strPort)
{
    for (const PortRadio& r : kPortRadios)
        if (strPort == r.lpszPort)
            return TRUE;
    return FALSE;
}

void CPlotterSetupDlg::OnTypeCloseUp()
{
    const int nRow = m_comboType.GetCurSel();
    if (nRow < 0) {
        Refuse("Please select plotter", "请选择绘图仪", "Pattern Plot  Export");
        return;
    }
    if (nRow == kLptOnlyPlotterType) {
        m_radioFile.EnableWindow(FALSE);
        m_strPort = "lpt1";
        CheckRadioButton(IDC_PORT_COM1, IDC_PORT_FILE, IDC_PORT_LPT1);
    } else {
        m_radioFile.EnableWindow(TRUE);
    }
}

void CPlotterSetupDlg::Refuse(LPCTSTR lpszEnglish, LPCTSTR lpszChinese, LPCTSTR lpszEnglishCaption)
{
    AfxShowMessageBox(m_hWnd, LanguageText(lpszEnglish, lpszChinese), LanguageText(lpszEnglishCaption, "样片绘图输出"),
                      MB_OK | MB_ICONINFORMATION);
}

// Every check comes before the first value is stored, so a refusal leaves the settings as
// they were.
void CPlotterSetupDlg::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    const int nRow = m_comboType.GetCurSel();
    if (nRow < 0) {
        Refuse("Please select plotter", "请选择绘图仪", "Pattern out center");
        return;
    }
    if (!IsPort(m_strPort)) {
        Refuse("Please select plot port", "请选择绘图端口", "Pattern Output Center");
        return;
    }
    if (!(DecimalOf(Text(m_strXScale)) > 0)) {
        Refuse("Please Adjust Compensating Factor Of Length", "请设置长度方向调整因子", "Pattern Plot  Output");
        return;
    }
    if (!(DecimalOf(Text(m_strYScale)) > 0)) {
        Refuse("Please Adjust Compensating Factor Of Width", "请设置门幅方向调整因子", "Pattern Plot  Output");
        return;
    }
    CString strType;
    strType.Format("%d", nRow);
    Store("PLOTTYPE", strType);
    Store("COMTYPE", m_strPort);
    Store("XSCALE", m_strXScale);
    Store("YSCALE", m_strYScale);
    EndDialog(IDOK);
}
