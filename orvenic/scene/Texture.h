// An OpenGL texture made from a caller's 24-bit bitmap, cut into a grid of sub-textures no side
// of which exceeds the sub-texture size. It is built in the rendering context current at the
// build and built again when a node draws it in another one.
#pragma once
#include <windows.h>

#include <GL/gl.h>

#include "scene/Object.h"

class cScene;

class cTexture : public cObject {
public:
    // The bitmap stays the caller's and must live as long as the texture.
    cTexture(HGLOBAL dib, int envMode, int mipmap, int minFilter, int magFilter, int wrapS, int wrapT,
             int subTextureSize);
    // Deletes the OpenGL textures in the context they were made in.
    ~cTexture() override;

    // Makes the textures for the current rendering context unless they are made for it already;
    // a bitmap that is no 24-bit picture with sides of powers of two ends the process. Returns 1.
    int build();

    // Sub-texture (column c, row r; row 0 at the bottom) is names()[c + r * across()].
    const GLuint* names() const { return m_pNames; }
    int across() const { return m_nAcross; }
    int down() const { return m_nDown; }
    int envMode() const { return m_nEnvMode; }
    int subTextureSize() const { return m_nSubSize; }
    HGLRC context() const { return m_hRC; }
    // Counts the builds that made new names: a list that bound the old ones is stale.
    int generation() const { return m_nGeneration; }
    unsigned serial() const { return m_nSerial; }

    // texture when it still exists as the texture of serial; null once it has been deleted, also
    // when a new texture took its address.
    static cTexture* live(const cTexture* texture, unsigned serial);

private:
    void deleteNames();

    cScene* m_pScene;
    HGLOBAL m_hDib;
    HGLRC m_hRC;
    HDC m_hDC;
    GLuint* m_pNames = nullptr;
    int m_nAcross = 0;
    int m_nDown = 0;
    int m_nEnvMode;
    int m_bMipmap;
    int m_nMinFilter;
    int m_nMagFilter;
    int m_nWrapS;
    int m_nWrapT;
    int m_nSubSize;
    int m_nGeneration = 0;
    unsigned m_nSerial;
};
