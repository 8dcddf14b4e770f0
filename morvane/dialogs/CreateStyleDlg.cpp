#include "CreateStyleDlg.h"

#include "StyleTypeNames.h"
#include "UserArchiveDlg.h"
#include "app/MorvaneState.h"
#include "core/ClientFiles.h"
#include "core/CurrentStyleFile.h"
#include "core/NewStyle.h"
#include "core/StyleIndex.h"
#include "core/StyleNames.h"
#include "core/TextList.h"
#include "database/SizeLists.h"
#include "database/StyleCreation.h"
#include "database/StyleFiles.h"
#include "database/TextListFile.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"
#include "tree/DatabaseTreeCtrl.h"
#include "tree/LeftView.h"
#include "tree/NodeKinds.h"
#include "tree/StyleNodes.h"

#include <algorithm>
#include <cstdlib>

namespace {

// gar.sys readers take 30 bytes of the name; the index and the order record would take more.
const int kStyleNameMax = 30;

CString ItemText(const CListBox& list, int nIndex)
{
    CString text;
    if (nIndex >= 0)
        list.GetText(nIndex, text);
    return text;
}

CString ItemText(const CComboBox& combo, int nIndex)
{
    CString text;
    if (nIndex >= 0)
        combo.GetLBText(nIndex, text);
    return text;
}

// The part names of a part list of the pattern folder; none when it does not open.
std::vector<std::string> ReadPartList(const CString& strPath)
{
    std::string bytes;
    AfxReadWholeFile(strPath, bytes);
    return PartListNames(bytes.data(), bytes.size());
}

} // namespace

BEGIN_MESSAGE_MAP(CCreateStyleDlg, CDialog)
    ON_LBN_SELCHANGE(IDC_EXISTING_STYLES, OnSelectExistingStyle)
    ON_CBN_SELCHANGE(IDC_DRAWING_KIND, OnSelectDrawingKind)
    ON_CBN_SELCHANGE(IDC_DRAWING, OnSelectDrawing)
    ON_BN_CLICKED(IDC_WANT_DRAWING, OnWantDrawing)
    ON_LBN_SELCHANGE(IDC_OFFERED_PATTERN_TYPES, OnSelectOfferedType)
    ON_LBN_DBLCLK(IDC_OFFERED_PATTERN_TYPES, OnAddPatternType)
    ON_LBN_SELCHANGE(IDC_CHOSEN_PATTERN_TYPES, OnSelectChosenType)
    ON_LBN_DBLCLK(IDC_CHOSEN_PATTERN_TYPES, OnRemovePatternType)
    ON_BN_CLICKED(IDC_ADD_PATTERN_TYPE, OnAddPatternType)
    ON_BN_CLICKED(IDC_REMOVE_PATTERN_TYPE, OnRemovePatternType)
    ON_BN_CLICKED(IDC_USER_ARCHIVES, OnUserArchives)
END_MESSAGE_MAP()

CCreateStyleDlg::CCreateStyleDlg(CWnd* pParent)
    : CDialog(IDD_CREATE_STYLE, pParent), m_nTemplateSplit(0), m_nUnit(0), m_nDrawingKind(0)
{
}

void CCreateStyleDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EXISTING_STYLES, m_listStyles);
    DDX_Control(pDX, IDC_BASE_SIZE, m_comboSizes);
    DDX_Control(pDX, IDC_TEMPLATE, m_comboTemplates);
    DDX_Control(pDX, IDC_DRAWING_KIND, m_comboKinds);
    DDX_Control(pDX, IDC_DRAWING, m_comboDrawings);
    DDX_Control(pDX, IDC_WANT_DRAWING, m_checkDrawing);
    DDX_Control(pDX, IDC_OFFERED_PATTERN_TYPES, m_listOffered);
    DDX_Control(pDX, IDC_CHOSEN_PATTERN_TYPES, m_listChosen);
    DDX_Text(pDX, IDC_NEW_STYLE_NAME, m_strTypedName);
    DDX_Text(pDX, IDC_NEW_STYLE_TYPE, m_strTypeText);
    DDX_Text(pDX, IDC_EXISTING_COUNT, m_strStyleCount);
    DDX_Radio(pDX, IDC_UNIT_CM, m_nUnit);
}

// ---------------------------------------------------------------- opening

CString CCreateStyleDlg::ChosenStyleType() const
{
    CString type;
    if (MorvaneArchiver().m_nTypeChoice) {
        type = MorvaneProfile().m_strStyleType;
    } else if (CMainFrame* pFrame = MorvaneMainFrame()) {
        // The root or a piece may be selected when the steps dialog opens this one: only a
        // type node names a section of the index that a tree shows.
        CDatabaseTreeCtrl* pTree = pFrame->GetTree();
        HTREEITEM hItem = pTree != nullptr ? pTree->GetSelectedItem() : nullptr;
        if (hItem != nullptr && pTree->NodeKind(hItem) == kNodeStyleType)
            type = pTree->GetItemText(hItem);
    }
    if (type.IsEmpty())
        return type;
    // As the list spells it, which is how the tree shows it.
    for (const CString& line : ReadSectionLines(PatternFile("Styles.set"), "styles")) {
        CString listed = SectionLineKey((LPCTSTR)line).c_str();
        if (SameTypeName(listed, type))
            return listed;
    }
    return CString();
}

