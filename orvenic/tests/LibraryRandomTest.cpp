#include "api/LibraryRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<unsigned> Draw(cLibraryRandom& random, unsigned n, int count)
{
    std::vector<unsigned> numbers;
    for (int i = 0; i < count; ++i)
        numbers.push_back(random.nextRandom(n));
    return numbers;
}

} // namespace

TEST(LibraryRandom, LoadSeedAndSeedOneGiveTheLibrarysSequences)
{
    cLibraryRandom random;
    EXPECT_EQ(Draw(random, 100, 10), (std::vector<unsigned>{68, 32, 88, 72, 24, 18, 71, 31, 92, 57}));
    random.seedRandom(1);
    EXPECT_EQ(Draw(random, 100, 10), (std::vector<unsigned>{82, 35, 96, 43, 98, 59, 29, 64, 86, 20}));
    random.seedRandom(cLibraryRandom::kLoadSeed);
    EXPECT_EQ(Draw(random, 100, 3), (std::vector<unsigned>{68, 32, 88}));
}

TEST(LibraryRandom, StaysInRangeAndGivesZeroForAnEmptyRange)
{
    cLibraryRandom random(7);
    for (unsigned n : {1u, 2u, 3u, 1000u, 0xFFFFFFFFu})
        for (unsigned value : Draw(random, n, 200))
            EXPECT_LT(value, n);
    EXPECT_EQ(random.nextRandom(0), 0u);
    // The state moves on also for n = 0: the next number is not the one skipped.
    cLibraryRandom a(3), b(3);
    a.nextRandom(0);
    b.nextRandom(10);
    EXPECT_EQ(a.nextRandom(1000000), b.nextRandom(1000000));
}
