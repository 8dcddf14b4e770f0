// The one application object of grade.exe.
#include "GradeApp.h"

CGradeApp theApp;
