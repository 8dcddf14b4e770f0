// A small floating window that the 3D view draws inside its own OpenGL scene: a snapshot of
// the design with a bevelled frame, a caption bar with roll-up, restore and close buttons,
// resize edges and corners, and a roll-up on a caption double-click. It is no system window:
// the view forwards its mouse events in model coordinates (y up, so a rectangle's top is
// greater than its bottom) and calls Draw while it renders.
#pragma once
#include "fw.h"

#include "FloatRect.h"

#include <GL/gl.h>

class CReferencePicture {
public:
    // What lies under a point; the buttons act on the press itself.
    enum HitCode {
        hitNone = 0,
        hitLeft = 1,
        hitRight = 2,
        hitTop = 3,
        hitBottom = 4,
        hitBottomLeft = 7,
        hitBottomRight = 8,
        hitCaption = 9,
        hitRestore = 11,
        hitRollUp = 12,
        hitClose = 13
    };
    static constexpr float kBevel = 0.8f;
    static constexpr float kCaptionHeight = 3.2f;
    static constexpr float kButtonWidth = 3.2f;
    static constexpr float kMinWidth = 3 * kButtonWidth + 1.6f;
    static constexpr float kMinHeight = 6.4f;
    static constexpr float kEdgeGrip = 1;
    static constexpr float kCornerGrip = 3.2f;

    CReferencePicture();
    virtual ~CReferencePicture();

    // Nothing while the window exists. The owner chain is the enclosing window whose corner a
    // local point is taken from (null for none).
    virtual void CreateAt(CReferencePicture* pOwner, int left, int top, int width, int height, int bCaption, int bBevel,
                          int nExtra);
    virtual void Create(CReferencePicture* pOwner, const CFloatRect& rect, int bCaption, int bBevel, int nExtra);
    // The frame becomes the rectangle; the restore rectangle keeps its size and moves along.
    virtual void MoveTo(const CFloatRect& rect);
    virtual void MoveToCorner(float left, float top, float width, float height);
    virtual void MoveBy(float dx, float dy);
    virtual void Draw();
    virtual void OnLButtonDown(UINT nFlags, float x, float y);
    virtual int OnLButtonDblClk(UINT nFlags, float x, float y);
    virtual void OnLButtonUp(UINT nFlags, float x, float y);
    virtual void ToLocal(float* pX, float* pY) const;
    virtual void OnDrag(UINT nFlags, float x, float y);
    virtual void Reset();

    // Ignored until the window exists.
    void SetVisible(bool bVisible);
    // 24-bit rows (blue, green, red, padded to 4 bytes) made into the snapshot texture; the
    // caller keeps the rows. Needs a current GL context.
    void SetPicture(const BYTE* pPixels, int nWidth, int nHeight);
    int HitTest(float x, float y);

    CFloatRect InnerRect() const;
    CFloatRect CaptionRect() const;
    // The three buttons right of the caption: 0 roll-up, 1 restore, 2 close.
    CFloatRect ButtonRect(int i) const;

    CFloatRect m_rcRestore;
    int m_bExpanded;
    HGLOBAL m_hPixels;
    GLuint m_nTexture;
    int m_nPictureWidth;
    int m_nPictureHeight;
    int m_bCreated;
    HWND m_hWnd;
    CFloatRect m_rcFrame;
    CFloatRect m_rcPlacement;
    int m_bActive;
    int m_bVisible;
    int m_nExtra;
    int m_bCaption;
    int m_bBevel;
    CReferencePicture* m_pOwner;
    int m_nHitCode;
    float m_fLastX;
    float m_fLastY;

private:
    void RollUp();
    void Unroll();
    void DrawCaption();
    void DrawBevel();
};
