#include "OutputBar.h"
#include "PlotraxFixture.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using Texts = std::vector<CString>;

Texts ListTexts(const CListBox& list)
{
    Texts texts;
    for (int i = 0; i < list.GetCount(); ++i) {
        CString text;
        list.GetText(i, text);
        texts.push_back(text);
    }
    return texts;
}

// The style of the settings in the database tree: Jacket/Coat in folder 2, patterns front,
// back and sleeve, sizes S, M and L, the files FRONT and FACING of the front, BACK, SLEEVE.
class OutputBar : public PlotraxStart {
protected:
    OutputBar() : PlotraxStart("database") {}

    CString Style() const { return m_tree / "Tavo\\pat0\\2"; }
    void WriteSizes(const std::vector<std::string>& sizes)
    {
        std::string bytes("TAVO");
        bytes.append(82000, '\0');
        for (size_t c = 0; c < sizes.size(); ++c)
            bytes.replace(4 + 20 * (c + 1), sizes[c].size(), sizes[c]);
        ASSERT_TRUE(AfxTestWriteFile(Style() + "\\D\\size.d", bytes));
    }
    // A click of the user: the button checks itself (an automatic radio unchecks the others
    // of its group) and tells the bar. Done without BM_CLICK, whose press and release need
    // the focus and the capture to stay with the button in between: on the Wine desktop the
    // tests beside these share, another program's window taking the focus loses the click.
    void Click(UINT nID)
    {
        HWND hButton = ::GetDlgItem(Bar().m_hWnd, (int)nID);
        const LONG nType = ::GetWindowLongW(hButton, GWL_STYLE) & BS_TYPEMASK;
        if (nType == BS_AUTORADIOBUTTON) {
            HWND h = hButton;
            do {
                if ((::GetWindowLongW(h, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
                    ::SendMessageW(h, BM_SETCHECK, h == hButton ? BST_CHECKED : BST_UNCHECKED, 0);
                h = ::GetNextDlgGroupItem(Bar().m_hWnd, h, FALSE);
            } while (h != nullptr && h != hButton);
        } else if (nType == BS_AUTOCHECKBOX) {
            const LRESULT nCheck = ::SendMessageW(hButton, BM_GETCHECK, 0, 0);
            ::SendMessageW(hButton, BM_SETCHECK, nCheck == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        }
        Bar().SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)hButton);
    }
    // What a press of a hidden button would tell the bar.
    void Press(UINT nID)
    {
        Bar().SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(Bar().m_hWnd, (int)nID));
    }
    // The edit's text typed by the user, and the focus then moved on.
    void Type(UINT nID, LPCTSTR lpszText) { Bar().GetDlgItem((int)nID)->SetWindowText(lpszText); }
    void LeaveEdit(UINT nID)
    {
        Bar().SendMessage(WM_COMMAND, MAKEWPARAM(nID, EN_KILLFOCUS), (LPARAM)::GetDlgItem(Bar().m_hWnd, (int)nID));
    }
    CString ControlText(UINT nID) const
    {
        CString text;
        Bar().GetDlgItemText((int)nID, text);
        return text;
    }
    bool Checked(UINT nID) const { return Bar().IsDlgButtonChecked((int)nID) == BST_CHECKED; }
    bool Enabled(UINT nID) const { return ::IsWindowEnabled(::GetDlgItem(Bar().m_hWnd, (int)nID)) != FALSE; }
    bool Shown(UINT nID) const { return (::GetWindowLongW(::GetDlgItem(Bar().m_hWnd, (int)nID), GWL_STYLE) & WS_VISIBLE) != 0; }
    std::vector<CString> Titles(int nPair) const
    {
        std::vector<CString> titles;
        for (int k = 0; k < kPieceFilesPerPair; ++k)
            if (!Bar().m_strPieceTitle[nPair * kPieceFilesPerPair + k].IsEmpty())
                titles.push_back(Bar().m_strPieceTitle[nPair * kPieceFilesPerPair + k]);
        std::sort(titles.begin(), titles.end(), [](const CString& a, const CString& b) { return a.Compare(b) < 0; });
        return titles;
    }
};

// ---------------------------------------------------------------- lists and piece files

TEST_F(OutputBar, ListsTheStylesPatternsAndSizesAndFindsItsPieceFiles)
{
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    COutputBar& bar = Bar();
    EXPECT_EQ(ListTexts(bar.m_listPatterns), (Texts{"front", "back", "sleeve"}));
    EXPECT_EQ(ListTexts(bar.m_listSizes), (Texts{"S", "M", "L"}));
    EXPECT_EQ(bar.m_listPatterns.GetCurSel(), 0);
    EXPECT_TRUE(bar.m_listSizes.GetSel(0));
    EXPECT_EQ(bar.m_strStyleFolder, Style());
    EXPECT_EQ(bar.m_nLoaded, 1);
    // Pair index: pattern x 3 sizes + size.
    EXPECT_EQ(Titles(0), (std::vector<CString>{"FACING", "FRONT"}));
    EXPECT_EQ(Titles(2), (std::vector<CString>{"FACING", "FRONT"}));
    EXPECT_EQ(Titles(1 * 3 + 1), (std::vector<CString>{"BACK"}));
    EXPECT_EQ(Titles(2 * 3 + 2), (std::vector<CString>{"SLEEVE"}));
    EXPECT_TRUE(Titles(9).empty());
    // The grid is there, in the older form.
    EXPECT_TRUE(bar.m_grid.IsReducedForm());
    EXPECT_EQ(bar.m_grid.RowTotal(), 3);
    EXPECT_EQ(bar.GetDlgCtrlID(), ID_VIEW_OUTPUT_BAR);
    CRect rc;
    bar.GetWindowRect(&rc);
    EXPECT_GT(rc.Width(), 600);
}

TEST_F(OutputBar, ASizeTableOfTheOlderFormWithAGapListsTheSizesAroundIt)
{
    std::string bytes(15000, '\0');
    bytes.replace(10, 1, "S");
    bytes.replace(30, 1, "L");
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\D\\size.d", bytes));
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(ListTexts(Bar().m_listSizes), (Texts{"S", "L"}));
    EXPECT_EQ(Titles(1), (std::vector<CString>{"FACING", "FRONT"})); // size L is the second
}

// "*.XXL" also finds FRONT.XXLA through its short name FRONT~1.XXL where the system keeps
// short names; only names ending in ".XXL" are pieces of the size.
TEST_F(OutputBar, OnlyFilesEndingInADotAndTheSizeArePieces)
{
    WriteSizes({"XXL", "A/B", ".."});
    for (const char* name : {"p0\\FRONT.XXL", "p0\\FRONT.XXLA", "p0\\LONGNAMEPIECE.XXLB", "p0\\back.xxl"})
        ASSERT_TRUE(AfxTestWriteFile(Style() + "\\" + name, "piece"));
    ASSERT_TRUE(AfxCreateFolder(Style() + "\\p0\\FOLDER.XXL"));
    ASSERT_NE(Start(), nullptr);
    // Listed, but names that could lead elsewhere are not searched.
    EXPECT_EQ(ListTexts(Bar().m_listSizes), (Texts{"XXL", "A/B", ".."}));
    EXPECT_EQ(Titles(0), (std::vector<CString>{"FRONT", "back"}));
    EXPECT_TRUE(Titles(1).empty());
    EXPECT_TRUE(Titles(2).empty());
}

TEST_F(OutputBar, TheTablesStopAtTheirRoomAndSayOnceWhatWasLeftOut)
{
    // 11 patterns of 40 sizes: 440 pairs, the last 40 not searched; 201 files in one pair.
    std::vector<std::string> sizes;
    for (int i = 0; i < 40; ++i)
        sizes.push_back("Z" + std::to_string(i));
    WriteSizes(sizes);
    std::string patterns;
    for (int i = 0; i < 11; ++i)
        patterns += "pattern" + std::to_string(i) + "\r\n";
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\ban.nam", patterns));
    ASSERT_TRUE(AfxCreateFolderPath(Style() + "\\p9"));
    ASSERT_TRUE(AfxCreateFolderPath(Style() + "\\p10"));
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\p9\\LAST.Z39", "piece"));   // pair 399
    ASSERT_TRUE(AfxTestWriteFile(Style() + "\\p10\\OUTSIDE.Z0", "piece")); // pair 400
    for (int k = 0; k < 201; ++k)
        ASSERT_TRUE(AfxTestWriteFile(Style() + "\\p0\\P" + std::to_string(k).c_str() + ".Z0", "piece"));
    ASSERT_NE(Start(), nullptr);

    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_NE(m_boxes.Boxes()[0].text.Find("有40个组合没有查找，1个组合的文件超过上限"), -1)
        << (LPCTSTR)m_boxes.Boxes()[0].text;
    EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)(MB_ICONWARNING | MB_OK));
    EXPECT_EQ(Bar().m_strPieceTitle[kPieceTitles - 200], CString("LAST"));
    EXPECT_EQ(Titles(0).size(), 200u);
}

