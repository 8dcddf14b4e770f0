// Piece files in their four forms, damaged ones, and loads onto the sheet.
#include "PieceFileBuilder.h"
#include "model/PieceFile.h"
#include "model/PieceLoader.h"

#include <gtest/gtest.h>

#include <memory>

using namespace piecefile;

namespace {

const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

PieceFileStatus Read(const std::string& s, PieceFileContent& c, bool bPointsOnly = false)
{
    return ReadPieceFile(Bytes(s), s.size(), c, bPointsOnly);
}

TEST(PieceFileForms, EveryFormReadsTheSamePiece)
{
    struct Case {
        const char* magic;
        size_t pointsAt, textBytes;
        bool angles;
    } cases[] = {{"TAVO", 180, 96, false}, {"TV03", 182, 96, false}, {"TV04", 182, 104, true}, {"TV05", 182, 104, true}};
    for (const Case& c : cases) {
        PieceDraft draft = SquarePiece(c.magic, 7000, -3000);
        draft.texts.push_back({9000, 4000, "SECOND", 12.5});
        draft.rotation = 9000;
        const std::string file = MakePieceFile(draft);
        // The first x lies where the form puts the points.
        EXPECT_EQ((uint8_t)file[c.pointsAt], (uint8_t)(7000 & 0xFF)) << c.magic;
        EXPECT_EQ(PieceFilePointsOffset(PieceFileVersionOf(Bytes(file), file.size())), c.pointsAt) << c.magic;
        PieceFileContent content;
        ASSERT_EQ(Read(file, content), pieceFileRead) << c.magic;
        ASSERT_EQ(content.x.size(), 11u);
        EXPECT_EQ(content.header.ReferenceX(), 7000);
        EXPECT_EQ(content.header.Rotation(), 9000);
        EXPECT_EQ(content.x[2], 107000) << c.magic;
        EXPECT_EQ(content.y[3], 97000) << c.magic;
        EXPECT_EQ(content.flags[1], 0x10001u) << c.magic;
        EXPECT_EQ(content.flags[10], 0x7001u) << c.magic;
        ASSERT_EQ(content.texts.size(), 2u);
        EXPECT_STREQ(content.texts[1].szText, "SECOND") << c.magic;
        EXPECT_EQ(content.texts[1].x, 9000);
        EXPECT_EQ(content.texts[1].dAngle, c.angles ? 12.5 : 0.0) << c.magic;
        // Exactly the bytes of the form: one less is a short file.
        const std::string cut = file.substr(0, file.size() - 1);
        EXPECT_EQ(Read(cut, content), pieceFileDamaged) << c.magic;
        EXPECT_EQ(content.eDamage, damageShortFile);
        EXPECT_EQ(file.size(), c.pointsAt + 11 * (12 + (std::string(c.magic) == "TAVO" ? 240 : 540) +
                                                  (std::string(c.magic) == "TV05" ? 4 : 0)) + 2 * c.textBytes);
    }
}

TEST(PieceFileForms, NotchTableOnlyForKindsOneAndTwoAndCountsUpTo200)
{
    struct Case {
        int16_t kind;
        int notches;
        bool read;
    } cases[] = {{1, 2, true}, {2, 1, true}, {3, 2, false}, {0, 2, false}, {1, 0, false}, {1, 201, false}, {2, 200, true}};
    for (const Case& c : cases) {
        PieceDraft draft = SquarePiece("TV04");
        draft.notchKind = c.kind;
        for (int k = 0; k < 2 * c.notches; ++k)
            draft.notchPoints.push_back({k * 10, k * 20 + 1, 0});
        const std::string file = MakePieceFile(draft);
        PieceFileContent content;
        ASSERT_EQ(Read(file, content), pieceFileRead) << c.kind << "/" << c.notches;
        EXPECT_EQ(content.notches.size(), c.read ? 2u * c.notches : 0u) << c.kind << "/" << c.notches;
        if (c.read) {
            EXPECT_EQ(content.notches[1].x, 10);
            EXPECT_EQ(content.notches[1].y, 21);
            // The table is part of what must be there.
            EXPECT_EQ(Read(file.substr(0, file.size() - 1), content), pieceFileDamaged);
        }
    }
}

TEST(PieceFileForms, CountsNoFileCanHaveAreRefused)
{
    struct Case {
        const char* name;
        int16_t outline, other, texts;
        PieceFileStatus status;
        PieceFileDamage damage;
    } cases[] = {
        {"outline below 0", -1, 5, 1, pieceFileDamaged, damageNegativeCount},
        {"other below 0", 6, -2, 1, pieceFileDamaged, damageNegativeCount},
        {"more than 20000", 20000, 1, 1, pieceFileDamaged, damageTooManyPoints},
        {"texts below 0", 6, 5, -1, pieceFileDamaged, damageTextCount},
        {"61 texts", 6, 5, 61, pieceFileDamaged, damageTextCount},
        {"60 texts, not there", 6, 5, 60, pieceFileDamaged, damageShortFile},
        {"more points than bytes", 6, 500, 1, pieceFileDamaged, damageShortFile},
        {"no points", 0, 0, 1, pieceFileNoPoints, damageNone},
    };
    for (const Case& c : cases) {
        PieceDraft draft = SquarePiece("TV05");
        draft.forceOutline = c.outline;
        draft.forceOther = c.other;
        draft.forceTexts = c.texts;
        PieceFileContent content;
        EXPECT_EQ(Read(MakePieceFile(draft), content), c.status) << c.name;
        EXPECT_EQ(content.eDamage, c.damage) << c.name;
    }
    PieceFileContent content;
    EXPECT_EQ(Read("TV06" + std::string(300, '\0'), content), pieceFileNotPiece);
    EXPECT_EQ(Read("TV", content), pieceFileNotPiece);
    EXPECT_EQ(Read("TV04" + std::string(100, '\0'), content), pieceFileDamaged);
    EXPECT_EQ(content.eDamage, damageShortHeader);
    // A further size of a nest reads only its points: its texts may be anything.
    PieceDraft draft = SquarePiece("TV04");
    draft.forceTexts = 61;
    EXPECT_EQ(Read(MakePieceFile(draft), content, true), pieceFileRead);
    EXPECT_EQ(PieceFileMessage(damageShortFile, "C:\\s\\p0\\FRONT.M", true),
              "Piece file C:\\s\\p0\\FRONT.M cannot be loaded: the file is shorter than its counts.");
}

// ---- loads onto the sheet

struct Loads : ::testing::Test {
    std::unique_ptr<CSheetLayoutCore> sheet{new CSheetLayoutCore};
    PieceLoadOptions options;
    Loads()
    {
        sheet->InitPieces();
        options.bPrintMode = true; // texts stay texts: no stroke font needed
    }
    ~Loads() override { sheet->FreeAllPieces(); }
    PieceLoadStatus Load(const std::string& file, bool shift = false, bool member = false, int32_t minX = 0,
                         int32_t minY = 0)
    {
        CPieceLoader loader(*sheet, options);
        loader.m_bCapitals = capitals;
        const PieceLoadStatus s =
            loader.LoadFile(Bytes(file), file.size(), "p0\\FRONT.M", {"FRONT", "front", "M"}, minX, minY, shift, member);
        message = loader.m_strMessage;
        return s;
    }
    bool capitals = false;
    std::string message;
};

TEST_F(Loads, ASingleLoadFillsTheRecordAndCounts)
{
    PieceDraft draft = SquarePiece("TV04", 20000, 30000);
    draft.rotation = 4500;
    draft.texts[0].text = "front 2";
    draft.texts.push_back({40000, 50000, std::string(80, 'a'), 0}); // no end
    capitals = true;
    ASSERT_EQ(Load(MakePieceFile(draft)), pieceLoadDone);
    EXPECT_EQ(sheet->m_nPieceCount, 1);
    EXPECT_EQ(sheet->m_nNewPiece, 1);
    PieceRecord& r = sheet->Piece(0);
    EXPECT_EQ(r.m_wState & 7, kPieceFollowsMouse);
    EXPECT_EQ(r.m_nAngle, 450);
    EXPECT_STREQ(r.m_szPieceName, "FRONT");
    EXPECT_STREQ(r.m_szPatternName, "front");
    EXPECT_STREQ(r.m_szSizeName, "M");
    EXPECT_EQ(r.m_nWidth, 100000);
    // Texts relative to the reference corner, in capitals; the 80-byte one cut to 79.
    EXPECT_EQ(sheet->m_ptTextPos[0][1].x, 20000);
    EXPECT_EQ(sheet->m_ptTextPos[0][1].y, 20000);
    EXPECT_EQ(std::string(sheet->m_szTexts[0][1]), std::string(79, 'A'));
    // The outline as read (its notch mark aside), unshifted.
    EXPECT_GE(r.m_nOutline, 6);
    EXPECT_EQ(sheet->m_pPieceX[0][0], 20000);
    EXPECT_EQ(sheet->m_pPieceY[0][0], 30000);
    // The next load takes the next slot; names are kept to 99 bytes, whole characters only.
    CPieceLoader loader(*sheet, options);
    const std::string tavo = MakePieceFile(SquarePiece("TAVO"));
    std::string longName(98, 'N');
    longName += "\xC7\xB0\xC6\xAC"; // 前片
    ASSERT_EQ(loader.LoadFile(Bytes(tavo), tavo.size(), "p0\\X.M", {longName, longName, "M"}, 0, 0, false, false),
              pieceLoadDone);
    EXPECT_EQ(sheet->m_nPieceCount, 2);
    EXPECT_EQ(std::string(sheet->Piece(1).m_szPieceName), std::string(98, 'N'));
    EXPECT_EQ(std::string(sheet->Piece(1).m_szPatternName), std::string(98, 'N'));
}

TEST_F(Loads, DamagedFilesLeaveTheSheetAsItWas)
{
    options.bEnglish = true;
    PieceDraft draft = SquarePiece("TV04");
    draft.forceOther = 400;
    EXPECT_EQ(Load(MakePieceFile(draft)), pieceLoadFailed);
    EXPECT_EQ(message, "Piece file p0\\FRONT.M cannot be loaded: the file is shorter than its counts.");
    EXPECT_EQ(sheet->m_nPieceCount, 0);
    EXPECT_FALSE(sheet->IsPieceCommitted(0));
    EXPECT_EQ(Load("XXXX" + std::string(400, '\0')), pieceLoadSkipped);
    draft.forceOther = draft.forceOutline = 0;
    EXPECT_EQ(Load(MakePieceFile(draft)), pieceLoadSkipped);
    EXPECT_EQ(sheet->m_nPieceCount, 0);
    EXPECT_EQ(sheet->m_nNewPiece, 0);
}

TEST_F(Loads, AFullSheetRefusesTheLoad)
{
    sheet->m_nPieceCount = kSheetPieces;
    EXPECT_EQ(Load(MakePieceFile(SquarePiece("TV04"))), pieceLoadFailed);
    EXPECT_EQ(message, SheetFullMessage(false));
    EXPECT_EQ(sheet->m_nPieceCount, kSheetPieces);
}

TEST_F(Loads, ANestAlignsItsSizesOnTheMinimumCorner)
{
    // S at (10000, 10000), 80 mm; L at (0, 5000), 120 mm: minimum corner (0, 5000).
    const std::string small = MakePieceFile(SquarePiece("TV05", 10000, 10000, 80000));
    const std::string large = MakePieceFile(SquarePiece("TAVO", 0, 5000, 120000));
    CPieceLoader loader(*sheet, options);
    int32_t minX = 100000000, minY = 100000000;
    ASSERT_TRUE(loader.Probe(Bytes(small), kPieceHeadBytes, minX, minY));
    ASSERT_TRUE(loader.Probe(Bytes(large), kPieceHeadBytes, minX, minY));
    EXPECT_FALSE(loader.Probe(Bytes(std::string("ABCD")), 4, minX, minY));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 5000);
    ASSERT_EQ(loader.LoadFile(Bytes(large), large.size(), "L", {"FRONT", "front", "L"}, minX, minY, true, true),
              pieceLoadDone);
    EXPECT_EQ(sheet->m_nPieceCount, 0) << "a nest member leaves the count";
    PieceRecord& r = sheet->Piece(0);
    const int nOutline = r.m_nOutline, nFirst = r.m_nOutline + r.m_nOther;
    EXPECT_EQ(sheet->m_pPieceX[0][0], 0);
    EXPECT_EQ(sheet->m_pPieceY[0][0], 5000 + 0) << "the large size's offset is (0, 0)";
    ASSERT_EQ(loader.AddNestSize(Bytes(small), small.size(), "S", minX, minY), pieceLoadDone);
    EXPECT_EQ(r.m_nOutline, nOutline);
    ASSERT_GT(r.m_nOutline + r.m_nOther, nFirst);
    // The small size's first point, moved by its offset (10000, 5000).
    EXPECT_EQ(sheet->m_pPieceX[0][nFirst], 10000 + 10000);
    EXPECT_EQ(sheet->m_pPieceY[0][nFirst], 10000 + 5000);
    EXPECT_EQ(r.m_nWidth, 120000);
    // Its class 7 line is left out: no appended point lies on it.
    for (int k = nFirst; k < r.m_nOutline + r.m_nOther; ++k)
        EXPECT_NE(sheet->m_pPieceFlags[0][k].LineClass(), 7) << k;
    PieceDraft damaged = SquarePiece("TV04");
    damaged.forceOutline = -1;
    const std::string bad = MakePieceFile(damaged);
    const int nHeld = r.m_nOutline + r.m_nOther;
    EXPECT_EQ(loader.AddNestSize(Bytes(bad), bad.size(), "M", minX, minY), pieceLoadFailed);
    EXPECT_EQ(r.m_nOutline + r.m_nOther, nHeld);
}

} // namespace
