#include "OutputBar.h"
#include "PlotFile.h"
#include "PlotFiles.h"
#include "PlotraxFixture.h"
#include "PlotterSetupDlg.h"
#include "TextScaleDlg.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kChineseRows[kPlotterTypes] = {
    "Inkjet Plotter A", "ITAVOTECH（Q）", "ITAVOTECH（L）", "Pen Plotter B", "绘图仪C",      "切割机1",
    "切割机2",          "割字机（DMPL）", "服装绘图机",     "朔昕切割机Q1",  "朔昕切割机Q2", "朔昕切割机Q3",
};

const char* const kOptions[] = {"PLOTTYPE", "COMTYPE", "XSCALE", "YSCALE"};

// The dialog as the view makes it, with a look at whether it is ending.
class CTestPlotterSetupDlg : public CPlotterSetupDlg {
public:
    bool Ending() const { return !m_bContinueModal; }
};

class CTestTextScaleDlg : public CTextScaleDlg {
public:
    bool Ending() const { return !m_bContinueModal; }
};

class PlotterSettings : public PlotraxStart {
protected:
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        PlotraxStart::TearDown();
    }
    void UseEnglish() { WriteSettings("[PRINT]\r\nCOMMAND=女装,连衣裙,\r\n[Language]\r\nType=1\r\n"); }
    void Store(const std::vector<std::pair<const char*, const char*>>& values)
    {
        for (const auto& v : values)
            ASSERT_TRUE(StorePlotraxOption(v.first, v.second));
    }
    std::vector<CString> Stored() const
    {
        std::vector<CString> v;
        for (const char* name : kOptions)
            v.push_back(PlotraxOption(name));
        return v;
    }
    // The dialog opened, driven by fn, and the dialog's result.
    INT_PTR Run(const std::function<void(CTestPlotterSetupDlg&)>& fn)
    {
        CTestPlotterSetupDlg dlg;
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            fn(*static_cast<CTestPlotterSetupDlg*>(pDlg));
            if (!static_cast<CTestPlotterSetupDlg*>(pDlg)->Ending())
                pDlg->EndDialog(IDCANCEL);
        });
        return dlg.DoModal();
    }
    static void Press(CDialog& dlg, UINT nID) { dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), (LPARAM)::GetDlgItem(dlg.m_hWnd, (int)nID)); }
    static void Click(CDialog& dlg, UINT nID) { ::SendMessageW(::GetDlgItem(dlg.m_hWnd, (int)nID), BM_CLICK, 0, 0); }
    // The user picks a row in the drop-down and closes it.
    static void ChooseRow(CPlotterSetupDlg& dlg, int nRow)
    {
        dlg.m_comboType.SetCurSel(nRow);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_PLOTTER_TYPE, CBN_CLOSEUP), (LPARAM)dlg.m_comboType.m_hWnd);
    }
    static void Type(CDialog& dlg, UINT nID, LPCTSTR lpszText) { dlg.GetDlgItem((int)nID)->SetWindowText(lpszText); }
    static CString TextOf(CDialog& dlg, UINT nID)
    {
        CString s;
        dlg.GetDlgItemText((int)nID, s);
        return s;
    }
    static std::vector<CString> Rows(CPlotterSetupDlg& dlg)
    {
        std::vector<CString> rows;
        for (int i = 0; i < dlg.m_comboType.GetCount(); ++i) {
            CString row;
            dlg.m_comboType.GetLBText(i, row);
            rows.push_back(row);
        }
        return rows;
    }
    static bool Checked(CDialog& dlg, UINT nID) { return dlg.IsDlgButtonChecked((int)nID) == BST_CHECKED; }
    static bool Enabled(CDialog& dlg, UINT nID) { return ::IsWindowEnabled(::GetDlgItem(dlg.m_hWnd, (int)nID)) != FALSE; }
};

// ---------------------------------------------------------------- the plotter settings