struct MissingCase {
    const char* label;
    const char* settings;       // plotrax.ini
    const char* styleIndex;     // style.set written in place of the tree's, null: kept
    std::vector<const char*> boxes; // their texts, in order
    const char* caption;
    const char* styleFolder; // relative to the tree's Tavo
    Texts patterns;
};

const MissingCase kMissing[] = {
    {"style not in the index, cancelled: the pattern folder itself", "[PRINT]\r\nCOMMAND=Jacket,Gone,\r\n", nullptr,
     {"当前款式目录找不到!", "版型文件找不到!"}, "警告信息", "pat0\\", {}},
    {"English texts", "[PRINT]\r\nCOMMAND=Jacket,Gone,\r\n[Language]\r\nType=1\r\n", nullptr,
     {"Can Not Find Current Style Directory", "Can Not Find Pattern File"}, "Warning", "pat0\\", {}},
    {"no pattern list", "[PRINT]\r\nCOMMAND=女装,连衣裙,\r\n", nullptr, {"版型文件找不到!"}, "警告信息", "pat0\\1", {}},
    // A folder value that is not one plain name leads nowhere but the pattern folder.
    {"folder value going up", "[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n", "[Jacket]\r\nCoat=..,\r\n",
     {"版型文件找不到!"}, "警告信息", "pat0\\", {}},
    {"folder value with a path", "[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n", "[Jacket]\r\nCoat=2\\..\\..,\r\n",
     {"版型文件找不到!"}, "警告信息", "pat0\\", {}},
    {"no style name: no question", "[PRINT]\r\nCOMMAND=Jacket,\r\n", nullptr, {"版型文件找不到!"}, "警告信息", "pat0\\",
     {}},
};

