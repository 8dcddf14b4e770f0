#include "OutputBar.h"
#include "PlotraxDoc.h"
#include "PlotraxFixture.h"
#include "model/PieceGeometry.h"
#include "model/VelmoraStrokes.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

const int32_t kMm = 1000; // micrometres

struct TestPoint {
    int32_t x, y; // sheet micrometres
    PointFlags flags;
};

PointFlags Move(int nClass) { return PointFlags{((uint32_t)nClass << 28) | PointFlags::kindMove}; }
PointFlags Line(int nClass) { return PointFlags{((uint32_t)nClass << 28) | PointFlags::kindLine}; }

// A horizontal stroke of the given class from x0 to x1 at y (millimetres).
std::vector<TestPoint> Stroke(int nClass, int x0, int x1, int y)
{
    return {{x0 * kMm, y * kMm, Move(nClass)}, {x1 * kMm, y * kMm, Line(nClass)}};
}

std::vector<TestPoint> operator+(std::vector<TestPoint> a, const std::vector<TestPoint>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Pieces on the sheet as the layout editor leaves them.
class SheetView : public PlotraxStart {
protected:
    void TearDown() override
    {
        AfxSetDialogTestHook(nullptr);
        PlotraxStart::TearDown();
    }
    void PutPiece(int nSlot, uint16_t wState, int nPage, const std::vector<TestPoint>& points)
    {
        CSheetLayout& sheet = g_sheetLayout;
        sheet.AllocPieceArrays(nSlot);
        PieceRecord& piece = sheet.Piece(nSlot);
        piece.m_nPosX = piece.m_nPosY = 0;
        piece.m_nOutline = (int32_t)points.size();
        piece.m_nOther = 0;
        piece.m_nAngle = 0;
        piece.m_nPage = nPage;
        piece.m_wState = wState;
        for (size_t i = 0; i < points.size(); ++i) {
            sheet.m_pPieceX[nSlot][i] = points[i].x;
            sheet.m_pPieceY[nSlot][i] = points[i].y;
            sheet.m_pPieceFlags[nSlot][i] = points[i].flags;
        }
        memset(&sheet.m_header[nSlot], 0, sizeof(PieceHeader));
        if (sheet.m_nPieceCount <= nSlot)
            sheet.m_nPieceCount = nSlot + 1;
    }
    // One text of a piece: the header's font (height 2 mm or more: the largest screen text),
    // drawn without smoothing so that its colour shows as it is.
    void PutText(int nSlot, int t, const char* pszText, int x, int y)
    {
        CSheetLayout& sheet = g_sheetLayout;
        LOGFONT lf = {};
        lf.lfHeight = 2000000;
        lf.lfQuality = NONANTIALIASED_QUALITY;
        memcpy(sheet.m_header[nSlot].m_bytes, &lf, sizeof lf);
        const int16_t nTexts = (int16_t)(t + 1);
        memcpy(sheet.m_header[nSlot].m_bytes + 168, &nTexts, 2);
        lstrcpynA(sheet.m_szTexts[nSlot][t], pszText, kTextBytes);
        sheet.m_ptTextPos[nSlot][t] = SheetPoint{x * kMm, y * kMm};
        sheet.m_nTextAngle[nSlot][t] = 0;
    }
    void ClearSheet()
    {
        g_sheetLayout.m_nPieceCount = 0;
        g_sheetLayout.m_bTextMode = 0;
        g_sheetLayout.m_nSelPiece = g_sheetLayout.m_nSelText = -1;
        g_sheetLayout.m_nNewPiece = 0;
    }
    CDC* Paint()
    {
        View()->Invalidate();
        View()->UpdateWindow();
        return View()->Picture();
    }
    CPoint At(int xMm, int yMm) const
    {
        SheetPoint p = View()->m_scaler.ToClient(xMm * kMm, yMm * kMm);
        return CPoint(p.x, p.y);
    }
    // The colours found on a column of pixels around a stroke's point.
    int CountAround(CDC* pDC, CPoint pt, COLORREF cr) const
    {
        int n = 0;
        for (int dy = -3; dy <= 3; ++dy)
            n += pDC->GetPixel(pt.x, pt.y + dy) == cr;
        return n;
    }
    int CountIn(CDC* pDC, const CRect& rc, COLORREF cr) const
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += pDC->GetPixel(x, y) == cr;
        return n;
    }
    void Command(UINT nID) { Frame()->SendMessage(WM_COMMAND, nID); }
};

