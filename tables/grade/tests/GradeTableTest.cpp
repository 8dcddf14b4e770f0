// The grading table in the program: headings, the step names, the regulation numbers, the
// older form, inches, damaged files and failed saves.
#include "GradeFixture.h"
#include "resource.h"

namespace {

class GradeTable : public GradeStart {
protected:
    void SetUp() override
    {
        ASSERT_NE(Start(), nullptr);
        TakeBoxes();
    }
    COLORREF Colour(int nRow, int nCol) const
    {
        CGridCellItem item;
        item.nMask = GCI_TEXTCOLOR;
        item.nRow = nRow;
        item.nCol = nCol;
        EXPECT_TRUE(Grid().CellItemOf(&item));
        return item.crTextColor;
    }
    // Save, answered OK; the boxes shown.
    std::vector<std::string> Save()
    {
        m_boxes.Answer(IDOK);
        Command(ID_FILE_SAVE);
        return TakeBoxes();
    }
    void Restart()
    {
        TearDown();
        ASSERT_NE(Start(), nullptr);
    }
    void Repaint() const
    {
        View()->Invalidate();
        View()->UpdateWindow();
    }
};

TEST_F(GradeTable, HeadingsAndLabelsStandDownToTheLastRowAndComeBackAtEveryPaint)
{
    Repaint();
    EXPECT_EQ(Grid().RowTotal(), 601);
    EXPECT_EQ(Grid().ColTotal(), 41);
    EXPECT_EQ(Grid().FixedRows(), 1);
    EXPECT_EQ(Grid().FixedCols(), 2);
    EXPECT_EQ(Grid().GetDlgCtrlID(), IDC_GRADE_GRID);
    EXPECT_EQ(Text(0, 0), "Regulation No. ");
    EXPECT_EQ(Text(0, 1), kGradeDirectionHeading);
    for (int r = 1; r <= 600; ++r) {
        ASSERT_EQ(Text(r, 1), r % 2 ? "X" : "Y") << r;
        ASSERT_EQ(Colour(r, 1), r % 2 ? (COLORREF)0xFFFFFF01 : RGB(255, 0, 0)) << r;
    }
    EXPECT_EQ(Colour(0, 1), 0u);
    // An edit of the headings lasts until the next paint.
    Grid().PutCellText(0, 0, "typed");
    Grid().PutCellText(5, 1, "Z");
    Grid().PutCellText(0, 1, "");
    Repaint();
    EXPECT_EQ(Text(0, 0), "Regulation No. ");
    EXPECT_EQ(Text(5, 1), "X");
    EXPECT_EQ(Text(0, 1), kGradeDirectionHeading);
}

// The X labels' colour value is no GDI colour: they are drawn in the grid's heading text
// colour (black here), whatever the device context held before.
TEST_F(GradeTable, XLabelsAreDrawnInTheGridsTextColour)
{
    CClientDC screen(&Grid());
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 100, 30));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const COLORREF kGreen = RGB(0, 255, 0), kWhite = RGB(255, 255, 255);
    for (int nRow : {1, 2}) {
        dc.FillSolidRect(CRect(0, 0, 100, 30), kWhite);
        dc.SetTextColor(kGreen);
        ASSERT_TRUE(Grid().DrawHeadCell(&dc, nRow, 1, CRect(0, 0, 79, 20), FALSE));
        // Glyph pixels may be smoothed: told apart by their hue.
        int nText = 0, nOther = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 79; ++x) {
                const COLORREF cr = dc.GetPixel(x, y);
                const int r = GetRValue(cr), g = GetGValue(cr), b = GetBValue(cr);
                if (g > r + 60 && g > b + 60)
                    ++nOther;
                else if (nRow == 1 ? (r < 128 && g < 128 && b < 128) : (r > g + 80 && r > b + 80))
                    ++nText;
            }
        EXPECT_GE(nText, 3) << nRow;
        EXPECT_EQ(nOther, 0) << nRow;
    }
    dc.SelectObject(pOld);
}

