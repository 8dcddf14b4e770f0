// The program's document: it holds nothing and is never opened or saved; the single-document
// template needs one.
#pragma once
#include "fw.h"

class CMorvaneDoc : public CDocument {
    DECLARE_DYNCREATE(CMorvaneDoc)
public:
    CMorvaneDoc();
    ~CMorvaneDoc() override;
};
