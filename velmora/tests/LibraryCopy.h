// A copy of the built library in a folder of the test's own, loaded beside the one the test
// program has, with settings and fonts of its own.
#pragma once
#include "testing/fwtesting.h"

// Copies Velmora.dll from beside the test program into strFolder.
inline bool CopyLibraryTo(const CString& strFolder)
{
    const CString strProgram = AfxGetModuleFileName(nullptr);
    const CString strBuilt = strProgram.Left(strProgram.ReverseFind('\\') + 1) + "Velmora.dll";
    return AfxCopyFile(strBuilt, strFolder + "\\Velmora.dll", FALSE) != FALSE;
}

template <class F>
F LibraryExport(HMODULE h, const char* name)
{
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(h, name)));
}