TEST_F(GradeTable, InsertRuleNameJoinsNeighbouringSizesAndKeepsTheColumnsPastThem)
{
    Command(ID_INSERT_RULE_NAMES);
    EXPECT_EQ(Text(0, 2), "S-M");
    EXPECT_EQ(Text(0, 3), "M-L");
    EXPECT_EQ(Text(0, 4), "");
    ASSERT_TRUE(AfxTestWriteFile(StyleFile("2", "size.d"), SizeTableWithSizes({"S", "M", "L", "XL"})));
    Grid().PutCellText(0, 5, "kept");
    Command(ID_INSERT_RULE_NAMES);
    EXPECT_EQ(Text(0, 2), "S-M");
    EXPECT_EQ(Text(0, 3), "M-L");
    EXPECT_EQ(Text(0, 4), "L-XL");
    EXPECT_EQ(Text(0, 5), "kept");
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(GradeTable, InsertRuleNameWithAMissingOrDamagedSizeTableSaysSoAndChangesNothing)
{
    Grid().PutCellText(0, 2, "before");
    for (const char* contents : {(const char*)nullptr, "TAVO short", ""}) {
        SCOPED_TRACE(contents ? contents : "missing");
        AfxDeleteFile(StyleFile("2", "size.d"));
        if (contents) {
            ASSERT_TRUE(AfxTestWriteFile(StyleFile("2", "size.d"), contents));
        }
        Command(ID_INSERT_RULE_NAMES);
        const std::vector<std::string> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find((LPCTSTR)StyleFile("2", "size.d")), std::string::npos) << boxes[0];
        EXPECT_EQ(Text(0, 2), "before");
        EXPECT_EQ(Text(0, 3), "");
    }
}

TEST_F(GradeTable, ARegulationNumberTypedOnAnXRowIsSavedOnBothRowsAndReadBackOnTheXRow)
{
    Grid().PutCellText(3, 0, "P2");
    Grid().PutCellText(3, 2, "0.5");
    Grid().PutCellText(4, 3, "-0.25");
    EXPECT_TRUE(Save() == std::vector<std::string>{"Do you want to save current grading table?"});
    const std::string file = AfxTestReadFile(GradePath());
    ASSERT_EQ(file.size(), 480804u);
    EXPECT_EQ(file.substr(0, 4), "TV03");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 3, 0), "P2");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 4, 0), "P2");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 3, 1), "0.5");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 4, 2), "-0.25");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 3, 2), "");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 1, 0), "");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 0, 0), "") << "the heading is not stored";
    Restart();
    EXPECT_EQ(Text(3, 0), "P2");
    EXPECT_EQ(Text(4, 0), "");
    EXPECT_EQ(Text(3, 2), "0.5");
    EXPECT_EQ(Text(4, 3), "-0.25");
}

TEST_F(GradeTable, SaveAsksAndCancelWritesNothing)
{
    Grid().PutCellText(1, 2, "1");
    m_boxes.Answer(IDCANCEL);
    Command(ID_FILE_SAVE);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].caption, "Grading");
    EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)(MB_OKCANCEL | MB_ICONINFORMATION));
    EXPECT_FALSE(AfxFileExists(GradePath()));
}

TEST_F(GradeTable, AnOlderTableFillsItsRowsAndIsSavedInTheCurrentForm)
{
    ASSERT_TRUE(AfxTestWriteFile(GradePath(), CGradeFileBytes(false)
                                                  .Put(0, 1, "S-M")
                                                  .Put(1, 0, "A")
                                                  .Put(2, 0, "A")
                                                  .Put(1, 1, "0.5")
                                                  .Put(200, 39, "9.9")
                                                  .Bytes()));
    Restart();
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(Text(0, 2), "S-M");
    EXPECT_EQ(Text(1, 0), "A");
    EXPECT_EQ(Text(1, 2), "0.5");
    EXPECT_EQ(Text(200, 40), "9.9");
    EXPECT_EQ(Text(201, 2), "");
    Save();
    const std::string file = AfxTestReadFile(GradePath());
    ASSERT_EQ(file.size(), 480804u);
    EXPECT_EQ(file.substr(0, 4), "TV03");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 200, 39), "9.9");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 2, 0), "A");
    EXPECT_EQ(file.substr(4 + 800 * 201), std::string(400 * 800, '\0'));
}

