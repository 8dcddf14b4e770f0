// Inside the library: the utilities' work behind their access-key checks, where the text
// exports and the tests reach it.
#pragma once
#include "fw.h"

// Folder of the library's own file, with a trailing backslash; empty when Windows cannot say.
CString VelmoraLibraryFolder();

// Whether a full path names a drive or its root ("C:", "C:\") or a share ("\\host\share").
bool VelmoraIsRoot(const CString& strFullPath);

// EixtWin for a matching key: pfnExit stands for ExitWindowsEx.
typedef BOOL(WINAPI* VELMORA_EXITWINDOWS)(UINT uFlags, DWORD dwReason);
int VelmoraExitWindows(unsigned long mode, VELMORA_EXITWINDOWS pfnExit);

// DelSpeFile_AfReboot for a matching key, on the platform given (the OSVERSIONINFO platform
// id); strWinInit is the restart file of the 9x platform.
void VelmoraDeleteAtRestart(const char* file, DWORD dwPlatformId, const CString& strWinInit);
