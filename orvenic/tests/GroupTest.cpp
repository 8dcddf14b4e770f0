#include "OffscreenGL.h"
#include "Orvenic.h"
#include "ServiceTrap.h"
#include "TestNodes.h"

#include <GL/glu.h>

#include <functional>
#include <string>

using GroupTest = SceneTest;

TEST_F(GroupTest, InsertionPointWithAndWithoutStay)
{
    struct Case {
        int stay;
        std::vector<int> order; // indices of N1..N5
    };
    for (const Case& c : {Case{1, {0, 4, 3, 1, 2}}, Case{0, {0, 3, 1, 2, 4}}}) {
        smClearScene();
        cTestNode* n[5];
        for (int i = 0; i < 3; ++i)
            smAddNode(n[i] = Node3D());
        smInsertAfter(n[0], c.stay);
        smAddNode(n[3] = Node3D());
        smAddNode(n[4] = Node3D());
        std::vector<cNode*> expected;
        for (int i : c.order)
            expected.push_back(n[i]);
        EXPECT_EQ(Children(m_pScene->m_pRoot3D), expected) << "stay " << c.stay;
        EXPECT_EQ(m_pScene->m_pRoot3D->lastChild(), expected.back());
        EXPECT_EQ(m_pScene->m_pRoot3D->childCount(), 5);
        EXPECT_EQ(m_pScene->m_nNodeCount, 7);
    }
}

TEST_F(GroupTest, DeleteReturnsTheFollowingChildOfTheCurrentGroupOnly)
{
    cTestNode* a = Node3D();
    cTestNode* b = Node3D();
    cTestNode* c = Node3D();
    cTestNode* d = Node3D();
    for (cNode* n : {a, b, c, d})
        smAddNode(n);
    cGroup* other = snGroup();
    cTestNode* inner = Node3D();
    smAddNode(inner);
    smGroupEnd();
    const int before = m_pScene->m_nNodeCount;

    EXPECT_EQ(smDelNode(inner), nullptr) << "a node of another group is not found";
    EXPECT_EQ(Children(other), std::vector<cNode*>{inner});
    EXPECT_EQ(smDelNode(b), c) << "a middle child gives the one after it";
    EXPECT_EQ(smDelNode(a), nullptr) << "the first child gives null though others follow";
    EXPECT_EQ(smDelNode(other), nullptr) << "the last child";
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{c, d}));
    EXPECT_EQ(m_pScene->m_pRoot3D->lastChild(), d);
    // The group went with its child: four nodes fewer.
    EXPECT_EQ(m_pScene->m_nNodeCount, before - 4);
    cTestNode* e = Node3D();
    smAddNode(e);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{c, d, e}));
}

TEST_F(GroupTest, DeletingTheInsertionPointMovesIt)
{
    cTestNode* a = Node3D();
    cTestNode* b = Node3D();
    cTestNode* c = Node3D();
    for (cNode* n : {a, b, c})
        smAddNode(n);
    // The first child: the insertion point moves to the last child.
    smInsertAfter(a, 1);
    smDelNode(a);
    EXPECT_EQ(m_pScene->m_pRoot3D->insertionPoint(), c);
    cTestNode* d = Node3D();
    smAddNode(d);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{b, c, d}));
    // A later child: its predecessor.
    smInsertAfter(c, 1);
    smDelNode(c);
    EXPECT_EQ(m_pScene->m_pRoot3D->insertionPoint(), b);
    cTestNode* e = Node3D();
    smAddNode(e);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{b, e, d}));
    // The last child going empties nothing else.
    smDelNode(b);
    smDelNode(e);
    smDelNode(d);
    EXPECT_TRUE(m_pScene->m_pRoot3D->isEmpty());
    EXPECT_EQ(m_pScene->m_pRoot3D->insertionPoint(), nullptr);
    EXPECT_EQ(m_pScene->m_pRoot3D->stays(), 0);
}

