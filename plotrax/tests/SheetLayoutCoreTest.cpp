#include "model/SheetLayoutCore.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace {

// Whether code outside the sheet can reach the record block directly.
template <class T, class = void> struct ReachesRecordBlock : std::false_type {};
template <class T> struct ReachesRecordBlock<T, std::void_t<decltype(std::declval<T&>().m_pPieces)>> : std::true_type {};

// The real sheet is a static object; a test sheet on the heap starts with garbage tables,
// which is what the constructor leaves alone.
struct Sheet : ::testing::Test {
    std::unique_ptr<CSheetLayoutCore> sheet{new CSheetLayoutCore};
    ~Sheet() override { sheet->FreeAllPieces(); }

    bool NoArrays() const
    {
        for (int i = 0; i < kSheetPieces; ++i)
            if (sheet->m_pPieceX[i] || sheet->m_pPieceY[i] || sheet->m_pPieceFlags[i])
                return false;
        return true;
    }
};

TEST_F(Sheet, FreshSheetHasNothingSelectedAndNoStorage)
{
    EXPECT_EQ(sheet->m_nPieceCount, 0);
    EXPECT_EQ(sheet->m_nSelPiece, -1);
    EXPECT_EQ(sheet->m_nSelText, -1);
    EXPECT_EQ(sheet->m_nCurPiece, -1);
    EXPECT_EQ(sheet->m_nNewPiece, 0);
    EXPECT_EQ(sheet->m_bTextMode, 0);
    EXPECT_EQ(sheet->m_nTextDragPhase, 0);
    EXPECT_EQ(sheet->m_dTextScale, 1.0);
    EXPECT_TRUE(sheet->m_strSizesLabel.empty());
    EXPECT_FALSE(sheet->HasRecordBlock());
    EXPECT_TRUE(NoArrays());

    sheet->InitPieces();
    EXPECT_EQ(sheet->m_nPieceCount, 0);
    EXPECT_TRUE(sheet->HasRecordBlock());
    EXPECT_TRUE(NoArrays());
    for (int i = 0; i < kSheetPieces; ++i)
        ASSERT_FALSE(sheet->IsPieceCommitted(i)) << i;
}

TEST_F(Sheet, ArraysAreMadeOnceAndKeptUntilFreed)
{
    sheet->InitPieces();
    sheet->AllocPieceArrays(3);
    int32_t* x = sheet->m_pPieceX[3];
    int32_t* y = sheet->m_pPieceY[3];
    PointFlags* f = sheet->m_pPieceFlags[3];
    ASSERT_TRUE(x && y && f);
    x[kPiecePoints - 1] = 11;
    y[0] = 22;
    f[kPiecePoints - 1].m_dwBits = 0x41000001;

    sheet->AllocPieceArrays(3);
    EXPECT_EQ(sheet->m_pPieceX[3], x);
    EXPECT_EQ(sheet->m_pPieceY[3], y);
    EXPECT_EQ(sheet->m_pPieceFlags[3], f);
    EXPECT_EQ(x[kPiecePoints - 1], 11);
    EXPECT_EQ(y[0], 22);

    // A slot that lost one array gets it back; the others stay.
    delete[] sheet->m_pPieceY[3];
    sheet->m_pPieceY[3] = nullptr;
    sheet->AllocPieceArrays(3);
    EXPECT_EQ(sheet->m_pPieceX[3], x);
    EXPECT_NE(sheet->m_pPieceY[3], nullptr);

    sheet->FreePieceArrays(7); // never made: nothing happens
    EXPECT_EQ(sheet->m_pPieceX[7], nullptr);
    sheet->FreePieceArrays(3);
    EXPECT_EQ(sheet->m_pPieceX[3], nullptr);
    EXPECT_EQ(sheet->m_pPieceFlags[3], nullptr);
}

TEST_F(Sheet, FreeAllPiecesLeavesEveryPointerNull)
{
    sheet->InitPieces();
    for (int slot : {0, 1, 500, kSheetPieces - 1})
        sheet->AllocPieceArrays(slot);
    sheet->FreeAllPieces();
    EXPECT_FALSE(sheet->HasRecordBlock());
    EXPECT_TRUE(NoArrays());
    EXPECT_FALSE(sheet->IsPieceCommitted(500));
    sheet->FreeAllPieces(); // a second time finds nothing to free
}

TEST_F(Sheet, RecordsAreCommittedOnlyWhenTheirSlotIsUsed)
{
    // An uncommitted record is no memory at all: the block is the sheet's own.
    static_assert(!ReachesRecordBlock<CSheetLayoutCore>::value, "records are reached through Piece(i) only");
    sheet->InitPieces();
    // A load sets the nest flag of the next slot before it reads any file.
    PieceRecord& rec = sheet->Piece(0);
    rec.m_bNest = 1;
    EXPECT_TRUE(sheet->IsPieceCommitted(0));
    EXPECT_FALSE(sheet->IsPieceCommitted(1));

    sheet->AllocPieceArrays(kSheetPieces - 1);
    EXPECT_TRUE(sheet->IsPieceCommitted(kSheetPieces - 1));
    EXPECT_EQ(static_cast<const PieceRecord*>(sheet->RecordBlock()) + (kSheetPieces - 1), &sheet->Piece(kSheetPieces - 1));
    // Every byte of a committed record is usable, its first and last fields included.
    PieceRecord& last = sheet->Piece(kSheetPieces - 1);
    memset(&last, 0x5A, sizeof(PieceRecord));
    last.m_wState = kPieceFollowsMouse;
    strcpy(last.m_szNestSizes[kNestSizeNames - 1], "XXL");
    EXPECT_EQ(sheet->Piece(kSheetPieces - 1).m_wState, kPieceFollowsMouse);
    EXPECT_EQ(sheet->Piece(0).m_bNest, 1);
}

