#include "ReferencePicture.h"

#include "SceneHost.h"
#include "SceneFrame.h"

#include <GL/glu.h>

#include <cmath>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

namespace {

bool Inside(const CFloatRect& r, float x, float y)
{
    return x >= r.m_fLeft && x <= r.m_fRight && y <= r.m_fTop && y >= r.m_fBottom;
}

CFloatRect MakeRect(float left, float top, float right, float bottom)
{
    CFloatRect r;
    r.m_fLeft = left;
    r.m_fTop = top;
    r.m_fRight = right;
    r.m_fBottom = bottom;
    return r;
}

void InvalidateView() { SceneView().Invalidate(false); }

// A quad shaded from one grey at its first two corners to another at its last two.
void ShadedQuad(float x0, float y0, float x1, float y1, float from, float x2, float y2, float x3, float y3, float to)
{
    glBegin(GL_QUADS);
    glColor3f(from, from, from);
    glVertex3f(x0, y0, 0);
    glVertex3f(x1, y1, 0);
    glColor3f(to, to, to);
    glVertex3f(x2, y2, 0);
    glVertex3f(x3, y3, 0);
    glEnd();
}

void ShadedTriangle(float x0, float y0, float x1, float y1, float from, float x2, float y2, float to)
{
    glBegin(GL_TRIANGLES);
    glColor3f(from, from, from);
    glVertex3f(x0, y0, 0);
    glVertex3f(x1, y1, 0);
    glColor3f(to, to, to);
    glVertex3f(x2, y2, 0);
    glEnd();
}

} // namespace

CReferencePicture::CReferencePicture()
    : m_bExpanded(1), m_hPixels(nullptr), m_nTexture(0), m_nPictureWidth(0), m_nPictureHeight(0), m_bCreated(0),
      m_hWnd(nullptr), m_bActive(1), m_bVisible(1), m_nExtra(1), m_bCaption(1), m_bBevel(1), m_pOwner(nullptr),
      m_nHitCode(0), m_fLastX(0), m_fLastY(0)
{
}

CReferencePicture::~CReferencePicture() { Reset(); }

void CReferencePicture::Reset()
{
    m_hWnd = nullptr;
    m_bActive = m_bVisible = m_nExtra = m_bCaption = m_bBevel = 1;
    m_pOwner = nullptr;
    m_nHitCode = 0;
    m_rcFrame.Clear();
    m_rcPlacement.Clear();
    if (m_hPixels != nullptr)
        ::GlobalFree(m_hPixels);
    m_hPixels = nullptr;
    if (m_nTexture != 0 && ::wglGetCurrentContext() != nullptr)
        glDeleteTextures(1, &m_nTexture);
    m_nTexture = 0;
}

void CReferencePicture::CreateAt(CReferencePicture* pOwner, int left, int top, int width, int height, int bCaption,
                                 int bBevel, int nExtra)
{
    if (m_bCreated)
        return;
    Create(pOwner, MakeRect((float)left, (float)top, (float)(left + width), (float)(top - height)), bCaption, bBevel,
           nExtra);
}

void CReferencePicture::Create(CReferencePicture* pOwner, const CFloatRect& rect, int bCaption, int bBevel, int nExtra)
{
    if (m_bCreated)
        return;
    Reset();
    m_pOwner = pOwner;
    m_rcRestore = m_rcFrame = m_rcPlacement = rect;
    m_bActive = m_bVisible = 1;
    m_bCaption = bCaption;
    m_bBevel = bBevel;
    m_nExtra = nExtra;
    m_nHitCode = 0;
    m_bCreated = 1;
}

void CReferencePicture::MoveTo(const CFloatRect& rect)
{
    float dx = rect.m_fLeft - m_rcRestore.m_fLeft, dy = rect.m_fTop - m_rcRestore.m_fTop;
    m_rcFrame = m_rcPlacement = rect;
    m_rcRestore.m_fLeft += dx;
    m_rcRestore.m_fRight += dx;
    m_rcRestore.m_fTop += dy;
    m_rcRestore.m_fBottom += dy;
    InvalidateView();
}

void CReferencePicture::MoveToCorner(float left, float top, float width, float height)
{
    MoveTo(MakeRect(left, top, left + width, top - height));
}

