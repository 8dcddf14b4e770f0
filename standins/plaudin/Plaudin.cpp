#include "plaudin.h"

extern "C" void FunAboutBox(CString strTitle)
{
    // The text grows here, inside the DLL: the caller frees what the DLL allocated.
    strTitle += "\n\nTavo garment CAD suite";
    AfxShowMessageBox(::GetActiveWindow(), strTitle, "About", MB_OK | MB_ICONINFORMATION);
}
