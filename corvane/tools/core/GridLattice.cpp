#include "GridLattice.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {
const double kDegToRad = 0.017453292519444445;
const double kRadToDeg = 57.29577951471995;

double RoundD(double v) { return v >= 0 ? std::floor(v + 0.5) : std::ceil(v - 0.5); }

// Coordinates of hostile boxes can leave the 32-bit range; they stop at its ends.
int32_t Coord(double v)
{
    if (!(v == v))
        return 0;
    if (v >= (double)INT32_MAX)
        return INT32_MAX;
    if (v <= (double)INT32_MIN)
        return INT32_MIN;
    return (int32_t)v;
}

int32_t RoundCoord(double v) { return Coord(RoundD(v)); }

bool Between(double v, double a, double b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// Even-odd test with the left and top edges inside and the right and bottom ones outside,
// as a polygon region of the system counts them.
bool PointInPolygon(const GridPoint* pts, int n, int x, int y)
{
    bool bInside = false;
    for (int i = 0, j = n - 1; i < n; j = i++) {
        const GridPoint& a = pts[i];
        const GridPoint& b = pts[j];
        if ((a.y > y) != (b.y > y)) {
            double xCross = a.x + ((double)y - a.y) * ((double)b.x - a.x) / ((double)b.y - a.y);
            if ((double)x < xCross)
                bInside = !bInside;
        }
    }
    return bInside;
}

// Columns or rows: how often the cell size is added, from 0, until the sum reaches the extent.
int64_t CellCount(double dExtent, int nCell)
{
    if (dExtent < 1)
        return 0;
    return ((int64_t)dExtent + nCell - 1) / nCell;
}
} // namespace

int NormaliseGridAngle(int nAngle)
{
    const double r = nAngle * kDegToRad;
    const double s = std::sin(r), c = std::cos(r);
    double d;
    if (std::fabs(s) < 0.00001)
        return 0;
    if (std::fabs(c) < 0.00001)
        return 90;
    if (s > 0 && c > 0)
        d = std::asin(s) * kRadToDeg;
    else if (s > 0)
        d = std::acos(c) * kRadToDeg;
    else if (c < 0)
        d = std::asin(std::fabs(s)) * kRadToDeg;
    else
        d = std::acos(-c) * kRadToDeg;
    int nResult = (int)RoundD(d);
    return nResult >= 180 ? 0 : nResult;
}

CGridLattice::CGridLattice()
    : m_ptRotate(), m_nCols(0), m_nRows(0), m_nDiaphaneity(0), m_nCellWidth(10), m_nCellHeight(10), m_rcBound(),
      m_nAngle(0), m_bLineSide(false), m_nHitCol(-1), m_nHitRow(-1), m_nRotCol(0), m_nRotRow(0), m_nRotCols(0),
      m_nRotRows(0), m_nRotPivot(0), m_nSelNode(0)
{
}

bool CGridLattice::SetCellSize(int nWidth, int nHeight, int nAngle)
{
    m_nCellWidth = nWidth;
    m_nCellHeight = nHeight;
    m_nAngle = nAngle;
    return Layout();
}

