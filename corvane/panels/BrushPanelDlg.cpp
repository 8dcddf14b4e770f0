#include "BrushPanelDlg.h"

#include "BrushOptionDlg.h"
#include "BrushPicture.h"
#include "ColorConvert.h"
#include "resource.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CBrushPanelDlg, CDialog)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

CString BrushFailureKey(const BrushEntry& brush)
{
    CString key;
    key.Format("%d %d|", brush.nSize, brush.nAngle);
    return key + brush.strBitmap;
}

CBrushPanelDlg::CBrushPanelDlg() : m_nCurBrush(-1), m_nFramedBrush(-1), m_rcCell(0, 0, 0, 0) {}

BOOL CBrushPanelDlg::Create(CWnd* pParent) { return CDialog::Create(IDD_BRUSH_PANEL, pParent); }

BOOL CBrushPanelDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int i = 0; i < 8; i++)
        m_aBrushes.Add(BrushEntry{0, CString(), RoundToInt(i * 4.25) + 2, 100, 10, 0, 100});
    m_nCurBrush = 0;
    return TRUE;
}

const BrushEntry* CBrushPanelDlg::CurrentBrush() const
{
    if (m_nCurBrush < 0 || m_nCurBrush >= m_aBrushes.GetSize())
        return nullptr;
    return &m_aBrushes[m_nCurBrush];
}

namespace {
// Half away from zero for the non-negative values of the cell grid.
int Half(double x) { return (int)(x + 0.5); }

void ClientSize(const CWnd* pWnd, int* w, int* h)
{
    CRect rc;
    pWnd->GetClientRect(&rc);
    *w = rc.Width() - 6;
    *h = rc.Height() - 3;
}
} // namespace

CRect CBrushPanelDlg::CellRect(int nIndex) const
{
    int w, h;
    ClientSize(this, &w, &h);
    const int i = nIndex / 4, j = nIndex % 4;
    return CRect(Half(w * j / 4.0) + 3, Half(h * i / 2.0), Half(w * (j + 1) / 4.0) + 3, Half(h * (i + 1) / 2.0));
}

CRect CBrushPanelDlg::FrameRect(int nIndex) const
{
    int w, h;
    ClientSize(this, &w, &h);
    const int cw = Half(w / 4.0), rh = Half(h / 2.0);
    const int i = nIndex / 4, j = nIndex % 4;
    return CRect(cw * j + 3, rh * i, cw * (j + 1) + 3, rh * (i + 1));
}

BOOL CBrushPanelDlg::InClickArea(CPoint point) const
{
    int w, h;
    ClientSize(this, &w, &h);
    return point.x >= 3 && point.x <= w + 3 && point.y >= 0 && point.y <= h;
}

int CBrushPanelDlg::CellAt(CPoint point) const
{
    for (int n = 0; n < m_aBrushes.GetSize(); n++) {
        CRect rc = CellRect(n);
        if (point.x >= rc.left && point.x <= rc.right && point.y >= rc.top && point.y <= rc.bottom)
            return n;
    }
    return -1;
}

