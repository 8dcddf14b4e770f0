// The vertex loops of the cylinder and sphere nodes, without OpenGL: the shape is emitted to a
// sink, and the checks that a textured shape must pass are answered before anything is emitted.
#pragma once
#include "nodes3d/GeometrySink.h"

#include <string>

enum : int { geoOutside = 100020, geoInside = 100021 };

struct cCylinderShape {
    float height = 1;
    float baseRadius = 1;
    float topRadius = 1;
    int bottomCap = 1;
    int topCap = 1;
    int slices = 16;
    int stacks = 1;
    int visibleSlices = 16; // already at most slices
    int orientation = geoOutside;
    bool textured = false;
    int repeated = 0;
    cTextureGrid grid;
};

struct cSphereShape {
    float radius = 1;
    int slices = 16;
    int stacks = 8;
    int visibleSlices = 16; // already at most slices
    int visibleStacks = 8;  // already at most stacks
    int orientation = geoOutside;
    bool textured = false;
    cTextureGrid grid;
};

// The text of the box that ends the process when the texture does not fit the shape; empty when
// it fits or the shape is untextured.
std::string cylinderTextureFault(const cCylinderShape& shape);
std::string sphereTextureFault(const cSphereShape& shape);

// Emit the shape. Counts of slices or stacks of zero or less emit no side (nor, without slices,
// any cap).
void emitCylinder(const cCylinderShape& shape, cGeometrySink& sink);
void emitSphere(const cSphereShape& shape, cGeometrySink& sink);
