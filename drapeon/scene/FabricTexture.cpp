#include "FabricTexture.h"

#include "Dib.h"
#include "ResizeBitmap.h"
#include "SceneFrame.h"
#include "TexturePixels.h"

#include <GL/glu.h>

#include <algorithm>
#include <new>

#ifndef GL_BGR_EXT
#define GL_BGR_EXT 0x80E0
#endif

namespace {

// The wrap argument that asks for clamped texture coordinates.
const int kWrapClamp = 9728;
const char kBadPictureText[] = "写位图数据错误";

// Locks a block for the length of a scope.
class CBlockLock {
public:
    explicit CBlockLock(HGLOBAL h) : m_h(h), m_p(h ? static_cast<LPSTR>(::GlobalLock(h)) : nullptr) {}
    ~CBlockLock()
    {
        if (m_p != nullptr)
            ::GlobalUnlock(m_h);
    }
    LPSTR Header() const { return m_p; }
    BYTE* Bits() const { return reinterpret_cast<BYTE*>(DibFindBits(m_p)); }
    int Width() const { return (int)DibGetWidth(m_p); }
    int Height() const { return (int)DibGetHeight(m_p); }

private:
    HGLOBAL m_h;
    LPSTR m_p;
};

// Another block in place of one owned: the old one is freed when they differ.
HDIB Replace(HDIB hOld, HDIB hNew)
{
    if (hOld != nullptr && hOld != hNew)
        ::GlobalFree(hOld);
    return hNew;
}

} // namespace

HDIB TakeAs24Bits(HDIB hDib)
{
    CDibLayout layout;
    if (hDib == nullptr)
        return nullptr;
    if (!DibCheckBlock(hDib, &layout)) {
        ::GlobalFree(hDib);
        return nullptr;
    }
    if (layout.m_nCompression == kDibRle4 || layout.m_nCompression == kDibRle8) {
        hDib = Replace(hDib, dibRLEtoDIB(hDib));
        if (hDib == nullptr || !DibCheckBlock(hDib, &layout))
            return Replace(hDib, nullptr);
    }
    if (layout.m_nBitCount != 24) {
        hDib = Replace(hDib, dibConvertDepth((int)layout.m_nBitCount, 24, hDib));
        if (hDib == nullptr || !DibCheckBlock(hDib, &layout))
            return Replace(hDib, nullptr);
    }
    if (layout.m_nHeaderSize == kDibInfoHeaderSize && layout.m_nColors == 0)
        return hDib;
    // A 24-bit picture with a table, or with an old core header: its rows alone.
    HDIB hPlain = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kDibInfoHeaderSize + layout.m_nImageBytes);
    if (hPlain != nullptr) {
        CBlockLock from(hDib), to(hPlain);
        BITMAPINFOHEADER* bi = reinterpret_cast<BITMAPINFOHEADER*>(to.Header());
        DibInitHeader(bi, (DWORD)layout.m_nWidth, (DWORD)layout.m_nHeight, 24);
        memcpy(to.Header() + kDibInfoHeaderSize, from.Bits(), layout.m_nImageBytes);
    }
    return Replace(hDib, hPlain);
}

namespace {

void SetTextureParameters(GLint nWrap)
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, nWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, nWrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

} // namespace

CFabricTexture::CFabricTexture()
    : m_nTexHeight(0), m_nTexWidth(0), m_hWorkDib(nullptr), m_hPicture(nullptr), m_fPosX(0), m_fPosY(0), m_fScale(1.0f),
      m_bLevelAssort(1), m_bVerticalAssort(1), m_fClear(0), m_fRoll(0), m_nCommercial(10), m_fOffLevel(0),
      m_fOffVertical(0), m_crHollow(0xFFFFFF), m_crPlain(0xF0D6BB), m_bHollowedOut(0), m_bDull(0), m_nLight(0),
      m_nTexture(0)
{
}

CFabricTexture::~CFabricTexture() { Free(); }

void CFabricTexture::Free()
{
    FreeWorking();
    m_hPicture = Replace(m_hPicture, nullptr);
    DeleteTexture();
    std::vector<BYTE>().swap(m_rgba);
}

void CFabricTexture::FreeWorking() { m_hWorkDib = Replace(m_hWorkDib, nullptr); }

void CFabricTexture::DeleteTexture()
{
    // A texture lives in its rendering context; without one current there is nothing to ask.
    if (m_nTexture != 0 && ::wglGetCurrentContext() != nullptr && glIsTexture(m_nTexture))
        glDeleteTextures(1, &m_nTexture);
    m_nTexture = 0;
}

