// The evaluator of one bicubic Hermite patch: the geometry matrices of x, y and z (row-major,
// rows for the points and tangents along u, columns for those along v) and the number of
// samples along each parameter. A grid patch makes one for each build. Portable.
#pragma once
#include "Geometry.h"

class CHermitePatch {
public:
    CHermitePatch();
    virtual ~CHermitePatch() = default;

    void SetGeometry(const float gx[16], const float gy[16], const float gz[16], int nRows, int nColumns);
    // Resizes the samples to rows x columns and sets x, y and z of every sample: row r lies at
    // u = (rows - 1 - r) / (rows - 1), column c at v = c / (columns - 1). New points are
    // default-constructed; points that were there keep everything but x, y and z. False, and
    // the samples untouched, for fewer than 2 samples either way.
    bool Sample(CPointMatrix& samples) const;

    float m_gx[16];
    float m_gy[16];
    float m_gz[16];
    int m_nRows;
    int m_nColumns;
};
