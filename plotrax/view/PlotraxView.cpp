#include "PlotraxView.h"

#include "Geometry.h"
#include "Language.h"
#include "OutputBar.h"
#include "OutputOptions.h"
#include "PlotraxApp.h"
#include "PlotraxDoc.h"
#include "PlotterSetupDlg.h"
#include "ScreenMetrics.h"
#include "resource.h"

#include <winspool.h>

#include <cstring>
#include <string>
#include <vector>

IMPLEMENT_DYNCREATE(CPlotraxView, CScrollView)

BEGIN_MESSAGE_MAP(CPlotraxView, CScrollView)
    ON_WM_ERASEBKGND()
    ON_WM_SETCURSOR()
    ON_COMMAND(ID_FILE_PRINT, OnFilePrintGuarded)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnFilePrintPreviewGuarded)
    ON_COMMAND(IDC_NEW_PAGE, OnNewPage)
    ON_COMMAND(IDC_GO_PAGE, OnGoPage)
    ON_COMMAND(IDC_FIRST_PAGE, OnFirstPage)
    ON_COMMAND(IDC_PREVIOUS_PAGE, OnPreviousPage)
    ON_COMMAND(IDC_NEXT_PAGE, OnNextPage)
    ON_COMMAND(IDC_LAST_PAGE, OnLastPage)
    ON_COMMAND(IDC_FONT_BUTTON, OnFontButton)
    ON_COMMAND(ID_MOVE_TEXT, OnMoveText)
    ON_COMMAND(ID_SET_PLOTTER, OnSetPlotter)
    ON_COMMAND(ID_PLOT, OnPlot)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kCyan = RGB(0, 255, 255);
const COLORREF kYellow = RGB(255, 255, 0);

// Without a printer the sheet is an upright A4 page, with a printer's geometry of its own
// (300 dots per inch) so that nothing divides by zero.
const int32_t kFallbackPageWidth = 2480;
const int32_t kFallbackPageHeight = 3508;
const double kFallbackResolution = 300 / 25.4;

static_assert(sizeof(LOGFONT) == 60, "a piece header opens with the 60-byte LOGFONT of its texts");

// The pen a piece is drawn with, switched as its line classes change.
class CPieceLinePen {
public:
    explicit CPieceLinePen(CDC* pDC) : m_pDC(pDC), m_hOriginal(nullptr) {}
    ~CPieceLinePen()
    {
        if (m_hOriginal != nullptr)
            ::SelectObject(m_pDC->m_hDC, m_hOriginal);
        m_pen.DeleteObject();
    }
    void Use(int nStyle, int nWidth, COLORREF cr)
    {
        CPen pen;
        if (!pen.CreatePen(nStyle, nWidth, cr))
            return;
        HGDIOBJ hPrevious = ::SelectObject(m_pDC->m_hDC, pen.m_hObject);
        if (m_hOriginal == nullptr)
            m_hOriginal = hPrevious;
        m_pen.DeleteObject();
        m_pen.Attach(pen.Detach());
    }

private:
    CDC* m_pDC;
    HGDIOBJ m_hOriginal;
    CPen m_pen;
};

// The text height class of a piece: by the header font's height, in micrometres.
int TextHeightClass(LONG lfHeight)
{
    const int64_t h = lfHeight < 0 ? -(int64_t)lfHeight : (int64_t)lfHeight;
    if (h <= 160000)
        return 0;
    if (h <= 560000)
        return 1;
    if (h <= 1600000)
        return 2;
    return 3;
}

LONG AddAngle(LONG a, int32_t b) { return (LONG)ClampToInt((int64_t)a + b); }

std::string Text(const CString& s) { return std::string((LPCTSTR)s, (size_t)s.GetLength()); }
} // namespace

struct CPlotraxView::PieceStyle {
    BOOL bPrinter;
    BOOL bHighlight;
};

