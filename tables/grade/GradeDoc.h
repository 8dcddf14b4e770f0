// A grading table's document. The table lives in the view's grid and the view asks before
// every save, so the document holds nothing and is never modified; Save As writes the grid.
#pragma once
#include "fw.h"

class CGradeDoc : public CDocument {
    DECLARE_DYNCREATE(CGradeDoc)
public:
    void Serialize(CArchive& ar) override;
    // The grid of the first view, as a grading table, to the chosen file.
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;

protected:
    // A copy: the window keeps its style, and Save its grading table.
    afx_msg void OnFileSaveAs();
    DECLARE_MESSAGE_MAP()
};
