#include "MorvaneApp.h"

#include "MorvaneDoc.h"
#include "StartupChecks.h"
#include "frame/MainFrm.h"
#include "res/resource.h"
#include "tree/LeftView.h"

CMorvaneApp theApp;
CString g_strRuvovez;

CUserProfile& MorvaneProfile() { return theApp.m_profile; }
CStyleArchiver& MorvaneArchiver() { return theApp.m_archiver; }
int MorvaneDriverFile() { return theApp.m_nDriverFile; }

BEGIN_MESSAGE_MAP(CMorvaneApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CMorvaneApp::CMorvaneApp() : m_nDriverFile(0)
{
    // Each step that cannot go on shows its message and ends the process itself.
    m_profile.LocateFolders();
    m_profile.ReadLoginUser();
    m_profile.ReadUserRecord();
    m_profile.ReadCurrentStyle();
    m_profile.FindStyleFolder();
}

CMorvaneApp::~CMorvaneApp() {}

BOOL CMorvaneApp::InitInstance()
{
    if (!ClaimSingleInstance())
        return FALSE;
    m_archiver.m_nTypeChoice = 0;
    AfxGetEnvironmentVariable("RUVOVEZ", g_strRuvovez);
    if (!CheckInstallFolder(m_nDriverFile))
        return FALSE;

    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CMorvaneDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CLeftView)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CMorvaneApp::OnAppAbout()
{
    CDialog about(IDD_ABOUTBOX);
    about.DoModal();
}
