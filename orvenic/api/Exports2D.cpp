// The sn exports of the 2D geometry and attribute nodes, the GDI objects they select, and the
// relative-position and map modes of the current scene. All run in the caller's thread but the
// append to the current 2D group and the two modes, which go to the library's thread in console
// mode.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/NodeExport.h"
#include "api/Requests.h"
#include "nodes2d/Attribute2D.h"
#include "nodes2d/Geometry2D.h"
#include "scene/Scene.h"

namespace {

void requireNT(const char* exportName)
{
    char text[96];
    wsprintfA(text, "%s can only be used under WinNT/2000", exportName);
    orvRequireScenePlatformNT(text);
}

// The push and pop nodes take no node: each call makes one, and they have no catch-all.
cNode* appended(cNode* made)
{
    smAddNode2D(made);
    return made;
}

} // namespace

// ---- geometry

cNode* ORVENICAPI snArc2D(cNode* node, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return orvNodeExport<cArc2D>(
        "snArc2D", node, typeArc2D, [&] { return new cArc2D(x1, y1, x2, y2, x3, y3, x4, y4); },
        [&](cArc2D* arc) { arc->set(x1, y1, x2, y2, x3, y3, x4, y4); });
}

cNode* ORVENICAPI snBitmap2D(cNode* node, HGLOBAL dib, int x, int y, int width, int height, int edge)
{
    return orvNodeExport<cBitmap2D>(
        "snBitmap2D", node, typeBitmap2D, [&] { return new cBitmap2D(dib, x, y, width, height, edge); },
        [&](cBitmap2D* bitmap) { bitmap->set(dib, x, y, width, height, edge); });
}

cNode* ORVENICAPI snCircle2D(cNode* node, int x, int y, int radius, float start, float sweep)
{
    return orvNodeExport<cCircle2D>(
        "snCircle2D", node, typeCircle2D, [&] { return new cCircle2D(x, y, radius, start, sweep); },
        [&](cCircle2D* circle) { circle->set(x, y, radius, start, sweep); });
}

cNode* ORVENICAPI snLineTo2D(cNode* node, int x, int y)
{
    return orvNodeExport<cLineTo2D>(
        "snLineTo2D", node, typeLineTo2D, [&] { return new cLineTo2D(x, y); },
        [&](cLineTo2D* line) { line->set(x, y); });
}

cNode* ORVENICAPI snLine2D(cNode* node, int x1, int y1, int x2, int y2)
{
    return orvNodeExport<cLine2D>(
        "snLine2D", node, typeLine2D, [&] { return new cLine2D(x1, y1, x2, y2); },
        [&](cLine2D* line) { line->set(x1, y1, x2, y2); });
}

cNode* ORVENICAPI snRectangle2D(cNode* node, int left, int top, int right, int bottom)
{
    return orvNodeExport<cRectangle2D>(
        "snRectangle2D", "snRectangele2D", node, typeRectangle2D,
        [&] { return new cRectangle2D(left, top, right, bottom); },
        [&](cRectangle2D* rectangle) { rectangle->set(left, top, right, bottom); });
}

cNode* ORVENICAPI snPie2D(cNode* node, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return orvNodeExport<cPie2D>(
        "snPie2D", node, typePie2D, [&] { return new cPie2D(x1, y1, x2, y2, x3, y3, x4, y4); },
        [&](cPie2D* pie) { pie->set(x1, y1, x2, y2, x3, y3, x4, y4); });
}

cNode* ORVENICAPI snPixel2D(cNode* node, int x, int y)
{
    return orvNodeExport<cPixel2D>(
        "snPixel2D", node, typePixel2D, [&] { return new cPixel2D(x, y); },
        [&](cPixel2D* pixel) { pixel->set(x, y); });
}

cNode* ORVENICAPI snPolyBezier2D(cNode* node, const int* xy, int count, int fromCurrent)
{
    const POINT* points = reinterpret_cast<const POINT*>(xy);
    orvCheckPointer(points, "snPolyBezier2D(points)");
    return orvNodeExport<cPolyBezier2D>(
        "snPolyBezier2D", node, typePolyBezier2D, [&] { return new cPolyBezier2D(points, count, fromCurrent); },
        [&](cPolyBezier2D* bezier) { bezier->set(points, count, fromCurrent); });
}

