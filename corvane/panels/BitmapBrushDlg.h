// The Bitmap Brush dialog (275): the brush files of the design folder's brush folder, the
// preview of the chosen one, a new brush made from the picture on the clipboard, and Delete.
// The caller sets m_strPath, runs it and takes m_strPath after OK (empty for none).
#pragma once
#include "fw.h"

// Until the library browsers' picture preview is there, the dialog shows its file itself:
// the picture scaled to fit the static, nothing for a file that cannot be read.
class CBrushFilePreview : public CStatic {
public:
    void SetFile(LPCTSTR lpszPath);
    CString m_strFile;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CBitmapBrushDlg : public CDialog {
public:
    explicit CBitmapBrushDlg(CWnd* pParent = nullptr);

    // The file of a brush name: the design folder, "\brush\", the name and ".brs".
    static CString BrushPath(const CString& strName);
    static CString BrushFolder();
    // Names a file can carry: not empty, none of \ / : * ? " < > |, not "." or "..", not
    // ending in a dot or a blank.
    static BOOL IsValidBrushName(const CString& strName);
    void FillList();

    CString m_strPath;
    CBrushFilePreview m_wndPreview;
    CComboBox m_wndList;
    CButton m_btnFromClipboard;
    int m_nCount;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    afx_msg void OnCreateFromClipboard();
    afx_msg void OnPaint();
    afx_msg void OnSelChange();
    afx_msg void OnDblClkList();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    CString SelectedName() const;
};
