// Helpers of the scene tests: an OpenGL context of the tests' own, drawn into a 32-bit DIB
// section (the form whose pixels are right under every driver), and packed bitmaps in global
// memory made from the bitmap library's fixtures.
#pragma once
#include "fw.h"

#include "tests/DibFixtures.h"

#include <GL/gl.h>

#include <gtest/gtest.h>

class CTestGLContext {
public:
    CTestGLContext(int nWidth = 64, int nHeight = 64);
    ~CTestGLContext();
    bool IsReady() const { return m_hGLRC != nullptr; }
    HDC DC() const { return m_hDC; }
    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    // Clears to the colour and sets a projection of x 0 .. width and y 0 .. height, y up.
    void Clear(COLORREF cr);
    // The colour at a pixel of the picture, y counted from the top.
    COLORREF ReadPixel(int x, int y) const;

private:
    int m_nWidth, m_nHeight;
    HDC m_hDC;
    HBITMAP m_hSection;
    HGDIOBJ m_hOld;
    HGLRC m_hGLRC;
};

// A packed bitmap in a new movable block.
HGLOBAL ToBlock(const dibtest::Bytes& dib);
dibtest::Bytes FromBlock(HGLOBAL h);
// The 24-bit pixel of column x of stored row y of a locked packed bitmap, as 0xRRGGBB.
uint32_t Pixel24(HGLOBAL h, int x, int y);
// A 24-bit bitmap whose pixel (x, y) of stored row y is given by the function.
dibtest::Bytes Dib24(int nWidth, int nHeight, const std::function<uint32_t(int, int)>& pixel);
