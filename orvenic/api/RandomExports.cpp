#include "Orvenic.h"
#include "api/Library.h"

unsigned int ORVENICAPI randstd(unsigned int n) { return g_libraryRandom.nextRandom(n); }

void ORVENICAPI srandstd(unsigned int seed) { g_libraryRandom.seedRandom(seed); }
