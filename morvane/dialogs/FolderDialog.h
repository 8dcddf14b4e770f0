// The folder chooser of the import and export dialogs: the file-open dialog turned into one.
// Its list shows only folders (the filter ".*"); a list box beside it shows the plain files of
// the folder on view, a history combo box holds the folders visited during the program's run,
// and "Confirm" takes the folder on view. A file is never chosen.
#pragma once
#include "fw.h"

// The folders of the history combo box, kept for the program's run (not saved).
extern CStringArray g_folderHistory;
// The initial file name of the next chooser; the chooser opens in its folder.
extern CString g_folderDialogFileName;

// The controls the chooser adds to the file dialog.
enum {
    IDC_FOLDER_FILES = 1432,   // the plain files of the folder on view
    IDC_FOLDER_SHOW = 1433,    // "Show the file", never visible
    IDC_FOLDER_CONFIRM = 1434, // "Confirm"
    IDC_FOLDER_HISTORY = 1435, // the folders visited
};

class CFolderDialog : public CFileDialog {
    DECLARE_DYNAMIC(CFolderDialog)
public:
    // The title argument is not used: the window reads "Select file".
    explicit CFolderDialog(LPCTSTR lpszTitle = nullptr);
    ~CFolderDialog() override;

    // The folder on view when "Confirm" was pressed.
    CString GetFolder() const { return m_strFolder; }

protected:
    BOOL OnInitDialog() override;
    void OnFolderChange() override;
    BOOL OnFileNameOK() override;

    // The explorer dialog's window procedure while the chooser is open.
    static LRESULT CALLBACK HookWindowProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    LRESULT OnExplorerMessage(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam);
    void OnHistoryPick();
    void ToggleFileList();
    void OnConfirm();
    // Shows a folder (or refreshes with ".*") as if its name were typed and OK pressed.
    void NavigateTo(LPCTSTR lpszText);
    // A refusal's only sign; tests hear it here.
    virtual void Beep(UINT nType);

    HWND Explorer() const;
    HWND NameControl() const; // the name box: edt1, or the newer dialogs' combo box cmb13
    CString CurrentFolder() const;
    void FillFileList(const CString& strFolder);
    void AddToHistory(const CString& strFolder);

    CString m_strTitle;
    CString m_strFolder;
    CListBox m_listFiles;
    CFont m_font;
    CButton m_checkShowFiles;
    CButton m_buttonConfirm;
    CComboBox m_comboHistory;
    WNDPROC m_pfnPreviousProc;
    HWND m_hHooked;
};
