// The one application object of Plotrax.exe.
#include "PlotraxApp.h"

CPlotraxApp theApp;