void CReferencePicture::MoveBy(float dx, float dy)
{
    MoveTo(MakeRect(m_rcFrame.m_fLeft + dx, m_rcFrame.m_fTop + dy, m_rcFrame.m_fRight + dx, m_rcFrame.m_fBottom + dy));
}

void CReferencePicture::SetVisible(bool bVisible)
{
    if (!m_bCreated)
        return;
    m_bVisible = bVisible;
    InvalidateView();
}

void CReferencePicture::SetPicture(const BYTE* pPixels, int nWidth, int nHeight)
{
    if (m_nTexture != 0)
        glDeleteTextures(1, &m_nTexture);
    m_nTexture = 0;
    m_nPictureWidth = nWidth;
    m_nPictureHeight = nHeight;
    if (pPixels == nullptr || nWidth <= 0 || nHeight <= 0)
        return;
    glGenTextures(1, &m_nTexture);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, nWidth, nHeight, GL_BGR_EXT, GL_UNSIGNED_BYTE, pPixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
}

CFloatRect CReferencePicture::InnerRect() const
{
    CFloatRect r = m_rcFrame;
    if (m_bBevel) {
        r.m_fLeft += kBevel;
        r.m_fRight -= kBevel;
        r.m_fTop -= kBevel;
        r.m_fBottom += kBevel;
    }
    if (m_bCaption)
        r.m_fTop -= kCaptionHeight;
    return r;
}

CFloatRect CReferencePicture::CaptionRect() const
{
    if (!m_bCaption)
        return CFloatRect();
    CFloatRect r = MakeRect(m_rcFrame.m_fLeft, m_rcFrame.m_fTop, m_rcFrame.m_fRight - 3 * kButtonWidth,
                            m_rcFrame.m_fTop - kCaptionHeight);
    if (m_bBevel) {
        r.m_fLeft += kBevel;
        r.m_fTop -= kBevel;
        r.m_fRight -= kBevel;
        r.m_fBottom -= kBevel;
    }
    return r;
}

CFloatRect CReferencePicture::ButtonRect(int i) const
{
    CFloatRect caption = CaptionRect();
    if (!m_bCaption)
        return caption;
    float left = caption.m_fRight + i * kButtonWidth;
    return MakeRect(left, caption.m_fTop, left + kButtonWidth, caption.m_fBottom);
}

void CReferencePicture::RollUp()
{
    m_rcRestore = m_rcFrame;
    m_rcFrame.m_fBottom = CaptionRect().m_fBottom - kBevel;
    m_bExpanded = 0;
    InvalidateView();
}

void CReferencePicture::Unroll()
{
    m_rcFrame = m_rcRestore;
    m_bExpanded = 1;
    InvalidateView();
}

int CReferencePicture::HitTest(float x, float y)
{
    const CFloatRect& f = m_rcFrame;
    if (x < f.m_fLeft || x > f.m_fRight || y > f.m_fTop || y < f.m_fBottom)
        return hitNone;
    if (m_bCaption) {
        if (Inside(CaptionRect(), x, y))
            return hitCaption;
        if (Inside(ButtonRect(0), x, y)) {
            if (m_bExpanded)
                RollUp();
            return hitRollUp;
        }
        if (Inside(ButtonRect(1), x, y)) {
            if (!m_bExpanded)
                Unroll();
            return hitRestore;
        }
        if (Inside(ButtonRect(2), x, y)) {
            SetVisible(false);
            m_bCreated = 0;
            return hitClose;
        }
    }
    if (std::hypot(x - f.m_fRight, y - f.m_fBottom) < kCornerGrip)
        return hitBottomRight;
    if (std::hypot(x - f.m_fLeft, y - f.m_fBottom) < kCornerGrip)
        return hitBottomLeft;
    if (std::fabs(x - f.m_fLeft) <= kEdgeGrip)
        return hitLeft;
    if (std::fabs(x - f.m_fRight) <= kEdgeGrip)
        return hitRight;
    if (std::fabs(y - f.m_fBottom) <= kEdgeGrip)
        return hitBottom;
    if (std::fabs(y - f.m_fTop) <= kEdgeGrip)
        return hitTop;
    return hitNone;
}

