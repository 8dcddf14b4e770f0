// The list of every live scene with its window, by which the library finds a window's scene.
#pragma once
#include <windows.h>

class cScene;

struct cSPWHNode {
    cScene* pScene;
    HWND hWnd;
    cSPWHNode* pNext;
};

// Owns its entries, not the scenes.
class cSPWHList {
public:
    cSPWHList() = default;
    ~cSPWHList();
    cSPWHList(const cSPWHList&) = delete;
    cSPWHList& operator=(const cSPWHList&) = delete;

    void append(cScene* scene, HWND window);
    // The first entry of the window becomes the cursor.
    bool find(HWND window);
    // The scene of the first entry of the window; null for a null handle or an unknown window.
    cScene* sceneOf(HWND window);
    // Unlinks and frees the cursor's entry; the cursor moves to the entry before it, or to the new
    // first one.
    void removeCurrent();
    // The paint pass of every scene whose window has a pending update region; the region is only
    // asked for, the pass itself validates it.
    void repaintAll();

    const cSPWHNode* first() const { return m_pFirst; }
    const cSPWHNode* cursor() const { return m_pCursor; }

private:
    cSPWHNode* m_pFirst = nullptr;
    cSPWHNode* m_pLast = nullptr;
    cSPWHNode* m_pCursor = nullptr;
};
