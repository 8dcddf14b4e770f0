// What the 3D nodes that draw through a display list share: the list is named by the node's own
// address, compiled inside draw in whatever context is current there, and the previous one is
// deleted in the scene's own context.
#pragma once
#include <windows.h>

#include <GL/gl.h>

#include <cstdint>

class cScene;

inline GLuint orvListName(const void* node) { return GLuint(std::uintptr_t(node)); }

// Deletes list, when it is one, in the rendering context of scene; the contexts current before
// are current again afterwards.
void orvDeleteListInScene(const cScene* scene, GLuint list);

// Deletes list, when it is one, in the current context: what destructors do.
void orvDeleteList(GLuint list);
