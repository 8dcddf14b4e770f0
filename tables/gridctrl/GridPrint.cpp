// The printout of the table: every column scaled onto the width of the page, the rows over as
// many pages as they need, each page with a header, the fixed rows as column heads and a
// footer with the page number, the unit, and the date and time.
#include "GridCtrl.h"

namespace {
// The printer font's average character: the first 52 letters of this text, as it has always
// stood.
const char kMeasureText[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";
const int kMeasureLetters = 52;

void Line(CDC* pDC, int x1, int y1, int x2, int y2)
{
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
}

// The printer font made bold, for the header and the footer.
BOOL MakeBold(CFont& printerFont, CFont& bold)
{
    LOGFONT lf;
    if (printerFont.GetSafeHandle() == nullptr || printerFont.GetLogFont(&lf) == 0)
        return FALSE;
    lf.lfWeight = FW_BOLD;
    return bold.CreateFontIndirect(&lf);
}
} // namespace

BOOL CGridCtrl::PrintMetricsUsable() const
{
    return m_nPrintDeviceWidth > 0 && m_nPrintDeviceHeight > 0 && m_nPrintPageWidth > 0 && m_nPrintPageHeight > 0;
}

// The pages of the body rows: a row that does not fit under the rows before it starts the next
// page, and a row taller than the page body gets a page of its own. Returns the page count and
// the first and last row of page nPage (-1 when it has none).
int CGridCtrl::PrintPageRows(UINT nPage, int* pFirst, int* pLast) const
{
    int nFirst = -1, nLast = -1, nPages = 1;
    long long nSum = 0;
    for (int r = m_nFixedRows; r < m_nRows; ++r) {
        const int nHeight = RowHeightOf(r);
        if (nSum > 0 && nSum + nHeight > m_nPrintBodyHeight) {
            ++nPages;
            nSum = 0;
        }
        nSum += nHeight;
        if ((UINT)nPages == nPage) {
            if (nFirst < 0)
                nFirst = r;
            nLast = r;
        }
    }
    if (pFirst != nullptr)
        *pFirst = nFirst;
    if (pLast != nullptr)
        *pLast = nLast;
    return nPages;
}

void CGridCtrl::PrintBegin(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr || pInfo == nullptr || m_nRows <= m_nFixedRows || m_hWnd == nullptr)
        return;
    CDC* pWindowDC = GetDC();
    if (pWindowDC == nullptr)
        return;
    m_printerFont.DeleteObject();
    m_printerFont.CreateFont(-20, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                             CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman");
    CFont* pOldFont = pDC->SelectObject(&m_printerFont);
    const CSize letters = pDC->GetTextExtent(kMeasureText, kMeasureLetters);
    m_nPrintCharWidth = letters.cx / kMeasureLetters;
    m_nPrintCharHeight = letters.cy;
    m_nPrintDeviceWidth = pDC->GetDeviceCaps(HORZRES);
    m_nPrintDeviceHeight = pDC->GetDeviceCaps(VERTRES);
    m_nPrintPageWidth = TotalWidth() + 8 * m_nPrintCharWidth;
    // A printer that tells no page size gets nothing printed rather than a division by zero.
    m_nPrintPageHeight = m_nPrintDeviceWidth > 0 && m_nPrintDeviceHeight > 0
                             ? ::MulDiv(m_nPrintPageWidth, m_nPrintDeviceHeight, m_nPrintDeviceWidth)
                             : 0;
    m_nPrintBodyHeight = m_nPrintPageHeight - 6 * m_nPrintCharHeight - FixedRowsHeight();
    pInfo->SetMaxPage(PrintMetricsUsable() ? (UINT)PrintPageRows(0, nullptr, nullptr) : 0);
    pInfo->m_nCurPage = 1;
    ReleaseDC(pWindowDC);
    pDC->SelectObject(pOldFont);
}

void CGridCtrl::PrintPage(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr || pInfo == nullptr || !PrintMetricsUsable())
        return;
    CFont* pOldFont = pDC->SelectObject(&m_printerFont);
    const int cw = m_nPrintCharWidth, ch = m_nPrintCharHeight;
    pDC->SetMapMode(MM_ANISOTROPIC);
    pDC->SetWindowExt(m_nPrintPageWidth, m_nPrintPageHeight);
    pDC->SetViewportExt(m_nPrintDeviceWidth, m_nPrintDeviceHeight);
    pDC->SetWindowOrg(-4 * cw, 0);

    pInfo->m_rectDraw.SetRect(0, 0, m_nPrintPageWidth - 8 * cw, 2 * ch);
    PrintPageHeader(pDC, pInfo);
    pDC->SetWindowOrg(-4 * cw, -3 * ch);
    pInfo->m_rectDraw.bottom = FixedRowsHeight();
    PrintColumnHeads(pDC, pInfo);
    pDC->SetWindowOrg(-4 * cw, -3 * ch - FixedRowsHeight());

    int nFirst = -1, nLast = -1;
    PrintPageRows(pInfo->m_nCurPage, &nFirst, &nLast);
    if (nFirst >= 0) {
        PrintRows(pDC, nFirst, nLast);
        pInfo->m_rectDraw.bottom = 2 * ch;
        pDC->SetWindowOrg(-4 * cw, 2 * ch - m_nPrintPageHeight);
        PrintPageFooter(pDC, pInfo);
    }
    pDC->SetWindowOrg(0, 0);
    pDC->SelectObject(pOldFont);
}