TEST_F(OutputBar, MissingStyleFilesAreToldAndTheBarGoesOnWithWhatIsThere)
{
    // Found only if a value led out of the pattern folder.
    ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\ban.nam", "outside\r\n"));
    for (const MissingCase& c : kMissing) {
        SCOPED_TRACE(c.label);
        m_boxes.Clear();
        WriteSettings(c.settings);
        if (c.styleIndex != nullptr) {
            ASSERT_TRUE(AfxTestWriteFile(m_tree / "Tavo\\pat0\\style.set", c.styleIndex));
        }
        ASSERT_NE(Start(), nullptr);
        ASSERT_EQ(m_boxes.Boxes().size(), c.boxes.size());
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(m_boxes.Boxes()[i].text, CString(c.boxes[i]));
            EXPECT_EQ(m_boxes.Boxes()[i].caption, CString(c.caption));
            EXPECT_EQ(m_boxes.Boxes()[i].type, (UINT)(MB_ICONWARNING | MB_RETRYCANCEL));
        }
        EXPECT_EQ(Bar().m_strStyleFolder, m_tree / "Tavo\\" + c.styleFolder);
        EXPECT_EQ(ListTexts(Bar().m_listPatterns), c.patterns);
        TearDown();
        AfxCopyFile(m_tree.Original("Tavo\\pat0\\style.set"), m_tree / "Tavo\\pat0\\style.set", FALSE);
    }
}

