#include "OpenStyleDlg.h"

#include "CorvaneApp.h"
#include "Dib.h"
#include "ImagePreview.h"
#include "LibraryTexts.h"
#include "LibraryTree.h"
#include "resource.h"

namespace {
const char kReallyDeleteText[] = "Really want to delete?";
const char kNotBmpText[] = "Portrait document format inaccuracy!";
const char kDamagedText[] = "The document has already damaged!";

CCorvaneApp* App() { return static_cast<CCorvaneApp*>(AfxGetApp()); }

int LastPageOf(INT_PTR nItems, int nPerPage) { return nItems == 0 ? -1 : (int)((nItems + nPerPage - 1) / nPerPage) - 1; }
} // namespace

BEGIN_MESSAGE_MAP(COpenStyleDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_CBN_SELCHANGE(IDC_CATEGORY_BOX, OnCategoryChange)
    ON_BN_CLICKED(IDC_PAGE_TOP, OnPageTop)
    ON_BN_CLICKED(IDC_PAGE_PREV, OnPagePrev)
    ON_BN_CLICKED(IDC_PAGE_NEXT, OnPageNext)
    ON_BN_CLICKED(IDC_PAGE_BOTTOM, OnPageBottom)
    ON_BN_CLICKED(IDC_DELETE_THUMBNAIL, OnDelete)
    ON_BN_CLICKED(IDC_WITH_NAME, OnWithName)
END_MESSAGE_MAP()

COpenStyleDlg::COpenStyleDlg(CWnd* pParent)
    : CDialog(IDD_OPEN_STYLE, pParent), m_nKind(libraryStyle), m_nSelected(-1), m_nPrevSelected(-1), m_nCategory(-1),
      m_nLastPage(-1), m_nPerPage(16), m_nPage(0), m_nCellWidth(0), m_nCellHeight(0), m_bSwitchToNames(FALSE)
{
}

BOOL COpenStyleDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    App()->m_bThumbnailBrowser = TRUE;
    m_wndCategory.SubclassDlgItem(IDC_CATEGORY_BOX, this);
    if (CWnd* pArea = GetDlgItem(IDC_THUMBNAIL_AREA)) {
        pArea->GetWindowRect(&m_rcArea);
        ScreenToClient(&m_rcArea);
    }
    m_nCellWidth = m_rcArea.Width() / 4;
    m_nCellHeight = m_rcArea.Height() / 4;
    SetWindowText(LibraryTextsOf(m_nKind).m_pszCaption);

    CStringArray names;
    ReadNameList(LibraryNameListPath(App()->m_profile.m_strDesignFolder, m_nKind), names);
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        m_wndCategory.AddString(names[i]);
    m_strSelPath.Empty();
    if (m_wndCategory.GetCount() == 0) {
        m_nSelected = m_nPrevSelected = -1;
        return TRUE;
    }
    if (m_nCategory < 0 || m_nCategory >= m_wndCategory.GetCount())
        m_nCategory = 0;
    m_wndCategory.SetCurSel(m_nCategory);
    FillItems();
    m_nLastPage = LastPageOf(m_aItems.GetSize(), m_nPerPage);
    m_nPrevSelected = -1;
    if (m_aItems.GetSize() > 0) {
        if (m_nSelected < 0 || m_nSelected >= m_aItems.GetSize())
            m_nSelected = 0;
        m_strSelPath = m_aItems[m_nSelected];
    } else {
        m_nSelected = -1;
    }
    m_nPage = 0;
    return TRUE;
}

void COpenStyleDlg::FillItems()
{
    m_aItems.RemoveAll();
    CString folder = LibraryCategoryFolder(App()->m_profile.m_strDesignFolder, m_nKind, m_nCategory);
    CStringArray names;
    ListLibraryItems(folder, names);
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        m_aItems.Add(folder + "\\" + names[i] + "\\style.bmp");
}

CRect COpenStyleDlg::CellRect(int nItem) const
{
    int nFirst = m_nPage * m_nPerPage;
    if (nItem < nFirst || nItem >= nFirst + m_nPerPage)
        return CRect(0, 0, 0, 0);
    int n = nItem - nFirst;
    int x = m_rcArea.left + (n % 4) * m_nCellWidth, y = m_rcArea.top + (n / 4) * m_nCellHeight;
    return CRect(x, y, x + m_nCellWidth, y + m_nCellHeight);
}

int COpenStyleDlg::ItemAt(CPoint point) const
{
    if (m_nCellWidth <= 0 || m_nCellHeight <= 0 || point.x < m_rcArea.left || point.y < m_rcArea.top)
        return -1;
    int c = (point.x - m_rcArea.left) / m_nCellWidth, r = (point.y - m_rcArea.top) / m_nCellHeight;
    if (c > 3 || r > 3)
        return -1;
    int nItem = m_nPage * m_nPerPage + r * 4 + c;
    return nItem < m_aItems.GetSize() ? nItem : -1;
}

