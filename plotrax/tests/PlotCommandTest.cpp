// The Plot command on the database tree's style: its refusals, the file road, the cutter
// driver's stand-in, and (when the port harness links COM1, COM3 and LPT1) the serial and
// parallel roads, end to end from a loaded demo piece pushed into the sheet's corner.
#include "OutputBar.h"
#include "PlotFile.h"
#include "PlotPort.h"
#include "PlotraxFixture.h"
#include "SheetLayout.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

class PlotCommand : public PlotraxStart {
protected:
    PlotCommand() : PlotraxStart("database") {}
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        PlotraxStart::TearDown();
    }
    LPARAM m_lastHover = 0;
    CString PlotFile() const { return m_tree / "Tavo\\pd.plt"; }
    CString CenterLog() const
    {
        wchar_t szExe[MAX_PATH];
        ::GetModuleFileNameW(nullptr, szExe, MAX_PATH);
        CString strExe = AfxWideToGbk(szExe).c_str();
        return strExe.Left(strExe.ReverseFind('\\') + 1) + "center.log";
    }
    void Store(std::initializer_list<std::pair<const char*, const char*>> values)
    {
        for (const auto& v : values)
            ASSERT_TRUE(StorePlotraxOption(v.first, v.second));
    }
    void Plot() { View()->SendMessage(WM_COMMAND, ID_PLOT); }
    // As the bar's radio does it: the plot sheet, and the scale "1" the arrows need.
    void PlotMode()
    {
        CWnd* pRadio = Bar().GetDlgItem(IDC_PLOT_MODE);
        ASSERT_NE(pRadio, nullptr);
        pRadio->SendMessage(BM_CLICK);
        PumpMessages();
        ASSERT_EQ(View()->m_nOutputMode, outputPlot);
        ASSERT_EQ(Bar().m_strScale, CString("1"));
    }

    // FRONT in size M loaded, put down with a click, pushed left and down with the arrows.
    void PlaceFrontInTheCorner()
    {
        PlotMode();
        CListBox& sizes = Bar().m_listSizes;
        sizes.SetSel(-1, FALSE);
        sizes.SetSel(1, TRUE);
        sizes.SendMessage(LB_SETCARETINDEX, 1, FALSE);
        Bar().FillPiecesGrid();
        CGridCtrl& grid = Bar().m_grid;
        int nCol = 0;
        for (int c = 1; c < grid.ColTotal() && nCol == 0; ++c)
            if (grid.CellTextAt(0, c) == "FRONT")
                nCol = c;
        ASSERT_GT(nCol, 0);
        CRect rect;
        grid.ScrollCellIntoView(1, nCol);
        ASSERT_TRUE(grid.CellRect(1, nCol, &rect));
        const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
        grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        grid.SendMessage(WM_LBUTTONUP, 0, at);
        ASSERT_EQ(g_sheetLayout.m_nPieceCount, 1);
        const CString strBefore = grid.CellTextAt(1, nCol);

        View()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(200, 200));
        View()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, 200));
        View()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(200, 200));
        ASSERT_EQ(g_sheetLayout.Piece(0).m_wState & 7, kPiecePutDown);
        EXPECT_EQ(std::atoi(grid.CellTextAt(1, nCol)), std::atoi(strBefore) + 1);
        // Left and Down with their scan codes, extended keys, each on the piece under the mouse.
        HoverOverThePiece();
        View()->SendMessage(WM_KEYDOWN, VK_LEFT, 0x014B0001);
        EXPECT_EQ(g_sheetLayout.Piece(0).m_nPosX, 0);
        HoverOverThePiece();
        View()->SendMessage(WM_KEYDOWN, VK_DOWN, 0x01500001);
        EXPECT_EQ(g_sheetLayout.Piece(0).m_nPosX, 0);
        EXPECT_EQ(g_sheetLayout.Piece(0).m_nPosY, 0);
        ASSERT_EQ(g_sheetLayout.Piece(0).m_wState & 7, kPiecePutDown);
    }
    // The mouse over a point inside the outline: the piece becomes the current one.
    void HoverOverThePiece()
    {
        for (int y = 0; y < 700; y += 7)
            for (int x = 0; x < 1000; x += 7) {
                View()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
                if (g_sheetLayout.m_nCurPiece == 0) {
                    m_lastHover = MAKELPARAM(x, y);
                    ASSERT_TRUE(g_sheetLayout.Piece(0).m_wState & kPieceUnderMouse);
                    return;
                }
            }
        FAIL() << "no point of the window is over the piece";
    }
    // The plot of the current page for a type, written as the command writes it.
    std::string ExpectedPlot(int nType)
    {
        CTempFolder dir;
        const CString strPath = dir / "expected.plt";
        EXPECT_EQ(WritePlotFile(strPath, nType, View()->m_nCurPage), plotFileWritten);
        return AfxTestReadFile(strPath);
    }
};

