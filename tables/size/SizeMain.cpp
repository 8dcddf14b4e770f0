// The one application object of size.exe.
#include "SizeApp.h"

CSizeApp theApp;
