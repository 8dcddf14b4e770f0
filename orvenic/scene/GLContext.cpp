#include "scene/GLContext.h"

bool orvMakeCurrent(HDC dc, HGLRC context)
{
    if (context != nullptr && ::wglGetCurrentContext() == context && ::wglGetCurrentDC() == dc)
        return true;
    if (::wglGetCurrentContext() != nullptr)
        ::wglMakeCurrent(nullptr, nullptr);
    if (context == nullptr)
        return true;
    if (::wglMakeCurrent(dc, context))
        return true;
    ::wglMakeCurrent(nullptr, nullptr);
    return false;
}

cContextSwitch::cContextSwitch(HDC dc, HGLRC context)
    : m_hPreviousDC(::wglGetCurrentDC()), m_hPreviousRC(::wglGetCurrentContext()),
      m_bSwitched(context != m_hPreviousRC || dc != m_hPreviousDC)
{
    if (m_bSwitched)
        orvMakeCurrent(dc, context);
}

cContextSwitch::~cContextSwitch()
{
    if (m_bSwitched)
        orvMakeCurrent(m_hPreviousDC, m_hPreviousRC);
}