int CCreateStyleDlg::FillFromTextList(LPCTSTR lpszPath, CListBox* pList, CComboBox* pCombo)
{
    if (!WaitForFile(this, lpszPath, " Can't find!"))
        return 0;
    std::string bytes;
    AfxReadWholeFile(lpszPath, bytes);
    std::vector<TextListEntry> entries = ParseTextList(bytes.data(), bytes.size(), kTextListDropTail);
    for (const TextListEntry& entry : entries) {
        if (pList != nullptr)
            pList->AddString(entry.strText.c_str());
        else
            pCombo->AddString(entry.strText.c_str());
    }
    return CountFirstGroup(entries);
}

BOOL CCreateStyleDlg::OnInitDialog()
{
    // Each style gets its own order: none until "Users Archives" gives one.
    m_record.Clear();
    m_nUnit = 0;
    m_strStyleType.Empty();
    m_strTypeText.Empty();
    m_strStyleCount.Empty();
    m_strDrawingPath.Empty();
    m_strTypedName.Empty();
    CDialog::OnInitDialog();
    CEdit* pName = static_cast<CEdit*>(GetDlgItem(IDC_NEW_STYLE_NAME));
    pName->LimitText(kStyleNameMax);
    GotoDlgCtrl(pName);
    CMainFrame* pFrame = MorvaneMainFrame();
    if (CLeftView* pTreeView = pFrame != nullptr ? pFrame->GetLeftView() : nullptr)
        pFrame->SetActiveView(pTreeView);
    GetDlgItem(IDC_ADD_PATTERN_TYPE)->EnableWindow(FALSE);
    GetDlgItem(IDC_REMOVE_PATTERN_TYPE)->EnableWindow(FALSE);

    m_strStyleType = ChosenStyleType();
    if (m_strStyleType.IsEmpty())
        return FALSE;
    m_strPartList.Empty();
    m_strStyleName.Empty();

    std::vector<CString> styles = ReadSectionLines(PatternFile("style.set"), m_strStyleType);
    for (const CString& line : styles)
        m_listStyles.AddString(SectionLineKey((LPCTSTR)line).c_str());
    m_strStyleCount.Format("%d", (int)styles.size());
    m_strTypeText = m_strStyleType;

    FillFromTextList(PatternFile("banxi.nam"), &m_listOffered, nullptr);
    m_nTemplateSplit = FillFromTextList(PatternFile("style.nam"), nullptr, &m_comboTemplates);
    m_comboTemplates.SetCurSel(0);

    CString kinds = MorvaneProfile().m_strDesignFolder + "\\style.nam";
    if (AfxFileExists(kinds)) {
        FillFromTextList(kinds, nullptr, &m_comboKinds);
        m_comboKinds.SetCurSel(0);
    }
    FillDrawings(0);

    if (!LoadSizes()) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    m_checkDrawing.SetCheck(BST_CHECKED);
    OnWantDrawing();
    UpdateData(FALSE);
    return FALSE;
}

BOOL CCreateStyleDlg::LoadSizes()
{
    CSizeListRecord& record = SizeListBuffer();
    record.Clear();
    int nList = 1;
    if (CMainFrame* pFrame = MorvaneMainFrame())
        nList = std::max(1, std::atoi(pFrame->GetSetSizesDlg().m_strListNo));
    CString path = SizeSetPath();
    if (AfxFileExists(path))
        ReadSizeList(path, nList - 1, record);
    else if (AfxShowMessageBox(m_hWnd, path + " Can't find!", "Warning", MB_OKCANCEL | MB_ICONWARNING) == IDOK)
        return FALSE;
    m_sizes = OfferedSizeNames(record);
    for (const std::string& size : m_sizes)
        m_comboSizes.AddString(size.c_str());
    m_comboSizes.SetCurSel(0);
    return TRUE;
}

// ---------------------------------------------------------------- the drawing

