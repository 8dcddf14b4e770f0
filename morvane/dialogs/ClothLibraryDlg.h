// Dialog 121 "Management of Cloth Library": builds the pieces of one pattern type of a style
// (the destination, a style of the current style type, on the left) from the pieces of an
// existing style (the source, of the type chosen in the middle, on the right). Moving names
// between the two piece lists touches no file; OK makes the destination's piece folder match
// its list and rewrites its piece-name table, and "<<Copy Spec Table" copies the source's
// size table over the destination's at once.
#pragma once
#include "fw.h"

#include <vector>

class CClothLibraryDlg : public CDialog {
public:
    explicit CClothLibraryDlg(CWnd* pParent = nullptr);

    // Adds the entries of a pattern-type list to the combo box, one per line (a last entry
    // without its line end too), and returns the number of entries before the first "*".
    // Throws the class library's file exception when the file does not open.
    static int LoadPatternTypes(LPCTSTR lpszPath, CComboBox* pCombo);

    CString m_strStyleType; // chosen in 1020: the type of the source styles
    CString m_strSourceStyle;
    CString m_strDestStyle;
    CString m_strSourceFolder;
    CString m_strDestFolder;
    CString m_strSourceSize;
    CString m_strDestSize;
    int m_nSourceType;
    int m_nDestType;
    // The items selected last in each piece list, every one of them.
    std::vector<int> m_sourceSelection;
    std::vector<int> m_destSelection;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnStyleTypeChange();
    afx_msg void OnSourceStyleChange();
    afx_msg void OnDestStyleChange();
    afx_msg void OnSourceSizeChange();
    afx_msg void OnDestSizeChange();
    afx_msg void OnSourcePatternTypeChange();
    afx_msg void OnDestPatternTypeChange();
    afx_msg void OnSourcePiecesChange();
    afx_msg void OnDestPiecesChange();
    afx_msg void OnAddPieces();
    afx_msg void OnSubtractPieces();
    afx_msg void OnAddAll();
    afx_msg void OnClearAll();
    afx_msg void OnCopySpecTable();
    afx_msg void OnApply();
    afx_msg void OnQuit();
    DECLARE_MESSAGE_MAP()

    CComboBox m_comboStyleType;
    CComboBox m_comboDestStyle;
    CComboBox m_comboDestSize;
    CComboBox m_comboDestType;
    CListBox m_listDest;
    CComboBox m_comboSourceStyle;
    CComboBox m_comboSourceSize;
    CComboBox m_comboSourceType;
    CListBox m_listSource;

private:
    // The controls and members of one side.
    struct Side {
        CComboBox* pStyles;
        CComboBox* pSizes;
        CComboBox* pTypes;
        CListBox* pPieces;
        CString* pStyle;
        CString* pFolder;
        CString* pSize;
        int* pType;
        std::vector<int>* pSelection;
    };
    Side SourceSide();
    Side DestSide();
    static CString FileSize(const Side& side);

    // A style chosen: its folder, sizes, pattern types and the pieces of the first of them.
    void StyleStep(const Side& side, const CString& strType);
    void FillPieces(const Side& side);
    void PiecesSelected(const Side& side, const Side& other);
    void FillSourceStyles();
    void ClearSource();
    void UpdateButtons();
    // The pieces the user took out of the destination list since it was filled.
    BOOL WasTakenOut(const CString& strName) const;

    // What the destination list showed when it was filled last.
    std::vector<CString> m_destShown;
};
