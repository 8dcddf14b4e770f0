// Named viewpoints of a scene and the list that holds them.
#pragma once
#include "Orvenic.h"
#include "scene/Object.h"

// Menu identifier of a scene's first viewpoint; the others follow it.
const int kFirstViewpointMenuId = 20200;
// Characters a viewpoint's name keeps.
const int kViewpointNameChars = 99;

class cViewpoint : public cObject {
public:
    // The name is cut to kViewpointNameChars characters.
    cViewpoint(const char* name, const float position[3], const float axis[3], float angle, double viewAngle,
               int projectionMode);
    explicit cViewpoint(const cViewpointRecord& record);

    float m_position[3];
    float m_axis[3];
    float m_fAngle;
    double m_dViewAngle;
    int m_nProjectionMode;
    int m_nMenuId = 0;
    // Row in the view dialog's list, written by that dialog.
    int m_nListIndex = 0;
    cViewpoint* m_pNext = nullptr;
};

// Owns its viewpoints. The current one is the one found, added or selected last.
class cVPList {
public:
    cVPList() = default;
    ~cVPList();
    cVPList(const cVPList&) = delete;
    cVPList& operator=(const cVPList&) = delete;

    // Appends vp, which becomes current; its menu identifier, returned, is the last one's plus 1,
    // kFirstViewpointMenuId in an empty list.
    int add(cViewpoint* vp);
    // The first match becomes current. Names compare exactly.
    bool findByName(const char* name);
    bool find(int menuId);
    bool findIndex(int listIndex);
    // Deletes the current viewpoint; the one before it becomes current, or the new first one.
    void removeCurrent();

    cViewpoint* first() const { return m_pFirst; }
    cViewpoint* last() const { return m_pLast; }
    cViewpoint* current() const { return m_pCurrent; }
    int count() const;

private:
    template <class Match>
    bool findFirst(Match match);

    cViewpoint* m_pFirst = nullptr;
    cViewpoint* m_pLast = nullptr;
    cViewpoint* m_pCurrent = nullptr;
};
