#include "DrapeonApp.h"

#include "ColourPicking.h"
#include "ToolPanel.h"

#include "SplashWindow.h"

#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "MainFrm.h"
#include "plaudin.h"
#include "resource.h"

namespace {

const char kRegistryKey[] = "塔沃CAD一体化系统-三维款式设计";
const char kLoginProgramTitle[] = "塔沃服装CAD登陆系统";
const char kVersionText[] = "Drapeon 三维款式设计 Version 1.0";

// The folder of the running program, with its trailing backslash.
CString ProgramFolder()
{
    CString path = AfxGetModuleFileName(nullptr);
    return path.Left(path.ReverseFind('\\') + 1);
}

BOOL SetClassesDefault(const CString& strKey, const CString& strValue)
{
    std::wstring key = AfxGbkToWide(strKey), value = AfxGbkToWide(strValue);
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr, &hKey,
                          nullptr) != ERROR_SUCCESS)
        return FALSE;
    LONG r = ::RegSetValueExW(hKey, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                              (DWORD)((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
    return r == ERROR_SUCCESS;
}

} // namespace

BEGIN_MESSAGE_MAP(CDrapeonApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, OnFilePrintSetup)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
END_MESSAGE_MAP()

CDrapeonApp::CDrapeonApp()
    : m_nScreenWidth(0), m_nScreenHeight(0), m_szTempPath(), m_nSnapshotCounter(0),
      m_pfnChangeDisplaySettings(&::ChangeDisplaySettingsW)
{
    if (!m_profile.LocateFolders() || !m_profile.ReadLoginUser() || !m_profile.ReadUserRecord())
        AfxExitProcess(1);
    lstrcpynA(m_szTempPath, AfxGetTempPath(), sizeof m_szTempPath);
}

CDrapeonApp::~CDrapeonApp() = default;

void CDrapeonApp::CheckDisplay(int nBits, int nWidth, int nHeight)
{
    m_nScreenWidth = nWidth;
    m_nScreenHeight = nHeight;
    if (nBits >= 24 && nWidth == 1024 && nHeight == 768)
        return;
    CString question;
    question.Format("当前的显示器设置为%d位颜色,分辨率%d×%d,\n建议使用24或32位颜色,1024×768以上分辨率.\n否则界面布局不好",
                    nBits, nWidth, nHeight);
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The frame lays itself out for this width when it has no client area yet.
    m_nScreenWidth = 764;
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPelsWidth = 1024;
    mode.dmPelsHeight = 768;
    mode.dmBitsPerPel = 24;
    if (m_pfnChangeDisplaySettings(&mode, CDS_UPDATEREGISTRY) != DISP_CHANGE_BADMODE)
        return;
    mode.dmBitsPerPel = 32;
    if (m_pfnChangeDisplaySettings(&mode, CDS_UPDATEREGISTRY) == DISP_CHANGE_BADMODE)
        AfxMessageBox("修改显示器失败", MB_OK);
}

BOOL CDrapeonApp::RegisterDesignFileType(LPCTSTR lpszProgram, LPCTSTR lpszExtension)
{
    CString program = lpszProgram;
    program = program.Mid(program.ReverseFind('\\') + 1);
    // The full path, quoted with its argument: a bare name starts whichever program of that
    // name the search path finds first, and a path with blanks would split.
    CString path = ProgramFolder() + program;
    CString fileType = CString(lpszExtension) + "file";
    if (!SetClassesDefault(CString(".") + lpszExtension, fileType))
        return FALSE;
    if (!SetClassesDefault(fileType + "\\DefaultIcon", path + ",1"))
        return FALSE;
    return SetClassesDefault(fileType + "\\Shell\\Open\\Command", "\"" + path + "\" \"%1\"");
}

BOOL CDrapeonApp::PreTranslateMessage(MSG* pMsg)
{
    if (CSplashWindow::FilterAppMessage(pMsg))
        return TRUE;
    return CWinApp::PreTranslateMessage(pMsg);
}

namespace {
// Who hears a colour dialog's switch button: the tool panel when it opened the dialog (a light
// colour stays a light colour in the other dialog), else the parameter page, page 4 of the
// frame's tabs; none found, the dialog's parent.
HWND SwitchTargetOf(CWnd* pParent)
{
    CToolPanel* pTools = CToolPanel::Get();
    if (pParent != nullptr && pTools != nullptr && pParent->m_hWnd == pTools->m_hWnd)
        return pParent->m_hWnd;
    CMainFrame* pFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd());
    CWnd* pPage = pFrame != nullptr && pFrame->m_tabCtrl.m_hWnd != nullptr ? pFrame->m_tabCtrl.GetPage(4) : nullptr;
    return pPage != nullptr ? pPage->GetSafeHwnd() : nullptr;
}
} // namespace

