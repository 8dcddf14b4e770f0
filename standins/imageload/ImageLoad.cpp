// ImageLoad.dll, the image file reader the programs load by name. Each loader takes a GBK
// path and returns a movable global memory block holding a whole BMP file image (14-byte
// file header, info header, 24-bit bottom-up rows), which the caller frees with
// GlobalFree; or 0 when the file is missing, damaged or of a form not read. Every picture
// comes back as 24 bits, whatever its depth in the file, and no loader shows a message.
// A file that starts with "BM" is read as BMP by every loader: the drawing program saves
// copies of its pictures as BMP content under gif, jpg and other names, and opens them again.
#include "ImageFile.h"

namespace {
HGLOBAL LoadAs(ImageFormat format, LPCSTR lpszPath)
{
    char head[2] = {};
    CFile file;
    if (lpszPath != nullptr && file.Open(lpszPath, CFile::modeRead | CFile::shareDenyWrite)) {
        if (file.Read(head, 2) == 2 && head[0] == 'B' && head[1] == 'M')
            format = imageFormatBmp;
        file.Close();
    }
    return ImageReadFileToGlobal(lpszPath, &format, false);
}
} // namespace

extern "C" {
HGLOBAL WINAPI LoadBMP(LPCSTR lpszPath) { return LoadAs(imageFormatBmp, lpszPath); }
HGLOBAL WINAPI LoadGIF(LPCSTR lpszPath) { return LoadAs(imageFormatGif, lpszPath); }
HGLOBAL WINAPI LoadJPG(LPCSTR lpszPath) { return LoadAs(imageFormatJpeg, lpszPath); }
HGLOBAL WINAPI LoadPCX(LPCSTR lpszPath) { return LoadAs(imageFormatPcx, lpszPath); }
HGLOBAL WINAPI LoadTGA(LPCSTR lpszPath) { return LoadAs(imageFormatTga, lpszPath); }
HGLOBAL WINAPI LoadTIF(LPCSTR lpszPath) { return LoadAs(imageFormatTiff, lpszPath); }
}
