// The text tool of the style view: a box over the picture with the edit control inside it,
// resized by its grips, moved by its border, grown when full, and written into the picture
// in the text font and colour by a press outside it.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "MainFrm.h"
#include "PrintFabricTextIds.h"
#include "resource.h"

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }

const int kEditInset = 3;
const int kBoxGrowth = 15;
const int kNewBoxWidth = 100, kNewBoxHeight = 50;

TextBoxRect BoxOf(const CRect& rc) { return {rc.left, rc.top, rc.right, rc.bottom}; }

UINT GripCursor(int nHit)
{
    static const UINT kCursors[kTextGripCount] = {IDC_STRETCH_NWSE_CURSOR, IDC_STRETCH_NS_CURSOR,
                                                  IDC_STRETCH_NESW_CURSOR, IDC_STRETCH_WE_CURSOR,
                                                  IDC_STRETCH_NWSE_CURSOR, IDC_STRETCH_NS_CURSOR,
                                                  IDC_STRETCH_NESW_CURSOR, IDC_STRETCH_WE_CURSOR};
    if (nHit >= 0 && nHit < kTextGripCount)
        return kCursors[nHit];
    return nHit == kTextBoxMove ? IDC_MOVE_CURSOR : kIBeamCursor;
}
} // namespace

void CCorvaneView::OnInsertCharacter() { RunToolCommand(ID_TOOL_CHARACTER); }