TEST_F(GroupTest, ANodeIsAddedOnceAndNeverIntoAForeignChain)
{
    cTestNode* a = Node3D();
    cTestNode* b = Node3D();
    smAddNode(a);
    smAddNode(a);
    smAddNode(m_pScene->m_pRoot2D);
    smAddNode(m_pScene->m_pRoot3D);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), std::vector<cNode*>{a});
    EXPECT_EQ(m_pScene->m_nNodeCount, 3);

    // An insertion point in another group, or not yet added, appends.
    cGroup* g = snGroup();
    cTestNode* inner = Node3D();
    smAddNode(inner);
    smGroupEnd();
    smInsertAfter(inner, 1);
    smAddNode(b);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{a, g, b}));
    EXPECT_EQ(Children(g), std::vector<cNode*>{inner});
    cTestNode* c = Node3D();
    smInsertAfter(c, 1);
    smAddNode(c);
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{a, g, b, c}));
    EXPECT_EQ(c->nextSibling(), nullptr);
    smInsertAfter(nullptr, 0);
    cTestNode* d = Node3D();
    smAddNode(d);
    EXPECT_EQ(m_pScene->m_pRoot3D->lastChild(), d);
}

TEST_F(GroupTest, GroupsNestAndEndAtTheRoot)
{
    EXPECT_EQ(smGroupEnd(), m_pScene->m_pRoot3D);
    EXPECT_EQ(m_pScene->m_pCurrent3D, m_pScene->m_pRoot3D);
    cGroup* outer = snGroup();
    cGroup* inner = snGroup();
    EXPECT_EQ(outer->parent(), m_pScene->m_pRoot3D);
    EXPECT_EQ(inner->parent(), outer);
    EXPECT_EQ(m_pScene->m_pCurrent3D, inner);
    cTestNode* leaf = Node3D();
    smAddNode(leaf);
    EXPECT_EQ(Children(inner), std::vector<cNode*>{leaf});
    EXPECT_EQ(smGroupEnd(), outer);
    EXPECT_EQ(smGroupEnd(), m_pScene->m_pRoot3D);
    EXPECT_EQ(smGroupEnd(), m_pScene->m_pRoot3D);
    EXPECT_EQ(m_pScene->m_nNodeCount, 5);

    cGroup* g2 = snGroup2D();
    EXPECT_EQ(g2->parent(), m_pScene->m_pRoot2D);
    EXPECT_EQ(m_pScene->m_pCurrent2D, g2);
    EXPECT_EQ(smGroupEnd2D(), m_pScene->m_pRoot2D);
    EXPECT_EQ(smGroupEnd2D(), m_pScene->m_pRoot2D);
}

TEST_F(GroupTest, ContentFlagsFollowTheFirstNodeOfAnEmptyGroup)
{
    // A group counts by its own code: the first one in the empty 2D root marks 3D content.
    cGroup* g = snGroup2D();
    EXPECT_EQ(m_pScene->m_bHas3D, 1);
    EXPECT_EQ(m_pScene->m_bHas2D, 0);
    smAddNode2D(Node2D());
    EXPECT_EQ(m_pScene->m_bHas2D, 1);
    smGroupEnd2D();
    EXPECT_EQ(Children(m_pScene->m_pRoot2D), std::vector<cNode*>{g});

    smClearScene2D();
    EXPECT_EQ(m_pScene->m_bHas2D, 0);
    EXPECT_TRUE(m_pScene->m_pRoot2D->isEmpty());
    smClearScene();
    EXPECT_EQ(m_pScene->m_bHas3D, 0);
    smAddNode(Node3D());
    EXPECT_EQ(m_pScene->m_bHas3D, 1);
    EXPECT_EQ(m_pScene->m_bHas2D, 0);
}

TEST_F(GroupTest, ClearEmptiesTheCurrentGroupOnly)
{
    cTestNode* top = Node3D();
    smAddNode(top);
    cGroup* g = snGroup();
    smAddNode(Node3D());
    smAddNode(Node3D());
    const int deletedBefore = cTestNode::s_nDeleted;
    smClearScene();
    EXPECT_EQ(cTestNode::s_nDeleted - deletedBefore, 2);
    EXPECT_TRUE(g->isEmpty());
    EXPECT_EQ(Children(m_pScene->m_pRoot3D), (std::vector<cNode*>{top, g}));
    EXPECT_EQ(m_pScene->m_nNodeCount, 4);
    smGroupEnd();
    smClearScene();
    EXPECT_TRUE(m_pScene->m_pRoot3D->isEmpty());
    EXPECT_EQ(m_pScene->m_nNodeCount, 2);
}

