// The fabric lists of grids and outlines: owned textures with one of them current, which the
// panels edit.
#pragma once
#include "FabricTexture.h"

#include <memory>
#include <vector>

typedef std::vector<std::unique_ptr<CFabricTexture>> CFabricList;

// A plain-colour fabric of the size after index n (within the list); it is returned to become
// current.
CFabricTexture* InsertPlainFabric(CFabricList& fabrics, int n, int nWidth, int nHeight);
// Fabric n goes when at least two are left; the one before it (the new first for 0) is
// returned to become current, null when nothing went.
CFabricTexture* RemoveFabricAt(CFabricList& fabrics, int n);
// A fabric read from its record on the file (CFabricTexture::Read raises for a damaged one),
// appended.
void ReadFabricInto(CFabricList& fabrics, CFile* pFile);
// The target's fabrics become copies of the source's.
void CopyFabrics(const CFabricList& source, CFabricList& target);
// The current fabric's settings for the panels; without one the values of a new fabric's
// tiling (scale 1, both assorts 1) and 0 elsewhere.
struct FabricSettings {
    float fClear, fScale, fOffLevel, fOffVertical, fRoll;
    int bLevelAssort, bVerticalAssort, bHollowedOut, nCommercial;
};
FabricSettings SettingsOf(const CFabricTexture* pFabric);
