#include "scene/Group.h"

#include "api/ExportFrame.h"
#include "scene/Scene.h"

#include <cstdint>

cGroup::cGroup(cGroup* parent) : cNode(typeGroup), m_pParent(parent) {}

cGroup::cGroup(cGroup* parent, cScene* owner) : cNode(typeGroup, owner), m_pParent(parent) {}

cGroup::~cGroup() { deleteAll(); }

int cGroup::add(cNode* node)
{
    // A second link would make the sibling chain run in a circle.
    if (node->isPlaced() || node == this)
        return 1;
    cScene* owner = scene();
    if (m_pFirst == nullptr) {
        m_pFirst = m_pLast = m_pInsertAfter = node;
        node->m_pNext = nullptr;
        if (owner != nullptr) {
            if (node->type() < kFirst2DType)
                owner->m_bHas3D = 1;
            else
                owner->m_bHas2D = 1;
        }
    } else {
        // An insertion point that is no child of this group (set before it was added, or a
        // child of another group) would link the node into a foreign chain.
        if (m_pInsertAfter == nullptr || m_pInsertAfter->m_pContainer != this)
            m_pInsertAfter = m_pLast;
        if (m_pInsertAfter == m_pLast) {
            node->m_pNext = nullptr;
            m_pLast->m_pNext = node;
            m_pLast = m_pInsertAfter = node;
        } else {
            node->m_pNext = m_pInsertAfter->m_pNext;
            m_pInsertAfter->m_pNext = node;
        }
    }
    node->m_pContainer = this;
    if (m_bStay == 0)
        m_pInsertAfter = m_pLast;
    ++m_nChildren;
    if (owner != nullptr) {
        ++owner->m_nNodeCount;
        ++owner->m_nTreeChanges;
    }
    return 1;
}

void cGroup::setInsertionPoint(cNode* node, int stay)
{
    m_pInsertAfter = node;
    m_bStay = stay;
}

void cGroup::discard(cNode* node)
{
    node->m_pNext = nullptr;
    node->m_pContainer = nullptr;
    --m_nChildren;
    if (scene() != nullptr) {
        --scene()->m_nNodeCount;
        ++scene()->m_nTreeChanges;
    }
    delete node;
}

cNode* cGroup::DelNode(cNode* node)
{
    return orvCatchAll("cGroup::DelNode", [&]() -> cNode* {
        m_pCursor = m_pFirst;
        if (m_pFirst == nullptr || node == nullptr)
            return nullptr;
        if (node == m_pFirst) {
            m_pFirst = node->m_pNext;
            if (m_pFirst == nullptr) {
                m_pLast = m_pInsertAfter = nullptr;
                m_bStay = 0;
            } else if (m_pInsertAfter == node) {
                m_pInsertAfter = m_pLast;
            }
            discard(node);
            return nullptr;
        }
        cNode* before = m_pFirst;
        while (before->m_pNext != nullptr && before->m_pNext != node)
            before = before->m_pNext;
        if (before->m_pNext == nullptr)
            return nullptr;
        m_pCursor = node;
        if (node == m_pLast)
            m_pLast = before;
        if (node == m_pInsertAfter)
            m_pInsertAfter = before;
        before->m_pNext = node->m_pNext;
        discard(node);
        return before->m_pNext;
    });
}

void cGroup::deleteAll()
{
    orvCatchAll("cGroup::deleteAll", [this] {
        while (m_pFirst != nullptr) {
            cNode* node = m_pFirst;
            m_pCursor = node;
            m_pFirst = node->m_pNext;
            discard(node);
        }
        m_pLast = m_pInsertAfter = m_pCursor = nullptr;
        m_bStay = 0;
        m_nChildren = 0;
    });
}

void cGroup::draw(HDC dc)
{
    orvCatchAll("cGroup::draw", [&] {
        cScene* owner = scene();
        if (owner == nullptr)
            throw cMissingScene();
        ++owner->m_nDrawCounter;
        for (cNode* child = m_pFirst; child != nullptr; child = child->m_pNext) {
            m_pCursor = child;
            if (owner->m_nRenderMode == GL_SELECT && child->type() < kFirst2DType)
                ::glLoadName(GLuint(std::uintptr_t(child)));
            if (owner->m_pfnNodeCallback == nullptr ||
                owner->m_pfnNodeCallback(child, owner->m_nDrawCounter, owner->m_nNodeCount) != 0)
                child->draw(dc);
            ++owner->m_nDrawCounter;
        }
    });
}
