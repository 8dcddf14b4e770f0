#include "TableApp.h"

#include "SizeValues.h"
#include "plaudin.h"

CString TableProgramFolder()
{
    CString strPath = AfxGetModuleFileName(nullptr);
    const int nSlash = strPath.ReverseFind('\\');
    return nSlash >= 0 ? strPath.Left(nSlash + 1) : CString();
}

BOOL FindTableStyleFolder(HWND hOwner, const CUserProfile& profile, const CString& strStyleName, LPCTSTR lpszCaption,
                          CString& strFolder)
{
    const CString strIndex = profile.m_strPatternFolder + "\\style.set";
    char value[101] = "";
    GetPrivateProfileString(profile.m_strStyleType, strStyleName, "", value, sizeof value, strIndex);
    std::string folder;
    if (!StyleFolderFromValue(value, folder)) {
        AfxShowMessageBox(hOwner,
                          CString("The style index ") + strIndex + " names no folder for the style \"" + strStyleName +
                              "\" of the type \"" + profile.m_strStyleType + "\".",
                          lpszCaption, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    strFolder = profile.m_strPatternFolder + "\\" + folder.c_str();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CTableApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

// The steps end the process themselves where they must; what they return tells nothing more.
CTableApp::CTableApp(CUserProfile& profile, UINT nAboutBoxId, LPCTSTR lpszVersionText)
    : m_nAboutBoxId(nAboutBoxId), m_strVersionText(lpszVersionText)
{
    profile.LocateFolders();
    profile.ReadLoginUser();
    profile.ReadUserRecord();
    profile.ReadCurrentStyle();
    profile.FindStyleFolder();
}

CTableApp::~CTableApp() = default;

BOOL CTableApp::StartFrame(CDocTemplate* pTemplate, CFrameWnd* pFrame, UINT nFrameId)
{
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(pTemplate);
    if (!pFrame->LoadFrame(nFrameId, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = pFrame;
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    return TRUE;
}

CString CTableApp::CommandParameter() const
{
    CString strParameter = m_lpCmdLine != nullptr ? m_lpCmdLine : "";
    strParameter.Trim();
    if (strParameter.GetLength() >= 2 && strParameter[0] == '"' && strParameter[strParameter.GetLength() - 1] == '"')
        strParameter = strParameter.Mid(1, strParameter.GetLength() - 2);
    return strParameter;
}

void CTableApp::ShowFrame()
{
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    OnFileNew();
}

void CTableApp::OnAppAbout()
{
    // By full path: a bare name would be looked for along the search path.
    const std::wstring path = AfxGbkToWide(TableProgramFolder() + "Plaudin.dll");
    HMODULE hDll = ::LoadLibraryW(path.c_str());
    if (hDll == nullptr) {
        CDialog dlg(m_nAboutBoxId);
        dlg.DoModal();
        return;
    }
    FUNABOUTBOX pfnAbout = reinterpret_cast<FUNABOUTBOX>(reinterpret_cast<void*>(::GetProcAddress(hDll, "FunAboutBox")));
    if (pfnAbout != nullptr)
        pfnAbout(m_strVersionText);
    ::FreeLibrary(hDll);
}
