// The library's random generator: a subtractive generator over 55 words, one state for the process.
#pragma once
#include <cstdint>

class cLibraryRandom {
public:
    // Seed of the state when the library is loaded.
    static const std::uint32_t kLoadSeed = 161803398u;

    explicit cLibraryRandom(std::uint32_t seed = kLoadSeed) { seedRandom(seed); }
    void seedRandom(std::uint32_t x);
    // The next number in 0..n-1; 0 for n = 0, which callers are not meant to pass.
    std::uint32_t nextRandom(std::uint32_t n);

private:
    std::uint32_t m_s[55];
    int m_j;
    int m_k;
};
