#include "PlotraxDoc.h"

IMPLEMENT_DYNCREATE(CPlotraxDoc, CDocument)

CPlotraxDoc::CPlotraxDoc() = default;

CPlotraxDoc::~CPlotraxDoc() = default;

BOOL CPlotraxDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

void CPlotraxDoc::Serialize(CArchive&) {}
