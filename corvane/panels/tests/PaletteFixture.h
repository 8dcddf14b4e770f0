// The palette as the main frame makes it, and the mouse on its controls.
#pragma once
#include "PaletteDlg.h"
#include "PanelFixture.h"
#include "PickColorDlg.h"
#include "SwatchColors.h"

class CPaletteFixture : public CPanelFixture {
protected:
    CPaletteFixture() { ResetSwatchColors(); }
    ~CPaletteFixture() override { ResetSwatchColors(); }

    CPaletteDlg* MakePalette()
    {
        CMainFrame* pFrame = MakeFrame();
        if (pFrame == nullptr || pFrame->m_pPalette == nullptr || pFrame->m_pPalette->m_hWnd == nullptr)
            return nullptr;
        return pFrame->m_pPalette;
    }
    static void Mouse(CWnd* pWnd, UINT message, int x, int y, UINT nFlags = MK_LBUTTON)
    {
        pWnd->SendMessage(message, nFlags, MAKELPARAM((short)x, (short)y));
    }
    // Answers the next Pick up Color with a typed colour and OK, keeping what it opened on.
    static void AnswerPicker(int r, int g, int b, COLORREF* pcrOpened)
    {
        AfxSetDialogTestHook([=](CDialog* pDlg) {
            *pcrOpened = static_cast<CPickColorDlg*>(pDlg)->m_crInitial;
            Type(pDlg, IDC_PICK_RED, CString(std::to_string(r).c_str()));
            Type(pDlg, IDC_PICK_GREEN, CString(std::to_string(g).c_str()));
            Type(pDlg, IDC_PICK_BLUE, CString(std::to_string(b).c_str()));
            pDlg->SendMessage(WM_COMMAND, IDOK);
        });
    }
    // Switches the tab as a click on it does: the selection, then its notification.
    static void SelectTab(CPaletteDlg* pPalette, int nPage)
    {
        pPalette->m_wndTab.SetCurSel(nPage);
        NMHDR nm = {pPalette->m_wndTab.m_hWnd, (UINT_PTR)IDC_PALETTE_TAB, (UINT)TCN_SELCHANGE};
        pPalette->SendMessage(WM_NOTIFY, IDC_PALETTE_TAB, (LPARAM)&nm);
    }
};
