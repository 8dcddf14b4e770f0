#include "SizeView.h"

#include "MainFrm.h"
#include "SelectStyleDlg.h"
#include "SizeApp.h"
#include "SizeTableFile.h"
#include "SizeValues.h"
#include "resource.h"

#include <shellapi.h>

#include <cstdlib>

IMPLEMENT_DYNCREATE(CSizeView, CTableView)

BEGIN_MESSAGE_MAP(CSizeView, CTableView)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_READ_OUTER_DATA, OnReadOuterData)
    ON_COMMAND(ID_INPUT_INSTRUCTION, OnInputInstruction)
    ON_COMMAND(ID_EDIT_PART, OnEditPart)
    ON_COMMAND(ID_DELETE_LIST, OnDeleteList)
    ON_COMMAND(ID_INSERT_LIST, OnInsertList)
    ON_COMMAND(ID_DELETE_LINE, OnDeleteLine)
    ON_COMMAND(ID_INSERT_LINE, OnInsertLine)
    ON_COMMAND(ID_NEATEN, OnNeaten)
    ON_COMMAND(ID_DELETE_DATA, OnDeleteData)
    ON_COMMAND(IDC_SET_BASIC_SIZE, OnSetBasicSize)
END_MESSAGE_MAP()

namespace {
const char kCaption[] = "SIZE";

void StartNotepad(CWnd* pOwner, const CString& strFile)
{
    // By full path, and the file quoted: a bare "NOTEPAD" is looked for along the search
    // path, and a blank in the path would split it into two files.
    const std::wstring program = AfxGbkToWide(AfxGetWindowsDirectory() + "\\notepad.exe");
    const std::wstring parameter = AfxGbkToWide(CString("\"") + strFile + "\"");
    ::ShellExecuteW(pOwner->GetSafeHwnd(), L"open", program.c_str(), parameter.c_str(), nullptr, SW_SHOW);
}

void ResetUnitBar()
{
    if (CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()))
        pFrame->m_wndOptionBar.ResetUnit();
}
} // namespace

std::function<void(CWnd*, const CString&)> CSizeView::s_openInNotepad = StartNotepad;

CSizeView::CSizeView() : m_nTableForm(1), m_bOpenedOther(0) {}

CSizeView::~CSizeView() = default;

void CSizeView::OnInitialUpdate()
{
    if (m_pGrid == nullptr && !MakeGrid(gridSizeProgram, IDC_SIZE_GRID, kSizeTableRows, 42, 1))
        return;
    CUserProfile& profile = SizeProfile();
    if (CSizeApp* pApp = SizeApp()) {
        if (!pApp->m_strCommandType.IsEmpty() && !pApp->m_strCommandName.IsEmpty()) {
            profile.m_strStyleType = pApp->m_strCommandType;
            profile.m_strStyleName = pApp->m_strCommandName;
        }
    }
    CString strFolder;
    if (!FindSizeStyleFolder(m_hWnd, profile.m_strStyleName, strFolder)) {
        SetTableTitle(profile.m_strStyleName + UnitSuffix(true));
        m_strTablePath.Empty();
        m_pGrid->ClearSizeTable();
        m_pGrid->SetSizeHeadings();
        return;
    }
    SetTableTitle(profile.m_strStyleName + UnitSuffix(IsMetricStyle(strFolder) != FALSE));
    LoadTable(strFolder + "\\D\\size.d");
}

void CSizeView::LoadTable(const CString& strPath)
{
    m_strTablePath = strPath;
    // The grid shows the file's centimetres again.
    m_pGrid->m_nUnit = 0;
    ResetUnitBar();
    SizeTableForm form = kSizeTableCurrent;
    if (!ReadSizeTableFileForm(strPath, form)) {
        m_nTableForm = 1;
        m_pGrid->ClearSizeTable();
        m_pGrid->m_nBasicSize = 0;
        AfxShowMessageBox(m_hWnd, strPath + " can't be opened. The table starts empty; Save writes a new file.",
                          kCaption, MB_OK | MB_ICONEXCLAMATION);
    } else {
        m_nTableForm = form == kSizeTableCurrent ? 1 : 0;
        // A damaged file is told by the reader, which leaves the table empty.
        if (form == kSizeTableCurrent)
            m_pGrid->ReadSizeTable(strPath);
        else
            m_pGrid->ReadOldSizeTable(strPath);
    }
    m_pGrid->SetSizeHeadings();
}

