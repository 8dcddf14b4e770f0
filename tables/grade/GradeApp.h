// grade.exe's application object: the style named on the command line, beside what the table
// programs share.
#pragma once
#include "TableApp.h"

class CGradeApp : public CTableApp {
public:
    CGradeApp();
    ~CGradeApp() override;

    // The command line's "type,name," replaces the start-up record's style whenever the
    // parameter is not empty.
    BOOL InitInstance() override;
};

// The start-up record of the program, built before the application object.
CUserProfile& GradeProfile();
// FindTableStyleFolder on the program's record, told in its own caption.
BOOL FindGradeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder);
// The folder of the running program, with a trailing backslash.
CString GradeProgramFolder();
