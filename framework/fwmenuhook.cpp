// The popup menu's test seam: the pending answer of the next TrackPopupMenu.
#include "fwmenu.h"
#include "fwwin.h"

namespace {
std::function<UINT(CMenu*)>& PendingHook()
{
    static std::function<UINT(CMenu*)> fn;
    return fn;
}
} // namespace

void AfxSetPopupMenuTestHook(std::function<UINT(CMenu*)> fn) { PendingHook() = std::move(fn); }

BOOL AfxIsPopupMenuTestHookPending() { return PendingHook() != nullptr; }

// TRUE when a hook answered the menu, with what TrackPopupMenu returns in *pResult.
BOOL AfxRunPopupMenuTestHook(CMenu* pMenu, UINT nFlags, CWnd* pWnd, BOOL* pResult)
{
    if (!PendingHook())
        return FALSE;
    std::function<UINT(CMenu*)> fn = std::move(PendingHook());
    PendingHook() = nullptr;
    UINT nCmd = fn(pMenu);
    if (nFlags & TPM_RETURNCMD)
        *pResult = (BOOL)nCmd;
    else {
        if (nCmd != 0 && pWnd != nullptr)
            ::PostMessageW(pWnd->GetSafeHwnd(), WM_COMMAND, nCmd, 0);
        *pResult = TRUE;
    }
    return TRUE;
}
