// The sizes, in model units, of the two pictures under the scene for a picture of tw x th
// pixels in a view of w x h pixels. Portable.
#pragma once

namespace scene {

// The model photograph: 190 units along the view's shorter side, then brought within 180 x 180.
void ModelPictureSize(int tw, int th, int w, int h, float* pWidth, float* pHeight);
// The background: 200 units across the view's shorter side, scaled along the longer one to fill
// it, and as high as the picture's proportions make it.
void BackgroundPictureSize(int tw, int th, int w, int h, float* pWidth, float* pHeight);

} // namespace scene
