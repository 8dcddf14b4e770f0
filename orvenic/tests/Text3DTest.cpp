// The 3D text nodes in bitmap scenes: their display lists, the scales of outline text from the
// glyph metrics, GBK text drawn as its characters, and what the scene's bitmap shows.
#include "SceneWindow.h"
#include "nodes3d/DisplayList.h"
#include "nodes3d/Text3D.h"
#include "scene/GLContext.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

const char kFace[] = "WenQuanYi Micro Hei";
// "中文" in GBK.
const char kChinese[] = "\xD6\xD0\xCE\xC4";

struct Metrics {
    double advance = 0;
    double tallest = 0;
};

class Text3D : public SceneWindowTest {
protected:
    void SetUp() override
    {
        SceneWindowTest::SetUp();
        m_pScene = Create(kDrawToBitmap, 200, 100);
        ASSERT_NE(m_pScene, nullptr);
        m_hFont = smCreateFont2D(kFace, 24, FW_NORMAL, 0, 0);
        ASSERT_NE(m_hFont, nullptr);
    }
    void TearDown() override
    {
        SceneWindowTest::TearDown();
        smDelGDIObj2D(m_hFont);
    }
    void Paint() { m_pScene->wm_paint(nullptr, nullptr, nullptr); }
    // Asked in the scene's own context.
    bool IsList(GLuint name)
    {
        cContextSwitch own(m_pScene->m_hDrawDC, m_pScene->m_hRC);
        return glIsList(name) == GL_TRUE;
    }
    // What the outline glyphs of the UTF-16 text measure in the node's font.
    Metrics Measure(const std::wstring& text)
    {
        cContextSwitch own(m_pScene->m_hDrawDC, m_pScene->m_hRC);
        HDC dc = wglGetCurrentDC();
        ::SelectObject(dc, m_hFont);
        const GLuint scratch = glGenLists(1);
        Metrics m;
        for (wchar_t c : text) {
            GLYPHMETRICSFLOAT g = {};
            EXPECT_TRUE(wglUseFontOutlinesW(dc, c, 1, scratch, 0.0f, 0.0f, WGL_FONT_POLYGONS, &g));
            m.advance += g.gmfCellIncX;
            m.tallest = std::max(m.tallest, double(g.gmfBlackBoxY));
        }
        glDeleteLists(scratch, 1);
        return m;
    }
    int LitPixels(int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += BitmapPixel(m_pScene, x, y) != 0 ? 1 : 0;
        return n;
    }

    cScene* m_pScene = nullptr;
    HFONT m_hFont = nullptr;
};

GLuint ListAt(const cText3D* node, int offset) { return orvListName(node->text() + offset); }

} // namespace

TEST_F(Text3D, BitmapTextHasAListPerCharacterAndOneForTheText)
{
    auto* node = static_cast<cText3D*>(snTextBMP(nullptr, "AB", m_hFont));
    EXPECT_EQ(node->type(), typeTextBMP3D);
    EXPECT_FALSE(IsList(ListAt(node, 0))) << "nothing is built at the set";
    Paint();
    EXPECT_TRUE(IsList(ListAt(node, 0)));
    EXPECT_TRUE(IsList(ListAt(node, 1)));
    EXPECT_TRUE(IsList(orvListName(node)));
    // The text starts at the projected origin, the centre, and runs right above the baseline.
    EXPECT_GT(LitPixels(100, 20, 140, 52), 20);
    EXPECT_EQ(LitPixels(0, 0, 95, 100), 0);

    smDelNode(node);
    EXPECT_FALSE(IsList(orvListName(node)));
}

TEST_F(Text3D, ChineseTextDrawsOneGlyphPerCharacter)
{
    auto* node = static_cast<cText3D*>(snTextBMP(nullptr, kChinese, m_hFont));
    EXPECT_EQ(node->characterStarts(), (std::vector<int>{0, 2}));
    Paint();
    EXPECT_TRUE(IsList(ListAt(node, 0)));
    EXPECT_FALSE(IsList(ListAt(node, 1))) << "no list for a trail byte";
    EXPECT_TRUE(IsList(ListAt(node, 2)));
    const int first = LitPixels(100, 20, 124, 52), second = LitPixels(124, 20, 150, 52);
    EXPECT_GT(first, 30);
    EXPECT_GT(second, 30);
}

