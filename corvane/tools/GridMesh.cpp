#include "GridMesh.h"

#include <algorithm>

namespace {
int Round(double v) { return (int)(v >= 0 ? v + 0.5 : v - 0.5); }

// A region scaled by the zoom, coordinates truncated.
BOOL ScaleRegion(const CRgn& source, double dZoom, CRgn& target)
{
    int nBytes = source.GetRegionData(nullptr, 0);
    if (nBytes <= 0)
        return FALSE;
    std::vector<BYTE> data((size_t)nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    if (source.GetRegionData(pData, nBytes) == 0)
        return FALSE;
    RECT* pRects = reinterpret_cast<RECT*>(pData->Buffer);
    for (DWORD i = 0; i < pData->rdh.nCount; i++) {
        pRects[i].left = (LONG)(pRects[i].left * dZoom);
        pRects[i].top = (LONG)(pRects[i].top * dZoom);
        pRects[i].right = (LONG)(pRects[i].right * dZoom);
        pRects[i].bottom = (LONG)(pRects[i].bottom * dZoom);
    }
    RECT& bound = pData->rdh.rcBound;
    bound.left = (LONG)(bound.left * dZoom);
    bound.top = (LONG)(bound.top * dZoom);
    bound.right = (LONG)(bound.right * dZoom);
    bound.bottom = (LONG)(bound.bottom * dZoom);
    return target.CreateFromData(nullptr, nBytes, pData);
}

// The pen, brush, raster operation and viewport origin of an inverting drawing, given back
// when it ends.
class CInvertingPen {
public:
    CInvertingPen(CDC* pDC, int nStyle, int ox, int oy) : m_pDC(pDC), m_pen(nStyle, 1, RGB(0, 0, 0))
    {
        m_ptOldOrigin = pDC->SetViewportOrg(std::min(ox, 0), std::min(oy, 0));
        m_pOldPen = pDC->SelectObject(&m_pen);
        m_hOldBrush = ::SelectObject(pDC->m_hDC, ::GetStockObject(BLACK_BRUSH));
        m_nOldRop = pDC->SetROP2(R2_NOT);
        // The gaps of a dashed outline stay as they are; an opaque background would invert
        // them too and show the line solid on some DCs.
        m_nOldBkMode = pDC->SetBkMode(TRANSPARENT);
    }
    ~CInvertingPen()
    {
        m_pDC->SetBkMode(m_nOldBkMode);
        m_pDC->SetROP2(m_nOldRop);
        ::SelectObject(m_pDC->m_hDC, m_hOldBrush);
        m_pDC->SelectObject(m_pOldPen);
        m_pDC->SetViewportOrg(m_ptOldOrigin);
    }

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOldPen;
    HGDIOBJ m_hOldBrush;
    int m_nOldRop;
    int m_nOldBkMode;
    CPoint m_ptOldOrigin;
};
} // namespace

CGridMesh::CGridMesh() : m_bShowGrid(FALSE), m_bShowOutline(FALSE) {}

CGridMesh::~CGridMesh() = default;

BOOL CGridMesh::MakeOutlineRegion()
{
    if (m_rgnOutline.GetSafeHandle() != nullptr)
        m_rgnOutline.DeleteObject();
    if (m_aOutline.size() < 3)
        return FALSE;
    std::vector<POINT> pts;
    for (const GridPoint& p : m_aOutline)
        pts.push_back(POINT{p.x, p.y});
    if (!m_rgnOutline.CreatePolygonRgn(pts.data(), (int)pts.size(), ALTERNATE))
        return FALSE;
    if (m_rgnShapes.GetSafeHandle() != nullptr)
        m_rgnOutline.CombineRgn(&m_rgnOutline, &m_rgnShapes, RGN_DIFF);
    return TRUE;
}

void CGridMesh::SetOutline(const std::vector<GridPoint>& aPoints)
{
    if (aPoints.empty())
        return;
    m_aOutline = aPoints;
    GridBox box{aPoints[0].x, aPoints[0].y, aPoints[0].x, aPoints[0].y};
    for (const GridPoint& p : aPoints) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    box.left = box.left > INT32_MIN + 20 ? box.left - 20 : INT32_MIN;
    box.bottom = box.bottom < INT32_MAX - 20 ? box.bottom + 20 : INT32_MAX;
    m_rcBound = box;
    if (m_rgnOutline.GetSafeHandle() != nullptr) {
        CRect rcOld, rcNew, rcBoth;
        m_rgnOutline.GetRgnBox(&rcOld);
        if (MakeOutlineRegion())
            m_rgnOutline.GetRgnBox(&rcNew);
        rcBoth.IntersectRect(&rcOld, &rcNew);
        if (rcBoth != rcNew || !HasLattice())
            Layout();
        return;
    }
    MakeOutlineRegion();
    Layout();
}

void CGridMesh::RebuildOutlineRegion()
{
    if (m_aOutline.empty())
        return;
    MakeOutlineRegion();
    GridBox box{m_aOutline[0].x, m_aOutline[0].y, m_aOutline[0].x, m_aOutline[0].y};
    for (const GridPoint& p : m_aOutline) {
        box.left = std::min(box.left, p.x);
        box.top = std::min(box.top, p.y);
        box.right = std::max(box.right, p.x);
        box.bottom = std::max(box.bottom, p.y);
    }
    m_rcBound = box;
    Layout();
}

void CGridMesh::DragNode(CDC* pDC, int x, int y, int nMode, CPoint ptOrigin, double dZoom, BOOL bNoCtrl, BOOL bLinkage)
{
    DrawGrid(pDC, ptOrigin.x, ptOrigin.y, dZoom);
    MoveNode(x, y, nMode, bNoCtrl != FALSE, bLinkage != FALSE);
    DrawGrid(pDC, ptOrigin.x, ptOrigin.y, dZoom);
}

void CGridMesh::EditLineInCell(int x, int y, int nMode, CDC* pDC, CPoint ptOrigin, double dZoom)
{
    int i = 0, j = 0;
    if (!FindCell(x, y, i, j))
        return;
    DrawGrid(pDC, ptOrigin.x, ptOrigin.y, dZoom);
    EditLine(x, y, nMode);
    DrawGrid(pDC, ptOrigin.x, ptOrigin.y, dZoom);
}

void CGridMesh::DrawOutline(CDC* pDC, int ox, int oy, double dZoom)
{
    if (pDC == nullptr || m_aOutline.empty())
        return;
    CInvertingPen pen(pDC, PS_DASHDOT, ox, oy);
    std::vector<POINT> pts;
    for (const GridPoint& p : m_aOutline)
        pts.push_back(POINT{Round(p.x * dZoom), Round(p.y * dZoom)});
    pts.push_back(pts.front());
    ::Polyline(pDC->m_hDC, pts.data(), (int)pts.size());
}

void CGridMesh::DrawGrid(CDC* pDC, int ox, int oy, double dZoom)
{
    if (pDC == nullptr || m_aOutline.size() < 3 || !m_bShowGrid || !HasLattice())
        return;
    if (m_bShowOutline)
        DrawOutline(pDC, ox, oy, dZoom);
    CInvertingPen pen(pDC, PS_SOLID, ox, oy);
    std::vector<POINT> pts;
    for (const GridPoint& p : m_aOutline)
        pts.push_back(POINT{(LONG)(p.x * dZoom), (LONG)(p.y * dZoom)});
    CRgn clip;
    if (!clip.CreatePolygonRgn(pts.data(), (int)pts.size(), ALTERNATE))
        return;
    if (m_rgnNested.GetSafeHandle() != nullptr) {
        CRgn nested;
        if (ScaleRegion(m_rgnNested, dZoom, nested))
            clip.CombineRgn(&clip, &nested, RGN_DIFF);
    }
    clip.OffsetRgn(std::min(ox, 0), std::min(oy, 0));
    pDC->SelectClipRgn(&clip);
    auto zoomed = [dZoom](const GridPoint& p) { return POINT{(LONG)(p.x * dZoom), (LONG)(p.y * dZoom)}; };
    for (int i = 0; i < m_nRows; i++) {
        for (int j = 0; j < m_nCols; j++) {
            const POINT a = zoomed(Node(i, j)), b = zoomed(Node(i, j + 1)), c = zoomed(Node(i + 1, j));
            ::MoveToEx(pDC->m_hDC, a.x, a.y, nullptr);
            ::LineTo(pDC->m_hDC, b.x, b.y);
            ::MoveToEx(pDC->m_hDC, a.x, a.y, nullptr);
            ::LineTo(pDC->m_hDC, c.x, c.y);
        }
    }
    if (m_bShowOutline)
        DrawOutline(pDC, ox, oy, dZoom);
    pDC->SelectClipRgn(nullptr);
}

GridRecord CGridMesh::ToRecord() const
{
    GridRecord r;
    r.nCellWidth = m_nCellWidth;
    r.nCellHeight = m_nCellHeight;
    r.nAngle = m_nAngle;
    r.nDiaphaneity = m_nDiaphaneity;
    r.nCols = m_nCols;
    r.nRows = m_nRows;
    r.aOutline = m_aOutline;
    r.aNodes = m_aNodes;
    r.aShapes = m_aShapes;
    return r;
}

CGridMesh* CGridMesh::FromRecord(const GridRecord& record)
{
    CGridMesh* pGrid = new CGridMesh;
    pGrid->SetOutline(record.aOutline);
    pGrid->SetCellSize(record.nCellWidth, record.nCellHeight, record.nAngle);
    pGrid->m_nDiaphaneity = record.nDiaphaneity;
    pGrid->m_nCols = record.nCols;
    pGrid->m_nRows = record.nRows;
    pGrid->m_aNodes = record.aNodes;
    pGrid->m_aShapes.insert(pGrid->m_aShapes.end(), record.aShapes.begin(), record.aShapes.end());
    return pGrid;
}