const COLORREF kBlue = RGB(0, 0, 255), kRed = RGB(255, 0, 0), kCyan = RGB(0, 255, 255), kYellow = RGB(255, 255, 0),
               kGreen = RGB(0, 255, 0), kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0);

// ---------------------------------------------------------------- the screen

TEST_F(SheetView, DrawsTheCurrentPagesPiecesWithTheirClassPensAndAFollowingPieceOnEveryPage)
{
    ASSERT_NE(Start(), nullptr);
    ClearSheet();
    PutPiece(0, kPiecePutDown, 1, Stroke(0, 20, 120, 50) + Stroke(3, 20, 120, 70) + Stroke(1, 20, 120, 80));
    PutPiece(1, kPiecePutDown | kPieceUnderMouse, 1, Stroke(0, 20, 120, 110) + Stroke(3, 20, 120, 130));
    PutPiece(2, kPiecePutDown, 2, Stroke(0, 20, 120, 160));
    PutPiece(3, kPieceFollowsMouse, 0, Stroke(0, 20, 120, 190));
    CDC* pDC = Paint();
    ASSERT_NE(pDC, nullptr);

    EXPECT_EQ(pDC->GetPixel(At(70, 50)), kBlue);
    EXPECT_EQ(CountAround(pDC, At(70, 70), kCyan), 2); // width 2
    EXPECT_EQ(CountAround(pDC, At(70, 50), kBlue), 1);
    // Dotted: blue and white take turns along the stroke.
    int nDots = 0;
    for (int x = At(40, 80).x; x < At(100, 80).x; ++x)
        nDots += pDC->GetPixel(x, At(40, 80).y) == kBlue;
    EXPECT_GT(nDots, 0);
    EXPECT_LT(nDots, At(100, 80).x - At(40, 80).x);
    EXPECT_EQ(pDC->GetPixel(At(70, 110)), kRed);
    EXPECT_EQ(CountAround(pDC, At(70, 130), kYellow), 2);
    EXPECT_EQ(CountAround(pDC, At(70, 160), kBlue), 0); // page 2
    EXPECT_EQ(pDC->GetPixel(At(70, 160)), kWhite);
    EXPECT_EQ(pDC->GetPixel(At(70, 190)), kBlue); // follows the mouse

    View()->m_nCurPage = 2;
    pDC = Paint();
    EXPECT_EQ(pDC->GetPixel(At(70, 160)), kBlue);
    EXPECT_EQ(pDC->GetPixel(At(70, 50)), kWhite);
    EXPECT_EQ(pDC->GetPixel(At(70, 190)), kBlue);
    // The sheet stays white on black.
    EXPECT_EQ(pDC->GetPixel(At(5, 5)), kWhite);
    CRect client;
    View()->GetClientRect(&client);
    EXPECT_EQ(pDC->GetPixel(client.right - 2, client.top + 2), kBlack);
    ClearSheet();
}

TEST_F(SheetView, TheSelectedTextIsGreenWhileTheRestOfThePieceIsRed)
{
    ASSERT_NE(Start(), nullptr);
    ClearSheet();
    // Strokes of text 0 (number 1) and of text 1 (number 2) beside the outline.
    std::vector<TestPoint> points = Stroke(0, 20, 120, 50);
    points.push_back({20 * kMm, 80 * kMm, PointFlags::TextStroke(0, PointFlags::kindMove)});
    points.push_back({120 * kMm, 80 * kMm, PointFlags::TextStroke(0, PointFlags::kindLine)});
    points.push_back({20 * kMm, 100 * kMm, PointFlags::TextStroke(1, PointFlags::kindMove)});
    points.push_back({120 * kMm, 100 * kMm, PointFlags::TextStroke(1, PointFlags::kindLine)});
    PutPiece(0, kPiecePutDown | kPieceUnderMouse, 1, points);
    PutText(0, 0, "WWW", 30, 150);
    PutText(0, 1, "WWW", 30, 200);
    CSheetLayout& sheet = g_sheetLayout;
    sheet.m_bTextMode = 1;
    sheet.m_nSelPiece = 0;
    sheet.m_nSelText = 0;
    CDC* pDC = Paint();
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(pDC->GetPixel(At(70, 50)), kRed);
    EXPECT_EQ(pDC->GetPixel(At(70, 80)), kGreen);
    EXPECT_EQ(pDC->GetPixel(At(70, 100)), kRed);
    // The texts hang below their anchors (y grows upwards on the sheet, downwards here).
    const CPoint t0 = At(30, 150), t1 = At(30, 200);
    EXPECT_GT(CountIn(pDC, CRect(t0.x, t0.y, t0.x + 60, t0.y + 20), kGreen), 10);
    EXPECT_GT(CountIn(pDC, CRect(t1.x, t1.y, t1.x + 60, t1.y + 20), kRed), 10);

    // Out of text mode the text strokes are the piece's red, the texts too.
    sheet.m_bTextMode = 0;
    pDC = Paint();
    EXPECT_EQ(pDC->GetPixel(At(70, 80)), kRed);
    EXPECT_EQ(CountIn(pDC, CRect(t0.x, t0.y, t0.x + 60, t0.y + 20), kGreen), 0);
    EXPECT_GT(CountIn(pDC, CRect(t0.x, t0.y, t0.x + 60, t0.y + 20), kRed), 10);
    // Not under the mouse: blue, text and lines.
    sheet.Piece(0).m_wState = kPiecePutDown;
    pDC = Paint();
    EXPECT_EQ(pDC->GetPixel(At(70, 80)), kBlue);
    EXPECT_GT(CountIn(pDC, CRect(t0.x, t0.y, t0.x + 60, t0.y + 20), kBlue), 10);
    ClearSheet();
}

