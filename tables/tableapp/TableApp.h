// What the application objects of the table programs share: the start-up record filled while
// the object is constructed, the main frame's start, the command line's parameter and the
// About command.
#pragma once
#include "UserProfile.h"
#include "fw.h"

class CTableApp : public CWinApp {
public:
    ~CTableApp() override;

    // From the command line "type,name,"; empty when absent.
    CString m_strCommandType;
    CString m_strCommandName;

protected:
    // The record is the program's own, built before the application object.
    CTableApp(CUserProfile& profile, UINT nAboutBoxId, LPCTSTR lpszVersionText);

    // Registers the table's template and loads the main frame from nFrameId; FALSE when the
    // frame could not be made.
    BOOL StartFrame(CDocTemplate* pTemplate, CFrameWnd* pFrame, UINT nFrameId);
    // The command line's parameter, trimmed and without enclosing quotes.
    CString CommandParameter() const;
    // Shows the frame maximised and opens the table.
    void ShowFrame();

    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nAboutBoxId;
    CString m_strVersionText;
};

// The folder of a style of the profile's type, from the style index in the pattern folder.
// FALSE, after telling the user in a box of this caption, when the index names no plain folder
// for it: no path is then built in the pattern folder itself.
BOOL FindTableStyleFolder(HWND hOwner, const CUserProfile& profile, const CString& strStyleName, LPCTSTR lpszCaption,
                          CString& strFolder);
// The folder of the running program, with a trailing backslash.
CString TableProgramFolder();
