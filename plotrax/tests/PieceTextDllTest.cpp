// Piece texts turned into strokes through Velmora.dll, as the program links it, with the
// fonts folder shipped beside it.
#include "PieceFixtures.h"
#include "Velmora.h"
#include "model/VelmoraStrokes.h"

using namespace piecefix;

namespace {

struct DllTexts : Sheet {
    DllTexts() { Load(Square(), 6); }

    PieceBuildResult Build()
    {
        CPieceGeometry geometry(*sheet, nSlot, work, options);
        geometry.m_textStrokes = VelmoraTextStrokes;
        geometry.m_readStrokeFont = [](std::vector<uint8_t>& bytes) {
            bytes.assign(31, 0); // an index without glyphs
            return true;
        };
        return geometry.BuildTexts();
    }
};

TEST_F(DllTexts, StrokesInsideTheOutlineAreTheLibrarysOwn)
{
    SetHeaderCounts(2);
    SetText(0, "");
    SetText(1, "CUT 2", 20000, 40000);
    ASSERT_EQ(Build(), pieceBuilt);

    // The library's strokes of the same text at the same anchor, unmoved and unscaled.
    static int32_t xs[kVelmoraMaxPlotPoints], ys[kVelmoraMaxPlotPoints];
    int nCount = 0;
    const int x = 20000, y = 40000;
    ASSERT_TRUE(kzr_TextPloterFormat(nCount, xs, ys, "CUT 2", "", "fonts", x, y, 0.4, 0.7, 0.3, 0.0, 1.0));
    ASSERT_GT(nCount, 20);
    std::vector<Pt> expected;
    for (int p = 0; p < nCount; ++p)
        expected.push_back(Pt{xs[p], ys[p], 0x41200000u + (uint32_t)(p % 2)});
    EXPECT_EQ(Slot(6, work.nCount), expected);
    EXPECT_EQ(Record().m_nOther, nCount);
    EXPECT_EQ(sheet->m_nStrokeCount, nCount);
}

TEST_F(DllTexts, TextAtTheRightSideIsShrunkToEndThere)
{
    SetHeaderCounts(1);
    SetText(0, "A:B:FRONT.M", 80000, 40000);
    options.bLabelPiece = true;
    ASSERT_EQ(Build(), pieceBuilt);
    const std::vector<Pt> strokes = Slot(6, work.nCount);
    ASSERT_GT(strokes.size(), 20u);
    int32_t nMaxX = 0;
    for (const Pt& p : strokes) {
        EXPECT_GE(p.x, 80000);
        nMaxX = std::max(nMaxX, p.x);
        EXPECT_EQ(p.flags & ~1u, 0x41100000u);
    }
    // FRONT is 5 characters, 32 mm from x 80 mm: shrunk to end at the side, at 100 mm.
    EXPECT_LE(nMaxX, 100000);
    EXPECT_GE(nMaxX, 98000);
}

TEST_F(DllTexts, DoubleByteTextInEitherBigFont)
{
    // Full-width A and B: the default big font, and Japanese.shx of the text language option,
    // which ships beside the library as well.
    for (int nLanguage : {0, 1}) {
        Load(Square(), 6);
        SetHeaderCounts(2);
        SetText(0, "");
        SetText(1, "\xA3\xC1\xA3\xC2", 20000, 40000);
        options.nTextLanguage = nLanguage;
        ASSERT_EQ(Build(), pieceBuilt);
        EXPECT_GT(work.nCount, 6 + 4) << nLanguage;
    }
}

TEST_F(DllTexts, DrawFntIsReadFromItsFile)
{
    SetHeaderCounts(2);
    SetText(0, "");
    SetText(1, "T", 20000, 40000);
    CPieceGeometry missing(*sheet, nSlot, work, options);
    missing.m_textStrokes = VelmoraTextStrokes;
    missing.m_readStrokeFont = StrokeFontFileReader(PLOTRAX_HERSHEY_DIR "\\nothing\\draw.fnt");
    EXPECT_EQ(missing.BuildTexts(), pieceFontMissing);
    EXPECT_EQ(work.nCount, 6);

    SetText(1, "T", 20000, 40000);
    CPieceGeometry there(*sheet, nSlot, work, options);
    there.m_textStrokes = VelmoraTextStrokes;
    there.m_readStrokeFont = StrokeFontFileReader(PLOTRAX_HERSHEY_DIR "\\draw.fnt");
    ASSERT_EQ(there.BuildTexts(), pieceBuilt);
    EXPECT_FALSE(sheet->m_strokeFont.empty());
    EXPECT_GT(work.nCount, 6);
}

} // namespace