void CBrushPanelDlg::DrawCell(CDC* pDC, const CRect& rcCell, int nIndex)
{
    const BrushEntry& brush = m_aBrushes[nIndex];
    if (brush.nKind != 0) {
        CDibImage image;
        switch (MakeBrushPicture(brush, &image)) {
        case brushPictureNone:
            return;
        case brushPictureUnreadable: {
            CRect rc = rcCell;
            pDC->DrawText(kBrushUnreadableText, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
            return;
        }
        case brushPictureFailed:
            if (m_failedBrushes.insert(BrushFailureKey(brush)).second)
                AfxMessageBox(kBrushFailedText, MB_OK);
            return;
        case brushPictureOk:
            break;
        }
        CRect rcInside = rcCell;
        rcInside.DeflateRect(1, 1);
        pDC->FillSolidRect(&rcInside, RGB(255, 255, 255));
        const int nSaved = pDC->SaveDC();
        pDC->IntersectClipRect(&rcCell);
        CRect rcPicture(0, 0, image.m_nWidth, image.m_nHeight);
        rcPicture.OffsetRect(rcCell.left + (rcCell.Width() - image.m_nWidth) / 2, rcCell.top + (rcCell.Height() - image.m_nHeight) / 2);
        image.Draw(pDC, &rcPicture, nullptr, nullptr);
        pDC->RestoreDC(nSaved);
        return;
    }
    CPen* pOldPen = (CPen*)pDC->SelectStockObject(BLACK_PEN);
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(LTGRAY_BRUSH);
    pDC->Rectangle(&rcCell);
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    const int s = std::min(rcCell.Width(), rcCell.Height());
    const int o = std::min(s - 4, brush.nSize);
    DrawRoundDab(pDC, (rcCell.left + rcCell.right + 1) / 2, (rcCell.top + rcCell.bottom + 1) / 2, o, brush.nRigidity);
    if (brush.nSize >= s) {
        CString text;
        text.Format("%d", brush.nSize);
        CRect rc(rcCell.left, (rcCell.top + rcCell.bottom) / 2, rcCell.right, rcCell.bottom);
        const int nOldMode = pDC->SetBkMode(TRANSPARENT);
        const COLORREF crOld = pDC->SetTextColor(RGB(255, 0, 0));
        pDC->DrawText(text, &rc, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
        pDC->SetTextColor(crOld);
        pDC->SetBkMode(nOldMode);
    }
}

void CBrushPanelDlg::DrawSelectionFrame(CDC* pDC)
{
    CBrush* pOldBrush = (CBrush*)pDC->SelectStockObject(NULL_BRUSH);
    CPen* pOldPen = (CPen*)pDC->SelectStockObject(BLACK_PEN);
    if (m_nFramedBrush != -1)
        pDC->Rectangle(FrameRect(m_nFramedBrush));
    pDC->SelectStockObject(WHITE_PEN);
    if (m_nCurBrush != -1)
        pDC->Rectangle(FrameRect(m_nCurBrush));
    pDC->SelectObject(pOldPen);
    pDC->SelectObject(pOldBrush);
    m_nFramedBrush = m_nCurBrush;
}

void CBrushPanelDlg::OnPaint()
{
    CPaintDC dc(this);
    for (int n = 0; n < m_aBrushes.GetSize(); n++)
        DrawCell(&dc, CellRect(n), n);
    DrawSelectionFrame(&dc);
}

void CBrushPanelDlg::OnLButtonDown(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDown(nFlags, point);
    if (!InClickArea(point))
        return;
    const int nHit = CellAt(point);
    if (nHit >= 0) {
        m_rcCell = CellRect(nHit);
        m_nCurBrush = nHit;
        CClientDC dc(this);
        DrawSelectionFrame(&dc);
        return;
    }
    // With eight brushes every point of the area is on a cell: the list never grows past them.
    CBrushOptionDlg dlg(this);
    if (dlg.DoModal() != IDOK)
        return;
    m_nCurBrush = (int)m_aBrushes.GetSize();
    m_aBrushes.Add(dlg.Brush());
    m_rcCell = FrameRect(m_nCurBrush);
    CClientDC dc(this);
    DrawCell(&dc, m_rcCell, m_nCurBrush);
    DrawSelectionFrame(&dc);
}

void CBrushPanelDlg::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CDialog::OnLButtonDblClk(nFlags, point);
    if (m_aBrushes.GetSize() == 0 || !InClickArea(point) || CellAt(point) < 0 || m_nCurBrush < 0)
        return;
    CBrushOptionDlg dlg(this);
    dlg.SetBrush(m_aBrushes[m_nCurBrush]);
    if (dlg.DoModal() == IDOK) {
        m_aBrushes[m_nCurBrush] = dlg.Brush();
        m_rcCell = CellRect(m_nCurBrush);
        InvalidateRect(&m_rcCell);
        UpdateWindow();
    }
    CClientDC dc(this);
    DrawSelectionFrame(&dc);
}
