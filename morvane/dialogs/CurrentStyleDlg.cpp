#include "CurrentStyleDlg.h"

#include "ClientsInfoDlg.h"
#include "StyleDrawingDlg.h"
#include "app/MorvaneState.h"
#include "core/StyleDrawingPath.h"
#include "core/StyleIndex.h"
#include "core/StyleNames.h"
#include "core/TextList.h"
#include "database/AddPatternTypeDlg.h"
#include "database/CurrentStyle.h"
#include "database/OrderFiles.h"
#include "database/SizeTableBuffer.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "frame/MainFrm.h"
#include "res/resource.h"
#include "tree/LeftView.h"

#include <algorithm>
#include <string>

namespace {

const char kNull[] = "Null";

CString SelectedText(const CComboBox& combo)
{
    CString text;
    int nSel = combo.GetCurSel();
    if (nSel >= 0)
        combo.GetLBText(nSel, text);
    return text;
}

// A drop-down combo box with no selection and a text of its own in its edit field.
void ShowText(CComboBox& combo, LPCTSTR lpszText)
{
    combo.SetCurSel(-1);
    combo.SetWindowText(lpszText);
}

void ClearSelection(CComboBox& combo)
{
    // A box without entries keeps what it shows ("无" for no client).
    if (combo.GetCount() > 0)
        combo.SetCurSel(-1);
}

bool NameLess(const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; }

CString DrawingKindFolder(int nKind)
{
    CString folder;
    folder.Format("%s\\style\\%d", (LPCTSTR)MorvaneProfile().m_strDesignFolder, nKind);
    return folder;
}

} // namespace

BEGIN_MESSAGE_MAP(CCurrentStyleDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CURRENT_TYPE, OnTypeChange)
    ON_CBN_SELCHANGE(IDC_CURRENT_CLIENT, OnClientChange)
    ON_CBN_SELCHANGE(IDC_CURRENT_CONTRACT, OnContractChange)
    ON_LBN_SELCHANGE(IDC_CURRENT_STYLES, OnStyleChange)
    ON_CBN_SELCHANGE(IDC_CURRENT_KIND, OnKindChange)
    ON_CBN_SELCHANGE(IDC_CURRENT_DRAWING, OnDrawingChange)
    ON_BN_CLICKED(IDC_STYLE_CHART, OnStyleChart)
    ON_BN_CLICKED(IDC_MODIFY_DRAWING, OnModifyDrawing)
    ON_BN_CLICKED(IDC_SORT_STYLES, OnSortStyles)
    ON_BN_CLICKED(IDC_SEARCH_CLIENT, OnSearchClient)
    ON_BN_CLICKED(IDC_CURRENT_ADD_PATTERN_TYPE, OnAddPatternType)
END_MESSAGE_MAP()

CCurrentStyleDlg::CCurrentStyleDlg(CWnd* pParent)
    : CDialog(IDD_CURRENT_STYLE, pParent), m_nStyles(0), m_bSorted(FALSE), m_bContractList(FALSE),
      m_bCancelled(FALSE)
{
}

CCurrentStyleDlg::~CCurrentStyleDlg() { CloseDrawing(); }

void CCurrentStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CURRENT_TYPE, m_comboType);
    DDX_Control(pDX, IDC_CURRENT_CLIENT, m_comboClient);
    DDX_Control(pDX, IDC_CURRENT_CONTRACT, m_comboContract);
    DDX_Control(pDX, IDC_CURRENT_STYLES, m_listStyles);
    DDX_Control(pDX, IDC_CURRENT_PATTERN, m_comboPattern);
    DDX_Control(pDX, IDC_CURRENT_SIZES, m_comboSizes);
    DDX_Control(pDX, IDC_CURRENT_KIND, m_comboKind);
    DDX_Control(pDX, IDC_CURRENT_DRAWING, m_comboDrawing);
    DDX_Control(pDX, IDC_PATTERN_TYPES, m_comboTemplates);
}

void CCurrentStyleDlg::CancelDialog()
{
    m_bCancelled = TRUE;
    CloseDrawing();
    EndDialog(IDCANCEL);
}

void CCurrentStyleDlg::CloseDrawing()
{
    if (m_pDrawing && m_pDrawing->IsShowing())
        m_pDrawing->DestroyWindow();
    m_pDrawing.reset();
}

