// Dialog 105 "Create New Style": a new style of one style type with its pattern types, the
// size table of a template and a size list, an optional style drawing, its order record and
// its unit. OK makes the style's numbered folder and files and makes it the current style.
// The main frame owns one for its whole life; every opening starts afresh, order included.
#pragma once
#include "core/SaleRecord.h"
#include "fw.h"

#include <string>
#include <vector>

class CCreateStyleDlg : public CDialog {
public:
    explicit CCreateStyleDlg(CWnd* pParent = nullptr);

    CString m_strStyleType;   // the index section the style goes into; empty: nothing to create
    CString m_strTypedName;   // bound to the name edit
    CString m_strStyleName;   // the style made last
    CString m_strPartList;    // "yipart.sys" or "kupart.sys"
    int m_nTemplateSplit;     // templates before the first "*"
    SaleRecord m_record;      // the order of the style being made
    CString m_strDrawingPath; // "Des\style\<kind>\<drawing>\style.bmp", empty for none
    CString m_strTypeText;    // shown
    CString m_strStyleCount;  // shown
    int m_nUnit;              // 0 centimetres, 1 inches
    int m_nDrawingKind;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelectExistingStyle();
    afx_msg void OnSelectDrawingKind();
    afx_msg void OnSelectDrawing();
    afx_msg void OnWantDrawing();
    afx_msg void OnSelectOfferedType();
    afx_msg void OnSelectChosenType();
    afx_msg void OnAddPatternType();
    afx_msg void OnRemovePatternType();
    afx_msg void OnUserArchives();
    DECLARE_MESSAGE_MAP()

    CListBox m_listStyles;
    CComboBox m_comboSizes;
    CComboBox m_comboTemplates;
    CComboBox m_comboKinds;
    CComboBox m_comboDrawings;
    CButton m_checkDrawing;
    CListBox m_listOffered;
    CListBox m_listChosen;

private:
    // The type the dialog creates in: the current type after the style type dialog chose
    // one, else the type node selected in the tree; empty unless Styles.set lists it.
    CString ChosenStyleType() const;
    // Fills the list or combo from a text list file, asking Retry or Cancel while it is
    // missing; the names completed before the first "*".
    int FillFromTextList(LPCTSTR lpszPath, CListBox* pList, CComboBox* pCombo);
    // FALSE when the user chose to close the dialog for want of size.set.
    BOOL LoadSizes();
    void FillDrawings(int nKind);
    BOOL IsChosen(const CString& strType) const;
    BOOL IsExistingStyle(const CString& strName) const;
    // The name is refused with its message; the tree is rebuilt for some, as after every refusal.
    BOOL RefuseName();
    void RefreshTree();
    void ShowNewStyle();
    std::vector<std::string> m_sizes; // offered in the size combo, in order
};
