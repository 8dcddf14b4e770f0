#include "scene/SceneWindowList.h"

#include "api/ExportFrame.h"
#include "scene/LinkedList.h"
#include "scene/Scene.h"

cSPWHList::~cSPWHList()
{
    orvCatchAll("cSPWHList::~cSPWHList", [this] {
        while (m_pFirst != nullptr) {
            cSPWHNode* entry = m_pFirst;
            m_pFirst = entry->pNext;
            delete entry;
        }
        m_pLast = m_pCursor = nullptr;
    });
}

void cSPWHList::append(cScene* scene, HWND window)
{
    cSPWHNode* entry = new cSPWHNode{scene, window, nullptr};
    if (m_pLast != nullptr)
        m_pLast->pNext = entry;
    else
        m_pFirst = entry;
    m_pLast = entry;
}

bool cSPWHList::find(HWND window)
{
    for (cSPWHNode* entry = m_pFirst; entry != nullptr; entry = entry->pNext)
        if (entry->hWnd == window) {
            m_pCursor = entry;
            return true;
        }
    return false;
}

cScene* cSPWHList::sceneOf(HWND window)
{
    if (window == nullptr || !find(window))
        return nullptr;
    return m_pCursor->pScene;
}

void cSPWHList::removeCurrent() { delete unlinkCurrent(m_pFirst, m_pLast, m_pCursor, &cSPWHNode::pNext); }

void cSPWHList::repaintAll()
{
    for (cSPWHNode* entry = m_pFirst; entry != nullptr; entry = entry->pNext)
        if (::GetUpdateRect(entry->hWnd, nullptr, FALSE))
            entry->pScene->wm_paint(nullptr, nullptr, nullptr);
}