void CSizeView::OnFileOpen()
{
    CSelectStyleDlg dlg(IDD_SELECT_STYLE, IDC_STYLE_COMBO, SizeProfile(), FindSizeStyleFolder, this);
    if (dlg.DoModal() != IDOK)
        return;
    m_bOpenedOther = 1;
    m_strChosenStyle = dlg.m_strStyleName;
    SetTableTitle(dlg.m_strStyleName + UnitSuffix(IsMetricStyle(dlg.m_strStyleFolder) != FALSE));
    m_pGrid->ClearSizeTable();
    LoadTable(dlg.m_strStyleFolder + "\\D\\size.d");
}

void CSizeView::OnFileSave()
{
    if (m_pGrid == nullptr)
        return;
    if (m_strTablePath.IsEmpty()) {
        AfxShowMessageBox(m_hWnd, "No size table of a style is open, so there is nowhere to save it.", kCaption,
                          MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxShowMessageBox(m_hWnd, "ARE YOU SURE SAVE", kCaption, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    if (m_nTableForm == 0 &&
        AfxShowMessageBox(m_hWnd, "ARE YOU SURE SAVE TO VER6.5", kCaption, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        m_pGrid->WriteOldSizeTable(m_strTablePath);
    else
        m_pGrid->WriteSizeTable(m_strTablePath);
}

void CSizeView::OnReadOuterData()
{
    CFileDialog dlg(TRUE, "*.d", "*.d", OFN_FILEMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "*.d|*.d||", this);
    dlg.m_ofn.lpstrTitle = "OPEN FILE";
    if (dlg.DoModal() != IDOK)
        return;
    const CString strPath = dlg.GetPathName();
    m_bOpenedOther = 1;
    SetTableTitle(strPath);
    m_pGrid->ClearSizeTable();
    LoadTable(strPath);
}

void CSizeView::OnInputInstruction()
{
    const CUserProfile& profile = SizeProfile();
    const CString strName =
        m_bOpenedOther && !m_strChosenStyle.IsEmpty() ? m_strChosenStyle : profile.m_strStyleName;
    CString strFolder;
    if (!FindSizeStyleFolder(m_hWnd, strName, strFolder))
        return;
    s_openInNotepad(this, strFolder + "\\script.txt");
}

void CSizeView::OnEditPart() { s_openInNotepad(this, SizeProfile().m_strPatternFolder + "\\PartName.sys"); }

void CSizeView::OnDeleteList() { m_pGrid->DeleteSizeColumn(); }

void CSizeView::OnInsertList() { m_pGrid->InsertSizeColumn(); }

void CSizeView::OnDeleteLine() { m_pGrid->DeletePartRow(); }

void CSizeView::OnInsertLine() { m_pGrid->AppendPartRow(); }

void CSizeView::OnNeaten() { m_pGrid->NeatenSizeTable(); }

void CSizeView::OnDeleteData() { m_pGrid->ClearSelectedCells(); }

void CSizeView::OnSetBasicSize() { m_pGrid->SetBasicSize(); }

void CSizeView::ConvertUnit(double dFactor, int nUnit)
{
    m_pGrid->SetSizeHeadings();
    m_pGrid->m_nUnit = nUnit;
    ConvertCells(kSizeGridFirstSizeColumn, dFactor);
}

void CSizeView::ConvertToCentimetres() { ConvertUnit(kInchesToCentimetres, 0); }

void CSizeView::ConvertToInches() { ConvertUnit(kCentimetresToInches, 1); }

void CSizeView::SetEqualSizeDifference(double dStep)
{
    const CGridCellPos click = m_pGrid->ClickDownCell();
    if (click.row <= 0) {
        AfxMessageBox("PLEASE SELECT", MB_OK);
        return;
    }
    const int nBasicCol = m_pGrid->m_nBasicSize + kSizeGridFirstSizeColumn;
    const double dBase = std::atof(m_pGrid->CellTextAt(click.row, nBasicCol));
    for (int c = kSizeGridFirstSizeColumn; c < m_pGrid->ColTotal(); ++c)
        m_pGrid->PutCellText(click.row, c, EqualStepText(c, nBasicCol, dStep, dBase).c_str());
}

void CSizeView::PutPickedPart()
{
    const CGridCellPos click = m_pGrid->ClickDownCell();
    if (click.col == kSizeGridPartColumn && click.row >= 1)
        m_pGrid->PutCellText(click.row, kSizeGridPartColumn, m_strPickedPart);
}
