// Reading picture files (BMP here; GIF and JPEG dispatched by their first bytes), writing BMP
// files and expanding run-length bitmaps.
#include "DibGlobal.h"

#include "core/BmpFile.h"
#include "core/Gif.h"
#include "core/Rle.h"
#include "core/gbk.h"
#include "fw.h"

#include <new>

namespace {

bool HasFolderPart(LPCSTR lpszName)
{
    size_t n = strlen(lpszName);
    for (size_t i = 0; i < n;) {
        size_t k = gbk::CharLength(lpszName + i, lpszName + n);
        if (k == 1 && (lpszName[i] == '\\' || lpszName[i] == '/' || lpszName[i] == ':'))
            return true;
        i += k;
    }
    return false;
}

// Only a bare file name is looked up along the search path: a name with a folder part is
// opened as given, so no folder of the path can stand in for the one the caller named.
CString ResolvePath(LPCSTR lpszName)
{
    if (HasFolderPart(lpszName))
        return CString(lpszName);
    std::wstring name = AfxGbkToWide(lpszName);
    wchar_t found[MAX_PATH];
    DWORD n = name.empty() ? 0 : SearchPathW(nullptr, name.c_str(), nullptr, MAX_PATH, found, nullptr);
    if (n == 0 || n >= MAX_PATH)
        return CString();
    return CString(AfxWideToGbk(found).c_str());
}

// The first n bytes of a file, or false when it cannot be opened or is shorter.
bool ReadFirstBytes(LPCSTR lpszPath, void* buffer, UINT n)
{
    CFile f;
    if (*lpszPath == 0 || !f.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite))
        return false;
    TRY
    {
        return f.Read(buffer, n) == n;
    }
    CATCH(CFileException, e)
    {
        return false;
    }
    END_CATCH
}

bool dibIsGIF(LPCSTR lpszPath)
{
    char b[6];
    return ReadFirstBytes(lpszPath, b, 6) && memcmp(b, "GIF", 3) == 0 &&
           (memcmp(b + 3, "87a", 3) == 0 || memcmp(b + 3, "89a", 3) == 0);
}

bool dibIsJFIF(LPCSTR lpszPath)
{
    unsigned char b[11];
    return ReadFirstBytes(lpszPath, b, 11) && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF && b[3] == 0xE0 &&
           memcmp(b + 6, "JFIF", 5) == 0;
}

// The header block (header, colour table, masks) of a BMP file, unlocked, with the file at
// the pixel rows; null after its box.
HDIB dibReadInfo(CFile& file, dib::BmpFileInfo& info)
{
    uint8_t prefix[dib::kBmpPrefixBytes];
    ULONGLONG length = file.GetLength();
    UINT got = file.Read(prefix, sizeof prefix);
    switch (dib::ParseBmp(prefix, got, length, info)) {
    case dib::BmpError::None:
    case dib::BmpError::TooLarge: // the caller's allocation of the rows refuses it
        break;
    case dib::BmpError::ShortFileHeader:
        DibMessage("dibReadInfo: Error while reading BMP header!");
        return nullptr;
    case dib::BmpError::NotBmp:
        DibMessage("dibReadInfo: Not a valid BMP file!");
        return nullptr;
    case dib::BmpError::ShortInfo:
        DibMessage("dibReadInfo: Error while reading DIB info block!");
        return nullptr;
    case dib::BmpError::UnknownFormat:
        DibMessage("dibReadInfo: Unkown DIB format!");
        return nullptr;
    }
    CDibOut out;
    if (out.Allocate(info.infoBytes) == nullptr) {
        DibMessage("dibReadInfo: Not enough memory for DIB!");
        return nullptr;
    }
    dib::FillBmpInfo(info, prefix, out.Bytes());
    file.Seek(LONGLONG(info.pixelOffset), CFile::begin);
    return out.Detach();
}

