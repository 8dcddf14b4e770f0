// What the textured 3D nodes share: the link to a texture they do not own, which they stop using
// once the caller deletes it; the sink that compiles the portable geometry into the display list
// being built; the end of the process when a texture does not fit the shape.
#pragma once
#include <windows.h>

#include <GL/gl.h>

#include <string>

#include "api/OrvenicService.h"
#include "nodes3d/GeometrySink.h"
#include "scene/Object.h"

class cScene;
class cTexture;

class cTextureLink {
public:
    void set(cTexture* texture);
    // The texture, or null when there is none or it has been deleted since.
    cTexture* live() const;
    // The layout of the live texture; null without one.
    const cTextureGrid* grid() const;
    // The list last built bound names that the texture has since replaced, or lost its texture.
    bool stale() const;
    // Notes the texture's build that the list is made from.
    void noteBuilt();

private:
    cTexture* m_pTexture = nullptr;
    unsigned m_nSerial = 0;
    int m_nBuiltGeneration = -1;
    bool m_bBuiltTextured = false;
    mutable cTextureGrid m_grid;
};

// A 3D node whose portable geometry is compiled into its display list at the first draw after a
// set, after a change of the texture's names, and whenever the scene rebuilds every list.
class cTexturedNode : public cNode {
public:
    // Deletes its display list in the current context.
    ~cTexturedNode() override;
    void draw(HDC dc) override;
    void doNothing() override {}
    int needsRebuild() const { return m_bRebuild; }

protected:
    // keepsColour: the list runs inside a saved current colour and only when it was made.
    cTexturedNode(int type, bool keepsColour);
    // False for a node whose set failed: no list is made.
    virtual bool hasContent() const { return true; }
    // Ends the process when the texture does not fit; texture is null without one.
    virtual void checkTexture(const cTexture* texture) const = 0;
    virtual void emit(const cTexture* texture, cGeometrySink& sink) = 0;
    // The place a failing build names before the process ends; null lets the fault go on.
    virtual const char* buildPlace() const { return nullptr; }

    cTextureLink m_texture;
    int m_bRebuild = 1;

private:
    void buildList();
    const bool m_bKeepsColour;
};

// Forwards the geometry to OpenGL; sub-texture indices bind the texture's names.
class cGLGeometrySink : public cGeometrySink {
public:
    explicit cGLGeometrySink(const cTexture* texture) : m_pTexture(texture) {}
    void begin(int mode) override { ::glBegin(GLenum(mode)); }
    void end() override { ::glEnd(); }
    void normal(const float n[3]) override { ::glNormal3fv(n); }
    void colour(const float rgb[3]) override { ::glColor3fv(rgb); }
    void texCoord(float s, float t) override { ::glTexCoord2f(s, t); }
    void vertex(const float v[3]) override { ::glVertex3fv(v); }
    void bindSubTexture(int index) override;
    void shadeModel(int mode) override { ::glShadeModel(GLenum(mode)); }
    void pushCurrent() override { ::glPushAttrib(GL_CURRENT_BIT); }
    void popCurrent() override { ::glPopAttrib(); }

private:
    const cTexture* m_pTexture;
};

// The box titled as the library's messages, then the process's ordinary exit with code -1.
[[noreturn]] void orvTextureFault(const std::string& text);

// The shade model the scene draws with; smooth without a scene.
int orvSceneShadeModel(const cScene* scene);

// Calls the node's list, with the texture switched on while it runs when the texture is built.
void orvCallTexturedList(GLuint list, const cTexture* texture);

// Runs build, and ends the process with code 1 after the box "Unhandled exception in: " and
// place when it throws.
void orvListBuildFailed(const char* place);
template <class Build>
void orvBuildGuarded(const char* place, Build&& build)
{
    try {
        build();
    } catch (...) {
        // A test's exit handler leaves by throwing: that must pass.
        if (orvExitUnderway())
            throw;
        orvListBuildFailed(place);
    }
}
