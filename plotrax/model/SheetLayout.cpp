#include "SheetLayout.h"

IMPLEMENT_DYNAMIC(CSheetLayout, CObject)

CSheetLayout g_sheetLayout;

CSheetLayout::CSheetLayout() { SetOutOfMemoryHandler(&AfxThrowMemoryException); }

CSheetLayout::~CSheetLayout() = default;
