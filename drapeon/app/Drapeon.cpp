// The program's one application object; constructing it runs the start-up steps.
#include "DrapeonApp.h"

CDrapeonApp theApp;
