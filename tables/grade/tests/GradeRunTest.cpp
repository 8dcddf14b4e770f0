// grade.exe started as a user starts it, on a copied demo data tree with "Jacket,Coat,":
// the step names inserted, a value and a regulation number typed, the table saved and
// printed, and the close that asks once more.
#include "GradeTable.h"
#include "ProgramRun.h"
#include "TestTree.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

namespace {

const int kGradeGridId = 100;
const UINT kInsertRuleNames = 32771;

std::string CellOf(const std::string& file, int nRow, int nCell)
{
    if (file.size() != GradeTableFileLength(kGradeTableCurrent))
        return std::string();
    const std::string cell = file.substr(4 + 800 * (size_t)nRow + 20 * (size_t)nCell, 20);
    return cell.substr(0, cell.find('\0'));
}

// Types into the grid's in-place editor once it shows, and ends the edit with Enter.
void TypeIntoEditor(CProgramRun& run, HWND hGrid, const std::string& strText)
{
    HWND hEdit = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        std::vector<HWND> edits = Descendants(hGrid, "Edit");
        hEdit = edits.empty() ? nullptr : edits[0];
        return hEdit != nullptr && ::IsWindowVisible(hEdit);
    }));
    for (const char ch : strText)
        ::PostMessageW(hEdit, WM_CHAR, (WPARAM)ch, 0);
    ::PostMessageW(hEdit, WM_KEYDOWN, VK_RETURN, 0);
    ::PostMessageW(hEdit, WM_KEYUP, VK_RETURN, 0);
    ASSERT_TRUE(WaitUntil([&] { return !::IsWindow(hEdit) || !::IsWindowVisible(hEdit); }));
    ASSERT_TRUE(run.WaitForIdle());
}

TEST(GradeRun, StepNamesAValueAndARegulationNumberAreSavedPrintedAndAskedForAtTheClose)
{
    ASSERT_TRUE(CTestPrintJobs::PrinterInstalled());
    CTestTree tree("database");
    const CString strTable = tree / "Tavo\\pat0\\2\\D\\grade.d";
    CProgramRun grade("grade.exe");
    ASSERT_TRUE(grade.Start("Jacket,Coat,"));
    HWND hFrame = grade.WaitForMainWindow([](HWND h) { return WindowText(h).Find("Grading Table") == 0; });
    ASSERT_NE(hFrame, nullptr);
    ASSERT_TRUE(WaitUntil([&] { return WindowText(hFrame).Find("[Coat--Inch]") != -1; })) << (LPCTSTR)WindowText(hFrame);
    HWND hGrid = ChildWithId(hFrame, kGradeGridId);
    ASSERT_NE(hGrid, nullptr);
    ASSERT_TRUE(grade.WaitForIdle());

    ::PostMessageW(hFrame, WM_COMMAND, kInsertRuleNames, 0);
    ASSERT_TRUE(grade.WaitForIdle());
    // Cell (1, 2): past the numbers (60) and the directions (80), below the step row (24).
    const int xStep = 60 + 80 + 30, yRow1 = 24 + 10;
    ::PostMessageW(hGrid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xStep, yRow1));
    ::PostMessageW(hGrid, WM_LBUTTONUP, 0, MAKELPARAM(xStep, yRow1));
    ::PostMessageW(hGrid, WM_CHAR, '0', 0);
    TypeIntoEditor(grade, hGrid, ".75");
    // A double click on column 0 of the X row edits its regulation number.
    ::PostMessageW(hGrid, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, yRow1));
    ::PostMessageW(hGrid, WM_LBUTTONUP, 0, MAKELPARAM(30, yRow1));
    ::PostMessageW(hGrid, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(30, yRow1));
    ::PostMessageW(hGrid, WM_LBUTTONUP, 0, MAKELPARAM(30, yRow1));
    TypeIntoEditor(grade, hGrid, "A1");

    ::PostMessageW(hFrame, WM_COMMAND, ID_FILE_SAVE, 0);
    HWND hBox = grade.WaitForBox("Do you want to save current grading table?");
    ASSERT_NE(hBox, nullptr);
    EXPECT_EQ(WindowText(hBox), "Grading");
    ASSERT_TRUE(AnswerBox(hBox, IDOK));
    ASSERT_TRUE(WaitUntil([&] { return CellOf(AfxTestReadFile(strTable), 1, 1) == "0.75"; }));
    const std::string file = AfxTestReadFile(strTable);
    ASSERT_EQ(file.size(), 480804u);
    EXPECT_EQ(file.substr(0, 4), "TV03");
    EXPECT_EQ(CellOf(file, 0, 0), "");
    EXPECT_EQ(CellOf(file, 0, 1), "S-M");
    EXPECT_EQ(CellOf(file, 0, 2), "M-L");
    EXPECT_EQ(CellOf(file, 0, 3), "");
    EXPECT_EQ(CellOf(file, 1, 0), "A1");
    EXPECT_EQ(CellOf(file, 2, 0), "A1");
    EXPECT_EQ(CellOf(file, 2, 1), "");
    EXPECT_EQ(CellOf(file, 3, 0), "");
    EXPECT_EQ(file.substr(4 + 800 * 3), std::string(598 * 800, '\0'));

    CTestPrintJobs jobs;
    ::PostMessageW(hFrame, WM_COMMAND, ID_FILE_PRINT_DIRECT, 0);
    const std::string ps = jobs.WaitForJob("Coat--Inch", 30000);
    ASSERT_FALSE(ps.empty());
    const std::string text = CTestPrintJobs::Text(ps);
    EXPECT_NE(text.find("0.75"), std::string::npos) << text;
    EXPECT_NE(text.find("S-M"), std::string::npos) << text;
    EXPECT_NE(text.find("Regulation No."), std::string::npos) << text;

    ::PostMessageW(hFrame, WM_CLOSE, 0, 0);
    hBox = grade.WaitForBox("Do you want to save current grading table?");
    ASSERT_NE(hBox, nullptr);
    ASSERT_TRUE(AnswerBox(hBox, IDCANCEL));
    EXPECT_EQ(grade.WaitForExit(), 0u);
}

} // namespace
