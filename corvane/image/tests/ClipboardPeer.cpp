// Another program on the clipboard, for the clipboard tests: "read FILE" writes the CF_DIB
// block it finds to FILE (exit 1 when there is none); "write EVENT" puts a picture there as
// other programs write one (colour masks, rows top-down) and keeps running until the named
// event is set, so that the clipboard's owner is alive while the test reads.
#include <windows.h>

#include <cstdio>
#include <cstring>

namespace {
int Read(const char* pszFile)
{
    if (!OpenClipboard(nullptr))
        return 2;
    int nResult = 1;
    HANDLE h = GetClipboardData(CF_DIB);
    const void* p = h ? GlobalLock(h) : nullptr;
    if (p != nullptr) {
        FILE* f = fopen(pszFile, "wb");
        if (f != nullptr) {
            nResult = fwrite(p, 1, GlobalSize(h), f) == GlobalSize(h) ? 0 : 3;
            fclose(f);
        }
        GlobalUnlock(h);
    }
    CloseClipboard();
    return nResult;
}

int Write(const char* pszEvent)
{
    HANDLE hDone = OpenEventA(SYNCHRONIZE, FALSE, pszEvent);
    if (hDone == nullptr)
        return 4;
    BITMAPINFOHEADER bi = {};
    bi.biSize = sizeof(bi);
    bi.biWidth = 2;
    bi.biHeight = -2;
    bi.biPlanes = 1;
    bi.biBitCount = 32;
    bi.biCompression = BI_BITFIELDS;
    const DWORD masks[3] = {0xFF0000, 0xFF00, 0xFF};
    const DWORD pixels[4] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}; // top row first
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, sizeof(bi) + sizeof(masks) + sizeof(pixels));
    BYTE* p = h ? static_cast<BYTE*>(GlobalLock(h)) : nullptr;
    if (p == nullptr)
        return 5;
    memcpy(p, &bi, sizeof(bi));
    memcpy(p + sizeof(bi), masks, sizeof(masks));
    memcpy(p + sizeof(bi) + sizeof(masks), pixels, sizeof(pixels));
    GlobalUnlock(h);
    if (!OpenClipboard(nullptr))
        return 2;
    EmptyClipboard();
    BOOL bPut = SetClipboardData(CF_DIB, h) != nullptr;
    CloseClipboard();
    if (!bPut)
        return 6;
    // Serve messages while waiting: the clipboard may ask its owner.
    while (MsgWaitForMultipleObjects(1, &hDone, FALSE, 30000, QS_ALLINPUT) == WAIT_OBJECT_0 + 1) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&msg);
    }
    CloseHandle(hDone);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && strcmp(argv[1], "read") == 0)
        return Read(argv[2]);
    if (argc == 3 && strcmp(argv[1], "write") == 0)
        return Write(argv[2]);
    return 9;
}
