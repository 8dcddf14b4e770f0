#include "LayerThumbnail.h"

ThumbnailFit FitThumbnail(int nLeft, int nTop, int nRight, int nBottom)
{
    const float w = (float)nRight - (float)nLeft, h = (float)nBottom - (float)nTop;
    const float sx = w * (1.0f / kThumbnailSide), sy = h * (1.0f / kThumbnailSide);
    ThumbnailFit fit;
    fit.fScale = sx > sy ? sx : sy;
    if (!(fit.fScale > 0))
        fit.fScale = 1;
    fit.x0 = (int)((kThumbnailSide - w / fit.fScale) * 0.5f);
    fit.y0 = (int)((kThumbnailSide - h / fit.fScale) * 0.5f);
    return fit;
}

void ThumbnailPoint(const ThumbnailFit& fit, int nLeft, int nTop, int xw, int yw, int* px, int* py)
{
    *px = (int)(fit.x0 + ((float)xw - (float)nLeft) / fit.fScale);
    *py = (int)(fit.y0 + ((float)yw - (float)nTop) / fit.fScale);
}
