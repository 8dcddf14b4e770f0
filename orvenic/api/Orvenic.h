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
class cTexture;
class cWindow;
#else
typedef struct cObject cObject;
typedef struct cNode cNode;
typedef struct cGroup cGroup;
typedef struct cScene cScene;
typedef struct cTexture cTexture;
typedef struct cWindow cWindow;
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

/* ---- scenes in the caller's windows. The window procedure of a scene window calls seOnCreate
 * from WM_CREATE and one handler per message afterwards, and returns the handler's result. The
 * window's class should have its own DC (CS_OWNDC): the scene keeps it for its life. */

/* Scene draw targets: the window itself, or a bitmap that every paint copies to the window. */
#define ORVENIC_DRAW_TO_WINDOW 4
#define ORVENIC_DRAW_TO_BITMAP 8

/* Makes a scene named name for the window, which becomes the current scene; null after a box. */
ORVENIC_API cScene* ORVENICAPI seOnCreate(HWND window, const char* name, int drawTarget);
/* Deletes the window's scene; 0. */
ORVENIC_API int ORVENICAPI seOnDestroy(HWND window);
/* Paints every scene whose window has a pending update; 1. */
ORVENIC_API int ORVENICAPI seOnPaint(HWND window);
/* 1 with or without a scene. */
ORVENIC_API int ORVENICAPI seOnEraseBkgnd(HWND window);
/* 0, or 1 for a window without scene. */
ORVENIC_API int ORVENICAPI seOnMove(HWND window);
ORVENIC_API int ORVENICAPI seOnSize(HWND window);
/* The input handlers: 0, or for a window without scene a box and 1. The two button-press
 * handlers give the event record instead of 0. */