bool CGridLattice::Layout()
{
    if (m_nCellWidth < 1 || m_nCellHeight < 1)
        return false;
    const int nAngle = NormaliseGridAngle(m_nAngle);
    const double W = (double)m_rcBound.right - m_rcBound.left, H = (double)m_rcBound.bottom - m_rcBound.top;
    double s, c, Lx, Ly, X0, Y0;
    if (nAngle < 90) {
        const double a = nAngle * kDegToRad;
        s = std::fabs(std::sin(a));
        c = std::fabs(std::cos(a));
        Lx = RoundD(W * c + H * s);
        Ly = RoundD(H * c + W * s);
        X0 = RoundD(m_rcBound.left + W * s * s);
        Y0 = RoundD(m_rcBound.bottom + W * s * c);
    } else {
        const double b = (180 - nAngle) * kDegToRad;
        s = std::fabs(std::sin(b));
        c = std::fabs(std::cos(b));
        Lx = RoundD(W * c + H * s);
        Ly = RoundD(W * s + H * c);
        X0 = m_rcBound.left - RoundD(H * s * c);
        Y0 = m_rcBound.bottom - RoundD(H * s * s);
    }
    const int64_t nCols = CellCount(Lx, m_nCellWidth), nRows = CellCount(Ly, m_nCellHeight);
    if (nCols >= kMaxGridNodes || nRows >= kMaxGridNodes || (nCols + 1) * (nRows + 1) > kMaxGridNodes)
        return false;
    m_nAngle = nAngle;
    m_nCols = (int)nCols;
    m_nRows = (int)nRows;
    m_aNodes.assign((size_t)((nCols + 1) * (nRows + 1)), GridPoint{0, 0});
    const double cw = m_nCellWidth, ch = m_nCellHeight;
    const double a = nAngle * kDegToRad, b = (180 - nAngle) * kDegToRad;
    for (int j = 0; j <= m_nCols; j++) {
        if (nAngle < 90)
            Node(0, j) = GridPoint{RoundCoord(X0 + RoundD(std::cos(a) * j * cw)), RoundCoord(Y0 - RoundD(std::sin(a) * j * cw))};
        else
            Node(0, j) = GridPoint{RoundCoord(X0 + RoundD(std::fabs(std::cos(b)) * j * cw)),
                                   RoundCoord(Y0 + RoundD(std::fabs(std::sin(b)) * j * cw))};
    }
    const double dStepX = nAngle < 90 ? -RoundD(s * ch) : RoundD(s * ch);
    const double dStepY = -RoundD(c * ch);
    for (int i = 1; i <= m_nRows; i++) {
        for (int j = 0; j <= m_nCols; j++) {
            const GridPoint& below = Node(i - 1, j);
            Node(i, j) = GridPoint{Coord((double)below.x + dStepX), Coord((double)below.y + dStepY)};
        }
    }
    return true;
}

// ---- neighbours

int CGridLattice::Up(int k) const { return k / (m_nCols + 1) >= m_nRows ? k : k + m_nCols + 1; }

int CGridLattice::Down(int k) const { return k / (m_nCols + 1) == 0 ? k : k - m_nCols - 1; }

int CGridLattice::Left(int k) const { return k % (m_nCols + 1) == 0 ? k : k - 1; }

int CGridLattice::Right(int k) const { return k % (m_nCols + 1) == m_nCols ? k : k + 1; }

void CGridLattice::ShiftColumn(int k, bool bAbove, int dx, int dy)
{
    const int nStep = m_nCols + 1;
    for (int n = bAbove ? k + nStep : k - nStep; n >= 0 && n < (int)m_aNodes.size(); n += bAbove ? nStep : -nStep) {
        m_aNodes[(size_t)n].x += dx;
        m_aNodes[(size_t)n].y += dy;
    }
}

void CGridLattice::ShiftRow(int k, bool bLeft, int dx, int dy)
{
    const int nFirst = k / (m_nCols + 1) * (m_nCols + 1), nLast = nFirst + m_nCols;
    for (int n = bLeft ? k - 1 : k + 1; n >= nFirst && n <= nLast; n += bLeft ? -1 : 1) {
        m_aNodes[(size_t)n].x += dx;
        m_aNodes[(size_t)n].y += dy;
    }
}

// ---- hit tests

bool CGridLattice::HitBox(int n, int x, int y) const
{
    const GridPoint& p = m_aNodes[(size_t)n];
    const int64_t hw = m_nCellWidth / 2, hh = m_nCellHeight / 2;
    return std::max<int64_t>(0, (int64_t)p.x - hw) <= x && x <= (int64_t)p.x + hw &&
           std::max<int64_t>(0, (int64_t)p.y - hh) <= y && y <= (int64_t)p.y + hh;
}

bool CGridLattice::HitNode(int x, int y)
{
    for (int n = 0; n < (int)m_aNodes.size(); n++) {
        if (HitBox(n, x, y)) {
            m_nSelNode = n;
            return true;
        }
    }
    return false;
}

bool CGridLattice::FindCell(int x, int y, int& nRow, int& nCol) const
{
    if (!HasLattice())
        return false;
    for (int i = 0; i < m_nRows; i++) {
        for (int j = 0; j < m_nCols; j++) {
            const GridPoint quad[4] = {Node(i, j), Node(i, j + 1), Node(i + 1, j + 1), Node(i + 1, j)};
            if (PointInPolygon(quad, 4, x, y)) {
                nRow = i;
                nCol = j;
                return true;
            }
        }
    }
    return false;
}

