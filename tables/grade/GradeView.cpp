#include "GradeView.h"

#include "GradeApp.h"
#include "GradeTable.h"
#include "MainFrm.h"
#include "SelectStyleDlg.h"
#include "SizeTableFile.h"
#include "SizeValues.h"
#include "resource.h"

#include <vector>

IMPLEMENT_DYNCREATE(CGradeView, CView)

BEGIN_MESSAGE_MAP(CGradeView, CView)
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_SAVE, OnFileSave)
    ON_COMMAND(ID_INSERT_RULE_NAMES, OnInsertRuleNames)
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

namespace {
const char kCaption[] = "Grading";
const char kGradeFile[] = "\\D\\grade.d";
const char kSizeFile[] = "\\D\\size.d";

const char* GradeUnitSuffix(bool bMetric) { return bMetric ? "--CM" : "--Inch"; }
} // namespace

CGradeView::CGradeView() : m_pGrid(nullptr) {}

CGradeView::~CGradeView() { delete m_pGrid; }

// Every paint puts the headings back, whatever an edit or a paste left in them.
void CGradeView::OnDraw(CDC*)
{
    if (m_pGrid != nullptr && m_pGrid->m_hWnd != nullptr)
        m_pGrid->SetGradeHeadings();
}

BOOL CGradeView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pGrid != nullptr && m_pGrid->m_hWnd != nullptr && m_pGrid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CGradeView::MakeGrid()
{
    try {
        m_pGrid = new CGridCtrl(0, 0, 0, 0, gridGradeProgram);
        CRect rect;
        GetClientRect(&rect);
        if (!m_pGrid->Create(rect, this, IDC_GRADE_GRID, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP))
            return FALSE;
        m_pGrid->EnableEditing(TRUE);
        m_pGrid->EnableDragAndDrop(TRUE);
        m_pGrid->ChangeRowTotal(kGradeGridRows);
        m_pGrid->ChangeColTotal(kGradeGridColumns);
        m_pGrid->ChangeFixedRows(1);
        m_pGrid->ChangeFixedCols(2);
    } catch (CMemoryException* e) {
        e->ReportError();
        e->Delete();
        return FALSE;
    }
    m_pGrid->SetStandardCellSizes();
    m_pGrid->PutRowHeight(0, m_pGrid->RowHeightOf(0) * 3 / 2);
    m_pGrid->PutCellBackColor(1, 1, 0xFF000000);
    return TRUE;
}

void CGradeView::OnInitialUpdate()
{
    if (m_pGrid == nullptr && !MakeGrid())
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

BOOL CGradeView::IsMetricStyle(const CString& strStyleFolder)
{
    char value[100] = "";
    GetPrivateProfileString("unit", "metric", "", value, sizeof value, strStyleFolder + "\\D\\config.ini");
    return IsMetricValue(value);
}

void CGradeView::SetTableTitle(const CString& strTitle)
{
    GetDocument()->SetTitle(strTitle);
    // The frame's caption joins the maximised table's title when its own text is set anew.
    if (CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()))
        pFrame->SetWindowText(pFrame->GetTitle());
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

void CGradeView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pGrid != nullptr && m_pGrid->m_hWnd != nullptr)
        m_pGrid->MoveWindow(0, 0, cx, cy);
}

void CGradeView::OnFileOpen()
{
    CSelectStyleDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    const CString strFolder = dlg.m_strGradePath.Left(dlg.m_strGradePath.GetLength() - (int)strlen(kGradeFile));
    SetTableTitle(dlg.m_strStyleName + GradeUnitSuffix(IsMetricStyle(strFolder) != FALSE));
    m_pGrid->ClearGradeTable();
    LoadTable(dlg.m_strGradePath);
    m_strSizePath = dlg.m_strSizePath;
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

BOOL CGradeView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CGradeView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { m_pGrid->PrintBegin(pDC, pInfo); }

void CGradeView::OnPrint(CDC* pDC, CPrintInfo* pInfo) { m_pGrid->PrintPage(pDC, pInfo); }

void CGradeView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) { m_pGrid->PrintEnd(pDC, pInfo); }

void CGradeView::ConvertUnit(double dFactor, int nUnit)
{
    if (m_pGrid == nullptr || m_pGrid->m_nUnit == nUnit)
        return;
    m_pGrid->m_nUnit = nUnit;
    for (int r = 1; r < m_pGrid->RowTotal(); ++r)
        for (int c = kGradeGridFirstStepColumn; c < m_pGrid->ColTotal(); ++c) {
            const CString strText = m_pGrid->CellTextAt(r, c);
            const std::string converted = ConvertMeasurementText((LPCTSTR)strText, dFactor);
            if (converted != (LPCTSTR)strText)
                m_pGrid->PutCellText(r, c, converted.c_str());
        }
}

void CGradeView::ConvertToCentimetres() { ConvertUnit(kInchesToCentimetres, 0); }

void CGradeView::ConvertToInches() { ConvertUnit(kCentimetresToInches, 1); }