// The body rows of one page from logical y 0, with their grid lines.
void CGridCtrl::PrintRows(CDC* pDC, int nFirstRow, int nLastRow)
{
    const int nSaved = pDC->SaveDC();
    // A row taller than the body, alone on its page, is cut at the body's bottom.
    pDC->IntersectClipRect(-4 * m_nPrintCharWidth, 0, m_nPrintPageWidth, m_nPrintBodyHeight + 1);
    int nBottom = -1;
    for (int r = nFirstRow; r <= nLastRow; ++r) {
        const int nTop = nBottom + 1;
        nBottom = nTop + RowHeightOf(r) - 1;
        if (nBottom > m_nPrintBodyHeight && r > nFirstRow)
            break;
        int nRight = -1;
        for (int c = 0; c < m_nCols; ++c) {
            const int nLeft = nRight + 1;
            nRight = nLeft + ColWidthOf(c) - 1;
            DrawBodyCell(pDC, r, c, CRect(nLeft, nTop, nRight, nBottom), FALSE);
            Line(pDC, c == 0 ? 0 : nLeft - 1, nBottom, nRight, nBottom);
            if (r == 0)
                Line(pDC, c == 0 ? 0 : nLeft - 1, nTop, nRight, nTop);
            Line(pDC, nRight, r == nFirstRow ? nTop : nTop - 1, nRight, nBottom);
            if (c == 0)
                Line(pDC, nLeft, r == nFirstRow ? nTop : nTop - 1, nLeft, nBottom);
        }
    }
    pDC->RestoreDC(nSaved);
}

void CGridCtrl::PrintColumnHeads(CDC* pDC, CPrintInfo*)
{
    CFont* pOldFont = pDC->SelectObject(&m_printerFont);
    int nBottom = -1;
    for (int r = 0; r < m_nFixedRows; ++r) {
        const int nTop = nBottom + 1;
        nBottom = nTop + RowHeightOf(r) - 1;
        int nRight = -1;
        for (int c = 0; c < m_nCols; ++c) {
            const int nLeft = nRight + 1;
            nRight = nLeft + ColWidthOf(c) - 1;
            DrawHeadCell(pDC, r, c, CRect(nLeft, nTop, nRight, nBottom), FALSE);
            Line(pDC, c == 0 ? nLeft : nLeft - 1, nBottom, nRight, nBottom);
            if (r == 0)
                Line(pDC, c == 0 ? nLeft : nLeft - 1, nTop, nRight, nTop);
            Line(pDC, nRight, r == 0 ? nTop : nTop - 1, nRight, nBottom);
            if (c == 0)
                Line(pDC, nLeft, r == 0 ? nTop : nTop - 1, nLeft, nBottom);
        }
    }
    pDC->SelectObject(pOldFont);
}

void CGridCtrl::PrintPageHeader(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect = pInfo->m_rectDraw;
    CFont bold;
    CFont* pOldFont = MakeBold(m_printerFont, bold) ? pDC->SelectObject(&bold) : nullptr;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CString strApp;
    strApp.LoadString(AFX_IDS_APP_TITLE);
    pDC->DrawText(strApp, &rect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    // The frame of the document shows the document's title.
    CString strTitle;
    for (CWnd* pWnd = GetParent(); pWnd != nullptr && strTitle.IsEmpty(); pWnd = pWnd->GetParent())
        pWnd->GetWindowText(strTitle);
    pDC->DrawText(strTitle, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
    CGdiObject* pOldPen = pDC->SelectStockObject(BLACK_PEN);
    Line(pDC, rect.left, rect.bottom, rect.right, rect.bottom);
    pDC->SelectObject(pOldPen);
}

void CGridCtrl::PrintPageFooter(CDC* pDC, CPrintInfo* pInfo)
{
    CRect rect = pInfo->m_rectDraw;
    Line(pDC, rect.left, rect.top, rect.right, rect.top);
    CFont bold;
    CFont* pOldFont = MakeBold(m_printerFont, bold) ? pDC->SelectObject(&bold) : nullptr;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    rect.OffsetRect(0, m_nPrintCharHeight / 2);
    const UINT nFormat = DT_VCENTER | DT_SINGLELINE | DT_NOCLIP | DT_NOPREFIX;
    CString strPage;
    if (m_nUnit == 0)
        strPage.Format("第%d页          单位: 厘米", pInfo->m_nCurPage, pInfo->GetMaxPage());
    else if (m_nUnit == 1)
        strPage.Format("第%d页          单位: 英寸", pInfo->m_nCurPage, pInfo->GetMaxPage());
    if (!strPage.IsEmpty())
        pDC->DrawText(strPage, &rect, DT_LEFT | nFormat);
    pDC->DrawText(CTime::GetCurrentTime().Format("%c"), &rect, DT_RIGHT | nFormat);
    pDC->SetBkMode(nOldMode);
    if (pOldFont != nullptr)
        pDC->SelectObject(pOldFont);
}

void CGridCtrl::PrintEnd(CDC*, CPrintInfo*) { m_printerFont.DeleteObject(); }
