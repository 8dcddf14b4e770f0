#include "fwmenu.h"
#include "fwmodule.h"
#include "fwstate.h"
#include "fwtext.h"
#include "fwwin.h"

#include <cstdint>

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {
CMenu* NewMenu(void*) { return new CMenu; }

// Menu item data: a string item gets its text as UTF-16; other kinds pass the pointer on.
BOOL MenuCall(BOOL (WINAPI* fn)(HMENU, UINT, UINT, UINT_PTR, LPCWSTR), HMENU hMenu, UINT nPosition, UINT nFlags,
              UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if ((nFlags & (MF_BITMAP | MF_OWNERDRAW | MF_SEPARATOR)) || lpszNewItem == nullptr)
        return fn(hMenu, nPosition, nFlags, nIDNewItem, reinterpret_cast<LPCWSTR>(lpszNewItem));
    std::wstring w = AfxGbkToWide(lpszNewItem);
    return fn(hMenu, nPosition, nFlags, nIDNewItem, w.c_str());
}

BOOL WINAPI AppendThunk(HMENU h, UINT, UINT nFlags, UINT_PTR id, LPCWSTR text) { return ::AppendMenuW(h, nFlags, id, text); }
} // namespace

CMenu::~CMenu() { DestroyMenu(); }

HMENU CMenu::GetSafeHmenu() const { return reinterpret_cast<uintptr_t>(this) == 0 ? nullptr : m_hMenu; }

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    CMenu* p = AfxGetThreadState()->menus.FromHandle(hMenu, &NewMenu);
    if (p != nullptr && p->m_hMenu == nullptr)
        p->m_hMenu = hMenu;
    return p;
}

BOOL CMenu::Attach(HMENU hMenu)
{
    if (hMenu == nullptr)
        return FALSE;
    m_hMenu = hMenu;
    AfxGetThreadState()->menus.SetPermanent(hMenu, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU h = m_hMenu;
    AfxGetThreadState()->menus.RemovePermanent(h, this);
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu() { return Attach(::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(::CreatePopupMenu()); }
BOOL CMenu::LoadMenu(UINT nIDResource) { return Attach(::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nIDResource))); }

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName)
{
    if (IS_INTRESOURCE(lpszResourceName))
        return LoadMenu((UINT)(ULONG_PTR)lpszResourceName);
    std::wstring name = AfxGbkToWide(lpszResourceName);
    return Attach(::LoadMenuW(AfxGetResourceHandle(), name.c_str()));
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    return ::DestroyMenu(Detach());
}

CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(::GetSubMenu(m_hMenu, nPos)); }

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    wchar_t buf[512];
    int n = ::GetMenuStringW(m_hMenu, nIDItem, buf, 512, nFlags);
    rString = n > 0 ? CString(buf) : CString();
    return rString.GetLength();
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return MenuCall(&AppendThunk, m_hMenu, 0, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return MenuCall(&::InsertMenuW, m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    return MenuCall(&::ModifyMenuW, m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL AfxRunPopupMenuTestHook(CMenu* pMenu, UINT nFlags, CWnd* pWnd, BOOL* pResult); // fwmenuhook.cpp

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    BOOL bAnswered = FALSE;
    if (AfxRunPopupMenuTestHook(this, nFlags, pWnd, &bAnswered))
        return bAnswered;
    BOOL r = ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd->GetSafeHwnd(), lpRect);
    AfxRethrowPendingException();
    return r;
}
