// A quadrilateral of four corners, plain or with a texture. The textured one draws through a
// display list built at its next draw after a set.
#pragma once
#include "nodes3d/TexturedNode.h"
#include "scene/Object.h"

class cTexture;

class cTetragon3D : public cNode {
public:
    // texCoords: eight floats s1, t1 ... s4, t4, or null for the texture's corners in order.
    cTetragon3D(const float corners[4][3], cTexture* texture, const float* texCoords);
    // Deletes its display list in the current context.
    ~cTetragon3D() override;
    void set(const float corners[4][3], cTexture* texture, const float* texCoords);
    void draw(HDC dc) override;
    void doNothing() override {}

    int needsRebuild() const { return m_bRebuild; }

private:
    void buildList(const cTexture* texture);
    void normal() const;

    float m_corners[4][3] = {};
    cTextureLink m_texture;
    float m_texCoords[4][2] = {};
    int m_bRebuild = 1;
};
