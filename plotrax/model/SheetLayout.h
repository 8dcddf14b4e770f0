// Plotrax's one sheet object. The tables and their operations are in CSheetLayoutCore; here
// it becomes a class-library object whose failed allocations raise the memory exception.
#pragma once
#include "fw.h"
#include "SheetLayoutCore.h"

class CSheetLayout : public CObject, public CSheetLayoutCore {
    DECLARE_DYNAMIC(CSheetLayout)
public:
    CSheetLayout();
    ~CSheetLayout() override;
};

// Made when the program starts, destroyed when it ends. Its tables sit in zero pages that
// the system maps only when touched.
extern CSheetLayout g_sheetLayout;
