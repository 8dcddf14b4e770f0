// The program's pseudo-random sequence.
#include "ProgramRandom.h"

namespace {
uint32_t g_nRandomSeed = 1;
} // namespace

int ProgramRandom()
{
    g_nRandomSeed = g_nRandomSeed * 214013u + 2531011u;
    return static_cast<int>((g_nRandomSeed >> 16) & 0x7FFF);
}

void ResetProgramRandom(uint32_t nSeed) { g_nRandomSeed = nSeed; }