CPlotraxView::CPlotraxView()
    : m_hOldBitmap(nullptr), m_bPictureMade(FALSE), m_crBackground(kBlack), m_nPageWidth(kFallbackPageWidth),
      m_nPageHeight(kFallbackPageHeight), m_dVertResolution(kFallbackResolution),
      m_dHorzResolution(kFallbackResolution), m_nPageWidthMm(kFallbackSheetLength),
      m_nPageHeightMm(kFallbackSheetWidth), m_nOutputMode(outputPrint), m_nCurPage(1), m_nPageCount(1), m_lfChosen(),
      m_bFontChosen(FALSE)
{
    g_sheetLayout.InitPieces();
    g_sheetLayout.SetEditorHost(this);
}

CPlotraxView::~CPlotraxView()
{
    DestroyPicture();
    g_sheetLayout.SetEditorHost(nullptr);
    g_sheetLayout.FreeAllPieces();
}

void CPlotraxView::DestroyPicture()
{
    if (m_bPictureMade) {
        ::SelectObject(m_dcPicture.m_hDC, m_hOldBitmap);
        m_bmpPicture.DeleteObject();
        m_dcPicture.DeleteDC();
    }
    m_bPictureMade = FALSE;
    m_hOldBitmap = nullptr;
}

CPlotraxDoc* CPlotraxView::GetDocument() const { return static_cast<CPlotraxDoc*>(m_pDocument); }

CString CPlotraxView::SheetTitle()
{
    if (IsEnglishSetting())
        return "Pattern Output Center   Type : " + g_strStyleType + " Style : " + g_strStyleName;
    return "样片输出中心   大类:" + g_strStyleType + " 款式:" + g_strStyleName;
}

COutputBar* CPlotraxView::OutputBar() const
{
    CFrameWnd* pFrame = GetParentFrame();
    return pFrame != nullptr ? DYNAMIC_DOWNCAST(COutputBar, pFrame->GetControlBar(ID_VIEW_OUTPUT_BAR)) : nullptr;
}

double CPlotraxView::PrintScale() const
{
    COutputBar* pBar = OutputBar();
    return pBar != nullptr ? pBar->PrintScale() : 1.0;
}

// ---------------------------------------------------------------- sheet and printer

void CPlotraxView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    GetDocument()->SetTitle(SheetTitle());
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetActiveView(this);

    CDC dc;
    if (CreateDefaultPrinterDC(dc)) {
        TakePrinterGeometry(dc);
    } else {
        m_scaler.m_nSheetLength = m_nPageWidthMm;
        m_scaler.m_nSheetWidth = m_nPageHeightMm;
    }

    m_scaler.AttachView(this);
    SetScrollSizes(MM_TEXT, CSize(10000, 100));
    if (AfxGetApp()->GetProfileString("PRINT", "MODE", "") != "print") {
        COutputBar* pBar = OutputBar();
        SetPlotSheet(pBar != nullptr ? pBar->m_strLength : AfxGetApp()->GetProfileString("PRINT", "X", ""),
                     pBar != nullptr ? pBar->m_strWidth : AfxGetApp()->GetProfileString("PRINT", "Y", ""));
        m_nOutputMode = outputPlot;
    }
    // The program's second new document runs this again after the first painting fitted the
    // sheet: the scroll sizes just set must be fitted again.
    m_scaler.m_bRefit = 1;
}

BOOL CPlotraxView::CreateDefaultPrinterDC(CDC& dc)
{
    // The profile's "name,driver,port"; where the system keeps no such value, its default
    // printer by name.
    char device[80] = "";
    ::GetProfileString("windows", "device", ",,,", device, sizeof device);
    CString strName, strDriver, strPort;
    AfxExtractSubString(strName, device, 0, ',');
    AfxExtractSubString(strDriver, device, 1, ',');
    AfxExtractSubString(strPort, device, 2, ',');
    if (!strName.IsEmpty() && !strDriver.IsEmpty() && !strPort.IsEmpty())
        return dc.CreateDC(strDriver, strName, strPort, nullptr);
    wchar_t name[256] = L"";
    DWORD n = 256;
    if (!::GetDefaultPrinterW(name, &n))
        return FALSE;
    return dc.CreateDC("WINSPOOL", CString(name), nullptr, nullptr);
}