BOOL CDrapeonApp::InitInstance()
{
    CSplashWindow::EnableSplash(TRUE);
    HDC hScreen = ::GetDC(nullptr);
    int nBits = ::GetDeviceCaps(hScreen, BITSPIXEL) * ::GetDeviceCaps(hScreen, PLANES);
    int nWidth = ::GetDeviceCaps(hScreen, HORZRES);
    int nHeight = ::GetDeviceCaps(hScreen, VERTRES);
    ::ReleaseDC(nullptr, hScreen);
    CheckDisplay(nBits, nWidth, nHeight);

    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey(kRegistryKey);
    LoadStdProfileSettings(4);
    if (m_nStartPause < 0)
        m_nStartPause = (int)GetProfileInt("Settings", "StartPause", 5000);
    // The colour books lie in the install folder (RUVOVEZ); the tool panel's light colours are
    // chosen in the colour dialog of the picker mode.
    SetColourBookFolder(m_profile.m_strDataRoot);
    CToolPanel::s_pfnPickColour = &RunColourPicker;
    SetColourSwitchTarget(&SwitchTargetOf);

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CDrapeonDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CDrapeonView)));
    RegisterDesignFileType("Drapeon.exe", "s3d");

    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // Printing comes with the print commands; until then such a file is opened.
    if (cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrint || cmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo)
        cmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
    // Commands that make no frame (a shell request) leave nothing to show either.
    if (!ProcessShellCommand(cmdInfo) || m_pMainWnd == nullptr) {
        AfxMessageBox("Can't Open File", MB_OK);
        return FALSE;
    }

    m_pMainWnd->DragAcceptFiles();
    EnableShellOpen();
    RegisterShellFileTypes(TRUE);
    m_pMainWnd->MoveWindow(0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    m_pMainWnd->ShowWindow(SW_SHOWMAXIMIZED);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

int CDrapeonApp::ExitInstance()
{
    CWnd* pLogin = CWnd::FindWindow(nullptr, kLoginProgramTitle);
    if (pLogin != nullptr) {
        HWND hLogin = pLogin->m_hWnd;
        HWND hPopup = ::GetLastActivePopup(hLogin);
        ::SetForegroundWindow(hLogin);
        ::ShowWindow(hLogin, SW_SHOWMAXIMIZED);
        if (::IsIconic(hLogin))
            ::ShowWindow(hLogin, SW_SHOWMAXIMIZED);
        if (hPopup != hLogin)
            ::SetForegroundWindow(hLogin);
    }
    return CWinApp::ExitInstance();
}

void CDrapeonApp::OnFileNew() { CWinApp::OnFileNew(); }

void CDrapeonApp::FilePrintSetup() { OnFilePrintSetup(); }

void CDrapeonApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE, PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE);
    DoPrintDialog(&dialog);
}

void CDrapeonApp::OnAppAbout()
{
    // By full path: the program changes its current folder often, and the search for a bare
    // name could find another Plaudin.dll.
    std::wstring path = AfxGbkToWide(ProgramFolder() + "Plaudin.dll");
    HMODULE hDll = ::LoadLibraryW(path.c_str());
    if (hDll == nullptr) {
        AfxMessageBox("未找到Plaudin.dll文件.无法显示About窗口!", MB_OK | MB_ICONERROR);
        return;
    }
    FUNABOUTBOX pfnAbout = reinterpret_cast<FUNABOUTBOX>(reinterpret_cast<void*>(::GetProcAddress(hDll, "FunAboutBox")));
    if (pfnAbout != nullptr)
        pfnAbout(CString(kVersionText));
    ::FreeLibrary(hDll);
}
