// A rectangle of floats in model units: the frames of the reference picture window and the
// transform boxes of grids and outlines. Top and bottom are y values (y up), left and right
// x values; the two extra values are only cleared and copied. Portable, but for Draw
// (drapeon/scene/FloatRect.cpp).
#pragma once

class CFloatRect {
public:
    CFloatRect() { Clear(); }

    void Clear();
    void Copy(const CFloatRect& other);
    // The smaller of top and bottom into top, the smaller of left and right into left.
    void Normalize();
    float Height() const;
    float Width() const;
    // The outline in red at z 0, with OpenGL.
    void Draw() const;

    float m_fTop;
    float m_fLeft;
    float m_fExtra1;
    float m_fRight;
    float m_fBottom;
    float m_fExtra2;
};