void CFabricTexture::NewTexture()
{
    DeleteTexture();
    glGenTextures(1, &m_nTexture);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
}

bool CFabricTexture::HasTexture() const
{
    return m_nTexture != 0 && ::wglGetCurrentContext() != nullptr && glIsTexture(m_nTexture);
}

bool CFabricTexture::Bind()
{
    if (!HasTexture())
        return false;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m_nTexture);
    return true;
}

void CFabricTexture::GetPosition(float* pX, float* pY) const
{
    *pX = m_fPosX;
    *pY = m_fPosY;
}

void CFabricTexture::SetPosition(float x, float y)
{
    m_fPosX = x;
    m_fPosY = y;
}

int CFabricTexture::Clamp(int nValue, int nLow, int nHigh) { return ClampInt(nValue, nLow, nHigh); }

void CFabricTexture::PowerOfTwoSize(int* pWidth, int* pHeight)
{
    *pWidth = PowerOfTwoSide(*pWidth);
    *pHeight = PowerOfTwoSide(*pHeight);
}

namespace {

// The frame's progress bar for the length of one conversion, ended however it ends.
class CTextureProgress {
public:
    explicit CTextureProgress(int nSteps) { SceneFrame().BeginProgress(nSteps); }
    ~CTextureProgress() { SceneFrame().EndProgress(); }
    void Step(int n) { SceneFrame().StepProgress(n); }
};

} // namespace

std::vector<BYTE> CFabricTexture::MakeRgba(const BYTE* pBits, int nWidth, int nHeight, BYTE nAlpha) const
{
    CTexelSettings settings = {m_nLight, m_bHollowedOut != 0, (uint32_t)m_crHollow, m_nCommercial};
    CTextureProgress progress(nWidth * nHeight);
    return MakeRgbaTexels(pBits, nWidth, nHeight, nAlpha, settings, [&] { progress.Step(nWidth); });
}

bool CFabricTexture::MakeWorking(LPCTSTR lpszPath)
{
    if (m_hPicture == nullptr && lpszPath != nullptr && *lpszPath != 0)
        m_hPicture = TakeAs24Bits(dibRead(lpszPath));
    if (m_hPicture == nullptr)
        return false;
    m_hWorkDib = dibCopy(m_hPicture);
    return m_hWorkDib != nullptr;
}

bool CFabricTexture::FileExists(LPCTSTR lpszPath)
{
    CFileFind find;
    return lpszPath != nullptr && *lpszPath != 0 && find.FindFile(lpszPath);
}

