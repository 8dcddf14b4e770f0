// The 2D geometry nodes, drawn with GDI into the device context the pass hands them. A set
// stores the values (coordinates moved by the relative offset of that moment, absolute from then
// on), does the class's own work and, with the scene's immediate-draw flag, draws at once.
#pragma once
#include "nodes2d/Node2D.h"
#include "nodes3d/Use3D.h"

#include <string>

// The eight values of Arc and Pie: bounding rectangle, start point, end point.
class cArcBox2D : public cNode2D {
public:
    void set(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void doNothing() override {}
    const int* values() const { return m_v; }

protected:
    explicit cArcBox2D(int type) : cNode2D(type) {}
    int m_v[8] = {};
};

class cArc2D : public cArcBox2D {
public:
    cArc2D(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void draw(HDC dc) override;
};

class cPie2D : public cArcBox2D {
public:
    cPie2D(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void draw(HDC dc) override;
};

// A packed DIB turned into a device bitmap of the node's own, drawn stretched; with the edge flag
// its width and height are the client area's less what was given at the set.
class cBitmap2D : public cNode2D {
public:
    cBitmap2D(HGLOBAL dib, int x, int y, int width, int height, int edge);
    ~cBitmap2D() override;
    void set(HGLOBAL dib, int x, int y, int width, int height, int edge);
    void draw(HDC dc) override;
    void doNothing() override {}
    HBITMAP bitmap() const { return m_hBitmap; }

private:
    HBITMAP m_hBitmap = nullptr;
    int m_nX = 0, m_nY = 0;
    int m_nWidth = 0, m_nHeight = 0;
    int m_bEdge = 0;
};

class cCircle2D : public cNode2D {
public:
    cCircle2D(int x, int y, int radius, float start, float sweep);
    void set(int x, int y, int radius, float start, float sweep);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nX = 0, m_nY = 0, m_nRadius = 0;
    float m_fStart = 0.0f, m_fSweep = 0.0f;
};

class cLineTo2D : public cNode2D {
public:
    cLineTo2D(int x, int y);
    void set(int x, int y);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nX = 0, m_nY = 0;
};

// Leaves the current position where it was.
class cLine2D : public cNode2D {
public:
    cLine2D(int x1, int y1, int x2, int y2);
    void set(int x1, int y1, int x2, int y2);
    void draw(HDC dc) override;
    void doNothing() override {}
    RECT ends() const { return m_ends; }

private:
    RECT m_ends = {};
};

// Both corners lie inside the drawn rectangle.
class cRectangle2D : public cNode2D {
public:
    cRectangle2D(int left, int top, int right, int bottom);
    void set(int left, int top, int right, int bottom);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    RECT m_rect = {};
};

// In the colour of the pen that was current at the set.
class cPixel2D : public cNode2D {
public:
    cPixel2D(int x, int y);
    void set(int x, int y);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nX = 0, m_nY = 0;
    COLORREF m_colour = 0;
};

// An owned copy of the caller's points; a count below 1, or a copy that cannot be made, leaves
// the node empty.
class cPointArray2D : public cNode2D {
public:
    ~cPointArray2D() override;
    // mode: the from-current-position flag, or the polygon fill mode.
    void set(const POINT* points, int count, int mode);
    void doNothing() override {}
    int count() const { return m_nCount; }
    const POINT* points() const { return m_pPoints; }

protected:
    cPointArray2D(int type, const char* allocationFailure) : cNode2D(type), m_pszFailure(allocationFailure) {}
    // After drawing from the current position: it becomes the last point.
    void endAtLastPoint();

    POINT* m_pPoints = nullptr;
    int m_nCount = 0;
    int m_nMode = 0;

private:
    const char* m_pszFailure;
};

class cPolyBezier2D : public cPointArray2D {
public:
    cPolyBezier2D(const POINT* points, int count, int fromCurrent);
    void draw(HDC dc) override;
};

class cPolygon2D : public cPointArray2D {
public:
    cPolygon2D(const POINT* points, int count, int fillMode);
    void draw(HDC dc) override;
};

class cPolyLine2D : public cPointArray2D {
public:
    cPolyLine2D(const POINT* points, int count, int fromCurrent);
    void draw(HDC dc) override;
};

// In the colour of the scene's current pen when it is drawn.
class cText2D : public cNode2D {
public:
    cText2D(const char* text, int x, int y);
    void set(const char* text, int x, int y);
    void draw(HDC dc) override;
    void doNothing() override {}

private:
    int m_nX = 0, m_nY = 0;
    std::string m_text;
};

// In the colour of the pen that was current at the set.
class cTextBlock2D : public cNode2D {
public:
    cTextBlock2D(const char* text, int left, int top, int right, int bottom, unsigned format);
    void set(const char* text, int left, int top, int right, int bottom, unsigned format);
    void draw(HDC dc) override;
    void doNothing() override {}
    RECT rect() const { return m_rect; }
    const std::string& text() const { return m_text; }

private:
    RECT m_rect = {};
    std::string m_text;
    unsigned m_nFormat = 0;
    COLORREF m_colour = 0;
};

// Draws another node of the scene again, into the scene's drawing DC; a deleted target, or one
// that holds this node, draws nothing.
class cUse2D : public cUse3D {
public:
    explicit cUse2D(cNode* target) : cUse3D(target, typeUse2D) {}
};