// The editor through the view's own messages, keys with their real scan codes.
TEST_F(PlotCommand, ViewKeysTurnOncePerPressAndDeleteGivesTheCopyBack)
{
    ASSERT_NE(Start(), nullptr);
    PlaceFrontInTheCorner();
    PieceRecord& piece = g_sheetLayout.Piece(0);
    HoverOverThePiece();
    View()->SendMessage(WM_KEYDOWN, 'R', 0x00130001);
    EXPECT_EQ(piece.m_nAngle, 1800);
    // Held down: the repeats carry the previous-state bit and match nothing.
    View()->SendMessage(WM_KEYDOWN, 'R', 0x40130001);
    View()->SendMessage(WM_KEYDOWN, 'R', 0x40130001);
    EXPECT_EQ(piece.m_nAngle, 1800);
    View()->SendMessage(WM_KEYDOWN, 'T', 0x00140001);
    EXPECT_EQ(piece.m_nAngle, 1790);
    // Tab outside the text mode shows no dialog.
    View()->SendMessage(WM_KEYDOWN, VK_TAB, 0x000F0001);
    EXPECT_TRUE(m_boxes.Boxes().empty());

    // Picked up and put back with the right button.
    const SheetPoint at{piece.m_nPosX, piece.m_nPosY};
    HoverOverThePiece();
    View()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, m_lastHover);
    ASSERT_EQ(g_sheetLayout.m_nNewPiece, 1);
    View()->SendMessage(WM_MOUSEMOVE, 0, m_lastHover + MAKELPARAM(40, 40));
    EXPECT_NE(piece.m_nPosX, at.x);
    View()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, m_lastHover);
    EXPECT_EQ(piece.m_nPosX, at.x);
    EXPECT_EQ(piece.m_nPosY, at.y);

    // Delete takes it off and the grid's count goes back.
    CGridCtrl& grid = Bar().m_grid;
    int nCol = 0;
    for (int c = 1; c < grid.ColTotal() && nCol == 0; ++c)
        if (grid.CellTextAt(0, c) == "FRONT")
            nCol = c;
    const int nCount = std::atoi(grid.CellTextAt(1, nCol));
    HoverOverThePiece();
    View()->SendMessage(WM_KEYDOWN, VK_DELETE, 0x01530001);
    EXPECT_EQ(piece.m_wState & 7, 0);
    EXPECT_EQ(std::atoi(grid.CellTextAt(1, nCol)), nCount - 1);
    // Nothing left to take off: the count stays.
    View()->SendMessage(WM_KEYDOWN, VK_DELETE, 0x01530001);
    EXPECT_EQ(std::atoi(grid.CellTextAt(1, nCol)), nCount - 1);
}

TEST_F(PlotCommand, ANestCountsInRowTwoForEverySizeAndDeleteGivesThemBack)
{
    ASSERT_NE(Start(), nullptr);
    CListBox& sizes = Bar().m_listSizes;
    for (int i = 0; i < 3; ++i)
        sizes.SetSel(i, TRUE);
    sizes.SendMessage(LB_SETCARETINDEX, 0, FALSE);
    Bar().FillPiecesGrid();
    CGridCtrl& grid = Bar().m_grid;
    int nCol = 0;
    for (int c = 1; c < grid.ColTotal() && nCol == 0; ++c)
        if (grid.CellTextAt(0, c) == "FRONT")
            nCol = c;
    ASSERT_GT(nCol, 0);
    CRect rect;
    ASSERT_TRUE(grid.CellRect(2, nCol, &rect));
    const LPARAM at = MAKELPARAM(rect.CenterPoint().x, rect.CenterPoint().y);
    grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    grid.SendMessage(WM_LBUTTONUP, 0, at);
    ASSERT_EQ(g_sheetLayout.m_nPieceCount, 1);
    ASSERT_EQ(g_sheetLayout.Piece(0).m_bNest, 1);
    View()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 300));
    View()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, 300));
    auto Multi = [&](int nSize) { return Bar().m_nCopiesMulti[PieceTitleIndex(PiecePairIndex(0, 3, nSize), nCol - 1)]; };
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Multi(k), 1) << k;
    EXPECT_EQ(grid.CellTextAt(2, nCol), CString("1"));
    EXPECT_EQ(Bar().m_nCopies[PieceTitleIndex(PiecePairIndex(0, 3, 0), nCol - 1)], 0);

    HoverOverThePiece();
    View()->SendMessage(WM_KEYDOWN, VK_DELETE, 0x01530001);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Multi(k), 0) << k;
    EXPECT_EQ(grid.CellTextAt(2, nCol), CString("0"));
}

