#include "nodes3d/Bitmap3D.h"

#include "api/DibRoutines.h"

#include <GL/gl.h>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif
#ifndef GL_BGRA_EXT
#define GL_BGRA_EXT 0x80E1
#endif

namespace {

int componentsOf(int format)
{
    switch (format) {
    case GL_COLOR_INDEX:
    case GL_STENCIL_INDEX:
    case GL_DEPTH_COMPONENT:
    case GL_RED:
    case GL_GREEN:
    case GL_BLUE:
    case GL_ALPHA:
    case GL_LUMINANCE:
        return 1;
    case GL_LUMINANCE_ALPHA:
        return 2;
    case GL_RGB:
    case GL_BGR_EXT:
        return 3;
    case GL_RGBA:
    case GL_BGRA_EXT:
        return 4;
    default:
        return 0;
    }
}

// Bits of one component of the type.
int bitsOf(int pixelType)
{
    switch (pixelType) {
    case GL_BITMAP:
        return 1;
    case GL_UNSIGNED_BYTE:
    case GL_BYTE:
        return 8;
    case GL_UNSIGNED_SHORT:
    case GL_SHORT:
        return 16;
    case GL_UNSIGNED_INT:
    case GL_INT:
    case GL_FLOAT:
        return 32;
    default:
        return 0;
    }
}

} // namespace

unsigned long long orvPixelBytes(int width, int height, int format, int pixelType)
{
    const int components = componentsOf(format), bits = bitsOf(pixelType);
    if (components == 0 || bits == 0 || width < 0 || height < 0)
        return 0;
    const unsigned long long rowBits = (unsigned long long)width * components * bits;
    const unsigned long long row = (rowBits + 31) / 32 * 4;
    return row * (unsigned long long)height;
}

cBitmap3D::cBitmap3D(HGLOBAL dib, float zoom, int format, int pixelType) : cNode(typeBitmap3D)
{
    set(dib, zoom, format, pixelType);
}

void cBitmap3D::set(HGLOBAL dib, float zoom, int format, int pixelType)
{
    m_hDib = dib;
    m_fZoom = zoom;
    m_nFormat = format;
    m_nType = pixelType;
}

void cBitmap3D::draw(HDC)
{
    if (m_hDib == nullptr)
        return;
    try {
        cDibBlock block(m_hDib);
        if (!block.ok())
            return;
        const dib::InfoHeader& header = block.layout().header;
        const unsigned long long wanted = orvPixelBytes(header.biWidth, header.biHeight, m_nFormat, m_nType);
        if (wanted == 0 || wanted > block.size() - block.layout().bitsOffset)
            return;
        // The size above holds for rows read from the start of the bits, one after the other.
        ::glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        ::glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
        ::glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
        ::glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
        ::glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        ::glPixelZoom(m_fZoom, m_fZoom);
        ::glRasterPos3f(0, 0, 0);
        ::glDrawPixels(header.biWidth, header.biHeight, GLenum(m_nFormat), GLenum(m_nType), block.bits());
    } catch (...) {
        // A failed transfer leaves the picture out, as a broken bitmap would.
    }
}
