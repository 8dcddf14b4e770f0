#include "nodes3d/IndexedFaceSet3D.h"

#include "nodes3d/DisplayList.h"
#include "scene/Texture.h"

cIndexedFaceSet3D::cIndexedFaceSet3D() : cTexturedNode(typeIndexedFaceSet3D, true) {}

void cIndexedFaceSet3D::set(const cFaceSetInput& input, cTexture* texture)
{
    orvDeleteList(orvListName(this));
    m_texture.set(nullptr);
    m_bRebuild = 1;
    cFaceSetInput checked = input;
    checked.textured = texture != nullptr;
    const std::string failure = m_data.set(checked);
    if (!failure.empty()) {
        orvErrorMessage(("Error in IndexedFaceSet:\n" + failure).c_str());
        return;
    }
    m_texture.set(texture);
}

void cIndexedFaceSet3D::checkTexture(const cTexture* texture) const
{
    if (texture != nullptr && (texture->across() > 1 || texture->down() > 1))
        FatalError("A texture in snIndexedFaceSet can not be devidable in subtextures.");
}

void cIndexedFaceSet3D::emit(const cTexture* texture, cGeometrySink& sink)
{
    m_data.emit(orvSceneShadeModel(scene()), texture != nullptr, sink);
}
