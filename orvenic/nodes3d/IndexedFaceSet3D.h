// A mesh of polygons given by coordinates and an index table in which -1 ends each face, with
// colours, normals and texture coordinates per face or per vertex, directly or through index
// tables of their own. The set copies and checks; the list follows the scene's shade model.
#pragma once
#include "nodes3d/FaceSetGeometry.h"
#include "nodes3d/TexturedNode.h"

class cIndexedFaceSet3D : public cTexturedNode {
public:
    cIndexedFaceSet3D();
    // A failure shows its box and leaves the node empty.
    void set(const cFaceSetInput& input, cTexture* texture);

    const cFaceSetData& data() const { return m_data; }

private:
    bool hasContent() const override { return m_data.hasCoords(); }
    void checkTexture(const cTexture* texture) const override;
    void emit(const cTexture* texture, cGeometrySink& sink) override;
    const char* buildPlace() const override { return "snIndexedFaceSet: Display list generation failed."; }

    cFaceSetData m_data;
};
