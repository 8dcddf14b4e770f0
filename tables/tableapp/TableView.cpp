#include "TableView.h"

#include "SizeValues.h"

IMPLEMENT_DYNAMIC(CTableView, CView)

BEGIN_MESSAGE_MAP(CTableView, CView)
    ON_WM_SIZE()
    ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

CTableView* ActiveTableView()
{
    CMDIFrameWnd* pFrame = DYNAMIC_DOWNCAST(CMDIFrameWnd, AfxGetMainWnd());
    CMDIChildWnd* pChild = pFrame != nullptr ? pFrame->MDIGetActive() : nullptr;
    return pChild != nullptr ? DYNAMIC_DOWNCAST(CTableView, pChild->GetActiveView()) : nullptr;
}

CTableView::CTableView() : m_pGrid(nullptr) {}

CTableView::~CTableView() { delete m_pGrid; }

void CTableView::OnDraw(CDC*) {}

BOOL CTableView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (m_pGrid != nullptr && m_pGrid->m_hWnd != nullptr && m_pGrid->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return CView::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CTableView::MakeGrid(GridProgram program, UINT nGridId, int nRows, int nCols, int nFixedCols)
{
    try {
        m_pGrid = new CGridCtrl(0, 0, 0, 0, program);
        CRect rect;
        GetClientRect(&rect);
        if (!m_pGrid->Create(rect, this, nGridId, WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP))
            return FALSE;
        m_pGrid->EnableEditing(TRUE);
        m_pGrid->EnableDragAndDrop(TRUE);
        m_pGrid->ChangeRowTotal(nRows);
        m_pGrid->ChangeColTotal(nCols);
        m_pGrid->ChangeFixedRows(1);
        m_pGrid->ChangeFixedCols(nFixedCols);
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

BOOL CTableView::IsMetricStyle(const CString& strStyleFolder)
{
    char value[100] = "";
    GetPrivateProfileString("unit", "metric", "", value, sizeof value, strStyleFolder + "\\D\\config.ini");
    return IsMetricValue(value);
}

void CTableView::SetTableTitle(const CString& strTitle)
{
    GetDocument()->SetTitle(strTitle);
    // The frame's caption joins the maximised table's title when its own text is set anew.
    if (CFrameWnd* pFrame = DYNAMIC_DOWNCAST(CFrameWnd, AfxGetMainWnd()))
        pFrame->SetWindowText(pFrame->GetTitle());
}

void CTableView::ConvertCells(int nFirstCol, double dFactor)
{
    for (int r = 1; r < m_pGrid->RowTotal(); ++r)
        for (int c = nFirstCol; c < m_pGrid->ColTotal(); ++c) {
            const CString strText = m_pGrid->CellTextAt(r, c);
            const std::string converted = ConvertMeasurementText((LPCTSTR)strText, dFactor);
            if (converted != (LPCTSTR)strText)
                m_pGrid->PutCellText(r, c, converted.c_str());
        }
}

void CTableView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    if (m_pGrid != nullptr && m_pGrid->m_hWnd != nullptr)
        m_pGrid->MoveWindow(0, 0, cx, cy);
}

BOOL CTableView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CTableView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) { m_pGrid->PrintBegin(pDC, pInfo); }

void CTableView::OnPrint(CDC* pDC, CPrintInfo* pInfo) { m_pGrid->PrintPage(pDC, pInfo); }

void CTableView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) { m_pGrid->PrintEnd(pDC, pInfo); }