void CReferencePicture::OnLButtonDown(UINT, float x, float y)
{
    m_nHitCode = HitTest(x, y);
    if (m_nHitCode != hitNone) {
        m_fLastX = x;
        m_fLastY = y;
    }
}

int CReferencePicture::OnLButtonDblClk(UINT, float x, float y)
{
    if (!m_bCreated)
        return hitNone;
    m_nHitCode = HitTest(x, y);
    if (m_nHitCode == hitCaption) {
        if (m_bExpanded)
            RollUp();
        else
            Unroll();
    }
    return m_nHitCode;
}

void CReferencePicture::OnLButtonUp(UINT, float, float)
{
    if (m_hWnd != nullptr && ::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    m_nHitCode = hitNone;
}

void CReferencePicture::ToLocal(float* pX, float* pY) const
{
    *pX -= m_rcFrame.m_fLeft;
    *pY -= m_rcFrame.m_fTop;
    for (const CReferencePicture* p = m_pOwner; p != nullptr; p = p->m_pOwner) {
        *pX -= p->m_rcFrame.m_fLeft;
        *pY -= p->m_rcFrame.m_fTop;
    }
}

void CReferencePicture::OnDrag(UINT nFlags, float x, float y)
{
    if (nFlags & MK_LBUTTON) {
        float dx = x - m_fLastX, dy = y - m_fLastY;
        CFloatRect r = m_rcFrame;
        bool bResize = true;
        switch (m_nHitCode) {
        case hitLeft:
            r.m_fLeft += dx;
            break;
        case hitRight:
            r.m_fRight += dx;
            break;
        case hitTop:
            r.m_fTop += dy;
            break;
        case hitBottom:
            r.m_fBottom += dy;
            break;
        case hitBottomLeft:
            r.m_fLeft += dx;
            r.m_fBottom += dy;
            break;
        case hitBottomRight:
            r.m_fRight += dx;
            r.m_fBottom += dy;
            break;
        case hitCaption:
            MoveBy(dx, dy);
            bResize = false;
            break;
        default:
            bResize = false;
            break;
        }
        if (bResize && m_bExpanded) {
            if (m_nHitCode == hitLeft || m_nHitCode == hitBottomLeft)
                r.m_fLeft = std::fmin(r.m_fLeft, r.m_fRight - kMinWidth);
            if (m_nHitCode == hitRight || m_nHitCode == hitBottomRight)
                r.m_fRight = std::fmax(r.m_fRight, r.m_fLeft + kMinWidth);
            if (m_nHitCode == hitTop)
                r.m_fTop = std::fmax(r.m_fTop, r.m_fBottom + kMinHeight);
            if (m_nHitCode == hitBottom || m_nHitCode == hitBottomLeft || m_nHitCode == hitBottomRight)
                r.m_fBottom = std::fmin(r.m_fBottom, r.m_fTop - kMinHeight);
            MoveTo(r);
        }
    }
    m_fLastX = x;
    m_fLastY = y;
    if (!m_bCreated)
        return;
    LPCWSTR cursor = (LPCWSTR)IDC_ARROW;
    if (m_nHitCode == hitLeft || m_nHitCode == hitRight)
        cursor = (LPCWSTR)IDC_SIZEWE;
    else if (m_nHitCode == hitBottom)
        cursor = (LPCWSTR)IDC_SIZENS;
    else if (m_nHitCode == hitBottomLeft || m_nHitCode == hitBottomRight)
        cursor = (LPCWSTR)IDC_SIZENWSE;
    SceneFrame().SetToolCursor(::LoadCursorW(nullptr, cursor));
}

void CReferencePicture::Draw()
{
    if (!m_bVisible || !m_bCreated)
        return;
    glPushMatrix();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT | GL_LIGHTING_BIT);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_DECAL);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glShadeModel(GL_SMOOTH);
    CFloatRect inner = InnerRect();
    glDisable(GL_TEXTURE_2D);
    glColor3f(0, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(inner.m_fLeft, inner.m_fBottom, 0);
    glVertex3f(inner.m_fLeft, inner.m_fTop, 0);
    glVertex3f(inner.m_fRight, inner.m_fTop, 0);
    glVertex3f(inner.m_fRight, inner.m_fBottom, 0);
    glEnd();
    if (m_bExpanded && m_nTexture != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, m_nTexture);
        glBegin(GL_QUADS);
        glTexCoord2f(0, 0);
        glVertex3f(inner.m_fLeft, inner.m_fBottom, 0);
        glTexCoord2f(0, 1);
        glVertex3f(inner.m_fLeft, inner.m_fTop, 0);
        glTexCoord2f(1, 1);
        glVertex3f(inner.m_fRight, inner.m_fTop, 0);
        glTexCoord2f(1, 0);
        glVertex3f(inner.m_fRight, inner.m_fBottom, 0);
        glEnd();
        glDisable(GL_TEXTURE_2D);
        glFlush();
        glFinish();
    }
    if (m_bCaption)
        DrawCaption();
    if (m_bBevel)
        DrawBevel();
    glPopAttrib();
    glPopMatrix();
}

