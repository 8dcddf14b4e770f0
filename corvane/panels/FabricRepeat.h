// The fabric repeat of the Fabric Design bar: a unit picture laid out in a grid of up to
// 10 x 10 cells, each turned, mirrored, shifted by half a cell or left empty, then tiled
// again by the structure loop and scaled.
#pragma once
#include "DibImage.h"

const int kFabricMaxCells = 10;

// One cell's properties; all 0 is the plain cell.
struct FabricCell {
    float m_fAngle = 0.0f;
    int m_bFlipH = 0, m_bFlipV = 0;
    int m_bSkipLeft = 0, m_bSkipRight = 0, m_bSkipTop = 0, m_bSkipBottom = 0;
    int m_bFillBackground = 0;
    void Reset() { *this = FabricCell(); }
};

// Reads the cell of column c, row r.
typedef const FabricCell& (*FabricCellAt)(const void* pCells, int c, int r);

enum FabricResult { fabricOk = 0, fabricNoRepeat, fabricNoLoop, fabricNoZoom };

// Composes nHCount x nVCount cells of unit into effect (white where no cell lies), then loops
// and zooms it. effect is left as it was unless the whole composition succeeds.
FabricResult ComposeFabricRepeat(const CDibImage& unit, int nHCount, int nVCount, const void* pCells,
                                 FabricCellAt pfnCell, int nLoop, int nZoomX, int nZoomY, CDibImage& effect);
