// The library's application object. It owns the two process-wide point lists that the text
// exports hand out, and starts Windows Sockets when the library loads; a failed start fails the
// load, and with it the start of a program that imports the library.
#pragma once
// Before windows.h, which fw.h brings.
#include <winsock2.h>

#include "Vertex.h"
#include "fw.h"
#include "sarray.hpp"

class CVelmoraApp : public CWinApp {
public:
    CVelmoraApp();
    ~CVelmoraApp() override;

    BOOL InitInstance() override;

    typedef int(WINAPI* SOCKETSTARTUP)(WORD wVersion, LPWSADATA lpData);
    // Starts Windows Sockets through pfnStartup; when that fails, shows string 101 and returns
    // FALSE.
    static BOOL StartSockets(SOCKETSTARTUP pfnStartup);
};

// The point list of the older text functions; null when it could not be made.
extern CSArray<CPoint>* g_pPointList;
