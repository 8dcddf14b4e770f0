#include "ColorCardDlg.h"

#include "ColorPicker.h"
#include "CorvaneMessages.h"
#include "resource.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CColorCardDlg, CPickerDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_EN_CHANGE(IDC_CARD_INDEX, OnChangeIndex)
    ON_CBN_SELCHANGE(IDC_CARD_BOOKS, OnSelChangeBooks)
    ON_BN_CLICKED(IDC_CARD_PICK, OnPick)
END_MESSAGE_MAP()

namespace {
const COLORREF kEmptySlot = RGB(255, 255, 255);
const char kDefaultEntryColor[] = ",0,0,0";

int Distance(COLORREF a, COLORREF b)
{
    return abs(GetRValue(a) - GetRValue(b)) + abs(GetGValue(a) - GetGValue(b)) + abs(GetBValue(a) - GetBValue(b));
}
} // namespace

CColorCardDlg::CColorCardDlg(CWnd* pParent)
    : CPickerDialog(IDD_COLOR_CARD, pParent), m_crInitial(0), m_crCurrent(0), m_strBlack("K"), m_strKey("Key#"),
      m_strMagenta("M"), m_strYellow("Y"), m_nKeyNumber(0), m_nRowsPerColumn(colorbook::kDefaultRowsPerColumn),
      m_bRecalcCells(TRUE), m_nColumns(0), m_nTallCells(0), m_nCellHeight(0), m_nFramedEntry(-1), m_nSelEntry(-1),
      m_bUpPressed(FALSE), m_bDownPressed(FALSE), m_bDragging(FALSE), m_nMarkedColumn(-1), m_nColumn(0),
      m_rcStrip{0, 0, 0, 0}, m_rcPage{0, 0, 0, 0}
{
}

void CColorCardDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CARD_BOOKS, m_wndBooks);
    DDX_Control(pDX, IDC_NEW_COLOR, m_wndNewColor);
    DDX_Control(pDX, IDC_OLD_COLOR, m_wndOldColor);
    DDX_Text(pDX, IDC_CARD_CYAN, m_strCyan);
    DDX_Text(pDX, IDC_CARD_BLACK, m_strBlack);
    DDX_Text(pDX, IDC_CARD_KEY, m_strKey);
    DDX_Text(pDX, IDC_CARD_MAGENTA, m_strMagenta);
    DDX_Text(pDX, IDC_CARD_YELLOW, m_strYellow);
    DDX_Text(pDX, IDC_CARD_INDEX, m_nKeyNumber);
}

BOOL CColorCardDlg::OnInitDialog()
{
    m_bRefreshing = TRUE;
    CDialog::OnInitDialog();
    m_crCurrent = m_crInitial;
    m_rcPage = TakePlaceholder(this, IDC_FIELD_PLACE);
    CRect strip = TakePlaceholder(this, IDC_BAR_PLACE);
    strip.DeflateRect(0, 10);
    m_rcStrip = strip;

    // Only names that can be files of the book folder are listed; each item remembers the
    // [BOOKS] entry it came from.
    CColorBookFolder folder(m_strFolder);
    const int nBooks = folder.BookCount();
    for (int i = 0; i < nBooks; i++) {
        colorbook::BookListing listing = colorbook::ParseBookListing(folder.BookValue(i));
        if (!colorbook::IsUsableBookName(listing.name))
            continue;
        int nItem = m_wndBooks.AddString(listing.name.c_str());
        m_wndBooks.SetItemData(nItem, (DWORD_PTR)i);
        if (m_wndBooks.GetCount() == 1)
            m_nRowsPerColumn = listing.rows;
    }
    if (m_wndBooks.GetCount() > 0)
        m_wndBooks.SetCurSel(0);

    int nBest = 1000;
    const int nEntries = EntryCount();
    for (int i = 0; i < nEntries; i++) {
        int d = Distance(m_crCurrent, GetEntryColor(i));
        if (d < nBest) {
            nBest = d;
            m_nSelEntry = i;
            m_nColumn = i / m_nRowsPerColumn;
            if (d == 0)
                break;
        }
    }
    m_wndOldColor.SetColor(m_crInitial);
    m_wndNewColor.SetColor(m_crCurrent);
    m_bRefreshing = FALSE;
    return TRUE;
}

