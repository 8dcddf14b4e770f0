#include "PlotFixtures.h"
#include "model/PlotWriter.h"
#include "model/SheetLayoutCore.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace plotfix;

const int32_t kMm = 1000;

TEST(PlotUnits, MicrometresBecomePlotterUnitsTimesTheFactors)
{
    struct Case {
        int32_t x, y;
        double dX, dY;
        SheetPoint hpgl, dmpl;
    };
    const Case cases[] = {
        {10000, 20000, 1, 1, {400, 800}, {100, 200}},
        {1000000, 1000000, 1.01, 1, {40400, 40000}, {10100, 10000}},
        {1000000, 1000000, 1.002, 0.998, {40080, 39920}, {10020, 9980}},
        {-10, -30, 1, 1, {0, -1}, {0, 0}},
        {-30, 30, 1, 1, {-1, 1}, {0, 0}},
        {INT32_MAX, INT32_MIN, 1e6, 1e6, {INT32_MAX, INT32_MIN}, {INT32_MAX, INT32_MIN}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToPlotterUnits(c.x, c.y, c.dX, c.dY), c.hpgl) << c.x << "," << c.y << " at " << c.dX;
        EXPECT_EQ(ToDmplUnits(c.x, c.y, c.dX, c.dY), c.dmpl) << c.x << "," << c.y << " at " << c.dX;
    }
}

TEST(PlotUnits, CommandsAndLineTypes)
{
    std::string s;
    FormatPenUp(s, SheetPoint{400, -800});
    FormatPenDown(s, SheetPoint{0, INT32_MIN});
    FormatDmplUp(s, SheetPoint{100, 200});
    FormatDmplDown(s, SheetPoint{-1, 0});
    EXPECT_EQ(s, "PU400,-800;PD0,-2147483648;U100,200,D-1,0,");
    EXPECT_STREQ(LineTypeCommand(0), "LT;");
    EXPECT_STREQ(LineTypeCommand(1), "LT2,3,1;");
    EXPECT_STREQ(LineTypeCommand(2), "LT1,3,1;");
    for (int k = 3; k < 16; ++k)
        EXPECT_STREQ(LineTypeCommand(k), "") << k;
}

struct PlotWriter : ::testing::Test {
    std::unique_ptr<CSheetLayoutCore> sheet{new CSheetLayoutCore};
    std::vector<uint8_t> font = BigFont({{FullWidth('A'), {0, 0x40, 0}}});

    PlotWriter() { sheet->InitPieces(); }
    ~PlotWriter() override { sheet->FreeAllPieces(); }

    PlotSettings Settings(int nType, const char* pszTool = "cut") const
    {
        PlotSettings s;
        s.nType = nType;
        s.nPage = 1;
        s.strOutlineTool = pszTool;
        s.pStrokeFont = &font;
        return s;
    }
    std::string Plot(int nType, PlotResult expected = plotWritten, const char* pszTool = "cut")
    {
        CRecordedPlot out;
        EXPECT_EQ(sheet->WritePlot(out, Settings(nType, pszTool)), expected) << "type " << nType;
        return out.Bytes();
    }
    // A square of 10 mm at (10 mm, 20 mm): a move and three draws.
    void PutSquare(int nSlot = 0, const std::vector<Point>& inner = {})
    {
        PutPiece(*sheet, nSlot, 10 * kMm, 20 * kMm, 10 * kMm,
                 {{0, 0, MoveFlags(0)}, {10 * kMm, 0, DrawFlags(0)}, {10 * kMm, 10 * kMm, DrawFlags(0)}, {0, 0, DrawFlags(0)}},
                 inner);
    }
};

const char kSquare[] = "PU400,800;PD800,800;PD800,1200;PD400,800;";

