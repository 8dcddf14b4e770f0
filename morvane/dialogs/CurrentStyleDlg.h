// Dialog 116 "Select Current Style": finds a style by its type or by client and contract,
// shows its pattern types, sizes, unit and drawing, changes the drawing its index entry names,
// adds a pattern type to it, and on OK makes it the current style of the suite.
#pragma once
#include "core/ClientFiles.h"
#include "fw.h"

#include <memory>
#include <vector>

class CStyleDrawingDlg;

class CCurrentStyleDlg : public CDialog {
public:
    explicit CCurrentStyleDlg(CWnd* pParent = nullptr);
    ~CCurrentStyleDlg() override;

    CString m_strStyleType;
    CString m_strStyleName;
    CString m_strClient;
    CString m_strContract;
    int m_nStyles;
    // The texts shown beside "Style Amount:", "Name of Chart:" and "Current Style:".
    CString m_strAmount;
    CString m_strChartName;
    CString m_strCurrentStyle;
    CString m_strStyleFolder;
    // The drawing of the style, or the one chosen since: the design folder's style\<kind>\<drawing>\style.bmp.
    CString m_strDrawingPath;
    CString m_strShownDrawing;
    CString m_strAddedPattern;
    // The list is in alphabetical order ("Sort by Time" pressed once), else in file order.
    BOOL m_bSorted;
    // The list holds a contract's styles, each with its own type, not those of one type.
    BOOL m_bContractList;

    CStyleDrawingDlg* DrawingWindow() const { return m_pDrawing.get(); }

    CComboBox m_comboType;
    CComboBox m_comboClient;
    CComboBox m_comboContract;
    CListBox m_listStyles;
    CComboBox m_comboPattern;
    CComboBox m_comboSizes;
    CComboBox m_comboKind;
    CComboBox m_comboDrawing;
    CComboBox m_comboTemplates;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnTypeChange();
    afx_msg void OnClientChange();
    afx_msg void OnContractChange();
    afx_msg void OnStyleChange();
    afx_msg void OnKindChange();
    afx_msg void OnDrawingChange();
    afx_msg void OnStyleChart();
    afx_msg void OnModifyDrawing();
    afx_msg void OnSortStyles();
    afx_msg void OnSearchClient();
    afx_msg void OnAddPatternType();
    DECLARE_MESSAGE_MAP()

private:
    void SelectType();
    void SelectClient();
    void SelectContract();
    void SelectStyle();
    // The client and contract whose contract lists the style under its type.
    void FindClientOfStyle();
    // The styles of the list: the contract's or the type's, in file order or sorted.
    BOOL FillStyles();
    void ShowAmount();
    // A contract's list without a style to show: "Null" in the type and the style's boxes.
    void ShowNoStyle();
    void SetCurrentStyleText(LPCTSTR lpszText);
    void SetChartName(LPCTSTR lpszText);
    void FillDrawings(int nKind);
    // The style's value in style.set; empty when it has none.
    CString IndexValue() const;
    // A Retry/Cancel box answered with Cancel ends the dialog: nothing further runs.
    void CancelDialog();
    void CloseDrawing();

    std::unique_ptr<CStyleDrawingDlg> m_pDrawing;
    std::vector<ContractStyle> m_contractStyles; // the list's entries while it holds a contract's
    BOOL m_bCancelled;
};
