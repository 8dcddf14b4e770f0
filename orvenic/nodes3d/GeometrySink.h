// Where the portable geometry of the curved and meshed nodes goes: the OpenGL side forwards each
// call into the display list being compiled, the tests record them. Modes and shade models carry
// OpenGL's own numbers, so the forwarding side passes them through unchanged.
#pragma once

enum cGeometryMode : int {
    geoTriangles = 0x0004,
    geoTriangleFan = 0x0006,
    geoQuads = 0x0007,
    geoQuadStrip = 0x0008,
    geoPolygon = 0x0009,
};

enum cGeometryShade : int {
    geoFlat = 0x1D00,
    geoSmooth = 0x1D01,
};

class cGeometrySink {
public:
    virtual ~cGeometrySink() = default;
    virtual void begin(int mode) = 0;
    virtual void end() = 0;
    virtual void normal(const float n[3]) = 0;
    virtual void colour(const float rgb[3]) = 0;
    virtual void texCoord(float s, float t) = 0;
    virtual void vertex(const float v[3]) = 0;
    // index into the texture's array of sub-texture names.
    virtual void bindSubTexture(int index) = 0;
    virtual void shadeModel(int mode) = 0;
    // Saves and restores the current colour, normal and texture coordinate.
    virtual void pushCurrent() = 0;
    virtual void popCurrent() = 0;
};

// The layout of a texture as the geometry sees it: sub-textures across and down.
struct cTextureGrid {
    int across = 1;
    int down = 1;
    int subTextureSize = 0;
};
