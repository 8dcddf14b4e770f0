// size.exe's application object: the start-up record filled while it is constructed, the
// style named on the command line, the About command and the loader of text lists.
#pragma once
#include "UserProfile.h"
#include "fw.h"

class CSizeApp : public CWinApp {
public:
    CSizeApp();
    ~CSizeApp() override;

    BOOL InitInstance() override;
    // Counts the lines of a text list before its "*" and adds every line to the list box,
    // or to the combo box without one. A missing file is asked for again until Cancel.
    int LoadTextList(const CString& strPath, CListBox* pList, CComboBox* pCombo);

    // From the command line "type,name,"; empty when absent.
    CString m_strCommandType;
    CString m_strCommandName;

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()
};

// The start-up record of the program, built before the application object.
CUserProfile& SizeProfile();
CSizeApp* SizeApp();
// The folder of a style of the current type, from the style index in the pattern folder.
// FALSE, after telling the user, when the index names no plain folder for it: no path is
// then built in the pattern folder itself.
BOOL FindSizeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder);
// The folder of the running program, with a trailing backslash.
CString SizeProgramFolder();
