// Plotrax's registry options (section "PRINT" and the rest) as a test sets and reads them.
// Every run of the program in a prefix shares them: the tests that start Plotrax take turns
// (ctest's lock "plotrax_options") and begin without them.
#pragma once
#include "fw.h"

#include <shlwapi.h>

#include <string>

namespace plotrax_options {
const wchar_t kProgramKey[] = L"Software\\Local AppWizard-Generated Applications\\Plotrax";
const wchar_t kOptionsKey[] = L"Software\\Local AppWizard-Generated Applications\\Plotrax\\PRINT";
} // namespace plotrax_options

inline void ForgetPlotraxOptions() { ::SHDeleteKeyW(HKEY_CURRENT_USER, plotrax_options::kProgramKey); }

inline bool StorePlotraxOption(LPCTSTR lpszName, LPCTSTR lpszValue)
{
    HKEY hKey = nullptr;
    if (::RegCreateKeyExW(HKEY_CURRENT_USER, plotrax_options::kOptionsKey, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                          &hKey, nullptr) != ERROR_SUCCESS)
        return false;
    std::wstring name = AfxGbkToWide(lpszName), value = AfxGbkToWide(lpszValue);
    LONG r = ::RegSetValueExW(hKey, name.c_str(), 0, REG_SZ, (const BYTE*)value.c_str(),
                              (DWORD)((value.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(hKey);
    return r == ERROR_SUCCESS;
}

// Empty when the value is not there.
inline CString PlotraxOption(LPCTSTR lpszName)
{
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, plotrax_options::kOptionsKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return CString();
    wchar_t value[256] = L"";
    DWORD cb = sizeof value - sizeof(wchar_t), type = 0;
    LONG r = ::RegQueryValueExW(hKey, AfxGbkToWide(lpszName).c_str(), nullptr, &type, (BYTE*)value, &cb);
    ::RegCloseKey(hKey);
    return r == ERROR_SUCCESS && type == REG_SZ ? CString(value) : CString();
}
