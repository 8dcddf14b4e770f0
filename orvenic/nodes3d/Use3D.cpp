#include "nodes3d/Use3D.h"

#include "scene/Scene.h"

cUse3D::cUse3D(cNode* target, int type) : cNode(type), m_pTarget(target)
{
    // Only a node of this scene's trees is read; any other pointer is never drawn.
    if (scene() != nullptr && scene()->isLiveNode(target))
        m_nTargetSerial = target->serial();
}

bool cUse3D::targetDrawable()
{
    cScene* owner = scene();
    if (owner == nullptr || m_nTargetSerial == 0)
        return false;
    if (m_nCheckedAt == owner->treeChanges() && m_nCheckedAt != 0)
        return m_bCheckedDrawable;
    bool drawable = owner->isLiveNode(m_pTarget) && m_pTarget->serial() == m_nTargetSerial;
    // Drawing a group that holds this node would draw this node again, without end.
    for (const cGroup* group = container(); drawable && group != nullptr; group = group->container())
        if (group == m_pTarget)
            drawable = false;
    m_nCheckedAt = owner->treeChanges();
    m_bCheckedDrawable = drawable;
    return drawable;
}

void cUse3D::draw(HDC)
{
    // A chain of use nodes that comes back here through other groups ends at the second visit.
    if (m_bDrawing || !targetDrawable())
        return;
    struct Visit {
        bool& drawing;
        explicit Visit(bool& flag) : drawing(flag) { drawing = true; }
        ~Visit() { drawing = false; }
    } visit(m_bDrawing);
    m_pTarget->draw(scene()->m_hDrawDC);
}