void CPlotraxView::TakePrinterGeometry(CDC& dcPrinter)
{
    const int nHorzSize = dcPrinter.GetDeviceCaps(HORZSIZE), nVertSize = dcPrinter.GetDeviceCaps(VERTSIZE);
    const int nHorzRes = dcPrinter.GetDeviceCaps(HORZRES), nVertRes = dcPrinter.GetDeviceCaps(VERTRES);
    if (nHorzSize <= 0 || nVertSize <= 0 || nHorzRes <= 0 || nVertRes <= 0)
        return;
    m_dVertResolution = (double)nVertRes / nVertSize;
    m_dHorzResolution = (double)nHorzRes / nHorzSize;
    SetPrinterPage(dcPrinter);
}

void CPlotraxView::SetPrinterPage(CDC& dcPrinter)
{
    m_nPageWidthMm = dcPrinter.GetDeviceCaps(HORZSIZE);
    m_nPageHeightMm = dcPrinter.GetDeviceCaps(VERTSIZE);
    m_nPageWidth = dcPrinter.GetDeviceCaps(HORZRES);
    m_nPageHeight = dcPrinter.GetDeviceCaps(VERTRES);
    m_scaler.m_nSheetLength = m_nPageWidthMm;
    m_scaler.m_nSheetWidth = m_nPageHeightMm;
    m_scaler.m_bRefit = 1;
}

void CPlotraxView::SetPlotSheet(const CString& strLength, const CString& strWidth)
{
    m_scaler.m_nSheetLength = SheetMillimetresOf(Text(strLength), kFallbackSheetLength);
    m_scaler.m_nSheetWidth = SheetMillimetresOf(Text(strWidth), kFallbackSheetWidth);
    m_scaler.m_bRefit = 1;
}

CPoint CPlotraxView::PrinterPoint(int32_t x, int32_t y) const
{
    return CPoint(TruncToInt(x / 1000.0 * m_dHorzResolution),
                  TruncToInt(m_nPageHeight - y / 1000.0 * m_dVertResolution));
}

// ---------------------------------------------------------------- the screen

void CPlotraxView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting())
        return;
    m_scaler.Prepare(this, ScreenMetricsOf(pDC->m_hDC));
    CRect client;
    GetClientRect(&client);
    const int cx = client.Width() > 0 ? client.Width() : 1, cy = client.Height() > 0 ? client.Height() : 1;
    // The picture has the client's size; a client that outgrows it gets a new one.
    if (m_bPictureMade && (cx > m_sizePicture.cx || cy > m_sizePicture.cy))
        DestroyPicture();
    if (!m_bPictureMade) {
        CClientDC dcScreen(this);
        if (!m_dcPicture.CreateCompatibleDC(&dcScreen))
            return;
        if (!m_bmpPicture.CreateCompatibleBitmap(&dcScreen, cx, cy)) {
            m_dcPicture.DeleteDC();
            return;
        }
        m_hOldBitmap = ::SelectObject(m_dcPicture.m_hDC, m_bmpPicture.m_hObject);
        m_sizePicture = CSize(cx, cy);
        m_bPictureMade = TRUE;
    }

    m_crBackground = kBlack;
    m_dcPicture.FillSolidRect(CRect(-1, -1, cx, cy), m_crBackground);
    const int32_t nLength = ClampToInt((int64_t)m_scaler.m_nSheetLength * 1000);
    const int32_t nWidth = ClampToInt((int64_t)m_scaler.m_nSheetWidth * 1000);
    const SheetPoint corners[4] = {m_scaler.ToClient(0, 0), m_scaler.ToClient(nLength, 0),
                                   m_scaler.ToClient(0, nWidth), m_scaler.ToClient(nLength, nWidth)};
    CRect sheet(corners[0].x, corners[0].y, corners[0].x, corners[0].y);
    for (const SheetPoint& p : corners) {
        sheet.left = p.x < sheet.left ? p.x : sheet.left;
        sheet.right = p.x > sheet.right ? p.x : sheet.right;
        sheet.top = p.y < sheet.top ? p.y : sheet.top;
        sheet.bottom = p.y > sheet.bottom ? p.y : sheet.bottom;
    }
    m_dcPicture.FillSolidRect(sheet, kWhite);

    const int nPieces = g_sheetLayout.m_nPieceCount < kSheetPieces ? g_sheetLayout.m_nPieceCount : kSheetPieces;
    for (int i = 0; i < nPieces; ++i) {
        const PieceRecord& piece = g_sheetLayout.Piece(i);
        if ((piece.m_wState & kPiecePutDown) && piece.m_nPage == m_nCurPage)
            DrawPiece(&m_dcPicture, i, (piece.m_wState & kPieceUnderMouse) != 0);
        else if (piece.m_wState & kPieceFollowsMouse)
            DrawPiece(&m_dcPicture, i, FALSE);
    }

    const CPoint scroll = GetScrollPosition();
    pDC->BitBlt(scroll.x, scroll.y, client.Width(), client.Height(), &m_dcPicture, 0, 0, SRCCOPY);
}

