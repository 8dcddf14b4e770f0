#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "scene/Scene.h"

namespace {

// The 2D groups use world transforms of the Windows NT family.
void requireNT(const char* text)
{
    if (g_dwPlatformId == kPlatformNT)
        return;
    orvErrorMessage(text);
    orvQuickExit(1);
}

// A new group in the current group of the tree, added through its export, becomes the current one.
cGroup* openGroup(const char* place, cScene::cTree tree)
{
    return orvCatchAll(place, [tree] {
        cScene& scene = orvCurrentScene();
        cGroup* group = new cGroup(&scene.current(tree));
        if (tree == cScene::tree3D)
            smAddNode(group);
        else
            smAddNode2D(group);
        scene.setCurrent(tree, group);
        return group;
    });
}

// The current group's parent becomes current; a root stays.
cGroup* closeGroup(const char* place, cScene::cTree tree)
{
    return orvCatchAll(place, [tree] {
        cScene& scene = orvCurrentScene();
        cGroup& current = scene.current(tree);
        if (&current != scene.root(tree) && current.parent() != nullptr)
            scene.setCurrent(tree, current.parent());
        return &scene.current(tree);
    });
}

} // namespace

int ORVENICAPI smAddNode(cNode* node)
{
    orvCheckPointer(node, "smAddNode(NodeToAdd)");
    return orvCatchAll("smAddNode", [node] {
        return int(orvRequest(reqAddNode, WPARAM(node), 0, [node] { return orvCurrentScene().addNode3D(node); }));
    });
}

int ORVENICAPI smAddNode2D(cNode* node)
{
    orvCheckPointer(node, "smAddNode2D(NodeToAdd)");
    return orvCatchAll("smAddNode2D", [node] {
        return int(orvRequest(reqAddNode2D, WPARAM(node), 0, [node] { return orvCurrentScene().addNode2D(node); }));
    });
}

void ORVENICAPI smInsertAfter(cNode* node, int stay)
{
    orvCatchAll("smInsertAfter", [node, stay] {
        orvRequest(reqInsertAfter, WPARAM(node), LPARAM(stay), [node, stay] {
            orvCurrentScene().insertAfter3D(node, stay);
            return 1;
        });
    });
}

void ORVENICAPI smInsertAfter2D(cNode* node, int stay)
{
    orvCheckPointer(node, "smInsertAfter2D(NodeBefore)");
    orvCatchAll("smInsertAfter2D", [node, stay] {
        orvRequest(reqInsertAfter2D, WPARAM(node), LPARAM(stay), [node, stay] {
            orvCurrentScene().insertAfter2D(node, stay);
            return 1;
        });
    });
}

cNode* ORVENICAPI smDelNode(cNode* node)
{
    return orvCatchAll("smDelNode", [node] {
        return reinterpret_cast<cNode*>(
            orvRequest(reqDelNode, WPARAM(node), 0, [node] { return LRESULT(orvCurrentScene().delNode3D(node)); }));
    });
}

cNode* ORVENICAPI smDelNode2D(cNode* node)
{
    orvCheckPointer(node, "smDelNode2D(NodeToDelete)");
    return orvCatchAll("smDelNode2D", [node] {
        return reinterpret_cast<cNode*>(
            orvRequest(reqDelNode2D, WPARAM(node), 0, [node] { return LRESULT(orvCurrentScene().delNode2D(node)); }));
    });
}

void ORVENICAPI smClearScene(void)
{
    orvCatchAll("smClearScene", [] {
        orvRequest(reqClearScene, 0, 0, [] {
            orvCurrentScene().clearScene3D();
            return 0;
        });
    });
}

void ORVENICAPI smClearScene2D(void)
{
    orvCatchAll("smClearScene2D", [] {
        orvRequest(reqClearScene2D, 0, 0, [] {
            orvCurrentScene().clearScene2D();
            return 0;
        });
    });
}

cGroup* ORVENICAPI snGroup(void) { return openGroup("snGroup", cScene::tree3D); }

cGroup* ORVENICAPI snGroup2D(void)
{
    requireNT("snGroup2D can only be used under WinNT/2000");
    return openGroup("snGroup2D", cScene::tree2D);
}

cGroup* ORVENICAPI smGroupEnd(void) { return closeGroup("smGroupEnd", cScene::tree3D); }

cGroup* ORVENICAPI smGroupEnd2D(void)
{
    requireNT("smGroupEnd2D can only be used under WinNT/2000");
    return closeGroup("smGroupEnd2D", cScene::tree2D);
}

void ORVENICAPI smCallbackNode(OrvenicNodeCallback callback)
{
    orvCatchAll("smCallbackNode", [callback] { orvCurrentScene().m_pfnNodeCallback = callback; });
}

void ORVENICAPI smCallbackScene(OrvenicSceneCallback callback)
{
    orvCatchAll("smCallbackScene", [callback] { orvCurrentScene().m_pfnSceneCallback = callback; });
}

int ORVENICAPI smSelectableNode(cNode* node)
{
    // No catch-all of its own: a node that cannot be read is left alone.
    if (!orvReadableBlock(node, sizeof(cNode)))
        return 0;
    if (node->is3D())
        node->setSelectable();
    return node->type();
}

int ORVENICAPI smRefreshScene(cScene* scene)
{
    orvCheckPointer(scene, "smRefreshScene(scene)");
    return orvCatchAll("smRefreshScene", [scene] {
        if (!scene->isType(typeScene))
            FatalError("No scene pointer passed in smRefreshScene");
        return int(orvRequest(reqRefreshScene, WPARAM(scene), 0,
                              [scene] { return scene->wm_paint(nullptr, nullptr, nullptr); }));
    });
}