CString CColorCardDlg::BookPath() const
{
    int nItem = m_wndBooks.m_hWnd != nullptr ? m_wndBooks.GetCurSel() : -1;
    if (nItem < 0)
        return CString();
    CString strName;
    m_wndBooks.GetLBText(nItem, strName);
    return CColorBookFolder(m_strFolder).BookPath(strName);
}

int CColorCardDlg::EntryCount() const
{
    CString strPath = BookPath();
    return strPath.IsEmpty() ? 0 : CColorBookFolder::EntryCount(strPath);
}

COLORREF CColorCardDlg::GetEntryColor(int nEntry, CString* pName) const
{
    CString strPath = BookPath();
    colorbook::Entry entry =
        colorbook::ParseEntry(strPath.IsEmpty() ? kDefaultEntryColor : CColorBookFolder::EntryText(strPath, nEntry, kDefaultEntryColor));
    if (pName != nullptr)
        *pName = entry.name.c_str();
    return (COLORREF)colorbook::EntryColor(entry);
}

// ---------------------------------------------------------------- strip and page geometry

void CColorCardDlg::LayOutStrip()
{
    const int nEntries = EntryCount(), nRows = m_nRowsPerColumn;
    m_nColumns = nEntries / nRows + (nEntries % nRows != 0 ? 1 : 0);
    const int nHeight = std::max(0, (int)(m_rcStrip.bottom - m_rcStrip.top));
    if (m_nColumns <= 0) {
        m_nCellHeight = 0;
        m_nTallCells = 0;
        return;
    }
    m_nCellHeight = nHeight / m_nColumns;
    if (m_bRecalcCells) {
        m_nTallCells = nHeight % m_nColumns;
        m_bRecalcCells = FALSE;
    }
    // More columns than pixels: every cell keeps one pixel and the strip runs past its end.
    if (m_nCellHeight < 1) {
        m_nCellHeight = 1;
        m_nTallCells = 0;
    }
}

CRect CColorCardDlg::CellRect(int nColumn) const
{
    const int h = m_nCellHeight, nTall = m_nTallCells;
    int nTop = nColumn < nTall ? nColumn * (h + 1) : nTall * (h + 1) + (nColumn - nTall) * h;
    int nHeight = nColumn < nTall ? h + 1 : h;
    return CRect(m_rcStrip.left + 2, m_rcStrip.top + nTop, m_rcStrip.right - 1, m_rcStrip.top + nTop + nHeight);
}

int CColorCardDlg::CellCentre(int nColumn) const
{
    const int h = m_nCellHeight, nTall = m_nTallCells;
    int y = nColumn < nTall ? nColumn * (h + 1) + (h + 1) / 2 : (nColumn - nTall) * h + nTall * (h + 1) + h / 2;
    return m_rcStrip.top + y;
}

int CColorCardDlg::ColumnAt(int y) const
{
    // Cells are taken with both edges: a y on the border of two belongs to the upper one.
    for (int c = 0; c < m_nColumns; c++) {
        if (y <= CellRect(c).bottom)
            return c;
    }
    return m_nColumns - 1;
}

CRect CColorCardDlg::SlotRect(int nRow) const
{
    const int nSlot = (m_rcPage.bottom - m_rcPage.top) / m_nRowsPerColumn;
    return CRect(m_rcPage.left + 2, m_rcPage.top + nRow * nSlot, m_rcPage.right - 2, m_rcPage.top + (nRow + 1) * nSlot);
}

CRect CColorCardDlg::ArrowBand(BOOL bUp) const
{
    return bUp ? CRect(m_rcStrip.left, m_rcStrip.top - 10, m_rcStrip.right, m_rcStrip.top)
               : CRect(m_rcStrip.left, m_rcStrip.bottom, m_rcStrip.right, m_rcStrip.bottom + 10);
}

// ---------------------------------------------------------------- painting

