#include "nodes2d/Attribute2D.h"

#include "api/OrvenicService.h"
#include "scene/MatrixStack2D.h"
#include "scene/Scene.h"

#include <cmath>

namespace {

const double kRadiansPerDegree = 0.01745329251994;

[[noreturn]] void transformFailed(const char* text)
{
    orvErrorMessage(text);
    orvQuickExit(1);
}

} // namespace

cBackColor2D::cBackColor2D(float red, float green, float blue) : cNode2D(typeBackColor2D) { set(red, green, blue); }

void cBackColor2D::set(float red, float green, float blue)
{
    m_colour[0] = red;
    m_colour[1] = green;
    m_colour[2] = blue;
    drawIfImmediate();
}

void cBackColor2D::draw(HDC) { ::SetBkColor(sceneDC(), orvColour2D(m_colour[0], m_colour[1], m_colour[2])); }

cBackMode2D::cBackMode2D(int mode) : cNode2D(typeBackMode2D) { set(mode); }

void cBackMode2D::set(int mode)
{
    m_nMode = mode;
    drawIfImmediate();
}

void cBackMode2D::draw(HDC) { ::SetBkMode(sceneDC(), m_nMode); }

void cSelectObject2D::set(HGDIOBJ object)
{
    m_hObject = object;
    drawIfImmediate();
}

void cSelectObject2D::draw(HDC) { ::SelectObject(sceneDC(), m_hObject); }

cPen2D::cPen2D(HPEN pen) : cSelectObject2D(typePen2D) { set(pen); }

void cPen2D::set(HPEN pen)
{
    if (scene() != nullptr)
        scene()->m_hCurrentPen = pen;
    cSelectObject2D::set(pen);
}

void cPen2D::draw(HDC dc)
{
    if (scene() != nullptr)
        scene()->m_hCurrentPen = static_cast<HPEN>(m_hObject);
    cSelectObject2D::draw(dc);
}

cForeMix2D::cForeMix2D(int mode) : cNode2D(typeForeMix2D) { set(mode); }

void cForeMix2D::set(int mode)
{
    m_nMode = mode;
    drawIfImmediate();
}

void cForeMix2D::draw(HDC) { ::SetROP2(sceneDC(), m_nMode); }

cMoveTo2D::cMoveTo2D(int x, int y) : cNode2D(typeMoveTo2D) { set(x, y); }

void cMoveTo2D::set(int x, int y)
{
    m_nX = x;
    m_nY = y;
    drawIfImmediate();
}

void cMoveTo2D::draw(HDC)
{
    ::MoveToEx(sceneDC(), m_nX, m_nY, nullptr);
    setCurrentPosition(m_nX, m_nY);
}

void cPushMatrix2D::draw(HDC)
{
    XFORM now = {};
    if (!::GetWorldTransform(sceneDC(), &now))
        transformFailed("cPushMatrix2D::draw: GetWorldTransform failed.");
    if (cMatrixStack2D* stack = scene() != nullptr ? scene()->m_pMatrixStack2D : nullptr)
        stack->push(now);
}

void cPopMatrix2D::draw(HDC)
{
    cMatrixStack2D* stack = scene() != nullptr ? scene()->m_pMatrixStack2D : nullptr;
    XFORM top = {};
    if (stack == nullptr || !stack->pop(top))
        transformFailed("The 2D matrix stack is empty!");
    if (!::SetWorldTransform(sceneDC(), &top))
        transformFailed("cPopMatrix2D::draw: SetWorldTransform failed.");
}

void cTransform2D::draw(HDC) { ::ModifyWorldTransform(sceneDC(), &m_transform, MWT_LEFTMULTIPLY); }

cRotate2D::cRotate2D(float angle) : cTransform2D(typeRotate2D) { set(angle); }

void cRotate2D::set(float angle)
{
    m_fAngle = angle;
    const double a = angle * kRadiansPerDegree;
    const float c = float(std::cos(a)), s = float(std::sin(a));
    m_transform = XFORM{c, s, -s, c, 0.0f, 0.0f};
    drawIfImmediate();
}

cTranslate2D::cTranslate2D(int dx, int dy) : cTransform2D(typeTranslate2D) { set(dx, dy); }

void cTranslate2D::set(int dx, int dy)
{
    m_nDx = dx;
    m_nDy = dy;
    m_transform = XFORM{1.0f, 0.0f, 0.0f, 1.0f, float(dx), float(dy)};
    drawIfImmediate();
}

cScale2D::cScale2D(float sx, float sy) : cTransform2D(typeScale2D) { set(sx, sy); }

void cScale2D::set(float sx, float sy)
{
    m_fSx = sx;
    m_fSy = sy;
    m_transform = XFORM{sx, 0.0f, 0.0f, sy, 0.0f, 0.0f};
    drawIfImmediate();
}
