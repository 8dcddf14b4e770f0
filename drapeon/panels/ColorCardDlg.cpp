#include "ColorCardDlg.h"

#include "ColorBookFolder.h"
#include "ColourIds.h"
#include "ColourMessages.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CColorCardDlg, CColourDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_EN_CHANGE(IDC_BOOK_NUMBER, OnNumberEdited)
    ON_CBN_SELCHANGE(IDC_BOOK_BOOKS, OnBookChosen)
    ON_CBN_EDITCHANGE(IDC_BOOK_BOOKS, OnBookTyped)
    ON_BN_CLICKED(IDC_BOOK_PICKCOLOR, OnPickColor)
END_MESSAGE_MAP()

namespace {
int Distance(COLORREF a, COLORREF b)
{
    return abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) + abs(GetBValue(a) - GetBValue(b));
}

CString PercentText(double part, const char* suffix)
{
    CString s;
    s.Format("%d%s", colorbook::Percent(part), suffix);
    return s;
}
} // namespace

CColorCardDlg::CColorCardDlg(CWnd* pParent)
    : CColourDialog(IDD_COLOUR_BOOK, pParent), m_crInitial(0), m_crNew(0), m_nNumber(0), m_strMagenta("M"),
      m_strYellow("Y"), m_strBlack("K"), m_strKey("Key#"), m_nRows(colorbook::kDefaultRowsPerColumn), m_nPage(0),
      m_nSelected(-1), m_nMarked(-1), m_bNewLayout(TRUE), m_bDragging(FALSE), m_bUpPressed(FALSE),
      m_bDownPressed(FALSE), m_rcTrack(0, 0, 0, 0), m_rcChips(0, 0, 0, 0)
{
}

void CColorCardDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BOOK_BOOKS, m_wndBooks);
    DDX_Control(pDX, IDC_OLD_COLOUR, m_wndOld);
    DDX_Control(pDX, IDC_NEW_COLOUR, m_wndNew);
    DDX_Text(pDX, IDC_BOOK_NUMBER, m_nNumber);
    DDX_Text(pDX, IDC_BOOK_KEY, m_strKey);
    DDX_Text(pDX, IDC_BOOK_CYAN, m_strCyan);
    DDX_Text(pDX, IDC_BOOK_MAGENTA, m_strMagenta);
    DDX_Text(pDX, IDC_BOOK_YELLOW, m_strYellow);
    DDX_Text(pDX, IDC_BOOK_BLACK, m_strBlack);
}

BOOL CColorCardDlg::OnInitDialog()
{
    m_bWriting = TRUE;
    CDialog::OnInitDialog();
    MakeButtons(IDC_BOOK_PICKCOLOR);
    m_crNew = m_crInitial;

    // Only names that can be files of the book folder are listed. The list is sorted, so each
    // item keeps the number of its entry, whose rows per page go with it.
    CColorBookFolder folder(ColourBookFolder());
    const int nBooks = folder.BookCount();
    for (int i = 0; i < nBooks; i++) {
        colorbook::BookListing listing = colorbook::ParseBookListing(folder.BookValue(i));
        if (!colorbook::IsUsableBookName(listing.name))
            continue;
        int nItem = m_wndBooks.AddString(listing.name.c_str());
        m_wndBooks.SetItemData(nItem, (DWORD_PTR)i);
    }
    if (m_wndBooks.GetCount() > 0) {
        m_wndBooks.SetCurSel(0);
        m_nRows = colorbook::ParseBookListing(folder.BookValue((int)m_wndBooks.GetItemData(0))).rows;
    }
    ReadChips();

    int nBest = INT_MAX;
    for (int i = 0; i < ChipCount() && nBest > 0; i++) {
        if (m_chips[i].empty())
            continue;
        int d = Distance(m_crInitial, ChipColour(i));
        if (d < nBest) {
            nBest = d;
            m_nSelected = i;
        }
    }
    if (m_nSelected >= 0)
        m_nPage = m_nSelected / m_nRows;

    m_wndOld.SetColor(m_crInitial);
    m_wndNew.SetColor(m_crNew);
    m_rcTrack = ItemRect(IDC_PICK_BAR_PLACE);
    m_rcTrack.DeflateRect(0, 10);
    m_rcChips = ItemRect(IDC_PICK_FIELD_PLACE);
    GetDlgItem(IDC_PICK_BAR_PLACE)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_PICK_FIELD_PLACE)->ShowWindow(SW_HIDE);
    m_bWriting = FALSE;
    return TRUE;
}

