// The scene behind every scene handle: its window and contexts, the two node trees, lights,
// navigation state, viewpoints, events, popup menu and print settings.
#pragma once
#include <windows.h>
#include <commdlg.h>

#include <GL/gl.h>

#include "Orvenic.h"
#include "scene/EventList.h"
#include "scene/Group.h"
#include "scene/Language.h"
#include "scene/Light.h"
#include "scene/PrintLayout.h"
#include "scene/ReplaceAll.h"
#include "scene/SceneSettings.h"
#include "scene/Viewpoint.h"

class cMatrixStack2D;

// Where a scene draws: into its window, or into a bitmap that is copied to the window.
const int kDrawToWindow = 4;
const int kDrawToBitmap = 8;

// The scene's cursors, by index.
enum cSceneCursor {
    cursorRotate,
    cursorRotateCtrl,
    cursorRotateShift,
    cursorFly,
    cursorWalk,
    cursorPick,
    cursorArrow,
    cursorWait,
    kSceneCursors
};

// Top-level positions of the popup menu that can be greyed one by one.
const int kPopupPositions = 16;

// The parts of the library work on these fields directly. Everything is 0 after construction
// but the values of the settings file, which start at their defaults; scene creation fills the rest.
class cScene : public cObject {
public:
    cScene();
    ~cScene() override;

    // The settings file from the current folder, else the Windows folder; without either the
    // defaults, written to the Windows folder. Returns 1.
    int LoadSettings();
    // Writes the settings file at path; a failure is reported and the scene goes on. Returns 1.
    int SaveSettings(const char* path);

    // The two roots, each the current group of its tree; node count 2, no content yet.
    void createRootGroups();
    // Counts the scene among the live scenes until it is destroyed.
    void markLive();

    // The work of the group requests, on this scene's current groups.
    int addNode3D(cNode* node);
    int addNode2D(cNode* node);
    void insertAfter3D(cNode* node, int stay);
    void insertAfter2D(cNode* node, int stay);
    cNode* delNode3D(cNode* node);
    cNode* delNode2D(cNode* node);
    void clearScene3D();
    void clearScene2D();
    // The current groups; cMissingScene when the scene has no trees yet.
    enum cTree { tree3D, tree2D };
    cGroup& current(cTree tree);
    cGroup& current3D() { return current(tree3D); }
    cGroup& current2D() { return current(tree2D); }
    void setCurrent(cTree tree, cGroup* group) { (tree == tree3D ? m_pCurrent3D : m_pCurrent2D) = group; }
    cGroup* root(cTree tree) const { return tree == tree3D ? m_pRoot3D : m_pRoot2D; }

    // Makes the constructed scene, which must be the current one, the live scene of window: its
    // settings, device and rendering contexts, roots, default viewpoint and starting values.
    // drawTarget kDrawToBitmap draws into a DIB section that each pass copies to the window.
    // Returns 1.
    int wm_create(HWND window, const char* name, int drawTarget);
    // A DIB section of the size and bit count selected into dc; it becomes the print bitmap when dc
    // is the print DC, else the scene bitmap, whose previous bitmap is deleted.
    void createSceneBitmap(HDC dc, int width, int height, int bitCount);
    // Chooses and sets the pixel format of dc, creates context for it and makes it current with
    // the defaults every context of the library has.
    void setupPixelFormat(HDC dc, HGLRC& context, DWORD flags, int colourBits, int depthBits);
    int onSize();
    int onMove();
    int onActivate();
    int onEraseBkgnd();

    // The language of the scene's texts by its primary id; an id not listed counts as English.
    // Returns 1.
    int setLanguage(WORD languageId);
    // Adds the viewpoint of record, named by it, after stopping every motion. Returns 1.
    int addViewpoint(const cViewpointRecord& record);
    // Ends every motion: continuous rotation, the rotation step, the fly and walk rates and speed.
    void stopMotion();
    // The view turned to angle degrees about axis from the home orientation; no paint pass.
    void setRotation(float angle, const float axis[3]);

    // Viewpoints. With neither record nor name the user is asked for a name; 0 when the prompt
    // was cancelled, else 1.
    int addViewpoint(const cViewpointRecord* record, const char* name);
    // The named viewpoint, or after a question the current one; 0 when none was deleted.
    int deleteViewpoint(const char* name);
    // Stops the motion and moves to the viewpoint of that name; 0 when there is none.
    int setViewpointByName(const char* name);
    // Moves the view to the list's current viewpoint, at once or over the interpolation's frames.
    void setCurrentViewpoint();