TEST_F(PlotWriter, SimpleWriterFiles)
{
    PutSquare();
    struct Case {
        int nType;
        const char* pszTool;
        std::string expected;
    };
    const Case cases[] = {
        {0, "cut", std::string("IN;PA0,0;VS50;") + kSquare},
        {5, "cut", std::string("IN;PA0,0;VS50;SP1;SP1;SP4;") + kSquare + "PU0,0;"},
        {6, "draw", std::string("IN;PA0,0;VS50;SP1;SP1;SP1;") + kSquare + "PU0,0;"},
        {9, "other", std::string("IN;PA0,0;VS50;SP1;SP1;") + kSquare + "PU0,0;"},
        {10, "", std::string("IN;PA0,0;VS50;SP1;SP1;") + kSquare + "PU0,0;"},
        {11, "cut", std::string("IN;PA0,0;VS50;SP1;SP1;SP4;") + kSquare + "PU0,0;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plot(c.nType, plotWritten, c.pszTool), c.expected) << "type " << c.nType;
}

TEST_F(PlotWriter, SimpleWriterSelectsTheKnifeForInnerLines)
{
    PutPiece(*sheet, 0, 0, 0, 10 * kMm, {},
             {{0, 0, MoveFlags(0)},
              {1 * kMm, 0, DrawFlags(0)},
              {2 * kMm, 0, DrawFlags(3)},
              {3 * kMm, 0, DrawFlags(3)},
              {4 * kMm, 0, DrawFlags(1)},
              {5 * kMm, 0, MoveFlags(3)},
              {6 * kMm, 0, DrawFlags(3)}});
    EXPECT_EQ(Plot(0), "IN;PA0,0;VS50;"
                       "SP1;PU0,0;PD40,0;PD80,0;SP4;PU80,0;PD120,0;PD160,0;SP1;PU160,0;SP4;PU200,0;PD240,0;");
    // Inner lines come before the outline, the outline tool between them.
    PutSquare(1, Line(0, 0, 0, 1, 0));
    EXPECT_EQ(Plot(5), std::string("IN;PA0,0;VS50;"
                                   "SP1;SP1;SP1;PU0,0;PD40,0;PD80,0;SP4;PU80,0;PD120,0;PD160,0;SP1;PU160,0;SP4;PU200,0;"
                                   "PD240,0;SP4;"
                                   "SP1;SP1;SP1;PU400,800;PD440,800;SP4;") +
                           kSquare + "PU0,0;");
}

TEST_F(PlotWriter, OnlyPutDownPiecesOfThePageTakePart)
{
    PutSquare(0);
    PutPiece(*sheet, 1, 0, 0, 10 * kMm, Line(0, 1, 1, 2, 2), {}, 2);
    PutPiece(*sheet, 2, 0, 0, 10 * kMm, Line(0, 1, 1, 2, 2), {}, 1, kPiecePutDown | kPieceFollowsMouse);
    PutPiece(*sheet, 3, 0, 0, 10 * kMm, Line(0, 1, 1, 2, 2), {}, 1, kPieceUnderMouse);
    PutPiece(*sheet, 4, 0, 0, 10 * kMm, Line(0, 3, 3, 4, 4), {}, 1, kPiecePutDown | kPieceUnderMouse);
    EXPECT_EQ(Plot(0), std::string("IN;PA0,0;VS50;") + kSquare + "PU120,120;PD160,160;");
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;LT;PU400,800;PD800,800;PD800,1200;PD400,800;LT;PU120,120;PD160,160;PG;");
}

TEST_F(PlotWriter, ADrawAtAPiecesFirstPointIsAMove)
{
    PutPiece(*sheet, 0, 0, 0, 10 * kMm, {{1 * kMm, 0, DrawFlags(0)}, {2 * kMm, 0, DrawFlags(0)}});
    EXPECT_EQ(Plot(0), "IN;PA0,0;VS50;PU40,0;PD80,0;");
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;LT;PU40,0;PD80,0;PG;");
}

TEST_F(PlotWriter, BandedInitialisationAloneWithoutAPiece)
{
    struct Case {
        int nType;
        const char* init;
    };
    const Case cases[] = {{1, "IN;PA0,0;VS50;"}, {2, "IN;PA0,0;VS50;"},        {3, "IN;IP;SC0,10000,0,10000;PA0,0;VS50;"},
                          {4, "IN;IP;SC0,1,0,1;PA0,0;VS50;"}, {7, ";:ECMAH"}, {8, "IN;"}};
    for (const Case& c : cases)
        EXPECT_EQ(Plot(c.nType, plotNoPattern), c.init);
    // A piece of no width on the page is no pattern either.
    PutPiece(*sheet, 0, 0, 0, 0, Line(0, 0, 0, 1, 1));
    EXPECT_EQ(Plot(2, plotNoPattern), "IN;PA0,0;VS50;");
    EXPECT_EQ(Plot(0), "IN;PA0,0;VS50;PU0,0;PD40,40;") << "the simple writer has no such check";
}

TEST_F(PlotWriter, WithoutTheFontOnlyTheInitialisationIsWritten)
{
    PutSquare();
    font.clear();
    EXPECT_EQ(Plot(2, plotNoFont), "IN;PA0,0;VS50;");
    PlotSettings s = Settings(7);
    s.pStrokeFont = nullptr;
    CRecordedPlot out;
    EXPECT_EQ(sheet->WritePlot(out, s), plotNoFont);
    EXPECT_EQ(out.Bytes(), ";:ECMAH");
}

TEST_F(PlotWriter, TypesWithoutAWriterWriteNothing)
{
    PutSquare();
    for (int nType : {-1, 12, 13, INT_MIN, INT_MAX})
        EXPECT_EQ(Plot(nType, plotNoWriter), "") << nType;
}

TEST_F(PlotWriter, DmplForTheCarvingMachine)
{
    PutPiece(*sheet, 0, 10 * kMm, 20 * kMm, 10 * kMm, Line(0, 0, 0, 10, 0) + Line(2, 0, 1, 10, 1));
    EXPECT_EQ(Plot(7), ";:ECMAHLT;U100,200,D200,200,LT1,3,1;U100,210,D200,210,@;");
}

TEST_F(PlotWriter, ALineAcrossABandEdgeIsCutThere)
{
    PutPiece(*sheet, 0, 0, 0, 600 * kMm, Line(0, 400, 10, 600, 10));
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;"
                       "LT;PU16000,400;PD20000,400;"
                       "LT;PU20000,400;PD24000,400;PG;");
}

TEST_F(PlotWriter, APointOnTheEdgeBelongsToBothBands)
{
    PutPiece(*sheet, 0, 0, 0, 600 * kMm, Line(0, 400, 10, 500, 10));
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;"
                       "LT;PU16000,400;PD20000,400;"
                       "LT;PU20000,400;PD20000,400;PG;");
    // 500 mm used: two bands, the second one empty (the piece does not reach past its start).
    PutPiece(*sheet, 0, 0, 0, 500 * kMm, Line(0, 400, 10, 500, 10));
    EXPECT_EQ(Plot(8), "IN;LT;PU16000,400;PD20000,400;PG;PG;PG;");
}

