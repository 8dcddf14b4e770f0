#include "nodes3d/TexturedNode.h"

#include "api/OrvenicService.h"
#include "nodes3d/DisplayList.h"
#include "scene/Scene.h"
#include "scene/Texture.h"

void cTextureLink::set(cTexture* texture)
{
    m_pTexture = texture;
    m_nSerial = texture != nullptr ? texture->serial() : 0;
    m_nBuiltGeneration = -1;
}

cTexture* cTextureLink::live() const { return cTexture::live(m_pTexture, m_nSerial); }

const cTextureGrid* cTextureLink::grid() const
{
    const cTexture* texture = live();
    if (texture == nullptr)
        return nullptr;
    m_grid.across = texture->across() > 0 ? texture->across() : 1;
    m_grid.down = texture->down() > 0 ? texture->down() : 1;
    m_grid.subTextureSize = texture->subTextureSize();
    return &m_grid;
}

bool cTextureLink::stale() const
{
    const cTexture* texture = live();
    if (texture == nullptr)
        return m_bBuiltTextured;
    return texture->generation() != m_nBuiltGeneration;
}

void cTextureLink::noteBuilt()
{
    const cTexture* texture = live();
    m_bBuiltTextured = texture != nullptr;
    m_nBuiltGeneration = texture != nullptr ? texture->generation() : -1;
}

void cGLGeometrySink::bindSubTexture(int index)
{
    if (m_pTexture == nullptr || m_pTexture->names() == nullptr || index < 0 ||
        index >= m_pTexture->across() * m_pTexture->down())
        return;
    ::glBindTexture(GL_TEXTURE_2D, m_pTexture->names()[index]);
}

void orvTextureFault(const std::string& text)
{
    orvMessageBox(nullptr, text.c_str(), ORVENIC_MESSAGE_TITLE, MB_OK);
    orvProcessExit(UINT(-1));
}

int orvSceneShadeModel(const cScene* scene)
{
    return scene != nullptr ? scene->m_settings.shade_mode : GL_SMOOTH;
}

void orvCallTexturedList(GLuint list, const cTexture* texture)
{
    if (texture != nullptr && texture->names() != nullptr) {
        ::glEnable(GL_TEXTURE_2D);
        ::glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texture->envMode());
        ::glCallList(list);
        ::glDisable(GL_TEXTURE_2D);
    } else {
        ::glCallList(list);
    }
}

void orvListBuildFailed(const char* place)
{
    const std::string text = std::string("Unhandled exception in: ") + place;
    orvMessageBox(nullptr, text.c_str(), ORVENIC_MESSAGE_TITLE, MB_OK);
    orvQuickExit(1);
}

cTexturedNode::cTexturedNode(int type, bool keepsColour) : cNode(type), m_bKeepsColour(keepsColour) {}

cTexturedNode::~cTexturedNode() { orvDeleteList(orvListName(this)); }

void cTexturedNode::buildList()
{
    m_bRebuild = 0;
    // A set in a thread without the scene's context could not delete the old list: a node whose
    // set failed must not go on drawing it.
    orvDeleteListInScene(scene(), orvListName(this));
    if (!hasContent())
        return;
    auto build = [this] {
        const cTexture* texture = m_texture.live();
        checkTexture(texture);
        ::glNewList(orvListName(this), GL_COMPILE);
        cGLGeometrySink sink(texture);
        emit(texture, sink);
        ::glEndList();
        m_texture.noteBuilt();
    };
    if (buildPlace() != nullptr)
        orvBuildGuarded(buildPlace(), build);
    else
        build();
}

void cTexturedNode::draw(HDC)
{
    // Ready at once in the context it was built in; made again in another one.
    cTexture* texture = m_texture.live();
    if (texture != nullptr)
        texture->build();
    const cScene* owner = scene();
    if (m_bRebuild || (owner != nullptr && owner->m_bRebuildLists) || m_texture.stale())
        buildList();
    if (!m_bKeepsColour) {
        orvCallTexturedList(orvListName(this), texture);
        return;
    }
    if (!::glIsList(orvListName(this)))
        return;
    ::glPushAttrib(GL_CURRENT_BIT);
    orvCallTexturedList(orvListName(this), texture);
    ::glPopAttrib();
}
