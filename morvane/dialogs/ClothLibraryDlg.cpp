#include "ClothLibraryDlg.h"

#include "app/MorvaneState.h"
#include "core/ClothLibrary.h"
#include "core/StyleIndex.h"
#include "core/StyleNames.h"
#include "core/TextList.h"
#include "database/SizeTableBuffer.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "res/resource.h"

#include <algorithm>
#include <functional>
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

CString PieceFolder(const CString& strStyleFolder, int nType)
{
    CString folder;
    if (!strStyleFolder.IsEmpty() && nType >= 0)
        folder.Format("%s\\P%d", (LPCTSTR)strStyleFolder, nType);
    return folder;
}

// The size names of the table last read, empty cells left out.
void AddSizeNames(CComboBox& combo)
{
    const CSizeTableBlock& table = SizeTableBuffer();
    for (int i = 0; i < table.MaxSizes(); ++i)
        if (!table.SizeName(i).empty())
            combo.AddString(table.SizeName(i).c_str());
}

void ForEachFileName(const CString& strFolder, const std::function<void(const CString&)>& fn)
{
    if (!strFolder.IsEmpty())
        ForEachPlainFile(strFolder + "\\*.*", fn);
}

} // namespace

BEGIN_MESSAGE_MAP(CClothLibraryDlg, CDialog)
    ON_CBN_SELCHANGE(IDC_CLOTH_STYLE_TYPE, OnStyleTypeChange)
    ON_CBN_SELCHANGE(IDC_CLOTH_SOURCE_STYLE, OnSourceStyleChange)
    ON_CBN_SELCHANGE(IDC_CLOTH_DEST_STYLE, OnDestStyleChange)
    ON_CBN_SELCHANGE(IDC_CLOTH_SOURCE_SIZE, OnSourceSizeChange)
    ON_CBN_SELCHANGE(IDC_CLOTH_DEST_SIZE, OnDestSizeChange)
    ON_CBN_SELCHANGE(IDC_CLOTH_SOURCE_TYPE, OnSourcePatternTypeChange)
    ON_CBN_SELCHANGE(IDC_CLOTH_DEST_TYPE, OnDestPatternTypeChange)
    ON_LBN_SELCHANGE(IDC_CLOTH_SOURCE_PIECES, OnSourcePiecesChange)
    ON_LBN_SELCHANGE(IDC_CLOTH_DEST_PIECES, OnDestPiecesChange)
    ON_LBN_DBLCLK(IDC_CLOTH_SOURCE_PIECES, OnAddPieces)
    ON_LBN_DBLCLK(IDC_CLOTH_DEST_PIECES, OnSubtractPieces)
    ON_BN_CLICKED(IDC_CLOTH_ADD, OnAddPieces)
    ON_BN_CLICKED(IDC_CLOTH_SUBTRACT, OnSubtractPieces)
    ON_BN_CLICKED(IDC_CLOTH_ADD_ALL, OnAddAll)
    ON_BN_CLICKED(IDC_CLOTH_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(IDC_CLOTH_COPY_TABLE, OnCopySpecTable)
    ON_BN_CLICKED(IDC_CLOTH_OK, OnApply)
    ON_BN_CLICKED(IDC_CLOTH_CANCEL, OnQuit)
END_MESSAGE_MAP()

CClothLibraryDlg::CClothLibraryDlg(CWnd* pParent)
    : CDialog(IDD_CLOTH_LIBRARY, pParent), m_nSourceType(-1), m_nDestType(-1)
{
}

void CClothLibraryDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CLOTH_STYLE_TYPE, m_comboStyleType);
    DDX_Control(pDX, IDC_CLOTH_DEST_STYLE, m_comboDestStyle);
    DDX_Control(pDX, IDC_CLOTH_DEST_SIZE, m_comboDestSize);
    DDX_Control(pDX, IDC_CLOTH_DEST_TYPE, m_comboDestType);
    DDX_Control(pDX, IDC_CLOTH_DEST_PIECES, m_listDest);
    DDX_Control(pDX, IDC_CLOTH_SOURCE_STYLE, m_comboSourceStyle);
    DDX_Control(pDX, IDC_CLOTH_SOURCE_SIZE, m_comboSourceSize);
    DDX_Control(pDX, IDC_CLOTH_SOURCE_TYPE, m_comboSourceType);
    DDX_Control(pDX, IDC_CLOTH_SOURCE_PIECES, m_listSource);
}

// The side's size name as piece files carry it; none while its size list has no selection
// (the name then reads "Null").
CString CClothLibraryDlg::FileSize(const Side& side)
{
    return side.pSizes->GetCurSel() >= 0 ? *side.pSize : CString();
}

