// Dialog 171 "Export Marker" packs the marker selected in the tree into "<target>.Zip"; dialog
// 172 "Import Marker" brings a marker from such an archive, or from a folder of marker sheets,
// into the style type selected in the tree under a new name and a new marker folder number.
#pragma once
#include "fw.h"

class CMainFrame;
struct CTransferBox;

class CExportMarkerDlg : public CDialog {
public:
    explicit CExportMarkerDlg(CMainFrame* pFrame);

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnBrowse();
    DECLARE_MESSAGE_MAP()

    // The selected marker node and its type node; FALSE unless a marker is selected.
    BOOL SelectedMarker(HTREEITEM& hMarker, HTREEITEM& hType) const;
    CMainFrame* m_pFrame;
};

class CImportMarkerDlg : public CDialog {
public:
    explicit CImportMarkerDlg(CMainFrame* pFrame);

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
    void Refuse(const CTransferBox& box);
    CMainFrame* m_pFrame;
    CComboBox m_comboNames;
};
