// A file with a seek that takes the distance as two 32-bit halves.
#pragma once
#include "fw.h"

class CBigFile : public CFile {
    DECLARE_DYNAMIC(CBigFile)
public:
    // dwFrom: FILE_BEGIN, FILE_CURRENT or FILE_END. Returns the new position.
    ULONGLONG Seek64(LONG lLow, LONG lHigh, DWORD dwFrom);
    ULONGLONG Seek64(LONGLONG lOff, DWORD dwFrom) { return Seek64((LONG)(lOff & 0xFFFFFFFF), (LONG)(lOff >> 32), dwFrom); }
    // Only records the path; nothing is opened or checked.
    void SetFilePath(LPCTSTR lpszNewName) override { m_strFileName = lpszNewName; }
};
