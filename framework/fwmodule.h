// The module (exe or dll) whose code is running and whose resources it loads.
#pragma once
#include "fwdefs.h"

// The module this copy of the class library is linked into.
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInst);
void AfxSetInstanceHandle(HINSTANCE hInst);
