// The profile (INI) functions of the whole suite, under their Windows names.
// The text is read and written by the class library itself, byte for byte, so GBK sections,
// keys and values come back unchanged whatever the system's code page. The rules are the
// Windows ones: names compare without regard to ASCII case, a missing key gives the default
// (trailing blanks cut), a null key or section lists the names NUL-separated with a second
// NUL at the end, and too small a buffer cuts the result. A file name without a folder
// lies in the Windows folder.
#pragma once
#include "fwdefs.h"

DWORD GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                              DWORD nSize, LPCSTR lpFileName);
UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
DWORD GetPrivateProfileSection(LPCSTR lpAppName, LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName);
DWORD GetPrivateProfileSectionNames(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName);
BOOL WritePrivateProfileSection(LPCSTR lpAppName, LPCSTR lpString, LPCSTR lpFileName);
// The same on win.ini, which is the system's (the registry, on the NT family and on Wine):
// these go to its own calls, with GBK converted at the boundary.
DWORD GetProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString, DWORD nSize);
UINT GetProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault);
BOOL WriteProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString);