void CCreateStyleDlg::FillDrawings(int nKind)
{
    m_nDrawingKind = nKind;
    m_comboDrawings.ResetContent();
    m_strDrawingPath.Empty();
    // Without a kind to choose from there is no drawing to store.
    if (m_comboKinds.GetCount() == 0)
        return;
    CString folder;
    folder.Format("%s\\style\\%d", (LPCTSTR)MorvaneProfile().m_strDesignFolder, nKind);
    CFileFind find;
    BOOL bMore = find.FindFile(folder + "\\*.*");
    while (bMore) {
        bMore = find.FindNextFile();
        // Only plain folders hold drawings; a link shows the reparse-point attribute too.
        if (find.IsDirectory() && !find.MatchesMask(~(DWORD)FILE_ATTRIBUTE_DIRECTORY) &&
            find.GetFileName().Left(1) != ".")
            m_comboDrawings.AddString(find.GetFileName());
    }
    if (m_comboDrawings.GetCount() > 0) {
        m_comboDrawings.SetCurSel(0);
        OnSelectDrawing();
    }
}

void CCreateStyleDlg::OnSelectDrawingKind()
{
    int nKind = m_comboKinds.GetCurSel();
    if (nKind >= 0)
        FillDrawings(nKind);
}

void CCreateStyleDlg::OnSelectDrawing()
{
    CString drawing = ItemText(m_comboDrawings, m_comboDrawings.GetCurSel());
    m_strDrawingPath = drawing.IsEmpty() ? CString() : CString(StyleDrawingPath(m_nDrawingKind, (LPCTSTR)drawing).c_str());
}

void CCreateStyleDlg::OnWantDrawing()
{
    BOOL bWanted = m_checkDrawing.GetCheck() == BST_CHECKED;
    m_comboKinds.EnableWindow(bWanted);
    m_comboDrawings.EnableWindow(bWanted);
    // Ticked again, the drawing shown is the one stored.
    if (bWanted)
        OnSelectDrawing();
    else
        m_strDrawingPath.Empty();
}

// ---------------------------------------------------------------- names and pattern types

void CCreateStyleDlg::OnSelectExistingStyle()
{
    m_strTypedName = ItemText(m_listStyles, m_listStyles.GetCurSel());
    SetDlgItemText(IDC_NEW_STYLE_NAME, m_strTypedName);
}

BOOL CCreateStyleDlg::IsChosen(const CString& strType) const
{
    for (int i = 0; i < m_listChosen.GetCount(); ++i)
        if (ItemText(m_listChosen, i).CompareNoCase(strType) == 0)
            return TRUE;
    return FALSE;
}

void CCreateStyleDlg::OnSelectOfferedType()
{
    CString type = ItemText(m_listOffered, m_listOffered.GetCurSel());
    GetDlgItem(IDC_ADD_PATTERN_TYPE)->EnableWindow(!type.IsEmpty() && !IsChosen(type));
}

void CCreateStyleDlg::OnAddPatternType()
{
    CString type = ItemText(m_listOffered, m_listOffered.GetCurSel());
    if (!type.IsEmpty() && !IsChosen(type))
        m_listChosen.AddString(type);
    GetDlgItem(IDC_ADD_PATTERN_TYPE)->EnableWindow(FALSE);
}

void CCreateStyleDlg::OnSelectChosenType()
{
    GetDlgItem(IDC_REMOVE_PATTERN_TYPE)->EnableWindow(m_listChosen.GetCurSel() >= 0);
}

void CCreateStyleDlg::OnRemovePatternType()
{
    int nSel = m_listChosen.GetCurSel();
    if (nSel >= 0)
        m_listChosen.DeleteString((UINT)nSel);
    GetDlgItem(IDC_REMOVE_PATTERN_TYPE)->EnableWindow(FALSE);
    CString offered = ItemText(m_listOffered, m_listOffered.GetCurSel());
    if (!offered.IsEmpty() && !IsChosen(offered))
        GetDlgItem(IDC_ADD_PATTERN_TYPE)->EnableWindow(TRUE);
}

void CCreateStyleDlg::OnUserArchives()
{
    UpdateData(TRUE);
    CUserArchiveDlg dlg(m_strStyleType, m_strTypedName, this);
    if (dlg.DoModal() == IDOK)
        m_record = dlg.m_record;
}

// ---------------------------------------------------------------- OK

BOOL CCreateStyleDlg::IsExistingStyle(const CString& strName) const
{
    for (int i = 0; i < m_listStyles.GetCount(); ++i)
        if (ItemText(m_listStyles, i).CompareNoCase(strName) == 0)
            return TRUE;
    // The list holds what one section read gives; the index itself has the last word, so an
    // existing key is never taken over with its folder.
    char value[4];
    const char kNone[] = "\x01";
    GetPrivateProfileString(m_strStyleType, strName, kNone, value, sizeof value, PatternFile("style.set"));
    return strcmp(value, kNone) != 0;
}

void CCreateStyleDlg::RefreshTree()
{
    if (CMainFrame* pFrame = MorvaneMainFrame())
        pFrame->SendMessage(WM_COMMAND, ID_REFRESH);
}

