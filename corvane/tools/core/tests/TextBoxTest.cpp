#include "TextBox.h"

#include <gtest/gtest.h>

namespace {

const TextBoxRect kBox = {100, 50, 200, 100};

struct HitCase {
    const char* name;
    int x, y;
    int nHit;
};

const HitCase kHitCases[] = {
    {"on the top-left grip", 100, 50, 0},
    {"4 pixels off the top-left grip", 96, 46, 0},
    {"5 pixels off the top-left grip, outside the box", 95, 45, kTextBoxNothing},
    {"the top middle grip", 150, 52, 1},
    {"the top-right grip", 203, 47, 2},
    {"the right middle grip", 200, 75, 3},
    {"the bottom-right grip", 204, 104, 4},
    {"the bottom middle grip", 146, 100, 5},
    {"the bottom-left grip", 100, 100, 6},
    {"the left middle grip", 98, 75, 7},
    {"the band left of the box", 97, 60, kTextBoxMove},
    {"the band above the box", 120, 46, kTextBoxMove},
    {"the band right of the box", 204, 60, kTextBoxMove},
    {"the band below the box", 170, 104, kTextBoxMove},
    {"the margin inside the left edge", 102, 62, kTextBoxMove},
    {"beyond the right band", 205, 60, kTextBoxNothing},
    {"above the top band", 120, 45, kTextBoxNothing},
    {"inside, away from the left edge, is the box itself", 150, 75, kTextBoxMove},
};

TEST(TextBox, APressFindsTheGripsFirstThenTheBorderZone)
{
    for (const HitCase& c : kHitCases)
        EXPECT_EQ(TextBoxHit(kBox, c.x, c.y), c.nHit) << c.name;
}

TEST(TextBox, GripPointsRoundTheMiddleHalfAwayFromZero)
{
    const TextBoxRect box = {0, 0, 5, 3};
    int x, y;
    TextGripPoint(box, 1, x, y);
    EXPECT_EQ(x, 3); // 2.5
    EXPECT_EQ(y, 0);
    TextGripPoint(box, 7, x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 2); // 1.5
    const TextBoxRect negative = {-5, -3, 0, 0};
    TextGripPoint(negative, 3, x, y);
    EXPECT_EQ(y, -2); // -1.5
}

struct DragCase {
    int nGrip;
    int x, y;
    TextBoxRect result;
};

const DragCase kDragCases[] = {
    {0, 120, 60, {120, 60, 200, 100}}, {1, 0, 40, {100, 40, 200, 100}}, {2, 230, 40, {100, 40, 230, 100}},
    {3, 250, 0, {100, 50, 250, 100}},  {4, 210, 120, {100, 50, 210, 120}}, {5, 0, 130, {100, 50, 200, 130}},
    {6, 90, 110, {90, 50, 200, 110}},  {7, 80, 0, {80, 50, 200, 100}},
    // Past the opposite edge: not normalised.
    {0, 250, 120, {250, 120, 200, 100}},
};

TEST(TextBox, AGripDragChangesItsEdgesOnly)
{
    for (const DragCase& c : kDragCases) {
        TextBoxRect r = TextBoxDragged(kBox, c.nGrip, c.x, c.y, 0, 0);
        EXPECT_EQ(r.left, c.result.left) << c.nGrip;
        EXPECT_EQ(r.top, c.result.top) << c.nGrip;
        EXPECT_EQ(r.right, c.result.right) << c.nGrip;
        EXPECT_EQ(r.bottom, c.result.bottom) << c.nGrip;
    }
}

TEST(TextBox, TheBorderZoneMovesTheBoxByTheMouseMovementKeepingItsSize)
{
    TextBoxRect r = TextBoxDragged(kBox, kTextBoxMove, 130, 40, 100, 60);
    EXPECT_EQ(r.left, 130);
    EXPECT_EQ(r.top, 30);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(r.bottom - r.top, 50);
}

TEST(TextBox, AtAZoomTheBoxAndTheFontGoToPicturePixels)
{
    TextBoxRect r = TextBoxToImage({100, 50, 201, 101}, 2.0);
    EXPECT_EQ(r.left, 50);
    EXPECT_EQ(r.top, 25);
    EXPECT_EQ(r.right, 101); // 100.5
    EXPECT_EQ(r.bottom, 51);
    EXPECT_EQ(TextHeightToImage(-14, 2.0), -7);
    EXPECT_EQ(TextHeightToImage(-14, 0.5), -28);
    EXPECT_EQ(TextHeightToImage(-1, 4.0), -1); // never the default size
    EXPECT_EQ(TextHeightToImage(-14, 1.0), -14);
    TextBoxRect same = TextBoxToImage(kBox, 1.0);
    EXPECT_EQ(same.right, 200);
}

} // namespace
