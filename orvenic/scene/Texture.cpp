#include "scene/Texture.h"

#include "api/DibRoutines.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "scene/GLContext.h"

#include <GL/glu.h>

#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <vector>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

namespace {

bool powerOfTwo(int32_t side) { return side > 0 && (side & (side - 1)) == 0; }

// Runs work with dc and context current, then makes the previous pair current again.
template <class Work>
void inContext(HDC dc, HGLRC context, Work&& work)
{
    cContextSwitch made(dc, context);
    work();
}

// The textures that exist, by address, with their serial numbers: nodes keep naming a texture
// after the caller deleted it and must then draw without it.
std::mutex g_textureLock;
std::map<const cTexture*, unsigned> g_liveTextures;
unsigned g_nLastSerial = 0;

unsigned registerTexture(const cTexture* texture)
{
    std::lock_guard<std::mutex> hold(g_textureLock);
    g_liveTextures[texture] = ++g_nLastSerial;
    return g_nLastSerial;
}

} // namespace

cTexture* cTexture::live(const cTexture* texture, unsigned serial)
{
    if (texture == nullptr)
        return nullptr;
    std::lock_guard<std::mutex> hold(g_textureLock);
    const auto found = g_liveTextures.find(texture);
    return found != g_liveTextures.end() && found->second == serial ? const_cast<cTexture*>(texture) : nullptr;
}

cTexture::cTexture(HGLOBAL dib, int envMode, int mipmap, int minFilter, int magFilter, int wrapS, int wrapT,
                   int subTextureSize)
    : cObject(typeTexture), m_pScene(g_pCurrentScene), m_hDib(dib), m_hRC(::wglGetCurrentContext()),
      m_hDC(::wglGetCurrentDC()), m_nEnvMode(envMode), m_bMipmap(mipmap), m_nMinFilter(minFilter),
      m_nMagFilter(magFilter), m_nWrapS(wrapS), m_nWrapT(wrapT), m_nSubSize(subTextureSize),
      m_nSerial(registerTexture(this))
{
}

cTexture::~cTexture()
{
    {
        std::lock_guard<std::mutex> hold(g_textureLock);
        g_liveTextures.erase(this);
    }
    orvCatchAll("cTexture::~cTexture", [this] {
        if (m_pNames != nullptr)
            inContext(m_hDC, m_hRC, [this] { deleteNames(); });
    });
}

void cTexture::deleteNames()
{
    ::glDeleteTextures(m_nAcross * m_nDown, m_pNames);
    delete[] m_pNames;
    m_pNames = nullptr;
}

int cTexture::build()
{
    return orvCatchAll("cTexture:build", [this] {
        const HDC dc = ::wglGetCurrentDC();
        const HGLRC context = ::wglGetCurrentContext();
        if (m_pNames != nullptr) {
            if (context == m_hRC)
                return 1;
            inContext(m_hDC, m_hRC, [this] { deleteNames(); });
        }
        // The textures about to be made belong to the context current now.
        m_hDC = dc;
        m_hRC = context;

        cDibBlock block(m_hDib);
        if (!block.ok())
            FatalError("Creating texture failed: Image data is NULL");
        const dib::InfoHeader& header = block.layout().header;
        if (header.biBitCount != 24 || header.biCompression != dib::kRgb)
            FatalError("smCreateTexture: Bitmap must have 24 bit color depth.");
        if (!powerOfTwo(header.biWidth) || !powerOfTwo(header.biHeight))
            FatalError("smCreateTexture: Length and height of texture must be a size of power of 2. "
                       "(... 16,32,64,128 ...) ");
        const int width = header.biWidth, height = header.biHeight;
        // A size below one pixel cannot cut the picture: it stays whole.
        const int size = m_nSubSize >= 1 ? m_nSubSize : (width > height ? width : height);
        const int subWidth = width < size ? width : size;
        const int subHeight = height < size ? height : size;
        m_nAcross = width < size ? 1 : width / size;
        m_nDown = height < size ? 1 : height / size;

        ++m_nGeneration;
        m_pNames = new (std::nothrow) GLuint[std::size_t(m_nAcross) * m_nDown];
        if (m_pNames == nullptr)
            FatalError("Coundn't allocate memory for sub_textures!");
        ::glGenTextures(m_nAcross * m_nDown, m_pNames);
        // Lines of the buffer are padded as OpenGL unpacks them.
        const std::size_t line = (std::size_t(subWidth) * 3 + 3) & ~std::size_t(3);
        std::vector<uint8_t> buffer(line * subHeight);
        const uint8_t* bits = block.bits();
        for (int r = 0; r < m_nDown; ++r) {
            for (int c = 0; c < m_nAcross; ++c) {
                ::glBindTexture(GL_TEXTURE_2D, m_pNames[c + r * m_nAcross]);
                ::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_nMinFilter);
                ::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, m_nMagFilter);
                ::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, m_nWrapS);
                ::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, m_nWrapT);
                for (int m = 0; m < subHeight; ++m) {
                    const uint8_t* from = bits + block.layout().stride * (std::size_t(r) * subHeight + m) +
                                          std::size_t(c) * subWidth * 3;
                    std::memcpy(&buffer[line * m], from, std::size_t(subWidth) * 3);
                }
                if (m_bMipmap)
                    ::gluBuild2DMipmaps(GL_TEXTURE_2D, 3, subWidth, subHeight, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                                        buffer.data());
                else
                    ::glTexImage2D(GL_TEXTURE_2D, 0, 3, subWidth, subHeight, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
                                   buffer.data());
            }
        }
        return 1;
    });
}