TEST_F(SheetView, ABuiltPieceShowsItsCurveNotchesAndTextStrokes)
{
    ASSERT_NE(Start(), nullptr);
    ClearSheet();
    // A piece as a file gives it: a straight bottom with a notch, an arched top of curve
    // points, an inner line with a notch, and text 0 to plot.
    const struct {
        int x, y;
        uint32_t flags;
    } file[] = {{20, 20, 0},       {100, 20, 0x10001}, {180, 20, 1},  {180, 100, 1}, {140, 130, 2},
                {100, 140, 2},     {60, 130, 2},       {20, 100, 1},  {20, 20, 1},   {60, 70, 0x10000},
                {140, 70, 1}};
    const int n = (int)(sizeof file / sizeof file[0]);
    std::vector<int32_t> xs, ys;
    std::vector<uint32_t> flags;
    for (const auto& p : file) {
        xs.push_back(p.x * kMm);
        ys.push_back(p.y * kMm);
        flags.push_back(p.flags);
    }
    CSheetLayout& sheet = g_sheetLayout;
    sheet.AllocPieceArrays(0);
    PieceRecord& piece = sheet.Piece(0);
    piece.m_nPosX = piece.m_nPosY = 0;
    piece.m_nWidth = 160 * kMm;
    piece.m_nHeight = 120 * kMm;
    piece.m_nOutline = 9;
    piece.m_nOther = n - 9;
    piece.m_nAngle = 0;
    piece.m_nPage = 1;
    piece.m_wState = kPiecePutDown;
    memset(&sheet.m_header[0], 0, sizeof(PieceHeader));
    sheet.m_header[0].SetTextCount(1);
    lstrcpynA(sheet.m_szTexts[0][0], "STYLE1:BODICE:FRONT.M", kTextBytes);
    sheet.m_ptTextPos[0][0] = SheetPoint{40 * kMm, 40 * kMm};
    PieceWorkPoints work;
    ASSERT_TRUE(work.SetFilePoints(xs.data(), ys.data(), flags.data(), n, 9));
    PieceLoadOptions options;
    options.bLabelPiece = options.bLabelSize = true;
    options.nNotchShape = PieceLoadOptions::notchV;
    options.eNotchMaking = PieceLoadOptions::makeCut;
    CPieceGeometry geometry(sheet, 0, work, options);
    geometry.m_textStrokes = VelmoraTextStrokes;
    geometry.m_readStrokeFont = [](std::vector<uint8_t>& bytes) {
        bytes.assign(31, 0);
        return true;
    };
    ASSERT_EQ(geometry.BuildLoadedPiece(), pieceBuilt);
    EXPECT_STREQ(sheet.m_szPieceLabel[0], "FRONT.M");
    sheet.m_nPieceCount = 1;

    CDC* pDC = Paint();
    ASSERT_NE(pDC, nullptr);
    // The arch through its top, the notch's bottom 5 mm inside, the slit mark on the inner
    // line, and the label's strokes from its anchor.
    EXPECT_GT(CountAround(pDC, At(100, 140), kBlue), 0);
    EXPECT_GT(CountAround(pDC, At(140, 130), kBlue), 0);
    EXPECT_GT(CountAround(pDC, At(100, 25), kBlue), 0);
    EXPECT_GT(CountAround(pDC, At(60, 67), kBlue), 0); // no class 7 boundary: below the line
    const CPoint a = At(40, 48), b = At(80, 39);
    EXPECT_GT(CountIn(pDC, CRect(a.x, a.y, b.x, b.y), kBlue), 20);
    // Nothing where the piece has no line.
    const CPoint c = At(30, 90), d = At(50, 80);
    EXPECT_EQ(CountIn(pDC, CRect(c.x, c.y, d.x, d.y), kBlue), 0);
    ClearSheet();
}

