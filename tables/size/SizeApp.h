// size.exe's application object: the style named on the command line and the loader of
// text lists, beside what the table programs share.
#pragma once
#include "TableApp.h"

class CSizeApp : public CTableApp {
public:
    CSizeApp();
    ~CSizeApp() override;

    BOOL InitInstance() override;
    // Counts the lines of a text list before its "*" and adds every line to the list box,
    // or to the combo box without one. A missing file is asked for again until Cancel.
    int LoadTextList(const CString& strPath, CListBox* pList, CComboBox* pCombo);
};

// The start-up record of the program, built before the application object.
CUserProfile& SizeProfile();
CSizeApp* SizeApp();
// FindTableStyleFolder on the program's record, told in its own caption.
BOOL FindSizeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder);
// The folder of the running program, with a trailing backslash.
CString SizeProgramFolder();
