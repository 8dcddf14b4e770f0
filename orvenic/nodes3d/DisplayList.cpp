#include "nodes3d/DisplayList.h"

#include "scene/GLContext.h"
#include "scene/Scene.h"

void orvDeleteListInScene(const cScene* scene, GLuint list)
{
    if (scene == nullptr || scene->m_hRC == nullptr || scene->m_hRC == ::wglGetCurrentContext()) {
        orvDeleteList(list);
        return;
    }
    cContextSwitch own(scene->m_hDrawDC, scene->m_hRC);
    orvDeleteList(list);
}

void orvDeleteList(GLuint list)
{
    if (::glIsList(list))
        ::glDeleteLists(list, 1);
}
