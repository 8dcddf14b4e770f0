// Draws another node or group again where it stands. A target that was deleted, that lies in
// another scene, or whose drawing would come back to this node draws nothing.
#pragma once
#include "scene/Object.h"

class cUse3D : public cNode {
public:
    // type: the 2D tree's use node shares all of this.
    explicit cUse3D(cNode* target, int type = typeUse3D);
    void draw(HDC dc) override;
    void doNothing() override {}
    cNode* target() const { return m_pTarget; }

private:
    bool targetDrawable();

    cNode* m_pTarget;
    unsigned m_nTargetSerial = 0;
    // What targetDrawable found, while the scene's trees are as they were then.
    bool m_bCheckedDrawable = false;
    unsigned m_nCheckedAt = 0;
    bool m_bDrawing = false;
};
