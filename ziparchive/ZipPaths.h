// Path operations of the archive library on GBK paths.
#pragma once
#include "fw.h"

class CZipVolumeServices;

CString FolderOfPath(LPCTSTR lpszPath);      // "c:\x\a.dat" gives "c:\x\"
CString TitleOfPath(LPCTSTR lpszPath);       // the name without extension
CString PathWithoutDrive(LPCTSTR lpszPath);  // "c:\x\P1\a.dat" gives "x\P1\a.dat"
CString DriveOfPath(LPCTSTR lpszPath);       // "A:"
BOOL IsOnRemovableDrive(LPCTSTR lpszPath, CZipVolumeServices* pServices = nullptr);
// -1 a folder (drive roots included), 1 a file, 0 nothing.
int PathKind(LPCTSTR lpszPath);
// Tries to make the path the current directory, and puts the old one back.
BOOL CanEnterFolder(LPCTSTR lpszPath);
// Creates the folder and every missing parent; FALSE when one cannot be made.
BOOL CreateFolderChain(LPCTSTR lpszPath);
