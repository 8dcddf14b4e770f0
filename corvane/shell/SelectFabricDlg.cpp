#include "SelectFabricDlg.h"

#include "CorvaneApp.h"
#include "CorvaneMessages.h"
#include "Dib.h"
#include "LibraryKind.h"
#include "LibraryTree.h"
#include "resource.h"

namespace {
CCorvaneApp* App() { return static_cast<CCorvaneApp*>(AfxGetApp()); }
CString PictureOf(const CString& strFolder) { return strFolder + "\\style.bmp"; }
} // namespace

BEGIN_MESSAGE_MAP(CSelectFabricDlg, CDialog)
    ON_WM_CLOSE()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_HSCROLL()
    ON_CBN_SELCHANGE(IDC_CATEGORY_BOX, OnCategoryChange)
END_MESSAGE_MAP()

CSelectFabricDlg::CSelectFabricDlg()
    : CDialog(IDD_SELECT_FABRIC), m_nVisible(0), m_nTop(0), m_nClientHeight(0), m_nFirst(0), m_nScrollMax(0), m_nCell(0)
{
}

BOOL CSelectFabricDlg::Create(CWnd* pParent) { return CDialog::Create(IDD_SELECT_FABRIC, pParent); }

BOOL CSelectFabricDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndCategory.SubclassDlgItem(IDC_CATEGORY_BOX, this);
    CStringArray names;
    ReadNameList(LibraryNameListPath(App()->m_profile.m_strDesignFolder, libraryFabric), names);
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        m_wndCategory.AddString(names[i]);
    m_wndCategory.SetCurSel(0);
    m_aFirstOfCategory.SetSize(names.GetSize());
    for (INT_PTR i = 0; i < names.GetSize(); i++)
        m_aFirstOfCategory[i] = 0;
    ListCategory(0);
    m_strFabric = m_aFolders.GetSize() > 0 ? PictureOf(m_aFolders[0]) : CString();
    CRect rc, rcBox;
    GetClientRect(&rc);
    m_wndCategory.MoveWindow(0, 0, rc.Width(), 20);
    m_wndCategory.GetWindowRect(&rcBox);
    m_nCell = rc.Width();
    m_nClientHeight = rc.Height();
    m_nTop = rcBox.Height() + 5;
    m_nVisible = m_nCell > 0 ? (m_nClientHeight - m_nTop) / m_nCell : 0;
    m_nFirst = 0;
    SetScrollMax();
    SetScrollPos(SB_HORZ, 0);
    return TRUE;
}

void CSelectFabricDlg::ListCategory(int nCategory)
{
    m_aFolders.RemoveAll();
    if (nCategory < 0)
        return;
    const CString strFolder = LibraryCategoryFolder(App()->m_profile.m_strDesignFolder, libraryFabric, nCategory);
    CStringArray items;
    ListLibraryItems(strFolder, items); // plain folders only, not beginning with "."
    for (INT_PTR i = 0; i < items.GetSize(); i++)
        m_aFolders.Add(strFolder + "\\" + items[i]);
}

void CSelectFabricDlg::SetScrollMax()
{
    m_nScrollMax = (int)m_aFolders.GetSize() - m_nVisible;
    if (m_nScrollMax < 0)
        m_nScrollMax = 0;
    if (m_hWnd != nullptr)
        SetScrollRange(SB_HORZ, 0, m_nScrollMax, FALSE);
}

void CSelectFabricDlg::ShowCategory(int nCategory)
{
    if (m_wndCategory.m_hWnd != nullptr && m_wndCategory.GetCurSel() != nCategory)
        m_wndCategory.SetCurSel(nCategory);
    ListCategory(nCategory);
    SetScrollMax();
    m_nFirst = nCategory >= 0 && nCategory < m_aFirstOfCategory.GetSize() ? (int)m_aFirstOfCategory[nCategory] : 0;
    if (m_nFirst > m_nScrollMax)
        m_nFirst = m_nScrollMax;
    SetScrollPos(SB_HORZ, m_nFirst);
    Invalidate();
}

void CSelectFabricDlg::OnCategoryChange() { ShowCategory(m_wndCategory.GetCurSel()); }

void CSelectFabricDlg::OnCancel() { ShowWindow(SW_HIDE); }

void CSelectFabricDlg::OnOK() {}

void CSelectFabricDlg::OnClose() { ShowWindow(SW_HIDE); }

void CSelectFabricDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    m_nCell = cx;
    m_nClientHeight = cy;
    if (cx != 0) {
        m_nVisible = (cy - m_nTop) / cx;
        SetScrollMax();
        if (m_nFirst > m_nScrollMax)
            m_nFirst = m_nScrollMax;
        SetScrollPos(SB_HORZ, m_nFirst);
    }
    if (m_wndCategory.m_hWnd != nullptr) {
        m_wndCategory.MoveWindow(0, 0, cx, 20);
        m_wndCategory.ShowWindow(SW_SHOW);
    }
    Invalidate();
}

void CSelectFabricDlg::OnPaint()
{
    CPaintDC dc(this);
    if (m_nCell <= 0)
        return;
    CPen pen(PS_SOLID, 2, RGB(0, 0, 0));
    CPen* pOldPen = dc.SelectObject(&pen);
    HGDIOBJ hOldBrush = SelectObject(dc.GetSafeHdc(), GetStockObject(NULL_BRUSH));
    for (int i = m_nFirst; i < m_aFolders.GetSize(); i++) {
        const int top = m_nTop + (i - m_nFirst) * m_nCell, bottom = top + m_nCell;
        CFile file;
        if (file.Open(PictureOf(m_aFolders[i]), CFile::modeRead | CFile::shareDenyWrite)) {
            HDIB hDib = DibReadFile(file);
            file.Close();
            if (hDib != nullptr) {
                LPSTR lpbi = (LPSTR)GlobalLock(hDib);
                RECT rcSrc = {0, 0, (LONG)DibGetWidth(lpbi), (LONG)DibGetHeight(lpbi)};
                GlobalUnlock(hDib);
                RECT rcDst = {5, top, m_nCell - 5, bottom};
                CPalette pal;
                const BOOL bPal = DibCreatePalette(hDib, &pal) && pal.GetSafeHandle() != nullptr;
                DibDraw(dc.GetSafeHdc(), &rcDst, hDib, &rcSrc, bPal ? &pal : nullptr);
                GlobalFree(hDib);
            }
        }
        dc.Rectangle(3, top, m_nCell - 3, bottom);
        if (bottom > m_nClientHeight)
            break;
    }
    SelectObject(dc.GetSafeHdc(), hOldBrush);
    dc.SelectObject(pOldPen);
}

int CSelectFabricDlg::ItemAt(CPoint pt, CRect* pCell) const
{
    for (int i = m_nFirst; i < m_aFolders.GetSize(); i++) {
        const int top = m_nTop + (i - m_nFirst) * m_nCell, bottom = top + m_nCell;
        if (top > m_nClientHeight)
            break;
        if (pt.x >= 0 && pt.x <= m_nCell && pt.y >= top && pt.y <= bottom) {
            if (pCell != nullptr)
                *pCell = CRect(0, top, m_nCell, bottom);
            return i;
        }
    }
    return -1;
}

void CSelectFabricDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const int i = ItemAt(point);
    if (i >= 0) {
        m_strFabric = PictureOf(m_aFolders[i]);
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->SendMessageToDescendants(WM_FABRICCHOSEN, (nFlags & MK_CONTROL) != 0 ? 1 : 0, 1, TRUE, FALSE);
    }
    CDialog::OnLButtonDblClk(nFlags, point);
}

void CSelectFabricDlg::OnMouseMove(UINT nFlags, CPoint point)
{
    const int i = ItemAt(point);
    const CString strText = i >= 0 ? PictureOf(m_aFolders[i]) : CString();
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SendMessage(WM_SETMESSAGESTRING, 0, (LPARAM)(LPCTSTR)strText);
    CDialog::OnMouseMove(nFlags, point);
}

void CSelectFabricDlg::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    int n = m_nFirst;
    switch (nSBCode) {
    case SB_LINELEFT:
    case SB_LEFT:
        if (n <= 0)
            return;
        n -= 1;
        break;
    case SB_LINERIGHT:
    case SB_RIGHT:
        if (n >= m_nScrollMax)
            return;
        n += 1;
        break;
    case SB_PAGELEFT:
        if (n <= 0)
            return;
        n -= 3;
        break;
    case SB_PAGERIGHT:
        if (n >= m_nScrollMax)
            return;
        n += 3;
        break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        n = (int)nPos;
        break;
    default:
        return;
    }
    (void)pScrollBar;
    m_nFirst = n < 0 ? 0 : (n > m_nScrollMax ? m_nScrollMax : n);
    SetScrollPos(SB_HORZ, m_nFirst);
    Invalidate();
    const int nCategory = m_wndCategory.m_hWnd != nullptr ? m_wndCategory.GetCurSel() : -1;
    if (nCategory >= 0 && nCategory < m_aFirstOfCategory.GetSize())
        m_aFirstOfCategory[nCategory] = (UINT)m_nFirst;
}