CClothLibraryDlg::Side CClothLibraryDlg::SourceSide()
{
    return Side{&m_comboSourceStyle, &m_comboSourceSize, &m_comboSourceType, &m_listSource, &m_strSourceStyle,
                &m_strSourceFolder,  &m_strSourceSize,   &m_nSourceType,     &m_sourceSelection};
}

CClothLibraryDlg::Side CClothLibraryDlg::DestSide()
{
    return Side{&m_comboDestStyle, &m_comboDestSize, &m_comboDestType, &m_listDest, &m_strDestStyle,
                &m_strDestFolder,  &m_strDestSize,   &m_nDestType,     &m_destSelection};
}

int CClothLibraryDlg::LoadPatternTypes(LPCTSTR lpszPath, CComboBox* pCombo)
{
    CFile file(lpszPath, CFile::modeRead | CFile::shareDenyWrite);
    std::string bytes((size_t)file.GetLength(), '\0');
    bytes.resize(bytes.empty() ? 0 : file.Read(&bytes[0], (UINT)bytes.size()));
    file.Close();
    std::vector<TextListEntry> entries = ParseTextList(bytes.data(), bytes.size(), kTextListKeepTail);
    for (const TextListEntry& entry : entries)
        pCombo->AddString(entry.strText.c_str());
    return CountFirstGroup(entries);
}

// ---------------------------------------------------------------- initialisation

BOOL CClothLibraryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const CUserProfile& profile = MorvaneProfile();
    CString types = PatternFile("styles.set");
    if (!WaitForFile(this, types, " Can't find!"))
        return TRUE;
    for (const CString& type : ReadSectionKeys(types, "styles"))
        m_comboStyleType.AddString(type);
    int nType = m_comboStyleType.FindString(-1, profile.m_strStyleType);
    m_comboStyleType.SetCurSel(nType >= 0 ? nType : 0);
    m_strStyleType = SelectedText(m_comboStyleType);
    if (m_comboStyleType.GetCount() == 0) {
        m_comboStyleType.SetWindowText(kNull);
        m_strStyleType = kNull;
    }

    CString index = PatternFile("style.set");
    if (!WaitForFile(this, index, " Can't find!"))
        return TRUE;
    FillSourceStyles();
    // The destination's folder is looked up in the current style type: its styles are listed.
    for (const CString& style : ReadSectionKeys(index, profile.m_strStyleType))
        m_comboDestStyle.AddString(style);
    int nStyle = m_comboDestStyle.FindStringExact(-1, profile.m_strStyleName);
    if (m_comboDestStyle.GetCount() == 0) {
        m_comboDestStyle.SetWindowText(kNull);
    } else {
        m_comboDestStyle.SetCurSel(nStyle >= 0 ? nStyle : 0);
        StyleStep(DestSide(), profile.m_strStyleType);
    }
    UpdateButtons();
    return TRUE;
}

void CClothLibraryDlg::ClearSource()
{
    m_comboSourceStyle.ResetContent();
    m_comboSourceType.ResetContent();
    m_comboSourceSize.ResetContent();
    m_listSource.ResetContent();
    m_sourceSelection.clear();
    m_strSourceStyle.Empty();
    m_strSourceFolder.Empty();
    m_strSourceSize.Empty();
    m_nSourceType = -1;
}

void CClothLibraryDlg::FillSourceStyles()
{
    ClearSource();
    for (const CString& style : ReadSectionKeys(PatternFile("style.set"), m_strStyleType))
        m_comboSourceStyle.AddString(style);
    if (m_comboSourceStyle.GetCount() > 0) {
        m_comboSourceStyle.SetCurSel(0);
        StyleStep(SourceSide(), m_strStyleType);
    } else {
        m_comboSourceStyle.SetWindowText(kNull);
        m_comboSourceSize.SetWindowText(kNull);
        m_comboSourceType.SetWindowText(kNull);
    }
}

// ---------------------------------------------------------------- one side

