// The drawing tools: a number shared by every view (DrawTool, 0 to 30, -1 for none), the
// command that chooses each one with the sub-mode it sets, its cursor and whether choosing
// it also goes to every other open view. The status texts are the commands' strings.
#pragma once
#include "fw.h"

typedef int DrawTool;

enum {
    toolFloating = -1,
    toolAdjustFigure = 0,
    toolDrawBorder,
    toolMarker,
    toolGlideGrid,
    toolEditGridLine,
    toolSelectGrid,
    toolRotateGrid,
    toolUniteBorder,
    toolZoom,
    toolBrush,
    toolPencil,
    toolPickColor,
    toolStamp,
    toolLine,
    toolSmudge,
    toolIrregularArea,
    toolSearchArea,
    toolModifyEdge,
    toolCharacter,
    toolReplaceColor,
    toolArc,
    toolCurve,
    toolRectArea,
    toolRectangle,
    toolEllipse,
    toolFillTwoColors,
    toolDivideRotate,
    toolAirbrush,
    toolFadeOut,
    toolFadeIn,
    toolRubber
};

// Cursors of the system among the tools' own resource numbers.
const UINT kArrowCursor = 32512, kIBeamCursor = 32513, kCrossCursor = 32515;

struct DrawToolRow {
    DrawTool m_nTool;
    UINT m_nCommand;
    int m_nMode; // the view's m_nGridMode for tools 3, 4 and 8; 0 for the others
    UINT m_nCursor;
    BOOL m_bAllViews;
};

extern const DrawToolRow g_aDrawTools[];
extern const int g_nDrawTools;

// The row of a tool command, or null.
const DrawToolRow* FindToolCommand(UINT nID);
// The row that re-selects a tool in a view with that sub-mode: the tool's only row, or for
// tools 3 and 4 the row of the mode; null when none fits.
const DrawToolRow* FindToolRow(DrawTool nTool, int nMode);
// The cursor of a row: the system's for the system numbers, else the program's resource.
HCURSOR LoadToolCursor(UINT nCursor);
