// Whether this process's token has the shutdown privilege enabled right now.
#pragma once
#include <windows.h>

inline bool ShutdownPrivilegeEnabled()
{
    HANDLE hToken;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &hToken))
        return false;
    LUID luid;
    LookupPrivilegeValueW(nullptr, L"SeShutdownPrivilege", &luid);
    PRIVILEGE_SET set = {1, PRIVILEGE_SET_ALL_NECESSARY, {{luid, 0}}};
    BOOL bEnabled = FALSE;
    PrivilegeCheck(hToken, &set, &bEnabled);
    CloseHandle(hToken);
    return bEnabled != FALSE;
}
