// The off-screen surface of one paint of the grid: drawing goes into a bitmap the size of
// the clip box, which is copied to the screen in one piece when the surface goes away, so
// a repaint never flickers. A printer context is drawn into directly.
#pragma once
#include "fw.h"

class CGridBufferDC : public CDC {
public:
    explicit CGridBufferDC(CDC* pTarget);
    ~CGridBufferDC() override;
    // FALSE when drawing goes straight into the target (printing, or no bitmap to be had).
    BOOL IsBuffered() const { return m_bMemory; }

private:
    CDC* m_pTarget;
    CBitmap m_bitmap;
    CBitmap* m_pOldBitmap;
    CRect m_rect;
    BOOL m_bMemory;
};