void CCorvaneView::OnUpdateInsertCharacter(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

void CCorvaneView::DrawTextBoxOutline(CDC* pDC) const
{
    const int nOldRop = pDC->SetROP2(R2_NOT);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pOldPen = pDC->SelectObject(&pen);
    CGdiObject* pOldBrush = pDC->SelectStockObject(NULL_BRUSH);
    const CRect& b = m_rcTextBox;
    for (int x = b.left; x < b.right; x += 6) {
        const int xEnd = x + 3 < b.right ? x + 3 : b.right;
        pDC->MoveTo(x, b.top);
        pDC->LineTo(xEnd, b.top);
        pDC->MoveTo(x, b.bottom);
        pDC->LineTo(xEnd, b.bottom);
    }
    for (int y = b.top; y < b.bottom; y += 6) {
        const int yEnd = y + 3 < b.bottom ? y + 3 : b.bottom;
        pDC->MoveTo(b.right, y);
        pDC->LineTo(b.right, yEnd);
        pDC->MoveTo(b.left, y);
        pDC->LineTo(b.left, yEnd);
    }
    for (int nGrip = 0; nGrip < kTextGripCount; nGrip++) {
        int px, py;
        TextGripPoint(BoxOf(b), nGrip, px, py);
        pDC->Rectangle(px - 2, py - 2, px + 2, py + 2);
    }
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    pDC->SetROP2(nOldRop);
}

void CCorvaneView::DrawTextBox(CDC* pDC, int x, int y, int nWidth, int nHeight, int nUse)
{
    if (nUse == textBoxChange)
        DrawTextBoxOutline(pDC);
    m_rcTextBox.SetRect(x, y, x + nWidth, y + nHeight);
    DrawTextBoxOutline(pDC);
    const int cx = x - m_nScrollX + kEditInset, cy = y - m_nScrollY + kEditInset;
    if (nUse == textBoxNew) {
        if (m_wndTextEdit.m_hWnd != nullptr)
            m_wndTextEdit.DestroyWindow();
        const CRect rcEdit(cx, cy, x + nWidth - m_nScrollX - kEditInset, y + nHeight - m_nScrollY - kEditInset);
        if (!m_wndTextEdit.Create(WS_CHILD | ES_MULTILINE | ES_NOHIDESEL, rcEdit, this, IDC_TEXT_EDIT))
            return;
        m_wndTextEdit.SetWindowText("");
        m_wndTextEdit.ShowWindow(SW_SHOW);
        m_wndTextEdit.SetFocus();
        m_wndTextEdit.SetFontAndColor(m_lfText, m_crText);
        return;
    }
    if (m_wndTextEdit.m_hWnd == nullptr)
        return;
    m_wndTextEdit.MoveWindow(cx, cy, nWidth - 2 * kEditInset, nHeight - 2 * kEditInset);
    if (nUse == textBoxScrolled)
        m_wndTextEdit.Invalidate(TRUE);
    m_wndTextEdit.SetFocus();
}

BOOL CCorvaneView::TextToolDown(CDC* pDC, CPoint pt)
{
    m_nTextGrip = kTextBoxNothing;
    if (!m_bTextBoxOpen) {
        m_bTextBoxOpen = 1;
        DrawTextBox(pDC, pt.x, pt.y, kNewBoxWidth, kNewBoxHeight, textBoxNew);
        return TRUE;
    }
    const int nHit = TextBoxHit(BoxOf(m_rcTextBox), pt.x, pt.y);
    if (nHit == kTextBoxNothing) {
        CommitText();
        return TRUE;
    }
    m_nTextGrip = nHit;
    if (nHit == kTextBoxMove)
        m_ptAnchor = pt;
    if (m_wndTextEdit.m_hWnd != nullptr)
        m_wndTextEdit.ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CCorvaneView::TextToolMove(CDC* pDC, CPoint pt)
{
    if (m_bTextBoxOpen) {
        CMainFrame* pFrame = MainFrame();
        HCURSOR hCursor = LoadToolCursor(GripCursor(TextBoxHit(BoxOf(m_rcTextBox), pt.x, pt.y)));
        if (pFrame != nullptr && hCursor != nullptr) {
            pFrame->m_hToolCursor = hCursor;
            ::SetCursor(hCursor);
        }
    }
    if (m_nTextGrip == kTextBoxNothing)
        return TRUE;
    const TextBoxRect r = TextBoxDragged(BoxOf(m_rcTextBox), m_nTextGrip, pt.x, pt.y, m_ptAnchor.x, m_ptAnchor.y);
    DrawTextBox(pDC, r.left, r.top, r.right - r.left, r.bottom - r.top, textBoxChange);
    if (m_nTextGrip == kTextBoxMove)
        m_ptAnchor = pt;
    return TRUE;
}

BOOL CCorvaneView::TextToolUp()
{
    if (m_nTextGrip == kTextBoxNothing)
        return TRUE;
    if (m_wndTextEdit.m_hWnd != nullptr) {
        m_wndTextEdit.MoveWindow(m_rcTextBox.left - m_nScrollX + kEditInset, m_rcTextBox.top - m_nScrollY + kEditInset,
                                 m_rcTextBox.Width() - 2 * kEditInset, m_rcTextBox.Height() - 2 * kEditInset);
        m_wndTextEdit.ShowWindow(SW_SHOW);
        m_wndTextEdit.SetFocus();
    }
    m_nTextGrip = kTextBoxNothing;
    return TRUE;
}

LRESULT CCorvaneView::OnTextBoxFull(WPARAM, LPARAM)
{
    if (!m_bTextBoxOpen)
        return 0;
    CClientDC dc(this);
    dc.SetViewportOrg(-m_nScrollX, -m_nScrollY);
    DrawTextBox(&dc, m_rcTextBox.left, m_rcTextBox.top, m_rcTextBox.Width(), m_rcTextBox.Height() + kBoxGrowth,
                textBoxChange);
    return 0;
}

void CCorvaneView::CommitText()
{
    SaveSnapshot(m_hImage);
    m_bTextBoxOpen = 0;
    const std::wstring wide = m_wndTextEdit.LaidOutText();
    const CString text(AfxWideToGbk(wide.c_str(), (int)wide.size()).c_str());
    // The box is on the canvas: at another zoom it goes to picture pixels, and the font with
    // it, so the text lands where and as large as it was typed.
    const TextBoxRect rImage = TextBoxToImage(BoxOf(m_rcTextBox), m_dZoom);
    LOGFONT lf = m_lfText;
    lf.lfHeight = TextHeightToImage(lf.lfHeight, m_dZoom);
    if (m_hImage != nullptr && !text.IsEmpty()) {
        CClientDC viewDC(this);
        CDC memDC;
        CFont font;
        if (memDC.CreateCompatibleDC(&viewDC) && font.CreateFontIndirect(&lf)) {
            HGDIOBJ hOldBitmap = ::SelectObject(memDC.m_hDC, m_hImage);
            const int nOldMode = memDC.SetBkMode(TRANSPARENT);
            CFont* pOldFont = memDC.SelectObject(&font);
            const COLORREF crOld = memDC.SetTextColor(m_crText);
            CRect rc(rImage.left, rImage.top, rImage.right, rImage.bottom);
            memDC.DrawText(text, &rc, DT_WORDBREAK);
            memDC.SetTextColor(crOld);
            memDC.SelectObject(pOldFont);
            memDC.SetBkMode(nOldMode);
            ::SelectObject(memDC.m_hDC, hOldBitmap);
        }
    }
    if (m_wndTextEdit.m_hWnd != nullptr)
        m_wndTextEdit.DestroyWindow();
    Invalidate(FALSE);
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}

void CCorvaneView::OnFont()
{
    CFontDialog dlg(&m_lfText, CF_SCREENFONTS | CF_EFFECTS, nullptr, this);
    dlg.m_cf.rgbColors = m_crText;
    if (dlg.DoModal() != IDOK)
        return;
    m_lfText = dlg.m_lf;
    m_crText = dlg.GetColor();
    if (m_wndTextEdit.m_hWnd != nullptr) {
        m_wndTextEdit.SetFocus();
        m_wndTextEdit.SetFontAndColor(m_lfText, m_crText);
    }
}
