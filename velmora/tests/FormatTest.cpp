#include "SampleTextFormatDefine.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

void ExpectVertex(const Vertex& v, double x, double y)
{
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
}

TEST(FormatBlock, ConstructionGivesTheDefaults)
{
    _FontDispPurpoAdjParam f(0, 0);
    ExpectVertex(f.position, 50, 100);
    EXPECT_EQ(f.height, 18.0);
    EXPECT_EQ(f.width, 12.0);
    EXPECT_EQ(f.spacing, 6.0);
    ExpectVertex(f.rect.first, 50, 100);
    ExpectVertex(f.rect.second, 800, 130);
    EXPECT_EQ(f.align.vertical, 16);
    EXPECT_EQ(f.align.horizontal, 1);
    EXPECT_EQ(f.align.combined, 17);
    ExpectVertex(f.align.boxFirst, 50, 100);
    ExpectVertex(f.align.boxSecond, 800, 130);
    EXPECT_EQ(f.italic + f.bold + f.underline, 0);
    EXPECT_EQ(f.rotation.angle, 0.0);
    ExpectVertex(f.rotation.centre, 50, 100);
    EXPECT_EQ(f.scaling.factor, 1.0);
    ExpectVertex(f.scaling.centre, 50, 100);
    EXPECT_STREQ(f.bigFont, "ChineseSimp.SHX");
    EXPECT_STREQ(f.fontsFolder, "");
    EXPECT_GT(strlen(f.text), 0u);
    EXPECT_EQ(f.hdc, 0);
    EXPECT_EQ(f.owner, 0);

    _FontDispPurpoAdjParam g(1234, 5678);
    EXPECT_EQ(g.hdc, 1234);
    EXPECT_EQ(g.owner, 5678);
}

TEST(FormatBlock, CopyAndAssignmentCarryEveryField)
{
    _FontDispPurpoAdjParam f(7, 8);
    f.italic = f.bold = f.underline = 1;
    f.rotation.centre = Vertex(1, 2, 3);
    _FontDispPurpoAdjParam::AssignField(f.text, "abc");
    _FontDispPurpoAdjParam copy(f);
    _FontDispPurpoAdjParam assigned(0, 0);
    assigned = f;
    for (const _FontDispPurpoAdjParam* p : {&copy, &assigned}) {
        EXPECT_EQ(p->italic + p->bold + p->underline, 3);
        ExpectVertex(p->rotation.centre, 1, 2);
        EXPECT_EQ(p->rotation.centre.z, 3.0);
        EXPECT_STREQ(p->text, "abc");
        EXPECT_STREQ(p->bigFont, "ChineseSimp.SHX");
        EXPECT_EQ(p->hdc, 7);
        EXPECT_EQ(p->owner, 8);
    }
}

struct FieldCase {
    const char* name;
    std::string value;
    std::string expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

class FormatField : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FormatField, LongStringsAreCutOnACharacterBoundary)
{
    const FieldCase& c = GetParam();
    _FontDispPurpoAdjParam f(0, 0);
    memset(f.text, 'x', sizeof f.text);
    _FontDispPurpoAdjParam::AssignField(f.text, c.value.c_str());
    EXPECT_EQ(std::string(f.text), c.expected) << c.name;
    // Nothing beyond the field was touched.
    EXPECT_EQ(f.hdc, 0);
}

const FieldCase kFieldCases[] = {
    {"empty", "", ""},
    {"255 bytes fit with the terminator", std::string(255, 'a'), std::string(255, 'a')},
    {"256 bytes are cut to 255", std::string(256, 'a'), std::string(255, 'a')},
    {"a long text is cut", std::string(1000, 'b'), std::string(255, 'b')},
    // 254 single bytes and a GBK pair: the pair would end at byte 256 and is dropped whole.
    {"a double-byte character is not split", std::string(254, 'a') + "\xB0\xA1", std::string(254, 'a')},
    {"a double-byte character that fits stays", std::string(253, 'a') + "\xB0\xA1", std::string(253, 'a') + "\xB0\xA1"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatField, ::testing::ValuesIn(kFieldCases));

TEST(FormatBlock, AssignFieldAcceptsNullAndItsOwnText)
{
    _FontDispPurpoAdjParam f(0, 0);
    _FontDispPurpoAdjParam::AssignField(f.bigFont, nullptr);
    EXPECT_STREQ(f.bigFont, "");
    _FontDispPurpoAdjParam::AssignField(f.text, "hello");
    _FontDispPurpoAdjParam::AssignField(f.text, f.text + 1);
    EXPECT_STREQ(f.text, "ello");
}

} // namespace