void CCurrentStyleDlg::SetCurrentStyleText(LPCTSTR lpszText)
{
    m_strCurrentStyle = lpszText;
    SetDlgItemText(IDC_CURRENT_STYLE, m_strCurrentStyle);
}

void CCurrentStyleDlg::SetChartName(LPCTSTR lpszText)
{
    m_strChartName = lpszText;
    SetDlgItemText(IDC_CURRENT_CHART_NAME, m_strChartName);
}

void CCurrentStyleDlg::ShowAmount()
{
    m_nStyles = m_listStyles.GetCount();
    m_strAmount.Format("%d", m_nStyles);
    SetDlgItemText(IDC_CURRENT_AMOUNT, m_strAmount);
}

CString CCurrentStyleDlg::IndexValue() const
{
    char value[kSectionBufferSize] = "";
    if (!m_strStyleName.IsEmpty())
        GetPrivateProfileString(m_strStyleType, m_strStyleName, "", value, sizeof value, PatternFile("style.set"));
    return value;
}

// ---------------------------------------------------------------- opening

BOOL CCurrentStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CMainFrame* pFrame = MorvaneMainFrame();
    if (CLeftView* pTreeView = pFrame != nullptr ? pFrame->GetLeftView() : nullptr)
        pFrame->SetActiveView(pTreeView);
    m_pDrawing.reset(new CStyleDrawingDlg);

    CString types = PatternFile("styles.set");
    if (WaitForFile(this, types, " Can't find!"))
        for (const CString& type : ReadSectionKeys(types, "styles"))
            m_comboType.AddString(type);

    CString buyers = PatternFile(kBuyersFile);
    if (WaitForFile(this, buyers, " Can't find!"))
        for (const CString& client : ReadSectionKeys(buyers, kClientSection))
            m_comboClient.AddString(client);
    if (m_comboClient.GetCount() > 0) {
        m_comboClient.SetCurSel(0);
        m_comboClient.GetLBText(0, m_strClient);
        CString buyer = PatternFile(kBuyerFile);
        if (WaitForFile(this, buyer, " Can't find!"))
            for (const CString& contract : ReadSectionKeys(buyer, m_strClient))
                m_comboContract.AddString(contract);
    } else {
        ShowText(m_comboClient, "无");
    }
    if (m_comboContract.GetCount() > 0) {
        m_comboContract.SetCurSel(0);
        m_comboContract.GetLBText(0, m_strContract);
    } else {
        ShowText(m_comboContract, kNull);
    }

    if (m_comboType.GetCount() > 0) {
        int nType = m_comboType.FindStringExact(-1, MorvaneProfile().m_strStyleType);
        m_comboType.SetCurSel(nType >= 0 ? nType : 0);
        SelectType();
    } else {
        SelectContract();
    }
    if (!m_bCancelled)
        LoadTextList(this, PatternFile("banxi.nam"), nullptr, &m_comboTemplates);
    return TRUE;
}

// ---------------------------------------------------------------- the list of styles

