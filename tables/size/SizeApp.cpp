#include "SizeApp.h"

#include "ChildFrm.h"
#include "MainFrm.h"
#include "SizeDoc.h"
#include "SizeValues.h"
#include "SizeView.h"
#include "plaudin.h"
#include "resource.h"

namespace {
CUserProfile g_profile(loginSize);
const char kVersionText[] = "SIZE TABLE Version 6.50";
} // namespace

CUserProfile& SizeProfile() { return g_profile; }

CSizeApp* SizeApp() { return static_cast<CSizeApp*>(AfxGetApp()); }

CString SizeProgramFolder()
{
    CString strPath = AfxGetModuleFileName(nullptr);
    const int nSlash = strPath.ReverseFind('\\');
    return nSlash >= 0 ? strPath.Left(nSlash + 1) : CString();
}

BOOL FindSizeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder)
{
    const CString strIndex = g_profile.m_strPatternFolder + "\\style.set";
    char value[101] = "";
    GetPrivateProfileString(g_profile.m_strStyleType, strStyleName, "", value, sizeof value, strIndex);
    std::string folder;
    if (!StyleFolderFromValue(value, folder)) {
        AfxShowMessageBox(hOwner,
                          CString("The style index ") + strIndex + " names no folder for the style \"" + strStyleName +
                              "\" of the type \"" + g_profile.m_strStyleType + "\".",
                          "SIZE", MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    strFolder = g_profile.m_strPatternFolder + "\\" + folder.c_str();
    return TRUE;
}

BEGIN_MESSAGE_MAP(CSizeApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

// The steps end the process themselves where they must; what they return tells nothing more.
CSizeApp::CSizeApp()
{
    g_profile.LocateFolders();
    g_profile.ReadLoginUser();
    g_profile.ReadUserRecord();
    g_profile.ReadCurrentStyle();
    g_profile.FindStyleFolder();
}

CSizeApp::~CSizeApp() = default;

BOOL CSizeApp::InitInstance()
{
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Local AppWizard-Generated Applications");
    LoadStdProfileSettings(4);
    AddDocTemplate(new CMultiDocTemplate(IDR_SIZETYPE, RUNTIME_CLASS(CSizeDoc), RUNTIME_CLASS(CChildFrame),
                                         RUNTIME_CLASS(CSizeView)));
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
    const SizeCommandLine line = SplitSizeCommandLine((LPCTSTR)strParameter);
    m_strCommandType = line.strType.c_str();
    m_strCommandName = line.strName.c_str();

    pMainFrame->ShowWindow(SW_SHOWMAXIMIZED);
    pMainFrame->UpdateWindow();
    OnFileNew();
    return TRUE;
}

int CSizeApp::LoadTextList(const CString& strPath, CListBox* pList, CComboBox* pCombo)
{
    while (!AfxFileExists(strPath)) {
        if (AfxMessageBox(strPath + " 找不到!", MB_RETRYCANCEL | MB_ICONWARNING) != IDRETRY)
            return 0;
    }
    std::string bytes;
    try {
        CFile file(strPath, CFile::modeRead | CFile::shareDenyNone);
        const ULONGLONG nLength = file.GetLength();
        bytes.resize((size_t)nLength);
        if (!bytes.empty())
            bytes.resize(file.Read(&bytes[0], (UINT)bytes.size()));
    } catch (CFileException* e) {
        e->ReportError();
        e->Delete();
        return 0;
    }
    const TextListLines list = ParseTextList(bytes);
    for (const std::string& line : list.lines) {
        if (pList != nullptr)
            pList->AddString(line.c_str());
        else if (pCombo != nullptr)
            pCombo->AddString(line.c_str());
    }
    if (pList != nullptr && pList->GetCount() == 0)
        pList->SetWindowText("无");
    else if (pList == nullptr && pCombo != nullptr && pCombo->GetCount() == 0)
        pCombo->SetWindowText("无");
    return list.nCounted;
}

void CSizeApp::OnAppAbout()
{
    // By full path: a bare name would be looked for along the search path.
    const std::wstring path = AfxGbkToWide(SizeProgramFolder() + "Plaudin.dll");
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