bool CGridLattice::HitLine(int x, int y, bool bCtrl, double dZoom)
{
    m_bLineSide = bCtrl;
    m_nHitCol = m_nHitRow = -1;
    if (!HasLattice() || !(dZoom > 0))
        return false;
    const int px = RoundCoord(x / dZoom), py = RoundCoord(y / dZoom);
    for (int i = 0; i < m_nRows; i++) {
        for (int j = 0; j < m_nCols; j++) {
            const GridPoint a = Node(i, j), b = Node(i, j + 1), c = Node(i + 1, j);
            const GridPoint across[4] = {{a.x, a.y - 3}, {b.x, b.y - 3}, {b.x, b.y + 3}, {a.x, a.y + 3}};
            if (PointInPolygon(across, 4, px, py)) {
                m_nHitRow = i;
                return true;
            }
            const GridPoint upright[4] = {{a.x - 3, a.y}, {a.x + 3, a.y}, {c.x + 3, c.y}, {c.x - 3, c.y}};
            if (PointInPolygon(upright, 4, px, py)) {
                m_nHitCol = j;
                return true;
            }
        }
    }
    return false;
}

// ---- node drags

void CGridLattice::GlideVertical(int x, int y, bool bTruncX, bool bNoCtrl, bool bLinkage)
{
    (void)x;
    const int S = m_nSelNode;
    const GridPoint up = m_aNodes[(size_t)Up(S)], down = m_aNodes[(size_t)Down(S)];
    if (up.y == down.y)
        return;
    const double yy = std::min<double>(std::max<double>(y, std::min(up.y, down.y)), std::max(up.y, down.y));
    const double nx = up.x + (yy - up.y) * ((double)down.x - up.x) / ((double)down.y - up.y);
    GridPoint& p = m_aNodes[(size_t)S];
    const GridPoint old = p;
    p.x = bTruncX ? Coord(nx) : RoundCoord(nx);
    p.y = RoundCoord(yy);
    if (bLinkage)
        ShiftColumn(S, bNoCtrl, p.x - old.x, p.y - old.y);
}

void CGridLattice::GlideHorizontal(int x, int y, bool bNoCtrl, bool bLinkage)
{
    (void)y;
    const int S = m_nSelNode;
    const GridPoint left = m_aNodes[(size_t)Left(S)], right = m_aNodes[(size_t)Right(S)];
    if (left.x == right.x)
        return;
    const double xx = std::min<double>(std::max<double>(x, std::min(left.x, right.x)), std::max(left.x, right.x));
    const double ny = left.y + (xx - left.x) * ((double)right.y - left.y) / ((double)right.x - left.x);
    GridPoint& p = m_aNodes[(size_t)S];
    const GridPoint old = p;
    p.x = RoundCoord(xx);
    p.y = RoundCoord(ny);
    if (bLinkage)
        ShiftRow(S, bNoCtrl, p.x - old.x, p.y - old.y);
}

// The row's nodes on either side of the selected one go onto the lines from it to the row's
// ends, each where it crosses its own column.
void CGridLattice::ProjectRow(bool bNoCtrl, bool bLinkage)
{
    const int S = m_nSelNode, t = S / (m_nCols + 1) * (m_nCols + 1), nLast = t + m_nCols;
    auto project = [&](int k, int nEnd) {
        const GridPoint up = m_aNodes[(size_t)Up(k)], down = m_aNodes[(size_t)Down(k)];
        const GridPoint p = IntersectLines(up, down, m_aNodes[(size_t)S], m_aNodes[(size_t)nEnd]);
        if (p == GridPoint{-1, -1} || !Between(p.y, up.y, down.y))
            return;
        GridPoint& node = m_aNodes[(size_t)k];
        const int dx = p.x - node.x, dy = p.y - node.y;
        node = p;
        if (bLinkage)
            ShiftColumn(k, bNoCtrl, dx, dy);
    };
    for (int k = t + 1; k < S; k++)
        project(k, t);
    for (int k = S + 1; k < nLast; k++)
        project(k, nLast);
}

