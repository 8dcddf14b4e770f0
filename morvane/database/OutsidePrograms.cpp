#include "OutsidePrograms.h"

#include "app/MorvaneState.h"
#include "core/SizeProgram.h"

#include <shellapi.h>
#include <string>

namespace {

// The shell's own error boxes stay away: a missing program is not reported.
void ShellOpen(const CString& strFile, const CString& strParameters, LPCTSTR lpszFolder)
{
    std::wstring file = AfxGbkToWide(strFile);
    std::wstring parameters = AfxGbkToWide(strParameters);
    std::wstring folder = lpszFolder != nullptr ? AfxGbkToWide(lpszFolder) : std::wstring();
    SHELLEXECUTEINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"open";
    info.lpFile = file.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = lpszFolder != nullptr ? folder.c_str() : nullptr;
    info.nShow = SW_SHOWNORMAL;
    ShellExecuteExW(&info);
}

} // namespace

void StartSizeProgram(CWnd* pOwner, LPCTSTR lpszStyleType, LPCTSTR lpszStyleName)
{
    std::string parameter;
    if (!SizeProgramParameter(lpszStyleType, lpszStyleName, parameter)) {
        AfxShowMessageBox(pOwner->GetSafeHwnd(),
                          "The style type or name holds a comma or a quote, the size program can't open it!",
                          "Warning", MB_OK | MB_ICONWARNING);
        return;
    }
    std::string program = SizeProgramPath((LPCTSTR)MorvaneProfile().m_strDataRoot);
    if (!program.empty())
        ShellOpen(program.c_str(), parameter.c_str(), nullptr);
}

void OpenInNotepad(LPCTSTR lpszPath, LPCTSTR lpszFolder)
{
    ShellOpen(AfxGetWindowsDirectory() + "\\notepad.exe", CString("\"") + lpszPath + "\"", lpszFolder);
}
