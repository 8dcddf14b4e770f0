// size.exe as the style manager starts it: Morvane.exe on a copied demo data tree, whose
// Make Spec Table command starts the size program beside the data root on the current
// style; a value typed into a cell is saved, and the table printed on the test printer.
#include "ProgramRun.h"
#include "SizeTable.h"
#include "TestTree.h"
#include "WindowTexts.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace {

const int kSizeGridId = 100;

void PostClick(HWND hWnd, int x, int y)
{
    ::PostMessageW(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    ::PostMessageW(hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

std::string CellOf(const std::string& file, int nRow, int nCell)
{
    const std::string cell = file.substr(4 + 820 * (size_t)nRow + 20 * (size_t)nCell, 20);
    return cell.substr(0, cell.find('\0'));
}

TEST(SizeRun, MakeSpecTableStartsItOnTheCurrentStyleAndATypedValueIsSavedAndPrinted)
{
    ASSERT_TRUE(CTestPrintJobs::PrinterInstalled());
    CTestTree tree("run");
    const CString strTable = tree / "Tavo\\pat0\\1\\D\\size.d";
    ASSERT_TRUE(AfxFileExists(tree / "garment\\size.exe"));

    CProgramRun morvane(tree / "Tavo\\Morvane.exe");
    ASSERT_TRUE(morvane.Start());
    HWND hMorvane =
        morvane.WaitForMainWindow([](HWND h) { return ChildWithId(h, IDC_DATABASE_TREE) != nullptr; });
    ASSERT_NE(hMorvane, nullptr);
    CProgramRun size(tree / "garment\\size.exe");
    ::PostMessageW(hMorvane, WM_COMMAND, ID_MAKE_SPEC_TABLE, 0);
    const DWORD dwSize = CProgramRun::FindOtherRun("size.exe", 0);
    ASSERT_NE(dwSize, 0u);
    ASSERT_TRUE(size.Adopt(dwSize));
    HWND hFrame = size.WaitForMainWindow([](HWND h) { return WindowText(h).Find("SIZE TABLE") == 0; });
    ASSERT_NE(hFrame, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(hFrame) == "SIZE TABLE - [Frock--CM]"; }))
        << (LPCTSTR)WindowText(hFrame);
    HWND hGrid = ChildWithId(hFrame, kSizeGridId);
    ASSERT_NE(hGrid, nullptr);
    ASSERT_TRUE(size.WaitForIdle());

    // Cell (1, 2): past the row numbers (40) and the parts (100), below the size row (24).
    PostClick(hGrid, 40 + 100 + 30, 24 + 10);
    ::PostMessageW(hGrid, WM_CHAR, '1', 0);
    ASSERT_TRUE(size.WaitForIdle());
    HWND hEdit = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        std::vector<HWND> edits = Descendants(hGrid, "Edit");
        hEdit = edits.empty() ? nullptr : edits[0];
        return hEdit != nullptr;
    }));
    for (const char ch : std::string("2.5"))
        ::PostMessageW(hEdit, WM_CHAR, (WPARAM)ch, 0);
    ::PostMessageW(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(hEdit, WM_KEYUP, VK_RETURN, 0);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(hEdit) || !::IsWindowVisible(hEdit); }));
    ASSERT_TRUE(size.WaitForIdle());

    ::PostMessageW(hFrame, WM_COMMAND, ID_FILE_SAVE, 0);
    HWND hBox = size.WaitForBox("ARE YOU SURE SAVE");
    ASSERT_NE(hBox, nullptr);
    ASSERT_TRUE(AnswerBox(hBox, IDOK));
    ASSERT_TRUE(WaitUntil([&] { return CellOf(AfxTestReadFile(strTable), 1, 1) == "12.5"; }));
    const std::string file = AfxTestReadFile(strTable);
    ASSERT_EQ(file.size(), 82004u);
    EXPECT_EQ(file.substr(0, 4), "TAVO");
    EXPECT_EQ(CellOf(file, 0, 1), "155/80A");
    EXPECT_EQ(CellOf(file, 1, 0), "衣长");
    EXPECT_EQ(CellOf(file, 1, 2), "98.000");
    EXPECT_EQ(file.substr(4, 10), std::string("\x01        \0", 10)) << "the basic size cell";

    CTestPrintJobs jobs;
    ::PostMessageW(hFrame, WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    const std::string ps = jobs.WaitForJob("Frock--CM", 30000);
    ASSERT_FALSE(ps.empty());
    const std::string text = CTestPrintJobs::Text(ps);
    EXPECT_NE(text.find("12.5"), std::string::npos) << text;
    EXPECT_NE(text.find("155/80A"), std::string::npos) << text;

    // Closing asks once more; Cancel still ends the program.
    ::PostMessageW(hFrame, WM_CLOSE, 0, 0);
    hBox = size.WaitForBox("ARE YOU SURE SAVE");
    ASSERT_NE(hBox, nullptr);
    ASSERT_TRUE(AnswerBox(hBox, IDCANCEL));
    EXPECT_EQ(size.WaitForExit(), 0u);
}

} // namespace
