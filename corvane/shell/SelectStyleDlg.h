// The name-based browser of a library (dialog 159). In open mode OK opens the chosen item as
// a style document; in save mode it names the item to save to (m_strPath, m_strName) and
// serves as the Save As dialog. Button 3 asks the caller to show the thumbnails instead.
#pragma once
#include "ImagePreview.h"

class CSelectStyleDlg : public CDialog {
public:
    explicit CSelectStyleDlg(CWnd* pParent = nullptr);

    int m_nKind;
    int m_nItem;
    int m_nCategory;
    BOOL m_bSaveMode;
    CString m_strName;
    CString m_strPath;
    CComboBox m_wndCategory;
    CComboBox m_wndName;
    CImagePreview m_wndPreview;
    // Open mode only names the chosen item (m_strPath) instead of opening it.
    BOOL m_bChooseOnly = FALSE;
    // Set when button 3 closed the dialog.
    BOOL m_bSwitchToThumbnails;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnCategoryChange();
    afx_msg void OnNameChange();
    afx_msg void OnNameDblClk();
    afx_msg void OnNamePrev();
    afx_msg void OnNameNext();
    afx_msg void OnDeleteItem();
    afx_msg void OnThumbnails();
    DECLARE_MESSAGE_MAP()

private:
    CString CategoryFolder() const;
    void FillNames();
    void TakeSelection();
    void OnSaveOK();
};
