#include "core/SceneBlock.h"

#include <cstring>

namespace scene {
namespace {

class CFieldWriter {
public:
    explicit CFieldWriter(uint8_t* p) : m_p(p) {}
    void Put(uint32_t v)
    {
        m_p[0] = uint8_t(v);
        m_p[1] = uint8_t(v >> 8);
        m_p[2] = uint8_t(v >> 16);
        m_p[3] = uint8_t(v >> 24);
        m_p += 4;
    }
    void Put(int32_t v) { Put(uint32_t(v)); }
    void Put(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        Put(v);
    }

private:
    uint8_t* m_p;
};

class CFieldReader {
public:
    explicit CFieldReader(const uint8_t* p) : m_p(p) {}
    void Get(uint32_t& v)
    {
        v = uint32_t(m_p[0]) | (uint32_t(m_p[1]) << 8) | (uint32_t(m_p[2]) << 16) | (uint32_t(m_p[3]) << 24);
        m_p += 4;
    }
    void Get(int32_t& v)
    {
        uint32_t u;
        Get(u);
        v = int32_t(u);
    }
    void Get(float& f)
    {
        uint32_t u;
        Get(u);
        std::memcpy(&f, &u, 4);
    }

private:
    const uint8_t* m_p;
};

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