CString CColorCardDlg::BookPath() const
{
    CString strName;
    if (m_wndBooks.m_hWnd != nullptr)
        m_wndBooks.GetWindowText(strName);
    // A typed or listed name is a file name: one that leaves the book folder reads nothing.
    if (!colorbook::IsUsableBookName(std::string((LPCTSTR)strName)))
        return CString();
    return CColorBookFolder(ColourBookFolder()).BookPath(strName);
}

void CColorCardDlg::ReadChips()
{
    m_chips.clear();
    const CString strPath = BookPath();
    if (!strPath.IsEmpty()) {
        const int nCount = std::min(CColorBookFolder::EntryCount(strPath), kMaxChips);
        for (int i = 0; i < nCount; i++)
            m_chips.push_back((LPCTSTR)CColorBookFolder::EntryText(strPath, i, ""));
    }
    m_bNewLayout = TRUE;
    LayOutPages();
}

void CColorCardDlg::LayOutPages()
{
    if (m_nRows < 1)
        m_nRows = colorbook::kDefaultRowsPerColumn;
    m_pages.Set(ChipCount(), m_nRows, m_rcTrack.Height(), m_bNewLayout != FALSE);
    m_bNewLayout = FALSE;
}

bool CColorCardDlg::GetChip(int n, colorbook::Entry* pChip) const
{
    if (n < 0 || n >= ChipCount() || m_chips[n].empty())
        return false;
    *pChip = colorbook::ParseEntry(m_chips[n].c_str());
    return true;
}

COLORREF CColorCardDlg::ChipColour(int n) const
{
    colorbook::Entry chip;
    return GetChip(n, &chip) ? (COLORREF)colorbook::EntryColor(chip) : kPanelColour;
}

CRect CColorCardDlg::CellRect(int k) const
{
    const int nCell = m_rcChips.Height() / m_nRows;
    return CRect(m_rcChips.left, m_rcChips.top + k * nCell, m_rcChips.right, m_rcChips.top + (k + 1) * nCell);
}

// ---------------------------------------------------------------- painting

void CColorCardDlg::OnPaint()
{
    CPaintDC dc(this);
    LayOutPages();
    PaintSlider(&dc);
    m_nMarked = -1;
    MoveMarker(&dc, m_nPage);
    PaintPage(&dc);
}

void CColorCardDlg::PaintSlider(CDC* pDC)
{
    const int w = m_rcTrack.Width(), h = m_rcTrack.Height() + 20;
    if (w <= 0 || h <= 0)
        return;
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, w, h))
        return;
    CBitmap* pOldBitmap = mem.SelectObject(&bitmap);
    mem.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
    CGdiObject* pOldPen = mem.SelectStockObject(BLACK_PEN);
    mem.MoveTo(0, 10);
    mem.LineTo(w, 10);
    mem.MoveTo(0, h - 10);
    mem.LineTo(w, h - 10);
    const POINT up[3] = {{3, 8}, {w - 3, 8}, {w / 2, 2}};
    const POINT down[3] = {{3, h - 8}, {w - 3, h - 8}, {w / 2, h - 2}};
    CGdiObject* pOldBrush = mem.SelectStockObject(m_bUpPressed ? BLACK_BRUSH : HOLLOW_BRUSH);
    mem.Polygon(up, 3);
    mem.SelectStockObject(m_bDownPressed ? BLACK_BRUSH : HOLLOW_BRUSH);
    mem.Polygon(down, 3);
    mem.SelectObject(pOldBrush);
    mem.SelectObject(pOldPen);
    // The bands, from the top down; a last page without a middle chip takes its last chip's colour.
    for (int p = 0; p < m_pages.Pages(); p++) {
        const int nTop = 10 + m_pages.BandTop(p);
        if (nTop >= h - 10)
            break;
        const int nChip = std::min(m_pages.MiddleChip(p), ChipCount() - 1);
        const int nBottom = std::min(nTop + m_pages.BandHeight(p), h - 10);
        mem.FillSolidRect(CRect(0, nTop, w, nBottom), ChipColour(nChip));
    }
    pDC->BitBlt(m_rcTrack.left, m_rcTrack.top - 10, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOldBitmap);
}

void CColorCardDlg::DrawMarker(CDC* pDC, int nPage)
{
    const int y = m_rcTrack.top + m_pages.BandMiddle(nPage);
    const int l = m_rcTrack.left, r = m_rcTrack.right;
    const POINT left[4] = {{l, y}, {l - 5, y - 5}, {l - 5, y + 5}, {l, y}};
    const POINT right[4] = {{r, y}, {r + 5, y - 5}, {r + 5, y + 5}, {r, y}};
    pDC->Polyline(left, 4);
    pDC->Polyline(right, 4);
}

