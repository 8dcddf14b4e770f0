#include "core/PictureQuads.h"

namespace scene {

void ModelPictureSize(int tw, int th, int w, int h, float* pWidth, float* pHeight)
{
    float width = 0, height = 0;
    if (tw > 0 && th > 0) {
        if (h < w) {
            height = 190;
            width = 190.0f * tw / th;
        } else {
            width = 190;
            height = 190.0f * th / tw;
        }
        if (height > 180) {
            width *= 180 / height;
            height = 180;
        } else if (width > 180) {
            height *= 180 / width;
            width = 180;
        }
    }
    *pWidth = width;
    *pHeight = height;
}

void BackgroundPictureSize(int tw, int th, int w, int h, float* pWidth, float* pHeight)
{
    *pWidth = h > 0 && h < w ? 200.0f * w / h : 200;
    *pHeight = tw > 0 ? 200.0f * th / tw : 0;
}

} // namespace scene
