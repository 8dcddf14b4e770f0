// The frame of a floating object: a rectangle with eight grips (corners and edge middles,
// numbered clockwise from the top left), hit codes 1 to 8 for the grips, 9 inside and 0
// outside, and an inverting frame drawn once to show and again to erase.
#pragma once
#include "fw.h"

class CHandleTracker {
public:
    CHandleTracker();
    CHandleTracker(int left, int top, int right, int bottom);
    virtual ~CHandleTracker();

    // Takes the rectangle and computes its grips.
    void SetRect(int left, int top, int right, int bottom);
    // Grips first, in order; right and bottom edges are outside, as for every rectangle.
    int HitTest(int x, int y) const;
    BOOL PtInRect(int x, int y) const;
    // Inverts the frame and the grips at the zoom, scrolled; with pNew the frame moves there.
    void Draw(CDC* pDC, int nScrollX, int nScrollY, double dZoom, const RECT* pNew = nullptr);
    // The cursor resource of a hit code, or 0 for the system arrow.
    static UINT CursorOf(int nHit);

    RECT m_rect;
    RECT m_grips[8];
    int m_nGrips;
};
