#include "scene/Viewpoint.h"

#include "api/ExportFrame.h"
#include "scene/LinkedList.h"

#include <cstring>
#include <string>

namespace {

std::string cutName(const char* name, std::size_t room)
{
    return name != nullptr ? std::string(name, strnlen(name, room)) : std::string();
}

} // namespace

cViewpoint::cViewpoint(const char* name, const float position[3], const float axis[3], float angle,
                       double viewAngle, int projectionMode)
    : cObject(typeViewpoint, cutName(name, kViewpointNameChars).c_str()), m_fAngle(angle), m_dViewAngle(viewAngle),
      m_nProjectionMode(projectionMode)
{
    for (int i = 0; i < 3; ++i) {
        m_position[i] = position[i];
        m_axis[i] = axis[i];
    }
}

cViewpoint::cViewpoint(const cViewpointRecord& record)
    : cViewpoint(cutName(record.name, kViewpointNameChars).c_str(), record.position, record.rotationAxis,
                 record.rotationAngle, record.viewAngle, record.projectionMode)
{
}

cVPList::~cVPList()
{
    orvCatchAll("cVPList::~cVPList", [this] {
        while (m_pFirst != nullptr) {
            cViewpoint* vp = m_pFirst;
            m_pFirst = vp->m_pNext;
            delete vp;
        }
        m_pLast = m_pCurrent = nullptr;
    });
}

int cVPList::add(cViewpoint* vp)
{
    // After a deletion the count would repeat the identifier of a live viewpoint.
    vp->m_nMenuId = m_pLast != nullptr ? m_pLast->m_nMenuId + 1 : kFirstViewpointMenuId;
    vp->m_pNext = nullptr;
    if (m_pLast != nullptr)
        m_pLast->m_pNext = vp;
    else
        m_pFirst = vp;
    m_pLast = vp;
    m_pCurrent = vp;
    return vp->m_nMenuId;
}

template <class Match>
bool cVPList::findFirst(Match match)
{
    for (cViewpoint* vp = m_pFirst; vp != nullptr; vp = vp->m_pNext)
        if (match(*vp)) {
            m_pCurrent = vp;
            return true;
        }
    return false;
}

bool cVPList::findByName(const char* name)
{
    return name != nullptr && findFirst([name](const cViewpoint& vp) {
               return vp.name() != nullptr && std::strcmp(vp.name(), name) == 0;
           });
}

bool cVPList::find(int menuId)
{
    return orvCatchAll("cVPList::find",
                       [&] { return findFirst([menuId](const cViewpoint& vp) { return vp.m_nMenuId == menuId; }); });
}

bool cVPList::findIndex(int listIndex)
{
    return orvCatchAll("cVPList::findIndex", [&] {
        return findFirst([listIndex](const cViewpoint& vp) { return vp.m_nListIndex == listIndex; });
    });
}

void cVPList::removeCurrent() { delete unlinkCurrent(m_pFirst, m_pLast, m_pCurrent, &cViewpoint::m_pNext); }

int cVPList::count() const
{
    int n = 0;
    for (const cViewpoint* vp = m_pFirst; vp != nullptr; vp = vp->m_pNext)
        ++n;
    return n;
}
