#include "ViewZoom.h"

namespace {
const float* g_pfViewScale = nullptr;
}

void SetViewZoomSource(const float* pfScale) { g_pfViewScale = pfScale; }

float ViewZoom() { return g_pfViewScale != nullptr ? *g_pfViewScale : 1.0f; }
