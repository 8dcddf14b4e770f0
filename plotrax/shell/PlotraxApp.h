// Plotrax's application object. Its constructor fills the start-up record, showing the
// boxes of the start-up steps in the language the settings name and ending the process
// with exit code 1 where a step says so; InitInstance takes the style to work on from the
// settings file and makes the main frame.
#pragma once
#include "fw.h"
#include "UserProfile.h"

class CPlotraxApp : public CWinApp {
public:
    CPlotraxApp();
    ~CPlotraxApp() override;

    BOOL InitInstance() override;

    // Starts another copy of the program from its own path; the language switch does.
    virtual void StartNewCopy(const CString& strPath);
    // Takes the style type and name from the COMMAND key of the settings file into
    // g_strStyleType and g_strStyleName; a field that is not there is empty.
    void ReadStyleCommand();

    CUserProfile m_profile{loginPlotting};

protected:
    afx_msg void OnAppAbout();
    afx_msg void OnFilePrintSetup();
    DECLARE_MESSAGE_MAP()
};

// The style whose pieces the program loads and whose type and name head the printed pages.
extern CString g_strStyleType;
extern CString g_strStyleName;

// The running program's application object.
CPlotraxApp* PlotraxApp();
// plotrax.ini in the data root.
CString PlotraxSettingsFile();