TEST_F(PlotterSettings, NothingStoredOpensOnTheFirstRowOfTheResourcesList)
{
    ASSERT_NE(Start(), nullptr);
    std::vector<CString> rows;
    CString caption;
    bool bAnyPort = true;
    INT_PTR r = Run([&](CTestPlotterSetupDlg& dlg) {
        dlg.GetWindowText(caption);
        rows = Rows(dlg);
        EXPECT_EQ(dlg.m_comboType.GetCurSel(), 0);
        bAnyPort = Checked(dlg, IDC_PORT_COM1) || Checked(dlg, IDC_PORT_COM2) || Checked(dlg, IDC_PORT_LPT1) ||
                   Checked(dlg, IDC_PORT_FILE);
        EXPECT_EQ(TextOf(dlg, IDC_LENGTH_FACTOR), CString(""));
        EXPECT_EQ(TextOf(dlg, IDC_PORT_FILE), CString("输出到文件"));
        Click(dlg, IDC_PORT_COM1);
        Type(dlg, IDC_LENGTH_FACTOR, "1");
        Type(dlg, IDC_WIDTH_FACTOR, "1");
        Press(dlg, IDOK);
        EXPECT_TRUE(dlg.Ending());
    });
    EXPECT_EQ(r, IDOK);
    EXPECT_EQ(caption, CString("设置绘图仪参数"));
    ASSERT_EQ(rows.size(), (size_t)kPlotterTypes) << "no empty thirteenth row";
    for (int i = 0; i < kPlotterTypes; ++i)
        EXPECT_EQ(rows[i], CString(kChineseRows[i])) << i;
    EXPECT_FALSE(bAnyPort);
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(Stored(), (std::vector<CString>{"0", "com1", "1", "1"}));
}

TEST_F(PlotterSettings, EnglishTextsAndRows)
{
    UseEnglish();
    ASSERT_NE(Start(), nullptr);
    Store({{"PLOTTYPE", "-1"}});
    CString caption;
    std::vector<CString> rows;
    std::vector<CString> texts;
    Run([&](CTestPlotterSetupDlg& dlg) {
        dlg.GetWindowText(caption);
        rows = Rows(dlg);
        const UINT kIds[] = {IDC_PLOTTER_TYPE_GROUP, IDC_PORT_GROUP,         IDC_PORT_FILE, IDC_FACTOR_GROUP,
                             IDC_LENGTH_FACTOR_LABEL, IDC_WIDTH_FACTOR_LABEL, IDOK,          IDCANCEL};
        for (UINT nID : kIds)
            texts.push_back(TextOf(dlg, nID));
        EXPECT_EQ(dlg.m_comboType.GetCurSel(), 0) << "the English list opens on row 0 when the stored row is below 0";
    });
    EXPECT_EQ(caption, CString("Set Plotter Parameter "));
    ASSERT_EQ(rows.size(), (size_t)kPlotterTypes);
    for (int i = 0; i < kPlotterTypes; ++i)
        EXPECT_EQ(rows[i], CString(CPlotterSetupDlg::EnglishTypeRow(i))) << i;
    EXPECT_EQ(rows[7], CString("Carving Machine(DMPL)"));
    EXPECT_EQ(texts, (std::vector<CString>{"Plotter Type", "Set Port ", "Output To File", "Adjust Compensating Factor",
                                           "Length Direction:", "Width  Direction:", "OK", "CANCEL"}));
}

TEST_F(PlotterSettings, TheStoredSettingsComeBack)
{
    ASSERT_NE(Start(), nullptr);
    struct Case {
        const char* type;
        const char* port;
        int nRow;
        UINT nRadio;
    };
    const Case cases[] = {
        {"7", "com2", 7, IDC_PORT_COM2}, {"11", "file", 11, IDC_PORT_FILE}, {"0", "lpt1", 0, IDC_PORT_LPT1},
        {"12", "com1", -1, IDC_PORT_COM1}, {"-1", "COM1", -1, 0},           {"x", "", 0, 0},
    };
    for (const Case& c : cases) {
        Store({{"PLOTTYPE", c.type}, {"COMTYPE", c.port}, {"XSCALE", "1.002"}, {"YSCALE", "0.998"}});
        Run([&](CTestPlotterSetupDlg& dlg) {
            EXPECT_EQ(dlg.m_comboType.GetCurSel(), c.nRow) << c.type;
            for (UINT nID = IDC_PORT_COM1; nID <= IDC_PORT_FILE; ++nID)
                EXPECT_EQ(Checked(dlg, nID), nID == c.nRadio) << c.port << " " << nID;
            EXPECT_EQ(TextOf(dlg, IDC_LENGTH_FACTOR), CString("1.002"));
            EXPECT_EQ(TextOf(dlg, IDC_WIDTH_FACTOR), CString("0.998"));
        });
    }
}

