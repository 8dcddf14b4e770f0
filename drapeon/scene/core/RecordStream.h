// Where the bytes of a record come from and go to: a file on the Windows side, memory here.
// Readers check every count against BytesLeft before they allocate for it. Portable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace scene {

class CRecordSource {
public:
    // Exactly n bytes, or false when fewer are left.
    virtual bool ReadBytes(void* p, size_t n) = 0;
    virtual uint64_t BytesLeft() const = 0;
    // Steps over n bytes; false, and nothing done, when fewer are left.
    virtual bool SkipBytes(uint64_t n)
    {
        if (n > BytesLeft())
            return false;
        uint8_t chunk[4096];
        while (n > 0) {
            size_t step = n < sizeof chunk ? (size_t)n : sizeof chunk;
            if (!ReadBytes(chunk, step))
                return false;
            n -= step;
        }
        return true;
    }

protected:
    ~CRecordSource() = default;
};

class CRecordTarget {
public:
    virtual void WriteBytes(const void* p, size_t n) = 0;

protected:
    ~CRecordTarget() = default;
};

class CMemorySource : public CRecordSource {
public:
    CMemorySource(const uint8_t* p, size_t n) : m_p(p), m_nLeft(p != nullptr ? n : 0) {}
    bool ReadBytes(void* p, size_t n) override
    {
        if (n > m_nLeft)
            return false;
        if (n != 0)
            std::memcpy(p, m_p, n);
        Skip(n);
        return true;
    }
    uint64_t BytesLeft() const override { return m_nLeft; }
    bool SkipBytes(uint64_t n) override
    {
        if (n > m_nLeft)
            return false;
        Skip((size_t)n);
        return true;
    }
    const uint8_t* Cursor() const { return m_p; }
    void Skip(size_t n)
    {
        m_p += n;
        m_nLeft -= n;
    }

private:
    const uint8_t* m_p;
    size_t m_nLeft;
};

class CMemoryTarget : public CRecordTarget {
public:
    void WriteBytes(const void* p, size_t n) override
    {
        const uint8_t* b = static_cast<const uint8_t*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
    std::vector<uint8_t> m_bytes;
};

} // namespace scene
