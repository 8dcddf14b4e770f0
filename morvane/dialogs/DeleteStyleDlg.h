// Dialog 115 "Delete Style": lists the styles of one type. "Confirm Exit" deletes the style
// in the "Deleted Style" field; styles marked with "Delete" are deleted, after a question,
// when another type is chosen. A deletion removes the style's folder, its index key and its
// entries in the contracts and the creation log; "Sum" stays, so no number comes twice.
// The main frame owns one for its whole life.
#pragma once
#include "fw.h"

#include <vector>

class CDeleteStyleDlg : public CDialog {
public:
    explicit CDeleteStyleDlg(CWnd* pParent = nullptr);

    // The style's folder by the index: empty unless its entry names a plain folder number.
    static CString FolderOfStyle(LPCTSTR lpszStyle, LPCTSTR lpszType);
    // Removes the folder with everything in it, following no link; what cannot go stays.
    static void RemoveFolder(LPCTSTR lpszFolder);
    // The deletion steps: folder, index key, contract entries and their log entries.
    static void DeleteStyleFiles(LPCTSTR lpszStyle, LPCTSTR lpszType);

    struct Mark {
        CString strStyle;
        CString strType; // the type it was marked under
    };

    CString m_strDeletedStyle; // bound to the "Deleted Style" field
    CString m_strStyleAmount;
    int m_nMarked;
    CString m_strTreeStyle; // the style selected in the tree at the opening
    CString m_strType;      // the type whose styles are listed
    std::vector<Mark> m_marks;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // "Confirm Exit".
    void OnOK() override;

    afx_msg void OnSelectStyle();
    afx_msg void OnDelete();
    afx_msg void OnTypeChange();
    DECLARE_MESSAGE_MAP()

    CComboBox m_comboTypes;
    CListBox m_listStyles;

private:
    void ListStyles();
    // Deletes the style with its files, removes its node from the tree and, when it is the
    // current style, empties the current style of the start-up record.
    void DeleteStyle(const CString& strStyle, const CString& strType);
};
