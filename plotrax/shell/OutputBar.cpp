#include "OutputBar.h"

#include "Language.h"
#include "NameList.h"
#include "OutputOptions.h"
#include "PlotraxApp.h"
#include "PlotraxView.h"
#include "SizeNames.h"
#include "core/LoginFiles.h"
#include "resource.h"

#include <string>

IMPLEMENT_DYNAMIC(COutputBar, CInitDialogBar)

BEGIN_MESSAGE_MAP(COutputBar, CInitDialogBar)
    ON_COMMAND(IDC_PRINT_MODE, OnPrintMode)
    ON_COMMAND(IDC_PLOT_MODE, OnPlotMode)
    ON_EN_CHANGE(IDC_SCALE, OnScaleChange)
    ON_EN_KILLFOCUS(IDC_SHEET_LENGTH, OnSheetSizeChange)
    ON_EN_KILLFOCUS(IDC_SHEET_WIDTH, OnSheetSizeChange)
    ON_EN_KILLFOCUS(IDC_CURRENT_PAGE, OnPageEdit)
    ON_EN_KILLFOCUS(IDC_MARKER_SPACE, OnMarkerSpaceChange)
    ON_COMMAND_EX_RANGE(IDC_PAGE_RADIO_1, IDC_PAGE_RADIO_5, OnPageRadio)
    ON_CONTROL(CBN_CLOSEUP, IDC_LINE_WIDTH, OnChoiceCloseUp)
    ON_COMMAND_EX(IDC_NOTCH_STRAIGHT, OnRadioOption)
    ON_COMMAND_EX(IDC_NOTCH_V, OnRadioOption)
    ON_COMMAND_EX(IDC_NOTCH_RECTANGLE, OnRadioOption)
    ON_COMMAND_EX_RANGE(IDC_NOTCH_CUT, IDC_OUTLINE_PLOT, OnRadioOption)
    ON_COMMAND_EX(IDC_WRITE_STYLE, OnToggleOption)
    ON_COMMAND_EX(IDC_WRITE_PATTERN, OnToggleOption)
    ON_COMMAND_EX(IDC_WRITE_PIECE, OnToggleOption)
    ON_COMMAND_EX(IDC_WRITE_SIZE, OnToggleOption)
    ON_COMMAND_EX(IDC_WRITE_ASSISTANT, OnToggleOption)
    ON_COMMAND_EX(IDC_CAPITALS, OnToggleOption)
    ON_CBN_SELCHANGE(IDC_TEXT_LANGUAGE, OnTextLanguage)
    ON_LBN_SELCHANGE(IDC_PATTERN_LIST, OnPatternChange)
    ON_LBN_SELCHANGE(IDC_SIZE_LIST, OnSizeChange)
    ON_NOTIFY(GN_CELLPRESS, IDC_PIECES_GRID, OnPiecesGridPress)
END_MESSAGE_MAP()

