// What grids and outlines ask of the main frame beyond its point list (SceneHost.h): its grid
// list, which owns every grid, and the cursor it shows over the view. The frame registers
// itself while it lives; without it a store of this module owns the grids that readers and
// copies make.
#pragma once
#include "fw.h"

#include <memory>
#include <vector>

class CFabricGrid;

class CSceneFrame {
public:
    // The first grid of the list equal to the grid (CFabricGrid::IsEqual), or null.
    virtual CFabricGrid* FindEqualGrid(const CFabricGrid& grid) const = 0;
    // Appends the grid; the list owns it from then on.
    virtual void AddGrid(CFabricGrid* pGrid) = 0;
    virtual void SetToolCursor(HCURSOR hCursor) = 0;

protected:
    ~CSceneFrame() = default;
};

// Null goes back to the stand-in.
void SetSceneFrame(CSceneFrame* pFrame);
CSceneFrame& SceneFrame();

// A grid list that owns its grids: the stand-in for the frame, and the tests' own.
class CSceneGridStore : public CSceneFrame {
public:
    CSceneGridStore();
    ~CSceneGridStore();
    CFabricGrid* FindEqualGrid(const CFabricGrid& grid) const override;
    void AddGrid(CFabricGrid* pGrid) override;
    void SetToolCursor(HCURSOR hCursor) override { m_hCursor = hCursor; }

    int Count() const { return (int)m_grids.size(); }
    CFabricGrid* At(int i) const { return m_grids[i].get(); }
    void Clear();

    HCURSOR m_hCursor;

private:
    std::vector<std::unique_ptr<CFabricGrid>> m_grids;
};
