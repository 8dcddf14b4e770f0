#include "MorvaneDoc.h"

IMPLEMENT_DYNCREATE(CMorvaneDoc, CDocument)

CMorvaneDoc::CMorvaneDoc() {}

CMorvaneDoc::~CMorvaneDoc() {}