void CColorCardDlg::OnPaint()
{
    CPaintDC dc(this);
    LayOutStrip();
    DrawStrip(&dc);
    m_nMarkedColumn = -1;
    DrawColumnMarker(&dc, m_nColumn);
    DrawPage(&dc, m_nColumn);
    m_nFramedEntry = -1;
    DrawSelectionFrame(&dc);
}

void CColorCardDlg::DrawArrow(CDC* pDC, BOOL bUp, BOOL bFilled)
{
    const RECT& s = m_rcStrip;
    const int cx = (s.left + s.right) / 2;
    POINT triangle[3];
    if (bUp) {
        triangle[0] = POINT{s.left + 5, s.top - 3};
        triangle[1] = POINT{s.right - 5, s.top - 3};
        triangle[2] = POINT{cx, s.top - 7};
    } else {
        triangle[0] = POINT{s.left + 5, s.bottom + 3};
        triangle[1] = POINT{s.right - 5, s.bottom + 3};
        triangle[2] = POINT{cx, s.bottom + 7};
    }
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    CGdiObject* pOldBrush = pDC->SelectStockObject(bFilled ? BLACK_BRUSH : HOLLOW_BRUSH);
    pDC->Polygon(triangle, 3);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CColorCardDlg::DrawStrip(CDC* pDC)
{
    const RECT& s = m_rcStrip;
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    pDC->MoveTo(s.left, s.top);
    pDC->LineTo(s.right, s.top);
    pDC->MoveTo(s.left, s.bottom);
    pDC->LineTo(s.right, s.bottom);
    pDC->SelectObject(pOldPen);
    DrawArrow(pDC, TRUE, m_bUpPressed);
    DrawArrow(pDC, FALSE, m_bDownPressed);
    const int nEntries = EntryCount(), nRows = m_nRowsPerColumn;
    for (int c = 0; c < m_nColumns; c++) {
        CRect rc = CellRect(c);
        if (rc.top >= s.bottom)
            break;
        int nMiddle = c * nRows + nRows / 2;
        pDC->FillSolidRect(&rc, nMiddle < nEntries ? GetEntryColor(nMiddle) : kEmptySlot);
    }
}

void CColorCardDlg::DrawColumnMarker(CDC* pDC, int nColumn)
{
    if (nColumn == m_nMarkedColumn || nColumn < 0 || nColumn >= m_nColumns)
        return;
    const RECT& s = m_rcStrip;
    int nOldRop = pDC->SetROP2(R2_NOT);
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    auto draw = [&](int c) {
        int y = CellCentre(c);
        pDC->MoveTo(s.left, y);
        pDC->LineTo(s.left - 5, y - 5);
        pDC->LineTo(s.left - 5, y + 5);
        pDC->LineTo(s.left, y);
        pDC->MoveTo(s.right, y);
        pDC->LineTo(s.right + 5, y - 5);
        pDC->LineTo(s.right + 5, y + 5);
        pDC->LineTo(s.right, y);
    };
    if (m_nMarkedColumn >= 0 && m_nMarkedColumn < m_nColumns)
        draw(m_nMarkedColumn);
    draw(nColumn);
    m_nMarkedColumn = nColumn;
    pDC->SelectObject(pOldPen);
    pDC->SetROP2(nOldRop);
}

void CColorCardDlg::DrawPage(CDC* pDC, int nColumn)
{
    const RECT& p = m_rcPage;
    const int nRows = m_nRowsPerColumn, nPage = p.bottom - p.top;
    const int nSlot = nPage / nRows, g = (2 * nPage) / (3 * nRows), t = nSlot - g;
    if (nSlot <= 0)
        return;
    const int nEntries = EntryCount();
    LOGFONT lf = {};
    lf.lfHeight = -10;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOldFont = pDC->SelectObject(&font);
    int nOldMode = pDC->SetBkMode(TRANSPARENT);
    for (int k = 0; k < nRows; k++) {
        const int nEntry = nRows * nColumn + k, o = k * (g + t);
        CString strName;
        COLORREF cr = nEntry < nEntries ? GetEntryColor(nEntry, &strName) : kEmptySlot;
        pDC->FillSolidRect(CRect(p.left + 2, p.top + o + 2, p.right - 2, p.top + o + 2 + g), cr);
        CRect rcText(p.left + 2, p.top + o + g, p.right - 2, p.top + o + g + t);
        pDC->DrawText(strName, &rcText, DT_CENTER);
    }
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOldFont);
}