TEST_F(SheetView, PiecesLieAtTheirPositionDividedByThePrintScale)
{
    StorePlotraxOption("MODE", "print");
    StorePlotraxOption("SCALE", "2");
    ASSERT_NE(Start(), nullptr);
    ClearSheet();
    PutPiece(0, kPiecePutDown, 1, Stroke(0, 40, 240, 100)); // at 20 to 120 mm, y 50 mm
    g_sheetLayout.Piece(0).m_nPosX = 30 * kMm;
    CDC* pDC = Paint();
    ASSERT_NE(pDC, nullptr);
    EXPECT_EQ(pDC->GetPixel(At(100, 50)), kBlue);
    EXPECT_EQ(pDC->GetPixel(At(40, 50)), kWhite);
    EXPECT_EQ(pDC->GetPixel(At(60, 50)), kBlue);
    ClearSheet();
}

TEST_F(SheetView, ThePictureHasTheClientsSizeAndGrowsWithIt)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_NE(Paint(), nullptr);
    CRect client;
    View()->GetClientRect(&client);
    EXPECT_EQ(View()->PictureSize(), client.Size());
    CRect rc;
    View()->GetWindowRect(&rc);
    Frame()->ScreenToClient(&rc);
    View()->MoveWindow(rc.left, rc.top, rc.Width() + 300, rc.Height() + 200);
    ASSERT_NE(Paint(), nullptr);
    View()->GetClientRect(&client);
    EXPECT_EQ(View()->PictureSize(), client.Size());
}

TEST_F(SheetView, TheCursorIsACrossOverTheSheetAndTheArrowElsewhere)
{
    ASSERT_NE(Start(), nullptr);
    View()->SendMessage(WM_SETCURSOR, (WPARAM)View()->m_hWnd, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, (LPCWSTR)IDC_CROSS));
    View()->SendMessage(WM_SETCURSOR, (WPARAM)View()->m_hWnd, MAKELPARAM(HTVSCROLL, WM_MOUSEMOVE));
    EXPECT_EQ(::GetCursor(), ::LoadCursorW(nullptr, (LPCWSTR)IDC_ARROW));
}

// ---------------------------------------------------------------- printer and printing

TEST_F(SheetView, TheDefaultPrinterGivesThePrintSheetAndTheResolutions)
{
    if (!CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "no test printer in this prefix";
    StorePlotraxOption("MODE", "print");
    ASSERT_NE(Start(), nullptr);
    CDC printer;
    ASSERT_TRUE(AfxGetApp()->CreatePrinterDC(printer));
    CPlotraxView* pView = View();
    EXPECT_EQ(pView->m_nPageWidth, printer.GetDeviceCaps(HORZRES));
    EXPECT_EQ(pView->m_nPageHeight, printer.GetDeviceCaps(VERTRES));
    EXPECT_EQ(pView->m_nPageWidthMm, printer.GetDeviceCaps(HORZSIZE));
    EXPECT_EQ(pView->m_nPageHeightMm, printer.GetDeviceCaps(VERTSIZE));
    EXPECT_DOUBLE_EQ(pView->m_dHorzResolution,
                     (double)printer.GetDeviceCaps(HORZRES) / printer.GetDeviceCaps(HORZSIZE));
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, pView->m_nPageWidthMm);
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, pView->m_nPageHeightMm);
    // 100 mm across at about 600 dots per inch, at the page's bottom edge.
    CPoint pt = pView->PrinterPoint(100 * kMm, 0);
    EXPECT_NEAR(pt.x, 2362, 5);
    EXPECT_EQ(pt.y, pView->m_nPageHeight);
}

