// Dialog 147 "Export Data" packs the style selected in the tree into "<target>.Zip"; dialog 176
// "Import Style" brings a style from such an archive, or from a plain style folder, into the
// style type selected in the tree under a new name and a new folder number.
#pragma once
#include "fw.h"

class CMainFrame;

class CExportStyleDlg : public CDialog {
public:
    explicit CExportStyleDlg(CMainFrame* pFrame);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

    // The selected style node and its type node; FALSE unless a style is selected.
    BOOL SelectedStyle(HTREEITEM& hStyle, HTREEITEM& hType) const;
    CMainFrame* m_pFrame;
};

class CImportStyleDlg : public CDialog {
public:
    explicit CImportStyleDlg(CMainFrame* pFrame);

    CString m_strSource;
    CString m_strType;
    CString m_strName;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();
    afx_msg void OnBrowseZip();
    DECLARE_MESSAGE_MAP()

    // A refusal: the box, and the dialog stays with its entries.
    void Refuse(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType);
    CMainFrame* m_pFrame;
    CComboBox m_comboNames;
};

// "Browse" and "Browse Compressed File" of the import dialogs: the folder chooser, opening in the
// folder the source edit names, or the file-open dialog for archives; the choice becomes the
// edit's text.
void BrowseImportFolder(CDialog* pDlg, int nSourceID);
void BrowseImportArchive(CDialog* pDlg, int nSourceID);