bool CFabricTexture::LoadTiled(LPCTSTR lpszPath, int* pWidth, int* pHeight, int nWrap)
{
    if (m_hPicture == nullptr && (!FileExists(lpszPath) || _tcslen(lpszPath) < 3))
        return false;
    int nWidth = *pWidth, nHeight = *pHeight;
    std::vector<BYTE>().swap(m_rgba);
    FreeWorking();
    if (!(m_fScale > 0))
        m_fScale = 0.05f;
    if (!MakeWorking(lpszPath))
        return false;
    const bool bLevel = m_bLevelAssort != 0, bVertical = m_bVerticalAssort != 0;
    if (bLevel || bVertical)
        PowerOfTwoSize(&nWidth, &nHeight);
    int nPictureWidth, nPictureHeight;
    {
        CBlockLock work(m_hWorkDib);
        nPictureWidth = work.Width();
        nPictureHeight = work.Height();
    }
    int u = nPictureWidth, v = nPictureHeight;
    if (!bLevel && !bVertical) {
        nWidth = nPictureWidth;
        nHeight = nPictureHeight;
    } else {
        // A tile never below 2 x 2; one larger than a bitmap can be fails the resizing.
        double du = std::min((double)nPictureWidth * m_fScale, (double)kRgbMaxSide + 1);
        double dv = std::min((double)nPictureHeight * m_fScale, (double)kRgbMaxSide + 1);
        u = (int)du <= 1 ? 2 : (int)du;
        v = (int)dv <= 1 ? 2 : (int)dv;
        HBITMAP hPicture = DibToDdb(m_hWorkDib, nullptr);
        HBITMAP hTile = hPicture ? ResizeBitmap(hPicture, u, v) : nullptr;
        FreeWorking();
        if (hTile != nullptr)
            m_hWorkDib = TakeAs24Bits(DdbToDib(hTile, nullptr));
        if (hPicture != nullptr)
            ::DeleteObject(hPicture);
        if (hTile != nullptr)
            ::DeleteObject(hTile);
        if (m_hWorkDib == nullptr)
            return false;
        if (bLevel && !bVertical)
            nHeight = v;
        if (bVertical && !bLevel)
            nWidth = u;
    }
    double fAlpha = std::max(0.0, std::min(255.0, (1.0 - m_fClear) * 255));
    BYTE nAlpha = (BYTE)(int)fAlpha;
    try {
        CBlockLock work(m_hWorkDib);
        if (!bLevel && !bVertical)
            m_rgba = MakeRgba(work.Bits(), nPictureWidth, nPictureHeight, nAlpha);
        else
            m_rgba = TileTexels(MakeRgba(work.Bits(), u, v, nAlpha), u, v, nWidth, nHeight);
    } catch (const std::bad_alloc&) {
        std::vector<BYTE>().swap(m_rgba);
    }
    FreeWorking();
    if (m_rgba.empty())
        return false;
    NewTexture();
    SetTextureParameters(nWrap == kWrapClamp ? GL_CLAMP : GL_REPEAT);
    // Tiled both ways the size is a power of two; otherwise the mipmap builder scales it.
    if (bLevel && bVertical)
        glTexImage2D(GL_TEXTURE_2D, 0, 4, nWidth, nHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, 4, nWidth, nHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    std::vector<BYTE>().swap(m_rgba);
    m_nTexWidth = *pWidth = nWidth;
    m_nTexHeight = *pHeight = nHeight;
    return true;
}

bool CFabricTexture::BuildPlainColour(int* pWidth, int* pHeight)
{
    CWaitCursor wait;
    PowerOfTwoSize(pWidth, pHeight);
    HDIB hBlock = nullptr;
    HDC hScreen = ::GetDC(nullptr);
    if (hScreen != nullptr) {
        HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, 4, 4);
        HDC hMemory = ::CreateCompatibleDC(hScreen);
        if (hBitmap != nullptr && hMemory != nullptr) {
            HGDIOBJ hOld = ::SelectObject(hMemory, hBitmap);
            HBRUSH hBrush = ::CreateSolidBrush(m_crPlain);
            RECT rc = {0, 0, 4, 4};
            ::FillRect(hMemory, &rc, hBrush);
            ::DeleteObject(hBrush);
            ::SelectObject(hMemory, hOld);
            hBlock = TakeAs24Bits(DdbToDib(hBitmap, nullptr));
        }
        if (hMemory != nullptr)
            ::DeleteDC(hMemory);
        if (hBitmap != nullptr)
            ::DeleteObject(hBitmap);
        ::ReleaseDC(nullptr, hScreen);
    }
    if (hBlock == nullptr)
        return false;
    double fAlpha = std::max(0.0, std::min(255.0, (1.0 - m_fClear) * 255));
    {
        CBlockLock block(hBlock);
        m_rgba = TileTexels(MakeRgba(block.Bits(), 4, 4, (BYTE)(int)fAlpha), 4, 4, *pWidth, *pHeight);
    }
    ::GlobalFree(hBlock);
    NewTexture();
    SetTextureParameters(GL_REPEAT);
    glTexImage2D(GL_TEXTURE_2D, 0, 4, *pWidth, *pHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
    std::vector<BYTE>().swap(m_rgba);
    m_nTexWidth = *pWidth;
    m_nTexHeight = *pHeight;
    return true;
}

bool CFabricTexture::LoadPicture(LPCTSTR lpszPath, bool bAlpha, int nTolerance)
{
    if (m_hPicture == nullptr && (!FileExists(lpszPath) || _tcslen(lpszPath) <= 4))
        return false;
    m_strPath = lpszPath != nullptr ? lpszPath : "";
    FreeWorking();
    if (!MakeWorking(lpszPath))
        return false;
    return BuildPicture(bAlpha, nTolerance);
}

bool CFabricTexture::LoadBitmapResource(int nID, bool bAlpha, int nTolerance)
{
    CBitmap bitmap;
    if (!bitmap.LoadBitmap((UINT)nID))
        return false;
    HDIB hDib = TakeAs24Bits(dibDDBToDIB((HBITMAP)bitmap.GetSafeHandle(), nullptr, 24, BI_RGB));
    if (hDib == nullptr)
        return false;
    FreeWorking();
    m_hPicture = Replace(m_hPicture, hDib);
    if (!MakeWorking(nullptr))
        return false;
    return BuildPicture(bAlpha, nTolerance);
}

bool CFabricTexture::BuildPicture(bool bAlpha, int nTolerance)
{
    bool bBuilt = false;
    {
        CBlockLock work(m_hWorkDib);
        int nWidth = work.Width(), nHeight = work.Height();
        if (bAlpha) {
            // White within the tolerance is the picture's see-through ground.
            CTexelSettings white = {0, true, 0xFFFFFF, nTolerance};
            try {
                CTextureProgress progress(nHeight);
                m_rgba = MakeRgbaTexels(work.Bits(), nWidth, nHeight, 255, white, [&] { progress.Step(1); });
            } catch (const std::bad_alloc&) {
                std::vector<BYTE>().swap(m_rgba);
            }
        }
        if (!bAlpha || !m_rgba.empty()) {
            NewTexture();
            SetTextureParameters(GL_REPEAT);
            if (bAlpha)
                gluBuild2DMipmaps(GL_TEXTURE_2D, 4, nWidth, nHeight, GL_RGBA, GL_UNSIGNED_BYTE, m_rgba.data());
            else
                gluBuild2DMipmaps(GL_TEXTURE_2D, 3, nWidth, nHeight, GL_BGR_EXT, GL_UNSIGNED_BYTE, work.Bits());
            m_nTexWidth = nWidth;
            m_nTexHeight = nHeight;
            bBuilt = true;
        }
    }
    FreeWorking();
    std::vector<BYTE>().swap(m_rgba);
    return bBuilt;
}

void CFabricTexture::DrawQuad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3,
                              bool bBlend)
{
    if (!Bind())
        return;
    glPushMatrix();
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    if (bBlend) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_LIGHTING);
    }
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glShadeModel(GL_SMOOTH);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(x0, y0, 0);
    glTexCoord2f(0, 1);
    glVertex3f(x1, y1, 0);
    glTexCoord2f(1, 1);
    glVertex3f(x2, y2, 0);
    glTexCoord2f(1, 0);
    glVertex3f(x3, y3, 0);
    glEnd();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glPopMatrix();
}

