// Leaf nodes of any type code for the tests, and a scene with its two trees made current.
#pragma once
#include "api/Library.h"
#include "scene/Scene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

class cTestNode : public cNode {
public:
    explicit cTestNode(int type, std::vector<cNode*>* drawn = nullptr) : cNode(type), m_pDrawn(drawn) {}
    ~cTestNode() override { ++s_nDeleted; }
    void draw(HDC) override
    {
        if (m_pDrawn != nullptr)
            m_pDrawn->push_back(this);
        if (m_bPoint) {
            glBegin(GL_POINTS);
            glVertex3f(0.0f, 0.0f, 0.0f);
            glEnd();
        }
    }
    void doNothing() override {}

    // Draws a point at the origin, which a picking pass hits.
    bool m_bPoint = false;
    static inline int s_nDeleted = 0;

private:
    std::vector<cNode*>* m_pDrawn;
};

inline std::vector<cNode*> Children(const cGroup* group)
{
    std::vector<cNode*> children;
    for (cNode* n = group->firstChild(); n != nullptr; n = n->nextSibling())
        children.push_back(n);
    return children;
}

// A scene with its two roots, current (and active) for the test; deleted at the end.
class SceneTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_pScene = new cScene;
        m_pScene->markLive();
        m_pScene->createRootGroups();
        g_pCurrentScene = g_pActiveScene = m_pScene;
    }
    void TearDown() override
    {
        delete m_pScene;
        g_pCurrentScene = g_pActiveScene = nullptr;
    }

    cTestNode* Node3D(int type = typeBox3D) { return new cTestNode(type, &m_drawn); }
    cTestNode* Node2D(int type = typeRectangle2D) { return new cTestNode(type, &m_drawn); }

    cScene* m_pScene = nullptr;
    std::vector<cNode*> m_drawn;
};
