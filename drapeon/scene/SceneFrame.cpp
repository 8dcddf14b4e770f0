#include "SceneFrame.h"

#include "ButtonAdornment.h"
#include "FabricGrid.h"
#include "OutlinePart.h"
#include "TopstitchLine.h"

namespace {

CSceneFrame* g_pFrame = nullptr;

// Made on first use, so that it goes before the point store its objects' points live in.
CSceneObjectStore& Store()
{
    static CSceneObjectStore s_store;
    return s_store;
}

// Taken only once stored: when growing fails the caller still owns the object.
template <class T> void Own(std::vector<std::unique_ptr<T>>& list, T* p)
{
    if (p == nullptr)
        return;
    list.reserve(list.size() + 1);
    list.emplace_back(p);
}

// Last first, as the frame deletes them.
template <class T> void DeleteAll(std::vector<std::unique_ptr<T>>& list)
{
    while (!list.empty())
        list.pop_back();
}

} // namespace

void SetSceneFrame(CSceneFrame* pFrame) { g_pFrame = pFrame; }
CSceneFrame& SceneFrame() { return g_pFrame != nullptr ? *g_pFrame : Store(); }

CSceneObjectStore::CSceneObjectStore() : m_hCursor(nullptr), m_pCurrentLayer(nullptr) {}

CSceneObjectStore::~CSceneObjectStore() { Clear(); }

CFabricGrid* CSceneObjectStore::FindEqualGrid(const CFabricGrid& grid) const
{
    for (const auto& g : m_grids)
        if (g->IsEqual(grid))
            return g.get();
    return nullptr;
}

void CSceneObjectStore::AddGrid(CFabricGrid* pGrid) { Own(m_grids, pGrid); }
void CSceneObjectStore::AddOutline(COutlinePart* pOutline) { Own(m_outlines, pOutline); }
void CSceneObjectStore::AddTopstitchLine(CTopstitchLine* pLine) { Own(m_lines, pLine); }
void CSceneObjectStore::AddAdornment(CButtonAdornment* pButton) { Own(m_buttons, pButton); }

void CSceneObjectStore::Clear()
{
    DeleteAll(m_outlines);
    DeleteAll(m_grids);
    DeleteAll(m_lines);
    DeleteAll(m_buttons);
}
