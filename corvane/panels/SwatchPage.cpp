#include "SwatchPage.h"

#include "ColorPicker.h"
#include "PaletteDlg.h"
#include "SwatchColors.h"
#include "resource.h"

BEGIN_MESSAGE_MAP(CSwatchPage, CDialog)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_MESSAGE(WM_PICKCOLOR, OnPickColor)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CSwatchPage::CSwatchPage()
    : m_crPicked(0), m_nCellHeight(0), m_nCellWidth(0), m_bDragging(FALSE), m_hCursor(nullptr), m_bPicking(FALSE),
      m_ptLastDblClk{CPoint(0, 0), 0}, m_pPalette(nullptr)
{
}

BOOL CSwatchPage::Create(CPaletteDlg* pPalette)
{
    m_pPalette = pPalette;
    return CDialog::Create(IDD_SWATCH_PAGE, pPalette);
}

BOOL CSwatchPage::OnInitDialog()
{
    CDialog::OnInitDialog();
    LoadSwatchColors(SwatchFilePath());
    m_bDragging = FALSE;
    m_hCursor = AfxGetApp()->LoadCursor(IDC_DROPPER_CURSOR);
    TakeCellSize();
    return TRUE;
}

void CSwatchPage::TakeCellSize()
{
    CRect rc;
    GetClientRect(&rc);
    m_nCellWidth = rc.right / kSwatchColumns;
    m_nCellHeight = rc.bottom / kSwatchRows;
}

BOOL CSwatchPage::HitTest(CPoint point, int* pnColumn, int* pnRow) const
{
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0)
        return FALSE;
    if (point.x < 4 || point.x >= kSwatchColumns * m_nCellWidth + 4 || point.y < 0 || point.y >= kSwatchRows * m_nCellHeight)
        return FALSE;
    *pnColumn = (point.x - 4) / m_nCellWidth;
    *pnRow = point.y / m_nCellHeight;
    return TRUE;
}

BOOL CSwatchPage::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void CSwatchPage::OnPaint()
{
    CPaintDC dc(this);
    TakeCellSize();
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;
    CDC memDC;
    memDC.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, rc.right, rc.bottom);
    CBitmap* pOldBitmap = memDC.SelectObject(&bitmap);
    memDC.FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = memDC.SelectObject(&pen);
    for (int c = 0; c < kSwatchColumns; c++) {
        for (int r = 0; r < kSwatchRows; r++) {
            CBrush brush(SwatchColor(SwatchIndex(c, r)));
            CBrush* pOldBrush = memDC.SelectObject(&brush);
            memDC.Rectangle(c * m_nCellWidth, r * m_nCellHeight, (c + 1) * m_nCellWidth, (r + 1) * m_nCellHeight);
            memDC.SelectObject(pOldBrush);
        }
    }
    memDC.SelectObject(pOldPen);
    dc.BitBlt(2, 1, kSwatchColumns * m_nCellWidth, kSwatchRows * m_nCellHeight, &memDC, 0, 0, SRCCOPY);
    memDC.SelectObject(pOldBitmap);
}

void CSwatchPage::HandToPalette(COLORREF cr)
{
    if (m_pPalette == nullptr)
        return;
    m_pPalette->m_bForegroundActive = TRUE;
    m_pPalette->TakeColor(cr);
}

void CSwatchPage::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bDragging = TRUE;
    int c, r;
    if (HitTest(point, &c, &r)) {
        m_crPicked = SwatchColor(SwatchIndex(c, r));
        HandToPalette(m_crPicked);
    }
    CDialog::OnLButtonDown(nFlags, point);
}

void CSwatchPage::OnMouseMove(UINT nFlags, CPoint point)
{
    int c, r;
    if (m_bDragging && HitTest(point, &c, &r)) {
        m_crPicked = SwatchColor(SwatchIndex(c, r));
        HandToPalette(m_crPicked);
    }
    CDialog::OnMouseMove(nFlags, point);
}

void CSwatchPage::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bDragging = FALSE;
    CDialog::OnLButtonUp(nFlags, point);
}

void CSwatchPage::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int c, r;
    if (!HitTest(point, &c, &r))
        return;
    m_ptLastDblClk = {point, nFlags};
    const int nIndex = SwatchIndex(c, r);
    COLORREF cr = 0;
    const BOOL bWasPicking = m_bPicking;
    m_bPicking = TRUE;
    const BOOL bChosen = RunColorPicker(this, SwatchColor(nIndex), &cr);
    m_bPicking = bWasPicking;
    if (!bChosen)
        return;
    SetSwatchColor(nIndex, cr);
    CRect rc(c * m_nCellWidth + 2, r * m_nCellHeight - 2, (c + 1) * m_nCellWidth + 6, (r + 1) * m_nCellHeight + 2);
    InvalidateRect(&rc, FALSE);
    m_crPicked = cr;
    HandToPalette(cr);
}

// A picker's switch button: the other picker opens on the cell last double-clicked.
LRESULT CSwatchPage::OnPickColor(WPARAM, LPARAM)
{
    OnLButtonDblClk(m_ptLastDblClk.m_nFlags, m_ptLastDblClk.m_pt);
    return 0;
}

BOOL CSwatchPage::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(m_hCursor);
    return TRUE;
}

void CSwatchPage::OnDestroy()
{
    CDialog::OnDestroy();
    SaveSwatchColors(SwatchFilePath());
}