cNode* ORVENICAPI snPolygon2D(cNode* node, const int* xy, int count, int fillMode)
{
    const POINT* points = reinterpret_cast<const POINT*>(xy);
    orvCheckPointer(points, "snPolygon2D(points)");
    return orvNodeExport<cPolygon2D>(
        "snPolygon2D", node, typePolygon2D, [&] { return new cPolygon2D(points, count, fillMode); },
        [&](cPolygon2D* polygon) { polygon->set(points, count, fillMode); });
}

cNode* ORVENICAPI snPolyLine2D(cNode* node, const int* xy, int count, int fromCurrent)
{
    const POINT* points = reinterpret_cast<const POINT*>(xy);
    orvCheckPointer(points, "snPolyLine2D(points)");
    return orvNodeExport<cPolyLine2D>(
        "snPolyLine2D", node, typePolyLine2D, [&] { return new cPolyLine2D(points, count, fromCurrent); },
        [&](cPolyLine2D* line) { line->set(points, count, fromCurrent); });
}

cNode* ORVENICAPI snText2D(cNode* node, const char* text, int x, int y)
{
    orvCheckPointer(text, "snText2D(str)");
    return orvNodeExport<cText2D>(
        "snText2D", node, typeText2D, [&] { return new cText2D(text, x, y); },
        [&](cText2D* t) { t->set(text, x, y); });
}

cNode* ORVENICAPI snTextBlock2D(cNode* node, const char* text, int left, int top, int right, int bottom,
                                unsigned format)
{
    orvCheckPointer(text, "snTextBlock2D(str)");
    return orvCatchAll("snTextBlock2D", [&]() -> cNode* {
        const RECT& client = orvCurrentScene().m_rcClient;
        if (right <= 0)
            right = client.right;
        if (bottom <= 0)
            bottom = client.bottom;
        return orvNodeExport<cTextBlock2D>(
            "snTextBlock2D", node, typeTextBlock2D,
            [&] { return new cTextBlock2D(text, left, top, right, bottom, format); },
            [&](cTextBlock2D* block) { block->set(text, left, top, right, bottom, format); });
    });
}

cNode* ORVENICAPI snUse2D(cNode* parentNode)
{
    requireNT("snUse2D");
    orvCheckPointer(parentNode, "snUse2D(ParentNode)");
    return orvCatchAll("snUse2D", [parentNode]() -> cNode* {
        orvCurrentScene();
        cUse2D* use = new cUse2D(parentNode);
        smAddNode2D(use);
        return use;
    });
}

// ---- attributes

cNode* ORVENICAPI snBackColor2D(cNode* node, float red, float green, float blue)
{
    return orvNodeExport<cBackColor2D>(
        "snBackColor2D", node, typeBackColor2D, [&] { return new cBackColor2D(red, green, blue); },
        [&](cBackColor2D* colour) { colour->set(red, green, blue); });
}

cNode* ORVENICAPI snBackMode2D(cNode* node, int mode)
{
    return orvNodeExport<cBackMode2D>(
        "snBackMode2D", node, typeBackMode2D, [&] { return new cBackMode2D(mode); },
        [&](cBackMode2D* back) { back->set(mode); });
}

cNode* ORVENICAPI snBrush2D(cNode* node, HBRUSH brush)
{
    return orvNodeExport<cBrush2D>(
        "snBrush2D", node, typeBrush2D, [&] { return new cBrush2D(brush); },
        [&](cBrush2D* b) { b->set(brush); });
}

cNode* ORVENICAPI snFont2D(cNode* node, HFONT font)
{
    return orvNodeExport<cFont2D>(
        "snFont2D", node, typeFont2D, [&] { return new cFont2D(font); }, [&](cFont2D* f) { f->set(font); });
}

