#include "SceneTesting.h"

#include "Dib.h"

CTestGLContext::CTestGLContext(int nWidth, int nHeight)
    : m_nWidth(nWidth), m_nHeight(nHeight), m_hDC(nullptr), m_hSection(nullptr), m_hOld(nullptr), m_hGLRC(nullptr)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = nWidth;
    bi.bmiHeader.biHeight = nHeight;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    void* pBits = nullptr;
    m_hDC = ::CreateCompatibleDC(nullptr);
    m_hSection = ::CreateDIBSection(m_hDC, &bi, DIB_RGB_COLORS, &pBits, nullptr, 0);
    if (m_hSection == nullptr)
        return;
    m_hOld = ::SelectObject(m_hDC, m_hSection);
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    pfd.cStencilBits = 8;
    int nFormat = ::ChoosePixelFormat(m_hDC, &pfd);
    if (nFormat == 0 || !::SetPixelFormat(m_hDC, nFormat, &pfd))
        return;
    m_hGLRC = ::wglCreateContext(m_hDC);
    if (m_hGLRC != nullptr)
        ::wglMakeCurrent(m_hDC, m_hGLRC);
    glViewport(0, 0, nWidth, nHeight);
}

CTestGLContext::~CTestGLContext()
{
    if (m_hGLRC != nullptr) {
        ::wglMakeCurrent(nullptr, nullptr);
        ::wglDeleteContext(m_hGLRC);
    }
    if (m_hOld != nullptr)
        ::SelectObject(m_hDC, m_hOld);
    if (m_hSection != nullptr)
        ::DeleteObject(m_hSection);
    if (m_hDC != nullptr)
        ::DeleteDC(m_hDC);
}

void CTestGLContext::Clear(COLORREF cr)
{
    glClearColor(GetRValue(cr) / 255.0f, GetGValue(cr) / 255.0f, GetBValue(cr) / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, m_nWidth, 0, m_nHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1, 1, 1, 1);
}

COLORREF CTestGLContext::ReadPixel(int x, int y) const
{
    GLubyte rgba[4] = {};
    glFinish();
    glReadPixels(x, m_nHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return RGB(rgba[0], rgba[1], rgba[2]);
}

HGLOBAL ToBlock(const dibtest::Bytes& dib)
{
    HGLOBAL h = ::GlobalAlloc(GMEM_MOVEABLE, dib.size());
    memcpy(::GlobalLock(h), dib.data(), dib.size());
    ::GlobalUnlock(h);
    return h;
}

dibtest::Bytes FromBlock(HGLOBAL h)
{
    const uint8_t* p = static_cast<const uint8_t*>(::GlobalLock(h));
    dibtest::Bytes b(p, p + ::GlobalSize(h));
    ::GlobalUnlock(h);
    return b;
}

uint32_t Pixel24(HGLOBAL h, int x, int y)
{
    LPSTR lpbi = static_cast<LPSTR>(::GlobalLock(h));
    const uint8_t* p =
        reinterpret_cast<const uint8_t*>(DibFindBits(lpbi)) + (size_t)y * ((DibGetWidth(lpbi) * 3 + 3) & ~3u) + 3 * x;
    uint32_t v = (uint32_t)p[2] << 16 | p[1] << 8 | p[0];
    ::GlobalUnlock(h);
    return v;
}

dibtest::Bytes Dib24(int nWidth, int nHeight, const std::function<uint32_t(int, int)>& pixel)
{
    return dibtest::MakeDib(nWidth, nHeight, 24, pixel);
}