void CReferencePicture::DrawCaption()
{
    const float light = m_bActive ? 1.0f : 0.5f;
    CFloatRect c = CaptionRect();
    for (int band = 0; band < 4; band++) {
        float top = c.m_fTop - band * kBevel, bottom = top - kBevel;
        ShadedQuad(c.m_fLeft, top, c.m_fRight, top, light, c.m_fRight, bottom, c.m_fLeft, bottom, 0);
    }
    CFloatRect r = ButtonRect(0);
    float strip = r.m_fTop - kBevel;
    ShadedQuad(r.m_fLeft, r.m_fTop, r.m_fRight, r.m_fTop, 0, r.m_fRight, strip, r.m_fLeft, strip, light);
    float face = m_bActive ? 0.5f : 0.2f;
    ShadedQuad(r.m_fLeft, strip, r.m_fRight, strip, face, r.m_fRight, r.m_fBottom, r.m_fLeft, r.m_fBottom, 0);

    CFloatRect s = ButtonRect(1);
    glColor3f(0, 0, 0);
    glBegin(GL_QUADS);
    glVertex3f(s.m_fLeft, s.m_fBottom, 0);
    glVertex3f(s.m_fLeft, s.m_fTop, 0);
    glVertex3f(s.m_fRight, s.m_fTop, 0);
    glVertex3f(s.m_fRight, s.m_fBottom, 0);
    glEnd();
    float l = s.m_fLeft, t = s.m_fTop, rr = s.m_fRight, b = s.m_fBottom;
    ShadedQuad(l, t, rr, t, 0, rr - kBevel, t - kBevel, l + kBevel, t - kBevel, light);
    ShadedQuad(l, b, rr, b, 0, rr - kBevel, b + kBevel, l + kBevel, b + kBevel, light);
    ShadedQuad(l, t, l, b, 0, l + kBevel, b + kBevel, l + kBevel, t - kBevel, light);
    ShadedQuad(rr, t, rr, b, 0, rr - kBevel, b + kBevel, rr - kBevel, t - kBevel, light);

    CFloatRect x = ButtonRect(2);
    float cx = (x.m_fLeft + x.m_fRight) / 2, cy = (x.m_fTop + x.m_fBottom) / 2;
    ShadedTriangle(x.m_fLeft, x.m_fTop, x.m_fRight, x.m_fTop, 0, cx, cy, light);
    ShadedTriangle(x.m_fRight, x.m_fTop, x.m_fRight, x.m_fBottom, 0, cx, cy, light);
    ShadedTriangle(x.m_fRight, x.m_fBottom, x.m_fLeft, x.m_fBottom, 0, cx, cy, light);
    ShadedTriangle(x.m_fLeft, x.m_fBottom, x.m_fLeft, x.m_fTop, 0, cx, cy, light);
}

void CReferencePicture::DrawBevel()
{
    const CFloatRect& f = m_rcFrame;
    float l = f.m_fLeft, t = f.m_fTop, r = f.m_fRight, b = f.m_fBottom;
    ShadedQuad(l + kBevel, t - kBevel, r - kBevel, t - kBevel, 0, r, t, l, t, 1);
    ShadedQuad(l + kBevel, b + kBevel, r - kBevel, b + kBevel, 0, r, b, l, b, 1);
    ShadedQuad(l + kBevel, b + kBevel, l + kBevel, t - kBevel, 0, l, t, l, b, 1);
    ShadedQuad(r - kBevel, b + kBevel, r - kBevel, t - kBevel, 0, r, t, r, b, 1);
}
