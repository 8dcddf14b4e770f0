// The one pseudo-random sequence of the style program: the airbrush's nozzles and the noise
// filter draw from it in turn, so it is one generator with one seed, never reseeded by the
// program. Portable.
#pragma once
#include <cstdint>

// The next number, 0 to 32767: seed = seed x 214013 + 2531011 (mod 2^32), bits 16 to 30.
int ProgramRandom();
// Tests only: the seed as the program starts (1), or another.
void ResetProgramRandom(uint32_t nSeed = 1);
