#include "model/SheetLayoutCore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A window of one pixel per millimetre over a 1000 x 1000 mm sheet, page 1.
struct FakeHost : CLayoutEditorHost {
    double dScale = 1.0;
    std::string strScale = "1";
    double dMarker = 0;
    int32_t nPage = 1;
    std::vector<int> placed, removed;
    std::string strStatus;
    int nInvalidated = 0, nAsked = 0;
    double dAskedScale = 1.0;
    CSheetLayoutCore* pSheet = nullptr;

    double EditorPrintScale() const override { return dScale; }
    bool EditorScaleIsOne() const override { return strScale == "1"; }
    double EditorMarkerSpaceMm() const override { return dMarker; }
    int32_t EditorCurrentPage() const override { return nPage; }
    int32_t EditorSheetLengthMm() const override { return 1000; }
    int32_t EditorSheetWidthMm() const override { return 1000; }
    SheetPoint EditorToSheet(SheetPoint w) const override { return SheetPoint{w.x * 1000, w.y * 1000}; }
    SheetPoint EditorToWindow(SheetPoint s) const override { return SheetPoint{s.x / 1000, s.y / 1000}; }
    void EditorCountPlaced(int n) override { placed.push_back(n); }
    void EditorCountRemoved(int n) override { removed.push_back(n); }
    void EditorShowStatus(const char* psz) override { strStatus = psz; }
    void EditorInvalidate() override { ++nInvalidated; }
    void EditorAskTextScale() override
    {
        ++nAsked;
        pSheet->m_dTextScale = dAskedScale;
    }
};

struct Editor : ::testing::Test {
    std::unique_ptr<CSheetLayoutCore> sheet{new CSheetLayoutCore};
    FakeHost host;

    Editor()
    {
        sheet->InitPieces();
        sheet->SetEditorHost(&host);
        host.pSheet = sheet.get();
    }
    ~Editor() override { sheet->FreeAllPieces(); }

    // A w x h micrometre rectangle at (x, y); closed, so its last edge comes back to the start.
    int AddRectangle(int32_t x, int32_t y, int32_t w, int32_t h, uint16_t wState = kPiecePutDown, int32_t nPage = 1)
    {
        const int i = sheet->m_nPieceCount++;
        sheet->AllocPieceArrays(i);
        std::memset(&sheet->m_header[i], 0, sizeof(PieceHeader));
        const int32_t px[] = {0, w, w, 0, 0}, py[] = {0, 0, h, h, 0};
        for (int k = 0; k < 5; ++k) {
            sheet->m_pPieceX[i][k] = px[k];
            sheet->m_pPieceY[i][k] = py[k];
            sheet->m_pPieceFlags[i][k] = PointFlags{k == 0 ? 0u : 1u};
        }
        PieceRecord& r = sheet->Piece(i);
        r.m_nOutline = 5;
        r.m_nOther = 0;
        r.m_nPosX = x;
        r.m_nPosY = y;
        r.m_nWidth = w;
        r.m_nHeight = h;
        r.m_nAngle = 0;
        r.m_nPage = nPage;
        r.m_wState = wState;
        std::snprintf(sheet->m_szPieceLabel[i], kLabelBytes, "piece %d", i);
        return i;
    }
    // One text of a piece: its anchor and a two-point stroke beside it.
    void AddText(int i, SheetPoint anchor)
    {
        PieceRecord& r = sheet->Piece(i);
        const int t = sheet->m_header[i].TextCount();
        sheet->m_header[i].SetTextCount((int16_t)(t + 1));
        sheet->m_ptTextPos[i][t] = anchor;
        sheet->m_nTextAngle[i][t] = 0;
        const int k = r.m_nOutline + r.m_nOther;
        sheet->m_pPieceX[i][k] = anchor.x;
        sheet->m_pPieceY[i][k] = anchor.y;
        sheet->m_pPieceX[i][k + 1] = anchor.x + 1000;
        sheet->m_pPieceY[i][k + 1] = anchor.y;
        sheet->m_pPieceFlags[i][k] = PointFlags::TextStroke(t, PointFlags::kindMove);
        sheet->m_pPieceFlags[i][k + 1] = PointFlags::TextStroke(t, PointFlags::kindLine);
        r.m_nOther += 2;
    }
    PieceRecord& P(int i) { return sheet->Piece(i); }
    SheetPoint MinCorner(int i)
    {
        SheetPoint m{INT32_MAX, INT32_MAX};
        for (int k = 0; k < P(i).m_nOutline; ++k) {
            m.x = std::min(m.x, sheet->m_pPieceX[i][k]);
            m.y = std::min(m.y, sheet->m_pPieceY[i][k]);
        }
        return m;
    }
};

