// An index of a point list by the values CControlPoint::Equals compares, for the record
// readers that share every point they read with an equal point of the scene: a look-up is a
// hash probe instead of a walk over every point, which made reading big designs quadratic.
// Entries keep the list order, so the answer is the first equal point of the list, as the walk
// gave it. A point whose values change after it was entered is found under its old values only
// until the index is built again; a candidate is always checked against its current values.
// Portable.
#pragma once
#include "ControlPoint.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CPointIndex {
public:
    // Entries for every point of the list, in list order.
    void Build(CControlPoint* const* ppPoints, int nCount);
    // A point appended to the list.
    void Add(CControlPoint* p);
    void Clear();
    // The first point entered that is p or equal to it, or null.
    CControlPoint* FindEqual(const CControlPoint& p) const;
    int Count() const { return m_nCount; }

    // The hash of the values Equals compares (-0 and +0 hash alike, as they compare equal).
    static uint64_t HashOf(const CControlPoint& p);

private:
    // Each bucket in list order.
    std::unordered_map<uint64_t, std::vector<CControlPoint*>> m_buckets;
    int m_nCount = 0;
};