cNode* ORVENICAPI snForeMix2D(cNode* node, int mode)
{
    return orvNodeExport<cForeMix2D>(
        "snForeMix2D", node, typeForeMix2D, [&] { return new cForeMix2D(mode); },
        [&](cForeMix2D* mix) { mix->set(mode); });
}

cNode* ORVENICAPI snMoveTo2D(cNode* node, int x, int y)
{
    return orvNodeExport<cMoveTo2D>(
        "snMoveTo2D", node, typeMoveTo2D, [&] { return new cMoveTo2D(x, y); },
        [&](cMoveTo2D* move) { move->set(x, y); });
}

cNode* ORVENICAPI snPen2D(cNode* node, HPEN pen)
{
    return orvNodeExport<cPen2D>(
        "snPen2D", node, typePen2D, [&] { return new cPen2D(pen); }, [&](cPen2D* p) { p->set(pen); });
}

cNode* ORVENICAPI snPopMatrix2D(void)
{
    requireNT("snPopMatrix2D");
    return appended(new cPopMatrix2D);
}

cNode* ORVENICAPI snPushMatrix2D(void)
{
    requireNT("snPushMatrix2D");
    return appended(new cPushMatrix2D);
}

cNode* ORVENICAPI snRotate2D(cNode* node, float angle)
{
    requireNT("snRotate2D");
    return orvNodeExport<cRotate2D>(
        "snRotate2D", node, typeRotate2D, [&] { return new cRotate2D(angle); },
        [&](cRotate2D* rotate) { rotate->set(angle); });
}

cNode* ORVENICAPI snTranslate2D(cNode* node, int dx, int dy)
{
    requireNT("snTranslate2D");
    return orvNodeExport<cTranslate2D>(
        "snTranslate2D", node, typeTranslate2D, [&] { return new cTranslate2D(dx, dy); },
        [&](cTranslate2D* translate) { translate->set(dx, dy); });
}

cNode* ORVENICAPI snScale2D(cNode* node, float sx, float sy)
{
    requireNT("snScale2D");
    return orvNodeExport<cScale2D>(
        "snScale2D", node, typeScale2D, [&] { return new cScale2D(sx, sy); },
        [&](cScale2D* scale) { scale->set(sx, sy); });
}

// ---- GDI objects and modes

HPEN ORVENICAPI smCreatePen2D(float red, float green, float blue, int width, int style)
{
    return ::CreatePen(style, width, orvColour2D(red, green, blue));
}

HBRUSH ORVENICAPI smCreateBrush2D(float red, float green, float blue, int style, int hatch)
{
    LOGBRUSH brush = {};
    brush.lbStyle = UINT(style);
    brush.lbColor = orvColour2D(red, green, blue);
    brush.lbHatch = ULONG_PTR(hatch);
    return ::CreateBrushIndirect(&brush);
}

HFONT ORVENICAPI smCreateFont2D(const char* face, int height, int weight, int italic, int underline)
{
    orvCheckPointer(face, "smCreateFont2D(font)");
    return ::CreateFontA(height, 0, 0, 0, weight, DWORD(italic), DWORD(underline), FALSE, ANSI_CHARSET,
                         OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DRAFT_QUALITY, 0, face);
}

BOOL ORVENICAPI smDelGDIObj2D(HGDIOBJ object) { return ::DeleteObject(object); }

void ORVENICAPI smRelToPos2D(int flag)
{
    orvCatchAll("smRelToPos2D", [flag] {
        orvRequest(reqRelToPos2D, WPARAM(flag), 0, [flag] {
            orvSetRelToPos2D(orvCurrentScene(), flag);
            return 0;
        });
    });
}

void ORVENICAPI smSetMapMode2D(int mode)
{
    orvRequireScenePlatformNT("You can use smSetMapMode2D only under Windows NT.");
    orvCatchAll("smSetMapMode2D", [mode] {
        orvRequest(reqSetMapMode2D, WPARAM(mode), 0, [mode] {
            orvSetMapMode2D(orvCurrentScene(), mode);
            return 0;
        });
    });
}
