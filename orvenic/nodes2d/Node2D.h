// What every 2D node shares: the owning scene's drawing state (current position, current pen,
// the relative-position and immediate-draw flags), the colour rule of the 2D exports, and the
// platform that scene creation recorded for the world-transform exports.
#pragma once
#include <windows.h>

#include "scene/Object.h"

// The platform of the last scene creation; 0 before any scene exists.
extern DWORD g_dwScenePlatformId;
// Called by scene creation.
void orvRecordScenePlatform(DWORD platformId);
// Outside the Windows NT family (as recorded) shows text and ends the process with exit code 1.
void orvRequireScenePlatformNT(const char* text);

// Red, green and blue in 0 to 1, each times 255 cut toward zero, low eight bits kept.
COLORREF orvColour2D(float red, float green, float blue);
// The colour of a pen's logical description; black when it has none.
COLORREF orvPenColour(HPEN pen);

class cNode2D : public cNode {
protected:
    explicit cNode2D(int type) : cNode(type) {}

    // What relative coordinates are moved by at this moment: the scene's current position while
    // its relative-position flag is set, else nothing.
    POINT offset() const;
    // The end of every set: the node drawn into the scene's drawing DC at once when the scene's
    // immediate-draw flag is set.
    void drawIfImmediate();
    // The scene's drawing DC; null without a scene.
    HDC sceneDC() const;
    void setCurrentPosition(int x, int y);
};

class cScene;
// The work of smRelToPos2D and smSetMapMode2D, in the thread that owns the scene.
void orvSetRelToPos2D(cScene& scene, int flag);
void orvSetMapMode2D(cScene& scene, int mode);
