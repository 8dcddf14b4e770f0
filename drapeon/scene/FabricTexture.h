// A picture made into an OpenGL texture with the fabric settings the parameter panel edits:
// scale and tiling, transparency, brightness, a hollow colour that becomes transparent, and a
// plain colour for when there is no picture. Every fabric of a grid or outline owns one; the
// view uses more for the model photograph, the background and the light-handle icons.
//
// The texture keeps a copy of its source picture (the kept picture, always 24 bits without a
// colour table), rebuilds from it with new settings and writes it into design files; a kept
// picture always takes precedence over the path. It owns both pictures, the texel buffer and
// the GL texture; GL calls need the view's rendering context to be current.
#pragma once
#include "fw.h"

#include "Nortiva.h"
#include "TextureRecord.h"

#include <GL/gl.h>

#include <vector>

// A picture as the scene keeps pictures: a sound bitmap of 24 bits with a 40-byte header and
// no colour table, as the records store it and as the builders and Mirror walk it. Takes
// ownership of the block; null when it cannot be made so.
HDIB TakeAs24Bits(HDIB hDib);

class CFabricTexture {
public:
    CFabricTexture();
    virtual ~CFabricTexture();

    // The tiled fabric texture: *pWidth x *pHeight is the size asked for on entry and the
    // texture's on return. wrap 9728 clamps the texture coordinates, anything else repeats.
    bool LoadTiled(LPCTSTR lpszPath, int* pWidth, int* pHeight, int nWrap);
    bool BuildPlainColour(int* pWidth, int* pHeight);
    // The picture at its own size; with bAlpha, white within the tolerance is transparent.
    bool LoadPicture(LPCTSTR lpszPath, bool bAlpha, int nTolerance);
    bool LoadBitmapResource(int nID, bool bAlpha, int nTolerance);
    // RGBA texels of 24-bit rows with the light and the hollow colour.
    std::vector<BYTE> MakeRgba(const BYTE* pBits, int nWidth, int nHeight, BYTE nAlpha) const;
    static int Clamp(int nValue, int nLow, int nHigh);
    // A fabric's picture file, by a file search; false for an empty path.
    static bool FileExists(LPCTSTR lpszPath);
    static void PowerOfTwoSize(int* pWidth, int* pHeight);

    bool Bind();
    bool HasTexture() const;
    int GetWidth() const { return m_nTexWidth; }
    int GetHeight() const { return m_nTexHeight; }
    void GetPosition(float* pX, float* pY) const;
    void SetPosition(float x, float y);
    // The texture on a quad, corners in order with texture coordinates (0, 0), (0, 1), (1, 1)
    // and (1, 0), at z 0; nothing without a texture. The depth test is left off.
    void DrawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, bool bBlend);

    void SetDull(bool bOn);
    // 0 turns the kept picture upside down, 1 mirrors it left to right.
    void Mirror(int nMode);
    // The other's picture and settings; no path, position or texture.
    void CopyFrom(const CFabricTexture& other);
    void FreePicture();
    HDIB GetPicture() const { return m_hPicture; }
    // Takes ownership of the picture (made 24 bits); null does nothing.
    void SetPicture(HDIB hDib);

    void Write(CFile* pFile);
    // Takes no damaged record: a record cut short, a setting that is not a number or a picture
    // header that is not a sound 24-bit one within the file raises a CFileException.
    void Read(CFile* pFile);

    scene::TextureSettings GetSettings() const;
    void SetSettings(const scene::TextureSettings& settings);

    int m_nTexHeight;
    int m_nTexWidth;
    HDIB m_hWorkDib;      // 24-bit, possibly scaled copy used while building
    HDIB m_hPicture;      // the kept picture
    std::vector<BYTE> m_rgba;
    float m_fPosX;
    float m_fPosY;
    float m_fScale;
    int m_bLevelAssort;
    int m_bVerticalAssort;
    float m_fClear;
    float m_fRoll;
    int m_nCommercial;
    float m_fOffLevel;
    float m_fOffVertical;
    COLORREF m_crHollow;
    COLORREF m_crPlain;
    int m_bHollowedOut;
    int m_bDull;
    int m_nLight;
    CString m_strPath;
    GLuint m_nTexture;

private:
    void Free();
    void FreeWorking();
    void DeleteTexture();
    void NewTexture();
    // The working picture from the kept one, or from the file (which becomes the kept one).
    bool MakeWorking(LPCTSTR lpszPath);
    bool BuildPicture(bool bAlpha, int nTolerance);
};
