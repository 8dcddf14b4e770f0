#include "DisplayCheck.h"

#include "testing/fwtesting.h"

#include <gtest/gtest.h>

namespace {

struct DisplayCase {
    int bits, width, height;
    bool asks;
};

const DisplayCase kDisplays[] = {
    {16, 1024, 768, true}, {24, 800, 600, true}, {24, 1023, 768, true}, {24, 1024, 767, true}, {8, 1280, 1024, true},
    {24, 1024, 768, false}, {32, 1024, 768, false}, {32, 1600, 1200, false},
};

TEST(DisplayCheck, AsksBelow24BitsOr1024x768)
{
    for (const DisplayCase& d : kDisplays) {
        EXPECT_EQ(DisplayIsBelowStyleMode(d.bits, d.width, d.height), d.asks) << d.bits << " " << d.width;
        CMessageBoxScript boxes;
        boxes.Answer(IDNO);
        CheckDisplayMode(d.bits, d.width, d.height);
        ASSERT_EQ(boxes.Boxes().size(), d.asks ? 1u : 0u) << d.bits << " " << d.width;
    }
}

TEST(DisplayCheck, QuestionNamesTheScreenAndNoLeavesItAlone)
{
    CMessageBoxScript boxes;
    boxes.Answer(IDNO);
    CheckDisplayMode(16, 800, 600);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Now:Display colors is 16 bits,Pixel:800x600,\nAdvise to use the 24 bits colors,1024×768.");
    EXPECT_EQ(boxes.Boxes()[0].type, (UINT)(MB_YESNO | MB_ICONQUESTION));
}

TEST(DisplayCheck, TheTestScreenPassesWithoutAQuestion)
{
    CMessageBoxScript boxes;
    CheckDisplayMode();
    EXPECT_TRUE(boxes.Boxes().empty());
}

} // namespace