TEST_F(OutputBar, ANameListReadsItsNamesAndCountsThoseBeforeTheStar)
{
    ASSERT_NE(Start(), nullptr);
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | LBS_HASSTRINGS, CRect(0, 0, 50, 50), &Bar(), 2000));
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWN, CRect(0, 0, 50, 80), &Bar(), 2001));
    const CString path = m_tree / "names.nam";
    ASSERT_TRUE(AfxTestWriteFile(path, "front\r\n*\r\nback"));
    EXPECT_EQ(Bar().ReadNameList(path, &list, &combo), 1);
    EXPECT_EQ(ListTexts(list), (Texts{"front", "back"}));
    EXPECT_EQ(combo.GetCount(), 2);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // An empty list says so in the combo box's text.
    list.ResetContent();
    combo.ResetContent();
    ASSERT_TRUE(AfxTestWriteFile(path, "\r\n"));
    EXPECT_EQ(Bar().ReadNameList(path, &list, &combo), 0);
    CString text;
    combo.GetWindowText(text);
    EXPECT_EQ(text, CString("无"));
    list.GetWindowText(text);
    EXPECT_EQ(text, CString("无"));

    // A missing file: asked until cancelled.
    m_boxes.Answer(IDRETRY);
    m_boxes.Answer(IDCANCEL);
    EXPECT_EQ(Bar().ReadNameList(m_tree / "none.nam", &list, nullptr), 0);
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, m_tree / "none.nam" + " 找不到!");
    EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)(MB_ICONWARNING | MB_RETRYCANCEL));
    list.DestroyWindow();
    combo.DestroyWindow();
}

// ---------------------------------------------------------------- captions

TEST_F(OutputBar, CaptionsAndThePageCounterSpeakTheSettingsLanguage)
{
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(ControlText(IDC_PATTERN_GROUP), CString("版型列表"));
    EXPECT_EQ(ControlText(IDC_PAGE_COUNT), CString("共1页"));
    EXPECT_EQ(ControlText(IDC_CURRENT_PAGE), CString("1"));
    TearDown();

    WriteSettings("[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n[Language]\r\nType=1\r\n");
    ASSERT_NE(Start(), nullptr);
    const std::pair<UINT, const char*> kCaptions[] = {
        {IDC_PATTERN_GROUP, "Pattern List"}, {IDC_MODE_GROUP, "Export Mode"}, {IDC_SCALE_LABEL, "Proportion:"},
        {IDC_MARKER_LABEL, "Current Marker Space(MM):"}, {IDC_GO_PAGE, "GO"}, {IDC_FONT_BUTTON, "Print"},
        {IDC_WRITE_PIECE, "Pattern Name"}, {IDC_OUTLINE_PLOT, "Plot"}, {IDC_NOTCH_STRAIGHT, "|"},
        {IDC_PAGE_COUNT, "Total: 1 Page"},
    };
    for (const auto& c : kCaptions)
        EXPECT_EQ(ControlText(c.first), CString(c.second)) << c.first;
}

// ---------------------------------------------------------------- options

TEST_F(OutputBar, WithoutAStoredModeTheBarStartsInPlotMode)
{
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(Checked(IDC_PLOT_MODE));
    EXPECT_FALSE(Checked(IDC_PRINT_MODE));
    EXPECT_TRUE(Enabled(IDC_SHEET_LENGTH));
    EXPECT_TRUE(Enabled(IDC_SHEET_WIDTH));
    EXPECT_FALSE(Enabled(IDC_SCALE));
    EXPECT_EQ(ControlText(IDC_SCALE), CString("1"));
    EXPECT_EQ(View()->m_nOutputMode, outputPlot);
    for (UINT nID : {IDC_NOTCH_STRAIGHT, IDC_NOTCH_V, IDC_NOTCH_RECTANGLE, IDC_NOTCH_CUT, IDC_NOTCH_PLOT,
                     IDC_OUTLINE_CUT, IDC_OUTLINE_PLOT, IDC_WRITE_STYLE, IDC_CAPITALS})
        EXPECT_FALSE(Checked(nID)) << nID;
    for (UINT nID : {IDC_GO_PAGE, IDC_FIRST_PAGE, IDC_PREVIOUS_PAGE, IDC_NEXT_PAGE, IDC_LAST_PAGE, IDC_FONT_BUTTON,
                     IDC_LINE_WIDTH, IDC_TEXT_LANGUAGE})
        EXPECT_FALSE(Shown(nID)) << nID;
    // Nothing was stored for the user.
    EXPECT_EQ(PlotraxOption("SCALE"), CString());
    EXPECT_EQ(PlotraxOption("MODE"), CString());
}

