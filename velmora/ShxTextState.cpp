#include "ShxTextState.h"

_FontDispPurpoAdjParam g_fmtCurrent(0, 0);
_FontDispPurpoAdjParam g_fmtReference(0, 0);
CSArray<Vertex>* g_pVertexList = nullptr;
CSArray<int> g_glyphStarts(5);
bool g_bLayoutBusy = false;