namespace {
const char kSection[] = "PRINT";

// The radio groups kept in options, and the values their radios stand for.
struct RadioOption {
    LPCTSTR lpszName;
    UINT nIds[3];
    LPCTSTR lpszValues[3];
    int nCount;
};
enum { groupNotchShape, groupNotchTool, groupOutlineTool, radioGroups };
const RadioOption kRadioOptions[radioGroups] = {
    {"DAOYAN", {IDC_NOTCH_STRAIGHT, IDC_NOTCH_V, IDC_NOTCH_RECTANGLE}, {"one", "v", "U"}, 3},
    {"DAOYANMAN", {IDC_NOTCH_CUT, IDC_NOTCH_PLOT}, {"cut", "draw"}, 2},
    {"WAIXIANMAN", {IDC_OUTLINE_CUT, IDC_OUTLINE_PLOT}, {"cut", "draw"}, 2},
};

struct ToggleOption {
    UINT nID;
    LPCTSTR lpszName;
};
const ToggleOption kToggles[] = {
    {IDC_WRITE_PATTERN, "BANXING"}, {IDC_WRITE_STYLE, "KUANSHI"}, {IDC_WRITE_PIECE, "PIECE"},
    {IDC_WRITE_SIZE, "SPEC"},       {IDC_WRITE_ASSISTANT, "ASSIS"}, {IDC_CAPITALS, "STOB"},
};

struct EnglishCaption {
    UINT nID;
    LPCTSTR lpszText;
};
const EnglishCaption kEnglishCaptions[] = {
    {IDC_PATTERN_GROUP, "Pattern List"},
    {IDC_SIZE_GROUP, "Size"},
    {IDC_MODE_GROUP, "Export Mode"},
    {IDC_PRINT_MODE, "Print"},
    {IDC_PLOT_MODE, "Plot"},
    {IDC_SCALE_LABEL, "Proportion:"},
    {IDC_LENGTH_LABEL, "Length(CM):"},
    {IDC_WIDTH_LABEL, "Width(CM):"},
    {IDC_MARKER_GROUP, "Set Marker Space"},
    {IDC_MARKER_LABEL, "Current Marker Space(MM):"},
    {IDC_PAGES_GROUP, "Set Pages"},
    {IDC_NEW_PAGE, "New Page"},
    {IDC_CURRENT_PAGE_LABEL, "Current Page:"},
    {IDC_GO_PAGE, "GO"},
    {IDC_FIRST_PAGE, "First Page"},
    {IDC_PREVIOUS_PAGE, "Previous"},
    {IDC_NEXT_PAGE, "Next"},
    {IDC_LAST_PAGE, "Last Page"},
    {IDC_NOTCH_SHAPE_GROUP, "Set Notch Shape"},
    {IDC_NOTCH_RECTANGLE, "Rectangle"},
    {IDC_LETTER_GROUP, "Letter"},
    {IDC_WRITE_STYLE, "Style"},
    {IDC_WRITE_PATTERN, "Pattern"},
    {IDC_WRITE_PIECE, "Pattern Name"},
    {IDC_WRITE_SIZE, "Spec"},
    {IDC_WRITE_ASSISTANT, "Assistant"},
    {IDC_CAPITALS, "Capitalization"},
    {IDC_NOTCH_GROUP, "Notch"},
    {IDC_NOTCH_CUT, "Cut"},
    {IDC_NOTCH_PLOT, "Plot"},
    {IDC_OUTLINE_GROUP, "Outline"},
    {IDC_OUTLINE_CUT, "Cut"},
    {IDC_OUTLINE_PLOT, "Plot"},
    {IDC_FONT_BUTTON, "Print"},
};

const UINT kPageButtons[] = {IDC_GO_PAGE, IDC_FIRST_PAGE, IDC_PREVIOUS_PAGE, IDC_NEXT_PAGE, IDC_LAST_PAGE};

} // namespace