void CPlotraxView::DrawPiece(CDC* pDC, int nSlot, BOOL bHighlight) { DrawPieceWith(pDC, nSlot, PieceStyle{FALSE, bHighlight}); }

void CPlotraxView::PrintPiece(CDC* pDC, int nSlot) { DrawPieceWith(pDC, nSlot, PieceStyle{TRUE, FALSE}); }

void CPlotraxView::DrawPieceWith(CDC* pDC, int nSlot, const PieceStyle& style)
{
    CSheetLayout& sheet = g_sheetLayout;
    const PieceRecord& piece = sheet.Piece(nSlot);
    const double s = PrintScale();
    const BOOL bPrinter = style.bPrinter, bHighlight = style.bHighlight;
    auto map = [&](int32_t x, int32_t y) {
        const int32_t sx = TruncToInt(x / s + piece.m_nPosX), sy = TruncToInt(y / s + piece.m_nPosY);
        if (bPrinter)
            return PrinterPoint(sx, sy);
        const SheetPoint p = m_scaler.ToClient(sx, sy);
        return CPoint(p.x, p.y);
    };
    const COLORREF crLine = bPrinter ? kBlack : (bHighlight ? kRed : kBlue);
    COutputBar* pBar = OutputBar();
    if (!bPrinter)
        pDC->SetTextColor(kBlue);

    {
        CPieceLinePen pen(pDC);
        pen.Use(PS_SOLID, pBar != nullptr ? pBar->LineWidth() : 1, crLine);
        const int32_t* px = sheet.m_pPieceX[nSlot];
        const int32_t* py = sheet.m_pPieceY[nSlot];
        const PointFlags* pFlags = sheet.m_pPieceFlags[nSlot];
        int64_t nPoints = (int64_t)piece.m_nOutline + piece.m_nOther;
        if (px == nullptr || py == nullptr || pFlags == nullptr || nPoints < 0)
            nPoints = 0;
        if (nPoints > kPiecePoints)
            nPoints = kPiecePoints;
        const int nSelCode = sheet.m_nSelText >= 0 && sheet.m_nSelText <= 9 ? sheet.m_nSelText + 1 : 11;
        const bool bTextSelectable = (piece.m_wState & kPieceUnderMouse) && nSlot == sheet.m_nSelPiece &&
                                     sheet.m_bTextMode && sheet.m_nNewPiece != 1;
        std::vector<POINT> line;
        auto flush = [&] {
            if (line.size() > 1)
                pDC->Polyline(line.data(), (int)line.size());
        };
        int nClass = 0;
        for (int i = 0; i < (int)nPoints; ++i) {
            const PointFlags f = pFlags[i];
            int k = f.Class();
            if (k == PointFlags::classText && f.TextNumber() != nSelCode)
                k = PointFlags::classSolid;
            if (k != nClass) {
                flush();
                if (!line.empty())
                    line.erase(line.begin(), line.end() - 1);
                nClass = k;
                if (bPrinter) {
                    if (k == PointFlags::classSolid || k == PointFlags::classText)
                        pen.Use(PS_SOLID, 1, kBlack);
                    else if (k == PointFlags::classDashed1)
                        pen.Use(PS_DOT, 1, kBlack);
                    else if (k == PointFlags::classDashed2)
                        pen.Use(PS_DASH, 1, kBlack);
                } else {
                    const COLORREF cr = bHighlight ? kRed : kBlue;
                    if (k == PointFlags::classSolid)
                        pen.Use(PS_SOLID, 1, cr);
                    else if (k == PointFlags::classDashed1)
                        pen.Use(PS_DOT, 1, cr);
                    else if (k == PointFlags::classDashed2)
                        pen.Use(PS_DASH, 1, cr);
                    else if (k == PointFlags::classCut)
                        pen.Use(PS_SOLID, 2, bHighlight ? kYellow : kCyan);
                    else if (k == PointFlags::classText && bTextSelectable && f.IsTextStroke())
                        pen.Use(PS_SOLID, 1, kGreen);
                }
            }
            if (f.Kind() == PointFlags::kindMove) {
                flush();
                line.clear();
            }
            line.push_back(map(px[i], py[i]));
        }
        flush();
    }

    // The texts, in the header's font made the screen's or the printer's size.
    const PieceHeader& header = sheet.m_header[nSlot];
    LOGFONT lf;
    memcpy(&lf, header.m_bytes, sizeof lf);
    lstrcpynA(lf.lfFaceName, "宋体", LF_FACESIZE);
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfEscapement = AddAngle(lf.lfEscapement, piece.m_nAngle);
    lf.lfOrientation = AddAngle(lf.lfOrientation, piece.m_nAngle);
    static const int kScreenHeights[4] = {4, 8, 12, 16};
    static const int kPrinterHeights[4] = {50, 94, 136, 170};
    const int nHeightClass = TextHeightClass(lf.lfHeight);
    lf.lfHeight = -TruncToInt((bPrinter ? kPrinterHeights : kScreenHeights)[nHeightClass] / s);
    int nTexts = header.TextCount();
    if (nTexts > kPieceTexts)
        nTexts = kPieceTexts;
    for (int t = 0; t < nTexts; ++t) {
        LOGFONT lfText = lf;
        lfText.lfEscapement = AddAngle(lf.lfEscapement, sheet.m_nTextAngle[nSlot][t]);
        lfText.lfOrientation = AddAngle(lf.lfOrientation, sheet.m_nTextAngle[nSlot][t]);
        CFont font;
        if (!font.CreateFontIndirect(&lfText))
            continue;
        HGDIOBJ hOldFont = ::SelectObject(pDC->m_hDC, font.m_hObject);
        const SheetPoint anchor = sheet.m_ptTextPos[nSlot][t];
        const CPoint pt = map(anchor.x, anchor.y);
        pDC->SetBkMode(TRANSPARENT);
        if (!bPrinter && (piece.m_wState & kPieceUnderMouse))
            pDC->SetTextColor(t == sheet.m_nSelText && nSlot == sheet.m_nSelPiece && sheet.m_bTextMode ? kGreen : kRed);
        const char* pszText = sheet.m_szTexts[nSlot][t];
        pDC->TextOut(pt.x, pt.y, pszText, (int)strnlen(pszText, kTextBytes));
        ::SelectObject(pDC->m_hDC, hOldFont);
        font.DeleteObject();
        if (!bPrinter)
            pDC->SetTextColor(kBlue);
    }
}

