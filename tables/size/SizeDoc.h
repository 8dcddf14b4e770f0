// The program's one document. The table lives in the view's grid, and the view asks before
// every save, so the document holds nothing and is never modified.
#pragma once
#include "fw.h"

class CSizeDoc : public CDocument {
    DECLARE_DYNCREATE(CSizeDoc)
public:
    void Serialize(CArchive& ar) override;
};
