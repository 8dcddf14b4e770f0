// A topstitch line drawn over the garment: an open line of shared control points drawn as a
// dashed seam (CTopstitchPath), with its record on a file. The main frame's topstitch list
// owns it; the points are the frame's. GL calls need the view's rendering context to be
// current.
#pragma once
#include "fw.h"

#include "TopstitchPath.h"

class COutlinePart;

class CTopstitchLine : public CTopstitchPath {
public:
    CTopstitchLine() = default;
    // Clears the flag of its points that the scene still holds.
    ~CTopstitchLine() override;

    void Write(CFile* pFile);
    // On a new line. Takes no damaged record: a negative point count, points or pattern pairs
    // beyond the file, a record cut short or a damaged point raise a CFileException and the
    // line is left as it was. Points equal to ones of the scene are those; new ones join it.
    void Read(CFile* pFile);

    // Every section with its stitches; red with its points while selected.
    void Draw();
    void DrawSection(const CPointArray& section);
};

// The outline topstitch tool: a new line along the section of the outline under the click,
// with the pattern of five pairs (1, 1) and width 1, in the frame's list and the current
// layer; false when no section is there, when there is no current layer or when the layer
// already has a line on exactly those points.
bool CreateTopstitchFromOutline(COutlinePart* pOutline, const CControlPoint& click);
