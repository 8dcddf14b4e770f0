// The checks both style type dialogs make on a new type name.
#pragma once
#include "core/LoginFiles.h"
#include "fw.h"

// gar.sys readers take 30 bytes of the current type; a longer one would read back empty.
constexpr int kTypeNameMax = (int)login::kMaxStyleTextLength;

// Shows the forbidden-characters box and returns TRUE when the name may not be a type.
BOOL RefuseForbiddenTypeName(CWnd* pOwner, LPCTSTR lpszName);

// Type names compare as the INI files compare sections and keys: ASCII letters without case.
inline BOOL SameTypeName(const CString& strA, LPCTSTR lpszB) { return strA.CompareNoCase(lpszB) == 0; }

// Shows that the name is taken.
void ShowTypeNameExists(CWnd* pOwner);
