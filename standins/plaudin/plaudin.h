// Plaudin.dll stand-in: the About box of the table and 3D style programs.
//
// FunAboutBox receives the program's title and version line as one string object by value
// and shows it in a box. The string's memory comes from the C run-time heap every module
// shares, so it may be built in the program and changed and freed in the DLL.
//
// Callers load the DLL by full path and look the function up by its undecorated name
// (plaudin.def).
#pragma once
#include "fw.h"

extern "C" void FunAboutBox(CString strTitle);

typedef void (*FUNABOUTBOX)(CString);
