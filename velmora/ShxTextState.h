// Process-wide state of the text engine. The library's calls are single-threaded and must not
// overlap; the layout rewrites both formats and the exports read the vertex list they leave.
// Portable: no Windows headers.
#pragma once
#include "SampleTextFormatDefine.h"
#include "Vertex.h"
#include "sarray.hpp"

// Target corner, angle and rotation centre of the entity transforms.
extern _FontDispPurpoAdjParam g_fmtCurrent;
// Its first corner is the reference corner of the scale transforms.
extern _FontDispPurpoAdjParam g_fmtReference;
// Where EmitPoints writes; owned by the library's application object, null until it exists.
extern CSArray<Vertex>* g_pVertexList;
// Entity-index boundaries between the characters of the last layout: 0, then the group's
// entity count after each character that added entities.
extern CSArray<int> g_glyphStarts;
// Set while CShxFont::LayoutText runs; a nested call is refused.
extern bool g_bLayoutBusy;