void CColorCardDlg::DrawSelectionFrame(CDC* pDC)
{
    const int nRows = m_nRowsPerColumn;
    if (m_nSelEntry < 0 || m_nSelEntry / nRows != m_nColumn || m_nFramedEntry == m_nSelEntry)
        return;
    CPen pen(PS_SOLID, 3, RGB(0, 0, 0));
    int nOldRop = pDC->SetROP2(R2_NOT);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
    if (m_nFramedEntry >= 0 && m_nFramedEntry / nRows == m_nColumn)
        pDC->Rectangle(SlotRect(m_nFramedEntry % nRows));
    pDC->Rectangle(SlotRect(m_nSelEntry % nRows));
    m_nFramedEntry = m_nSelEntry;
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->SetROP2(nOldRop);
}

// ---------------------------------------------------------------- mouse and edits

void CColorCardDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDown(nFlags, point);
    LayOutStrip();
    const RECT& s = m_rcStrip;
    CClientDC dc(this);
    if (point.x >= s.left && point.x <= s.right && point.y >= s.top && point.y < s.bottom) {
        if (m_nColumns > 0) {
            m_bDragging = TRUE;
            SetCapture();
            m_nColumn = ColumnAt(point.y);
            DrawColumnMarker(&dc, m_nColumn);
        }
        return;
    }
    if (m_nMarkedColumn >= 0 && ((point.x >= s.left - 5 && point.x < s.left) || (point.x > s.right && point.x <= s.right + 5)) &&
        abs(point.y - CellCentre(m_nMarkedColumn)) <= 5) {
        m_bDragging = TRUE;
        SetCapture();
        return;
    }
    if (point.x > s.left && point.x < s.right && point.y >= s.top - 10 && point.y < s.top) {
        if (m_nColumn > 0) {
            m_bUpPressed = TRUE;
            SetCapture();
            m_nColumn--;
            DrawArrow(&dc, TRUE, TRUE);
            DrawColumnMarker(&dc, m_nColumn);
        }
        return;
    }
    if (point.x > s.left && point.x < s.right && point.y >= s.bottom && point.y < s.bottom + 10) {
        if (m_nColumn < m_nColumns - 1) {
            m_bDownPressed = TRUE;
            SetCapture();
            m_nColumn++;
            DrawArrow(&dc, FALSE, TRUE);
            DrawColumnMarker(&dc, m_nColumn);
        }
        return;
    }
    SelectEntryAt(point);
}

void CColorCardDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    CDialog::OnMouseMove(nFlags, point);
    if (!m_bDragging || point.y < m_rcStrip.top || point.y >= m_rcStrip.bottom)
        return;
    LayOutStrip();
    m_nColumn = ColumnAt(point.y);
    CClientDC dc(this);
    DrawColumnMarker(&dc, m_nColumn);
}

void CColorCardDlg::OnLButtonUp(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonUp(nFlags, point);
    if (m_bDragging)
        InvalidateRect(&m_rcPage);
    if (m_bUpPressed || m_bDownPressed) {
        CRect band = ArrowBand(m_bUpPressed);
        m_bUpPressed = m_bDownPressed = FALSE;
        InvalidateRect(&band);
        InvalidateRect(&m_rcPage);
    }
    m_bDragging = FALSE;
    if (GetCapture() == this)
        ::ReleaseCapture();
}

void CColorCardDlg::SelectEntryAt(CPoint point)
{
    const RECT& p = m_rcPage;
    if (!::PtInRect(&p, point) || point.x < p.left + 2 || point.x > p.right - 2)
        return;
    const int nSlot = (p.bottom - p.top) / m_nRowsPerColumn;
    if (nSlot <= 0)
        return;
    const int nRow = (point.y - p.top) / nSlot;
    const int nEntry = m_nRowsPerColumn * m_nColumn + nRow;
    // An empty slot past the book's end holds no colour to pick.
    if (nRow >= m_nRowsPerColumn || nEntry >= EntryCount())
        return;
    m_nSelEntry = nEntry;
    CClientDC dc(this);
    DrawSelectionFrame(&dc);
    ShowEntry(nEntry);
}

