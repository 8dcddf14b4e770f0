// An OpenGL context current in this thread, rendering into a small 32-bit DIB section.
#pragma once
#include <windows.h>

class cOffscreenGL {
public:
    cOffscreenGL(int width = 16, int height = 16);
    ~cOffscreenGL();
    cOffscreenGL(const cOffscreenGL&) = delete;
    cOffscreenGL& operator=(const cOffscreenGL&) = delete;
    bool ok() const { return m_hRC != nullptr; }
    HDC dc() const { return m_hDC; }

private:
    HDC m_hDC = nullptr;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    HGLRC m_hRC = nullptr;
};