void COpenStyleDlg::DrawCell(CDC* pDC, int nItem) const
{
    CRect rc = CellRect(nItem);
    if (rc.IsRectEmpty() || nItem < 0 || nItem >= m_aItems.GetSize())
        return;
    pDC->FillSolidRect(&rc, RGB(255, 255, 255));
    CFile file;
    if (!file.Open(m_aItems[nItem], CFile::modeRead | CFile::shareDenyWrite)) {
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(kDamagedText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }
    HDIB hDib = DibReadFile(file);
    file.Close();
    if (hDib == nullptr) {
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(kNotBmpText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        pDC->DrawEdge(&rc, EDGE_SUNKEN, BF_RECT);
        return;
    }
    if (LPSTR lpbi = static_cast<LPSTR>(GlobalLock(hDib))) {
        int nWidth = (int)DibGetWidth(lpbi), nHeight = (int)DibGetHeight(lpbi);
        GlobalUnlock(hDib);
        CRect rcPicture = FitPictureRect(rc, nWidth, nHeight);
        CRect rcSource(0, 0, nWidth, nHeight);
        pDC->SetStretchBltMode(COLORONCOLOR);
        DibDraw(pDC->m_hDC, &rcPicture, hDib, &rcSource, nullptr);
    }
    GlobalFree(hDib);
    if (nItem == m_nSelected) {
        pDC->DrawEdge(&rc, EDGE_RAISED, BF_RECT);
        CRect rcInner = rc;
        rcInner.DeflateRect(2, 2);
        pDC->DrawEdge(&rcInner, EDGE_BUMP, BF_RECT);
    } else {
        pDC->DrawEdge(&rc, EDGE_ETCHED, BF_RECT);
    }
}

void COpenStyleDlg::DrawCells(CDC* pDC) const
{
    for (int n = 0; n < m_nPerPage; n++)
        DrawCell(pDC, m_nPage * m_nPerPage + n);
}

void COpenStyleDlg::OnPaint()
{
    CPaintDC dc(this);
    DrawCells(&dc);
}

void COpenStyleDlg::RedrawItem(int nItem)
{
    CRect rc = CellRect(nItem);
    if (!rc.IsRectEmpty())
        InvalidateRect(&rc, TRUE);
}

void COpenStyleDlg::Select(int nItem)
{
    m_nPrevSelected = m_nSelected;
    m_nSelected = nItem;
    m_strSelPath = m_aItems[nItem];
    RedrawItem(m_nPrevSelected);
    RedrawItem(m_nSelected);
}

void COpenStyleDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nItem = ItemAt(point);
    if (nItem >= 0)
        Select(nItem);
    CDialog::OnLButtonDown(nFlags, point);
}

void COpenStyleDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    int nItem = ItemAt(point);
    if (nItem >= 0) {
        Select(nItem);
        OnOK();
        return;
    }
    CDialog::OnLButtonDblClk(nFlags, point);
}

void COpenStyleDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    int nItem = ItemAt(point);
    if (nItem >= 0) {
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>((LPCTSTR)m_aItems[nItem]));
    }
    CDialog::OnMouseMove(nFlags, point);
}

void COpenStyleDlg::OnCategoryChange()
{
    m_nCategory = m_wndCategory.GetCurSel();
    FillItems();
    m_nLastPage = LastPageOf(m_aItems.GetSize(), m_nPerPage);
    if (m_nPage > m_nLastPage)
        m_nPage = m_nLastPage;
    if (m_nPage < 0)
        m_nPage = 0;
    if (m_aItems.GetSize() > 0) {
        m_nSelected = 0;
        m_strSelPath = m_aItems[0];
    } else {
        m_nSelected = -1;
        m_strSelPath.Empty();
    }
    m_nPrevSelected = -1;
    Invalidate();
}

void COpenStyleDlg::ShowPage(int nPage)
{
    if (nPage > m_nLastPage)
        nPage = m_nLastPage;
    if (nPage < 0)
        nPage = 0;
    if (nPage == m_nPage)
        return;
    m_nPage = nPage;
    Invalidate();
}

void COpenStyleDlg::OnPageTop() { ShowPage(0); }

void COpenStyleDlg::OnPagePrev() { ShowPage(m_nPage - 1); }

void COpenStyleDlg::OnPageNext() { ShowPage(m_nPage + 1); }

void COpenStyleDlg::OnPageBottom() { ShowPage(m_nLastPage); }

void COpenStyleDlg::OnDelete()
{
    if (m_nSelected < 0 || m_nSelected >= m_aItems.GetSize())
        return;
    if (AfxMessageBox(kReallyDeleteText, MB_YESNO) != IDYES)
        return;
    CString folder = ItemFolderOfPicture(m_aItems[m_nSelected]);
    m_aItems.RemoveAt(m_nSelected);
    DeleteItemFolder(folder);
    m_nLastPage = LastPageOf(m_aItems.GetSize(), m_nPerPage);
    if (m_nSelected >= m_aItems.GetSize())
        m_nSelected--;
    if (m_nPrevSelected >= m_aItems.GetSize())
        m_nPrevSelected = -1;
    m_strSelPath = m_nSelected >= 0 ? m_aItems[m_nSelected] : CString();
    if (m_nPage > m_nLastPage)
        m_nPage = m_nLastPage < 0 ? 0 : m_nLastPage;
    Invalidate();
}

void COpenStyleDlg::OnWithName()
{
    m_bSwitchToNames = TRUE;
    EndDialog(IDCANCEL);
}

void COpenStyleDlg::OnOK()
{
    if (m_strSelPath.IsEmpty()) {
        // No closes the browser; Yes goes back to choosing.
        if (AfxMessageBox(LibraryTextsOf(m_nKind).m_pszNothingChosen, MB_YESNO) != IDYES)
            EndDialog(IDCANCEL);
        return;
    }
    CCorvaneApp* pApp = App();
    pApp->m_bKindFromPath = FALSE;
    pApp->BrowserMemoryOf(m_nKind) = CCorvaneApp::BrowserMemory{m_nSelected, m_nCategory};
    EndDialog(IDOK);
    pApp->OpenDocumentFile(m_strSelPath);
}
