// Another program on the clipboard, using nothing but the system's plain calls:
//   read FILE           writes what CF_TEXT and CF_UNICODETEXT hold now into FILE
//   write-unicode FILE  puts the UTF-16 text of FILE on the clipboard as CF_UNICODETEXT only
//   write-text FILE     puts the bytes of FILE on the clipboard as CF_TEXT only
// FILE of read: each format as a 4-byte length and its bytes up to the NUL (length
// 0xFFFFFFFF: the format is not there). Exit code 0 when it worked.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

namespace {
bool OpenWithRetry()
{
    // The test's program may still hold the clipboard for a moment.
    for (int i = 0; i < 100; ++i) {
        if (::OpenClipboard(nullptr))
            return true;
        ::Sleep(20);
    }
    return false;
}

std::string ReadFile(const wchar_t* path)
{
    std::string bytes;
    FILE* f = _wfopen(path, L"rb");
    if (f == nullptr)
        return bytes;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), f)) > 0)
        bytes.append(buf, n);
    fclose(f);
    return bytes;
}

void PutFormat(FILE* f, UINT cf, size_t unit)
{
    HANDLE h = ::GetClipboardData(cf);
    const char* p = h != nullptr ? static_cast<const char*>(::GlobalLock(h)) : nullptr;
    DWORD len = 0xFFFFFFFF;
    std::string bytes;
    if (p != nullptr) {
        SIZE_T size = ::GlobalSize(h);
        size_t n = 0;
        while (n + unit <= size && memcmp(p + n, "\0\0", unit) != 0)
            n += unit;
        bytes.assign(p, n);
        len = (DWORD)n;
        ::GlobalUnlock(h);
    }
    fwrite(&len, sizeof(len), 1, f);
    fwrite(bytes.data(), 1, bytes.size(), f);
}

bool Put(UINT cf, const std::string& bytes, size_t unit)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size() + unit);
    char* p = static_cast<char*>(::GlobalLock(h));
    memcpy(p, bytes.data(), bytes.size());
    memset(p + bytes.size(), 0, unit);
    ::GlobalUnlock(h);
    return ::EmptyClipboard() && ::SetClipboardData(cf, h) != nullptr;
}
} // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 3 || !OpenWithRetry())
        return 2;
    bool ok = false;
    if (wcscmp(argv[1], L"read") == 0) {
        FILE* f = _wfopen(argv[2], L"wb");
        if (f != nullptr) {
            PutFormat(f, CF_TEXT, 1);
            PutFormat(f, CF_UNICODETEXT, 2);
            fclose(f);
            ok = true;
        }
    } else if (wcscmp(argv[1], L"write-unicode") == 0) {
        ok = Put(CF_UNICODETEXT, ReadFile(argv[2]), 2);
    } else if (wcscmp(argv[1], L"write-text") == 0) {
        ok = Put(CF_TEXT, ReadFile(argv[2]), 1);
    }
    ::CloseClipboard();
    return ok ? 0 : 1;
}
