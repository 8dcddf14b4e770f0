// What grids, outlines, topstitch lines and layers ask of the main frame beyond its point list
// (SceneHost.h): its object lists, which own every grid, outline, topstitch line and button
// that readers and copies make, the current layer, which receives new objects, and the cursor
// it shows over the view. The frame registers itself while it lives; without it a store of
// this module owns what is made.
#pragma once
#include "fw.h"

#include <memory>
#include <vector>

class CButtonAdornment;
class CFabricGrid;
class CLayer;
class COutlinePart;
class CTopstitchLine;

class CSceneFrame {
public:
    // The first grid of the list equal to the grid (CFabricGrid::IsEqual), or null.
    virtual CFabricGrid* FindEqualGrid(const CFabricGrid& grid) const = 0;
    // Each appends the object; the list owns it from then on, unless this raises.
    virtual void AddGrid(CFabricGrid* pGrid) = 0;
    virtual void AddOutline(COutlinePart* pOutline) = 0;
    virtual void AddTopstitchLine(CTopstitchLine* pLine) = 0;
    virtual void AddAdornment(CButtonAdornment* pButton) = 0;
    // The view's selected layer, or null.
    virtual CLayer* CurrentLayer() const = 0;
    virtual void SetToolCursor(HCURSOR hCursor) = 0;
    // The frame's progress bar while a texture is built: nSteps to come, n of them done, and
    // the end, which gives the bar back to whatever showed on it before.
    virtual void BeginProgress(int nSteps) {}
    virtual void StepProgress(int n) {}
    virtual void EndProgress() {}

protected:
    ~CSceneFrame() = default;
};

// Null goes back to the stand-in.
void SetSceneFrame(CSceneFrame* pFrame);
CSceneFrame& SceneFrame();

// Object lists that own their objects: the stand-in for the frame, and the tests' own.
class CSceneObjectStore : public CSceneFrame {
public:
    CSceneObjectStore();
    ~CSceneObjectStore();
    CFabricGrid* FindEqualGrid(const CFabricGrid& grid) const override;
    void AddGrid(CFabricGrid* pGrid) override;
    void AddOutline(COutlinePart* pOutline) override;
    void AddTopstitchLine(CTopstitchLine* pLine) override;
    void AddAdornment(CButtonAdornment* pButton) override;
    CLayer* CurrentLayer() const override { return m_pCurrentLayer; }
    void SetToolCursor(HCURSOR hCursor) override { m_hCursor = hCursor; }

    int Count() const { return (int)m_grids.size(); }
    CFabricGrid* At(int i) const { return m_grids[i].get(); }
    int OutlineCount() const { return (int)m_outlines.size(); }
    COutlinePart* OutlineAt(int i) const { return m_outlines[i].get(); }
    int TopstitchCount() const { return (int)m_lines.size(); }
    CTopstitchLine* TopstitchAt(int i) const { return m_lines[i].get(); }
    int AdornmentCount() const { return (int)m_buttons.size(); }
    CButtonAdornment* AdornmentAt(int i) const { return m_buttons[i].get(); }
    // Every object deleted, outlines first, as the frame deletes them.
    void Clear();

    HCURSOR m_hCursor;
    CLayer* m_pCurrentLayer; // not owned

private:
    std::vector<std::unique_ptr<COutlinePart>> m_outlines;
    std::vector<std::unique_ptr<CFabricGrid>> m_grids;
    std::vector<std::unique_ptr<CTopstitchLine>> m_lines;
    std::vector<std::unique_ptr<CButtonAdornment>> m_buttons;
};
