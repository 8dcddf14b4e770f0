// Plotrax's document holds nothing: what lies on the sheet is the sheet layout's, and the
// files it reads belong to the style.
#pragma once
#include "fw.h"

class CPlotraxDoc : public CDocument {
    DECLARE_DYNCREATE(CPlotraxDoc)
public:
    CPlotraxDoc();
    ~CPlotraxDoc() override;
    BOOL OnNewDocument() override;
    void Serialize(CArchive& ar) override;
};
