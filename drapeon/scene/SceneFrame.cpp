#include "SceneFrame.h"

#include "FabricGrid.h"

namespace {

CSceneFrame* g_pFrame = nullptr;

// Made on first use, so that it goes before the point store its grids' points live in.
CSceneGridStore& Store()
{
    static CSceneGridStore s_store;
    return s_store;
}

} // namespace

void SetSceneFrame(CSceneFrame* pFrame) { g_pFrame = pFrame; }
CSceneFrame& SceneFrame() { return g_pFrame != nullptr ? *g_pFrame : Store(); }

CSceneGridStore::CSceneGridStore() : m_hCursor(nullptr) {}

CSceneGridStore::~CSceneGridStore() { Clear(); }

CFabricGrid* CSceneGridStore::FindEqualGrid(const CFabricGrid& grid) const
{
    for (const auto& g : m_grids)
        if (g->IsEqual(grid))
            return g.get();
    return nullptr;
}

void CSceneGridStore::AddGrid(CFabricGrid* pGrid)
{
    // Taken only once stored: when growing fails the caller still owns the grid.
    if (pGrid != nullptr)
        m_grids.emplace_back(pGrid);
}

void CSceneGridStore::Clear()
{
    // Last first, as the frame deletes them.
    while (!m_grids.empty())
        m_grids.pop_back();
}