    // Navigation with mouse and keys, and the view operations the exports reach. The handlers
    // take the message's wParam and lParam and return 0.
    int onLButtonDown(WPARAM wParam, LPARAM lParam);
    int onLButtonUp(WPARAM wParam, LPARAM lParam);
    int onMButtonDown(WPARAM wParam, LPARAM lParam);
    int onRButtonDown(WPARAM wParam, LPARAM lParam);
    int onMouseMove(WPARAM wParam, LPARAM lParam);
    int onKeyDown(WPARAM wParam, LPARAM lParam);
    int onKeyUp(WPARAM wParam, LPARAM lParam);
    int onChar(WPARAM wParam, LPARAM lParam);
    void updateCursor();
    void setActionMode(int mode);
    void resetPosition();
    void lookAt(const float eye[3], const float direction[3], const float up[3]);
    void setTranslation(float x, float y, float z);
    void resetRotationMatrix();
    void applyRotation();
    // The unit vector of a client point on the virtual trackball.
    void trackballVector(int x, int y, float v[3]) const;

    // The drawing modes and features; each marks the render state changed. A value outside a
    // mode's own set is not stored (setBufferMode ends the process on one).
    void setDrawMode(int mode);
    void setShadeMode(int mode);
    void setFaceMode(int mode);
    void setBufferMode(int mode);
    // mode 0 perspective, 1 orthogonal; another mode stores nothing.
    void setProjection(int mode, double angle, double clipNear, double clipFar);
    // The background colour, and the brush of a scene without 3D content.
    void setBackground(float r, float g, float b);
    // rot_drot, rot_dpos, rot_sensib, fly_dspeed, fly_sensib_x, fly_sensib_y, walk_drot,
    // walk_dpos, walk_sensib_x, walk_sensib_y.
    void setActionSettings(const float values[10]);
    // Features 1 to 10; feature 9 greys or enables the popup-menu position.
    void enableFeature(int feature, int position);
    void disableFeature(int feature, int position);

    // The paint pass with a device context, rendering context and rectangle; 0 means the scene's own.
    int wm_paint(HDC dc, HGLRC context, const RECT* rect);

    // The popup menu and its commands. onCommand takes WM_COMMAND's wParam and lParam, returns 0.
    void insertViewpointItem(const cViewpoint* vp, int position);
    void updateMenuChecks();
    // The enabled and greyed positions as the right button shows them.
    void preparePopupMenu();
    // The right button's popup at the client point of lParam, when the feature is on.
    void showPopupMenu(LPARAM lParam);
    int onCommand(WPARAM wParam, LPARAM lParam);
    // Stops the motion and moves to the viewpoint of that menu id; 0 when there is none.
    int setViewpointByCommand(int id);
    // After a question, the current viewpoint takes the current view. Returns 1.
    int modifyViewpoint();
    // The modeless setting dialogs of the scene's language; nothing without 3D nodes. Return 1.
    int WM_LIGHTDIALOG();
    int WM_FOGDIALOG();
    int WM_VIEWDIALOG();
    // Printing on one page, page setup and the scene's image; each returns 1 when done, 0 when
    // cancelled or failed. wm_DIB_Create gives a new packed 24-bit DIB, the caller's, or null.
    int wm_printdialog(DWORD flags);
    int wm_pagedialog();
    HGLOBAL wm_DIB_Create();
    int saveAsBitmap();
    // The scene drawn off-screen at width x height into the print DC, context and bitmap; what is
    // on the screen (covering windows, a GL child that never shows) does not matter.
    bool renderPrintImage(int width, int height);
    // Frees the print DC, context and bitmap; the scene's own context is current again.
    void releasePrintImage();
    // Whether node is a node of the 3D tree now, found from its root; isLiveNode looks in both.
    bool isLive3DNode(const cNode* node) const;
    bool isLiveNode(const cNode* node) const;
    // Grows whenever a node joins or leaves a tree.
    unsigned treeChanges() const { return m_nTreeChanges; }

    HWND m_hWnd = nullptr;
    HWND m_hLightDlg = nullptr;
    HWND m_hViewDlg = nullptr;
    HWND m_hHelpWnd = nullptr;
    HWND m_hFogDlg = nullptr;
    HWND m_hPageSettingsWnd = nullptr;
    int m_nDrawTarget = 0;
    // Where OpenGL and GDI draw: the window DC, or a memory DC for a bitmap scene.
    HDC m_hDrawDC = nullptr;
    HDC m_hWindowDC = nullptr;
    HBITMAP m_hSceneBitmap = nullptr;
    HGLRC m_hRC = nullptr;
    RECT m_rcWindow = {};
    // Left and top 0; the height is never below 1.
    RECT m_rcClient = {};

    // The off-screen image while printing.
    HDC m_hPrintDC = nullptr;
    HGLRC m_hPrintRC = nullptr;
    HBITMAP m_hPrintBitmap = nullptr;
    RECT m_rcPrintImage = {};

    // Primary language id and the offset of its strings.
    WORD m_wLanguageId = 0;
    int m_nLanguageIndex = 0;
    HMENU m_hPopupMenu = nullptr;
    HCURSOR m_hCursors[kSceneCursors] = {};

