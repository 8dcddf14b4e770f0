// A plain top-level window that hosts the controls under test, and pixels read back from
// a shown window.
#pragma once
#include "fw.h"

class CPanelHost : public CWnd {
public:
    BOOL Make(int cx, int cy)
    {
        return CreateEx(0, AfxRegisterWndClass(0, nullptr, (HBRUSH)GetStockObject(WHITE_BRUSH)), "host",
                        WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, nullptr, nullptr);
    }
    ~CPanelHost() override
    {
        if (m_hWnd != nullptr)
            DestroyWindow();
    }
};

inline void PumpPanelMessages()
{
    MSG msg;
    while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageW(&msg);
    }
}

// Paints the window into a memory bitmap (WM_PRINTCLIENT is not enough for self-drawn
// controls, so the paint goes through a DC of the window) and reads a pixel of it.
inline COLORREF PanelPixel(CWnd* pWnd, int x, int y)
{
    pWnd->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC hdc = ::GetDC(pWnd->m_hWnd);
    COLORREF cr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(pWnd->m_hWnd, hdc);
    return cr;
}