TEST_F(PlotWriter, PagedPlotterStartsEveryBandAtZero)
{
    // 1.2 m: three bands, each ending with a page advance, the file with one more.
    PutPiece(*sheet, 0, 0, 0, 1200 * kMm, Line(0, 0, 0, 1200, 0) + Line(1, 1200, 5, 0, 5));
    EXPECT_EQ(Plot(8), "IN;"
                       "LT;PU0,0;PD20000,0;LT2,3,1;PU20000,200;PD0,200;PG;"
                       "LT;PU0,0;PD20000,0;LT2,3,1;PU20000,200;PD0,200;PG;"
                       "LT;PU0,0;PD8000,0;LT2,3,1;PU8000,200;PD0,200;PG;"
                       "PG;");
    // The other types keep absolute coordinates and end once.
    EXPECT_EQ(Plot(1), "IN;PA0,0;VS50;"
                       "LT;PU0,0;PD20000,0;LT2,3,1;PU20000,200;PD0,200;"
                       "LT;PU20000,0;PD40000,0;LT2,3,1;PU40000,200;PD20000,200;"
                       "LT;PU40000,0;PD48000,0;LT2,3,1;PU48000,200;PD40000,200;PG;");
}

TEST_F(PlotWriter, TypeOneChangesTheLineTypeInTheSameWrite)
{
    PutPiece(*sheet, 0, 0, 0, 30 * kMm,
             {{0, 20 * kMm, MoveFlags(0)}, {10 * kMm, 20 * kMm, DrawFlags(1)}, {20 * kMm, 20 * kMm, DrawFlags(1)},
              {25 * kMm, 20 * kMm, DrawFlags(3)}});
    CRecordedPlot out;
    ASSERT_EQ(sheet->WritePlot(out, Settings(1)), plotWritten);
    EXPECT_EQ(out.m_writes, (std::vector<std::string>{"IN;PA0,0;VS50;", "LT;PU0,800;", "PD400,800;LT2,3,1;PU400,800;",
                                                      "PD800,800;", "PD1000,800;PU1000,800;", "PG;"}));
    CRecordedPlot out2;
    ASSERT_EQ(sheet->WritePlot(out2, Settings(2)), plotWritten);
    EXPECT_EQ(out2.Bytes(), "IN;PA0,0;VS50;LT;PU0,800;PD400,800;PD800,800;PD1000,800;PG;") << "type 2 does not";
}

TEST_F(PlotWriter, LineTypesFollowTheClassOfTheMove)
{
    PutPiece(*sheet, 0, 0, 0, 10 * kMm,
             Line(0, 0, 0, 1, 0) + Line(1, 0, 1, 1, 1) + Line(2, 0, 2, 1, 2) + Line(3, 0, 3, 1, 3) + Line(4, 0, 4, 1, 4));
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;LT;PU0,0;PD40,0;LT2,3,1;PU0,40;PD40,40;LT1,3,1;PU0,80;PD40,80;"
                       "PU0,120;PD40,120;PU0,160;PD40,160;PG;");
}