namespace {

struct CallbackCall {
    cNode* node;
    int counter;
    int count;
};
std::vector<CallbackCall> g_calls;
cNode* g_pHidden = nullptr;

int __cdecl RecordingCallback(cNode* node, int counter, int count)
{
    g_calls.push_back(CallbackCall{node, counter, count});
    return node == g_pHidden ? 0 : 1;
}

} // namespace

TEST_F(GroupTest, NodeCallbackSeesTheDrawCounterAndHidesWholeSubtrees)
{
    cTestNode* a = Node3D();
    smAddNode(a);
    cGroup* g = snGroup();
    cTestNode* b = Node3D();
    cTestNode* c = Node3D();
    smAddNode(b);
    smAddNode(c);
    smGroupEnd();
    cTestNode* d = Node3D();
    smAddNode(d);

    g_calls.clear();
    g_pHidden = nullptr;
    smCallbackNode(RecordingCallback);
    EXPECT_EQ(m_pScene->m_pfnNodeCallback, &RecordingCallback);
    m_pScene->m_nDrawCounter = 1;
    m_pScene->m_pRoot3D->draw(nullptr);
    EXPECT_EQ(m_drawn, (std::vector<cNode*>{a, b, c, d}));
    const int n = m_pScene->m_nNodeCount;
    ASSERT_EQ(g_calls.size(), 5u);
    const CallbackCall expected[] = {{a, 2, n}, {g, 3, n}, {b, 4, n}, {c, 5, n}, {d, 7, n}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(g_calls[i].node, expected[i].node) << i;
        EXPECT_EQ(g_calls[i].counter, expected[i].counter) << i;
        EXPECT_EQ(g_calls[i].count, expected[i].count) << i;
    }
    EXPECT_EQ(m_pScene->m_nDrawCounter, 8);

    m_drawn.clear();
    g_calls.clear();
    g_pHidden = g;
    m_pScene->m_pRoot3D->draw(nullptr);
    EXPECT_EQ(m_drawn, (std::vector<cNode*>{a, d}));
    EXPECT_EQ(g_calls.size(), 3u) << "the children of a skipped group are not asked";

    smCallbackNode(nullptr);
    m_drawn.clear();
    m_pScene->m_pRoot3D->draw(nullptr);
    EXPECT_EQ(m_drawn.size(), 4u);
}

TEST_F(GroupTest, PickingNamesEach3DChildByItsAddress)
{
    cOffscreenGL gl;
    ASSERT_TRUE(gl.ok());
    cTestNode* a = Node3D();
    cTestNode* b = Node3D();
    a->m_bPoint = b->m_bPoint = true;
    smAddNode(a);
    smAddNode(b);
    GLuint buffer[64] = {};
    glSelectBuffer(64, buffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);
    m_pScene->m_nRenderMode = GL_SELECT;
    m_pScene->m_pRoot3D->draw(gl.dc());
    m_pScene->m_nRenderMode = GL_RENDER;
    const GLint hits = glRenderMode(GL_RENDER);
    ASSERT_EQ(hits, 2);
    // Each record: name count, two depths, the name.
    EXPECT_EQ(buffer[0], 1u);
    EXPECT_EQ(buffer[3], GLuint(uintptr_t(a)));
    EXPECT_EQ(buffer[7], GLuint(uintptr_t(b)));
}

TEST_F(GroupTest, SelectableNodeMarks3DNodesOnly)
{
    cTestNode* box = Node3D(typeBox3D);
    cTestNode* rectangle = Node2D(typeRectangle2D);
    EXPECT_EQ(smSelectableNode(box), 1003);
    EXPECT_EQ(box->isSelectable(), 1);
    EXPECT_EQ(smSelectableNode(rectangle), 3006);
    EXPECT_EQ(rectangle->isSelectable(), 0);
    // Without a catch-all of its own: an unreadable pointer is left alone.
    EXPECT_EQ(smSelectableNode(nullptr), 0);
    EXPECT_EQ(smSelectableNode(reinterpret_cast<cNode*>(16)), 0);
    delete box;
    delete rectangle;
}

