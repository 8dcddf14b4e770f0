#include "HermitePatch.h"

#include <cstring>

namespace {

// The Hermite basis: U x M weighs the point at 0, the point at 1, the tangent at 0 and the
// tangent at 1.
const float kBasis[16] = {2, -2, 1, 1, -3, 3, -2, -1, 0, 0, 1, 0, 1, 0, 0, 0};
const float kBasisTransposed[16] = {2, -3, 0, 1, -2, 3, 0, 0, 1, -2, 1, 0, 1, -1, 0, 0};

// The parameter of sample i of n, from the integers in extended precision.
float Parameter(int i, int n) { return (float)((long double)i / (n - 1)); }

} // namespace

CHermitePatch::CHermitePatch() : m_gx(), m_gy(), m_gz(), m_nRows(0), m_nColumns(0) {}

void CHermitePatch::SetGeometry(const float gx[16], const float gy[16], const float gz[16], int nRows, int nColumns)
{
    std::memcpy(m_gx, gx, sizeof m_gx);
    std::memcpy(m_gy, gy, sizeof m_gy);
    std::memcpy(m_gz, gz, sizeof m_gz);
    m_nRows = nRows;
    m_nColumns = nColumns;
}

bool CHermitePatch::Sample(CPointMatrix& samples) const
{
    // One sample along a parameter has no step between samples.
    if (m_nRows < 2 || m_nColumns < 2)
        return false;
    samples.resize(m_nRows);
    for (CPointArray& row : samples)
        row.resize(m_nColumns);
    const float* geometry[3] = {m_gx, m_gy, m_gz};
    float CControlPoint::*axis[3] = {&CControlPoint::m_fX, &CControlPoint::m_fY, &CControlPoint::m_fZ};
    for (int r = 0; r < m_nRows; r++) {
        float u = Parameter(m_nRows - 1 - r, m_nRows);
        const float U[4] = {u * u * u, u * u, u, 1};
        float t1[4];
        MatrixMultiply4(U, 1, 4, kBasis, 4, 4, t1);
        for (int k = 0; k < 3; k++) {
            float t2[4], t3[4];
            MatrixMultiply4(t1, 1, 4, geometry[k], 4, 4, t2);
            MatrixMultiply4(t2, 1, 4, kBasisTransposed, 4, 4, t3);
            for (int c = 0; c < m_nColumns; c++) {
                float v = Parameter(c, m_nColumns);
                // V as a column, at the row stride of 4.
                const float V[16] = {v * v * v, 0, 0, 0, v * v, 0, 0, 0, v, 0, 0, 0, 1, 0, 0, 0};
                float result[4];
                MatrixMultiply4(t3, 1, 4, V, 4, 1, result);
                samples[r][c].*axis[k] = result[0];
            }
        }
    }
    return true;
}