void CFabricTexture::SetDull(bool bOn)
{
    m_bDull = bOn;
    if (!bOn || m_hPicture == nullptr)
        return;
    HDIB hGrey = TakeAs24Bits(dibGray(m_hPicture));
    if (hGrey != nullptr)
        m_hPicture = Replace(m_hPicture, hGrey);
}

void CFabricTexture::Mirror(int nMode)
{
    if (m_hPicture == nullptr || (nMode != 0 && nMode != 1))
        return;
    CBlockLock picture(m_hPicture);
    if (picture.Header() == nullptr)
        return;
    int nWidth = picture.Width(), nHeight = picture.Height();
    size_t nStride = Rgb24Stride(nWidth);
    BYTE* pRows = picture.Bits();
    if (nMode == 0) {
        for (int y = 0; y < nHeight / 2; y++)
            std::swap_ranges(pRows + y * nStride, pRows + y * nStride + nStride, pRows + (nHeight - 1 - y) * nStride);
        return;
    }
    for (int y = 0; y < nHeight; y++) {
        BYTE* pRow = pRows + y * nStride;
        for (int x = 0; x < nWidth / 2; x++)
            std::swap_ranges(pRow + 3 * x, pRow + 3 * x + 3, pRow + 3 * (nWidth - 1 - x));
    }
}

void CFabricTexture::CopyFrom(const CFabricTexture& other)
{
    if (&other == this)
        return;
    HDIB hCopy = other.m_hPicture != nullptr ? TakeAs24Bits(dibCopy(other.m_hPicture)) : nullptr;
    FreeWorking();
    std::vector<BYTE>().swap(m_rgba);
    DeleteTexture();
    m_hPicture = Replace(m_hPicture, hCopy);
    SetSettings(other.GetSettings());
}

void CFabricTexture::FreePicture()
{
    m_hPicture = Replace(m_hPicture, nullptr);
    m_bDull = 0;
}

void CFabricTexture::SetPicture(HDIB hDib)
{
    if (hDib == nullptr)
        return;
    FreeWorking();
    std::vector<BYTE>().swap(m_rgba);
    m_hPicture = Replace(m_hPicture, TakeAs24Bits(hDib));
}

