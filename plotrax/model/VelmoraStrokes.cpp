#include "VelmoraStrokes.h"

#include "PlotFiles.h"
#include "Velmora.h"

static_assert(kVelmoraMaxPlotPoints == kStrokePoints, "the sheet's stroke buffer is what the library fills");

void VelmoraTextStrokes(const TextStrokeRequest& request, int& nCount, int32_t* xs, int32_t* ys)
{
    int count = 0;
    const int x = request.x, y = request.y;
    kzr_TextPloterFormat(count, xs, ys, request.pszText, request.pszBigFont, request.pszFontsFolder, x, y,
                         request.dWidth, request.dHeight, request.dSpacing, request.dAngle, request.dFactor);
    nCount = count;
}

StrokeFontReader StrokeFontFileReader(const CString& strPath)
{
    return [strPath](std::vector<uint8_t>& bytes) { return ReadStrokeFontFile(strPath, bytes) != FALSE; };
}