void CColorCardDlg::ShowEntry(int nEntry)
{
    colorbook::Entry entry = colorbook::ParseEntry(CColorBookFolder::EntryText(BookPath(), nEntry));
    m_crCurrent = (COLORREF)colorbook::EntryColor(entry);
    m_wndNewColor.SetColor(m_crCurrent);
    m_strCyan.Format("%d%% C", colorbook::Percent(entry.c));
    m_strMagenta.Format("%d%% M", colorbook::Percent(entry.m));
    m_strYellow.Format("%d%% Y", colorbook::Percent(entry.y));
    m_strBlack.Format("%d%% K", colorbook::Percent(entry.k));
    m_strKey = CString("Key#:") + colorbook::KeyDigits(entry.name).c_str();
    uint64_t nKey = colorbook::KeyNumber(entry.name);
    m_nKeyNumber = nKey > UINT_MAX ? UINT_MAX : (UINT)nKey;
    Refresh();
}

void CColorCardDlg::FindByKey(UINT nKey)
{
    const int nEntries = EntryCount();
    const CString strPath = BookPath();
    for (int i = 0; i < nEntries; i++) {
        colorbook::Entry entry = colorbook::ParseEntry(CColorBookFolder::EntryText(strPath, i));
        if (colorbook::KeyDigits(entry.name).empty() || colorbook::KeyNumber(entry.name) != nKey)
            continue;
        m_nSelEntry = i;
        m_nColumn = i / m_nRowsPerColumn;
        LayOutStrip();
        CClientDC dc(this);
        DrawColumnMarker(&dc, m_nColumn);
        ShowEntry(i);
        InvalidateRect(&m_rcPage);
        return;
    }
}

void CColorCardDlg::OnChangeIndex()
{
    if (m_bRefreshing)
        return;
    CString strText;
    GetDlgItemText(IDC_CARD_INDEX, strText);
    const int nLength = strText.GetLength();
    if (nLength == 0)
        return;
    uint64_t n = 0;
    for (int i = 0; i < nLength; i++) {
        char c = strText[i];
        if (c < '0' || c > '9')
            return;
        n = n < 10000 ? n * 10 + (uint64_t)(c - '0') : n;
    }
    // A fifth digit starts a new number: the one just typed.
    if (n >= 10000) {
        n = (uint64_t)(strText[nLength - 1] - '0');
        m_nKeyNumber = (UINT)n;
        Refresh();
        SendDlgItemMessage(IDC_CARD_INDEX, EM_SETSEL, 1, 1);
    }
    FindByKey((UINT)n);
}

void CColorCardDlg::OnSelChangeBooks()
{
    int nItem = m_wndBooks.GetCurSel();
    if (nItem < 0)
        return;
    CColorBookFolder folder(m_strFolder);
    colorbook::BookListing listing =
        colorbook::ParseBookListing(folder.BookValue((int)m_wndBooks.GetItemData(nItem), 100));
    m_nRowsPerColumn = listing.rows;
    m_bRecalcCells = TRUE;
    // The column shown stays, unless the new book has fewer.
    const int nEntries = EntryCount();
    const int nColumns = nEntries / m_nRowsPerColumn + (nEntries % m_nRowsPerColumn != 0 ? 1 : 0);
    if (m_nColumn >= nColumns)
        m_nColumn = nColumns > 0 ? nColumns - 1 : 0;
    CRect client;
    GetClientRect(&client);
    CRect area(std::min(m_rcPage.left, m_rcStrip.left - 5), std::min(m_rcPage.top, m_rcStrip.top - 10),
               m_rcStrip.right + 10, client.bottom);
    InvalidateRect(&area);
}

void CColorCardDlg::OnPick()
{
    SwitchPicker(1, m_crInitial);
}
