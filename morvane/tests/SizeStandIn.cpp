// Stands in for the size program in the tests: writes the parameters it was started with,
// as GBK, to command.txt beside itself, and ends.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const wchar_t* p = GetCommandLineW();
    if (*p == L'"') {
        for (++p; *p && *p != L'"'; ++p) {
        }
        if (*p)
            ++p;
    } else {
        while (*p && *p != L' ')
            ++p;
    }
    while (*p == L' ')
        ++p;

    wchar_t path[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
    while (n > 0 && path[n - 1] != L'\\')
        --n;
    lstrcpyW(path + n, L"command.txt");

    char text[4096];
    int bytes = WideCharToMultiByte(936, 0, p, -1, text, sizeof text, nullptr, nullptr);
    HANDLE h = CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return 1;
    DWORD written;
    WriteFile(h, text, bytes > 0 ? (DWORD)(bytes - 1) : 0, &written, nullptr);
    CloseHandle(h);
    return 0;
}
