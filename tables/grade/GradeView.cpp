#include "GradeView.h"

#include "GradeApp.h"
#include "GradeTable.h"
#include "MainFrm.h"
#include "SelectStyleDlg.h"
#include "SizeTableFile.h"
#include "SizeValues.h"
#include "resource.h"

#include <vector>

IMPLEMENT_DYNCREATE(CGradeView, CTableView)

BEGIN_MESSAGE_MAP(CGradeView, CTableView)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_INSERT_RULE_NAMES, OnInsertRuleNames)
END_MESSAGE_MAP()

namespace {
const char kCaption[] = "Grading";
const char kGradeFile[] = "\\D\\grade.d";
const char kSizeFile[] = "\\D\\size.d";

const char* GradeUnitSuffix(bool bMetric) { return bMetric ? "--CM" : "--Inch"; }
} // namespace

CGradeView::CGradeView() = default;

CGradeView::~CGradeView() = default;

// Every paint puts the headings back, whatever an edit or a paste left in them.
void CGradeView::OnDraw(CDC*)
{
    if (m_pGrid != nullptr && m_pGrid->m_hWnd != nullptr)
        m_pGrid->SetGradeHeadings();
}

void CGradeView::OnInitialUpdate()
{
    if (m_pGrid == nullptr && !MakeGrid(gridGradeProgram, IDC_GRADE_GRID, kGradeGridRows, kGradeGridColumns, 2))
        return;
    const CUserProfile& profile = GradeProfile();
    CString strFolder;
    if (!FindGradeStyleFolder(m_hWnd, profile.m_strStyleName, strFolder)) {
        SetTableTitle(profile.m_strStyleName + GradeUnitSuffix(true));
        m_strSizePath.Empty();
        m_strGradePath.Empty();
        m_pGrid->ClearGradeTable();
        return;
    }
    m_strSizePath = strFolder + kSizeFile;
    SetTableTitle(profile.m_strStyleName + GradeUnitSuffix(IsMetricStyle(strFolder) != FALSE));
    LoadTable(strFolder + kGradeFile);
}

void CGradeView::LoadTable(const CString& strGradePath)
{
    m_strGradePath = strGradePath;
    // The file holds centimetres: a grid left in inches would save them multiplied again.
    m_pGrid->m_nUnit = 0;
    if (CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()))
        pFrame->m_wndUnitBar.ResetUnit();
    m_pGrid->ReadGradeTable(strGradePath);
}

void CGradeView::OnFileOpen()
{
    CSelectStyleDlg dlg(IDD_SELECT_STYLE, IDC_STYLE_COMBO, GradeProfile(), FindGradeStyleFolder, this);
    if (dlg.DoModal() != IDOK)
        return;
    SetTableTitle(dlg.m_strStyleName + GradeUnitSuffix(IsMetricStyle(dlg.m_strStyleFolder) != FALSE));
    m_pGrid->ClearGradeTable();
    LoadTable(dlg.m_strStyleFolder + kGradeFile);
    m_strSizePath = dlg.m_strStyleFolder + kSizeFile;
}

void CGradeView::OnFileSave()
{
    if (m_pGrid == nullptr)
        return;
    if (m_strGradePath.IsEmpty()) {
        AfxShowMessageBox(m_hWnd, "The style has no folder in the style index, so there is nowhere to save its grading table.",
                          kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (AfxShowMessageBox(m_hWnd, "Do you want to save current grading table?", kCaption,
                          MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
        return;
    m_pGrid->WriteGradeTable(m_strGradePath);
}

void CGradeView::OnInsertRuleNames()
{
    if (m_pGrid == nullptr)
        return;
    if (m_strSizePath.IsEmpty()) {
        AfxShowMessageBox(m_hWnd, "The style has no folder in the style index, so it has no size table to name the steps from.",
                          kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    SizeTableForm form = kSizeTableCurrent;
    CSizeTableBlock block;
    SizeTableStatus status = kSizeTableCannotOpen;
    if (ReadSizeTableFileForm(m_strSizePath, form))
        status = ReadSizeTableFile(m_strSizePath, form, block);
    if (status != kSizeTableOk) {
        const CString strText = status == kSizeTableCannotOpen
                                    ? m_strSizePath + " can't be opened. The step names are left as they are."
                                    : SizeTableReadErrorText(status, m_strSizePath);
        AfxShowMessageBox(m_hWnd, strText, kCaption, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::vector<std::string> sizes;
    for (int i = 0; i < block.SizeCount(); ++i)
        sizes.push_back(block.SizeName(i));
    const std::vector<std::string> steps = GradeStepNames(sizes);
    for (size_t j = 0; j < steps.size(); ++j)
        m_pGrid->PutCellText(0, (int)j + kGradeGridFirstStepColumn, steps[j].c_str());
}

void CGradeView::ConvertUnit(double dFactor, int nUnit)
{
    if (m_pGrid == nullptr || m_pGrid->m_nUnit == nUnit)
        return;
    m_pGrid->m_nUnit = nUnit;
    ConvertCells(kGradeGridFirstStepColumn, dFactor);
}

void CGradeView::ConvertToCentimetres() { ConvertUnit(kInchesToCentimetres, 0); }

void CGradeView::ConvertToInches() { ConvertUnit(kCentimetresToInches, 1); }
