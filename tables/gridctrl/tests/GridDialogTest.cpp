// A grid placed in a dialog template and bound to its object afterwards.
#include "GridHost.h"
#include "GridTestIds.h"

namespace {

BOOL DialogKey(CDialog& dlg, HWND hWndTarget, UINT nKey)
{
    MSG msg = {hWndTarget, WM_KEYDOWN, nKey, 1, 0, {0, 0}};
    return ::IsDialogMessageW(dlg.m_hWnd, &msg);
}

TEST(GridDialog, BoundGridTakesItsFontAndTheDialogsTabAndArrowKeys)
{
    CDialog dlg;
    CGridCtrl grid(12, 6, 1, 1);
    ASSERT_TRUE(dlg.Create(IDD_GRID_DIALOG));
    ASSERT_TRUE(grid.SubclassDlgItem(IDC_DIALOG_GRID, &dlg));
    EXPECT_GT(grid.CellMargin(), 0);
    EXPECT_NE(grid.SendMessage(WM_GETFONT), 0);
    EXPECT_GT(grid.VScrollLimit(), 0) << "the bars were brought up to date";

    grid.MoveFocusTo(2, 2);
    grid.SetFocus();
    EXPECT_TRUE(DialogKey(dlg, grid.m_hWnd, VK_TAB));
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(2, 3));
    EXPECT_EQ(::GetFocus(), grid.m_hWnd) << "Tab stays in the grid";
    EXPECT_TRUE(DialogKey(dlg, grid.m_hWnd, VK_DOWN));
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(3, 3));
    // From the last cell Tab is the dialog's again.
    grid.MoveFocusTo(11, 5);
    EXPECT_TRUE(DialogKey(dlg, grid.m_hWnd, VK_TAB));
    EXPECT_EQ(grid.FocusCell(), CGridCellPos(11, 5));
}

} // namespace