TEST_F(PlotCommand, RefusalsWriteNothing)
{
    ASSERT_NE(Start(), nullptr);
    struct Case {
        const char* name;
        bool bPlotMode;
        const char *type, *port, *x, *y;
        const char* text;
        const char* caption;
    } cases[] = {
        {"print mode", false, "0", "file", "1", "1", "打印模式下不能够进行绘图！", "警告！"},
        {"no plotter", true, "-1", "file", "1", "1", "请选择绘图仪", "样片绘图输出"},
        {"the empty row 12", true, "12", "com1", "1", "1", "请选择绘图仪", "样片绘图输出"},
        {"no port", true, "0", "prn", "1", "1", "请选择绘图端口", "样片绘图输出"},
        {"length factor 0", true, "0", "com1", "0", "1", "请设置长度方向调整因子", "样片绘图输出"},
        {"width factor missing", true, "0", "lpt1", "1", "", "请设置门幅方向调整因子", "样片绘图输出"},
    };
    for (const Case& c : cases) {
        m_boxes.Clear();
        View()->m_nOutputMode = c.bPlotMode ? outputPlot : outputPrint;
        Store({{"PLOTTYPE", c.type}, {"COMTYPE", c.port}, {"XSCALE", c.x}, {"YSCALE", c.y}});
        Plot();
        ASSERT_EQ(m_boxes.Boxes().size(), 1u) << c.name;
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString(c.text)) << c.name;
        EXPECT_EQ(m_boxes.Boxes()[0].caption, CString(c.caption)) << c.name;
        EXPECT_EQ(m_boxes.Boxes()[0].type & MB_ICONMASK, 0u) << c.name << ": the Chinese boxes show no icon";
        EXPECT_FALSE(AfxFileExists(PlotFile())) << c.name;
    }
}

TEST_F(PlotCommand, FileRoadTakesTheDefaultExtensionAndRemembersThePath)
{
    ASSERT_NE(Start(), nullptr);
    PlaceFrontInTheCorner();
    PlotMode();
    // PLOTTYPE missing: type 0.
    Store({{"COMTYPE", "file"}, {"XSCALE", "1"}, {"YSCALE", "1"}});
    CTempFolder dir;
    AfxSetDialogTestHook(AfxTestFileAnswer(dir / "a"));
    Plot();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    const std::string bytes = AfxTestReadFile(dir / "a.itavosoft");
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, ExpectedPlot(0));
    EXPECT_EQ(PlotraxOption("strPlotFileName"), dir / "a.itavosoft");
    EXPECT_FALSE(AfxFileExists(PlotFile()));

    // Cancel writes nothing and keeps the stored name.
    AfxSetDialogTestHook(AfxTestFileAnswer(nullptr));
    Plot();
    EXPECT_EQ(PlotraxOption("strPlotFileName"), dir / "a.itavosoft");
}

TEST_F(PlotCommand, CuttersGetPdPltWithTheirPortAndModelCodes)
{
    ASSERT_NE(Start(), nullptr);
    PlaceFrontInTheCorner();
    PlotMode();
    struct Case {
        const char *type, *port;
        int nPort, nModel;
    } cases[] = {{"10", "com2", 2, 1}, {"11", "lpt1", 0, 2}, {"9", "com1", 1, 0}};
    for (const Case& c : cases) {
        ::DeleteFileW(AfxGbkToWide(CenterLog()).c_str());
        Store({{"PLOTTYPE", c.type}, {"COMTYPE", c.port}, {"XSCALE", "1"}, {"YSCALE", "1"}});
        Plot();
        const std::string plot = AfxTestReadFile(PlotFile());
        ASSERT_FALSE(plot.empty()) << c.type << ": pd.plt keeps the plot";
        EXPECT_EQ(plot, ExpectedPlot(std::atoi(c.type)));
        CString strLine;
        strLine.Format("vexadatacenter file=\"%s\" port=%d model=%d size=%u ", (LPCTSTR)PlotFile(), c.nPort, c.nModel,
                       (unsigned)plot.size());
        const std::string log = AfxTestReadFile(CenterLog());
        EXPECT_EQ(log.rfind((LPCTSTR)strLine, 0), 0u) << log;
    }

    // pd.plt that cannot be written: the file error is shown and nothing is handed over.
    ::DeleteFileW(AfxGbkToWide(CenterLog()).c_str());
    ::DeleteFileW(AfxGbkToWide(PlotFile()).c_str());
    ASSERT_TRUE(::CreateDirectoryW(AfxGbkToWide(PlotFile()).c_str(), nullptr));
    m_boxes.Clear();
    Plot();
    ::RemoveDirectoryW(AfxGbkToWide(PlotFile()).c_str());
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
    EXPECT_FALSE(AfxFileExists(CenterLog()));
}

