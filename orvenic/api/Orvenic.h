/* Orvenic.dll: scenes of 3D nodes drawn with OpenGL and 2D nodes drawn with GDI, in windows of the
 * calling program or of the library. Link the import library of target `orvenic` and include this
 * header; every export uses the one calling convention ORVENICAPI and has an undecorated name.
 *
 * Scenes, nodes, groups and windows are the library's objects: a caller holds their pointers as
 * handles and deletes them only through the library. A pointer argument that cannot be read, a
 * node of the wrong type, a missing current scene or a fault inside a call shows a message box
 * and ends the process with exit code 1; such calls do not return.
 *
 * The sm and sn exports work on the current scene. Its state is process-wide and unguarded. */
#ifndef ORVENIC_H
#define ORVENIC_H

#include <stddef.h>
#include <windows.h>

#define ORVENICAPI __stdcall
#ifndef ORVENIC_API
#define ORVENIC_API __declspec(dllimport)
#endif

#ifdef __cplusplus
class cObject;
class cNode;
class cGroup;
class cScene;
#else
typedef struct cObject cObject;
typedef struct cNode cNode;
typedef struct cGroup cGroup;
typedef struct cScene cScene;
#endif

#pragma pack(push, 4)

/* The library's event record: one per process, filled by the paint pass (the view fields) and by
 * the input handlers (the scene and everything from mouseX on). */
typedef struct cEventRecord {
    cScene* scene;
    float eyePosition[3];
    float rotationAxis[3];   /* rotate mode */
    float rotationAngle;     /* rotate mode, degrees */
    float viewDirection[3];  /* fly and walk modes */
    float upVector[3];       /* fly and walk modes */
    int mouseX;              /* client coordinates */
    int mouseY;
    unsigned char button;    /* 1 left pressed, 3 right pressed, 0 moved */
    unsigned char character; /* low byte of the WM_CHAR; 0 for a key without character */
    unsigned char reserved[2];
    int keyCode;             /* virtual key of the last key pressed without Ctrl or Shift */
    int hitCount;            /* hits of the last pick, 0 when the click made none */
    cNode* pickedNode;
    int pickedSelectable;
} cEventRecord;

/* A viewpoint as a caller describes it. */
typedef struct cViewpointRecord {
    char name[100];          /* NUL-terminated, at most 99 characters */
    float position[3];
    float rotationAxis[3];
    float rotationAngle;     /* degrees */
    double viewAngle;        /* degrees */
    int projectionMode;      /* 0 perspective, 1 orthogonal */
} cViewpointRecord;

/* What the scene callback gets once per paint pass, by value: the viewpoint layout, padded. */
typedef struct cSceneViewRecord {
    char name[100];          /* "CallBackScene" */
    float eyePosition[3];
    float rotationAxis[3];
    float rotationAngle;     /* the rotation step of this pass, degrees */
    double viewAngle;
    int projectMode;
    int reserved;
} cSceneViewRecord;

/* A queued window message of a scene, as an event is taken from the queue. */
typedef struct cEventMessage {
    unsigned int message;
    WPARAM wParam;
    LPARAM lParam;
} cEventMessage;

#pragma pack(pop)

#ifdef __cplusplus
#define ORVENIC_CHECK(what, text) static_assert(what, text)
#else
#define ORVENIC_CHECK(what, text) _Static_assert(what, text)
#endif
ORVENIC_CHECK(sizeof(cEventRecord) == 84, "the event record is 84 bytes");
ORVENIC_CHECK(offsetof(cEventRecord, button) == 64 && offsetof(cEventRecord, keyCode) == 68 &&
                  offsetof(cEventRecord, pickedSelectable) == 80,
              "event record offsets");
ORVENIC_CHECK(sizeof(cViewpointRecord) == 140, "the viewpoint record is 140 bytes");
ORVENIC_CHECK(offsetof(cViewpointRecord, viewAngle) == 128 && offsetof(cViewpointRecord, projectionMode) == 136,
              "viewpoint record offsets");
