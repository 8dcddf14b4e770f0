#include "StyleCommand.h"

#include <gtest/gtest.h>

namespace {

struct StyleCommandCase {
    const char* label;
    const char* value;
    const char* type;
    const char* name;
};

const StyleCommandCase kCases[] = {
    {"type and name", "女装,连衣裙,", "女装", "连衣裙"},
    {"no second comma: type only", "女装,连衣裙", "女装", ""},
    {"no comma: neither", "女装连衣裙", "", ""},
    {"empty value", "", "", ""},
    {"leading comma: no type, the name keeps the comma", ",连衣裙,", "", ",连衣裙"},
    {"two commas only", ",,", "", ","},
    {"empty name between the commas", "女装,,", "女装", ""},
    {"fields after the name are ignored", "男装,西服 01,甲,乙,", "男装", "西服 01"},
    {"blanks are kept", " 女装 , 连衣裙 ,", " 女装 ", " 连衣裙 "},
};

TEST(StyleCommand, SplitsTypeAndNameAtTheirCommas)
{
    for (const StyleCommandCase& c : kCases) {
        SCOPED_TRACE(c.label);
        StyleCommand command = SplitStyleCommand(c.value);
        EXPECT_EQ(command.strType, c.type);
        EXPECT_EQ(command.strName, c.name);
    }
}

} // namespace