TEST_F(OutputBar, StoredOptionsComeBackWhenTheBarStarts)
{
    const std::pair<const char*, const char*> kStored[] = {
        {"MODE", "print"}, {"SCALE", "1.5"}, {"X", "150"}, {"Y", "90"}, {"DIST", "5"}, {"DAOYAN", "v"},
        {"DAOYANMAN", "draw"}, {"WAIXIANMAN", "cut"}, {"BANXING", "2"}, {"KUANSHI", "0"}, {"PIECE", "1"},
        {"SPEC", "x"}, {"STOB", "1"},
    };
    for (const auto& o : kStored)
        StorePlotraxOption(o.first, o.second);
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(Checked(IDC_PRINT_MODE));
    EXPECT_FALSE(Enabled(IDC_SHEET_LENGTH));
    EXPECT_TRUE(Enabled(IDC_SCALE));
    EXPECT_EQ(ControlText(IDC_SCALE), CString("1.5"));
    EXPECT_EQ(ControlText(IDC_SHEET_LENGTH), CString("150"));
    EXPECT_EQ(ControlText(IDC_SHEET_WIDTH), CString("90"));
    EXPECT_EQ(ControlText(IDC_MARKER_SPACE), CString("5"));
    EXPECT_TRUE(Checked(IDC_NOTCH_V));
    EXPECT_TRUE(Checked(IDC_NOTCH_PLOT));
    EXPECT_TRUE(Checked(IDC_OUTLINE_CUT));
    EXPECT_TRUE(Checked(IDC_WRITE_PATTERN)); // "2" counts as ticked
    EXPECT_FALSE(Checked(IDC_WRITE_STYLE));
    EXPECT_TRUE(Checked(IDC_WRITE_PIECE));
    EXPECT_FALSE(Checked(IDC_WRITE_SIZE));
    EXPECT_FALSE(Checked(IDC_WRITE_ASSISTANT));
    EXPECT_TRUE(Checked(IDC_CAPITALS));
    EXPECT_EQ(View()->m_nOutputMode, outputPrint);
    EXPECT_DOUBLE_EQ(Bar().PrintScale(), 1.5);
}

TEST_F(OutputBar, APieceLoadTakesTheBarsOptions)
{
    const std::pair<const char*, const char*> kStored[] = {
        {"MODE", "print"}, {"DAOYAN", "U"}, {"DAOYANMAN", "cut"}, {"KUANSHI", "1"}, {"BANXING", "2"},
        {"PIECE", "1"}, {"SPEC", ""}, {"ASSIS", "1"},
    };
    for (const auto& o : kStored)
        StorePlotraxOption(o.first, o.second);
    ASSERT_NE(Start(), nullptr);
    PieceLoadOptions options = Bar().PieceOptions();
    EXPECT_TRUE(options.bPrintMode);
    EXPECT_EQ(options.nNotchShape, PieceLoadOptions::notchRectangle);
    EXPECT_EQ(options.eNotchMaking, PieceLoadOptions::makeCut);
    EXPECT_TRUE(options.bLabelStyle);
    EXPECT_FALSE(options.bLabelPattern); // only "1" is on for a load
    EXPECT_TRUE(options.bLabelPiece);
    EXPECT_FALSE(options.bLabelSize);
    EXPECT_TRUE(options.bKeepAllTexts);
    EXPECT_EQ(options.nTextLanguage, 0);
    EXPECT_FALSE(options.bEnglish);

    // The user's choices: plot mode, slit marks drawn, the second text language, two sizes.
    Click(IDC_PLOT_MODE);
    Click(IDC_NOTCH_STRAIGHT);
    Click(IDC_NOTCH_PLOT);
    Click(IDC_WRITE_ASSISTANT);
    Bar().m_comboTextLanguage.SetCurSel(1);
    Bar().SendMessage(WM_COMMAND, MAKEWPARAM(Bar().m_comboTextLanguage.GetDlgCtrlID(), CBN_SELCHANGE),
                      (LPARAM)Bar().m_comboTextLanguage.m_hWnd);
    Bar().m_listSizes.SetSel(-1, FALSE);
    Bar().m_listSizes.SetSel(0, TRUE);
    Bar().m_listSizes.SetSel(2, TRUE);
    options = Bar().PieceOptions();
    EXPECT_FALSE(options.bPrintMode);
    EXPECT_EQ(options.nNotchShape, PieceLoadOptions::notchSlit);
    EXPECT_EQ(options.eNotchMaking, PieceLoadOptions::makeDraw);
    EXPECT_FALSE(options.bKeepAllTexts);
    EXPECT_EQ(options.nTextLanguage, 1);
    EXPECT_EQ(options.nSelectedSizes, 2);
}

