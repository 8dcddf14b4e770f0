// Plotrax's document holds nothing and reads and writes nothing: what lies on the sheet is
// the sheet layout's, and the files it reads belong to the style.
#pragma once
#include "fw.h"

class CPlotraxDoc : public CDocument {
    DECLARE_DYNCREATE(CPlotraxDoc)
};
