// Bounds-checked little-endian reads over a font held in memory. A position past the end is
// allowed (as a seek past the end of a file is); reads from there fail.
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <cstdint>

class CShxByteReader {
public:
    CShxByteReader(const unsigned char* p, size_t n) : m_p(p), m_n(n), m_pos(0) {}

    void Seek(uint64_t pos) { m_pos = pos; }
    void Skip(uint64_t n) { m_pos += n; }
    uint64_t GetPosition() const { return m_pos; }

    bool ReadU8(int& v)
    {
        if (m_pos >= m_n)
            return false;
        v = m_p[m_pos++];
        return true;
    }
    bool ReadU16(int& v)
    {
        if (m_pos + 2 > m_n)
            return false;
        v = m_p[m_pos] | (m_p[m_pos + 1] << 8);
        m_pos += 2;
        return true;
    }
    bool ReadI16(int& v)
    {
        if (!ReadU16(v))
            return false;
        v = (int16_t)(uint16_t)v;
        return true;
    }
    bool ReadI32(int32_t& v)
    {
        if (m_pos + 4 > m_n)
            return false;
        v = (int32_t)((uint32_t)m_p[m_pos] | ((uint32_t)m_p[m_pos + 1] << 8) | ((uint32_t)m_p[m_pos + 2] << 16) |
                      ((uint32_t)m_p[m_pos + 3] << 24));
        m_pos += 4;
        return true;
    }
    // Passes a name up to and including its NUL; false when the end comes first.
    bool SkipName()
    {
        while (m_pos < m_n)
            if (m_p[m_pos++] == 0)
                return true;
        return false;
    }

private:
    const unsigned char* m_p;
    size_t m_n;
    uint64_t m_pos;
};
