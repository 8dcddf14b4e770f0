#include "core/StyleNames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* text;
    int expected;
};

class ForbiddenChars : public ::testing::TestWithParam<NameCase> {};

TEST_P(ForbiddenChars, RefusesWhatNoNameMayHold)
{
    EXPECT_EQ(HasForbiddenChars(GetParam().text), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, ForbiddenChars,
    ::testing::Values(
        NameCase{"PlainName", "Coat12", 0}, NameCase{"ChineseName", "男装", 0}, NameCase{"Empty", "", 0},
        NameCase{"Blank", "A B", 1}, NameCase{"Bang", "A!", 1}, NameCase{"Ampersand", "A&B", 1},
        NameCase{"Star", "A*", 1}, NameCase{"Comma", "A,B", 1}, NameCase{"Dot", "A.B", 1},
        NameCase{"Slash", "A/B", 1}, NameCase{"Colon", "A:B", 1}, NameCase{"Less", "<A", 1},
        NameCase{"Equals", "A=B", 1}, NameCase{"Greater", "A>", 1}, NameCase{"Question", "A?", 1},
        NameCase{"OpenBracket", "[A", 1}, NameCase{"Backslash", "A\\B", 1}, NameCase{"CloseBracket", "A]", 1},
        NameCase{"Bar", "A|B", 1},
        // Trail bytes are looked at on their own: 0x5C is "\", 0x7C is "|".
        NameCase{"TrailByteBackslash", "\xD5\x5C", 1}, NameCase{"TrailByteBar", "\x81\x7C", 1},
        NameCase{"TrailByteBracket", "\x81\x5B", 1},
        NameCase{"FullWidthEnumerationComma", "A\xA1\xA2", 1}, NameCase{"FullWidthStop", "\xA1\xA3", 1},
        NameCase{"FullWidthDash", "\xA1\xAA", 1}, NameCase{"RightAngleBracket", "\xA1\xB5", 1},
        NameCase{"LeftDoubleAngleBracket", "\xA1\xB6", 1}, NameCase{"FullWidthBang", "\xA3\xA1", 1},
        NameCase{"FullWidthComma", "男\xA3\xAC装", 1}, NameCase{"FullWidthColon", "\xA3\xBA", 1},
        NameCase{"FullWidthQuestion", "\xA3\xBF", 1},
        // Other full-width marks pass: the right double angle bracket and the semicolon.
        NameCase{"OtherFullWidthMarks", "\xA1\xB7\xA3\xBB", 0},
        // A name longer than the 39 bytes callers pass is still tested to its end.
        NameCase{"PastThirtyNineBytes", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABC?", 1}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(Prefix, MatchesByteForByteAndNeedsAPrefix)
{
    EXPECT_EQ(HasPrefix("Coat12", "Co"), 1);
    EXPECT_EQ(HasPrefix("Coat12", "Coat12"), 1);
    EXPECT_EQ(HasPrefix("Coat12", "co"), 0);
    EXPECT_EQ(HasPrefix("Co", "Coat"), 0);
    EXPECT_EQ(HasPrefix("Coat", ""), 0);
    EXPECT_EQ(HasPrefix("", ""), 0);
    EXPECT_EQ(HasPrefix("男装01", "男装"), 1);
}

} // namespace
