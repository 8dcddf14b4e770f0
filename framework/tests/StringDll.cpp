// A DLL that takes and returns strings by value, for the shared-heap test.
#include "fw.h"

extern "C" __declspec(dllexport) CString AppendInDll(CString s)
{
    s += CString('b', 1000);
    return s;
}

extern "C" __declspec(dllexport) int ShowBoxInDll(LPCTSTR text)
{
    return AfxShowMessageBox(nullptr, text, "DLL", MB_OKCANCEL);
}