TEST_F(PlotWriter, PlottedTextsAreStrokedAndTakenAwayAgain)
{
    PutPiece(*sheet, 0, 100 * kMm, 10 * kMm, 100 * kMm, Line(2, 0, 0, 10, 0));
    PutText(*sheet, 0, 0, "AA", 5 * kMm, 3 * kMm);
    PutText(*sheet, 0, 1, "", 0, 0);
    PutText(*sheet, 0, 2, "A", 0, -1 * kMm);
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;LT1,3,1;PU4000,400;PD4400,400;"
                       "LT;PU4200,520;PD4253,520;LT;PU4333,520;PD4386,520;"
                       "LT;PU4000,360;PD4053,360;PG;");
    EXPECT_EQ(sheet->Piece(0).m_nOther, 0);
    EXPECT_EQ(sheet->Piece(0).m_nOutline, 2);
    // Turned with the piece, by whole degrees.
    sheet->Piece(0).m_nAngle = 905;
    PutText(*sheet, 0, 2, "", 0, 0);
    EXPECT_EQ(Plot(2), "IN;PA0,0;VS50;LT1,3,1;PU4000,400;PD4400,400;"
                       "LT;PU4200,520;PD4200,573;LT;PU4200,653;PD4200,706;PG;");
    // The simple writers plot no texts.
    EXPECT_EQ(Plot(0), "IN;PA0,0;VS50;PU4000,400;PD4400,400;");
}

TEST_F(PlotWriter, TextsAreAppendedOnlyWhileThePieceHasRoom)
{
    for (int nPoints : {kPiecePoints - 2, kPiecePoints - 1}) {
        std::vector<Point> outline(nPoints, Point{0, 0, MoveFlags(5)});
        PutPiece(*sheet, 0, 0, 0, 10 * kMm, outline);
        PutText(*sheet, 0, 0, "AA", 0, 0);
        CRecordedPlot out;
        ASSERT_EQ(sheet->WritePlot(out, Settings(2)), plotWritten);
        int nDraws = 0;
        for (const std::string& w : out.m_writes)
            nDraws += w.compare(0, 2, "PD") == 0;
        EXPECT_EQ(nDraws, nPoints == kPiecePoints - 2 ? 1 : 0) << nPoints;
        EXPECT_EQ(sheet->Piece(0).m_nOther, 0);
    }
}

TEST_F(PlotWriter, AFullOutputStopsTheWriter)
{
    PutPiece(*sheet, 0, 0, 0, 1200 * kMm, Line(0, 0, 0, 1200, 0) + Line(0, 1, 1, 2, 2));
    PutText(*sheet, 0, 0, "A", 0, 0);
    for (int nType : {0, 2, 5, 7, 8}) {
        for (size_t nWrites = 0; nWrites < 5; ++nWrites) {
            CFullPlot out(nWrites);
            EXPECT_EQ(sheet->WritePlot(out, Settings(nType)), plotWriteFailed) << nType << " after " << nWrites;
            EXPECT_EQ(out.m_nRefused, 1u) << "nothing more is tried";
            EXPECT_EQ(sheet->Piece(0).m_nOther, 0);
        }
    }
}

TEST_F(PlotWriter, DamagedPiecesAreReadOnlyWithinTheirArrays)
{
    PutSquare(0);
    PutSquare(1);
    PutSquare(2);
    sheet->Piece(0).m_nOutline = -5;
    sheet->Piece(0).m_nOther = 1000000000;
    sheet->Piece(1).m_nOutline = INT32_MAX;
    sheet->Piece(1).m_nOther = INT32_MAX;
    sheet->FreePieceArrays(2);
    sheet->Piece(2).m_nPosX = INT32_MAX;
    sheet->Piece(2).m_nWidth = INT32_MAX;
    PutText(*sheet, 1, 0, "AAAA", 0, 0);
    int16_t nTexts = 30000;
    memcpy(sheet->m_header[0].m_bytes + 168, &nTexts, 2);
    for (int nType : {0, 2, 5, 8}) {
        CRecordedPlot out;
        const PlotResult r = sheet->WritePlot(out, Settings(nType));
        EXPECT_EQ(r, plotWritten) << nType;
    }
    EXPECT_EQ(sheet->Piece(1).m_nOther, INT32_MAX);
}

} // namespace