void CGridLattice::ProjectColumn(bool bNoCtrl, bool bLinkage)
{
    const int S = m_nSelNode, nStep = m_nCols + 1, nCol = S % nStep, nTop = m_nRows * nStep + nCol;
    auto project = [&](int k, int nEnd) {
        const GridPoint left = m_aNodes[(size_t)Left(k)], right = m_aNodes[(size_t)Right(k)];
        const GridPoint p = IntersectLines(left, right, m_aNodes[(size_t)S], m_aNodes[(size_t)nEnd]);
        if (p == GridPoint{-1, -1} || !Between(p.x, left.x, right.x))
            return;
        GridPoint& node = m_aNodes[(size_t)k];
        const int dx = p.x - node.x, dy = p.y - node.y;
        node = p;
        if (bLinkage)
            ShiftRow(k, bNoCtrl, dx, dy);
    };
    for (int k = S + nStep; k < nTop; k += nStep)
        project(k, nTop);
    for (int k = S - nStep; k > nCol; k -= nStep)
        project(k, nCol);
}

void CGridLattice::MoveNode(int x, int y, int nMode, bool bNoCtrl, bool bLinkage)
{
    if (!HasLattice() || m_nSelNode < 0 || m_nSelNode >= (int)m_aNodes.size())
        return;
    switch (nMode) {
    case gridGlideVertical:
        GlideVertical(x, y, false, bNoCtrl, bLinkage);
        break;
    case gridGlideHorizontal:
        GlideHorizontal(x, y, bNoCtrl, bLinkage);
        break;
    case gridAdjustHorizontal:
        GlideVertical(x, y, true, bNoCtrl, bLinkage);
        ProjectRow(bNoCtrl, bLinkage);
        break;
    case gridAdjustVertical:
        GlideHorizontal(x, y, bNoCtrl, bLinkage);
        ProjectColumn(bNoCtrl, bLinkage);
        break;
    case gridAdjustBoth:
        m_aNodes[(size_t)m_nSelNode] = GridPoint{x, y};
        ProjectColumn(bNoCtrl, false);
        ProjectRow(bNoCtrl, false);
        break;
    default:
        break;
    }
}

GridPoint CGridLattice::IntersectLines(GridPoint p1, GridPoint p2, GridPoint p3, GridPoint p4) const
{
    const GridPoint kNone{-1, -1};
    const double L = m_rcBound.left, B = m_rcBound.bottom;
    double X1 = p1.x - L, Y1 = B - p1.y, X2 = p2.x - L, Y2 = B - p2.y;
    double X3 = p3.x - L, Y3 = B - p3.y, X4 = p4.x - L, Y4 = B - p4.y;
    if (X1 > X2) {
        std::swap(X1, X2);
        std::swap(Y1, Y2);
    }
    if (X3 > X4) {
        std::swap(X3, X4);
        std::swap(Y3, Y4);
    }
    const bool bVert1 = X1 == X2, bHorz1 = Y1 == Y2, bVert2 = X3 == X4, bHorz2 = Y3 == Y4;
    if (!bVert1 && !bHorz1) {
        if (bVert2)
            return kNone;
        const double k1 = (Y2 - Y1) / (X2 - X1), k2 = (Y4 - Y3) / (X4 - X3);
        // The first X of the walk X1 + 0.0001, + 0.002, ... up to X2 at which the two lines
        // lie closer than 0.1, found without walking.
        auto gap = [&](double X) { return (X - X3) * k2 + Y3 - ((X - X1) * k1 + Y1); };
        const double X0 = X1 + 0.0001, dStep = 0.002, dSlope = (k2 - k1) * dStep;
        const double g0 = gap(X0);
        double dSteps;
        if (std::fabs(g0) < 0.1)
            dSteps = 0;
        else if (dSlope == 0 || (g0 > 0) == (dSlope > 0))
            return kNone;
        else
            dSteps = std::floor(((g0 > 0 ? 0.1 : -0.1) - g0) / dSlope);
        for (int i = 0; i < 3; i++, dSteps += 1) {
            const double X = X0 + dSteps * dStep;
            if (X > X2)
                return kNone;
            if (dSteps >= 0 && std::fabs(gap(X)) < 0.1)
                return GridPoint{RoundCoord(L + RoundD(X)), RoundCoord(B - RoundD((X - X1) * k1 + Y1))};
        }
        return kNone;
    }
    if (bHorz1 && !bHorz2) {
        const double x = bVert2 ? L + X3 : RoundD(L + X3 + (X4 - X3) * (Y1 - Y3) / (Y4 - Y3));
        return GridPoint{RoundCoord(x), p1.y};
    }
    if (bVert1 && !bVert2)
        return GridPoint{RoundCoord(L + X1), RoundCoord(B - RoundD(Y3 + (Y4 - Y3) / (X4 - X3) * (X1 - X3)))};
    return kNone;
}