TEST_F(PlotterSettings, RowNineForcesTheParallelPort)
{
    ASSERT_NE(Start(), nullptr);
    Store({{"COMTYPE", "file"}, {"XSCALE", "1.002"}, {"YSCALE", "0.998"}});
    Run([&](CTestPlotterSetupDlg& dlg) {
        ChooseRow(dlg, 9);
        EXPECT_FALSE(Enabled(dlg, IDC_PORT_FILE));
        EXPECT_TRUE(Checked(dlg, IDC_PORT_LPT1));
        EXPECT_FALSE(Checked(dlg, IDC_PORT_FILE));
        EXPECT_EQ(dlg.m_strPort, CString("lpt1"));
        for (int nRow : {10, 11}) {
            ChooseRow(dlg, nRow);
            EXPECT_TRUE(Enabled(dlg, IDC_PORT_FILE)) << nRow;
            EXPECT_TRUE(Checked(dlg, IDC_PORT_LPT1)) << nRow;
        }
        ChooseRow(dlg, 10);
        Press(dlg, IDOK);
        EXPECT_TRUE(dlg.Ending());
    });
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(Stored(), (std::vector<CString>{"10", "lpt1", "1.002", "0.998"})) << "the factors as typed";
}

TEST_F(PlotterSettings, ClosingTheListWithoutARowAsksForOne)
{
    ASSERT_NE(Start(), nullptr);
    Run([&](CTestPlotterSetupDlg& dlg) { ChooseRow(dlg, -1); });
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("请选择绘图仪"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("样片绘图输出"));
}

// Every check of OK comes before anything is stored: a refusal leaves all four as they were.
TEST_F(PlotterSettings, ARefusedOKStoresNothing)
{
    UseEnglish();
    ASSERT_NE(Start(), nullptr);
    struct Case {
        const char* storedType;
        int nRow;
        UINT nPort;
        const char* x;
        const char* y;
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"-1", -1, IDC_PORT_COM1, "1", "1", "Please select plotter", "Pattern out center"},
        {"3", 3, 0, "1", "1", "Please select plot port", "Pattern Output Center"},
        {"3", 5, IDC_PORT_COM2, "0", "1", "Please Adjust Compensating Factor Of Length", "Pattern Plot  Output"},
        {"3", 5, IDC_PORT_COM2, "", "1", "Please Adjust Compensating Factor Of Length", "Pattern Plot  Output"},
        {"3", 5, IDC_PORT_COM2, "-1.5", "1", "Please Adjust Compensating Factor Of Length", "Pattern Plot  Output"},
        {"3", 5, IDC_PORT_COM2, "abc", "1", "Please Adjust Compensating Factor Of Length", "Pattern Plot  Output"},
        {"3", 5, IDC_PORT_FILE, "1", "0", "Please Adjust Compensating Factor Of Width", "Pattern Plot  Output"},
    };
    for (const Case& c : cases) {
        ForgetPlotraxOptions();
        Store({{"PLOTTYPE", c.storedType}, {"COMTYPE", "bad"}, {"XSCALE", "2"}, {"YSCALE", "3"}});
        const std::vector<CString> before = Stored();
        m_boxes.Clear();
        bool bEnding = true;
        Run([&](CTestPlotterSetupDlg& dlg) {
            dlg.m_comboType.SetCurSel(c.nRow);
            if (c.nPort != 0)
                Click(dlg, c.nPort);
            Type(dlg, IDC_LENGTH_FACTOR, c.x);
            Type(dlg, IDC_WIDTH_FACTOR, c.y);
            Press(dlg, IDOK);
            bEnding = dlg.Ending();
        });
        EXPECT_FALSE(bEnding) << c.text;
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << c.text;
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString(c.text));
        EXPECT_EQ(m_boxes.Boxes()[0].caption, CString(c.caption));
        EXPECT_EQ(Stored(), before) << c.text;
    }
}

TEST_F(PlotterSettings, ChineseRefusalsAndCancel)
{
    ASSERT_NE(Start(), nullptr);
    Store({{"PLOTTYPE", "-1"}, {"COMTYPE", "com2"}, {"XSCALE", "1"}, {"YSCALE", "1"}});
    int nRow = 0;
    Run([&](CTestPlotterSetupDlg& dlg) {
        nRow = dlg.m_comboType.GetCurSel();
        Press(dlg, IDOK);
    });
    EXPECT_EQ(nRow, -1);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("请选择绘图仪"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("样片绘图输出"));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, (UINT)MB_ICONINFORMATION);

    const std::vector<CString> before = Stored();
    INT_PTR r = Run([&](CTestPlotterSetupDlg& dlg) {
        ChooseRow(dlg, 9);
        Type(dlg, IDC_LENGTH_FACTOR, "5");
        Press(dlg, IDCANCEL);
    });
    EXPECT_EQ(r, IDCANCEL);
    EXPECT_EQ(Stored(), before);
}

