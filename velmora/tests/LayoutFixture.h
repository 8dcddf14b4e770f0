// An engine with the layout fonts, and the process-wide layout state restored after each test.
#pragma once
#include "ShxFixtures.h"
#include "ShxFont.h"
#include "ShxTextState.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_current = g_fmtCurrent;
        m_reference = g_fmtReference;
        ASSERT_TRUE(m_font.LoadFromMemory("C:\\f\\big.shx", shxtest::Bytes(shxtest::LayoutBigFont()), nullptr));
        ASSERT_TRUE(m_font.LoadFromMemory("C:\\f\\base.shx", shxtest::Bytes(shxtest::LayoutBaseFont()), nullptr));
    }
    void TearDown() override
    {
        g_fmtCurrent = m_current;
        g_fmtReference = m_reference;
    }

    static _FontDispPurpoAdjParam Format(const char* text, double x1, double y1, double x2, double y2, double spacing,
                                         double factor, double angle)
    {
        _FontDispPurpoAdjParam f(0, 0);
        _FontDispPurpoAdjParam::AssignField(f.text, text);
        f.rect.first = Vertex(x1, y1, 0);
        f.rect.second = Vertex(x2, y2, 0);
        f.spacing = spacing;
        f.scaling.factor = factor;
        f.rotation.angle = angle;
        return f;
    }
    static std::string Point(const Vertex& v) { return shxtest::Num(v.x) + "," + shxtest::Num(v.y); }
    static std::string Corners(const _FontDispRect& r) { return Point(r.first) + " " + Point(r.second); }

    CShxFont m_font;

private:
    _FontDispPurpoAdjParam m_current{0, 0};
    _FontDispPurpoAdjParam m_reference{0, 0};
};