// ---- lattice surgery

bool CGridLattice::EditLine(int x, int y, int nMode)
{
    int i = 0, j = 0;
    if (!FindCell(x, y, i, j))
        return false;
    switch (nMode) {
    case gridInsertHorizontal:
        return InsertRow(i + 1);
    case gridInsertVertical:
        return InsertColumn(j + 1);
    case gridDeleteHorizontal:
        return DeleteRow(std::abs((int64_t)Node(i, j).y - y) <= std::abs((int64_t)Node(i + 1, j).y - y) ? i : i + 1);
    case gridDeleteVertical:
        return DeleteColumn(std::abs((int64_t)Node(i, j + 1).x - x) < std::abs((int64_t)Node(i, j).x - x) ? j + 1 : j);
    default:
        return false;
    }
}

bool CGridLattice::InsertRow(int nRow)
{
    if (!HasLattice() || nRow < 1 || nRow > m_nRows || (int64_t)(m_nRows + 2) * (m_nCols + 1) > kMaxGridNodes)
        return false;
    const size_t nWidth = (size_t)m_nCols + 1;
    std::vector<GridPoint> nodes(m_aNodes.begin(), m_aNodes.begin() + (ptrdiff_t)(nRow * nWidth));
    for (size_t j = 0; j < nWidth; j++) {
        const GridPoint& a = m_aNodes[(nRow - 1) * nWidth + j];
        const GridPoint& b = m_aNodes[nRow * nWidth + j];
        nodes.push_back(GridPoint{(int32_t)(((int64_t)a.x + b.x) / 2), (int32_t)(((int64_t)a.y + b.y) / 2)});
    }
    nodes.insert(nodes.end(), m_aNodes.begin() + (ptrdiff_t)(nRow * nWidth), m_aNodes.end());
    m_aNodes.swap(nodes);
    m_nRows++;
    return true;
}

bool CGridLattice::InsertColumn(int nCol)
{
    if (!HasLattice() || nCol < 1 || nCol > m_nCols || (int64_t)(m_nRows + 1) * (m_nCols + 2) > kMaxGridNodes)
        return false;
    std::vector<GridPoint> nodes;
    nodes.reserve(m_aNodes.size() + (size_t)m_nRows + 1);
    for (int i = 0; i <= m_nRows; i++) {
        for (int j = 0; j <= m_nCols; j++) {
            if (j == nCol) {
                const GridPoint& a = Node(i, j - 1);
                const GridPoint& b = Node(i, j);
                nodes.push_back(GridPoint{(int32_t)(((int64_t)a.x + b.x) / 2), (int32_t)(((int64_t)a.y + b.y) / 2)});
            }
            nodes.push_back(Node(i, j));
        }
    }
    m_aNodes.swap(nodes);
    m_nCols++;
    return true;
}

bool CGridLattice::DeleteRow(int nRow)
{
    if (!HasLattice() || m_nRows < 1 || nRow < 0 || nRow > m_nRows)
        return false;
    const size_t nWidth = (size_t)m_nCols + 1;
    m_aNodes.erase(m_aNodes.begin() + (ptrdiff_t)(nRow * nWidth), m_aNodes.begin() + (ptrdiff_t)((nRow + 1) * nWidth));
    m_nRows--;
    return true;
}