BOOL CPlotraxView::OnEraseBkgnd(CDC*) { return TRUE; }

BOOL CPlotraxView::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (nHitTest != HTCLIENT)
        return CScrollView::OnSetCursor(pWnd, nHitTest, message);
    ::SetCursor(::LoadCursorW(nullptr, (LPCWSTR)IDC_CROSS));
    return TRUE;
}

// ---------------------------------------------------------------- printing

BOOL CPlotraxView::RefuseInPlotMode(LPCTSTR lpszEnglish, LPCTSTR lpszChinese)
{
    if (m_nOutputMode != outputPlot)
        return FALSE;
    AfxShowMessageBox(GetTopLevelParent()->GetSafeHwnd(), LanguageText(lpszEnglish, lpszChinese),
                      LanguageText("Warning", "警告"), MB_ICONINFORMATION);
    return TRUE;
}

void CPlotraxView::OnFilePrintGuarded()
{
    if (!RefuseInPlotMode("Can't Print  Under Plot Model ", "绘图模式下不能够打印"))
        CView::OnFilePrint();
}

void CPlotraxView::OnFilePrintPreviewGuarded()
{
    if (!RefuseInPlotMode("Can Not Print Preview Under Plot Model", "绘图模式下不能够打印预览"))
        CView::OnFilePrintPreview();
}