TEST_F(SheetView, NoPrinterGivesAnUprightA4SheetWithAGeometryOfItsOwn)
{
    if (CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "this prefix has a printer";
    StorePlotraxOption("MODE", "print");
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    EXPECT_EQ(pView->m_scaler.m_nSheetLength, 210);
    EXPECT_EQ(pView->m_scaler.m_nSheetWidth, 297);
    EXPECT_EQ(pView->m_nPageWidthMm, 210);
    EXPECT_EQ(pView->m_nPageHeightMm, 297);
    EXPECT_GT(pView->m_nPageHeight, 0);
    EXPECT_GT(pView->m_dVertResolution, 0);
    CPoint pt = pView->PrinterPoint(100 * kMm, 0);
    EXPECT_GT(pt.x, 0);
    EXPECT_EQ(pt.y, pView->m_nPageHeight);
    ASSERT_NE(Paint(), nullptr);
    // Printing says there is no printer.
    m_boxes.Clear();
    Command(ID_FILE_PRINT);
    EXPECT_EQ(m_boxes.Boxes().size(), 1u);
}

struct RefusalCase {
    const char* settings;
    UINT nCommand;
    const char* text;
    const char* caption;
};

const RefusalCase kRefusals[] = {
    {"[Language]\r\nType=1\r\n", ID_FILE_PRINT, "Can't Print  Under Plot Model ", "Warning"},
    {"[Language]\r\nType=0\r\n", ID_FILE_PRINT, "绘图模式下不能够打印", "警告"},
    {"[Language]\r\nType=1\r\n", ID_FILE_PRINT_PREVIEW, "Can Not Print Preview Under Plot Model", "Warning"},
    {"[Language]\r\nType=0\r\n", ID_FILE_PRINT_PREVIEW, "绘图模式下不能够打印预览", "警告"},
};

TEST_F(SheetView, PlotModeRefusesPrintAndPreview)
{
    for (const RefusalCase& r : kRefusals) {
        SCOPED_TRACE(r.text);
        WriteSettings(std::string("[PRINT]\r\nCOMMAND=女装,连衣裙,\r\n") + r.settings);
        ASSERT_NE(Start(), nullptr);
        bool bDialog = false;
        AfxSetDialogTestHook([&](CDialog* p) {
            bDialog = true;
            p->EndDialog(IDCANCEL);
        });
        m_boxes.Clear();
        Command(r.nCommand);
        EXPECT_FALSE(bDialog);
        EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
        ASSERT_EQ(m_boxes.Boxes().size(), 1u);
        EXPECT_EQ(m_boxes.Boxes()[0].text, CString(r.text));
        EXPECT_EQ(m_boxes.Boxes()[0].caption, CString(r.caption));
        EXPECT_EQ(m_boxes.Boxes()[0].type, (UINT)MB_ICONINFORMATION);
        TearDown();
    }
}

// Numbers of a PostScript job's drawing commands: "x y moveto" and "x y lineto" pairs.
std::vector<std::pair<double, double>> PathPoints(const std::string& ps)
{
    std::vector<std::pair<double, double>> points;
    std::istringstream in(ps);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) {
        if ((word == "moveto" || word == "lineto" || word == "m" || word == "l") && words.size() >= 2) {
            char* end1 = nullptr;
            char* end2 = nullptr;
            double x = strtod(words[words.size() - 2].c_str(), &end1);
            double y = strtod(words[words.size() - 1].c_str(), &end2);
            if (*end1 == 0 && *end2 == 0)
                points.push_back({x, y});
        }
        words.push_back(word);
    }
    return points;
}

