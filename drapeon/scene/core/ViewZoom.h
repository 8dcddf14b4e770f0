// The zoom factor of the 3D view. Tangent handles and hit tolerances are sized in model units
// divided by it, so that they keep their size on screen. The view names its factor while it
// lives; without a view the factor is 1. Portable.
#pragma once

void SetViewZoomSource(const float* pfScale);
float ViewZoom();