BOOL CCreateStyleDlg::RefuseName()
{
    // A leading ";" would make the index line a comment, and the style would vanish.
    if (HasForbiddenChars(m_strTypedName) || !IsClientFileName((LPCTSTR)m_strTypedName)) {
        AfxShowMessageBox(m_hWnd,
                          "Nonlicet characters include this\n ? * < > [ ] | / \\ & ! , . :  Blank \n 〉《 ！ ， 。、 —",
                          "There are nonlicet characters in style name", MB_OK | MB_ICONWARNING);
        return TRUE;
    }
    int nChosen = m_listChosen.GetCount();
    LPCTSTR lpszRefusal = nullptr;
    if (m_strTypedName.IsEmpty())
        lpszRefusal = "PLS input new style name!";
    else if (nChosen == 0)
        lpszRefusal = "PLS select pattern type!";
    else if (nChosen > 0 && IsExistingStyle(m_strTypedName))
        lpszRefusal = "This style already exist!\nPLS re-input new style name!";
    if (lpszRefusal != nullptr)
        AfxShowMessageBox(m_hWnd, lpszRefusal, "Warning", MB_OK | MB_ICONWARNING);
    if (lpszRefusal != nullptr || nChosen < 0) {
        RefreshTree();
        return TRUE;
    }
    if (!CurrentStyleTextsFit((LPCTSTR)m_strTypedName, (LPCTSTR)m_strStyleType)) {
        AfxShowMessageBox(m_hWnd,
                          "A style name or type of more than 30 bytes (15 Chinese characters) cannot be the current style!",
                          "Prompt", MB_OK);
        return TRUE;
    }
    return FALSE;
}

void CCreateStyleDlg::OnOK()
{
    UpdateData(TRUE);
    CMainFrame* pFrame = MorvaneMainFrame();
    if (pFrame != nullptr && pFrame->GetLeftView() != nullptr && pFrame->GetListView() != nullptr) {
        pFrame->SetActiveView(pFrame->GetLeftView());
        pFrame->SetActiveView(pFrame->GetListView());
    }
    // Without a type the lists are empty, and the name is refused for want of pattern types.
    if (RefuseName() || m_strStyleType.IsEmpty())
        return;

    CNewStyle style;
    style.strType = m_strStyleType;
    style.strName = m_strTypedName;
    for (int i = 0; i < m_listChosen.GetCount(); ++i)
        style.patternTypes.push_back((LPCTSTR)ItemText(m_listChosen, i));
    style.strDrawingPath = m_checkDrawing.GetCheck() == BST_CHECKED ? m_strDrawingPath : CString();
    m_strPartList = PartListFileOf(m_comboTemplates.GetCurSel(), m_nTemplateSplit);
    style.table = NewStyleSizeTable(m_sizes, std::max(0, m_comboSizes.GetCurSel()), ReadPartList(PatternFile(m_strPartList)));
    style.record = m_record;
    style.record.SetText(kSaleStyle, (LPCTSTR)m_strTypedName);
    style.bMetric = m_nUnit == 0;

    int nFolder = 0;
    NewStyleResult result = CreateStyleFiles(style, [&]() { AfxMessageBox("Fail to save the file!", MB_OK); }, nFolder);
    if (result != kNewStyleMade) {
        if (result == kNewStyleNoFolder)
            AfxShowMessageBox(m_hWnd, "Fail to found catalog!", "Warning", MB_OK | MB_ICONWARNING);
        else
            AfxShowMessageBox(m_hWnd, "Fail to create the new style!", "Error", MB_OK | MB_ICONERROR);
        RefreshTree();
        return;
    }
    m_strStyleName = m_strTypedName;
    CUserProfile& profile = MorvaneProfile();
    profile.m_strStyleType = m_strStyleType;
    profile.m_strStyleName = m_strStyleName;
    profile.m_strStyleFolder.Format("%s\\%d", (LPCTSTR)profile.m_strPatternFolder, nFolder);
    EndDialog(IDOK);
    ShowNewStyle();
}

void CCreateStyleDlg::ShowNewStyle()
{
    CMainFrame* pFrame = MorvaneMainFrame();
    CLeftView* pTreeView = pFrame != nullptr ? pFrame->GetLeftView() : nullptr;
    if (pTreeView == nullptr)
        return;
    CDatabaseTreeCtrl& tree = pTreeView->GetTree();
    HTREEITEM hRoot = tree.GetRootItem();
    if (hRoot == nullptr || tree.GetChildItem(hRoot) == nullptr)
        return;
    // Looked up by its text: a refused name before rebuilt the tree, and the node selected
    // at the opening is gone with it.
    if (HTREEITEM hType = FindTypeNode(tree, m_strStyleType))
        pTreeView->RefreshTypeNode(hType, TRUE);
    pFrame->FillList();
    AfxShowMessageBox(pFrame->m_hWnd, "Succeed to create new style", "Prompt", MB_OK);
    RefreshTree();
}
