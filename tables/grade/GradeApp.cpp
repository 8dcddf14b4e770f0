#include "GradeApp.h"

#include "ChildFrm.h"
#include "GradeDoc.h"
#include "GradeView.h"
#include "MainFrm.h"
#include "SizeValues.h"
#include "plaudin.h"
#include "resource.h"

namespace {
CUserProfile g_profile(loginGrade);
const char kVersionText[] = "Grading Table Version 6.50";
} // namespace

CUserProfile& GradeProfile() { return g_profile; }

CString GradeProgramFolder()
{
    CString strPath = AfxGetModuleFileName(nullptr);
    const int nSlash = strPath.ReverseFind('\\');
    return nSlash >= 0 ? strPath.Left(nSlash + 1) : CString();
}

BOOL FindGradeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder)
{
    const CString strIndex = g_profile.m_strPatternFolder + "\\style.set";
    char value[101] = "";
    GetPrivateProfileString(g_profile.m_strStyleType, strStyleName, "", value, sizeof value, strIndex);
    std::string folder;
    if (!StyleFolderFromValue(value, folder)) {
        AfxShowMessageBox(hOwner,
                          CString("The style index ") + strIndex + " names no folder for the style \"" + strStyleName +
                              "\" of the type \"" + g_profile.m_strStyleType + "\".",
                          "Grading", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    strFolder = g_profile.m_strPatternFolder + "\\" + folder.c_str();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CGradeApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

// The steps end the process themselves where they must; what they return tells nothing more.
CGradeApp::CGradeApp()
{
    g_profile.LocateFolders();
    g_profile.ReadLoginUser();
    g_profile.ReadUserRecord();
    g_profile.ReadCurrentStyle();
    g_profile.FindStyleFolder();
}

CGradeApp::~CGradeApp() = default;

BOOL CGradeApp::InitInstance()
{
    // The string table names the prompts of its own commands; the rest are the library's
    // Chinese ones.
    AfxSetStandardTextLanguage(LANG_CHINESE);
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CMultiDocTemplate(IDR_GRADETYPE, RUNTIME_CLASS(CGradeDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CGradeView)));
    CMainFrame* pMainFrame = new CMainFrame;
    if (!pMainFrame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;
    m_pMainWnd = pMainFrame;

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    CString strParameter = m_lpCmdLine != nullptr ? m_lpCmdLine : "";
    strParameter.Trim();
    if (strParameter.GetLength() >= 2 && strParameter[0] == '"' && strParameter[strParameter.GetLength() - 1] == '"')
        strParameter = strParameter.Mid(1, strParameter.GetLength() - 2);
    // Unlike the size program's, any parameter names the style, even one that leaves the
    // type or the name empty.
    if (!strParameter.IsEmpty()) {
        const SizeCommandLine line = SplitSizeCommandLine((LPCTSTR)strParameter);
        m_strCommandType = line.strType.c_str();
        m_strCommandName = line.strName.c_str();
        g_profile.m_strStyleType = m_strCommandType;
        g_profile.m_strStyleName = m_strCommandName;
    }

    pMainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    pMainFrame->UpdateWindow();
    OnFileNew();
    return TRUE;
}

void CGradeApp::OnAppAbout()
{
    // By full path: a bare name would be looked for along the search path.
    const std::wstring path = AfxGbkToWide(GradeProgramFolder() + "Plaudin.dll");
    HMODULE hDll = ::LoadLibraryW(path.c_str());
    if (hDll == nullptr) {
        CDialog dlg(IDD_ABOUTBOX);
        dlg.DoModal();
        return;
    }
    FUNABOUTBOX pfnAbout = reinterpret_cast<FUNABOUTBOX>(reinterpret_cast<void*>(::GetProcAddress(hDll, "FunAboutBox")));
    if (pfnAbout != nullptr)
        pfnAbout(CString(kVersionText));
    ::FreeLibrary(hDll);
}
