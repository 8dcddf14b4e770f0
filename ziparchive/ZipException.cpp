#include "ZipException.h"

IMPLEMENT_DYNAMIC(CZipException, CException)

void ThrowZipError(int nZipError, LPCTSTR lpszArchivePath)
{
    throw new CZipException(MapZipErrorCode(nZipError), lpszArchivePath);
}
