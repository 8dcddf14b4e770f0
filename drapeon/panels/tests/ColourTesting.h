// What the colour tool cases share: a window that owns the dialogs and records what the
// controls and dialogs tell it, and the texts of a dialog's items.
#pragma once
#include "ColourMessages.h"
#include "PanelTesting.h"
#include "testing/fwtesting.h"

#include <vector>

class CColourHost : public CPanelHost {
public:
    struct Heard {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Heard> m_heard;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_BARVALUECHANGED || message == WM_BARRELEASED || message == WM_PICKCOLOR)
            m_heard.push_back(Heard{message, wParam, lParam});
        return CPanelHost::WindowProc(message, wParam, lParam);
    }
};

inline CString ItemText(CWnd* pDlg, int nID)
{
    CString text;
    pDlg->GetDlgItemText(nID, text);
    return text;
}

// As typed: the edit's text replaced, its change notification sent.
inline void Type(CWnd* pDlg, int nID, LPCTSTR lpszText) { pDlg->SetDlgItemText(nID, lpszText); }

// The WM_PICKCOLOR waiting in the window's queue, taken from it; false when none is.
inline bool TakePostedPickColour(CWnd* pWnd, LPARAM* plParam)
{
    MSG msg;
    if (!::PeekMessageW(&msg, pWnd->m_hWnd, WM_PICKCOLOR, WM_PICKCOLOR, PM_REMOVE))
        return false;
    *plParam = msg.lParam;
    return true;
}

// A pixel of a dialog as the screen shows it: the dialog and every control painted again.
inline COLORREF ShownPixel(CWnd* pDlg, int x, int y)
{
    pDlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC hdc = ::GetDC(pDlg->m_hWnd);
    COLORREF cr = ::GetPixel(hdc, x, y);
    ::ReleaseDC(pDlg->m_hWnd, hdc);
    return cr;
}

// A left-button press and release at a client point of a window.
inline void ClickAt(CWnd* pWnd, int x, int y)
{
    pWnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    pWnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}
