// The sn exports of the 3D text nodes.
#include "Orvenic.h"
#include "api/NodeExport.h"
#include "nodes3d/Text3D.h"

cNode* ORVENICAPI snTextBMP(cNode* node, const char* text, HFONT font)
{
    orvCheckPointer(text, "snTextBMP(text)");
    return orvNodeExport<cTextBMP3D>(
        "snTextBMP", node, typeTextBMP3D, [&] { return new cTextBMP3D(text, font); },
        [&](cTextBMP3D* t) { t->set(text, font); });
}

cNode* ORVENICAPI snTextEXT(cNode* node, const char* text, HFONT font, float width, float extrusion, float height,
                            int format, float deviation)
{
    orvCheckPointer(text, "snTextEXT(text)");
    return orvNodeExport<cTextEXT3D>(
        "snTextEXT", node, typeTextEXT3D,
        [&] { return new cTextEXT3D(text, font, width, extrusion, height, format, deviation); },
        [&](cTextEXT3D* t) { t->set(text, font, width, extrusion, height, format, deviation); });
}