    int m_bHas2D = 0;
    int m_bHas3D = 0;
    cGroup* m_pRoot2D = nullptr;
    cGroup* m_pRoot3D = nullptr;
    cGroup* m_pCurrent2D = nullptr;
    cGroup* m_pCurrent3D = nullptr;
    int m_nNodeCount = 0;
    // Running number of the node being drawn in the current pass.
    int m_nDrawCounter = 0;
    OrvenicNodeCallback m_pfnNodeCallback = nullptr;
    OrvenicSceneCallback m_pfnSceneCallback = nullptr;

    PAGESETUPDLGA m_pageSetup = {};
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;
    // Dots per inch, and the printable size in hundredths of mm, kept by the page-settings dialog.
    int m_nPrinterResolution = 0;
    int m_nPrintableWidth = 0;
    int m_nPrintableHeight = 0;
    float m_fAspectRatio = 0.0f;
    // With the markers &s, &d and &t; and after their replacement.
    char m_szFooterTemplate[kFooterChars] = {};
    char m_szFooter[kFooterExpansion + 1] = {};
    LOGFONTA m_lfFooter = {};
    COLORREF m_crFooter = 0;
    // Millimetres between image and footer.
    int m_nFooterGap = 0;

    // The 2D drawing state.
    HPEN m_hCurrentPen = nullptr;
    // Fills a scene without 3D content.
    HBRUSH m_hBackBrush = nullptr;
    POINT m_ptCurrent = {};
    int m_nMapMode2D = 0;
    cMatrixStack2D* m_pMatrixStack2D = nullptr;

    // The OpenGL state must be set again at the next pass.
    int m_bRenderStateChanged = 0;
    int m_bRebuildLists = 0;
    int m_bRebuildTextures = 0;
    int m_bContinuousRotationActive = 0;
    // GL_RENDER normally, GL_SELECT during one picking pass.
    int m_nRenderMode = 0;
    // 1 greys the popup menu's position.
    int m_bPopupGreyed[kPopupPositions] = {};

    // Navigation.
    float m_eye[3] = {};
    float m_centreOffset[3] = {};
    float m_fIncrementAngle = 0.0f;
    float m_incrementAxis[3] = {};
    float m_rotation[16] = {};
    float m_trackball[3] = {};
    float m_direction[3] = {};
    float m_up[3] = {};
    float m_right[3] = {};
    float m_fPitchRate = 0.0f;
    float m_fRollRate = 0.0f;
    float m_fYawRate = 0.0f;
    float m_fSpeed = 0.0f;
    int m_bFirstMove = 0;
    int m_nLastMoveTime = 0;
    int m_nFrameDuration = 0;
    int m_nFrameStart = 0;
    int m_nFrameEnd = 0;
    float m_fFramesPerSecond = 0.0f;
    int m_nMouseX = 0;
    int m_nMouseY = 0;
    float m_mouseDelta[3] = {};
    float m_homeDirection[3] = {};
    float m_homeUp[3] = {};
    float m_homeRight[3] = {};
    int m_nScreenBits = 0;

    // Features switched by smEnable and smDisable.
    int m_bDepthTest = 0;
    int m_bLighting = 0;
    int m_bColorMaterial = 0;
    int m_bPicking = 0;
    int m_bContinuousRepaint = 0;
    int m_bMouseNavigation = 0;
    int m_bKeyboardNavigation = 0;
    int m_bPopupMenu = 0;
    int m_bContinuousRotation = 0;

    int m_bFog = 0;
    // The fog dialog links the fog colour to the background colour.
    int m_bFogColorLink = 0;
    float m_fFogDensity = 0.0f;
    int m_nFogMode = 0;
    float m_fFogStart = 0.0f;
    float m_fFogEnd = 0.0f;
    int m_nFogHint = 0;

    // The values of the settings file, changed at run time by menus, dialogs and exports:
    // navigation constants, modes, clip distances and view angle, background colour, light-model
    // ambient, home view, print settings.
    cSceneSettings m_settings;

    cLight m_lights[8];
    // selectBufSize words, given to OpenGL as the selection buffer.
    GLuint* m_pSelectBuffer = nullptr;
    float m_fViewpointInterpolation = 0.0f;
    // 0 seconds, 1 frames.
    int m_nViewpointInterpolationMode = 0;
    cVPList m_viewpoints;
    cEventList m_events;

private:
    friend class cGroup;
    // The parts of one paint pass.
    void applyRenderState();
    void loadProjection(int width, int height);
    void applyViewTransform();
    void placeWorldLights();
    void callSceneCallback();
    void finishPicking();
    void draw2D(HDC dc);
    void switchFeature(int feature, int position, int on);
    // The node a selection buffer of hits records names, by the nearest minimum depth.
    cNode* nearestHit(int hits) const;

    bool m_bLive = false;
    unsigned m_nTreeChanges = 0;
    int m_bPainting = 0;
};