bool CGridLattice::DeleteColumn(int nCol)
{
    if (!HasLattice() || m_nCols < 1 || nCol < 0 || nCol > m_nCols)
        return false;
    std::vector<GridPoint> nodes;
    nodes.reserve(m_aNodes.size());
    for (int i = 0; i <= m_nRows; i++) {
        for (int j = 0; j <= m_nCols; j++) {
            if (j != nCol)
                nodes.push_back(Node(i, j));
        }
    }
    m_aNodes.swap(nodes);
    m_nCols--;
    return true;
}

// ---- partial and dividing rotation

bool CGridLattice::PickRotateNode(int x, int y, int nStep)
{
    if (nStep < 1 || nStep > 3)
        return false;
    for (int n = 0; n < (int)m_aNodes.size(); n++) {
        if (!HitBox(n, x, y))
            continue;
        m_ptRotate[nStep - 1] = m_aNodes[(size_t)n];
        const int nWidth = m_nCols + 1;
        if (nStep == 1) {
            m_nRotPivot = n;
        } else if (nStep == 2) {
            m_nRotRow = m_nRotPivot / nWidth;
            m_nRotRows = m_nRotPivot / nWidth - n / nWidth;
        } else {
            m_nRotCol = m_nRotPivot % nWidth;
            m_nRotCols = n % nWidth - m_nRotPivot % nWidth;
        }
        return true;
    }
    return false;
}

void CGridLattice::RotatePart(int nAngle)
{
    if (!HasLattice() || m_nRotPivot < 0 || m_nRotPivot >= (int)m_aNodes.size() || m_nRotRow < 0 ||
        m_nRotRow > m_nRows || m_nRotCol < 0 || m_nRotCol > m_nCols)
        return;
    const double theta = (nAngle + (m_nAngle < 90 ? m_nAngle : m_nAngle - 180)) * kDegToRad;
    const double sn = std::sin(theta), cs = std::cos(theta);
    const GridPoint P = m_aNodes[(size_t)m_nRotPivot];
    const int i0 = m_nRotRow, j0 = m_nRotCol;
    const int jLo = std::max(0, std::min(j0, j0 + m_nRotCols)), jHi = std::min(m_nCols, std::max(j0, j0 + m_nRotCols));
    const int iEnd = std::max(0, std::min(m_nRows, i0 - m_nRotRows));
    const double cw = m_nCellWidth, ch = m_nCellHeight;
    const int dx = RoundCoord(sn * ch), dy = RoundCoord(cs * ch);
    for (int j = jLo; j <= jHi; j++) {
        Node(i0, j) = GridPoint{RoundCoord(P.x + RoundD(cs * cw * (j - j0))), RoundCoord(P.y - RoundD(sn * cw * (j - j0)))};
        if (m_nRotRows > 0) {
            for (int i = i0 - 1; i >= iEnd; i--)
                Node(i, j) = GridPoint{Node(i + 1, j).x + dx, Node(i + 1, j).y + dy};
        } else {
            for (int i = i0 + 1; i <= iEnd; i++)
                Node(i, j) = GridPoint{Node(i - 1, j).x - dx, Node(i - 1, j).y - dy};
        }
    }
}

void CGridLattice::SetDividingRotation(int nAngle)
{
    if (!HasLattice() || m_nRows < 1 || m_nCols < 1)
        return;
    int nPivotRow, nPivotCol;
    if (m_nHitCol >= 0 && m_nHitCol <= m_nCols) {
        const int c = m_nHitCol;
        nPivotRow = m_bLineSide ? 1 : m_nRows - 1;
        nPivotCol = c;
        m_nRotRow = nPivotRow;
        m_nRotRows = m_bLineSide ? 2 - m_nRows : m_nRows - 2;
        m_nRotCol = c;
        m_nRotCols = m_nCols - c - 1;
    } else if (m_nHitRow >= 0 && m_nHitRow <= m_nRows) {
        const int r = m_nHitRow;
        nPivotRow = r;
        nPivotCol = m_bLineSide ? m_nCols - 1 : 1;
        m_nRotRow = r;
        m_nRotRows = r - 1;
        m_nRotCol = nPivotCol;
        m_nRotCols = m_bLineSide ? 2 - m_nCols : m_nCols - 2;
    } else {
        return;
    }
    m_nRotPivot = NodeIndex(nPivotRow, nPivotCol);
    RotatePart(nAngle);
}
