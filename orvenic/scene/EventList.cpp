#include "scene/EventList.h"

#include "api/ExportFrame.h"

cEventList::~cEventList()
{
    orvCatchAll("cEventList::~cEventList", [this] { clear(); });
}

void cEventList::clear()
{
    while (m_pNewest != nullptr) {
        cEventNode* node = m_pNewest;
        m_pNewest = node->pNext;
        delete node;
    }
    m_nCount = 0;
}

void cEventList::add(unsigned int message, WPARAM wParam, LPARAM lParam)
{
    m_pNewest = new cEventNode{message, wParam, lParam, m_pNewest};
    if (++m_nCount <= m_nMax)
        return;
    cEventNode** oldest = &m_pNewest;
    while ((*oldest)->pNext != nullptr)
        oldest = &(*oldest)->pNext;
    delete *oldest;
    *oldest = nullptr;
    --m_nCount;
}

bool cEventList::exists(unsigned int code) const
{
    if (code == 0)
        return m_pNewest != nullptr;
    for (const cEventNode* node = m_pNewest; node != nullptr; node = node->pNext)
        if (node->message == code)
            return true;
    return false;
}

const cEventMessage* cEventList::take(unsigned int code)
{
    if (code == kFlushCode) {
        clear();
        return nullptr;
    }
    for (cEventNode** link = &m_pNewest; *link != nullptr; link = &(*link)->pNext) {
        cEventNode* node = *link;
        if (code != 0 && node->message != code)
            continue;
        m_lastTaken = cEventMessage{node->message, node->wParam, node->lParam};
        *link = node->pNext;
        delete node;
        --m_nCount;
        return &m_lastTaken;
    }
    return nullptr;
}
