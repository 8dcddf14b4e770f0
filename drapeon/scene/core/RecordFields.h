// The fields of the 3D style program's records: 4-byte little-endian integers, COLORREF values
// and IEEE single floats, and the 8-byte doubles of the point record. Portable: no Windows
// headers. The caller sizes the bytes; the cursors only walk them.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

namespace scene {

class CFieldWriter {
public:
    explicit CFieldWriter(uint8_t* p) : m_p(p) {}
    void Put(uint32_t v)
    {
        for (int i = 0; i < 4; i++)
            *m_p++ = uint8_t(v >> (8 * i));
    }
    void Put(int32_t v) { Put(uint32_t(v)); }
    void Put(float f)
    {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        Put(v);
    }
    void Put(double d)
    {
        uint64_t v;
        std::memcpy(&v, &d, 8);
        Put(uint32_t(v));
        Put(uint32_t(v >> 32));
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
    void Get(double& d)
    {
        uint32_t lo, hi;
        Get(lo);
        Get(hi);
        uint64_t v = uint64_t(lo) | (uint64_t(hi) << 32);
        std::memcpy(&d, &v, 8);
    }

private:
    const uint8_t* m_p;
};

// A reader that also notes whether every floating field it met was a number: records take
// no NaN or infinity, which would spread through every curve and mesh built from them.
class CCheckedFieldReader : public CFieldReader {
public:
    explicit CCheckedFieldReader(const uint8_t* p) : CFieldReader(p), m_bFinite(true) {}
    using CFieldReader::Get;
    void Get(float& f)
    {
        CFieldReader::Get(f);
        m_bFinite = m_bFinite && std::isfinite(f);
    }
    void Get(double& d)
    {
        CFieldReader::Get(d);
        m_bFinite = m_bFinite && std::isfinite(d);
    }
    bool AllFinite() const { return m_bFinite; }

private:
    bool m_bFinite;
};

} // namespace scene