TEST_F(SheetView, PrintModePrintsTheCurrentPageOnThePrinter)
{
    if (!CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "no test printer in this prefix";
    StorePlotraxOption("MODE", "print");
    ASSERT_NE(Start(), nullptr);
    ClearSheet();
    // A stroke up from (100 mm, 0), the page's lower edge, and a text on it.
    PutPiece(0, kPiecePutDown, 1, {{100 * kMm, 0, Move(0)}, {100 * kMm, 50 * kMm, Line(0)}});
    PutText(0, 0, "FRONT", 110, 40);
    PutPiece(1, kPiecePutDown, 2, {{150 * kMm, 0, Move(0)}, {150 * kMm, 50 * kMm, Line(0)}});
    CString title;
    title.Format("plotrax-%lu", ::GetCurrentProcessId());
    View()->GetDocument()->SetTitle(title);
    CTestPrintJobs jobs;
    bool bDialog = false;
    AfxSetDialogTestHook([&](CDialog* p) {
        bDialog = DYNAMIC_DOWNCAST(CPrintDialog, p) != nullptr;
        p->EndDialog(IDOK);
    });
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(bDialog);
    std::string ps = jobs.WaitForJob(title);
    ASSERT_FALSE(ps.empty());
    EXPECT_EQ(CTestPrintJobs::CountPages(ps), 1);
    EXPECT_NE(CTestPrintJobs::Text(ps).find("FRONT"), std::string::npos) << CTestPrintJobs::Text(ps);
    // The largest of the printer's text heights.
    EXPECT_NE(ps.find("[170 0 0 -170 0 0]"), std::string::npos);

    // The stroke's foot in the job's own units: find the printer's scale from the page.
    const CPoint foot = View()->PrinterPoint(100 * kMm, 0), top = View()->PrinterPoint(100 * kMm, 50 * kMm);
    EXPECT_NEAR(foot.x, 2362, 5);
    std::vector<std::pair<double, double>> points = PathPoints(ps);
    bool bFound = false;
    for (size_t i = 0; i + 1 < points.size() && !bFound; ++i)
        bFound = std::abs(points[i].first - foot.x) < 2 && std::abs(points[i].second - foot.y) < 2 &&
                 std::abs(points[i + 1].first - top.x) < 2 && std::abs(points[i + 1].second - top.y) < 2;
    EXPECT_EQ(foot.y, View()->m_nPageHeight); // the page's lower edge
    EXPECT_TRUE(bFound) << "no stroke at x = " << foot.x << " in:\n" << ps.substr(0, 4000);
    // The piece of page 2 is not on it.
    const CPoint other = View()->PrinterPoint(150 * kMm, 0);
    for (const auto& p : points)
        EXPECT_GT(std::abs(p.first - other.x), 2) << p.first;
    ClearSheet();
}

TEST_F(SheetView, PrintModeOpensThePreviewAndClosesBackToTheView)
{
    if (!CTestPrintJobs::PrinterInstalled())
        GTEST_SKIP() << "no test printer in this prefix";
    StorePlotraxOption("MODE", "print");
    ASSERT_NE(Start(), nullptr);
    CPlotraxView* pView = View();
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewView* pPreview = CPreviewView::FromFrame(Frame());
    ASSERT_NE(pPreview, nullptr);
    pPreview->UpdateWindow();
    EXPECT_TRUE(pPreview->HasPage(1));
    EXPECT_FALSE(pPreview->HasPage(2)); // one page a job
    CWnd* pBar = Frame()->GetDlgItem(AFX_IDW_PREVIEW_BAR);
    ASSERT_NE(pBar, nullptr);
    pBar->SendMessage(WM_COMMAND, MAKEWPARAM(AFX_ID_PREVIEW_CLOSE, BN_CLICKED),
                      (LPARAM)::GetDlgItem(pBar->m_hWnd, AFX_ID_PREVIEW_CLOSE));
    EXPECT_EQ(CPreviewView::FromFrame(Frame()), nullptr);
    EXPECT_EQ(Frame()->GetActiveView(), pView);
    EXPECT_TRUE(Bar().IsWindowVisible());
}

// ---------------------------------------------------------------- other commands

TEST_F(SheetView, TheFontButtonKeepsTheChosenFont)
{
    ASSERT_NE(Start(), nullptr);
    AfxSetDialogTestHook([](CDialog* p) {
        CFontDialog* pDlg = DYNAMIC_DOWNCAST(CFontDialog, p);
        ASSERT_NE(pDlg, nullptr);
        EXPECT_EQ(pDlg->m_cf.Flags & (CF_EFFECTS | CF_SCREENFONTS), (DWORD)(CF_EFFECTS | CF_SCREENFONTS));
        lstrcpynA(pDlg->m_lf.lfFaceName, "黑体", LF_FACESIZE);
        pDlg->EndDialog(IDOK);
    });
    Bar().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_FONT_BUTTON, BN_CLICKED),
                      (LPARAM)::GetDlgItem(Bar().m_hWnd, IDC_FONT_BUTTON));
    EXPECT_TRUE(View()->m_bFontChosen);
    EXPECT_STREQ(View()->m_lfChosen.lfFaceName, "黑体");
}

} // namespace
