#include "PlotraxDoc.h"

IMPLEMENT_DYNCREATE(CPlotraxDoc, CDocument)
