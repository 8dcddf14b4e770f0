#include "ZipBuffer.h"

#include <cstring>

CZipBuffer::CZipBuffer(uint32_t uSize, bool bClear) : m_pData(nullptr), m_uSize(0) { Allocate(uSize, bClear); }

CZipBuffer::CZipBuffer(const CZipBuffer& src) : m_pData(nullptr), m_uSize(0)
{
    if (src.m_uSize != 0)
        memcpy(Allocate(src.m_uSize), src.m_pData, src.m_uSize);
}

CZipBuffer& CZipBuffer::operator=(const CZipBuffer& src)
{
    if (this == &src)
        return *this;
    if (src.m_uSize == 0)
        Release();
    else
        memcpy(Allocate(src.m_uSize), src.m_pData, src.m_uSize);
    return *this;
}

uint8_t* CZipBuffer::Allocate(uint32_t uSize, bool bClear)
{
    if (uSize != m_uSize) {
        Release();
        if (uSize != 0) {
            m_pData = new uint8_t[uSize];
            m_uSize = uSize;
        }
    } else if (bClear && m_uSize != 0) {
        memset(m_pData, 0, m_uSize);
    }
    return m_pData;
}

void CZipBuffer::Release()
{
    delete[] m_pData;
    m_pData = nullptr;
    m_uSize = 0;
}
