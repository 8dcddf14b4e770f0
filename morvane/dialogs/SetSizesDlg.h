// Dialog 138 "Set Sizes": edits the user's lists of size names in size.set. The list shown is
// saved whenever an edited name box loses the focus; OK remembers the chosen list for the
// rest of the run. The main frame owns one for its whole life.
#pragma once
#include "core/SizeList.h"
#include "fw.h"

class CSetSizesDlg : public CDialog {
public:
    explicit CSetSizesDlg(CWnd* pParent = nullptr);

    // The box of name k (from 0).
    static UINT NameBoxId(int nName);

    // The list number last confirmed with OK, "1" to "253"; empty until the first OK.
    CString m_strListNo;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg void OnSelectList();
    afx_msg void OnNameChange(UINT nID);
    afx_msg void OnNameKillFocus(UINT nID);
    DECLARE_MESSAGE_MAP()

    CComboBox m_comboListNo;
    CString m_strBoxes[kSizeListNames]; // bound to the name boxes
    CString m_strNames[kSizeListNames]; // the names of the loaded list, as typed
    int m_nListIndex;
    BOOL m_bModified;

private:
    // Reads list nIndex into the shared record (asking to make size.set when it is missing)
    // and shows its names.
    void LoadList(int nIndex);
    void SaveList();
    void ShowNames();
    BOOL m_bShowing; // the boxes are being filled: that changes no name
};
