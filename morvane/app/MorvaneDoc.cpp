#include "MorvaneDoc.h"

IMPLEMENT_DYNCREATE(CMorvaneDoc, CDocument)

CMorvaneDoc::CMorvaneDoc() {}

CMorvaneDoc::~CMorvaneDoc() {}

BOOL CMorvaneDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CMorvaneDoc::Serialize(CArchive&) {}
