#include "core/gbk.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Gbk, CharacterBoundaries)
{
    const char* t = "a\xD6\xD0" "b\x81";
    const char* end = t + strlen(t);
    EXPECT_EQ(gbk::CharLength(t, end), 1u);
    EXPECT_EQ(gbk::CharLength(t + 1, end), 2u);
    EXPECT_EQ(gbk::CharLength(t + 4, end), 1u); // lead byte at the end stands alone
    EXPECT_EQ(gbk::BoundaryAtOrBefore(t, strlen(t), 2), 1u);
    EXPECT_EQ(gbk::BoundaryAtOrBefore(t, strlen(t), 3), 3u);
    EXPECT_EQ(gbk::BoundaryAtOrBefore(t, strlen(t), 99), strlen(t));
}

TEST(Gbk, CompareNoCaseFoldsOnlySingleByteLetters)
{
    EXPECT_EQ(gbk::CompareNoCase("Abc", 3, "aBC", 3), 0);
    EXPECT_NE(gbk::CompareNoCase("\x81\x41", 2, "\x81\x61", 2), 0);
    EXPECT_LT(gbk::CompareNoCase("ab", 2, "abc", 3), 0);
    EXPECT_GT(gbk::CompareNoCase("b", 1, "A", 1), 0);
}
