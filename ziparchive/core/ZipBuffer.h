// A byte buffer that owns its memory.
#pragma once
#include <cstdint>

class CZipBuffer {
public:
    CZipBuffer() : m_pData(nullptr), m_uSize(0) {}
    explicit CZipBuffer(uint32_t uSize, bool bClear = false);
    CZipBuffer(const CZipBuffer& src);
    CZipBuffer& operator=(const CZipBuffer& src);
    ~CZipBuffer() { Release(); }

    // A new size takes a new block (not cleared); the same size is kept, cleared on request.
    uint8_t* Allocate(uint32_t uSize, bool bClear = false);
    void Release();

    uint8_t* GetBuffer() const { return m_pData; }
    uint32_t GetSize() const { return m_uSize; }
    bool IsEmpty() const { return m_uSize == 0; }

private:
    uint8_t* m_pData;
    uint32_t m_uSize;
};
