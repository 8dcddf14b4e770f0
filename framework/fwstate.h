// The class library's per-thread state: the maps from handles to their C++ objects, the
// window being created and the exception held while a message is inside Windows.
// Internal to the class library.
#pragma once
#include "fwdefs.h"
#include <exception>
#include <unordered_map>

class CWnd;
class CDC;
class CGdiObject;
class CMenu;
class CImageList;

// Permanent objects are the ones the program made and attached; temporary ones wrap
// handles of others and are deleted in idle time.
template <class T> class CHandleMap {
public:
    T* LookupPermanent(void* h) const
    {
        auto it = m_permanent.find(h);
        return it == m_permanent.end() ? nullptr : it->second;
    }
    T* LookupTemporary(void* h) const
    {
        auto it = m_temporary.find(h);
        return it == m_temporary.end() ? nullptr : it->second;
    }
    void SetPermanent(void* h, T* p) { m_permanent[h] = p; }
    // Forgets h when p is its permanent object.
    void RemovePermanent(void* h, T* p)
    {
        if (h != nullptr && LookupPermanent(h) == p)
            m_permanent.erase(h);
    }
    // The permanent object, else a temporary one made by pfnNew (which attaches nothing).
    T* FromHandle(void* h, T* (*pfnNew)(void*))
    {
        if (h == nullptr)
            return nullptr;
        if (T* p = LookupPermanent(h))
            return p;
        if (T* p = LookupTemporary(h))
            return p;
        T* p = pfnNew(h);
        m_temporary[h] = p;
        return p;
    }
    // pfnRelease clears the handle in the object so that its destructor leaves it alone.
    void DeleteTemporary(void (*pfnRelease)(T*))
    {
        auto temps = std::move(m_temporary);
        m_temporary.clear();
        for (auto& kv : temps) {
            pfnRelease(kv.second);
            delete kv.second;
        }
    }

private:
    std::unordered_map<void*, T*> m_permanent;
    std::unordered_map<void*, T*> m_temporary;
};

struct AFX_THREAD_STATE {
    CHandleMap<CWnd> windows;
    CHandleMap<CDC> dcs;
    CHandleMap<CGdiObject> gdiObjects;
    CHandleMap<CMenu> menus;
    CHandleMap<CImageList> imageLists;
    CWnd* pWndInit = nullptr;   // the object whose window CreateEx is making
    MSG lastMsg = {};           // the message being handled, for Default()
    std::exception_ptr pending; // a non-library exception held across Windows' frames
};

AFX_THREAD_STATE* AfxGetThreadState();
// Throws the held exception, if any, now that control is back in the class library.
void AfxRethrowPendingException();
void AfxDeleteTempMaps();
// Inside a catch handler: reports a CException (a CUserException was reported already) or
// a lack of memory and deletes it, as the window procedure does; false for any other
// exception, which the caller passes on.
bool AfxReportCurrentException();
// Tells the application object that a window is gone (its main window ends the loop).
void AfxOnWindowGone(CWnd* pWnd);