void CClothLibraryDlg::StyleStep(const Side& side, const CString& strType)
{
    side.pTypes->ResetContent();
    side.pSizes->ResetContent();
    side.pPieces->ResetContent();
    side.pSelection->clear();
    if (side.pPieces == &m_listDest)
        m_destShown.clear();
    *side.pStyle = SelectedText(*side.pStyles);
    *side.pFolder = GetStyleFolder(strType, *side.pStyle);
    *side.pSize = kNull;
    *side.pType = -1;
    const CString folder = *side.pFolder;
    if (folder.IsEmpty())
        return;
    if (!AfxFolderExists(folder)) {
        AfxShowMessageBox(m_hWnd, folder + " Can't find!", "Warning", MB_OKCANCEL | MB_ICONWARNING);
    } else if (ReadSizeTableBuffer(folder + "\\D\\size.d")) {
        AddSizeNames(*side.pSizes);
        side.pSizes->SetCurSel(SizeTableBuffer().BasicSizeByte());
        if (side.pSizes->GetCurSel() >= 0)
            *side.pSize = SelectedText(*side.pSizes);
    } else {
        AfxShowMessageBox(m_hWnd, folder + "\\D\\size.d Can't find!", "Warning", MB_OKCANCEL | MB_ICONWARNING);
    }
    TRY
    {
        LoadPatternTypes(folder + "\\ban.nam", side.pTypes);
    }
    CATCH(CFileException, e)
    {
        e->ReportError(MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    END_CATCH
    if (side.pTypes->GetCount() > 0) {
        side.pTypes->SetCurSel(0);
        *side.pType = 0;
        FillPieces(side);
    }
}

void CClothLibraryDlg::FillPieces(const Side& side)
{
    side.pPieces->ResetContent();
    side.pSelection->clear();
    std::vector<CString> names;
    ForEachPieceOfSize(PieceFolder(*side.pFolder, *side.pType), FileSize(side), [&](const CString& name) {
        side.pPieces->AddString(name);
        names.push_back(name);
    });
    if (side.pPieces == &m_listDest)
        m_destShown = names;
}

void CClothLibraryDlg::OnStyleTypeChange()
{
    m_strStyleType = SelectedText(m_comboStyleType);
    FillSourceStyles();
    UpdateButtons();
}

void CClothLibraryDlg::OnSourceStyleChange()
{
    StyleStep(SourceSide(), m_strStyleType);
    UpdateButtons();
}

void CClothLibraryDlg::OnDestStyleChange()
{
    StyleStep(DestSide(), MorvaneProfile().m_strStyleType);
    UpdateButtons();
}

void CClothLibraryDlg::OnSourcePatternTypeChange()
{
    m_nSourceType = m_comboSourceType.GetCurSel();
    FillPieces(SourceSide());
    UpdateButtons();
}

void CClothLibraryDlg::OnDestPatternTypeChange()
{
    m_nDestType = m_comboDestType.GetCurSel();
    FillPieces(DestSide());
    UpdateButtons();
}

void CClothLibraryDlg::OnSourceSizeChange()
{
    m_strSourceSize = SelectedText(m_comboSourceSize);
    m_comboSourceType.SetCurSel(0);
    m_nSourceType = m_comboSourceType.GetCurSel();
    FillPieces(SourceSide());
    UpdateButtons();
}

void CClothLibraryDlg::OnDestSizeChange()
{
    m_strDestSize = SelectedText(m_comboDestSize);
    m_comboDestType.SetCurSel(0);
    m_nDestType = m_comboDestType.GetCurSel();
    FillPieces(DestSide());
    UpdateButtons();
}

// ---------------------------------------------------------------- moving names

void CClothLibraryDlg::PiecesSelected(const Side& side, const Side& other)
{
    int nCount = side.pPieces->GetSelCount();
    side.pSelection->assign(nCount > 0 ? nCount : 0, 0);
    if (nCount > 0)
        side.pPieces->GetSelItems(nCount, side.pSelection->data());
    other.pPieces->SetSel(-1, FALSE);
    other.pSelection->clear();
    UpdateButtons();
}

void CClothLibraryDlg::OnSourcePiecesChange() { PiecesSelected(SourceSide(), DestSide()); }

void CClothLibraryDlg::OnDestPiecesChange() { PiecesSelected(DestSide(), SourceSide()); }

void CClothLibraryDlg::OnAddPieces()
{
    for (int nItem : m_sourceSelection) {
        CString name;
        m_listSource.GetText(nItem, name);
        // A destination entry that begins with the name counts as holding it.
        if (!name.IsEmpty() && m_listDest.FindString(-1, name) == LB_ERR)
            m_listDest.AddString(name);
        m_listSource.SetSel(nItem, FALSE);
    }
    m_sourceSelection.clear();
    UpdateButtons();
}

void CClothLibraryDlg::OnSubtractPieces()
{
    // The selected entries themselves, last first so the indexes stay right: a search by the
    // text would take out Front2 for Front when Front2 comes first.
    std::vector<int> items = m_destSelection;
    std::sort(items.rbegin(), items.rend());
    for (int nItem : items)
        m_listDest.DeleteString((UINT)nItem);
    m_destSelection.clear();
    UpdateButtons();
}

void CClothLibraryDlg::OnAddAll()
{
    for (int i = 0; i < m_listSource.GetCount(); ++i) {
        CString name;
        m_listSource.GetText(i, name);
        if (!name.IsEmpty() && m_listDest.FindString(-1, name) == LB_ERR)
            m_listDest.AddString(name);
    }
    UpdateButtons();
}

void CClothLibraryDlg::OnClearAll()
{
    m_listDest.ResetContent();
    m_destSelection.clear();
    UpdateButtons();
}

void CClothLibraryDlg::UpdateButtons()
{
    auto enable = [this](UINT nID, BOOL bOn) {
        if (CWnd* pButton = GetDlgItem(nID))
            pButton->EnableWindow(bOn);
    };
    enable(IDC_CLOTH_ADD, m_listSource.GetSelCount() > 0);
    enable(IDC_CLOTH_SUBTRACT, m_listDest.GetSelCount() > 0);
    enable(IDC_CLOTH_ADD_ALL, m_listSource.GetCount() > 0);
    enable(IDC_CLOTH_CLEAR_ALL, m_listDest.GetCount() > 0);
}

// ---------------------------------------------------------------- the files

BOOL CClothLibraryDlg::WasTakenOut(const CString& strName) const
{
    if (m_listDest.FindStringExact(-1, strName) != LB_ERR)
        return FALSE;
    for (const CString& shown : m_destShown)
        if (shown.CompareNoCase(strName) == 0)
            return TRUE;
    return FALSE;
}

void CClothLibraryDlg::OnApply()
{
    const CString pieces = PieceFolder(m_strDestFolder, m_comboDestType.GetCurSel() >= 0 ? m_nDestType : -1);
    if (!pieces.IsEmpty()) {
        // Only what the user took out goes, in every size; pieces the list never showed stay.
        std::vector<CString> doomed;
        ForEachFileName(pieces, [&](const CString& name) {
            if (WasTakenOut(PieceNameOfFile((LPCTSTR)name).c_str()))
                doomed.push_back(name);
        });
        for (const CString& name : doomed)
            AfxDeleteFile(pieces + "\\" + name);

        const CString source = PieceFolder(m_strSourceFolder, m_comboSourceType.GetCurSel() >= 0 ? m_nSourceType : -1);
        const CString sourceSize = FileSize(SourceSide()), destSize = FileSize(DestSide());
        const BOOL bCopy = !source.IsEmpty() && !sourceSize.IsEmpty() && !destSize.IsEmpty();
        for (int i = 0; bCopy && i < m_listDest.GetCount(); ++i) {
            CString name;
            m_listDest.GetText(i, name);
            CString from = name + "." + sourceSize, to = name + "." + destSize;
            // Size names come from the tables: neither may lead out of its piece folder.
            if (!IsPlainFileName(sourceSize) || !IsPlainFileName(destSize))
                break;
            DWORD dwFrom = AfxGetFileAttributes(source + "\\" + from);
            if (dwFrom == INVALID_FILE_ATTRIBUTES || (dwFrom & FILE_ATTRIBUTE_DIRECTORY) ||
                AfxFileExists(pieces + "\\" + to))
                continue;
            if (!AfxCopyFile(source + "\\" + from, pieces + "\\" + to, TRUE))
                AfxShowMessageBox(m_hWnd, "Fail to copy the piece\n Maybe the file isn't exist!", "Warning",
                                  MB_OK | MB_ICONWARNING);
        }

        std::vector<std::string> records;
        ForEachFileName(pieces, [&](const CString& name) {
            std::string piece = PieceNameOfFile((LPCTSTR)name);
            if (m_comboDestSize.FindStringExact(-1, piece.c_str()) == CB_ERR)
                records.push_back(piece);
        });
        CString table;
        table.Format("%s\\D\\rule%d.d", (LPCTSTR)m_strDestFolder, m_nDestType);
        AfxWriteWholeFile(table, ClothRuleTableBytes(records));
    }
    UpdateData(FALSE);
    UpdateButtons();
    EndDialog(IDOK);
    CWnd* pFrame = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    if (pFrame != nullptr)
        pFrame->SendMessage(WM_COMMAND, ID_REFRESH);
}

void CClothLibraryDlg::OnQuit() { EndDialog(IDCANCEL); }

void CClothLibraryDlg::OnCopySpecTable()
{
    if (AfxShowMessageBox(m_hWnd, "Are you sure to copy the spec table?", "Prompt!", MB_OKCANCEL) != IDOK)
        return;
    if (m_comboSourceType.GetCurSel() < 0 || m_comboDestType.GetCurSel() < 0)
        return;
    if (m_strSourceFolder.IsEmpty() || m_strDestFolder.IsEmpty())
        return;
    AfxCopyFile(m_strSourceFolder + "\\D\\size.d", m_strDestFolder + "\\D\\size.d", FALSE);
    if (!AfxFolderExists(m_strDestFolder))
        return;
    m_comboDestSize.ResetContent();
    if (ReadSizeTableBuffer(m_strDestFolder + "\\D\\size.d"))
        AddSizeNames(m_comboDestSize);
    m_comboDestSize.SetCurSel(0);
    m_strDestSize = m_comboDestSize.GetCurSel() >= 0 ? SelectedText(m_comboDestSize) : CString(kNull);
}
