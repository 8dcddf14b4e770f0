#include "core/SceneBlock.h"

#include "RecordFields.h"

namespace scene {
namespace {

// One field order for both directions.
template <class Visit, class Fields> void VisitFields(Visit s, Fields& f)
{
    for (auto& v : f.intensity)
        s(v);
    for (auto& v : f.position)
        s(v);
    s(f.ambient);
    s(f.specular);
    s(f.diffuse);
    for (auto& v : f.switches)
        s(v);
    s(f.background);
    s(f.fore);
    s(f.layerCount);
}

} // namespace

void EncodeSceneFields(const SceneFields& fields, uint8_t (&out)[kSceneFieldsSize])
{
    CFieldWriter w(out);
    VisitFields([&w](auto v) { w.Put(v); }, fields);
}

bool DecodeSceneFields(const uint8_t* data, size_t size, SceneFields& fields)
{
    if (data == nullptr || size < kSceneFieldsSize)
        return false;
    CFieldReader r(data);
    VisitFields([&r](auto& v) { r.Get(v); }, fields);
    return true;
}

} // namespace scene