ORVENIC_API int ORVENICAPI seOnActivate(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnChar(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnCommand(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnKeyDown(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnKeyUp(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API cEventRecord* ORVENICAPI seOnLButtonDown(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnLButtonUp(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnMButtonDown(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API int ORVENICAPI seOnMouseMove(HWND window, WPARAM wParam, LPARAM lParam);
ORVENIC_API cEventRecord* ORVENICAPI seOnRButtonDown(HWND window, WPARAM wParam, LPARAM lParam);

/* ---- windows of the library, for programs without a message loop of their own. The first
 * swCreateWind starts the library's own GUI thread, which from then on owns every such window
 * and its scene and does all scene work: the sm exports hand it over and wait (console mode).
 * Without it, every sw export but swCreateWind shows "Orvenic Window is not initialized!" and
 * returns 0. */

/* A top-level window of class "Orvenic" with the title, size, position and style; it is hidden
 * unless the style says WS_VISIBLE. Null after a box when it cannot be made. */
ORVENIC_API cWindow* ORVENICAPI swCreateWind(const char* title, int width, int height, int left, int top,
                                             DWORD style);
/* A scene in the window (ORVENIC_DRAW_TO_WINDOW or ORVENIC_DRAW_TO_BITMAP); it becomes current. */
ORVENIC_API cScene* ORVENICAPI swCreateScene(cWindow* window, int drawTarget);
ORVENIC_API void ORVENICAPI swShowWind(cWindow* window);
ORVENIC_API void ORVENICAPI swHideWind(cWindow* window);
/* Places a shown window; a hidden one is left alone. */
ORVENIC_API void ORVENICAPI swSizeWind(cWindow* window, int x, int y, int width, int height);
/* Destroys the window with its scene; the pointer is gone afterwards. */
ORVENIC_API void ORVENICAPI swDeleteWind(cWindow* window);
/* The current scene's input messages (key and character, command and button presses), at most
 * the newest 20. swGetEvent takes the newest of the message code (0 any) and returns a record
 * that the next take overwrites, or null; code ORVENIC_FLUSH_EVENTS empties the queue. */
#define ORVENIC_FLUSH_EVENTS 771
ORVENIC_API cEventMessage* ORVENICAPI swGetEvent(unsigned int code);
ORVENIC_API int ORVENICAPI swEventExists(unsigned int code);
/* Blocks until a key (flags 1; keyFilter 0 any, else that virtual key) or a left or right button
 * press (flags 2; 3 both) in a library window, then copies the event record into record. */
ORVENIC_API cEventRecord* ORVENICAPI swWaitForEvent(cEventRecord* record, int flags, int keyFilter);
/* Titles, clears and sizes the program's console, and stores position and sizes as the settings of
 * consoles of its start-up title. A buffer size 0 or below the window's is the window's. */
ORVENIC_API void ORVENICAPI swResetConsole(const char* title, int x, int y, int width, int height,
                                           int bufferWidth, int bufferHeight);

/* ---- lights, fog, projection and drawing modes of the current scene; the next paint applies
 * them. Values outside their ranges are ignored one by one. Lights are numbered 0 to 7. */

/* Each colour three floats or null: ambient (0.2, 0.2, 0.2), diffuse and specular (0.5, 0.5, 0.5)
 * for null. Return the current scene. */
ORVENIC_API cScene* ORVENICAPI smLightColor(int light, const float* ambient, const float* diffuse,
                                            const float* specular);
/* position x, y, z, w, or null for (1, 1, 1, 0); w not 0 makes a point light. */
ORVENIC_API cScene* ORVENICAPI smLightDirection(int light, int on, int world, const float* position);
/* A spot light: direction or null for (0, 0, -1), cut-off 0 to 180 degrees, exponent 0 to 1. */
ORVENIC_API cScene* ORVENICAPI smLightSpot(int light, const float* direction, float cutoff, float exponent);
/* mode GL_LINEAR, GL_EXP or GL_EXP2; colour (the background's) or null; hint GL_DONT_CARE,
 * GL_FASTEST or GL_NICEST. Repaints. */
ORVENIC_API void ORVENICAPI smFog(int on, int mode, float density, float start, float end, const float* colour,
                                  int hint);
/* mode 0 perspective, 1 orthogonal; a clipNear not above 0 or not below clipFar ends the process. */
ORVENIC_API void ORVENICAPI smProjectionMode(int mode, double angle, double clipNear, double clipFar);
/* GL_POINT, GL_LINE or GL_FILL. */
ORVENIC_API void ORVENICAPI smDrawMode(int mode);
/* GL_SMOOTH or GL_FLAT. */
ORVENIC_API void ORVENICAPI smShadeMode(int mode);
/* GL_FRONT, anything else front and back. */
ORVENIC_API void ORVENICAPI smFaceMode(int mode);
/* 1 double, 0 single buffered; another value ends the process. Repaints. */
ORVENIC_API void ORVENICAPI smBufferMode(int mode);
ORVENIC_API void ORVENICAPI smBackground(float r, float g, float b);
/* rot_drot, rot_dpos, rot_sensib, fly_dspeed, fly_sensib_x, fly_sensib_y, walk_drot, walk_dpos,
 * walk_sensib_x, walk_sensib_y. */
ORVENIC_API void ORVENICAPI smActionSettings(const float* values);
/* Features: 1 lighting, 2 depth test, 3 colour material, 4 picking, 5 continuous repaint, 6 mouse
 * and 7 keyboard navigation, 8 popup menu, 9 the popup-menu entry at position 0 to 15, 10
 * continued rotation. */
ORVENIC_API void ORVENICAPI smEnable(int feature, int position);
ORVENIC_API void ORVENICAPI smDisable(int feature, int position);
/* The view turned to angle degrees about the axis from the home orientation. In console mode the
 * angle is taken in hundredths of a degree, truncated. */
ORVENIC_API void ORVENICAPI smRotation(float angle, float x, float y, float z);
/* ---- viewpoints and the view of the current scene */
/* Adds a viewpoint: the record's, or the current view named name; with neither the user is asked
 * for a name. 1 added, 0 when the prompt was cancelled. Names keep 99 characters. */
ORVENIC_API int ORVENICAPI smViewpointAdd(const char* name, const cViewpointRecord* record);
/* Deletes the named viewpoint, or with null the current one after asking; 1 deleted, 0 not. */
ORVENIC_API int ORVENICAPI smViewpointDel(const char* name);
/* Moves to the named viewpoint; 0 when there is none. */
ORVENIC_API int ORVENICAPI smViewpointSet(const char* name);
/* How a move to a viewpoint is animated: unit 0 seconds, 1 frames; amount 0 moves at once. */
ORVENIC_API void ORVENICAPI smViewpointInt(int unit, float amount);
/* The eye, the direction it looks in (a vector, not a point) and the up vector. */
ORVENIC_API void ORVENICAPI smLookAt(float eyeX, float eyeY, float eyeZ, float dirX, float dirY, float dirZ,
                                     float upX, float upY, float upZ);
/* The eye position; no repaint. */
ORVENIC_API void ORVENICAPI smTranslation(float x, float y, float z);
/* Back to the home view, and repaints. */
ORVENIC_API void ORVENICAPI smResetPos(void);
/* Ends continuous rotation and the fly and walk motion. */
ORVENIC_API void ORVENICAPI smStopMotion(void);
/* Navigation: 0 rotate, 1 fly, 2 walk. */
ORVENIC_API void ORVENICAPI smActionMode(int mode);
/* Scales the three floats to length 1 in place, or to (0, 0, 0) when shorter than 0.00005;
 * returns v. */
ORVENIC_API float* ORVENICAPI smNormalize(float* v);
/* The handles of the scene given. */
ORVENIC_API HDC ORVENICAPI smGetHDC(cScene* scene);
ORVENIC_API HGLRC ORVENICAPI smGetHGLRC(cScene* scene);
ORVENIC_API HWND ORVENICAPI smGetHWND(cScene* scene);
ORVENIC_API HMENU ORVENICAPI smGetHMENU(cScene* scene);
/* The modeless light, fog and view dialogs of the current scene, in its language; nothing while
 * its current 3D group is empty. Return 1. */
ORVENIC_API int ORVENICAPI smLightDialog(void);
ORVENIC_API int ORVENICAPI smFogDialog(void);
ORVENIC_API int ORVENICAPI smViewDialog(void);
/* The language of the current scene's menu, dialogs and texts by its primary language id: 9
 * English, 7 German, 12 French, 16 Italian, 10 Spanish; any other id counts as English. Returns 1. */
ORVENIC_API int ORVENICAPI smSetLanguage(int languageId);
/* Printing and the image of the current scene. smPrintDialog prints it on one page after the print
 * dialog (flags 0: PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_NONETWORKBUTTON), also when it
 * holds 3D and 2D content; smPageDialog runs the page settings; both return 1 when done, 0 when
 * cancelled. smSaveAsDialog saves the image as a BMP file through a save dialog and returns 1.
 * smDIBfromScene returns a new packed 24-bit DIB of the image, the caller's to free, or null. */
ORVENIC_API int ORVENICAPI smPrintDialog(int flags);
ORVENIC_API int ORVENICAPI smPageDialog(void);
ORVENIC_API int ORVENICAPI smSaveAsDialog(void);
ORVENIC_API HGLOBAL ORVENICAPI smDIBfromScene(void);

/* ---- 3D geometry. Each sn export with a node argument makes a new node in the current 3D group
 * when node is null, else gives node, which must be of its class, the new values; it returns the
 * node. Coordinates are scene units, colours red, green, blue in 0 to 1. */

/* Axes through the origin of the three lengths, with arrow heads and letters. */
ORVENIC_API cNode* ORVENICAPI snAxis(cNode* node, float lengthX, float lengthY, float lengthZ, float headLength,
                                     float headRadius, float letterSize);
/* The caller's packed bitmap (a movable global block, kept by the caller while the node lives)
 * drawn at the origin with glDrawPixels in format and pixelType; reserved is not used. */
ORVENIC_API cNode* ORVENICAPI snBitmap(cNode* node, HGLOBAL dib, float zoom, int reserved, int format,
                                       int pixelType);
/* A box of two opposite corners, seen from outside with GLU_OUTSIDE (100020), else from inside. */
ORVENIC_API cNode* ORVENICAPI snBox(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2,
                                    int orientation);
ORVENIC_API cNode* ORVENICAPI snLine(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2);
/* colour, three floats or null, stays the current colour for the nodes drawn after the point. */
ORVENIC_API cNode* ORVENICAPI snPoint(cNode* node, float x, float y, float z, const float* colour);
/* count vertices of three floats as one primitive of mode GL_POINTS (0) to GL_POLYGON (9); quads
 * are given in strip order. */
ORVENIC_API cNode* ORVENICAPI snPrimitive(cNode* node, int mode, const float* vects, int count);
/* A quadrilateral, with a texture or null and eight texture coordinates or null. */
ORVENIC_API cNode* ORVENICAPI snTetragon(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2,
                                         float x3, float y3, float z3, float x4, float y4, float z4,
                                         cTexture* texture, const float* texCoords);
/* A triangle; face culling stays on for the nodes drawn after it. */
ORVENIC_API cNode* ORVENICAPI snTriangle(cNode* node, float x1, float y1, float z1, float x2, float y2, float z2,
                                         float x3, float y3, float z3);
/* A new node that draws parentNode, a node or group of the scene, again where it stands. */
ORVENIC_API cNode* ORVENICAPI snUse(cNode* parentNode);

/* ---- 3D attribute nodes: each changes the OpenGL state for what the same pass draws after it in
 * its group and the groups after; nothing restores it. Values are stored as given. */
/* The current colour, from three floats red, green, blue. */
ORVENIC_API cNode* ORVENICAPI snColor(cNode* node, const float* colour);
ORVENIC_API cNode* ORVENICAPI snColorRGB(cNode* node, float red, float green, float blue);
/* GL_POINT, GL_LINE or GL_FILL for both faces. */
ORVENIC_API cNode* ORVENICAPI snDrawMode(cNode* node, int mode);
/* GL_FRONT culls back faces; any other value draws both. */
ORVENIC_API cNode* ORVENICAPI snFaceMode(cNode* node, int mode);
/* Turns what follows by angle degrees about the axis; the angle grows by increment at every draw. */
ORVENIC_API cNode* ORVENICAPI snRotate(cNode* node, float angle, float x, float y, float z, float increment);
ORVENIC_API cNode* ORVENICAPI snScale(cNode* node, float x, float y, float z);
/* GL_SMOOTH or GL_FLAT for what follows; the scene's own shade mode stays. */
ORVENIC_API cNode* ORVENICAPI snShadeMode(cNode* node, int mode);
ORVENIC_API cNode* ORVENICAPI snTranslate(cNode* node, float x, float y, float z);
/* New nodes that push and pop the matrix; keeping them balanced is the caller's task. */
ORVENIC_API cNode* ORVENICAPI snPushMatrix(void);
ORVENIC_API cNode* ORVENICAPI snPopMatrix(void);

/* ---- 2D nodes, drawn with GDI over the 3D picture in the order of the 2D tree. Each sn export
 * with a node argument makes a new node in the current 2D group when node is null, else gives
 * node, which must be of its class, the new values; it returns the node. Coordinates are logical
 * units of the scene's DC; with the relative-position mode (smRelToPos2D) they are taken from the
 * current position at the call. With the immediate-draw setting a node is drawn when it is set.
 * The transform exports and snUse2D need Windows NT. */
ORVENIC_API cNode* ORVENICAPI snArc2D(cNode* node, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
/* The caller's packed bitmap, copied at the call, at its own size for a width and height of 0;
 * with edge set, width and height are what stays free of the client area's right and bottom. */
ORVENIC_API cNode* ORVENICAPI snBitmap2D(cNode* node, HGLOBAL dib, int x, int y, int width, int height, int edge);
/* An arc of the circle counter-clockwise from start over sweep degrees. */
ORVENIC_API cNode* ORVENICAPI snCircle2D(cNode* node, int x, int y, int radius, float start, float sweep);
ORVENIC_API cNode* ORVENICAPI snLineTo2D(cNode* node, int x, int y);
ORVENIC_API cNode* ORVENICAPI snLine2D(cNode* node, int x1, int y1, int x2, int y2);
/* Both corners inside. */
ORVENIC_API cNode* ORVENICAPI snRectangle2D(cNode* node, int left, int top, int right, int bottom);
ORVENIC_API cNode* ORVENICAPI snPie2D(cNode* node, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
/* In the colour of the current pen at the call. */
ORVENIC_API cNode* ORVENICAPI snPixel2D(cNode* node, int x, int y);
/* xy: count pairs of x and y, copied. fromCurrent starts at the current position and leaves it at
 * the last point; fillMode is ALTERNATE or WINDING. */
ORVENIC_API cNode* ORVENICAPI snPolyBezier2D(cNode* node, const int* xy, int count, int fromCurrent);
ORVENIC_API cNode* ORVENICAPI snPolygon2D(cNode* node, const int* xy, int count, int fillMode);
ORVENIC_API cNode* ORVENICAPI snPolyLine2D(cNode* node, const int* xy, int count, int fromCurrent);
/* In the colour of the pen current when it is drawn. */
ORVENIC_API cNode* ORVENICAPI snText2D(cNode* node, const char* text, int x, int y);
/* DrawText into the rectangle, in the colour of the current pen at the call; a right or bottom of
 * 0 or less is the client area's width or height. */
ORVENIC_API cNode* ORVENICAPI snTextBlock2D(cNode* node, const char* text, int left, int top, int right, int bottom,
                                            unsigned format);
ORVENIC_API cNode* ORVENICAPI snUse2D(cNode* parentNode);

/* 2D attributes: they change the scene's DC when drawn and the change lasts. The pen, brush and
 * font stay the caller's and must live while a node holds them. */
ORVENIC_API cNode* ORVENICAPI snBackColor2D(cNode* node, float red, float green, float blue);
ORVENIC_API cNode* ORVENICAPI snBackMode2D(cNode* node, int mode);
ORVENIC_API cNode* ORVENICAPI snBrush2D(cNode* node, HBRUSH brush);
ORVENIC_API cNode* ORVENICAPI snFont2D(cNode* node, HFONT font);
ORVENIC_API cNode* ORVENICAPI snForeMix2D(cNode* node, int mode);
/* Absolute, whatever the relative-position mode. */
ORVENIC_API cNode* ORVENICAPI snMoveTo2D(cNode* node, int x, int y);
ORVENIC_API cNode* ORVENICAPI snPen2D(cNode* node, HPEN pen);
/* The world transform saved and taken back; a pop without its push ends the process. */
ORVENIC_API cNode* ORVENICAPI snPopMatrix2D(void);
ORVENIC_API cNode* ORVENICAPI snPushMatrix2D(void);
ORVENIC_API cNode* ORVENICAPI snRotate2D(cNode* node, float angle);
ORVENIC_API cNode* ORVENICAPI snTranslate2D(cNode* node, int dx, int dy);
ORVENIC_API cNode* ORVENICAPI snScale2D(cNode* node, float sx, float sy);

/* GDI objects for the attribute nodes, the caller's to delete with smDelGDIObj2D. */
ORVENIC_API HPEN ORVENICAPI smCreatePen2D(float red, float green, float blue, int width, int style);
ORVENIC_API HBRUSH ORVENICAPI smCreateBrush2D(float red, float green, float blue, int style, int hatch);
ORVENIC_API HFONT ORVENICAPI smCreateFont2D(const char* face, int height, int weight, int italic, int underline);
ORVENIC_API BOOL ORVENICAPI smDelGDIObj2D(HGDIOBJ object);
/* The current scene's relative-position mode, without a repaint; its 2D mapping mode, with one. */
ORVENIC_API void ORVENICAPI smRelToPos2D(int flag);
ORVENIC_API void ORVENICAPI smSetMapMode2D(int mode);

/* ---- 3D text in a GDI font of the caller: bitmap glyphs facing the screen at the node's origin,
 * or glyph outlines (format 0 lines, 1 polygons extruded by extrusion) scaled so that the text is
 * width wide and its tallest glyph height high; 0 keeps the font's size. */
ORVENIC_API cNode* ORVENICAPI snTextBMP(cNode* node, const char* text, HFONT font);
ORVENIC_API cNode* ORVENICAPI snTextEXT(cNode* node, const char* text, HFONT font, float width, float extrusion,
                                        float height, int format, float deviation);

/* ---- Textures and the textured 3D nodes. A texture is made from a packed 24-bit DIB whose sides
 * are powers of two, cut into sub-textures of at most subTextureSize pixels a side; the bitmap
 * stays the caller's and must live as long as the texture. Nodes do not own their texture; a
 * deleted texture leaves them untextured. */
ORVENIC_API cTexture* ORVENICAPI smCreateTexture(HGLOBAL dib, int envMode, int mipmap, int minFilter, int magFilter,
                                                 int wrapS, int wrapT, int subTextureSize);
ORVENIC_API void ORVENICAPI smDelTexture(cTexture* texture);
/* Round the z axis from z = 0 (base radius) to z = height (top radius); orientation GLU_OUTSIDE
 * (100020) or GLU_INSIDE. */
ORVENIC_API cNode* ORVENICAPI snCylinder(cNode* node, float height, float baseRadius, float topRadius, int bottomCap,
                                         int topCap, int slices, int stacks, int visible_slices, int orientation,
                                         cTexture* texture, int repeatedMapping);
ORVENIC_API cNode* ORVENICAPI snSphere(cNode* node, float radius, int slices, int stacks, int visible_slices,
                                       int visible_stacks, int orientation, cTexture* texture);
/* xDim x zDim heights, row by row; colours and normals per point or per cell, or null. */
ORVENIC_API cNode* ORVENICAPI snElevationGrid(cNode* node, int xDim, int zDim, float xSpacing, float zSpacing,
                                              const float* Height, float creaseAngle, int colorPerVertex,
                                              const float* colors, int normalPerVertex, const float* normals,
                                              cTexture* texture);
/* Faces of CoordIndex end with -1; colours, texture coordinates and normals may have index
 * tables of their own. */
ORVENIC_API cNode* ORVENICAPI snIndexedFaceSet(cNode* node, const float* Coord, int coordCount, const int* CoordIndex,
                                               int coordIndexCount, float creaseAngle, int colorPerVertex,
                                               const float* colors, int colorCount, const int* colorIndex,
                                               int colorIndexCount, cTexture* texture, const float* texCoords,
                                               int texCoordCount, const int* texCoordIndex, int texCoordIndexCount,
                                               int normalPerVertex, const float* normals, int normalCount,
                                               const int* normalIndex, int normalIndexCount);

#ifdef __cplusplus
}
#endif

#endif
