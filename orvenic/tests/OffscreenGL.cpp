#include "OffscreenGL.h"

cOffscreenGL::cOffscreenGL(int width, int height)
{
    m_hDC = ::CreateCompatibleDC(nullptr);
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    m_hBitmap = ::CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_hOld = ::SelectObject(m_hDC, m_hBitmap);
    PIXELFORMATDESCRIPTOR pfd = {};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_DRAW_TO_BITMAP | PFD_SUPPORT_OPENGL;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 32;
    const int format = ::ChoosePixelFormat(m_hDC, &pfd);
    if (format == 0 || !::SetPixelFormat(m_hDC, format, &pfd))
        return;
    m_hRC = ::wglCreateContext(m_hDC);
    if (m_hRC != nullptr && !::wglMakeCurrent(m_hDC, m_hRC)) {
        ::wglDeleteContext(m_hRC);
        m_hRC = nullptr;
    }
}

cOffscreenGL::~cOffscreenGL()
{
    if (m_hRC != nullptr) {
        ::wglMakeCurrent(nullptr, nullptr);
        ::wglDeleteContext(m_hRC);
    }
    ::SelectObject(m_hDC, m_hOld);
    ::DeleteObject(m_hBitmap);
    ::DeleteDC(m_hDC);
}
