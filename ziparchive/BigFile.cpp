#include "BigFile.h"

IMPLEMENT_DYNAMIC(CBigFile, CFile)

ULONGLONG CBigFile::Seek64(LONG lLow, LONG lHigh, DWORD dwFrom)
{
    // A low half of 0xFFFFFFFF is also a valid position: only the error code tells.
    SetLastError(NO_ERROR);
    DWORD low = SetFilePointer(m_hFile, lLow, &lHigh, dwFrom);
    if (low == INVALID_SET_FILE_POINTER) {
        DWORD err = GetLastError();
        if (err != NO_ERROR)
            CFileException::ThrowOsError((LONG)err, m_strFileName);
    }
    return ((ULONGLONG)(DWORD)lHigh << 32) | low;
}
