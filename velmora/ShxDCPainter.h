// The entities' drawing calls on a Windows device context, with its selected pen and its arc
// direction.
#pragma once
#include "ShxEntity.h"

#include <windows.h>

class CShxDCPainter : public CShxPainter {
public:
    explicit CShxDCPainter(HDC hDC) : m_hDC(hDC) {}

    void MoveTo(int x, int y) override { ::MoveToEx(m_hDC, x, y, nullptr); }
    void LineTo(int x, int y) override { ::LineTo(m_hDC, x, y); }
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd) override
    {
        ::Arc(m_hDC, left, top, right, bottom, xStart, yStart, xEnd, yEnd);
    }

private:
    HDC m_hDC;
};