HDIB ReadBmp(LPCSTR lpszPath)
{
    CFile file;
    if (*lpszPath == 0 || !file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) {
        DibMessage("dibRead: Could not open file!");
        return nullptr;
    }
    dib::BmpFileInfo info;
    HDIB h = nullptr;
    TRY
    {
        h = dibReadInfo(file, info);
        if (h == nullptr) {
            DibMessage("dibRead: Error while reading file!");
            return nullptr;
        }
        HDIB grown = info.blockBytes <= dib::kMaxFileBlockBytes
                         ? GlobalReAlloc(h, SIZE_T(info.blockBytes), GMEM_MOVEABLE | GMEM_ZEROINIT)
                         : nullptr;
        if (grown == nullptr) {
            DibMessage("dibRead: Not enough memory for DIB!");
            GlobalFree(h);
            return nullptr;
        }
        h = grown;
        CDibWaitCursor wait;
        CDibLock lock(h);
        // A file shorter than its rows leaves the rest zero.
        UINT read = file.Read(lock.Bytes() + info.infoBytes, UINT(info.layout.imageBytes));
        dib::FinishBmpRows(info, lock.Bytes(), read);
    }
    CATCH(CFileException, e)
    {
        if (h != nullptr)
            GlobalFree(h);
        DibMessage("dibRead: Error while reading file!");
        return nullptr;
    }
    END_CATCH
    return h;
}

} // namespace

HDIB DIBAPI dibRead(LPCSTR lpszFile)
{
    if (lpszFile == nullptr) {
        DibMessage("dibRead: No file name passed!");
        return nullptr;
    }
    CString path = ResolvePath(lpszFile);
    if (dibIsGIF(path))
        return dibReadGIF(path);
    if (dibIsJFIF(path))
        return dibReadJPG(path, TRUE);
    return ReadBmp(path);
}

HDIB dibReadGIF(LPCSTR lpszFile)
{
    std::string bytes;
    bool read = false;
    try {
        read = AfxReadWholeFile(lpszFile, bytes) != FALSE;
    } catch (const std::bad_alloc&) { // a file larger than the memory left
    }
    if (!read) {
        DibMessage("GIF-Datei nicht lesbar!");
        return nullptr;
    }
    CDibWaitCursor wait;
    CDibOut out;
    CDibBoxSink sink;
    if (dib::ReadGif(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), out, sink) == nullptr)
        return nullptr;
    return out.Detach();
}

BOOL DIBAPI dibWriteBMP(LPCSTR lpszFile, HDIB hDib)
{
    if (hDib == nullptr) {
        DibMessage("dibWrite: No DIB passed!");
        return FALSE;
    }
    if (lpszFile == nullptr) {
        DibMessage("dibWrite: No file name found!");
        return FALSE;
    }
    CDibLock lock(hDib);
    if (lock.Size() < dib::kInfoHeaderSize) {
        DibMessage("dibWrite: Not a valid DIB!");
        return FALSE;
    }
    CFile file;
    if (!file.Open(lpszFile, CFile::modeCreate | CFile::modeWrite | CFile::shareExclusive)) {
        DibMessage("dibWrite: Error while creating file!");
        return FALSE;
    }
    uint8_t header[dib::kBmpFileHeaderSize];
    dib::MakeBmpFileHeader(lock.Bytes(), lock.Size(), header);
    TRY
    {
        file.Write(header, sizeof header);
        CDibWaitCursor wait;
        file.Write(lock.Bytes(), UINT(lock.Size()));
        file.Close();
    }
    CATCH(CFileException, e)
    {
        file.Abort();
        DibMessage("dibWrite: Error while writing file!");
        return FALSE;
    }
    END_CATCH
    return TRUE;
}

HDIB DIBAPI dibRLEtoDIB(HDIB hDib)
{
    CDibIn in("dibRLEtoDIB", hDib);
    if (!in.Open())
        return nullptr;
    if (!in.Rle()) {
        in.Refuse(": Not a RLE-Bitmap!");
        return nullptr;
    }
    uint64_t bytes = 0;
    CDibOut out;
    if (!dib::RleToDibSize(in.L(), bytes) || out.Allocate(bytes) == nullptr) {
        in.Refuse(": Not enough memory for DIB!");
        return nullptr;
    }
    dib::RleToDib(in.L(), in.Bytes(), out.Bytes());
    return out.Detach();
}