void CColorCardDlg::MoveMarker(CDC* pDC, int nPage)
{
    if (nPage == m_nMarked || nPage < 0 || nPage >= m_pages.Pages())
        return;
    const int nOldRop = pDC->SetROP2(R2_NOT);
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    if (m_nMarked >= 0 && m_nMarked < m_pages.Pages())
        DrawMarker(pDC, m_nMarked);
    DrawMarker(pDC, nPage);
    m_nMarked = nPage;
    pDC->SelectObject(pOldPen);
    pDC->SetROP2(nOldRop);
}

void CColorCardDlg::PaintPage(CDC* pDC)
{
    CRect rcArea = m_rcChips;
    rcArea.DeflateRect(1, 1);
    const int w = rcArea.Width(), h = rcArea.Height();
    if (w <= 0 || h <= 0)
        return;
    CDC mem;
    CBitmap bitmap;
    if (!mem.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, w, h))
        return;
    CBitmap* pOldBitmap = mem.SelectObject(&bitmap);
    mem.FillSolidRect(0, 0, w, h, kPanelColour);
    const int nRows = m_pages.Rows();
    const int nColour = m_rcChips.Height() * 2 / (nRows * 3);
    LOGFONT lf = {};
    lf.lfHeight = 10;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = mem.SelectObject(&font);
    const int nOldMode = mem.SetBkMode(TRANSPARENT);
    // The area's coordinates, moved to the bitmap's origin one pixel inside it.
    for (int k = 0; k < nRows; k++) {
        colorbook::Entry chip;
        const int nChip = m_nPage * nRows + k;
        if (!GetChip(nChip, &chip))
            break;
        CRect rcCell = CellRect(k);
        rcCell.OffsetRect(-rcArea.left, -rcArea.top);
        mem.FillSolidRect(CRect(rcCell.left, rcCell.top, rcCell.right, rcCell.top + nColour),
                          (COLORREF)colorbook::EntryColor(chip));
        CRect rcText(rcCell.left, rcCell.top + nColour, rcCell.right, rcCell.bottom);
        mem.DrawText(chip.name.c_str(), &rcText, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        if (nChip == m_nSelected)
            mem.Draw3dRect(&rcCell, ::GetSysColor(COLOR_3DDKSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
        else
            mem.Draw3dRect(&rcCell, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_3DDKSHADOW));
    }
    mem.SetBkMode(nOldMode);
    mem.SelectObject(pOldFont);
    pDC->BitBlt(rcArea.left, rcArea.top, w, h, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOldBitmap);
}

void CColorCardDlg::RedrawPage()
{
    CClientDC dc(this);
    LayOutPages();
    PaintPage(&dc);
}

// ---------------------------------------------------------------- choosing

void CColorCardDlg::ShowChip(int n)
{
    colorbook::Entry chip;
    if (!GetChip(n, &chip))
        return;
    m_crNew = (COLORREF)colorbook::EntryColor(chip);
    m_wndNew.SetColor(m_crNew);
    m_strCyan = PercentText(chip.c, "% C");
    m_strMagenta = PercentText(chip.m, "% M");
    m_strYellow = PercentText(chip.y, "% Y");
    m_strBlack = PercentText(chip.k, "% K");
    const std::string digits = colorbook::KeyDigits(chip.name);
    m_strKey = CString("Key#:") + digits.c_str();
    const uint64_t nKey = colorbook::KeyNumber(chip.name);
    m_nNumber = nKey > (uint64_t)INT_MAX ? INT_MAX : (int)nKey;
    WriteBack();
}

void CColorCardDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDown(nFlags, point);
    LayOutPages();
    const CRect& t = m_rcTrack;
    CClientDC dc(this);
    if (point.x >= t.left && point.x <= t.right && point.y >= t.top && point.y < t.bottom) {
        if (m_pages.Pages() > 0) {
            m_bDragging = TRUE;
            SetCapture();
            m_nPage = m_pages.PageAt(point.y - t.top);
            MoveMarker(&dc, m_nPage);
        }
        return;
    }
    const bool bBeside = (point.x >= t.left - 5 && point.x < t.left) || (point.x > t.right && point.x <= t.right + 5);
    if (bBeside && m_nMarked >= 0 && abs(point.y - (t.top + m_pages.BandMiddle(m_nMarked))) <= 5) {
        m_bDragging = TRUE;
        SetCapture();
        return;
    }
    if (point.x > t.left && point.x < t.right && point.y >= t.top - 10 && point.y < t.top) {
        if (m_nPage > 0) {
            m_bUpPressed = TRUE;
            SetCapture();
            m_nPage--;
            PaintSlider(&dc);
            m_nMarked = -1;
            MoveMarker(&dc, m_nPage);
        }
        return;
    }
    if (point.x > t.left && point.x < t.right && point.y >= t.bottom && point.y < t.bottom + 10) {
        if (m_nPage < m_pages.Pages() - 1) {
            m_bDownPressed = TRUE;
            SetCapture();
            m_nPage++;
            PaintSlider(&dc);
            m_nMarked = -1;
            MoveMarker(&dc, m_nPage);
        }
        return;
    }
    // A cell of the chip area (two pixels inside its sides); a cell without a chip changes
    // nothing, a click beside every cell shows the selected chip again.
    const int nCell = m_rcChips.Height() / m_pages.Rows();
    if (nCell > 0 && point.x >= m_rcChips.left + 2 && point.x < m_rcChips.right - 2 && point.y >= m_rcChips.top &&
        point.y < m_rcChips.top + nCell * m_pages.Rows()) {
        const int nChip = m_nPage * m_pages.Rows() + (point.y - m_rcChips.top) / nCell;
        colorbook::Entry chip;
        if (!GetChip(nChip, &chip))
            return;
        m_nSelected = nChip;
    }
    if (m_nSelected < 0)
        return;
    PaintPage(&dc);
    ShowChip(m_nSelected);
}

void CColorCardDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    CDialog::OnMouseMove(nFlags, point);
    if (!m_bDragging || point.y < m_rcTrack.top || point.y >= m_rcTrack.bottom)
        return;
    LayOutPages();
    const int nPage = m_pages.PageAt(point.y - m_rcTrack.top);
    if (nPage < 0)
        return;
    m_nPage = nPage;
    CClientDC dc(this);
    PaintPage(&dc);
    MoveMarker(&dc, m_nPage);
}

void CColorCardDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonUp(nFlags, point);
    if (GetCapture() == this)
        ::ReleaseCapture();
    CClientDC dc(this);
    if (m_bDragging) {
        m_bDragging = FALSE;
        PaintPage(&dc);
    }
    if (m_bUpPressed || m_bDownPressed) {
        m_bUpPressed = m_bDownPressed = FALSE;
        PaintSlider(&dc);
        m_nMarked = -1;
        MoveMarker(&dc, m_nPage);
        PaintPage(&dc);
    }
}

void CColorCardDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDblClk(nFlags, point);
    if (m_rcChips.PtInRect(point))
        OnOK();
}

void CColorCardDlg::OnNumberEdited()
{
    if (m_bWriting)
        return;
    UpdateData(TRUE);
    if ((unsigned)m_nNumber > 9999u) {
        m_nNumber = (int)((unsigned)m_nNumber % 10u);
        WriteBack();
    }
    for (int i = 0; i < ChipCount(); i++) {
        colorbook::Entry chip;
        if (!GetChip(i, &chip) || colorbook::KeyNumber(chip.name) != (uint64_t)m_nNumber)
            continue;
        m_nSelected = i;
        m_nPage = i / m_pages.Rows();
        {
            CClientDC dc(this);
            MoveMarker(&dc, m_nPage);
        }
        ShowChip(i);
        InvalidateRect(&m_rcChips, FALSE);
        return;
    }
}

void CColorCardDlg::OnBookChosen()
{
    const int nItem = m_wndBooks.GetCurSel();
    if (nItem < 0)
        return;
    CColorBookFolder folder(ColourBookFolder());
    m_nRows = colorbook::ParseBookListing(folder.BookValue((int)m_wndBooks.GetItemData(nItem), 100)).rows;
    // The edit part of the box takes the chosen name only after this notification.
    CString strName;
    m_wndBooks.GetLBText(nItem, strName);
    m_wndBooks.SetWindowText(strName);
    ReadChips();
    m_nSelected = -1;
    m_nMarked = -1;
    Invalidate(TRUE);
}

void CColorCardDlg::OnBookTyped()
{
    ReadChips();
    m_nSelected = -1;
    Invalidate(TRUE);
}

void CColorCardDlg::OnPickColor() { SwitchTo(1, m_crInitial); }