TEST_F(GroupTest, CallbacksAreKeptInTheCurrentScene)
{
    auto sceneCallback = [](cSceneViewRecord) {};
    smCallbackScene(sceneCallback);
    EXPECT_EQ(m_pScene->m_pfnSceneCallback, OrvenicSceneCallback(sceneCallback));
    smCallbackScene(nullptr);
    EXPECT_EQ(m_pScene->m_pfnSceneCallback, nullptr);
}

namespace {

struct NoSceneCase {
    const char* name;
    std::function<void()> call;
};

} // namespace

TEST(GroupExports, WithoutACurrentSceneEachExportReportsItsName)
{
    cTestNode node(typeBox3D);
    const NoSceneCase cases[] = {
        {"smAddNode", [&] { smAddNode(&node); }},
        {"smAddNode2D", [&] { smAddNode2D(&node); }},
        {"smInsertAfter", [&] { smInsertAfter(&node, 1); }},
        {"smInsertAfter2D", [&] { smInsertAfter2D(&node, 1); }},
        {"smDelNode", [&] { smDelNode(&node); }},
        {"smDelNode2D", [&] { smDelNode2D(&node); }},
        {"smClearScene", [] { smClearScene(); }},
        {"smClearScene2D", [] { smClearScene2D(); }},
        {"snGroup", [] { snGroup(); }},
        {"snGroup2D", [] { snGroup2D(); }},
        {"smGroupEnd", [] { smGroupEnd(); }},
        {"smGroupEnd2D", [] { smGroupEnd2D(); }},
        {"smCallbackNode", [] { smCallbackNode(nullptr); }},
        {"smCallbackScene", [] { smCallbackScene(nullptr); }},
    };
    ASSERT_EQ(g_pCurrentScene, nullptr);
    for (const NoSceneCase& c : cases) {
        cServiceTrap trap;
        EXPECT_EQ(trap.exitOf(c.call), 1) << c.name;
        ASSERT_EQ(trap.boxes().size(), 1u) << c.name;
        EXPECT_EQ(trap.boxes()[0].text, std::string("Unhandled exception in: ") + c.name);
        EXPECT_EQ(trap.boxes()[0].title, "Orvenic Error Message");
        EXPECT_EQ(trap.boxes()[0].style, UINT(MB_SETFOREGROUND | MB_OK));
        EXPECT_EQ(trap.boxes()[0].owner, nullptr);
    }
    // A scene without its trees fails the same way.
    cScene bare;
    g_pCurrentScene = &bare;
    cServiceTrap trap;
    EXPECT_EQ(trap.exitOf([&] { smAddNode(&node); }), 1);
    EXPECT_EQ(trap.boxes().at(0).text, "Unhandled exception in: smAddNode");
    g_pCurrentScene = nullptr;
}

TEST_F(GroupTest, TwoDimensionalGroupsNeedWindowsNT)
{
    const DWORD platform = g_dwPlatformId;
    g_dwPlatformId = VER_PLATFORM_WIN32_WINDOWS;
    cServiceTrap trap;
    EXPECT_EQ(trap.exitOf([] { snGroup2D(); }), 1);
    EXPECT_EQ(trap.exitOf([] { smGroupEnd2D(); }), 1);
    g_dwPlatformId = platform;
    ASSERT_EQ(trap.boxes().size(), 2u);
    EXPECT_EQ(trap.boxes()[0].text, "snGroup2D can only be used under WinNT/2000");
    EXPECT_EQ(trap.boxes()[1].text, "smGroupEnd2D can only be used under WinNT/2000");
    EXPECT_EQ(trap.boxes()[1].title, "Orvenic Error Message");
    EXPECT_TRUE(m_pScene->m_pRoot2D->isEmpty());
}
