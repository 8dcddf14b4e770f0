// What the layout editor asks of the window it serves: the output bar's texts, the view's
// page and unit scaler, the pieces grid's copy counts, the status bar and the repainting.
// The sheet view implements it; the editor's tests implement it over plain values.
#pragma once
#include "SheetPoint.h"

#include <cstdint>

class CLayoutEditorHost {
public:
    virtual double EditorPrintScale() const = 0; // the bar's scale text read as a number
    virtual bool EditorScaleIsOne() const = 0;   // the scale text is exactly "1"
    virtual double EditorMarkerSpaceMm() const = 0;
    virtual int32_t EditorCurrentPage() const = 0;
    virtual int32_t EditorSheetLengthMm() const = 0; // along x
    virtual int32_t EditorSheetWidthMm() const = 0;  // along y
    virtual SheetPoint EditorToSheet(SheetPoint ptWindow) const = 0;
    virtual SheetPoint EditorToWindow(SheetPoint ptSheet) const = 0;
    // The grid's count of a piece put on the sheet, or taken off it.
    virtual void EditorCountPlaced(int nSlot) = 0;
    virtual void EditorCountRemoved(int nSlot) = 0;
    virtual void EditorShowStatus(const char* pszText) = 0;
    virtual void EditorInvalidate() = 0;
    // Shows the text scale dialog; it leaves its factor in the sheet's m_dTextScale.
    virtual void EditorAskTextScale() = 0;

protected:
    ~CLayoutEditorHost() = default;
};
