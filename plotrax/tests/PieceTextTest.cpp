// The label and texts of a piece load: kept for printing, or turned into strokes that stay
// inside the outline, by a stand-in conversion of known boxes and by the shape-font
// library's core with the Hershey fonts.
#include "PieceFixtures.h"
#include "ShxFont.h"
#include "ShxPlotterText.h"
#include "ShxTextState.h"

#include <fstream>
#include <iterator>

using namespace piecefix;

namespace {

// A stroke font index with no glyphs is enough for the load's check.
std::vector<uint8_t> EmptyStrokeFont()
{
    std::vector<uint8_t> f(31, 0);
    return f;
}

struct Texts : Sheet {
    std::vector<TextStrokeRequest> requests;
    std::vector<std::string> requestTexts;
    int32_t nBoxWidth = 40000, nBoxHeight = 7000;
    int nFontReads = 0;
    bool bFontThere = true;

    Texts()
    {
        Load(Square(), 6);
        options.bKeepAllTexts = true;
    }

    // Strokes of a box from the anchor: its lower edge, right side and upper edge.
    void Convert(const TextStrokeRequest& r, int& nCount, int32_t* xs, int32_t* ys)
    {
        requests.push_back(r);
        requestTexts.push_back(r.pszText);
        const int32_t x0 = r.x, y0 = r.y, x1 = r.x + nBoxWidth, y1 = r.y + nBoxHeight;
        const int32_t pts[][2] = {{x0, y0}, {x1, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x1, y1}};
        for (int k = 0; k < 6; ++k) {
            xs[k] = pts[k][0];
            ys[k] = pts[k][1];
        }
        nCount = 6;
    }

