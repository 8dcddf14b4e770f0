#include "scene/ReplaceAll.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

struct ReplaceCase {
    const char* name;
    const char* text;
    const char* marker;
    const char* value;
    const char* expected;
};

const ReplaceCase kReplaceCases[] = {
    {"every marker", "&s, Date: &d, &t &s", "&s", "scene", "scene, Date: &d, &t scene"},
    {"value holding the marker is inserted once", "a&db&d", "&d", "[&d]", "a[&d]b[&d]"},
    {"markers next to each other", "&t&t&t", "&t", "x", "xxx"},
    {"empty value removes", "x&sy", "&s", "", "xy"},
    {"no marker", "plain text", "&s", "v", "plain text"},
    {"empty marker changes nothing", "a&sb", "", "v", "a&sb"},
    {"null value removes", "a&sb", "&s", nullptr, "ab"},
};

} // namespace

TEST(ReplaceAll, TableOfTexts)
{
    for (const ReplaceCase& c : kReplaceCases) {
        char text[kFooterChars];
        std::strcpy(text, c.text);
        replaceAll(text, c.marker, c.value);
        EXPECT_STREQ(text, c.expected) << c.name;
    }
}

TEST(ReplaceAll, NeverWritesPastTheBuffer)
{
    // A buffer with a fence behind it: the result is cut to capacity - 1 characters.
    char memory[kFooterChars + 16];
    std::memset(memory, '#', sizeof memory);
    char* text = memory;
    std::string markers;
    for (int i = 0; i < 240; ++i)
        markers += "&d";
    std::strcpy(text, markers.c_str());
    replaceAll(text, "&d", "Thursday, 1 January 2004");
    EXPECT_EQ(std::strlen(text), kFooterChars - 1);
    EXPECT_EQ(std::string(text, 24), "Thursday, 1 January 2004");
    for (std::size_t i = kFooterChars; i < sizeof memory; ++i)
        ASSERT_EQ(memory[i], '#') << i;

    // An unterminated buffer of a smaller capacity is read only within its capacity.
    char small[8];
    std::memset(small, 'a', sizeof small);
    replaceAll(small, "a", "bb", sizeof small);
    EXPECT_STREQ(small, "bbbbbbb");
}
