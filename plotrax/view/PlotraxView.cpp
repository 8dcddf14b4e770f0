#include "PlotraxView.h"

#include "Geometry.h"
#include "Language.h"
#include "PlotraxApp.h"
#include "PlotraxDoc.h"
#include "ScreenMetrics.h"
#include "SheetLayout.h"

IMPLEMENT_DYNCREATE(CPlotraxView, CScrollView)

BEGIN_MESSAGE_MAP(CPlotraxView, CScrollView)
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

namespace {
const COLORREF kBackground = RGB(0, 0, 0);
const COLORREF kSheet = RGB(255, 255, 255);
} // namespace

CPlotraxView::CPlotraxView()
    : m_nPageWidth(0), m_nPageHeight(0), m_nPageWidthMm(0), m_nPageHeightMm(0), m_nOutputMode(outputPrint)
{
    g_sheetLayout.InitPieces();
}

CPlotraxView::~CPlotraxView() { g_sheetLayout.FreeAllPieces(); }

CPlotraxDoc* CPlotraxView::GetDocument() const { return static_cast<CPlotraxDoc*>(m_pDocument); }

CString CPlotraxView::SheetTitle()
{
    if (IsEnglishSetting())
        return "Pattern Output Center   Type : " + g_strStyleType + " Style : " + g_strStyleName;
    return "样片输出中心   大类:" + g_strStyleType + " 款式:" + g_strStyleName;
}

void CPlotraxView::OnInitialUpdate()
{
    CScrollView::OnInitialUpdate();
    GetDocument()->SetTitle(SheetTitle());
    m_scaler.AttachView(this);
    SetScrollSizes(MM_TEXT, CSize(10000, 100));
    // The program's second new document runs this again after the first painting fitted the
    // sheet: the scroll sizes just set must be fitted again.
    m_scaler.m_bRefit = 1;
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

// The sheet is drawn in client coordinates; the scroll view's DC is moved by the scroll
// position, so the drawing is moved back by it.
void CPlotraxView::OnDraw(CDC* pDC)
{
    if (pDC->IsPrinting())
        return;
    m_scaler.Prepare(this, ScreenMetricsOf(pDC->m_hDC));
    const CPoint scroll = GetScrollPosition();
    CRect client;
    GetClientRect(&client);
    client.OffsetRect(scroll);
    pDC->FillSolidRect(client, kBackground);

    const int32_t nLength = ClampToInt((int64_t)m_scaler.m_nSheetLength * 1000);
    const int32_t nWidth = ClampToInt((int64_t)m_scaler.m_nSheetWidth * 1000);
    const SheetPoint a = m_scaler.ToClient(0, 0);
    const SheetPoint b = m_scaler.ToClient(nLength, nWidth);
    CRect sheet(a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x, a.y < b.y ? b.y : a.y);
    sheet.OffsetRect(scroll);
    pDC->FillSolidRect(sheet, kSheet);
}

BOOL CPlotraxView::OnEraseBkgnd(CDC*) { return TRUE; }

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