TEST_F(Sheet, SlotsOutsideTheSheetFailLikeAnAllocation)
{
    const struct {
        const char* name;
        bool bInit;
        int slot;
        bool bArrays;
    } cases[] = {
        {"full sheet", true, kSheetPieces, true},
        {"negative slot", true, -1, true},
        {"record past the block", true, kSheetPieces, false},
        {"record before the block exists", false, 0, false},
    };
    for (const auto& c : cases) {
        if (c.bInit)
            sheet->InitPieces();
        else
            sheet->FreeAllPieces();
        if (c.bArrays)
            EXPECT_THROW(sheet->AllocPieceArrays(c.slot), std::bad_alloc) << c.name;
        else
            EXPECT_THROW(sheet->Piece(c.slot), std::bad_alloc) << c.name;
    }
    sheet->FreePieceArrays(kSheetPieces); // outside: nothing to do
    sheet->FreePieceArrays(-1);
}

TEST_F(Sheet, InitPiecesAgainStartsAnEmptySheetWithoutLeaking)
{
    sheet->InitPieces();
    sheet->AllocPieceArrays(2);
    sheet->m_nPieceCount = 3;
    sheet->InitPieces();
    EXPECT_EQ(sheet->m_nPieceCount, 0);
    EXPECT_TRUE(NoArrays());
    EXPECT_FALSE(sheet->IsPieceCommitted(2));
}

TEST(PointFlagsWord, FieldsAndTextStrokeWords)
{
    const struct {
        uint32_t bits;
        int kind, lineClass;
        bool notch;
        int textNumber;
        bool stroke;
        int cls;
    } words[] = {
        {0x41A00001, 1, 0, false, 10, true, 4},
        {0x10000001, 1, 0, false, 0, false, 1},
        {0x00017002, 2, 7, true, 0, false, 0},
        {0x30000005, 5, 0, false, 0, false, 3},
        {0xFFFFFFFF, 15, 15, false, 15, false, 15},
    };
    for (const auto& w : words) {
        PointFlags f{w.bits};
        EXPECT_EQ(f.Kind(), w.kind) << std::hex << w.bits;
        EXPECT_EQ(f.LineClass(), w.lineClass) << std::hex << w.bits;
        EXPECT_EQ(f.HasNotchMark(), w.notch) << std::hex << w.bits;
        EXPECT_EQ(f.TextNumber(), w.textNumber) << std::hex << w.bits;
        EXPECT_EQ(f.IsTextStroke(), w.stroke) << std::hex << w.bits;
        EXPECT_EQ(f.Class(), w.cls) << std::hex << w.bits;
    }
    const struct {
        int text, kind;
        uint32_t bits;
    } strokes[] = {{0, 0, 0x41100000}, {0, 1, 0x41100001}, {9, 1, 0x41A00001},
                   {10, 0, 0x41000000}, {11, 1, 0x41B00001}, {59, 0, 0x41B00000}};
    for (const auto& s : strokes)
        EXPECT_EQ(PointFlags::TextStroke(s.text, s.kind).m_dwBits, s.bits) << s.text;

    PointFlags f{0x2007F012};
    f.SetKind(PointFlags::kindLine);
    f.SetClass(PointFlags::classDashed1);
    EXPECT_EQ(f.m_dwBits, 0x1007F011u);
}

TEST(PieceHeaderFields, ReadLittleEndianAtTheirOffsets)
{
    PieceHeader h;
    memset(h.m_bytes, 0xEE, sizeof(h.m_bytes));
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h.m_bytes[at + i] = (uint8_t)(v >> (8 * i));
    };
    auto put16 = [&](int at, uint16_t v) {
        h.m_bytes[at] = (uint8_t)v;
        h.m_bytes[at + 1] = (uint8_t)(v >> 8);
    };
    put32(60, (uint32_t)-123456);
    put32(64, 7654321);
    put16(78, 300);
    put16(82, (uint16_t)-2);
    put32(88, 450000);
    put32(92, 0x80000000u);
    put16(166, 0xFFFF);
    put16(168, 5);
    put16(170, 2);
    put16(172, 200);
    EXPECT_EQ(h.ReferenceX(), -123456);
    EXPECT_EQ(h.ReferenceY(), 7654321);
    EXPECT_EQ(h.OutlineCount(), 300);
    EXPECT_EQ(h.OtherCount(), -2);
    EXPECT_EQ(h.Width(), 450000);
    EXPECT_EQ(h.Height(), INT32_MIN);
    EXPECT_EQ(h.Rotation(), 65535); // unsigned: 655.35 degrees
    EXPECT_EQ(h.TextCount(), 5);
    EXPECT_EQ(h.NotchKind(), 2);
    EXPECT_EQ(h.NotchCount(), 200);
}

} // namespace
