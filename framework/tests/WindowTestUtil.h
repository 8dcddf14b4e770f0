// Helpers shared by the window tests.
#pragma once
#include "fw.h"
#include "WindowTestIds.h"

#include <string>

// A plain top-level window of the library's own class, destroyed with the object.
inline BOOL CreateTopLevel(CWnd& wnd, LPCTSTR lpszTitle = "测试窗口", int cx = 300, int cy = 200)
{
    return wnd.CreateEx(0, AfxRegisterWndClass(CS_DBLCLKS), lpszTitle, WS_OVERLAPPEDWINDOW, 10, 10, cx, cy, nullptr,
                        nullptr);
}

inline std::wstring WideText(HWND h)
{
    wchar_t buf[256] = {};
    ::GetWindowTextW(h, buf, 256);
    return buf;
}

inline CString WindowTitle(CWnd* pWnd)
{
    CString s;
    pWnd->GetWindowText(s);
    return s;
}

// Handles whatever is waiting in the queue, then returns.
inline void DrainMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}
