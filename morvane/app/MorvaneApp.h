// The management program's application object. While it is constructed, before any window
// exists, it fills its start-up record; a step that fails ends the process with its message.
#pragma once
#include "MorvaneState.h"

class CMorvaneApp : public CWinApp {
public:
    CMorvaneApp();
    ~CMorvaneApp() override;

    BOOL InitInstance() override;

    int m_nDriverFile; // 1 when Driver.dat named a data drive at initialisation
    CUserProfile m_profile;
    CStyleArchiver m_archiver;

protected:
    afx_msg void OnAppAbout();
    DECLARE_MESSAGE_MAP()
};

// The value of RUVOVEZ at initialisation, for the import and export of styles.
extern CString g_strRuvovez;
