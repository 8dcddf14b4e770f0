// The keys of an animated move: their tangents and the Hermite evaluation between them.
#include "scene/PosKey.h"

#include <gtest/gtest.h>

namespace {

cPosKey Key(int time, float x, float y, float z)
{
    cPosKey k = {};
    k.time = time;
    k.value[0] = x;
    k.value[1] = y;
    k.value[2] = z;
    return k;
}

} // namespace

TEST(PosKey, TwoKeysMoveInAStraightLineAtConstantSpeed)
{
    cPosKey keys[2] = {Key(0, 0, 0, 5), Key(4, 8, -4, 1)};
    computeTangents(keys, 2);
    for (const cPosKey& k : keys) {
        EXPECT_FLOAT_EQ(k.tangent[0], 8);
        EXPECT_FLOAT_EQ(k.tangent[1], -4);
        EXPECT_FLOAT_EQ(k.tangent[2], -4);
    }
    for (int t = 0; t <= 4; ++t) {
        float v[3];
        ASSERT_TRUE(evaluateKeys(keys, 2, float(t), v));
        EXPECT_NEAR(v[0], 2.0f * t, 1e-5) << t;
        EXPECT_NEAR(v[1], -1.0f * t, 1e-5) << t;
        EXPECT_NEAR(v[2], 5.0f - t, 1e-5) << t;
    }
}

TEST(PosKey, OutsideTheKeysTheLastValueAndNoKeysNothing)
{
    cPosKey keys[2] = {Key(2, 1, 1, 1), Key(6, 3, 3, 3)};
    computeTangents(keys, 2);
    const struct {
        float t;
        float expected;
    } cases[] = {{0.0f, 3.0f}, {6.0f, 3.0f}, {60.0f, 3.0f}, {4.0f, 2.0f}};
    for (const auto& c : cases) {
        float v[3] = {};
        ASSERT_TRUE(evaluateKeys(keys, 2, c.t, v));
        EXPECT_NEAR(v[0], c.expected, 1e-5) << c.t;
    }
    float v[3] = {7, 7, 7};
    EXPECT_FALSE(evaluateKeys(keys, 0, 1.0f, v));
    EXPECT_EQ(v[0], 7.0f);
    // A move of no frames is at its target at once.
    cPosKey now[2] = {Key(0, 0, 0, 0), Key(0, 1, 2, 3)};
    computeTangents(now, 2);
    ASSERT_TRUE(evaluateKeys(now, 2, 0.0f, v));
    EXPECT_FLOAT_EQ(v[2], 3.0f);
}

TEST(PosKey, AMiddleKeyTakesTheWeightedDifferenceOfItsNeighbours)
{
    cPosKey keys[3] = {Key(0, 0, 0, 0), Key(2, 4, 0, 0), Key(10, 6, 0, 0)};
    computeTangents(keys, 3);
    EXPECT_FLOAT_EQ(keys[0].tangent[0], 4);
    EXPECT_FLOAT_EQ(keys[2].tangent[0], 2);
    // (6 - 0) x (2 - 0) / ((10 - 0) x 0.5)
    EXPECT_FLOAT_EQ(keys[1].tangent[0], 2.4f);
    float v[3];
    ASSERT_TRUE(evaluateKeys(keys, 3, 2.0f, v));
    EXPECT_FLOAT_EQ(v[0], 4.0f);
    // Half-way into the second segment: h1 = h2 = 0.5, h3 = 0.125, h4 = -0.125.
    ASSERT_TRUE(evaluateKeys(keys, 3, 6.0f, v));
    EXPECT_NEAR(v[0], 0.5f * 4 + 0.5f * 6 + 0.125f * 2.4f - 0.125f * 2, 1e-5);
}
