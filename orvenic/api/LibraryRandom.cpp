#include "LibraryRandom.h"

void cLibraryRandom::seedRandom(std::uint32_t x)
{
    for (int i = 0; i < 54; ++i)
        m_s[i] = 0;
    m_s[54] = x;
    std::uint32_t a = x, b = 1;
    for (int i = 0; i < 54; ++i) {
        m_s[(21 * i) % 55] = b;
        const std::uint32_t t = a - b;
        a = b;
        b = t;
    }
    for (int round = 0; round < 4; ++round)
        for (int m = 0; m < 55; ++m)
            m_s[m] -= m_s[(m + 31) % 55];
    m_j = 0;
    m_k = 31;
}

std::uint32_t cLibraryRandom::nextRandom(std::uint32_t n)
{
    m_j = (m_j + 1) % 55;
    m_k = (m_k + 1) % 55;
    m_s[m_j] -= m_s[m_k];
    return n != 0 ? m_s[m_j] % n : 0;
}