TEST_F(GradeTable, InchesAreShownAndSavedAsCentimetresEachValueInItsOwnColumn)
{
    Grid().PutCellText(1, 2, "2.54");
    Grid().PutCellText(1, 3, "         ");
    Grid().PutCellText(1, 4, "5.08");
    CGradeUnitBar& bar = Frame()->m_wndUnitBar;
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_INCH)->m_hWnd);
    EXPECT_EQ(Grid().m_nUnit, 1);
    EXPECT_EQ(Text(1, 2), "1.000");
    EXPECT_EQ(Text(1, 3), "         ");
    EXPECT_EQ(Text(1, 4), "2.000");
    // Pressed again: the table is in inches already.
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_INCH, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_INCH)->m_hWnd);
    EXPECT_EQ(Text(1, 2), "1.000");
    Grid().PutCellText(1, 2, "1");
    Save();
    const std::string file = AfxTestReadFile(GradePath());
    EXPECT_EQ(CGradeFileBytes::Cell(file, 1, 1), "2.540");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 1, 2), "");
    EXPECT_EQ(CGradeFileBytes::Cell(file, 1, 3), "5.080");
    bar.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_UNIT_CM, BN_CLICKED), (LPARAM)bar.GetDlgItem(IDC_UNIT_CM)->m_hWnd);
    EXPECT_EQ(Grid().m_nUnit, 0);
    EXPECT_EQ(Text(1, 2), "2.540");
    EXPECT_EQ(Text(1, 4), "5.080");
}

TEST_F(GradeTable, ATableOfAnotherMagicOrLengthIsToldShownEmptyAndLeftAsItIs)
{
    const std::string current = CGradeFileBytes().Put(1, 1, "7").Bytes();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"a byte short", current.substr(0, current.size() - 1)},
        {"a byte more", current + "x"},
        {"another magic", "TV04" + current.substr(4)},
        {"empty file", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AfxTestWriteFile(GradePath(), c.bytes));
        Restart();
        const std::vector<std::string> boxes = TakeBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find((LPCTSTR)GradePath()), std::string::npos) << boxes[0];
        EXPECT_EQ(Text(1, 2), "");
        EXPECT_EQ(Text(0, 0), "Regulation No. ");
        EXPECT_EQ(AfxTestReadFile(GradePath()), c.bytes);
    }
}

TEST_F(GradeTable, AFailedSaveIsToldAndWhatStoodThereStays)
{
    // A folder where the table should be: it cannot be replaced by a file.
    ASSERT_TRUE(::CreateDirectoryW(AfxGbkToWide(GradePath()).c_str(), nullptr));
    Restart();
    EXPECT_TRUE(TakeBoxes().empty()) << "a table that does not open is no message";
    Grid().PutCellText(1, 2, "1");
    const std::vector<std::string> boxes = Save();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("could not be written"), std::string::npos) << boxes[1];
    EXPECT_TRUE(::GetFileAttributesW(AfxGbkToWide(GradePath()).c_str()) & FILE_ATTRIBUTE_DIRECTORY);
}

TEST_F(GradeTable, StepNamesLongerThanACellAreCutOnSaveWithOneMessage)
{
    const std::string s19(19, 'S'), m19(19, 'M'), l19 = std::string(17, 'L') + "\xB4\xF3"; // ends in a GBK character
    ASSERT_TRUE(AfxTestWriteFile(StyleFile("2", "size.d"), SizeTableWithSizes({s19, m19, l19})));
    Command(ID_INSERT_RULE_NAMES);
    EXPECT_EQ(Text(0, 2), (s19 + "-" + m19).c_str()) << "39 bytes in the grid";
    const std::vector<std::string> boxes = Save();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("2 text(s)"), std::string::npos) << boxes[1];
    const std::string file = AfxTestReadFile(GradePath());
    EXPECT_EQ(CGradeFileBytes::Cell(file, 0, 1), s19);
    EXPECT_EQ(CGradeFileBytes::Cell(file, 0, 2), m19);
}

} // namespace
