#include "GradeApp.h"

#include "ChildFrm.h"
#include "GradeDoc.h"
#include "GradeView.h"
#include "MainFrm.h"
#include "SizeValues.h"
#include "resource.h"

namespace {
CUserProfile g_profile(loginGrade);
const char kVersionText[] = "Grading Table Version 6.50";
} // namespace

CUserProfile& GradeProfile() { return g_profile; }

CString GradeProgramFolder() { return TableProgramFolder(); }

BOOL FindGradeStyleFolder(HWND hOwner, const CString& strStyleName, CString& strFolder)
{
    return FindTableStyleFolder(hOwner, g_profile, strStyleName, "Grading", strFolder);
}

CGradeApp::CGradeApp() : CTableApp(g_profile, IDD_ABOUTBOX, kVersionText) {}

CGradeApp::~CGradeApp() = default;

BOOL CGradeApp::InitInstance()
{
    // The string table names the prompts of its own commands; the rest are the library's
    // Chinese ones.
    AfxSetStandardTextLanguage(LANG_CHINESE);
    if (!StartFrame(new CMultiDocTemplate(IDR_GRADETYPE, RUNTIME_CLASS(CGradeDoc), RUNTIME_CLASS(CChildFrame),
                                          RUNTIME_CLASS(CGradeView)),
                    new CMainFrame, IDR_MAINFRAME))
        return FALSE;
    // Unlike the size program's, any parameter names the style, even one that leaves the
    // type or the name empty.
    const CString strParameter = CommandParameter();
    if (!strParameter.IsEmpty()) {
        const SizeCommandLine line = SplitSizeCommandLine((LPCTSTR)strParameter);
        m_strCommandType = line.strType.c_str();
        m_strCommandName = line.strName.c_str();
        g_profile.m_strStyleType = m_strCommandType;
        g_profile.m_strStyleName = m_strCommandName;
    }
    ShowFrame();
    return TRUE;
}
