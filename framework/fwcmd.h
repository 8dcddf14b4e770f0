// CCmdTarget: an object with a message map that commands can be routed to, and CCmdUI,
// the item an update handler enables, checks or names.
#pragma once
#include "fwmsgmap.h"
#include "fwobject.h"

class CMenu;
class CWnd;

// Filled by OnCmdMsg when a caller only asks whether a handler exists.
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget;
    AFX_PMSG pmf;
};

// pExtra of OnCmdMsg for WM_NOTIFY (nCode is MAKELONG(notification code, WM_NOTIFY)).
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // Runs the handler of this object's maps for a command (CN_COMMAND or a control
    // notification), an update (CN_UPDATE_COMMAND_UI, pExtra is the CCmdUI) or a WM_NOTIFY.
    // TRUE when a handler ran. Frames, views and documents override it to route further.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    // The first entry of the maps, most derived first, for a message, code and id.
    static const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID);

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CCmdUI {
public:
    CCmdUI();
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1); // 0 clear, 1 checked, 2 indeterminate
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // Lets the command route on after this update handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Runs the update handler found through pTarget; with bDisableIfNoHndler an item that
    // has neither an update handler that enabled it nor a command handler is disabled.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID;
    UINT m_nIndex;       // item position in m_pMenu
    CMenu* m_pMenu;      // the menu being updated, or null
    CWnd* m_pOther;      // the control or bar being updated, or null
    UINT m_nIndexMax;
    BOOL m_bEnableChanged;
    BOOL m_bContinueRouting;
};

// Runs the update handlers of every item of a popup menu (WM_INITMENUPOPUP).
void AfxUpdateMenuCmdUI(CMenu* pMenu, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