BOOL CCurrentStyleDlg::FillStyles()
{
    m_listStyles.ResetContent();
    if (m_bContractList) {
        CString contracts = PatternFile(kContractFile);
        while (!AfxFileExists(contracts)) {
            if (AfxShowMessageBox(m_hWnd, "There are no style in this contract!", "Warning",
                                  MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY) {
                m_contractStyles.clear();
                return FALSE;
            }
        }
        m_contractStyles = ReadClientFiles(MorvaneProfile().m_strPatternFolder).StylesOfContract((LPCTSTR)m_strContract);
        if (m_bSorted)
            std::stable_sort(m_contractStyles.begin(), m_contractStyles.end(),
                             [](const ContractStyle& a, const ContractStyle& b) {
                                 return NameLess(a.strStyle.c_str(), b.strStyle.c_str());
                             });
        for (const ContractStyle& style : m_contractStyles)
            m_listStyles.AddString(style.strStyle.c_str());
    } else {
        std::vector<CString> styles = ReadSectionKeys(PatternFile("style.set"), m_strStyleType);
        if (m_bSorted)
            std::stable_sort(styles.begin(), styles.end(), NameLess);
        for (const CString& style : styles)
            m_listStyles.AddString(style);
    }
    return TRUE;
}

void CCurrentStyleDlg::OnTypeChange() { SelectType(); }

void CCurrentStyleDlg::SelectType()
{
    m_listStyles.ResetContent();
    m_comboContract.ResetContent();
    m_comboPattern.ResetContent();
    m_comboSizes.ResetContent();
    m_comboDrawing.ResetContent();
    ClearSelection(m_comboClient);
    m_strClient.Empty();
    m_strContract.Empty();
    m_strStyleType = SelectedText(m_comboType);
    m_bContractList = FALSE;
    m_contractStyles.clear();

    if (!WaitForFile(this, PatternFile("style.set"), "Can't find!")) {
        CancelDialog();
        return;
    }
    FillStyles();
    if (m_listStyles.GetCount() > 0) {
        int nStyle = m_listStyles.FindStringExact(-1, MorvaneProfile().m_strStyleName);
        m_listStyles.SetCurSel(nStyle >= 0 ? nStyle : 0);
        CString style;
        m_listStyles.GetText(m_listStyles.GetCurSel(), style);
        SetCurrentStyleText(style);
        SelectStyle();
    } else {
        m_strStyleName.Empty();
        SetCurrentStyleText(kNull);
        if (m_comboClient.GetCount() > 0)
            ShowText(m_comboClient, kNull);
        ShowText(m_comboContract, kNull);
        ShowText(m_comboPattern, kNull);
        ShowText(m_comboSizes, kNull);
        ShowText(m_comboDrawing, kNull);
    }
    if (!m_bCancelled)
        ShowAmount();
}

void CCurrentStyleDlg::OnClientChange() { SelectClient(); }

void CCurrentStyleDlg::SelectClient()
{
    m_comboContract.ResetContent();
    m_comboSizes.ResetContent();
    m_comboDrawing.ResetContent();
    m_comboPattern.ResetContent();
    m_listStyles.ResetContent();
    m_comboType.SetCurSel(-1);
    SetCurrentStyleText("");
    m_strClient = SelectedText(m_comboClient);
    m_strContract.Empty();

    CString buyer = PatternFile(kBuyerFile);
    if (!WaitForFile(this, buyer, " Can't find!")) {
        CancelDialog();
        return;
    }
    for (const CString& contract : ReadSectionKeys(buyer, m_strClient))
        m_comboContract.AddString(contract);
    if (m_comboContract.GetCount() > 0) {
        m_comboContract.SetCurSel(0);
        SelectContract();
    } else {
        ShowText(m_comboContract, kNull);
    }
    if (!m_bCancelled)
        ShowAmount();
}

void CCurrentStyleDlg::OnContractChange() { SelectContract(); }

void CCurrentStyleDlg::SelectContract()
{
    m_comboPattern.ResetContent();
    m_comboSizes.ResetContent();
    m_comboDrawing.ResetContent();
    m_listStyles.ResetContent();
    SetCurrentStyleText("");
    m_strContract = SelectedText(m_comboContract);
    m_bContractList = TRUE;

    if (WaitForFile(this, PatternFile(kContractFile), " Can't find!"))
        FillStyles();
    else
        m_contractStyles.clear();
    if (m_listStyles.GetCount() > 0) {
        m_listStyles.SetCurSel(0);
        const ContractStyle first = m_contractStyles.front();
        SetCurrentStyleText(first.strStyle.c_str());
        // The style is read under its own type, so that type is chosen before the style is.
        m_strStyleType = first.strType.c_str();
        int nType = m_comboType.FindStringExact(-1, m_strStyleType);
        if (nType >= 0)
            m_comboType.SetCurSel(nType);
        else
            ShowText(m_comboType, kNull);
        std::vector<CString> styles = ReadSectionKeys(PatternFile("style.set"), m_strStyleType);
        CString name = first.strStyle.c_str();
        if (nType >= 0 && std::none_of(styles.begin(), styles.end(),
                                       [&](const CString& style) { return style.CompareNoCase(name) == 0; })) {
            // The style has been deleted since the contract listed it.
            m_listStyles.DeleteString(0);
            m_contractStyles.erase(m_contractStyles.begin());
            ShowNoStyle();
        } else {
            SelectStyle();
        }
    } else {
        ShowNoStyle();
    }
    if (!m_bCancelled)
        ShowAmount();
}

void CCurrentStyleDlg::ShowNoStyle()
{
    m_strStyleName.Empty();
    ShowText(m_comboType, kNull);
    ShowText(m_comboPattern, kNull);
    ShowText(m_comboSizes, kNull);
    ShowText(m_comboDrawing, kNull);
    SetChartName("");
    SetCurrentStyleText("");
}

void CCurrentStyleDlg::OnStyleChange()
{
    int nSel = m_listStyles.GetCurSel();
    if (m_bContractList && nSel >= 0 && nSel < (int)m_contractStyles.size()) {
        // A contract's styles may be of several types.
        m_strStyleType = m_contractStyles[nSel].strType.c_str();
        int nType = m_comboType.FindStringExact(-1, m_strStyleType);
        if (nType >= 0)
            m_comboType.SetCurSel(nType);
        else
            ShowText(m_comboType, kNull);
    }
    SelectStyle();
}

// ---------------------------------------------------------------- one style

void CCurrentStyleDlg::SelectStyle()
{
    const CUserProfile& profile = MorvaneProfile();
    m_comboPattern.ResetContent();
    m_comboSizes.ResetContent();
    m_comboKind.ResetContent();
    m_comboDrawing.ResetContent();
    CString kinds = profile.m_strDesignFolder + "\\style.nam";
    if (AfxFileExists(kinds))
        LoadTextList(this, kinds, nullptr, &m_comboKind);

    int nSel = m_listStyles.GetCurSel();
    m_strStyleName.Empty();
    if (nSel >= 0)
        m_listStyles.GetText(nSel, m_strStyleName);
    SetCurrentStyleText(m_strStyleName);

    CString value = IndexValue();
    BOOL bFound = nSel >= 0;
    while (bFound && value.IsEmpty()) {
        if (AfxShowMessageBox(m_hWnd, "Can't find current style catalog!", "Warning", MB_RETRYCANCEL | MB_ICONWARNING) !=
            IDRETRY)
            bFound = FALSE;
        else
            value = IndexValue();
    }
    if (bFound) {
        std::string number = FolderNumberOfEntry((LPCTSTR)value);
        m_strStyleFolder = number.empty() ? CString() : profile.m_strPatternFolder + "\\" + number.c_str();
        SetDlgItemText(IDC_CURRENT_UNIT, IsMetricUnit(m_strStyleFolder) ? "(CM)" : "(INCH)");

        CString programs = m_strStyleFolder + "\\ban.nam";
        if (!m_strStyleFolder.IsEmpty() && AfxFileExists(programs)) {
            LoadTextList(this, programs, nullptr, &m_comboPattern);
            m_comboPattern.SetCurSel(0);
        }

        if (m_strStyleFolder.IsEmpty() || !AfxFolderExists(m_strStyleFolder)) {
            if (!m_strStyleFolder.IsEmpty())
                AfxShowMessageBox(m_hWnd, m_strStyleFolder + "Can't find!", "Warning", MB_OKCANCEL | MB_ICONWARNING);
            ShowText(m_comboSizes, kNull);
        } else {
            CString table = m_strStyleFolder + "\\D\\size.d";
            if (ReadSizeTableBuffer(table)) {
                const CSizeTableBlock& sizes = SizeTableBuffer();
                for (int i = 0; i < sizes.MaxSizes(); ++i)
                    if (!sizes.SizeName(i).empty())
                        m_comboSizes.AddString(sizes.SizeName(i).c_str());
                m_comboSizes.SetCurSel(sizes.BasicSizeByte());
            } else {
                AfxShowMessageBox(m_hWnd, table + " Can't find!", "Warning", MB_OKCANCEL | MB_ICONWARNING);
                ShowText(m_comboSizes, kNull);
            }
        }

        StoredDrawing drawing;
        m_strDrawingPath.Empty();
        if (SplitStoredDrawing((LPCTSTR)value, drawing)) {
            int nKind = atoi(drawing.strKind.c_str());
            m_strDrawingPath = DrawingKindFolder(nKind) + "\\" + drawing.strDrawing.c_str() + "\\style.bmp";
            FillDrawings(nKind);
            CString chart;
            if (m_comboKind.SetCurSel(nKind) >= 0)
                m_comboKind.GetLBText(nKind, chart);
            else
                ShowText(m_comboKind, kNull);
            chart += ":";
            int nDrawing = m_comboDrawing.FindString(-1, drawing.strDrawing.c_str());
            if (nDrawing >= 0) {
                m_comboDrawing.SetCurSel(nDrawing);
                chart += SelectedText(m_comboDrawing);
            } else {
                ShowText(m_comboDrawing, kNull);
            }
            SetChartName(chart);
        } else {
            SetChartName("");
        }
    }
    FindClientOfStyle();
}

void CCurrentStyleDlg::FindClientOfStyle()
{
    if (m_bCancelled)
        return;
    std::string style = (LPCTSTR)m_strStyleName, type = (LPCTSTR)m_strStyleType;
    CString buyer = PatternFile(kBuyerFile);
    for (int i = 0; i < m_comboClient.GetCount(); ++i) {
        if (!WaitForFile(this, buyer, "Can't find!")) {
            CancelDialog();
            return;
        }
        CString client;
        m_comboClient.GetLBText(i, client);
        CClientFiles files = ReadClientFiles(MorvaneProfile().m_strPatternFolder);
        m_comboContract.ResetContent();
        std::vector<std::string> contracts = files.Contracts((LPCTSTR)client);
        for (const std::string& contract : contracts)
            m_comboContract.AddString(contract.c_str());
        for (size_t j = 0; j < contracts.size(); ++j) {
            for (const ContractStyle& entry : files.StylesOfContract(contracts[j])) {
                if (entry.strStyle != style || entry.strType != type)
                    continue;
                int nType = m_comboType.FindStringExact(-1, m_strStyleType);
                if (nType >= 0)
                    m_comboType.SetCurSel(nType);
                m_comboClient.SetCurSel(i);
                m_comboContract.SetCurSel((int)j);
                m_strClient = client;
                m_strContract = contracts[j].c_str();
                return;
            }
        }
    }
    // In no contract: no client, no contract. Without any client the box keeps its "无".
    if (m_comboClient.GetCount() > 0)
        ShowText(m_comboClient, kNull);
    ShowText(m_comboContract, kNull);
    m_strClient.Empty();
    m_strContract.Empty();
}

// ---------------------------------------------------------------- drawings

void CCurrentStyleDlg::FillDrawings(int nKind)
{
    m_comboDrawing.ResetContent();
    CFileFind find;
    BOOL bMore = find.FindFile(DrawingKindFolder(nKind) + "\\*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        CString name = find.GetFileName();
        if (find.IsDirectory() && !name.IsEmpty() && name[0] != '.')
            m_comboDrawing.AddString(name);
    }
}

void CCurrentStyleDlg::OnKindChange()
{
    int nKind = m_comboKind.GetCurSel();
    if (nKind < 0)
        return;
    m_strDrawingPath = DrawingKindFolder(nKind) + "\\";
    FillDrawings(nKind);
    if (m_comboDrawing.GetCount() > 0) {
        m_comboDrawing.SetCurSel(0);
        m_strDrawingPath += SelectedText(m_comboDrawing) + "\\style.bmp";
    }
}

void CCurrentStyleDlg::OnDrawingChange()
{
    int nKind = m_comboKind.GetCurSel();
    if (nKind >= 0 && m_comboDrawing.GetCurSel() >= 0)
        m_strDrawingPath = DrawingKindFolder(nKind) + "\\" + SelectedText(m_comboDrawing) + "\\style.bmp";
}

void CCurrentStyleDlg::OnStyleChart()
{
    CString title = "Style drawing[" + m_strStyleType + ":" + m_strStyleName + "]";
    if (m_pDrawing == nullptr)
        return;
    if (m_strDrawingPath != m_strShownDrawing) {
        m_strShownDrawing = m_strDrawingPath;
        m_pDrawing->Show(this, title, m_strDrawingPath);
    } else if (m_pDrawing->IsShowing()) {
        m_pDrawing->DestroyWindow();
        m_strShownDrawing.Empty();
    } else {
        m_pDrawing->Show(this, title, m_strDrawingPath);
    }
}

void CCurrentStyleDlg::OnModifyDrawing()
{
    int nKind = m_comboKind.GetCurSel();
    CString kind = SelectedText(m_comboKind);
    CString drawing = SelectedText(m_comboDrawing);
    BOOL bDrawing = m_comboDrawing.GetCurSel() >= 0;
    SetChartName(kind + ":" + (bDrawing ? drawing : CString()));
    // Without a kind and a drawing there is no path to store; a comma in the drawing's name
    // would split the stored path in the wrong place when it is read back.
    if (nKind < 0 || !bDrawing || !IsPlainFileName(drawing) || drawing.Find(',') >= 0)
        return;
    CString value = IndexValue();
    if (value.IsEmpty())
        return;
    std::string stored = ValueWithDrawing((LPCTSTR)value, StoredDrawingPath(nKind, (LPCTSTR)drawing));
    if (!WritePrivateProfileString(m_strStyleType, m_strStyleName, stored.c_str(), PatternFile("style.set")))
        AfxShowMessageBox(m_hWnd, "Fail to modify the style drawing!", "Error", MB_OK | MB_ICONERROR);
}

// ---------------------------------------------------------------- buttons

void CCurrentStyleDlg::OnSortStyles()
{
    m_bSorted = !m_bSorted;
    SetDlgItemText(IDC_SORT_STYLES, m_bSorted ? "Order by time" : "Order by christcross-row");
    FillStyles();
    int nStyle = m_strStyleName.IsEmpty() ? -1 : m_listStyles.FindString(-1, m_strStyleName);
    m_listStyles.SetCurSel(nStyle);
    ShowAmount();
}

void CCurrentStyleDlg::OnSearchClient()
{
    CClientsInfoDlg dlg(this);
    dlg.DoModal();
}

void CCurrentStyleDlg::OnAddPatternType()
{
    // A pattern type belongs to a style's folder: without one there is no ban.nam to extend.
    if (m_listStyles.GetCurSel() < 0 || m_strStyleFolder.IsEmpty() || !AfxFolderExists(m_strStyleFolder))
        return;
    CAddPatternTypeDlg dlg(this);
    if (dlg.DoModal() != IDOK || dlg.m_strPatternType.IsEmpty())
        return;
    m_strAddedPattern = dlg.m_strPatternType;

    CString path = m_strStyleFolder + "\\ban.nam";
    std::string bytes;
    AfxReadWholeFile(path, bytes);
    std::vector<TextListEntry> entries = ParseTextList(bytes.data(), bytes.size(), kTextListKeepTail);
    size_t nFirst = (size_t)CountFirstGroup(entries);
    if (m_comboPattern.FindStringExact(-1, m_strAddedPattern) < 0) {
        // The new type ends the first group: the entries after a "*" keep their folders.
        entries.insert(entries.begin() + (std::ptrdiff_t)nFirst, TextListEntry{(LPCTSTR)m_strAddedPattern, true});
        m_comboPattern.SetCurSel(m_comboPattern.InsertString((int)nFirst, m_strAddedPattern));
        ++nFirst;
    } else {
        AfxShowMessageBox(m_hWnd, "This pattern type is already exist, pls re-select!", "Warning", MB_OK);
    }
    std::string list;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i == nFirst && bytes.find('*') != std::string::npos)
            list += "*\r";
        list += entries[i].strText + "\r";
    }
    if (nFirst == entries.size() && bytes.find('*') != std::string::npos)
        list += "*\r";
    CString folder;
    folder.Format("%s\\P%d", (LPCTSTR)m_strStyleFolder, (int)nFirst - 1);
    if (!AfxWriteWholeFile(path, list) || (nFirst > 0 && !AfxCreateFolder(folder)))
        AfxShowMessageBox(m_hWnd, "Fail to add the pattern type!", "Error", MB_OK | MB_ICONERROR);
    Invalidate();
}

// ---------------------------------------------------------------- closing

void CCurrentStyleDlg::OnOK()
{
    CString type;
    m_comboType.GetWindowText(type);
    // Only a style of the index, under a listed type, becomes current: "Null" or a style
    // deleted since would be looked for by every other program.
    BOOL bStyle = m_listStyles.GetCurSel() >= 0 && !m_strCurrentStyle.IsEmpty() && type == m_strStyleType &&
                  m_comboType.FindStringExact(-1, type) >= 0 && !GetStyleFolder(type, m_strCurrentStyle).IsEmpty();
    if (bStyle && !MakeCurrentStyle(this, m_strCurrentStyle, type))
        return;
    CloseDrawing();
    EndDialog(IDOK);
    if (bStyle)
        if (CMainFrame* pFrame = MorvaneMainFrame())
            pFrame->SendMessage(WM_COMMAND, ID_REFRESH);
}

void CCurrentStyleDlg::OnCancel()
{
    CloseDrawing();
    EndDialog(IDCANCEL);
}