TEST_F(OutputBar, TheScaleIsAtLeastOneAndStoredAsTyped)
{
    StorePlotraxOption("MODE", "print");
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(ControlText(IDC_SCALE), CString("1")); // none stored yet
    EXPECT_EQ(PlotraxOption("SCALE"), CString());
    const std::pair<const char*, const char*> kTyped[] = {
        {"2", "2"}, {"", "1"}, {"0", "1"}, {"0.5", "1"}, {"-3", "1"}, {"1.5", "1.5"},
    };
    for (const auto& t : kTyped) {
        Type(IDC_SCALE, t.first);
        EXPECT_EQ(ControlText(IDC_SCALE), CString(t.second)) << t.first;
        EXPECT_EQ(PlotraxOption("SCALE"), CString(t.second)) << t.first;
    }
    // A stored scale below 1, from elsewhere, comes back as "1".
    StorePlotraxOption("SCALE", "0");
    Click(IDC_PLOT_MODE);
    Click(IDC_PRINT_MODE);
    EXPECT_EQ(ControlText(IDC_SCALE), CString("1"));
}

TEST_F(OutputBar, TogglesStoreOneAndZeroAndAStoredTwoCountsAsTicked)
{
    StorePlotraxOption("SPEC", "2");
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(Checked(IDC_WRITE_SIZE));
    Click(IDC_WRITE_SIZE);
    EXPECT_FALSE(Checked(IDC_WRITE_SIZE));
    EXPECT_EQ(PlotraxOption("SPEC"), CString("0"));
    Click(IDC_WRITE_SIZE);
    EXPECT_EQ(PlotraxOption("SPEC"), CString("1"));
    const std::pair<UINT, const char*> kToggles[] = {{IDC_WRITE_STYLE, "KUANSHI"}, {IDC_WRITE_PATTERN, "BANXING"},
                                                      {IDC_WRITE_PIECE, "PIECE"},   {IDC_WRITE_ASSISTANT, "ASSIS"},
                                                      {IDC_CAPITALS, "STOB"}};
    for (const auto& t : kToggles) {
        Click(t.first);
        EXPECT_TRUE(Checked(t.first)) << t.second;
        EXPECT_EQ(PlotraxOption(t.second), CString("1")) << t.second;
    }
}

TEST_F(OutputBar, RadiosStoreTheirValuesAndTheOtherGroupsKeepTheirs)
{
    StorePlotraxOption("MODE", "print");
    ASSERT_NE(Start(), nullptr);
    Click(IDC_NOTCH_RECTANGLE);
    Click(IDC_NOTCH_CUT);
    Click(IDC_OUTLINE_PLOT);
    EXPECT_EQ(PlotraxOption("DAOYAN"), CString("U"));
    EXPECT_EQ(PlotraxOption("DAOYANMAN"), CString("cut"));
    EXPECT_EQ(PlotraxOption("WAIXIANMAN"), CString("draw"));
    Click(IDC_NOTCH_STRAIGHT);
    EXPECT_EQ(PlotraxOption("DAOYAN"), CString("one"));
    Click(IDC_NOTCH_V);
    EXPECT_EQ(PlotraxOption("DAOYAN"), CString("v"));
    Click(IDC_NOTCH_PLOT);
    Click(IDC_OUTLINE_CUT);
    EXPECT_EQ(PlotraxOption("DAOYANMAN"), CString("draw"));
    EXPECT_EQ(PlotraxOption("WAIXIANMAN"), CString("cut"));
    for (UINT nID : {IDC_PRINT_MODE, IDC_NOTCH_V, IDC_NOTCH_PLOT, IDC_OUTLINE_CUT})
        EXPECT_TRUE(Checked(nID)) << nID;
    for (UINT nID : {IDC_PLOT_MODE, IDC_NOTCH_STRAIGHT, IDC_NOTCH_RECTANGLE, IDC_NOTCH_CUT, IDC_OUTLINE_PLOT})
        EXPECT_FALSE(Checked(nID)) << nID;
}

