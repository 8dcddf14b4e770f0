#include "DrawTools.h"

#include "resource.h"

const DrawToolRow g_aDrawTools[] = {
    {toolAdjustFigure, ID_ADJUST_FIGURE, 0, kArrowCursor, TRUE},
    {toolDrawBorder, ID_TOOL_DRAW_BORDER, 0, kCrossCursor, FALSE},
    {toolMarker, ID_TOOL_MARKER, 0, IDC_MARKER_CURSOR, FALSE},
    {toolGlideGrid, ID_GLIDE_VERTICAL, 1, kArrowCursor, TRUE},
    {toolGlideGrid, ID_GLIDE_HORIZONTAL, 2, kArrowCursor, TRUE},
    {toolGlideGrid, ID_ADJUST_HORIZONTAL, 3, kArrowCursor, TRUE},
    {toolGlideGrid, ID_ADJUST_VERTICAL, 4, kArrowCursor, TRUE},
    {toolGlideGrid, ID_ADJUST_BOTH, 5, kArrowCursor, TRUE},
    {toolEditGridLine, ID_INSERT_HORIZONTAL, 6, kArrowCursor, TRUE},
    {toolEditGridLine, ID_INSERT_VERTICAL, 7, kArrowCursor, TRUE},
    {toolEditGridLine, ID_DELETE_HORIZONTAL, 8, kArrowCursor, TRUE},
    {toolEditGridLine, ID_DELETE_VERTICAL, 9, kArrowCursor, TRUE},
    {toolSelectGrid, ID_TOOL_SELECT_GRID, 0, kArrowCursor, TRUE},
    {toolRotateGrid, ID_TOOL_ROTATE_GRID, 0, kArrowCursor, TRUE},
    {toolUniteBorder, ID_TOOL_UNITE_BORDER, 0, kArrowCursor, TRUE},
    {toolZoom, ID_TOOL_ZOOM, 10, IDC_ZOOM_IN_CURSOR, TRUE},
    {toolBrush, ID_TOOL_BRUSH, 0, IDC_BRUSH_CURSOR, TRUE},
    {toolPencil, ID_TOOL_PENCIL, 0, IDC_PENCIL_CURSOR, TRUE},
    {toolPickColor, ID_PICK_COLOR, 0, IDC_DROPPER_CURSOR, TRUE},
    {toolStamp, ID_TOOL_STAMP, 0, IDC_STAMP_CURSOR, TRUE},
    {toolLine, ID_TOOL_LINE, 0, IDC_PENCIL_CURSOR, TRUE},
    {toolSmudge, ID_TOOL_SMUDGE, 0, IDC_SMUDGE_CURSOR, TRUE},
    {toolIrregularArea, ID_TOOL_IRREGULAR_AREA, 0, IDC_AREA_CURSOR, TRUE},
    {toolSearchArea, ID_TOOL_SEARCH_AREA, 0, IDC_SEARCH_AREA_CURSOR, TRUE},
    {toolModifyEdge, ID_TOOL_MODIFY_EDGE, 0, kArrowCursor, TRUE},
    {toolCharacter, ID_TOOL_CHARACTER, 0, kIBeamCursor, TRUE},
    {toolReplaceColor, ID_TOOL_REPLACE_COLOR, 0, IDC_FILL_CURSOR, TRUE},
    {toolArc, ID_TOOL_ARC, 0, IDC_PENCIL_CURSOR, TRUE},
    {toolCurve, ID_TOOL_CURVE, 0, IDC_PENCIL_CURSOR, TRUE},
    {toolRectArea, ID_TOOL_RECT_AREA, 0, IDC_AREA_CURSOR, TRUE},
    {toolRectangle, ID_TOOL_RECTANGLE, 0, IDC_PENCIL_CURSOR, TRUE},
    {toolEllipse, ID_TOOL_ELLIPSE, 0, IDC_PENCIL_CURSOR, TRUE},
    {toolFillTwoColors, ID_TOOL_FILL_TWO_COLORS, 0, IDC_FILL_CURSOR, TRUE},
    {toolDivideRotate, ID_TOOL_DIVIDE_ROTATE, 0, kArrowCursor, TRUE},
    {toolAirbrush, ID_TOOL_AIRBRUSH, 0, IDC_AIRBRUSH_CURSOR, TRUE},
    {toolFadeOut, ID_TOOL_FADE_OUT, 0, IDC_FADE_OUT_CURSOR, TRUE},
    {toolFadeIn, ID_TOOL_FADE_IN, 0, IDC_FADE_IN_CURSOR, TRUE},
    {toolRubber, ID_TOOL_RUBBER, 0, IDC_RUBBER_CURSOR, TRUE},
    {toolFloating, ID_TOOL_FLOATING, 0, kArrowCursor, TRUE},
};
const int g_nDrawTools = (int)(sizeof g_aDrawTools / sizeof g_aDrawTools[0]);

const DrawToolRow* FindToolCommand(UINT nID)
{
    for (const DrawToolRow& row : g_aDrawTools) {
        if (row.m_nCommand == nID)
            return &row;
    }
    return nullptr;
}

const DrawToolRow* FindToolRow(DrawTool nTool, int nMode)
{
    const bool bByMode = nTool == toolGlideGrid || nTool == toolEditGridLine;
    for (const DrawToolRow& row : g_aDrawTools) {
        if (row.m_nTool == nTool && (!bByMode || row.m_nMode == nMode))
            return &row;
    }
    return nullptr;
}

HCURSOR LoadToolCursor(UINT nCursor)
{
    if (nCursor >= kArrowCursor)
        return ::LoadCursorW(nullptr, MAKEINTRESOURCEW(nCursor));
    return ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(nCursor));
}
