// The viewpoint exports and the ones that set the view of the current scene directly.
#include "Orvenic.h"
#include "api/ExportFrame.h"
#include "api/Library.h"
#include "api/Requests.h"
#include "scene/Scene.h"

#include <cmath>

namespace {

// An export with a request that works on the current scene; its result is the work's.
template <class Work>
int viewRequest(const char* exportName, UINT code, WPARAM wParam, LPARAM lParam, Work&& work)
{
    return orvCatchAll(exportName, [&] {
        return int(orvRequest(code, wParam, lParam, [&] { return LRESULT(work(orvCurrentScene())); }));
    });
}

} // namespace

int ORVENICAPI smViewpointAdd(const char* name, const cViewpointRecord* record)
{
    return viewRequest("smViewpointAdd", reqViewpointAdd, WPARAM(record), LPARAM(name),
                       [&](cScene& s) { return s.addViewpoint(record, name); });
}

int ORVENICAPI smViewpointDel(const char* name)
{
    return viewRequest("smViewpointDel", reqViewpointDel, WPARAM(name), 0,
                       [&](cScene& s) { return s.deleteViewpoint(name); });
}

int ORVENICAPI smViewpointSet(const char* name)
{
    orvCheckPointer(name, "smViewpointSet(name)");
    return viewRequest("smViewpointSet", reqViewpointSet, WPARAM(name), 0,
                       [&](cScene& s) { return s.setViewpointByName(name); });
}

void ORVENICAPI smViewpointInt(int unit, float amount)
{
    // No request: the caller's thread writes the two values. Without a current scene the call
    // is reported, not let fall out of the library.
    orvCatchAll("smViewpointInt", [&] {
        cScene& scene = orvCurrentScene();
        if (amount >= 0.0f)
            scene.m_fViewpointInterpolation = amount;
        if (unit == 0 || unit == 1)
            scene.m_nViewpointInterpolationMode = unit;
    });
}

void ORVENICAPI smLookAt(float eyeX, float eyeY, float eyeZ, float dirX, float dirY, float dirZ, float upX, float upY,
                         float upZ)
{
    const float v[9] = {eyeX, eyeY, eyeZ, dirX, dirY, dirZ, upX, upY, upZ};
    viewRequest("smLookAt", reqLookAt, WPARAM(v), 0, [&](cScene& s) {
        s.lookAt(v, v + 3, v + 6);
        return 0;
    });
}

void ORVENICAPI smTranslation(float x, float y, float z)
{
    const float v[3] = {x, y, z};
    viewRequest("smTranslation", reqTranslation, WPARAM(v), 0, [&](cScene& s) {
        s.setTranslation(v[0], v[1], v[2]);
        return 1;
    });
}

void ORVENICAPI smResetPos(void)
{
    viewRequest("smResetPos", reqResetPosition, 0, 0, [](cScene& s) {
        s.resetPosition();
        return 0;
    });
}

void ORVENICAPI smStopMotion(void)
{
    viewRequest("smStopMotion", reqStopMotion, 0, 0, [](cScene& s) {
        s.stopMotion();
        return 0;
    });
}

void ORVENICAPI smActionMode(int mode)
{
    viewRequest("smActionMode", reqActionMode, WPARAM(mode), 0, [mode](cScene& s) {
        s.setActionMode(mode);
        return 0;
    });
}

float* ORVENICAPI smNormalize(float* v)
{
    const double length = std::sqrt(double(v[0]) * v[0] + double(v[1]) * v[1] + double(v[2]) * v[2]);
    for (int i = 0; i < 3; ++i)
        v[i] = length >= 0.00005 ? float(v[i] / length) : 0.0f;
    return v;
}