TEST_F(OutputBar, ModesSwitchTheSheetAndThePlotScaleDoesNotReplaceThePrintScale)
{
    StorePlotraxOption("MODE", "print");
    StorePlotraxOption("SCALE", "1.5");
    StorePlotraxOption("X", "150");
    StorePlotraxOption("Y", "90");
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    ASSERT_GT(pView->m_nPageWidthMm, 0);
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, pView->m_nPageWidthMm);
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, pView->m_nPageHeightMm);

    Click(IDC_PLOT_MODE);
    EXPECT_EQ(PlotraxOption("MODE"), CString("draw"));
    EXPECT_EQ(pView->m_nOutputMode, outputPlot);
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, 1500);
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, 900);
    EXPECT_EQ(pView->m_scaler.m_bRefit, 1);
    EXPECT_EQ(ControlText(IDC_SCALE), CString("1"));
    EXPECT_TRUE(Enabled(IDC_SHEET_LENGTH));
    EXPECT_FALSE(Enabled(IDC_SCALE));
    EXPECT_FALSE(Enabled(IDC_LINE_WIDTH));
    EXPECT_EQ(PlotraxOption("SCALE"), CString("1.5"));

    Click(IDC_PRINT_MODE);
    EXPECT_EQ(PlotraxOption("MODE"), CString("print"));
    EXPECT_EQ(pView->m_nOutputMode, outputPrint);
    EXPECT_EQ(ControlText(IDC_SCALE), CString("1.5"));
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, pView->m_nPageWidthMm);
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, pView->m_nPageHeightMm);
    EXPECT_FALSE(Enabled(IDC_SHEET_WIDTH));
    EXPECT_TRUE(Enabled(IDC_LINE_WIDTH));
}

struct SheetSizeCase {
    const char* length;
    const char* width;
    int32_t nLength;
    int32_t nWidth;
};

const SheetSizeCase kSheetSizes[] = {
    {"150", "90", 1500, 900},
    {"120.57", "88.8", 1205, 888},
    {"1e12", "1e12", INT32_MAX, INT32_MAX}, // held within the sheet's 32 bits
    {"0", "", 210, 297},                    // nothing usable: an upright A4 sheet
    {"-5", "wide", 210, 297},
};

TEST_F(OutputBar, LengthAndWidthBecomeThePlotSheetAndAreStored)
{
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    for (const SheetSizeCase& c : kSheetSizes) {
        SCOPED_TRACE(c.length);
        pView->m_scaler.m_bRefit = 0;
        Type(IDC_SHEET_LENGTH, c.length);
        Type(IDC_SHEET_WIDTH, c.width);
        LeaveEdit(IDC_SHEET_WIDTH);
        EXPECT_EQ(pView->m_scaler.m_nSheetLength, c.nLength);
        EXPECT_EQ(pView->m_scaler.m_nSheetWidth, c.nWidth);
        EXPECT_EQ(pView->m_scaler.m_bRefit, 1);
        EXPECT_EQ(PlotraxOption("X"), CString(c.length));
        EXPECT_EQ(PlotraxOption("Y"), CString(c.width));
        // The huge sheet is painted without trouble.
        pView->UpdateWindow();
    }
    Type(IDC_MARKER_SPACE, "12");
    LeaveEdit(IDC_MARKER_SPACE);
    EXPECT_EQ(PlotraxOption("DIST"), CString("12"));
}

TEST_F(OutputBar, OptionsComeBackAfterARestart)
{
    ASSERT_NE(Start(), nullptr);
    Click(IDC_PRINT_MODE);
    Type(IDC_SCALE, "2.5");
    Click(IDC_NOTCH_V);
    Click(IDC_CAPITALS);
    TearDown();
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(Checked(IDC_PRINT_MODE));
    EXPECT_EQ(ControlText(IDC_SCALE), CString("2.5"));
    EXPECT_TRUE(Checked(IDC_NOTCH_V));
    EXPECT_TRUE(Checked(IDC_CAPITALS));
}

TEST_F(OutputBar, Command103TogglesTheBar)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(Bar().IsWindowVisible());
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_OUTPUT_BAR);
    EXPECT_FALSE(Bar().IsWindowVisible());
    Frame()->SendMessage(WM_COMMAND, ID_VIEW_OUTPUT_BAR);
    EXPECT_TRUE(Bar().IsWindowVisible());
}

// ---------------------------------------------------------------- pages

