// The fonts that scripts/hershey-shx writes, read back through the core: every glyph loads and
// draws inside its cell, and a known glyph comes out stroke for stroke.
#include "ShxFixtures.h"
#include "ShxFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

using shxtest::Describe;

namespace {

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

class HersheyFont : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string dir = VELMORA_HERSHEY_DIR;
        int slot = 0;
        ASSERT_TRUE(m_font.LoadFromMemory((dir + "/TavoFont.shx").c_str(), ReadFile(dir + "/TavoFont.shx"), &slot));
        ASSERT_EQ(slot, CShxFont::slotBig);
        ASSERT_TRUE(m_font.LoadFromMemory((dir + "/English.shx").c_str(), ReadFile(dir + "/English.shx"), &slot));
        ASSERT_EQ(slot, CShxFont::slotBase);
    }
    CShxFont m_font;
};

TEST_F(HersheyFont, EveryPrintableCharacterDrawsInsideItsCell)
{
    EXPECT_EQ(m_font.GetBaseIndex().size(), 95u);
    EXPECT_EQ(m_font.GetBigIndex().size(), 95u);
    EXPECT_EQ(m_font.GetBaseAbove(), 21);
    for (int code = 33; code < 127; ++code) {
        for (int kind : {CShxFont::codeBase, CShxFont::codeBig}) {
            CShxGroup group;
            int c = kind == CShxFont::codeBase ? code : 0xA3A1 + code - 33;
            ASSERT_TRUE(m_font.DrawChar(c, kind, group)) << code;
            ASSERT_GT(group.GetCount(), 0) << code;
            for (int i = 0; i < group.GetCount(); ++i) {
                const CShxEntity* e = group.GetAt(i);
                EXPECT_GE(e->MinX(), 0.0) << code;
                EXPECT_LE(e->MaxX(), 1.6) << code;
                EXPECT_GE(e->MinY(), -0.5) << code;
                EXPECT_LE(e->MaxY(), 1.3) << code;
            }
        }
    }
    CShxGroup space;
    EXPECT_TRUE(m_font.DrawChar(' ', CShxFont::codeBase, space));
    EXPECT_TRUE(m_font.DrawChar(0xA1A1, CShxFont::codeBig, space));
    EXPECT_EQ(space.GetCount(), 0);
}

TEST_F(HersheyFont, CapitalAIsThreeStrokes)
{
    const char* expected =
        "P 0.428571429,1 0.047619048,0; P 0.428571429,1 0.80952381,0; P 0.19047619,0.333333333 0.666666667,0.333333333";
    CShxGroup base, big;
    ASSERT_TRUE(m_font.DrawChar('A', CShxFont::codeBase, base));
    ASSERT_TRUE(m_font.DrawChar(0xA3C1, CShxFont::codeBig, big));
    EXPECT_EQ(Describe(base), expected);
    EXPECT_EQ(Describe(big), expected);
}

} // namespace
