#include "ShxTextState.h"

_FontDispPurpoAdjParam g_fmtCurrent(0, 0);
_FontDispPurpoAdjParam g_fmtReference(0, 0);
CSArray<Vertex>* g_pVertexList = nullptr;
