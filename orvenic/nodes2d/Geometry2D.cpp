#include "nodes2d/Geometry2D.h"

#include "api/DibRoutines.h"
#include "api/OrvenicService.h"
#include "scene/Scene.h"

#include <cmath>
#include <cstring>
#include <new>

namespace {

const double kRadiansPerDegree = 0.01745329251994;
// More points than any drawing holds; their copy stays far below the address space.
const int kMaxPoints = 1 << 24;

} // namespace

// ---- arc and pie

void cArcBox2D::set(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const POINT at = offset();
    const int given[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (int i = 0; i < 8; ++i)
        m_v[i] = given[i] + (i % 2 == 0 ? at.x : at.y);
    drawIfImmediate();
}

cArc2D::cArc2D(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) : cArcBox2D(typeArc2D)
{
    set(x1, y1, x2, y2, x3, y3, x4, y4);
}

void cArc2D::draw(HDC dc) { ::Arc(dc, m_v[0], m_v[1], m_v[2], m_v[3], m_v[4], m_v[5], m_v[6], m_v[7]); }

cPie2D::cPie2D(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) : cArcBox2D(typePie2D)
{
    set(x1, y1, x2, y2, x3, y3, x4, y4);
}

void cPie2D::draw(HDC dc) { ::Pie(dc, m_v[0], m_v[1], m_v[2], m_v[3], m_v[4], m_v[5], m_v[6], m_v[7]); }

// ---- bitmap

cBitmap2D::cBitmap2D(HGLOBAL dib, int x, int y, int width, int height, int edge) : cNode2D(typeBitmap2D)
{
    set(dib, x, y, width, height, edge);
}

cBitmap2D::~cBitmap2D()
{
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
}

void cBitmap2D::set(HGLOBAL dib, int x, int y, int width, int height, int edge)
{
    // The device bitmap is the node's own: nothing else holds the one it replaces.
    if (m_hBitmap != nullptr)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = dibDIBToDDB(dib, nullptr);
    BITMAP own = {};
    if (m_hBitmap != nullptr)
        ::GetObjectA(m_hBitmap, sizeof own, &own);
    const RECT client = scene() != nullptr ? scene()->m_rcClient : RECT{};
    m_nX = x;
    m_nY = y;
    if (edge) {
        m_nWidth = client.right - width;
        m_nHeight = client.bottom - height;
    } else {
        m_nWidth = width != 0 ? width : int(own.bmWidth);
        m_nHeight = height != 0 ? height : int(own.bmHeight);
    }
    m_bEdge = edge;
    drawIfImmediate();
}

void cBitmap2D::draw(HDC dc)
{
    if (m_hBitmap == nullptr)
        return;
    int width = m_nWidth, height = m_nHeight;
    if (m_bEdge && scene() != nullptr) {
        width = scene()->m_rcClient.right - m_nWidth;
        height = scene()->m_rcClient.bottom - m_nHeight;
    }
    dibStretchDDB(dc, m_hBitmap, nullptr, m_nX, m_nY, width, height);
}

// ---- circle, lines, rectangle, pixel

cCircle2D::cCircle2D(int x, int y, int radius, float start, float sweep) : cNode2D(typeCircle2D)
{
    set(x, y, radius, start, sweep);
}

void cCircle2D::set(int x, int y, int radius, float start, float sweep)
{
    const POINT at = offset();
    m_nX = x + at.x;
    m_nY = y + at.y;
    m_nRadius = radius;
    m_fStart = start;
    m_fSweep = sweep;
    drawIfImmediate();
}

void cCircle2D::draw(HDC dc)
{
    const double s = m_fStart * kRadiansPerDegree, e = (double(m_fStart) + m_fSweep) * kRadiansPerDegree;
    const double r = m_nRadius;
    ::Arc(dc, m_nX - m_nRadius, m_nY - m_nRadius, m_nX + m_nRadius, m_nY + m_nRadius, m_nX + int(r * std::cos(s)),
          m_nY - int(r * std::sin(s)), m_nX + int(r * std::cos(e)), m_nY - int(r * std::sin(e)));
}

cLineTo2D::cLineTo2D(int x, int y) : cNode2D(typeLineTo2D) { set(x, y); }

void cLineTo2D::set(int x, int y)
{
    const POINT at = offset();
    m_nX = x + at.x;
    m_nY = y + at.y;
    drawIfImmediate();
}

void cLineTo2D::draw(HDC dc)
{
    ::LineTo(dc, m_nX, m_nY);
    setCurrentPosition(m_nX, m_nY);
}

cLine2D::cLine2D(int x1, int y1, int x2, int y2) : cNode2D(typeLine2D) { set(x1, y1, x2, y2); }

void cLine2D::set(int x1, int y1, int x2, int y2)
{
    const POINT at = offset();
    m_ends = RECT{x1 + at.x, y1 + at.y, x2 + at.x, y2 + at.y};
    drawIfImmediate();
}

void cLine2D::draw(HDC dc)
{
    ::MoveToEx(dc, m_ends.left, m_ends.top, nullptr);
    ::LineTo(dc, m_ends.right, m_ends.bottom);
    const POINT back = scene() != nullptr ? scene()->m_ptCurrent : POINT{0, 0};
    ::MoveToEx(dc, back.x, back.y, nullptr);
}

cRectangle2D::cRectangle2D(int left, int top, int right, int bottom) : cNode2D(typeRectangle2D)
{
    set(left, top, right, bottom);
}

void cRectangle2D::set(int left, int top, int right, int bottom)
{
    const POINT at = offset();
    m_rect = RECT{left + at.x, top + at.y, right + at.x, bottom + at.y};
    drawIfImmediate();
}

void cRectangle2D::draw(HDC dc)
{
    // The advanced graphics mode that world transforms need draws the right and bottom edges
    // already; the compatible mode leaves them out.
    const int edge = ::GetGraphicsMode(dc) == GM_ADVANCED ? 0 : 1;
    ::Rectangle(dc, m_rect.left, m_rect.top, m_rect.right + edge, m_rect.bottom + edge);
}

cPixel2D::cPixel2D(int x, int y) : cNode2D(typePixel2D) { set(x, y); }

void cPixel2D::set(int x, int y)
{
    const POINT at = offset();
    m_nX = x + at.x;
    m_nY = y + at.y;
    m_colour = orvPenColour(scene() != nullptr ? scene()->m_hCurrentPen : nullptr);
    drawIfImmediate();
}

void cPixel2D::draw(HDC dc) { ::SetPixel(dc, m_nX, m_nY, m_colour); }

// ---- point arrays

cPointArray2D::~cPointArray2D() { delete[] m_pPoints; }

void cPointArray2D::set(const POINT* points, int count, int mode)
{
    delete[] m_pPoints;
    m_pPoints = nullptr;
    m_nCount = 0;
    m_nMode = mode;
    if (points != nullptr && count >= 1) {
        m_pPoints = count <= kMaxPoints ? new (std::nothrow) POINT[std::size_t(count)] : nullptr;
        if (m_pPoints == nullptr) {
            orvErrorMessage(m_pszFailure);
            if (type() != typePolygon2D)
                m_nMode = 0;
        } else {
            const POINT at = offset();
            for (int i = 0; i < count; ++i)
                m_pPoints[i] = POINT{points[i].x + at.x, points[i].y + at.y};
            m_nCount = count;
        }
    }
    drawIfImmediate();
}

void cPointArray2D::endAtLastPoint()
{
    if (m_nCount > 0)
        setCurrentPosition(m_pPoints[m_nCount - 1].x, m_pPoints[m_nCount - 1].y);
}

cPolyBezier2D::cPolyBezier2D(const POINT* points, int count, int fromCurrent)
    : cPointArray2D(typePolyBezier2D, "Error in cPolyBezier2D: Allocation failed")
{
    set(points, count, fromCurrent);
}

void cPolyBezier2D::draw(HDC dc)
{
    if (m_nCount == 0)
        return;
    if (m_nMode) {
        ::PolyBezierTo(dc, m_pPoints, DWORD(m_nCount));
        endAtLastPoint();
    } else {
        ::PolyBezier(dc, m_pPoints, DWORD(m_nCount));
    }
}

cPolygon2D::cPolygon2D(const POINT* points, int count, int fillMode)
    : cPointArray2D(typePolygon2D, "Error in cPolygon2D: Allocation failed")
{
    set(points, count, fillMode);
}

void cPolygon2D::draw(HDC dc)
{
    if (m_nCount == 0)
        return;
    ::SetPolyFillMode(dc, m_nMode);
    ::Polygon(dc, m_pPoints, m_nCount);
}

cPolyLine2D::cPolyLine2D(const POINT* points, int count, int fromCurrent)
    : cPointArray2D(typePolyLine2D, "Error in cPolyLine2D: Allocation failed")
{
    set(points, count, fromCurrent);
}

void cPolyLine2D::draw(HDC dc)
{
    if (m_nCount == 0)
        return;
    if (m_nMode) {
        ::PolylineTo(dc, m_pPoints, DWORD(m_nCount));
        endAtLastPoint();
    } else {
        ::Polyline(dc, m_pPoints, m_nCount);
    }
}

// ---- texts

cText2D::cText2D(const char* text, int x, int y) : cNode2D(typeText2D) { set(text, x, y); }

void cText2D::set(const char* text, int x, int y)
{
    const POINT at = offset();
    m_nX = x + at.x;
    m_nY = y + at.y;
    m_text = text != nullptr ? text : "";
    drawIfImmediate();
}

void cText2D::draw(HDC dc)
{
    ::SetTextColor(dc, orvPenColour(scene() != nullptr ? scene()->m_hCurrentPen : nullptr));
    ::TextOutA(dc, m_nX, m_nY, m_text.c_str(), int(m_text.size()));
}

cTextBlock2D::cTextBlock2D(const char* text, int left, int top, int right, int bottom, unsigned format)
    : cNode2D(typeTextBlock2D)
{
    set(text, left, top, right, bottom, format);
}

void cTextBlock2D::set(const char* text, int left, int top, int right, int bottom, unsigned format)
{
    const POINT at = offset();
    m_rect = RECT{left + at.x, top + at.y, right + at.x, bottom + at.y};
    m_nFormat = format;
    m_colour = orvPenColour(scene() != nullptr ? scene()->m_hCurrentPen : nullptr);
    m_text = text != nullptr ? text : "";
    drawIfImmediate();
}

void cTextBlock2D::draw(HDC dc)
{
    ::SetTextColor(dc, m_colour);
    RECT area = m_rect;
    // The text is the node's: DrawText may not write an ellipsis into it.
    ::DrawTextA(dc, m_text.c_str(), int(m_text.size()), &area, m_nFormat & ~unsigned(DT_MODIFYSTRING));
}
