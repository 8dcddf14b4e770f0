// grade.exe's application object: the start-up record filled while it is constructed, the
// style named on the command line, and the About command.
#pragma once
#include "UserProfile.h"
#include "fw.h"

class CGradeApp : public CWinApp {
public:
    CGradeApp();
    ~CGradeApp() override;

    BOOL InitInstance() override;

    // From the command line "type,name,"; they replace the start-up record's style whenever
    // the parameter is not empty.
    CString m_strCommandType;
    CString m_strCommandName;

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()
};

// The start-up record of the program, built before the application object.
CUserProfile& GradeProfile();
// The folder of a style of the current type, from the style index in the pattern folder.
// FALSE, after telling the user, when the index names no plain folder for it: no path is
// then built in the pattern folder itself.
BOOL FindGradeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder);
// The folder of the running program, with a trailing backslash.
CString GradeProgramFolder();
