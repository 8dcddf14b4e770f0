// A DLL whose application object refuses to start: loading it fails.
#include "fw.h"

namespace {
class CFailingApp : public CWinApp {
public:
    BOOL InitInstance() override { return FALSE; }
};
CFailingApp theApp;
} // namespace

extern "C" __declspec(dllexport) int FailingDllMarker() { return 1; }
