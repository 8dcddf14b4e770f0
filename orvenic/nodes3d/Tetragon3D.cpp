#include "nodes3d/Tetragon3D.h"

#include "api/OrvenicService.h"
#include "nodes3d/DisplayList.h"
#include "scene/Rotation.h"
#include "scene/Scene.h"
#include "scene/Texture.h"

#include <cstdio>

cTetragon3D::cTetragon3D(const float corners[4][3], cTexture* texture, const float* texCoords)
    : cNode(typeTetragon3D)
{
    set(corners, texture, texCoords);
}

cTetragon3D::~cTetragon3D() { orvDeleteList(orvListName(this)); }

void cTetragon3D::set(const float corners[4][3], cTexture* texture, const float* texCoords)
{
    static const float kWholeTexture[8] = {0, 0, 1, 0, 1, 1, 0, 1};
    const float* st = texCoords != nullptr ? texCoords : kWholeTexture;
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < 3; ++i)
            m_corners[c][i] = corners[c][i];
        m_texCoords[c][0] = st[2 * c];
        m_texCoords[c][1] = st[2 * c + 1];
    }
    m_texture.set(texture);
    m_bRebuild = 1;
}

void cTetragon3D::normal() const
{
    float n[3];
    faceNormal(m_corners[0], m_corners[1], m_corners[2], n);
    ::glNormal3fv(n);
}

void cTetragon3D::buildList(const cTexture* texture)
{
    orvDeleteListInScene(scene(), orvListName(this));
    if (texture->across() > 1 || texture->down() > 1) {
        char text[100];
        std::snprintf(text, sizeof text, "snTetragon: Texture size must be <= %d", texture->subTextureSize());
        FatalError(text);
    }
    ::glNewList(orvListName(this), GL_COMPILE);
    ::glEnable(GL_TEXTURE_2D);
    ::glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texture->envMode());
    ::glBindTexture(GL_TEXTURE_2D, texture->names()[0]);
    ::glBegin(GL_QUADS);
    normal();
    for (int c = 0; c < 4; ++c) {
        ::glTexCoord2fv(m_texCoords[c]);
        ::glVertex3fv(m_corners[c]);
    }
    ::glEnd();
    ::glDisable(GL_TEXTURE_2D);
    ::glEndList();
    m_texture.noteBuilt();
    m_bRebuild = 0;
}

void cTetragon3D::draw(HDC)
{
    // A texture the caller deleted leaves the plain quadrilateral.
    cTexture* texture = m_texture.live();
    if (texture != nullptr && texture->names() != nullptr) {
        const cScene* owner = scene();
        // Ready at once in the context it was built in; made again in another one.
        texture->build();
        if (m_bRebuild || (owner != nullptr && owner->m_bRebuildLists) || m_texture.stale())
            buildList(texture);
        ::glEnable(GL_TEXTURE_2D);
        ::glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, texture->envMode());
        ::glCallList(orvListName(this));
        ::glDisable(GL_TEXTURE_2D);
        return;
    }
    ::glBegin(GL_QUADS);
    normal();
    for (const float* corner : m_corners)
        ::glVertex3fv(corner);
    ::glEnd();
}
