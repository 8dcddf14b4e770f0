#include "nodes3d/DisplayList.h"

#include "scene/Scene.h"

void orvDeleteListInScene(const cScene* scene, GLuint list)
{
    const HGLRC previousRC = ::wglGetCurrentContext();
    const HDC previousDC = ::wglGetCurrentDC();
    const bool switchContext = scene != nullptr && scene->m_hRC != nullptr && scene->m_hRC != previousRC;
    if (switchContext)
        ::wglMakeCurrent(scene->m_hDrawDC, scene->m_hRC);
    orvDeleteList(list);
    if (switchContext)
        ::wglMakeCurrent(previousDC, previousRC);
}

void orvDeleteList(GLuint list)
{
    if (::glIsList(list))
        ::glDeleteLists(list, 1);
}