BOOL CPlotraxView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }

void CPlotraxView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    CScrollView::OnPrint(pDC, pInfo);
    if (m_nOutputMode != outputPrint)
        return;
    const int nPieces = g_sheetLayout.m_nPieceCount < kSheetPieces ? g_sheetLayout.m_nPieceCount : kSheetPieces;
    for (int i = 0; i < nPieces; ++i) {
        const PieceRecord& piece = g_sheetLayout.Piece(i);
        if (piece.m_nPage == m_nCurPage && (piece.m_wState & (kPiecePutDown | kPieceFollowsMouse)))
            PrintPiece(pDC, i);
    }
}

// ---------------------------------------------------------------- pages

void CPlotraxView::RefreshPage(BOOL bNewCount)
{
    if (COutputBar* pBar = OutputBar()) {
        pBar->m_nCurPage = m_nCurPage;
        if (bNewCount) {
            if (IsEnglishSetting())
                pBar->m_strPageCount.Format("Total:%d Page", m_nPageCount);
            else
                pBar->m_strPageCount.Format("共%d页", m_nPageCount);
        }
        pBar->ShowMembers();
        pBar->UpdatePageButtons();
    }
    Invalidate();
}

void CPlotraxView::OnNewPage()
{
    ++m_nPageCount;
    m_nCurPage = m_nPageCount;
    RefreshPage(TRUE);
}

void CPlotraxView::OnGoPage()
{
    if (COutputBar* pBar = OutputBar())
        pBar->UpdatePageButtons();
    Invalidate();
}

void CPlotraxView::OnFirstPage()
{
    m_nCurPage = 1;
    RefreshPage(FALSE);
}

void CPlotraxView::OnPreviousPage()
{
    --m_nCurPage;
    RefreshPage(FALSE);
}

void CPlotraxView::OnNextPage()
{
    ++m_nCurPage;
    RefreshPage(FALSE);
}

void CPlotraxView::OnLastPage()
{
    m_nCurPage = m_nPageCount;
    RefreshPage(FALSE);
}

// ---------------------------------------------------------------- other commands

void CPlotraxView::OnFontButton()
{
    CFontDialog dlg(nullptr, CF_EFFECTS | CF_SCREENFONTS, nullptr, this);
    if (dlg.DoModal() != IDOK)
        return;
    dlg.GetCurrentFont(&m_lfChosen);
    m_bFontChosen = TRUE;
}

void CPlotraxView::OnSetPlotter()
{
    if (m_nOutputMode != outputPlot) {
        AfxShowMessageBox(GetTopLevelParent()->GetSafeHwnd(),
                          LanguageText("Can't Set Plotter Under Print Model", "打印模式下不能够设置绘图仪！"),
                          LanguageText("Warning", "警告！"), MB_ICONERROR);
        return;
    }
    CPlotterSetupDlg dlg(this);
    dlg.DoModal();
}

// F5 does nothing, but its accelerator stays live.
void CPlotraxView::OnMoveText() {}

// ---------------------------------------------------------------- the scaler's view

void CPlotraxView::GetScalerClientSize(int32_t& cx, int32_t& cy) const
{
    CRect client;
    GetClientRect(&client);
    cx = client.Width();
    cy = client.Height();
}

SheetPoint CPlotraxView::GetScalerScrollPosition() const
{
    const CPoint pos = GetScrollPosition();
    return SheetPoint{pos.x, pos.y};
}

void CPlotraxView::SetScalerScrollSizes(int32_t cx, int32_t cy) { SetScrollSizes(MM_TEXT, CSize(cx, cy)); }