TEST_F(OutputBar, PageButtonsFollowThePageCountAndTheCurrentPage)
{
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    const UINT kButtons[] = {IDC_GO_PAGE, IDC_FIRST_PAGE, IDC_PREVIOUS_PAGE, IDC_NEXT_PAGE, IDC_LAST_PAGE};
    auto shown = [&] {
        std::string s;
        for (UINT nID : kButtons)
            s += Shown(nID) ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(), "00000");
    Click(IDC_NEW_PAGE);
    EXPECT_EQ(pView->m_nPageCount, 2);
    EXPECT_EQ(pView->m_nCurPage, 2);
    EXPECT_EQ(ControlText(IDC_PAGE_COUNT), CString("共2页"));
    Click(IDC_NEW_PAGE);
    EXPECT_EQ(ControlText(IDC_PAGE_COUNT), CString("共3页"));
    EXPECT_EQ(ControlText(IDC_CURRENT_PAGE), CString("3"));
    EXPECT_EQ(shown(), "11100"); // page 3 of 3

    Press(IDC_NEXT_PAGE); // hidden on the last page; pressed anyway, the page comes back
    EXPECT_EQ(pView->m_nCurPage, 3);
    EXPECT_EQ(ControlText(IDC_CURRENT_PAGE), CString("3"));
    Click(IDC_PREVIOUS_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 2);
    EXPECT_EQ(shown(), "11111");
    Click(IDC_FIRST_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 1);
    EXPECT_EQ(shown(), "10011");
    Click(IDC_LAST_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 3);

    const std::pair<const char*, int> kTyped[] = {{"0", 1}, {"9", 3}, {"2", 2}, {"-4", 1}};
    for (const auto& t : kTyped) {
        Type(IDC_CURRENT_PAGE, t.first);
        LeaveEdit(IDC_CURRENT_PAGE);
        EXPECT_EQ(pView->m_nCurPage, t.second) << t.first;
        EXPECT_EQ(ControlText(IDC_CURRENT_PAGE), CString(std::to_string(t.second).c_str())) << t.first;
    }
    // Go takes the page the edit gave.
    Bar().m_nCurPage = 3;
    Click(IDC_GO_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 3);
    EXPECT_EQ(shown(), "11100");

    // Not a number: the standard message, and the page stays.
    Type(IDC_CURRENT_PAGE, "abc");
    LeaveEdit(IDC_CURRENT_PAGE);
    EXPECT_EQ(pView->m_nCurPage, 3);
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

// The focus leaving one edit reads that edit only: another's half-typed text is neither
// checked (no box) nor stored.
TEST_F(OutputBar, LeavingAnEditReadsOnlyThatEdit)
{
    StorePlotraxOption("X", "150");
    ASSERT_NE(Start(), nullptr);
    Type(IDC_CURRENT_PAGE, "abc");
    Type(IDC_SHEET_LENGTH, "");
    Type(IDC_MARKER_SPACE, "7");
    LeaveEdit(IDC_MARKER_SPACE);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(PlotraxOption("DIST"), CString("7"));
    EXPECT_EQ(PlotraxOption("X"), CString("150"));
    EXPECT_EQ(Bar().m_strLength, CString("150"));
    EXPECT_EQ(Bar().m_nCurPage, 1);
}

TEST_F(OutputBar, TheEnglishCounterAfterANewPage)
{
    WriteSettings("[PRINT]\r\nCOMMAND=Jacket,Coat,\r\n[Language]\r\nType=1\r\n");
    ASSERT_NE(Start(), nullptr);
    Click(IDC_NEW_PAGE);
    Click(IDC_NEW_PAGE);
    EXPECT_EQ(ControlText(IDC_PAGE_COUNT), CString("Total:3 Page"));
}

TEST_F(OutputBar, PageRadiosChooseAPageAndKeepTheModeOfTheView)
{
    ASSERT_NE(Start(), nullptr);
    Bar().CheckRadioButton(IDC_PRINT_MODE, IDC_PLOT_MODE, IDC_PRINT_MODE); // as a stray click would
    Press(IDC_PAGE_RADIO_1 + 3);
    EXPECT_EQ(View()->m_nCurPage, 4);
    EXPECT_TRUE(Checked(IDC_PAGE_RADIO_1 + 3));
    EXPECT_TRUE(Checked(IDC_PLOT_MODE)); // the view is in plot mode
    EXPECT_FALSE(Checked(IDC_PRINT_MODE));
}

} // namespace
