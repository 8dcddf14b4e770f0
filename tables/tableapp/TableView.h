// What the views of the table programs share: a grid over the whole client area that takes
// the commands first, printing through the grid, the title of the table and the unit
// conversion of its measurements.
#pragma once
#include "GridCtrl.h"
#include "fw.h"

class CTableView : public CView {
    DECLARE_DYNAMIC(CTableView)
public:
    ~CTableView() override;

    void OnDraw(CDC* pDC) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The unit of a style folder from its D\config.ini; it chooses only the title suffix.
    static BOOL IsMetricStyle(const CString& strStyleFolder);
    // Asks before it writes; also asked for when the program closes.
    virtual void OnFileSave() = 0;
    // Called by the unit bar.
    virtual void ConvertToCentimetres() = 0;
    virtual void ConvertToInches() = 0;

    CGridCtrl* m_pGrid;

protected:
    CTableView();

    // The grid with one heading row and nFixedCols heading columns.
    BOOL MakeGrid(GridProgram program, UINT nGridId, int nRows, int nCols, int nFixedCols);
    void SetTableTitle(const CString& strTitle);
    // Multiplies the measurements below the heading row from nFirstCol on; other texts stay.
    void ConvertCells(int nFirstCol, double dFactor);

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()
};

// The table view of the main frame's active child, or null.
CTableView* ActiveTableView();
