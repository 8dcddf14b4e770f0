#include "SizeApp.h"

#include "ChildFrm.h"
#include "MainFrm.h"
#include "SizeDoc.h"
#include "SizeValues.h"
#include "SizeView.h"
#include "resource.h"

namespace {
CUserProfile g_profile(loginSize);
const char kVersionText[] = "SIZE TABLE Version 6.50";
} // namespace

CUserProfile& SizeProfile() { return g_profile; }

CSizeApp* SizeApp() { return static_cast<CSizeApp*>(AfxGetApp()); }

CString SizeProgramFolder() { return TableProgramFolder(); }

BOOL FindSizeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder)
{
    return FindTableStyleFolder(hOwner, g_profile, strStyleName, "SIZE", strFolder);
}

CSizeApp::CSizeApp() : CTableApp(g_profile, IDD_ABOUTBOX, kVersionText) {}

CSizeApp::~CSizeApp() = default;

BOOL CSizeApp::InitInstance()
{
    if (!StartFrame(new CMultiDocTemplate(IDR_SIZETYPE, RUNTIME_CLASS(CSizeDoc), RUNTIME_CLASS(CChildFrame),
                                          RUNTIME_CLASS(CSizeView)),
                    new CMainFrame, IDR_MAINFRAME))
        return FALSE;
    const SizeCommandLine line = SplitSizeCommandLine((LPCTSTR)CommandParameter());
    m_strCommandType = line.strType.c_str();
    m_strCommandName = line.strName.c_str();
    ShowFrame();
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
