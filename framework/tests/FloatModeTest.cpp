// The suite computes in SSE2 doubles: stored values such as 0.7 x 10000 truncate to 7000,
// where x87's extended precision gives 6999.
#include <gtest/gtest.h>

TEST(FloatMode, DoublesRoundAsSse2Does)
{
    volatile double value = 0.7; // not folded by the compiler
    EXPECT_EQ((int)(value * 10000), 7000);
}
