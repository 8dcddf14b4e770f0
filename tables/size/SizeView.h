// The size program's view: a grid over its whole client area holding one style's size table,
// with the file commands (Open, Save, Read Outer Data, the instruction text and the parts
// file in Notepad, printing through the grid) and the table commands that reach the grid.
#pragma once
#include "TableView.h"

#include <functional>

class CSizeView : public CTableView {
    DECLARE_DYNCREATE(CSizeView)
public:
    CSizeView();
    ~CSizeView() override;

    void OnInitialUpdate() override;

    void ConvertToCentimetres() override;
    void ConvertToInches() override;
    void SetEqualSizeDifference(double dStep);
    void PutPickedPart();

    // How Notepad is started on a file; tests put a recorder here.
    static std::function<void(CWnd* pOwner, const CString& strFile)> s_openInNotepad;

    int m_nTableForm;
    CString m_strTablePath;
    int m_bOpenedOther;
    CString m_strPickedPart;
    CString m_strChosenStyle;

    afx_msg void OnFileOpen();
    afx_msg void OnFileSave() override;
    afx_msg void OnReadOuterData();
    afx_msg void OnInputInstruction();
    afx_msg void OnEditPart();

protected:
    afx_msg void OnDeleteList();
    afx_msg void OnInsertList();
    afx_msg void OnDeleteLine();
    afx_msg void OnInsertLine();
    afx_msg void OnNeaten();
    afx_msg void OnDeleteData();
    afx_msg void OnSetBasicSize();
    DECLARE_MESSAGE_MAP()

private:
    // Reads a table in the form its first bytes name. A file that is missing or damaged is
    // reported, and the table is left empty for Save to write anew.
    void LoadTable(const CString& strPath);
    void ConvertUnit(double dFactor, int nUnit);
};