// The serial and parallel roads need the harness's links; without them there is nothing to
// talk to.
class PlotPorts : public PlotCommand {
protected:
    void SetUp() override
    {
        if (std::getenv("PLOTRAX_PORT_HARNESS") == nullptr)
            GTEST_SKIP() << "run by plot-ports.sh, which links COM1, COM3 and LPT1";
    }
};

// The plotter on COM3, the other end of COM1: it reads until nExpect bytes came, then
// answers nAnswers times, a second apart.
struct FakePlotter {
    std::string received;
    std::atomic<bool> bDone{false};
    std::thread thread;

    void Run(size_t nExpect, int nAnswers)
    {
        thread = std::thread([this, nExpect, nAnswers] {
            CPlotPort port;
            if (!port.OpenDevice("COM3", 9600)) {
                bDone = true;
                return;
            }
            char buf[4096];
            const DWORD dwStart = ::GetTickCount();
            while (received.size() < nExpect && ::GetTickCount() - dwStart < 30000) {
                const int n = port.ReadData(buf, sizeof(buf));
                if (n > 0)
                    received.append(buf, (size_t)n);
                else
                    ::Sleep(10);
            }
            for (int i = 0; i < nAnswers; ++i) {
                ::Sleep(1000);
                port.SendData(reinterpret_cast<const BYTE*>("OK"), 2);
            }
            bDone = true;
        });
    }
    ~FakePlotter()
    {
        if (thread.joinable())
            thread.join();
    }
};

TEST_F(PlotPorts, Com1WaitsFiveSecondsAfterTheLastAnswerAndEmptiesPdPlt)
{
    ASSERT_NE(Start(), nullptr);
    PlaceFrontInTheCorner();
    PlotMode();
    Store({{"PLOTTYPE", "0"}, {"COMTYPE", "com1"}, {"XSCALE", "1"}, {"YSCALE", "1"}});
    const std::string expected = ExpectedPlot(0);
    ASSERT_FALSE(expected.empty());

    for (int nAnswers : {0, 2}) {
        m_boxes.Clear();
        FakePlotter plotter;
        plotter.Run(expected.size(), nAnswers);
        ::Sleep(300);
        const DWORD dwStart = ::GetTickCount();
        Plot();
        const DWORD dwTook = ::GetTickCount() - dwStart;
        plotter.thread.join();
        EXPECT_EQ(plotter.received, expected);
        EXPECT_EQ(m_boxes.Boxes().size(), (size_t)nAnswers);
        for (const auto& box : m_boxes.Boxes())
            EXPECT_EQ(box.text, CString("info"));
        EXPECT_GE(dwTook, 5000u + 1000u * (DWORD)nAnswers);
        EXPECT_LT(dwTook, 9000u + 1000u * (DWORD)nAnswers);
        EXPECT_TRUE(AfxFileExists(PlotFile()));
        EXPECT_TRUE(AfxTestReadFile(PlotFile()).empty()) << "pd.plt is emptied after the send";
        EXPECT_TRUE(Frame()->IsWindowEnabled());
    }
}

TEST_F(PlotPorts, Lpt1TakesTheWholeFileAndPdPltIsEmptied)
{
    const char* pszOut = std::getenv("PLOTRAX_LPT1_FILE");
    ASSERT_NE(pszOut, nullptr);
    ASSERT_NE(Start(), nullptr);
    PlaceFrontInTheCorner();
    PlotMode();
    Store({{"PLOTTYPE", "2"}, {"COMTYPE", "lpt1"}, {"XSCALE", "1"}, {"YSCALE", "1"}});
    const std::string expected = ExpectedPlot(2);
    AfxTestWriteFile(pszOut, "");
    Plot();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(AfxTestReadFile(pszOut), expected);
    EXPECT_TRUE(AfxTestReadFile(PlotFile()).empty());

    // A data root with a blank in its path reaches the port all the same.
    CTempFolder dir;
    const CString strRoot = dir / "data root";
    ASSERT_TRUE(::CreateDirectoryW(AfxGbkToWide(strRoot).c_str(), nullptr));
    PlotraxApp()->m_profile.m_strDataRoot = strRoot;
    AfxTestWriteFile(pszOut, "");
    Plot();
    EXPECT_TRUE(m_boxes.Boxes().empty());
    EXPECT_EQ(AfxTestReadFile(pszOut), expected);
    EXPECT_TRUE(AfxFileExists(strRoot + "\\pd.plt"));
    EXPECT_TRUE(AfxTestReadFile(strRoot + "\\pd.plt").empty());
}

} // namespace
