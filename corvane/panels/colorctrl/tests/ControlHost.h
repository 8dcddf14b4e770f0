// A top-level window that hosts controls under test and records the messages of the
// WM_USER range they send it; and the pixels of a shown window, read back.
#pragma once
#include "fw.h"

#include <vector>

class CControlHost : public CWnd {
public:
    struct Sent {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    BOOL Make(int cx, int cy)
    {
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, (HBRUSH)GetStockObject(WHITE_BRUSH)), "host",
                        WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, nullptr, nullptr);
    }
    ~CControlHost() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
    // The messages of one kind, in order.
    std::vector<Sent> SentOf(UINT message) const
    {
        std::vector<Sent> v;
        for (const Sent& s : m_sent) {
            if (s.message == message)
                v.push_back(s);
        }
        return v;
    }

    std::vector<Sent> m_sent;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message >= WM_USER && message < WM_USER + 100) {
            m_sent.push_back(Sent{message, wParam, lParam});
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Paints what is due, then reads a pixel of the window's client area.
inline COLORREF PixelOf(CWnd* pWnd, int x, int y)
{
    pWnd->UpdateWindow();
    HDC hdc = ::GetDC(pWnd->m_hWnd);
    COLORREF cr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(pWnd->m_hWnd, hdc);
    return cr;
}

inline void PumpMessages()
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}
