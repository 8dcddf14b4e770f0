#include "SizeDoc.h"

IMPLEMENT_DYNCREATE(CSizeDoc, CDocument)

void CSizeDoc::Serialize(CArchive&) {}