TEST_F(PlotterSettings, SetPlotterOpensTheDialogInPlotModeOnly)
{
    ASSERT_NE(Start(), nullptr);
    View()->m_nOutputMode = outputPrint;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bDialog = true;
        pDlg->EndDialog(IDCANCEL);
    });
    Frame()->SendMessage(WM_COMMAND, ID_SET_PLOTTER);
    EXPECT_FALSE(bDialog);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("打印模式下不能够设置绘图仪！"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("警告！"));
    EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, (UINT)MB_ICONERROR);

    View()->m_nOutputMode = outputPlot;
    CString caption;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        bDialog = dynamic_cast<CPlotterSetupDlg*>(pDlg) != nullptr;
        pDlg->GetWindowText(caption);
        pDlg->EndDialog(IDCANCEL);
    });
    Frame()->SendMessage(WM_COMMAND, ID_SET_PLOTTER);
    EXPECT_TRUE(bDialog);
    EXPECT_EQ(caption, CString("设置绘图仪参数"));
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);

    UseEnglish();
    View()->m_nOutputMode = outputPrint;
    Frame()->SendMessage(WM_COMMAND, ID_SET_PLOTTER);
    ASSERT_EQ(m_boxes.Boxes().size(), 2u);
    EXPECT_EQ(m_boxes.Boxes()[1].text, CString("Can't Set Plotter Under Print Model"));
    EXPECT_EQ(m_boxes.Boxes()[1].caption, CString("Warning"));
}

// ---------------------------------------------------------------- the text scale

