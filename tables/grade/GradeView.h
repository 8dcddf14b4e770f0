// The grade program's view: a grid over its whole client area holding one style's grading
// table, with Open, Save, the step names from the size table, the unit conversions and
// printing through the grid.
#pragma once
#include "GridCtrl.h"
#include "fw.h"

class CGradeView : public CView {
    DECLARE_DYNCREATE(CGradeView)
public:
    CGradeView();
    ~CGradeView() override;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;

    // The unit of a style folder from its D\config.ini; it chooses only the title suffix.
    static BOOL IsMetricStyle(const CString& strStyleFolder);
    // Each converts only a grid that shows the other unit.
    void ConvertToCentimetres();
    void ConvertToInches();

    CGridCtrl* m_pGrid;
    CString m_strSizePath;  // empty while the style has no folder
    CString m_strGradePath; // Save writes here; empty while the style has no folder

    afx_msg void OnFileOpen();
    afx_msg void OnFileSave();
    afx_msg void OnInsertRuleNames();

protected:
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    BOOL MakeGrid();
    void SetTableTitle(const CString& strTitle);
    // Reads a grading table into the emptied grid, which then shows centimetres.
    void LoadTable(const CString& strGradePath);
    void ConvertUnit(double dFactor, int nUnit);
};
