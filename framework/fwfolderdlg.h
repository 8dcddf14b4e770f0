// The shell's folder browser as a common dialog. Include this header where it is used: it
// brings the shell's own headers along.
#pragma once
#include "fwcommdlg.h"

#include <shlobj.h>

// The shell's folder browser. m_bi is the 8-bit structure: lpszTitle and the display-name
// buffer (pszDisplayName, MAX_PATH bytes, the object's own unless the program gives one) are
// GBK. The program's callback (m_bi.lpfn) hears the browser's messages; the 8-bit messages it
// sends (BFFM_SETSELECTIONA with a path, BFFM_SETSTATUSTEXTA) carry GBK, and
// BFFM_VALIDATEFAILEDA hands it GBK text. Under the test seam the hook chooses with
// SetTestAnswer and ends with EndDialog(IDOK), or cancels.
class CFolderBrowseDialog : public CCommonDialog {
    DECLARE_DYNAMIC(CFolderBrowseDialog)
public:
    explicit CFolderBrowseDialog(LPCTSTR lpszTitle = nullptr, UINT nFlags = BIF_RETURNONLYFSDIRS,
                                 CWnd* pParentWnd = nullptr);
    ~CFolderBrowseDialog() override; // frees the chosen item list
    // IDOK when an item was chosen.
    INT_PTR DoModal() override;
    // The chosen item (the object's, freed with it), or null.
    LPITEMIDLIST GetIDList() const { return m_pidl; }
    // The chosen item's folder; empty when it has no file-system path (the printers).
    CString GetFolderPath() const;
    CString GetDisplayName() const { return CString(m_bi.pszDisplayName); }
    int GetImageIndex() const { return m_bi.iImage; }

    // Test seam: the answer is the item at a path, or a special folder (CSIDL_PRINTERS ...).
    BOOL SetTestAnswer(LPCTSTR lpszPath);
    BOOL SetTestAnswer(int nFolder);

    BROWSEINFO m_bi;

private:
    static int CALLBACK Callback(HWND hWnd, UINT nMsg, LPARAM lParam, LPARAM lpData);
    void TakeAnswer(LPITEMIDLIST pidl);
    LPITEMIDLIST m_pidl;
    LPITEMIDLIST m_pidlTest;
    CString m_strTitle;
    TCHAR m_szDisplayName[MAX_PATH];
};
