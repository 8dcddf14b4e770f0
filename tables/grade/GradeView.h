// The grade program's view: a grid over its whole client area holding one style's grading
// table, with Open, Save, the step names from the size table, the unit conversions and
// printing through the grid.
#pragma once
#include "TableView.h"

class CGradeView : public CTableView {
    DECLARE_DYNCREATE(CGradeView)
public:
    CGradeView();
    ~CGradeView() override;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;

    // Each converts only a grid that shows the other unit.
    void ConvertToCentimetres() override;
    void ConvertToInches() override;

    CString m_strSizePath;  // empty while the style has no folder
    CString m_strGradePath; // Save writes here; empty while the style has no folder

    afx_msg void OnFileOpen();
    afx_msg void OnFileSave() override;
    afx_msg void OnInsertRuleNames();

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Reads a grading table into the emptied grid, which then shows centimetres.
    void LoadTable(const CString& strGradePath);
    void ConvertUnit(double dFactor, int nUnit);
};
