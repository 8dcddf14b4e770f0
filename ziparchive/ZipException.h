// The archive library's exception: a code (ZipErrors.h) and the archive concerned.
// Thrown as a pointer; the handler that catches it deletes it.
#pragma once
#include "fw.h"
#include "core/ZipErrors.h"

class CZipException : public CException {
    DECLARE_DYNAMIC(CZipException)
public:
    explicit CZipException(int iCause = ZIP_GENERIC, LPCTSTR lpszArchivePath = nullptr)
        : CException(TRUE), m_strArchivePath(lpszArchivePath), m_iCause(iCause) {}

    CString m_strArchivePath; // empty when the archive is closed
    int m_iCause;
};

// Maps a zlib result or library code (MapZipErrorCode) and throws.
[[noreturn]] void ThrowZipError(int nZipError, LPCTSTR lpszArchivePath = nullptr);
