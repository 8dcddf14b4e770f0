// The program's sheet object under Windows: memory exceptions and lazily committed records.
#include "model/ScreenMetrics.h"
#include "model/SheetLayout.h"

#include <gtest/gtest.h>

namespace {

DWORD StateOf(const void* p)
{
    MEMORY_BASIC_INFORMATION mbi = {};
    VirtualQuery(p, &mbi, sizeof(mbi));
    return mbi.State;
}

struct GlobalSheet : ::testing::Test {
    ~GlobalSheet() override { g_sheetLayout.FreeAllPieces(); }
};

TEST_F(GlobalSheet, IsAClassLibraryObject)
{
    EXPECT_TRUE(g_sheetLayout.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_STREQ(g_sheetLayout.GetRuntimeClass()->m_lpszClassName, "CSheetLayout");
    EXPECT_EQ(g_sheetLayout.m_nSelPiece, -1);
}

TEST_F(GlobalSheet, RecordBlockIsReservedAndCommittedSlotBySlot)
{
    g_sheetLayout.InitPieces();
    const PieceRecord* block = static_cast<const PieceRecord*>(g_sheetLayout.RecordBlock());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(StateOf(block), (DWORD)MEM_RESERVE);
    EXPECT_EQ(StateOf(block + 500), (DWORD)MEM_RESERVE);
    EXPECT_EQ(StateOf(block + kSheetPieces - 1), (DWORD)MEM_RESERVE);

    g_sheetLayout.AllocPieceArrays(500);
    EXPECT_EQ(StateOf(&block[500].m_bNest), (DWORD)MEM_COMMIT);
    EXPECT_EQ(StateOf(&block[500].m_wState), (DWORD)MEM_COMMIT);
    EXPECT_EQ(StateOf(block), (DWORD)MEM_RESERVE);
    EXPECT_EQ(StateOf(block + 502), (DWORD)MEM_RESERVE);
    g_sheetLayout.Piece(500).m_wState = kPieceFollowsMouse;

    g_sheetLayout.FreeAllPieces();
    EXPECT_EQ(StateOf(block + 500), (DWORD)MEM_FREE);
}

TEST_F(GlobalSheet, FullSheetRaisesTheMemoryException)
{
    g_sheetLayout.InitPieces();
    bool bCaught = false;
    TRY
    {
        g_sheetLayout.AllocPieceArrays(kSheetPieces);
    }
    CATCH(CMemoryException, e)
    {
        bCaught = true;
    }
    END_CATCH
    EXPECT_TRUE(bCaught);
}

TEST(ScreenMetricsOfScreen, GivesPixelsAndMillimetres)
{
    HDC hdc = GetDC(nullptr);
    ScreenMetrics m = ScreenMetricsOf(hdc);
    ReleaseDC(nullptr, hdc);
    EXPECT_EQ(m.nHorzRes, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(m.nVertRes, GetSystemMetrics(SM_CYSCREEN));
    EXPECT_GT(m.nHorzSize, 0);
    EXPECT_GT(m.nVertSize, 0);
}

} // namespace