ORVENIC_CHECK(sizeof(cSceneViewRecord) == 144, "the view record of the scene callback is 144 bytes");
ORVENIC_CHECK(offsetof(cSceneViewRecord, viewAngle) == 128 && offsetof(cSceneViewRecord, projectMode) == 136,
              "view record offsets");
#undef ORVENIC_CHECK

/* Called by every group before each child is drawn, with the child, the scene's running draw
 * counter and its node count: 0 skips the child (a whole group with its subtree), anything else
 * draws it. */
typedef int(__cdecl* OrvenicNodeCallback)(cNode* node, int drawCounter, int nodeCount);
/* Called once per paint pass, before the 3D tree is drawn. */
typedef void(__cdecl* OrvenicSceneCallback)(cSceneViewRecord view);

#ifdef __cplusplus
extern "C" {
#endif

/* ---- the generator shared by all callers, the same sequence for every process */

/* The next number in 0..n-1 (0 for n = 0). */
ORVENIC_API unsigned int ORVENICAPI randstd(unsigned int n);
/* Starts a new sequence; the library starts as if seeded with 161803398. */
ORVENIC_API void ORVENICAPI srandstd(unsigned int seed);

/* ---- the current scene */

/* Makes scene, which must be a scene, the current scene. */
ORVENIC_API void ORVENICAPI smCurrentScene(cScene* scene);
/* The current scene, or null. */
ORVENIC_API cScene* ORVENICAPI smGetScene(void);
/* Makes the scene of the window current (and the scene whose messages are handled), or none
 * when the window has no scene; returns it. */
ORVENIC_API cScene* ORVENICAPI smCurrentWindow(HWND window);

/* ---- groups and nodes. Each tree (3D and 2D) has a root and a current group, where added nodes
 * go; snGroup opens a group inside the current one, smGroupEnd closes it. A node is added once;
 * adding a node that is in a tree already does nothing. */

ORVENIC_API int ORVENICAPI smAddNode(cNode* node);
ORVENIC_API int ORVENICAPI smAddNode2D(cNode* node);
/* The next additions go after node, one child of the current group; with stay 0 only the next
 * one, with stay 1 all of them (each directly after node, so they end up in reverse order). */
ORVENIC_API void ORVENICAPI smInsertAfter(cNode* node, int stay);
ORVENIC_API void ORVENICAPI smInsertAfter2D(cNode* node, int stay);
/* Deletes a child of the current group (a group with its subtree); returns the child that
 * followed it, or null (always null for the first child). */
ORVENIC_API cNode* ORVENICAPI smDelNode(cNode* node);
ORVENIC_API cNode* ORVENICAPI smDelNode2D(cNode* node);
/* Deletes every child of the current group and repaints. */
ORVENIC_API void ORVENICAPI smClearScene(void);
ORVENIC_API void ORVENICAPI smClearScene2D(void);
/* A new group in the current group, which it then becomes. The 2D forms need Windows NT. */
ORVENIC_API cGroup* ORVENICAPI snGroup(void);
ORVENIC_API cGroup* ORVENICAPI snGroup2D(void);
/* Closes the current group; at the root nothing changes. Returns the current group. */
ORVENIC_API cGroup* ORVENICAPI smGroupEnd(void);
ORVENIC_API cGroup* ORVENICAPI smGroupEnd2D(void);
/* Set or (with null) clear the callbacks of the current scene. */
ORVENIC_API void ORVENICAPI smCallbackNode(OrvenicNodeCallback callback);
ORVENIC_API void ORVENICAPI smCallbackScene(OrvenicSceneCallback callback);
/* Lets picking report a 3D node as selectable; 2D nodes are left alone. Returns the node's type
 * code, 0 for a pointer that cannot be read. */
ORVENIC_API int ORVENICAPI smSelectableNode(cNode* node);
/* Paints the scene. */
ORVENIC_API int ORVENICAPI smRefreshScene(cScene* scene);

#ifdef __cplusplus
}
#endif

#endif
