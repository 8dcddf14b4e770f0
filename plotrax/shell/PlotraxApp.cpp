#include "PlotraxApp.h"

#include "AboutDlg.h"
#include "Language.h"
#include "MainFrm.h"
#include "PlotraxDoc.h"
#include "PlotraxView.h"
#include "StyleCommand.h"
#include "resource.h"

CString g_strStyleType;
CString g_strStyleName;

BEGIN_MESSAGE_MAP(CPlotraxApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
END_MESSAGE_MAP()

CPlotraxApp* PlotraxApp() { return static_cast<CPlotraxApp*>(AfxGetApp()); }

CString PlotraxSettingsFile()
{
    CPlotraxApp* pApp = PlotraxApp();
    return (pApp != nullptr ? pApp->m_profile.m_strDataRoot : CString()) + "\\plotrax.ini";
}

// The steps end the process themselves where they must; what they return tells nothing more.
CPlotraxApp::CPlotraxApp()
{
    m_profile.LocateFolders();
    m_profile.ReadLoginUser();
    m_profile.ReadUserRecord();
    m_profile.ReadCurrentStyle();
    m_profile.FindStyleFolder();
}

CPlotraxApp::~CPlotraxApp() = default;

void CPlotraxApp::ReadStyleCommand()
{
    char value[100] = "";
    GetPrivateProfileString("PRINT", "COMMAND", "", value, sizeof value, PlotraxSettingsFile());
    StyleCommand command = SplitStyleCommand(value);
    g_strStyleType = command.strType.c_str();
    g_strStyleName = command.strName.c_str();
}

BOOL CPlotraxApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    // The class library's own texts ("Ready" and the rest) in the language of the settings;
    // a switch of language starts a new copy, which chooses again.
    AfxSetStandardTextLanguage(IsEnglishSetting() ? LANG_ENGLISH : LANG_CHINESE);
    LoadStdProfileSettings(4);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CPlotraxDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CPlotraxView)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // The output bar lists the style's patterns and sizes while the frame is made.
    ReadStyleCommand();
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    OnFileNew();
    return TRUE;
}

void CPlotraxApp::StartNewCopy(const CString& strPath)
{
    ::ShellExecuteW(nullptr, L"open", AfxGbkToWide(strPath).c_str(), L"", L"", SW_SHOWMAXIMIZED);
}

void CPlotraxApp::OnAppAbout()
{
    CPlotraxAboutDlg dlg;
    dlg.DoModal();
}

void CPlotraxApp::OnFilePrintSetup()
{
    CFrameWnd* pFrame = static_cast<CFrameWnd*>(m_pMainWnd);
    CPlotraxView* pView = pFrame != nullptr ? DYNAMIC_DOWNCAST(CPlotraxView, pFrame->GetActiveView()) : nullptr;
    if (pView == nullptr)
        return;
    if (pView->m_nOutputMode == outputPlot) {
        AfxShowMessageBox(pFrame->GetSafeHwnd(),
                          LanguageText("Can't Set Plotter Under Plot Model", "绘图模式下不能够设置打印机"),
                          LanguageText("Warnning", "警告"), MB_ICONERROR);
        return;
    }
    CWinApp::OnFilePrintSetup();
    CDC dc;
    if (!CreatePrinterDC(dc))
        return;
    pView->SetPrinterPage(dc);
    pView->Invalidate();
}