TEST_F(Text3D, ANewTextReplacesTheListsOfTheOldOne)
{
    auto* node = static_cast<cText3D*>(snTextBMP(nullptr, "AB", m_hFont));
    Paint();
    const GLuint oldFirst = ListAt(node, 0), oldSecond = ListAt(node, 1);
    snTextBMP(node, "C", m_hFont);
    Paint();
    if (ListAt(node, 0) != oldFirst) {
        EXPECT_FALSE(IsList(oldFirst));
    }
    EXPECT_FALSE(IsList(oldSecond));
    EXPECT_TRUE(IsList(ListAt(node, 0)));

    // An empty text still has its own list, which only saves and restores state.
    snTextBMP(node, "", m_hFont);
    Paint();
    EXPECT_TRUE(IsList(orvListName(node)));
    EXPECT_TRUE(node->characterStarts().empty());
}

TEST_F(Text3D, OutlineTextIsScaledToTheWidthAndTheTallestGlyph)
{
    const Metrics ab = Measure(L"AB");
    ASSERT_GT(ab.advance, 0);
    ASSERT_GT(ab.tallest, 0);
    auto* node = static_cast<cTextEXT3D*>(
        snTextEXT(nullptr, "AB", m_hFont, float(2 * ab.advance), 0.1f, 0.0f, WGL_FONT_POLYGONS, 0.0f));
    Paint();
    EXPECT_NEAR(node->xScale(), 2.0f, 1e-4f);
    EXPECT_NEAR(node->yScale(), 2.0f, 1e-4f) << "without a height y follows x";
    EXPECT_TRUE(IsList(ListAt(node, 0)));
    EXPECT_TRUE(IsList(ListAt(node, 1)));

    snTextEXT(node, "AB", m_hFont, float(2 * ab.advance), 0.1f, float(3 * ab.tallest), WGL_FONT_POLYGONS, 0.0f);
    Paint();
    EXPECT_NEAR(node->xScale(), 2.0f, 1e-4f);
    EXPECT_NEAR(node->yScale(), 3.0f, 1e-4f);

    snTextEXT(node, "AB", m_hFont, 0.0f, 0.1f, 0.0f, WGL_FONT_LINES, 0.0f);
    Paint();
    EXPECT_EQ(node->xScale(), 1.0f);
    EXPECT_EQ(node->yScale(), 1.0f);
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Text3D, ChineseOutlineTextMeasuresItsOwnGlyphsAndShows)
{
    const Metrics chinese = Measure(L"\x4E2D\x6587");
    ASSERT_GT(chinese.advance, 0);
    auto* node = static_cast<cTextEXT3D*>(
        snTextEXT(nullptr, kChinese, m_hFont, float(2 * chinese.advance), 0.0f, 0.0f, WGL_FONT_POLYGONS, 0.0f));
    Paint();
    EXPECT_NEAR(node->xScale(), 2.0f, 1e-4f);
    EXPECT_TRUE(IsList(ListAt(node, 2)));
    EXPECT_GT(LitPixels(0, 0, 200, 100), 50);
    EXPECT_TRUE(m_trap.boxes().empty());
}

TEST_F(Text3D, AnUnreadableTextOrAWrongNodeEndsTheCall)
{
    EXPECT_EQ(m_trap.exitOf([&] { snTextBMP(nullptr, reinterpret_cast<const char*>(4), m_hFont); }), 1);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text, "Pointer to inaccessible memory: snTextBMP(text)");
    m_trap.clear();
    cNode* bitmapText = snTextBMP(nullptr, "x", m_hFont);
    EXPECT_EQ(m_trap.exitOf([&] { snTextEXT(bitmapText, "x", m_hFont, 0, 0, 0, 0, 0); }), 1);
    ASSERT_EQ(m_trap.boxes().size(), 1u);
    EXPECT_EQ(m_trap.boxes()[0].text.rfind("Wrong node type in snTextEXT\n", 0), 0u);
}