BOOL ReadFileHead(const CString& strPath, UINT nMax, std::string& bytes)
{
    CFile file;
    if (!file.Open(strPath, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    bytes.clear();
    UINT nRead = 0;
    try {
        // Room for what the file holds only: a piece file is read with a cap far above it.
        const ULONGLONG nLength = file.GetLength();
        if (nLength < nMax)
            nMax = (UINT)nLength;
        bytes.assign(nMax, '\0');
        while (nRead < nMax) {
            UINT n = file.Read(&bytes[nRead], nMax - nRead);
            if (n == 0)
                break;
            nRead += n;
        }
    } catch (CFileException* e) {
        e->Delete();
    }
    bytes.resize(nRead);
    return TRUE;
}

namespace {

std::string Text(const CString& s) { return std::string((LPCTSTR)s, (size_t)s.GetLength()); }
} // namespace

COutputBar::COutputBar()
    : m_nLoaded(0), m_nCopies(), m_nCopiesMulti(), m_nTextLanguage(0), m_grid(0, 0, 0, 0, gridPiecesGrid),
      m_nCurPage(1), m_bShowingMembers(FALSE), m_bMembersShown(FALSE), m_bLoadReported(FALSE)
{
    m_strPageCount = LanguageText("Total: 1 Page", "共1页");
}

COutputBar::~COutputBar() = default;

BOOL COutputBar::CreateBar(CWnd* pFrame)
{
    // The template's grid control needs its class before the bar's window is made.
    CGridCtrl::RegisterGridClass();
    return CreateById(pFrame, IDD_OUTPUT_BAR, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                      ID_VIEW_OUTPUT_BAR);
}

void COutputBar::DoDataExchange(CDataExchange* pDX)
{
    CInitDialogBar::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PIECES_GRID, m_grid);
    DDX_Control(pDX, IDC_PATTERN_LIST, m_listPatterns);
    DDX_Control(pDX, IDC_SIZE_LIST, m_listSizes);
    DDX_Control(pDX, IDC_LINE_WIDTH, m_comboLineWidth);
    DDX_Control(pDX, IDC_TEXT_LANGUAGE, m_comboTextLanguage);
    DDX_Control(pDX, IDC_GO_PAGE, m_btnGo);
    DDX_Control(pDX, IDC_FIRST_PAGE, m_btnFirst);
    DDX_Control(pDX, IDC_PREVIOUS_PAGE, m_btnPrevious);
    DDX_Control(pDX, IDC_NEXT_PAGE, m_btnNext);
    DDX_Control(pDX, IDC_LAST_PAGE, m_btnLast);
    DDX_Text(pDX, IDC_SCALE, m_strScale);
    DDX_Text(pDX, IDC_SHEET_LENGTH, m_strLength);
    DDX_Text(pDX, IDC_SHEET_WIDTH, m_strWidth);
    DDX_Text(pDX, IDC_PAGE_COUNT, m_strPageCount);
    DDX_Text(pDX, IDC_CURRENT_PAGE, m_nCurPage);
    DDX_Text(pDX, IDC_MARKER_SPACE, m_strMarkerSpace);
}

BOOL COutputBar::InitBarControls()
{
    m_bShowingMembers = TRUE;
    CInitDialogBar::InitBarControls();
    m_bShowingMembers = FALSE;
    m_nTextLanguage = 0;
    m_strLength = StoredOption("X");
    m_strWidth = StoredOption("Y");
    m_strScale = StoredScale();
    m_strMarkerSpace = StoredOption("DIST");
    // The resource holds no list items.
    for (LPCTSTR lpszWidth : {"1", "2", "3"})
        m_comboLineWidth.AddString(lpszWidth);
    for (LPCTSTR lpszLanguage : {"中文简体", "日语"})
        m_comboTextLanguage.AddString(lpszLanguage);
    m_comboLineWidth.SetCurSel(0);
    m_comboTextLanguage.SetCurSel(0);
    ShowMembers();
    m_bMembersShown = TRUE;
    if (IsEnglishSetting())
        SetEnglishCaptions();
    for (UINT nID : kPageButtons)
        GetDlgItem((int)nID)->ShowWindow(SW_HIDE);
    if (m_nLoaded == 0) {
        LoadStyleLists(g_strStyleType, g_strStyleName);
        FindPieceFiles();
        FillPiecesGrid();
        m_nLoaded = 1;
    }
    if (StoredOption("MODE") == "print") {
        CheckRadioButton(IDC_PRINT_MODE, IDC_PLOT_MODE, IDC_PRINT_MODE);
        GetDlgItem(IDC_SHEET_LENGTH)->EnableWindow(FALSE);
        GetDlgItem(IDC_SHEET_WIDTH)->EnableWindow(FALSE);
        GetDlgItem(IDC_SCALE)->EnableWindow(TRUE);
    } else {
        CheckRadioButton(IDC_PRINT_MODE, IDC_PLOT_MODE, IDC_PLOT_MODE);
        GetDlgItem(IDC_SHEET_LENGTH)->EnableWindow(TRUE);
        GetDlgItem(IDC_SHEET_WIDTH)->EnableWindow(TRUE);
        GetDlgItem(IDC_SCALE)->EnableWindow(FALSE);
        ShowScale("1");
    }
    CheckOptionRadios();
    if (m_listSizes.GetCount() > 0)
        m_listSizes.SetSel(0, TRUE);
    for (const ToggleOption& t : kToggles)
        CheckDlgButton((int)t.nID, OptionValue(Text(StoredOption(t.lpszName))) != 0 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void COutputBar::SetEnglishCaptions()
{
    for (const EnglishCaption& c : kEnglishCaptions)
        SetDlgItemText((int)c.nID, c.lpszText);
}

// ---------------------------------------------------------------- the style's lists

void COutputBar::LoadStyleLists(const CString& strStyleType, const CString& strStyleName)
{
    const CString strPatternFolder = PlotraxApp()->m_profile.m_strPatternFolder;
    const CString strIndex = strPatternFolder + "\\style.set";
    char value[1000] = "";
    for (;;) {
        GetPrivateProfileString(strStyleType, strStyleName, "", value, sizeof value, strIndex);
        if (value[0] != 0 || strStyleName.IsEmpty())
            break;
        if (AfxShowMessageBox(m_hWnd, LanguageText("Can Not Find Current Style Directory", "当前款式目录找不到!"),
                              LanguageText("Warning", "警告信息"), MB_ICONWARNING | MB_RETRYCANCEL) != IDRETRY)
            break;
    }
    // Only one plain folder name under the pattern folder: a value of the index must not
    // lead the program anywhere else.
    const std::string strFolder = login::StyleFolderOfEntry(value);
    const CString strStyleFolder = strPatternFolder + "\\" + strFolder.c_str();

    const CString strPatterns = strStyleFolder + "\\ban.nam";
    if (AfxFileExists(strPatterns)) {
        ReadNameList(strPatterns, &m_listPatterns, nullptr);
        m_listPatterns.SetCurSel(0);
    } else {
        AfxShowMessageBox(m_hWnd, LanguageText("Can Not Find Pattern File", "版型文件找不到!"),
                          LanguageText("Warning", "警告信息"), MB_ICONWARNING | MB_RETRYCANCEL);
    }

    if (!AfxSetCurrentDirectory(strStyleFolder))
        return;
    m_strStyleFolder = strStyleFolder;
    std::string bytes;
    if (!ReadFileHead(strStyleFolder + "\\D\\size.d", (UINT)(kSizeTableMagicBytes + 82000), bytes))
        return;
    for (const std::string& name : SizeNamesOfTable(bytes.data(), bytes.size()))
        m_listSizes.AddString(name.c_str());
}

int COutputBar::ReadNameList(const CString& strPath, CListBox* pList, CComboBox* pCombo)
{
    while (!AfxFileExists(strPath)) {
        CString text = strPath + LanguageText("  Can't Find", " 找不到!");
        if (AfxShowMessageBox(m_hWnd, text, LanguageText("Warning", "警告信息"), MB_ICONWARNING | MB_RETRYCANCEL) !=
            IDRETRY)
            return 0;
    }
    std::string bytes;
    AfxReadWholeFile(strPath, bytes);
    NameListContent list = ParseNameList(bytes.data(), bytes.size());
    for (const std::string& name : list.names) {
        if (pList != nullptr)
            pList->AddString(name.c_str());
        if (pCombo != nullptr)
            pCombo->AddString(name.c_str());
    }
    LPCTSTR lpszNone = LanguageText("None", "无");
    if (pList != nullptr && pList->GetCount() == 0)
        pList->SetWindowText(lpszNone);
    if (pCombo != nullptr && pCombo->GetCount() == 0)
        pCombo->SetWindowText(lpszNone);
    ShowMembers();
    return list.nCounted;
}

void COutputBar::FindPieceFiles()
{
    const int nPatterns = m_listPatterns.GetCount(), nSizes = m_listSizes.GetCount();
    if (nPatterns <= 0 || nSizes <= 0)
        return;
    int nPairsLeftOut = 0, nPairsCut = 0;
    for (int i = 0; i < nPatterns; ++i) {
        for (int j = 0; j < nSizes; ++j) {
            const int nPair = PiecePairIndex(i, nSizes, j);
            if (nPair < 0) {
                ++nPairsLeftOut;
                continue;
            }
            CString strSize;
            m_listSizes.GetText(j, strSize);
            if (!IsSearchableSizeName(Text(strSize)))
                continue;
            CString strMask;
            strMask.Format("%s\\p%d\\*.%s", (LPCTSTR)m_strStyleFolder, i, (LPCTSTR)strSize);
            CFileFind finder;
            int k = 0;
            for (BOOL bMore = finder.FindFile(strMask); bMore;) {
                bMore = finder.FindNextFile();
                std::string strTitle;
                if (finder.IsDirectory() || !PieceTitleOfFile(Text(finder.GetFileName()), Text(strSize), strTitle))
                    continue;
                const int nIndex = PieceTitleIndex(nPair, k);
                if (nIndex < 0) {
                    ++nPairsCut;
                    break;
                }
                m_strPieceTitle[nIndex] = strTitle.c_str();
                m_nCopies[nIndex] = 0;
                m_nCopiesMulti[nIndex] = 0;
                ++k;
            }
        }
    }
    if (nPairsLeftOut == 0 && nPairsCut == 0)
        return;
    CString text;
    if (IsEnglishSetting())
        text.Format("Not every piece file is listed: there is room for %d pattern and size pairs of %d files. "
                    "%d pairs were not searched; %d pairs hold more files than that.",
                    kPiecePairs, kPieceFilesPerPair, nPairsLeftOut, nPairsCut);
    else
        text.Format("衣片文件未能全部列出：最多%d个版型与规格组合，每个组合%d个文件。"
                    "有%d个组合没有查找，%d个组合的文件超过上限。",
                    kPiecePairs, kPieceFilesPerPair, nPairsLeftOut, nPairsCut);
    AfxShowMessageBox(m_hWnd, text, LanguageText("Warning", "警告信息"), MB_ICONWARNING | MB_OK);
}

// ---------------------------------------------------------------- options

CString COutputBar::StoredOption(LPCTSTR lpszName) const { return AfxGetApp()->GetProfileString(kSection, lpszName, ""); }

void COutputBar::StoreOption(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    AfxGetApp()->WriteProfileString(kSection, lpszName, lpszValue);
}

void COutputBar::CheckFromOption(int nGroup)
{
    const RadioOption& group = kRadioOptions[nGroup];
    const CString value = StoredOption(group.lpszName);
    for (int i = 0; i < group.nCount; ++i)
        if (value == group.lpszValues[i]) {
            CheckRadioButton((int)group.nIds[0], (int)group.nIds[group.nCount - 1], (int)group.nIds[i]);
            return;
        }
}

void COutputBar::CheckModeFromOption()
{
    CheckRadioButton(IDC_PRINT_MODE, IDC_PLOT_MODE, StoredOption("MODE") == "print" ? IDC_PRINT_MODE : IDC_PLOT_MODE);
}

void COutputBar::CheckOptionRadios(int nExceptGroup)
{
    for (int g = 0; g < radioGroups; ++g)
        if (g != nExceptGroup)
            CheckFromOption(g);
}

// A stored scale below 1 (none stored yet) reads as "1", as the edit would have made it.
CString COutputBar::StoredScale() const
{
    const CString strScale = StoredOption("SCALE");
    return ScaleIntegerPart(Text(strScale)) > 0 ? strScale : CString("1");
}

double COutputBar::PrintScale() const { return PrintScaleOf(Text(m_strScale)); }

int COutputBar::LineWidth() const
{
    if (m_comboLineWidth.m_hWnd == nullptr)
        return 1;
    const int nSel = m_comboLineWidth.GetCurSel();
    if (nSel < 0)
        return 1;
    CString text;
    m_comboLineWidth.GetLBText(nSel, text);
    const int n = OptionValue(Text(text));
    return n > 0 ? n : 1;
}

void COutputBar::ShowScale(LPCTSTR lpszScale)
{
    m_strScale = lpszScale;
    ShowMembers();
}

// Setting the scale edit's text tells the bar of a change, which reads every control back;
// while the members are shown the controls after it still hold their old texts.
void COutputBar::ShowMembers()
{
    const BOOL bWas = m_bShowingMembers;
    m_bShowingMembers = TRUE;
    UpdateData(FALSE);
    m_bShowingMembers = bWas;
}

// An edit's handlers read it back only once the bar has shown its members, and not while it
// shows them: the focus can leave an edit at any time (a box, another program's window), and
// an edit read before then would store its empty text over the user's option.
BOOL COutputBar::MayReadEdits() const { return m_bMembersShown && !m_bShowingMembers; }

CPlotraxView* COutputBar::View() const
{
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame != nullptr ? DYNAMIC_DOWNCAST(CPlotraxView, pFrame->GetActiveView()) : nullptr;
}

void COutputBar::RepaintView()
{
    if (CPlotraxView* pView = View())
        pView->Invalidate();
}

// ---------------------------------------------------------------- the controls

void COutputBar::OnPrintMode()
{
    CheckOptionRadios();
    GetDlgItem(IDC_SHEET_LENGTH)->EnableWindow(FALSE);
    GetDlgItem(IDC_SHEET_WIDTH)->EnableWindow(FALSE);
    GetDlgItem(IDC_SCALE)->EnableWindow(TRUE);
    GetDlgItem(IDC_LINE_WIDTH)->EnableWindow(TRUE);
    if (CPlotraxView* pView = View()) {
        pView->m_scaler.m_nSheetLength = pView->m_nPageWidthMm;
        pView->m_scaler.m_nSheetWidth = pView->m_nPageHeightMm;
        pView->m_scaler.m_bRefit = 1;
        pView->m_nOutputMode = outputPrint;
    }
    ShowScale(StoredScale());
    StoreOption("MODE", "print");
    RepaintView();
}

void COutputBar::OnPlotMode()
{
    CheckOptionRadios();
    GetDlgItem(IDC_SHEET_LENGTH)->EnableWindow(TRUE);
    GetDlgItem(IDC_SHEET_WIDTH)->EnableWindow(TRUE);
    GetDlgItem(IDC_SCALE)->EnableWindow(FALSE);
    GetDlgItem(IDC_LINE_WIDTH)->EnableWindow(FALSE);
    ShowScale("1");
    if (CPlotraxView* pView = View()) {
        pView->SetPlotSheet(m_strLength, m_strWidth);
        pView->m_nOutputMode = outputPlot;
    }
    StoreOption("MODE", "draw");
    RepaintView();
}

// Only the user's changes: the "1" plot mode shows is not the user's scale, which print
// mode brings back.
void COutputBar::OnScaleChange()
{
    if (!MayReadEdits())
        return;
    GetDlgItemText(IDC_SCALE, m_strScale);
    if (ScaleIntegerPart(Text(m_strScale)) <= 0) {
        m_strScale = "1";
        ShowMembers();
    }
    StoreOption("SCALE", m_strScale);
}

void COutputBar::OnSheetSizeChange()
{
    if (!MayReadEdits())
        return;
    GetDlgItemText(IDC_SHEET_LENGTH, m_strLength);
    GetDlgItemText(IDC_SHEET_WIDTH, m_strWidth);
    if (CPlotraxView* pView = View())
        pView->SetPlotSheet(m_strLength, m_strWidth);
    StoreOption("X", m_strLength);
    StoreOption("Y", m_strWidth);
}

void COutputBar::OnPageEdit()
{
    if (!MayReadEdits())
        return;
    // Only this edit is read and checked: the others may hold what the user is typing.
    CDataExchange dx(this, TRUE);
    try {
        DDX_Text(&dx, IDC_CURRENT_PAGE, m_nCurPage);
    } catch (CUserException* e) {
        e->Delete();
        return;
    }
    CPlotraxView* pView = View();
    const int nPages = pView != nullptr ? pView->m_nPageCount : 1;
    if (m_nCurPage > nPages) {
        m_nCurPage = nPages;
        ShowMembers();
    } else if (m_nCurPage < 1) {
        m_nCurPage = 1;
        ShowMembers();
    }
    if (pView != nullptr)
        pView->m_nCurPage = m_nCurPage;
    UpdatePageButtons();
}

void COutputBar::OnMarkerSpaceChange()
{
    if (!MayReadEdits())
        return;
    GetDlgItemText(IDC_MARKER_SPACE, m_strMarkerSpace);
    StoreOption("DIST", m_strMarkerSpace);
}

BOOL COutputBar::OnPageRadio(UINT nID)
{
    CPlotraxView* pView = View();
    if (pView != nullptr) {
        CheckRadioButton(IDC_PRINT_MODE, IDC_PLOT_MODE,
                         pView->m_nOutputMode == outputPrint ? IDC_PRINT_MODE : IDC_PLOT_MODE);
        pView->m_nCurPage = (int)(nID - IDC_PAGE_RADIO_1) + 1;
    }
    CheckRadioButton(IDC_PAGE_RADIO_1, IDC_PAGE_RADIO_5, (int)nID);
    RepaintView();
    return TRUE;
}

void COutputBar::OnChoiceCloseUp() { RepaintView(); }

// A radio of one group clicked: its value stored, the mode and the other groups shown again
// as stored.
BOOL COutputBar::OnRadioOption(UINT nID)
{
    for (int g = 0; g < radioGroups; ++g)
        for (int i = 0; i < kRadioOptions[g].nCount; ++i)
            if (kRadioOptions[g].nIds[i] == nID) {
                StoreOption(kRadioOptions[g].lpszName, kRadioOptions[g].lpszValues[i]);
                CheckModeFromOption();
                CheckOptionRadios(g);
                return TRUE;
            }
    return FALSE;
}

BOOL COutputBar::OnToggleOption(UINT nID)
{
    for (const ToggleOption& t : kToggles)
        if (t.nID == nID)
            StoreOption(t.lpszName, OptionValue(Text(StoredOption(t.lpszName))) != 0 ? "0" : "1");
    return TRUE;
}

void COutputBar::OnTextLanguage() { m_nTextLanguage = m_comboTextLanguage.GetCurSel(); }

// ---------------------------------------------------------------- pages

void COutputBar::UpdatePageButtons()
{
    CPlotraxView* pView = View();
    const int n = pView != nullptr ? pView->m_nPageCount : 1;
    const int p = m_nCurPage;
    BOOL bShow[5]; // Go, First, Previous, Next, Last
    int nPage = 0; // the page to settle on, 0: as it is
    if (n < 2) {
        bShow[0] = bShow[1] = bShow[2] = bShow[3] = bShow[4] = FALSE;
        nPage = 1;
    } else if (p <= 1) {
        bShow[0] = bShow[3] = bShow[4] = TRUE;
        bShow[1] = bShow[2] = FALSE;
        nPage = 1;
    } else if (p >= n) {
        bShow[0] = bShow[1] = bShow[2] = TRUE;
        bShow[3] = bShow[4] = FALSE;
        nPage = n;
    } else {
        bShow[0] = bShow[1] = bShow[2] = bShow[3] = bShow[4] = TRUE;
    }
    for (int i = 0; i < 5; ++i)
        GetDlgItem((int)kPageButtons[i])->ShowWindow(bShow[i] ? SW_SHOW : SW_HIDE);
    if (nPage == 0)
        return;
    m_nCurPage = nPage;
    ShowMembers();
    if (pView != nullptr)
        pView->m_nCurPage = nPage;
}
