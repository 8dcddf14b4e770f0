// The 2D attribute nodes: they change the drawing state of the scene's drawing DC (colours,
// modes, pen, brush, font, position, world transform) when they are drawn, whatever DC the pass
// hands them. None owns the GDI object it holds.
#pragma once
#include "nodes2d/Node2D.h"

class cBackColor2D : public cNode2D {
public:
    cBackColor2D(float red, float green, float blue);
    void set(float red, float green, float blue);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    float m_colour[3] = {};
};

class cBackMode2D : public cNode2D {
public:
    explicit cBackMode2D(int mode);
    void set(int mode);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nMode = 0;
};

// A pen, brush or font selected into the scene's drawing DC.
class cSelectObject2D : public cNode2D {
public:
    void set(HGDIOBJ object);
    void draw(HDC dc) override;
    void doNothing() override {}
    HGDIOBJ object() const { return m_hObject; }

protected:
    explicit cSelectObject2D(int type) : cNode2D(type) {}
    HGDIOBJ m_hObject = nullptr;
};

class cBrush2D : public cSelectObject2D {
public:
    explicit cBrush2D(HBRUSH brush) : cSelectObject2D(typeBrush2D) { set(brush); }
};

class cFont2D : public cSelectObject2D {
public:
    explicit cFont2D(HFONT font) : cSelectObject2D(typeFont2D) { set(font); }
};

// Its pen becomes the scene's current pen at the set already, so that pixels and text blocks set
// next take its colour.
class cPen2D : public cSelectObject2D {
public:
    explicit cPen2D(HPEN pen);
    void set(HPEN pen);
    void draw(HDC dc) override;
};

class cForeMix2D : public cNode2D {
public:
    explicit cForeMix2D(int mode);
    void set(int mode);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nMode = 0;
};

// Absolute: the relative offset does not apply.
class cMoveTo2D : public cNode2D {
public:
    cMoveTo2D(int x, int y);
    void set(int x, int y);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nX = 0, m_nY = 0;
};

// The world transform saved on, and taken back from, the scene's 2D matrix stack.
class cPushMatrix2D : public cNode2D {
public:
    cPushMatrix2D() : cNode2D(typePushMatrix2D) {}
    void draw(HDC dc) override;
    void doNothing() override {}
};

class cPopMatrix2D : public cNode2D {
public:
    cPopMatrix2D() : cNode2D(typePopMatrix2D) {}
    void draw(HDC dc) override;
    void doNothing() override {}
};

// The world transform multiplied on the left by a rotation, translation or scaling.
class cTransform2D : public cNode2D {
public:
    void draw(HDC dc) override;
    void doNothing() override {}

protected:
    explicit cTransform2D(int type) : cNode2D(type) {}
    // The subclass's set stores the matrix here and ends with drawIfImmediate.
    XFORM m_transform = {};
};

class cRotate2D : public cTransform2D {
public:
    explicit cRotate2D(float angle);
    void set(float angle);

private:
    float m_fAngle = 0.0f;
};

class cTranslate2D : public cTransform2D {
public:
    cTranslate2D(int dx, int dy);
    void set(int dx, int dy);

private:
    int m_nDx = 0, m_nDy = 0;
};

class cScale2D : public cTransform2D {
public:
    cScale2D(float sx, float sy);
    void set(float sx, float sy);

private:
    float m_fSx = 0.0f, m_fSy = 0.0f;
};
