#include "SampleTextFormatDefine.h"

#include "core/gbk.h"

#include <cstring>

_FontDispPurpoAdjParam::_FontDispPurpoAdjParam(int32_t nHdc, int32_t nOwner)
    : position(g_vxDefaultPosition), height(18.0), width(12.0), spacing(6.0),
      rect{g_vxDefaultPosition, Vertex(800.0, 130.0, 0.0)},
      align{16, 1, 17, g_vxDefaultPosition, Vertex(800.0, 130.0, 0.0)}, italic(0), bold(0), underline(0),
      rotation{0.0, g_vxDefaultPosition}, scaling{1.0, g_vxDefaultPosition}, bigFont(), fontsFolder(), text(),
      hdc(nHdc), owner(nOwner)
{
    AssignField(bigFont, "ChineseSimp.SHX");
    AssignField(text, kFontDispSampleText);
}

void _FontDispPurpoAdjParam::AssignField(char (&field)[kFieldBytes], const char* value)
{
    if (value == nullptr)
        value = "";
    size_t n = gbk::BoundaryAtOrBefore(value, strlen(value), kFieldBytes - 1);
    memmove(field, value, n);
    field[n] = '\0';
}