scene::TextureSettings CFabricTexture::GetSettings() const
{
    return scene::TextureSettings{m_fScale,       m_bLevelAssort, m_bVerticalAssort, m_fClear,   m_fRoll,
                                  m_nCommercial,  m_fOffLevel,    m_fOffVertical,    m_crHollow, m_crPlain,
                                  m_bHollowedOut, m_bDull,        m_nLight};
}

void CFabricTexture::SetSettings(const scene::TextureSettings& s)
{
    m_fScale = s.scale;
    m_bLevelAssort = s.levelAssort;
    m_bVerticalAssort = s.verticalAssort;
    m_fClear = s.clear;
    m_fRoll = s.roll;
    m_nCommercial = s.commercial;
    m_fOffLevel = s.offLevel;
    m_fOffVertical = s.offVertical;
    m_crHollow = s.hollowColour;
    m_crPlain = s.plainColour;
    m_bHollowedOut = s.hollowedOut;
    m_bDull = s.dull;
    m_nLight = s.light;
}

void CFabricTexture::Write(CFile* pFile)
{
    if (m_hPicture == nullptr && !m_strPath.IsEmpty())
        m_hPicture = TakeAs24Bits(dibRead(m_strPath));
    uint8_t head[scene::kTextureHeadSize];
    if (m_hPicture != nullptr) {
        CDibLayout layout;
        if (DibCheckBlock(m_hPicture, &layout) && layout.m_nHeaderSize == kDibInfoHeaderSize &&
            layout.m_nBitCount == 24) {
            CBlockLock picture(m_hPicture);
            BITMAPINFOHEADER header = *reinterpret_cast<const BITMAPINFOHEADER*>(picture.Header());
            header.biClrUsed = 0; // the record has no colour table
            scene::EncodeTextureHead(true, GetSettings(), head);
            pFile->Write(head, sizeof head);
            pFile->Write(&header, sizeof header);
            pFile->Write(picture.Bits(), layout.m_nImageBytes);
            return;
        }
        m_hPicture = Replace(m_hPicture, nullptr);
        AfxMessageBox(kBadPictureText, MB_OK);
    }
    scene::EncodeTextureHead(false, GetSettings(), head);
    pFile->Write(head, sizeof head);
}

void CFabricTexture::Read(CFile* pFile)
{
    uint8_t head[scene::kTextureHeadSize];
    bool bHasPicture = false;
    scene::TextureSettings settings;
    if (pFile->Read(head, sizeof head) != sizeof head)
        AfxThrowFileException(CFileException::endOfFile, -1, pFile->GetFilePath());
    if (!scene::DecodeTextureHead(head, sizeof head, bHasPicture, settings))
        AfxThrowFileException(CFileException::genericException, -1, pFile->GetFilePath());
    if (!bHasPicture) {
        SetSettings(settings);
        return;
    }
    BITMAPINFOHEADER header;
    if (pFile->Read(&header, sizeof header) != sizeof header)
        AfxThrowFileException(CFileException::endOfFile, -1, pFile->GetFilePath());
    ULONGLONG nLength = pFile->GetLength(), nPosition = pFile->GetPosition();
    uint32_t nRowBytes = 0;
    if (scene::CheckTexturePicture(reinterpret_cast<const uint8_t*>(&header), sizeof header,
                                   nLength > nPosition ? nLength - nPosition : 0,
                                   &nRowBytes) != scene::texturePictureOk)
        AfxThrowFileException(CFileException::genericException, -1, pFile->GetFilePath());
    header.biClrUsed = 0;
    header.biSizeImage = nRowBytes;
    HDIB hDib = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof header + nRowBytes);
    if (hDib == nullptr) {
        // No memory for the picture: the record is still sound, and the rest of the file
        // stays readable past it.
        pFile->Seek(nRowBytes, CFile::current);
        SetSettings(settings);
        m_hPicture = Replace(m_hPicture, nullptr);
        return;
    }
    UINT nRead = 0;
    CException* pFailure = nullptr;
    {
        CBlockLock picture(hDib);
        memcpy(picture.Header(), &header, sizeof header);
        try {
            nRead = pFile->Read(picture.Header() + sizeof header, nRowBytes);
        } catch (CException* e) {
            pFailure = e;
        }
    }
    if (pFailure != nullptr || nRead != nRowBytes) {
        ::GlobalFree(hDib);
        if (pFailure != nullptr)
            throw pFailure;
        AfxThrowFileException(CFileException::endOfFile, -1, pFile->GetFilePath());
    }
    SetSettings(settings);
    FreeWorking();
    m_hPicture = Replace(m_hPicture, hDib);
}
