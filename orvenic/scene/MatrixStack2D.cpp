#include "scene/MatrixStack2D.h"

cMatrixStack2D::~cMatrixStack2D() { clear(); }

void cMatrixStack2D::clear()
{
    XFORM unused;
    while (pop(unused)) {
    }
}

void cMatrixStack2D::push(const XFORM& transform)
{
    m_pTop = new Entry{m_pTop, transform};
    ++m_nCount;
}

bool cMatrixStack2D::pop(XFORM& transform)
{
    if (m_pTop == nullptr)
        return false;
    Entry* top = m_pTop;
    transform = top->transform;
    m_pTop = top->pBelow;
    delete top;
    --m_nCount;
    return true;
}
