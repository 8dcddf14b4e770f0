#include "CorvaneApp.h"

// The one application object; its constructor runs the start-up steps before WinMain.
CCorvaneApp theApp;
