#include "VelmoraApp.h"

#include "ShxTextState.h"
#include "resource.h"

#include <new>

CSArray<CPoint>* g_pPointList = nullptr;

CVelmoraApp::CVelmoraApp()
{
    g_pPointList = new (std::nothrow) CSArray<CPoint>(5);
    g_pVertexList = new (std::nothrow) CSArray<Vertex>(5);
}

CVelmoraApp::~CVelmoraApp()
{
    if (g_pPointList != nullptr)
        g_pPointList->RemoveAll();
    delete g_pPointList;
    g_pPointList = nullptr;
    if (g_pVertexList != nullptr)
        g_pVertexList->RemoveAll();
    delete g_pVertexList;
    g_pVertexList = nullptr;
}

// The library defines no creatable classes, so there are no class factories to register with
// COM's running table. Sockets are not cleaned up at unload: that may not be done while the
// loader runs the library's entry code, and the process's end releases them.
BOOL CVelmoraApp::InitInstance() { return StartSockets(::WSAStartup); }

BOOL CVelmoraApp::StartSockets(SOCKETSTARTUP pfnStartup)
{
    WSADATA data;
    if (pfnStartup(MAKEWORD(1, 1), &data) == 0)
        return TRUE;
    AfxMessageBox(IDS_VELMORA_SOCKETS_FAILED, MB_OK);
    return FALSE;
}

CVelmoraApp theApp;

// ---- COM entry points

STDAPI DllGetClassObject(REFCLSID, REFIID, LPVOID* ppv)
{
    if (ppv != nullptr)
        *ppv = nullptr;
    return CLASS_E_CLASSNOTAVAILABLE;
}

// No object of the library is ever alive.
STDAPI DllCanUnloadNow() { return S_OK; }

extern "C" HRESULT STDAPICALLTYPE DllRegisterServer();
STDAPI DllRegisterServer() { return S_OK; }