TEST_F(Editor, RotationFieldSteps)
{
    const int i = AddRectangle(100000, 100000, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    sheet->RotateCurrentPiece("-1");
    EXPECT_EQ(P(i).m_nAngle, 3590);
    P(i).m_nAngle = 0;
    sheet->RotateCurrentPiece("180");
    EXPECT_EQ(P(i).m_nAngle, 1800);
    sheet->RotateCurrentPiece("180");
    EXPECT_EQ(P(i).m_nAngle, 0);
}

TEST_F(Editor, TurnReframesAndKeepsThePlace)
{
    const int i = AddRectangle(100000, 200000, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    for (const char* angle : {"90", "45", "-1", "180"}) {
        sheet->RotateCurrentPiece(angle);
        EXPECT_EQ(MinCorner(i), (SheetPoint{0, 0})) << angle;
    }
    // A quarter turn about the centre: the 40 x 20 box becomes 20 x 40, its centre in place.
    const int j = AddRectangle(500000, 500000, 40000, 20000, kPiecePutDown);
    P(i).m_wState = kPiecePutDown;
    P(j).m_wState |= kPieceUnderMouse;
    sheet->RotateCurrentPiece("90");
    EXPECT_NEAR(P(j).m_nWidth, 20000, 2);
    EXPECT_NEAR(P(j).m_nHeight, 40000, 2);
    EXPECT_NEAR(P(j).m_nPosX + P(j).m_nWidth / 2, 520000, 2);
    EXPECT_NEAR(P(j).m_nPosY + P(j).m_nHeight / 2, 510000, 2);
}

TEST_F(Editor, RotationKeysMatchOnlyExactFirstPressFlags)
{
    const int i = AddRectangle(0, 0, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    struct Case {
        uint32_t nKey, nFlags;
        int32_t nAngle;
    } cases[] = {
        {'R', 0x13, 1800},        {0x6A, 0x37, 1800}, {'S', 0x1F, 900},  {0x65, 0x4C, 900},
        {'V', 0x2F, 450},         {0x6F, 0x135, 450}, {'R', 0x4013, 0},  {'R', 0, 0},
        {'T', 0x14, 3590},        {0x6D, 0x4A, 3590}, {'Y', 0x15, 10},   {0x6B, 0x4E, 10},
        {'Q', 0x10, 0},
    };
    for (const Case& c : cases) {
        P(i).m_nAngle = 0;
        sheet->KeyDown(c.nKey, c.nFlags);
        EXPECT_EQ(P(i).m_nAngle, c.nAngle) << std::hex << c.nKey << " " << c.nFlags;
    }
}

TEST_F(Editor, ArrowsPushOnlyAtScaleOne)
{
    const int i = AddRectangle(300000, 300000, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    host.strScale = "2";
    host.dScale = 2;
    sheet->KeyDown(0x25, 0x14B);
    EXPECT_EQ(P(i).m_nPosX, 300000);
    host.strScale = "1.0";
    host.dScale = 1;
    sheet->KeyDown(0x25, 0x14B);
    EXPECT_EQ(P(i).m_nPosX, 300000);
    host.strScale = "1";
    sheet->KeyDown(0x25, 0x14B);
    EXPECT_EQ(P(i).m_nPosX, 0);
    P(i).m_wState |= kPieceUnderMouse;
    sheet->KeyDown(0x26, 0x148);
    EXPECT_EQ(P(i).m_nPosY + P(i).m_nHeight, 1000000);
    P(i).m_wState |= kPieceUnderMouse;
    sheet->PushRight();
    EXPECT_EQ(P(i).m_nPosX + P(i).m_nWidth, 1000000);
    P(i).m_wState |= kPieceUnderMouse;
    sheet->PushDown();
    EXPECT_EQ(P(i).m_nPosY, 0);
    EXPECT_EQ(P(i).m_wState, kPiecePutDown);
}

TEST_F(Editor, PushStopsAtTheNeighbourWithTheMarkerSpace)
{
    struct Case {
        const char* name;
        void (CSheetLayoutCore::*push)();
        SheetPoint obstacle;
        double dMarker;
        int32_t nExpected; // the moved coordinate of the piece at (400000, 400000)
        bool bY;
    } cases[] = {
        {"left", &CSheetLayoutCore::PushLeft, {100000, 390000}, 0, 150000, false},
        {"left marker 5", &CSheetLayoutCore::PushLeft, {100000, 390000}, 5, 155000, false},
        {"right marker 5", &CSheetLayoutCore::PushRight, {700000, 390000}, 5, 655000, false},
        {"down marker 5", &CSheetLayoutCore::PushDown, {390000, 100000}, 5, 155000, true},
        {"up", &CSheetLayoutCore::PushUp, {390000, 700000}, 0, 700000 - 40000, true},
    };
    for (const Case& c : cases) {
        sheet->FreeAllPieces();
        sheet->InitPieces();
        const int i = AddRectangle(400000, 400000, 40000, 40000, kPiecePutDown | kPieceUnderMouse);
        AddRectangle(c.obstacle.x, c.obstacle.y, 50000, 50000);
        host.dMarker = c.dMarker;
        (sheet.get()->*c.push)();
        const int32_t nGot = c.bY ? P(i).m_nPosY : P(i).m_nPosX;
        EXPECT_EQ(nGot, c.nExpected) << c.name;
    }
}

TEST_F(Editor, CrossingOutlinesAreNoObstacle)
{
    const int i = AddRectangle(400000, 400000, 40000, 40000, kPiecePutDown | kPieceUnderMouse);
    const int j = AddRectangle(380000, 410000, 40000, 10000);
    EXPECT_TRUE(sheet->PiecesTouch(i, j));
    EXPECT_FALSE(sheet->PiecesTouch(i, i));
    sheet->PushLeft();
    EXPECT_EQ(P(i).m_nPosX, 0);
    // Pieces on other pages, or not put down, are not in the way either.
    P(i).m_nPosX = 400000;
    P(i).m_wState |= kPieceUnderMouse;
    P(j).m_nPosX = 100000;
    P(j).m_nPage = 2;
    sheet->PushLeft();
    EXPECT_EQ(P(i).m_nPosX, 0);
}

TEST_F(Editor, FreshPiecePlacedByClickOrByPushOnTheCurrentPage)
{
    const int i = AddRectangle(0, 0, 40000, 20000, kPieceFollowsMouse, 0);
    sheet->m_nNewPiece = 1;
    host.nPage = 3;
    sheet->MouseMove(SheetPoint{200, 300});
    EXPECT_EQ(P(i).m_nPosX, 200000);
    EXPECT_EQ(host.strStatus, "piece 0");
    sheet->MouseDown(SheetPoint{250, 300});
    EXPECT_EQ(P(i).m_nPosX, 250000);
    EXPECT_EQ(P(i).m_wState, kPiecePutDown);
    EXPECT_EQ(P(i).m_nPage, 3);
    EXPECT_EQ(sheet->m_nNewPiece, 0);
    EXPECT_EQ(host.placed, std::vector<int>{i});

    const int j = AddRectangle(0, 0, 40000, 20000, kPieceFollowsMouse, 0);
    sheet->m_nNewPiece = 1;
    sheet->PushLeft();
    EXPECT_EQ(P(j).m_nPage, 3);
    EXPECT_EQ(P(j).m_wState, kPiecePutDown);
}

TEST_F(Editor, RightClickDropsANewPieceAndPutsAPickedOneBack)
{
    const int i = AddRectangle(0, 0, 40000, 20000, kPieceFollowsMouse, 0);
    sheet->m_nNewPiece = 1;
    sheet->MouseMove(SheetPoint{200, 300});
    sheet->RightButtonDown(SheetPoint{200, 300});
    EXPECT_EQ(P(i).m_wState, 0);
    EXPECT_EQ(P(i).m_nPosX, 0);
    EXPECT_EQ(sheet->m_nNewPiece, 0);

    const int j = AddRectangle(100000, 100000, 40000, 20000);
    sheet->MouseDown(SheetPoint{110, 110}); // picks it up
    ASSERT_EQ(sheet->m_nNewPiece, 1);
    EXPECT_EQ(P(j).m_wState, kPiecePutDown | kPieceFollowsMouse);
    sheet->MouseMove(SheetPoint{310, 410});
    EXPECT_EQ(P(j).m_nPosX, 300000);
    EXPECT_EQ(P(j).m_nPosY, 400000);
    sheet->RightButtonDown(SheetPoint{310, 410});
    EXPECT_EQ(P(j).m_nPosX, 100000);
    EXPECT_EQ(P(j).m_nPosY, 100000);
    EXPECT_EQ(P(j).m_wState, kPiecePutDown);

    // Picked up again and put down elsewhere: moved by the mouse's way, no new count.
    sheet->MouseDown(SheetPoint{110, 110});
    sheet->MouseDown(SheetPoint{160, 130});
    EXPECT_EQ(P(j).m_nPosX, 150000);
    EXPECT_EQ(P(j).m_nPosY, 120000);
    EXPECT_TRUE(host.placed.empty());
}

TEST_F(Editor, HoverFindsThePieceUnderTheOutlineOnly)
{
    // A right triangle: its box holds (135, 115) but the outline does not.
    const int i = AddRectangle(100000, 100000, 40000, 40000);
    sheet->m_pPieceX[i][2] = 0;
    sheet->m_pPieceY[i][2] = 40000;
    P(i).m_nOutline = 4;
    sheet->m_pPieceX[i][3] = 0;
    sheet->m_pPieceY[i][3] = 0;
    sheet->MouseMove(SheetPoint{105, 110});
    EXPECT_EQ(sheet->m_nCurPiece, i);
    EXPECT_TRUE(P(i).m_wState & kPieceUnderMouse);
    sheet->MouseMove(SheetPoint{135, 135});
    EXPECT_EQ(sheet->m_nCurPiece, -1);
    EXPECT_EQ(host.strStatus, "Ready");
    EXPECT_FALSE(P(i).m_wState & kPieceUnderMouse);
}

TEST_F(Editor, DeleteTakesOnePlacedPieceOff)
{
    const int i = AddRectangle(0, 0, 40000, 20000, kPieceFollowsMouse, 0);
    sheet->m_nNewPiece = 1;
    sheet->KeyDown(0x2E, 0x153);
    EXPECT_TRUE(host.removed.empty());
    EXPECT_EQ(P(i).m_wState, kPieceFollowsMouse);

    const int j = AddRectangle(100000, 100000, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    const int k = AddRectangle(300000, 100000, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    sheet->KeyDown(0x2E, 0x153);
    EXPECT_EQ(host.removed, std::vector<int>{j});
    EXPECT_EQ(P(j).m_wState, 0);
    EXPECT_EQ(P(j).m_nPosX, 0);
    EXPECT_EQ(P(k).m_wState, kPiecePutDown | kPieceUnderMouse);
}

TEST_F(Editor, TextModeDragTurnAndScale)
{
    const int i = AddRectangle(100000, 100000, 40000, 40000);
    AddText(i, SheetPoint{5000, 5000});
    AddText(i, SheetPoint{30000, 30000});
    const int nStroke = P(i).m_nOutline + 2; // text 1's first stroke point

    // Tab without the text mode: no dialog, the factor back to 1.
    sheet->m_dTextScale = 3;
    sheet->KeyDown(0x09, 0x0F);
    EXPECT_EQ(host.nAsked, 0);
    EXPECT_EQ(sheet->m_dTextScale, 3); // untouched without the text mode

    sheet->MouseMove(SheetPoint{131, 131});
    sheet->EnterTextMode();
    ASSERT_TRUE(sheet->TextModeActive());
    EXPECT_EQ(sheet->m_nSelText, 1);

    // Click, move, click: the text follows by the mouse's way; button up ends the drag.
    sheet->MouseDown(SheetPoint{131, 131});
    sheet->MouseMove(SheetPoint{133, 131});
    EXPECT_EQ(sheet->m_ptTextPos[i][1], (SheetPoint{32000, 30000}));
    EXPECT_EQ(sheet->m_pPieceX[i][nStroke], 32000);
    EXPECT_EQ(sheet->m_pPieceX[i][nStroke - 2], 5000); // text 0 stays
    sheet->MouseDown(SheetPoint{133, 131});
    EXPECT_EQ(sheet->m_nTextDragPhase, 2);
    sheet->MouseUp(SheetPoint{133, 131});
    EXPECT_EQ(sheet->m_nTextDragPhase, 0);

    // A turn of the selected text about its anchor; the outline stays.
    sheet->RotateCurrentPiece("90");
    EXPECT_EQ(sheet->m_nTextAngle[i][1], 900);
    EXPECT_EQ(sheet->m_pPieceX[i][nStroke + 1], 32000);
    const int32_t nTurnedY = sheet->m_pPieceY[i][nStroke + 1];
    EXPECT_EQ(std::abs(nTurnedY - 30000), 1000);
    EXPECT_EQ(P(i).m_nAngle, 0);

    // Tab: the stroke scaled about the anchor, then the factor back to 1.
    host.dAskedScale = 2;
    sheet->KeyDown(0x09, 0x0F);
    EXPECT_EQ(host.nAsked, 1);
    EXPECT_EQ(sheet->m_pPieceY[i][nStroke + 1], 30000 + 2 * (nTurnedY - 30000));
    EXPECT_EQ(sheet->m_ptTextPos[i][1], (SheetPoint{32000, 30000}));
    EXPECT_EQ(sheet->m_dTextScale, 1.0);

    // Right click leaves the text mode.
    sheet->RightButtonDown(SheetPoint{133, 131});
    EXPECT_EQ(sheet->m_bTextMode, 0);
    EXPECT_EQ(sheet->m_nSelText, -1);
}

TEST_F(Editor, HugeMovesSaturate)
{
    const int i = AddRectangle(INT32_MAX - 10, 0, 40000, 20000, kPiecePutDown | kPieceUnderMouse);
    sheet->m_pPieceX[i][1] = INT32_MAX;
    sheet->m_pPieceX[i][2] = INT32_MAX;
    sheet->RotateCurrentPiece("180");
    EXPECT_GE(P(i).m_nPosX, 0);
    EXPECT_GE(P(i).m_nWidth, 0);
}

} // namespace