    PieceBuildResult Build()
    {
        CPieceGeometry geometry(*sheet, nSlot, work, options);
        geometry.m_textStrokes = [this](const TextStrokeRequest& r, int& n, int32_t* xs, int32_t* ys) {
            Convert(r, n, xs, ys);
        };
        geometry.m_readStrokeFont = [this](std::vector<uint8_t>& bytes) {
            ++nFontReads;
            bytes = EmptyStrokeFont();
            return bFontThere;
        };
        return geometry.BuildTexts();
    }
    std::vector<Pt> Strokes() { return Slot(6, work.nCount); }
};

// ---- labels

TEST_F(Texts, LabelFromTheFourParts)
{
    struct Case {
        const char* text;
        bool bStyle, bPattern, bPiece, bSize;
        int nSizes;
        const char* label;
    } cases[] = {
        {"STYLE1:BODICE:FRONT.M", true, false, true, true, 1, "STYLE1FRONT.M"},
        {"STYLE1:BODICE:FRONT.M", true, true, true, true, 1, "STYLE1BODICEFRONT.M"},
        {"STYLE1:BODICE:FRONT.M", false, true, false, false, 1, "BODICE"},
        {"FRONT.M", false, false, true, false, 1, "FRONT"},
        {"FRONT.M", true, true, false, true, 1, ".M"},
        {"STYLE1:FRONT", true, true, true, true, 1, "STYLE1.FRONT"},
        {"STYLE1:BODICE:FRONT.M", false, false, false, false, 1, ""},
        {"STYLE1:BODICE:FRONT.M", false, false, true, true, 0, "FRONT"},
    };
    options.bPrintMode = true;
    for (const Case& c : cases) {
        SetHeaderCounts(1);
        SetText(0, c.text);
        options.bLabelStyle = c.bStyle;
        options.bLabelPattern = c.bPattern;
        options.bLabelPiece = c.bPiece;
        options.bLabelSize = c.bSize;
        options.nSelectedSizes = c.nSizes;
        ASSERT_EQ(Build(), pieceBuilt);
        EXPECT_STREQ(sheet->m_szPieceLabel[nSlot], c.label) << c.text;
        EXPECT_STREQ(sheet->m_szTexts[nSlot][0], c.label) << c.text;
    }
}

TEST_F(Texts, SeveralSizesTakeTheNestsSizesLabelOnce)
{
    options.bPrintMode = true;
    options.bLabelPiece = options.bLabelSize = true;
    options.nSelectedSizes = 3;
    sheet->m_strSizesLabel = "S+M+L";
    SetHeaderCounts(1);
    SetText(0, "STYLE1:BODICE:FRONT.M");
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_STREQ(sheet->m_szPieceLabel[nSlot], "FRONT.S+M+L");
    EXPECT_TRUE(sheet->m_strSizesLabel.empty());
}

TEST_F(Texts, Assis0KeepsTextZeroOnly)
{
    options.bPrintMode = true;
    options.bKeepAllTexts = false;
    options.bLabelPiece = true;
    SetHeaderCounts(5);
    const char* texts[] = {"A:B:FRONT.M", "two", "three", "four", "five"};
    for (int k = 0; k < 5; ++k)
        SetText(k, texts[k]);
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_EQ(sheet->m_header[nSlot].TextCount(), 1);
    EXPECT_STREQ(sheet->m_szTexts[nSlot][0], "FRONT");
    EXPECT_STREQ(sheet->m_szTexts[nSlot][1], "two"); // not processed

    // A file without texts: text 0 is empty, not the text an earlier piece left.
    SetHeaderCounts(0);
    SetText(0, "EARLIER:PIECE:BACK.L");
    options.bPrintMode = false;
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_EQ(sheet->m_header[nSlot].TextCount(), 1);
    EXPECT_STREQ(sheet->m_szPieceLabel[nSlot], "");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(work.nCount, 6);
}

TEST_F(Texts, LongLabelsAndTextsAreCutOnACharacterBoundary)
{
    std::string chars;
    for (int k = 0; k < 40; ++k)
        chars += "\xB0\xA1";
    // "P." and 80 bytes of sizes: 79 bytes would end on a lead byte, 78 are kept.
    options.bPrintMode = true;
    options.bLabelPiece = options.bLabelSize = true;
    options.nSelectedSizes = 2;
    sheet->m_strSizesLabel = chars;
    // Text 1 fills its 80 bytes without an end; its last character is its 79th and 80th byte.
    const std::string text1 = "A:B:P." + std::string(36, 'X') + chars.substr(0, 38);
    ASSERT_EQ(text1.size(), 80u);
    SetHeaderCounts(2);
    SetText(0, "A:B:P.M");
    SetText(1, text1.c_str());
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_EQ(std::string(sheet->m_szPieceLabel[nSlot]), "P." + chars.substr(0, 76));
    EXPECT_EQ(std::string(sheet->m_szTexts[nSlot][0]), "P." + chars.substr(0, 76));
    EXPECT_EQ(std::string(sheet->m_szTexts[nSlot][1]), text1.substr(0, 78));

    char sz[8];
    CopyGbkText(sz, "ab\xB0\xA1\xB0\xA1", 5);
    EXPECT_STREQ(sz, "ab\xB0\xA1");
    CopyGbkText(sz, "abcdefgh", 7);
    EXPECT_STREQ(sz, "abcdefg");
    // A lead byte at the very end (a damaged text) is kept as a byte.
    CopyGbkText(sz, "ab\xB0", 7);
    EXPECT_STREQ(sz, "ab\xB0");
}

// ---- strokes

TEST_F(Texts, PrintModeKeepsTheTextsAndMakesNoStrokes)
{
    options.bPrintMode = true;
    SetHeaderCounts(2);
    SetText(0, "A:B:FRONT.M");
    SetText(1, "CUT 2");
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_STREQ(sheet->m_szTexts[nSlot][1], "CUT 2");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(nFontReads, 0);
    EXPECT_EQ(work.nCount, 6);
}

TEST_F(Texts, PlotModeAsksForTheTextsStrokes)
{
    SetHeaderCounts(2);
    SetText(0, "A:B:FRONT.M", 1000, 2000);
    SetText(1, "CUT 2", 3000, 4000);
    const double angles[] = {0, 90.5};
    options.nTextLanguage = 1;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    geometry.m_pTextAngles = angles;
    geometry.m_textStrokes = [this](const TextStrokeRequest& r, int& n, int32_t* xs, int32_t* ys) {
        Convert(r, n, xs, ys);
    };
    geometry.m_readStrokeFont = [this](std::vector<uint8_t>& bytes) {
        ++nFontReads;
        bytes = EmptyStrokeFont();
        return true;
    };
    ASSERT_EQ(geometry.BuildTexts(), pieceBuilt);
    ASSERT_EQ(requests.size(), 1u); // the label is empty without a label option
    EXPECT_EQ(requestTexts[0], "CUT 2");
    const TextStrokeRequest& r = requests[0];
    EXPECT_STREQ(r.pszBigFont, "Japanese.shx");
    EXPECT_STREQ(r.pszFontsFolder, "fonts");
    EXPECT_EQ(r.x, 3000);
    EXPECT_EQ(r.y, 4000);
    EXPECT_DOUBLE_EQ(r.dWidth, 0.4);
    EXPECT_DOUBLE_EQ(r.dHeight, 0.7);
    EXPECT_DOUBLE_EQ(r.dSpacing, 0.3);
    EXPECT_DOUBLE_EQ(r.dAngle, 90.5);
    EXPECT_DOUBLE_EQ(r.dFactor, 1.0);
    EXPECT_STREQ(sheet->m_szTexts[nSlot][0], "");
    EXPECT_STREQ(sheet->m_szTexts[nSlot][1], "");
    EXPECT_EQ(nFontReads, 1); // read once, kept for the next texts and loads

    // Files without angles give 0, and text language 0 no big font.
    options.nTextLanguage = 0;
    SetText(1, "CUT 2", 3000, 4000);
    requests.clear();
    ASSERT_EQ(Build(), pieceBuilt);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_STREQ(requests[0].pszBigFont, "");
    EXPECT_DOUBLE_EQ(requests[0].dAngle, 0.0);
    EXPECT_EQ(nFontReads, 1);
}

TEST_F(Texts, BoxCrossingTheOutlineShrinksToTheCrossingButNotBelowHalf)
{
    struct Case {
        int32_t x;
        double dFactor;
    } cases[] = {{10000, 1.0}, {70000, 0.75}, {90000, 0.5}};
    for (const Case& c : cases) {
        Load(Square(), 6);
        SetHeaderCounts(2);
        SetText(0, "");
        SetText(1, "T", c.x, 10000);
        ASSERT_EQ(Build(), pieceBuilt);
        const int32_t w = (int32_t)(40000 * c.dFactor), h = (int32_t)(7000 * c.dFactor);
        EXPECT_EQ(Strokes(), (std::vector<Pt>{{c.x, 10000, 0x41200000}, {c.x + w, 10000, 0x41200001},
                                              {c.x + w, 10000, 0x41200000}, {c.x + w, 10000 + h, 0x41200001},
                                              {c.x, 10000 + h, 0x41200000}, {c.x + w, 10000 + h, 0x41200001}}))
            << c.x;
        EXPECT_EQ(Record().m_nOther, 6) << c.x;
        // Written to the slot as well as to the working arrays.
        EXPECT_EQ(Slot(6, 12), Strokes());
    }
}

TEST_F(Texts, BoxOutsideTheOutlineMovesToTheMiddle)
{
    SetHeaderCounts(1);
    SetText(0, "A:B:X.M", -50000, 200000);
    options.bLabelPiece = true;
    ASSERT_EQ(Build(), pieceBuilt);
    const std::vector<Pt> strokes = Strokes();
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(strokes[0], (Pt{50000, 50000, 0x41100000}));
    EXPECT_EQ(strokes[5], (Pt{90000, 57000, 0x41100001}));
}

TEST_F(Texts, StrokesOnOneVerticalStayWhole)
{
    nBoxWidth = 0;
    SetHeaderCounts(2);
    SetText(0, "");
    SetText(1, "1", 99999, 10000);
    ASSERT_EQ(Build(), pieceBuilt);
    const std::vector<Pt> strokes = Strokes();
    ASSERT_EQ(strokes.size(), 6u);
    EXPECT_EQ(strokes[3], (Pt{99999, 17000, 0x41200001}));
}

TEST_F(Texts, FlagWordsCarryTheTextNumber)
{
    SetHeaderCounts(13);
    for (int k = 0; k < 13; ++k)
        SetText(k, "T", 10000, 10000);
    SetText(0, "");
    ASSERT_EQ(Build(), pieceBuilt);
    const std::vector<Pt> strokes = Strokes();
    ASSERT_EQ(strokes.size(), 12u * 6u);
    auto textFlags = [&](int k, int e) { return strokes[(size_t)(k - 1) * 6 + (size_t)e].flags; };
    EXPECT_EQ(textFlags(1, 0), 0x41200000u);
    EXPECT_EQ(textFlags(9, 1), 0x41A00001u);
    EXPECT_EQ(textFlags(10, 0), 0x41000000u); // text number 0
    EXPECT_EQ(textFlags(10, 1), 0x41000001u);
    EXPECT_EQ(textFlags(11, 0), 0x41B00000u);
    EXPECT_EQ(textFlags(12, 1), 0x41B00001u);
    EXPECT_EQ(Record().m_nOther, 72);
}

TEST_F(Texts, StrokesBeyondTheSlotAreLeftOutWholeSegments)
{
    std::vector<Pt> pts = Square();
    while (pts.size() < (size_t)kPiecePoints - 3)
        pts.push_back(Pt{10, 10, kMove});
    Load(pts, 6);
    SetHeaderCounts(2);
    SetText(0, "");
    SetText(1, "T", 10000, 10000);
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_EQ(work.nCount, kPiecePoints - 1); // one segment of the three
    EXPECT_EQ(Record().m_nOther, kPiecePoints - 1 - 6);
}

TEST_F(Texts, MissingStrokeFontFailsTheLoad)
{
    bFontThere = false;
    SetHeaderCounts(2);
    SetText(0, "");
    SetText(1, "T");
    EXPECT_EQ(Build(), pieceFontMissing);
    EXPECT_EQ(PieceBuildMessage(pieceFontMissing, "x", true), "Font File:draw.fnt Not Exist,Or  Memory Not Enough");
    EXPECT_EQ(PieceBuildMessage(pieceFontMissing, "x", false), "字体文件draw.fnt不存在,或内存不够");
    EXPECT_EQ(PieceBuildMessage(pieceBuilt, "x", false), "");
    // A damaged draw.fnt is no font either.
    Texts* self = this;
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    geometry.m_textStrokes = [self](const TextStrokeRequest& r, int& n, int32_t* xs, int32_t* ys) {
        self->Convert(r, n, xs, ys);
    };
    geometry.m_readStrokeFont = [](std::vector<uint8_t>& bytes) {
        bytes.assign(10, 0xFF);
        return true;
    };
    EXPECT_EQ(geometry.BuildTexts(), pieceFontMissing);
    EXPECT_TRUE(requests.empty());
}

TEST_F(Texts, EmptyTextAddsNoPoint)
{
    SetHeaderCounts(3);
    SetText(0, "");
    SetText(1, "");
    SetText(2, "");
    ASSERT_EQ(Build(), pieceBuilt);
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(work.nCount, 6);
    EXPECT_EQ(Record().m_nOther, 0);
}

// ---- through the shape-font library's core

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The plotter-text conversion as the library makes it, with the Hershey fonts from memory.
void CoreStrokes(const TextStrokeRequest& r, int& nCount, int32_t* xs, int32_t* ys)
{
    const std::string dir = PLOTRAX_HERSHEY_DIR;
    const _FontDispPurpoAdjParam block =
        ShxPlotterFormat(r.pszText, r.pszBigFont, r.pszFontsFolder, r.x, r.y, r.dWidth, r.dHeight, r.dSpacing,
                         r.dAngle, r.dFactor);
    CShxFont font;
    ASSERT_TRUE(font.LoadFromMemory((dir + "/English.shx").c_str(), ReadFile(dir + "/English.shx"), nullptr));
    ASSERT_TRUE(font.LoadFromMemory((dir + "/TavoFont.shx").c_str(), ReadFile(dir + "/TavoFont.shx"), nullptr));
    font.SetFormat(block);
    CShxGroup group;
    font.LayoutText(block, group);
    CSArray<Vertex> list(5);
    CSArray<Vertex>* pPrevious = g_pVertexList;
    g_pVertexList = &list;
    group.EmitPoints();
    g_pVertexList = pPrevious;
    nCount = ShxPlotterPairs(list, xs, ys, kStrokePoints);
}

TEST_F(Texts, LibraryStrokesOfATextLandInsideTheOutline)
{
    SetHeaderCounts(2);
    SetText(0, "");
    SetText(1, "CUT 2", 20000, 40000);
    CPieceGeometry geometry(*sheet, nSlot, work, options);
    geometry.m_textStrokes = CoreStrokes;
    geometry.m_readStrokeFont = [](std::vector<uint8_t>& bytes) {
        bytes = EmptyStrokeFont();
        return true;
    };
    ASSERT_EQ(geometry.BuildTexts(), pieceBuilt);
    const std::vector<Pt> strokes = Strokes();
    ASSERT_GT(strokes.size(), 20u);
    ASSERT_EQ(strokes.size() % 2, 0u);
    int32_t nMinX = 1 << 30, nMaxX = 0;
    for (size_t p = 0; p < strokes.size(); ++p) {
        EXPECT_EQ(strokes[p].flags, 0x41200000u + (uint32_t)(p % 2)) << p;
        nMinX = std::min(nMinX, strokes[p].x);
        nMaxX = std::max(nMaxX, strokes[p].x);
        EXPECT_GE(strokes[p].y, 40000 - 3000);
        EXPECT_LE(strokes[p].y, 40000 + 7000 + 3000);
    }
    // Five characters of 4 mm, 3 mm apart, from the anchor: about 32 mm, unscaled.
    EXPECT_GE(nMinX, 20000);
    EXPECT_NEAR(nMaxX - 20000, 32000, 4000);

    // The same text near the right side is shrunk to end at it.
    Load(Square(), 6);
    SetText(1, "CUT 2", 80000, 40000);
    CPieceGeometry shrunk(*sheet, nSlot, work, options);
    shrunk.m_textStrokes = CoreStrokes;
    ASSERT_EQ(shrunk.BuildTexts(), pieceBuilt);
    for (const Pt& p : Strokes())
        EXPECT_LE(p.x, 100000);
}

} // namespace
