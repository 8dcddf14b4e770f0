#include "LibraryKind.h"

#include <cstring>

BOOL LibraryKindFromPath(LPCTSTR lpszPath, LPCTSTR lpszDesignFolder, int& rKind)
{
    static const char* const kWords[kLibraryKinds] = {"STYLE", "PATTEN", "PART", "DECORDER", "MODEL"};
    // The word starts past the design folder and its backslash. Counting a fixed seven
    // characters, as for D:\Des, found nothing under a design folder of any other length.
    CString path(lpszPath);
    int nStart = (int)strlen(lpszDesignFolder) + 1;
    if (nStart >= path.GetLength())
        return FALSE;
    int nEnd = path.Find('\\', nStart);
    if (nEnd < 0)
        return FALSE;
    CString word = path.Mid(nStart, nEnd - nStart);
    word.MakeUpper();
    for (int i = 0; i < kLibraryKinds; i++) {
        if (word == kWords[i]) {
            rKind = i;
            return TRUE;
        }
    }
    return FALSE;
}
