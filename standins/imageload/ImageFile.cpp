#include "ImageFile.h"

#include <string>

HGLOBAL ImageReadFileToGlobal(LPCSTR lpszPath, const ImageFormat* pFormat, bool bPacked)
{
    std::string bytes;
    if (lpszPath == nullptr || !AfxReadWholeFile(lpszPath, bytes))
        return nullptr;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
    ImageFormat format;
    if (pFormat != nullptr)
        format = *pFormat;
    else if (!ImageSniffFormat(p, bytes.size(), &format))
        return nullptr;
    CImageSize size;
    if (ImageProbe(format, p, bytes.size(), &size) != imageOk)
        return nullptr;
    size_t nFile = ImageBmpFileSize(size);
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, nFile);
    if (h == nullptr)
        return nullptr;
    BOOL bDone = FALSE;
    if (uint8_t* pOut = static_cast<uint8_t*>(GlobalLock(h))) {
        bDone = ImageDecodeToBmp(format, p, bytes.size(), pOut, nFile) == imageOk;
        // A packed bitmap starts after the file header; the block keeps its size, and
        // its last 14 bytes become zero.
        if (bDone && bPacked) {
            memmove(pOut, pOut + 14, nFile - 14);
            memset(pOut + nFile - 14, 0, 14);
        }
        GlobalUnlock(h);
    }
    if (!bDone) {
        GlobalFree(h);
        return nullptr;
    }
    return h;
}