TEST_F(PlotterSettings, TheTextScaleKeepsDigitsAndPointsAndIsAtLeastAHundredth)
{
    ASSERT_NE(Start(), nullptr);
    struct Case {
        const char* typed;
        const char* kept;
        double dScale;
        bool bWarning;
    };
    const Case cases[] = {
        {"1a.5", "1.5", 1.5, false}, {"-2", "2", 2.0, false},      {"0.005", "1", 1.0, true},
        {"", "1", 1.0, true},         {"x", "1", 1.0, true},        {"0.01", "0.01", 0.01, false},
        {"3\xB1\xC8", "3", 3.0, false},
    };
    for (const Case& c : cases) {
        m_boxes.Clear();
        g_sheetLayout.m_dTextScale = 7;
        CTestTextScaleDlg dlg;
        EXPECT_EQ(dlg.m_strScale, CString("1"));
        CString shown, kept;
        bool bEnding = false;
        AfxSetDialogTestHook([&](CDialog* pDlg) {
            shown = TextOf(*pDlg, IDC_TEXT_SCALE);
            Type(*pDlg, IDC_TEXT_SCALE, c.typed);
            kept = TextOf(*pDlg, IDC_TEXT_SCALE);
            Press(*pDlg, IDOK);
            bEnding = static_cast<CTestTextScaleDlg*>(pDlg)->Ending();
        });
        EXPECT_EQ(dlg.DoModal(), IDOK) << c.typed;
        EXPECT_TRUE(bEnding);
        EXPECT_EQ(shown, CString("1"));
        if (!c.bWarning) {
            EXPECT_EQ(kept, CString(c.kept)) << c.typed;
        }
        EXPECT_EQ(dlg.m_strScale, CString(c.kept)) << c.typed;
        EXPECT_DOUBLE_EQ(g_sheetLayout.m_dTextScale, c.dScale) << c.typed;
        ASSERT_EQ(m_boxes.Boxes().size(), c.bWarning ? 1u : 0u) << c.typed;
        if (c.bWarning) {
            EXPECT_EQ(m_boxes.Boxes()[0].text, CString("文字比例不能小于0.01!"));
            EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("警告!"));
            EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, (UINT)MB_ICONERROR);
        }
    }
    // Cancel leaves the scale.
    g_sheetLayout.m_dTextScale = 1.0;
    CTextScaleDlg dlg;
    AfxSetDialogTestHook([&](CDialog* pDlg) {
        Type(*pDlg, IDC_TEXT_SCALE, "4");
        Press(*pDlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(g_sheetLayout.m_dTextScale, 1.0);
}

// ---------------------------------------------------------------- the status bar

TEST_F(PlotterSettings, TheIdleTextIsInTheProgramsLanguage)
{
    for (bool bEnglish : {false, true}) {
        if (bEnglish)
            UseEnglish();
        CMainFrame* pFrame = Start();
        ASSERT_NE(pFrame, nullptr);
        m_app->OnIdle(0);
        PumpMessages();
        CStatusBar* pStatus = DYNAMIC_DOWNCAST(CStatusBar, pFrame->GetControlBar(AFX_IDW_STATUS_BAR));
        ASSERT_NE(pStatus, nullptr);
        EXPECT_EQ(pStatus->GetPaneText(0), CString(bEnglish ? "Ready" : "就绪"));
        TearDown();
    }
}

// ---------------------------------------------------------------- the plot file

// A sheet on the plain tree, whose pattern folder has the demo tree's draw.fnt.
class PlotFile : public PlotterSettings {
protected:
    void SetUp() override
    {
        ASSERT_NE(Start(), nullptr);
        g_sheetLayout.m_nPieceCount = 0;
    }
    CString File() const { return m_tree / "Tavo\\pd.plt"; }
    std::string Bytes() const { return AfxTestReadFile(File()); }
    // A line of 10 mm at (10 mm, 20 mm) with text 0 "A A" beside it.
    void PutLine(int nSlot = 0)
    {
        CSheetLayout& sheet = g_sheetLayout;
        sheet.AllocPieceArrays(nSlot);
        PieceRecord& piece = sheet.Piece(nSlot);
        piece.m_nPosX = 10000;
        piece.m_nPosY = 20000;
        piece.m_nWidth = 10000;
        piece.m_nOutline = 2;
        piece.m_nOther = 0;
        piece.m_nAngle = 0;
        piece.m_nPage = 1;
        piece.m_wState = kPiecePutDown;
        sheet.m_pPieceX[nSlot][0] = 0;
        sheet.m_pPieceY[nSlot][0] = 0;
        sheet.m_pPieceFlags[nSlot][0] = PointFlags{PointFlags::kindMove};
        sheet.m_pPieceX[nSlot][1] = 10000;
        sheet.m_pPieceY[nSlot][1] = 0;
        sheet.m_pPieceFlags[nSlot][1] = PointFlags{PointFlags::kindLine};
        memset(&sheet.m_header[nSlot], 0, sizeof(PieceHeader));
        const int16_t nTexts = 1;
        memcpy(sheet.m_header[nSlot].m_bytes + 168, &nTexts, 2);
        lstrcpynA(sheet.m_szTexts[nSlot][0], "A A", kTextBytes);
        sheet.m_ptTextPos[nSlot][0] = SheetPoint{0, 5000};
        sheet.m_nPieceCount = nSlot + 1;
    }
};

TEST_F(PlotFile, TheSettingsAndThePatternFoldersFontMakeThePlot)
{
    PutLine();
    Store({{"XSCALE", "1.002"}, {"YSCALE", ""}, {"WAIXIANMAN", "cut"}});
    EXPECT_EQ(WritePlotFile(File(), 5, 1), plotFileWritten);
    EXPECT_EQ(Bytes(), "IN;PA0,0;VS50;SP1;SP1;SP4;PU400,800;PD801,800;PU0,0;");

    EXPECT_EQ(WritePlotFile(File(), 2, 1), plotFileWritten);
    const std::string s = Bytes();
    const char kLine[] = "IN;PA0,0;VS50;LT;PU400,800;PD801,800;";
    EXPECT_EQ(s.compare(0, strlen(kLine), kLine), 0) << s;
    EXPECT_EQ(s.substr(s.size() - 3), "PG;");
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // The text's strokes, from draw.fnt of the pattern folder: the blank keeps its place.
    std::vector<uint8_t> font;
    ASSERT_TRUE(ReadStrokeFontFile(StrokeFontPath(), font));
    EXPECT_EQ(StrokeFontPath(), m_tree / "Tavo\\pat0\\draw.fnt");
    std::unique_ptr<CSheetLayoutCore> sheet(new CSheetLayoutCore);
    ASSERT_TRUE(sheet->LoadStrokeFontIndex(font.data(), font.size()));
    auto lastX = [&](const char* text) {
        sheet->m_nStrokeCount = 0;
        sheet->StrokeText(text, 0, 0, 0, 1);
        int32_t x = 0;
        for (int i = 0; i < sheet->m_nStrokeCount; ++i)
            x = sheet->m_nStrokeX[i] > x ? sheet->m_nStrokeX[i] : x;
        return x;
    };
    EXPECT_GT(lastX("A A"), lastX("AA") + 2000);
    EXPECT_GT(s.size(), 60u) << "the plotted text's strokes are in the file";
}

TEST_F(PlotFile, WithoutAPieceOrTheFontTheFileHoldsTheInitialisation)
{
    EXPECT_EQ(WritePlotFile(File(), 2, 1), plotFileWritten);
    EXPECT_EQ(Bytes(), "IN;PA0,0;VS50;");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("无样片！"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("样片绘图输出"));

    PutLine();
    ASSERT_TRUE(::DeleteFileW(AfxGbkToWide(StrokeFontPath()).c_str()));
    m_boxes.Clear();
    EXPECT_EQ(WritePlotFile(File(), 7, 1), plotFileWritten);
    EXPECT_EQ(Bytes(), ";:ECMAH");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("字体文件draw.fnt不存在,或内存不够"));

    UseEnglish();
    m_boxes.Clear();
    ASSERT_TRUE(AfxTestWriteFile(StrokeFontPath(), "damaged"));
    EXPECT_EQ(WritePlotFile(File(), 8, 1), plotFileWritten);
    EXPECT_EQ(Bytes(), "IN;");
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_EQ(m_boxes.Boxes()[0].text, CString("Font File 'draw.fnt' Not Exist,Or Not Enoug Memory"));
    EXPECT_EQ(m_boxes.Boxes()[0].caption, CString("Pattern Output Center"));

    // The simple writers need no font.
    m_boxes.Clear();
    EXPECT_EQ(WritePlotFile(File(), 0, 1), plotFileWritten);
    EXPECT_EQ(Bytes(), "IN;PA0,0;VS50;PU400,800;PD800,800;");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(PlotFile, TypesWithoutAWriterMakeNoFile)
{
    PutLine();
    for (int nType : {12, -1}) {
        EXPECT_EQ(WritePlotFile(File(), nType, 1), plotFileNone) << nType;
        EXPECT_EQ(::GetFileAttributesW(AfxGbkToWide(File()).c_str()), INVALID_FILE_ATTRIBUTES) << nType;
    }
    ASSERT_TRUE(AfxTestWriteFile(File(), "kept"));
    EXPECT_EQ(WritePlotFile(File(), 12, 1), plotFileNone);
    EXPECT_EQ(Bytes(), "kept");
    EXPECT_TRUE(m_boxes.Boxes().empty());
}

TEST_F(PlotFile, AFileThatCannotBeMadeIsReported)
{
    PutLine();
    const CString strFile = m_tree / "Tavo\\no such folder\\pd.plt";
    EXPECT_EQ(WritePlotFile(strFile, 2, 1), plotFileFailed);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_NE(m_boxes.Boxes()[0].text.Find("no such folder"), -1) << (LPCTSTR)m_boxes.Boxes()[0].text;
}

// A disk that fills up after the first write.
class CFullFile : public CFile {
public:
    void Write(const void* lpBuf, UINT nCount) override
    {
        if (m_nWrites++ > 0)
            AfxThrowFileException(CFileException::diskFull, ERROR_DISK_FULL, GetFilePath());
        CFile::Write(lpBuf, nCount);
    }
    int m_nWrites = 0;
};

TEST_F(PlotFile, AFailedWriteIsReportedAndNotTakenForAPlot)
{
    // Enough pieces for more than one large write.
    for (int i = 0; i < 40; ++i) {
        PutLine(i);
        g_sheetLayout.Piece(i).m_nOutline = 2000;
        for (int j = 2; j < 2000; ++j) {
            g_sheetLayout.m_pPieceX[i][j] = j * 10;
            g_sheetLayout.m_pPieceY[i][j] = 0;
            g_sheetLayout.m_pPieceFlags[i][j] = PointFlags{PointFlags::kindLine};
        }
    }
    CFullFile file;
    ASSERT_TRUE(file.Open(File(), CFile::modeCreate | CFile::modeWrite));
    EXPECT_EQ(WritePlotFileTo(file, 2, 1), plotFileFailed);
    file.Close();
    EXPECT_GT(file.m_nWrites, 1);
    ASSERT_EQ(m_boxes.Boxes().size(), 1u) << "the file error only";
    EXPECT_NE(m_boxes.Boxes()[0].text.Find("磁盘已满"), -1) << "in the program's language";
}

} // namespace
