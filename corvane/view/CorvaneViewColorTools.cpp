// The colour tools of the style view: the dropper, which makes the colour under the mouse
// the foreground colour (a drag previews it in the foreground box and the release commits
// it), and the replace colour tool, which recolours the contiguous area of the clicked
// colour with the drawing colour through the search area's flood fill.
#include "ColorManageDlg.h"
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "DabPixels.h"
#include "MainFrm.h"
#include "PaletteDlg.h"

#include <algorithm>

namespace {
CMainFrame* MainFrame() { return DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd()); }
} // namespace

void CCorvaneView::OnColorTool(UINT nID) { RunToolCommand(nID); }

void CCorvaneView::OnUpdateColorTool(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }

BOOL CCorvaneView::PickedColor(CPoint ptCanvas, COLORREF& cr) const
{
    const CPoint pt = CanvasToImage(ptCanvas);
    if (m_rgnSelect.GetSafeHandle() != nullptr && !m_rgnSelect.PtInRegion(pt.x, pt.y))
        return FALSE;
    if (!IsInImage(pt.x, pt.y) || m_hImage == nullptr)
        return FALSE;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    HGDIOBJ hOld = ::SelectObject(dc.m_hDC, m_hImage);
    cr = dc.GetPixel(pt.x, pt.y);
    ::SelectObject(dc.m_hDC, hOld);
    return cr != CLR_INVALID;
}

void CCorvaneView::ShowPickedColor(CMainFrame* pFrame, COLORREF cr, BOOL bCommit)
{
    pFrame->m_wndFgBg.m_crFore = cr;
    if (pFrame->m_wndFgBg.m_hWnd != nullptr)
        pFrame->m_wndFgBg.m_wndFore.SetColor(cr);
    if (pFrame->m_wndColorManage.m_hWnd != nullptr)
        pFrame->m_wndColorManage.ShowColor(cr);
    if (bCommit)
        CommitPickedColor(pFrame);
}

void CCorvaneView::CommitPickedColor(CMainFrame* pFrame)
{
    const COLORREF cr = pFrame->m_wndFgBg.m_crFore;
    pFrame->m_crForeground = cr;
    if (pFrame->m_pPalette != nullptr && pFrame->m_pPalette->m_hWnd != nullptr) {
        pFrame->m_pPalette->m_bForegroundActive = TRUE;
        pFrame->m_pPalette->TakeColor(cr);
    }
}

BOOL CCorvaneView::ColorToolDown(DrawTool nTool, CPoint ptCanvas)
{
    CMainFrame* pFrame = MainFrame();
    if (pFrame == nullptr)
        return FALSE;
    if (nTool == toolPickColor) {
        ConfineCursor();
        m_bPickDown = TRUE;
        COLORREF cr;
        if (PickedColor(ptCanvas, cr)) {
            pFrame->m_crForeground = cr;
            ShowPickedColor(pFrame, cr, TRUE);
        }
        return TRUE;
    }
    if (nTool != toolReplaceColor)
        return FALSE;
    CCorvaneDoc* pDoc = GetDocument();
    const CPoint pt = CanvasToImage(ptCanvas);
    if (pDoc == nullptr || m_hImage == nullptr || !IsInImage(pt.x, pt.y))
        return TRUE;
    SaveSnapshot(m_hImage);
    GetDrawColors(m_crDraw, m_crBack);
    m_nLastDiaphaneity = GetOpacity();
    RECT rcChanged;
    FloodFillRegion(pt.x, pt.y, rcChanged, TRUE);
    InvalidateImageRect(rcChanged);
    pDoc->SetModifiedFlag();
    return TRUE;
}

BOOL CCorvaneView::ColorToolMove(CDC* pDC, DrawTool nTool, CPoint point)
{
    if (nTool != toolPickColor)
        return nTool == toolReplaceColor;
    CMainFrame* pFrame = MainFrame();
    if (!m_bPickDown || pFrame == nullptr)
        return TRUE;
    COLORREF cr;
    if (PickedColor(ClientToCanvas(point), cr))
        ShowPickedColor(pFrame, cr, FALSE);
    AutoScrollAtEdge(pDC, point);
    return TRUE;
}

BOOL CCorvaneView::ColorToolUp(DrawTool nTool)
{
    if (nTool != toolPickColor)
        return nTool == toolReplaceColor;
    CMainFrame* pFrame = MainFrame();
    if (!m_bPickDown)
        return TRUE;
    ReleaseConfine();
    if (pFrame != nullptr)
        CommitPickedColor(pFrame);
    m_bPickDown = FALSE;
    return TRUE;
}

// ---- the colour management panel's working area

namespace {
CColorManageTarget* ActiveColorTarget()
{
    CMainFrame* pFrame = MainFrame();
    return pFrame != nullptr ? pFrame->m_pActiveView : nullptr;
}
} // namespace

void CCorvaneView::HookColorTarget() { CColorManageDlg::s_pfnTarget = ActiveColorTarget; }

HBITMAP CCorvaneView::ColorImage(int& nWidth, int& nHeight)
{
    CCorvaneDoc* pDoc = GetDocument();
    nWidth = pDoc != nullptr ? pDoc->m_nImageWidth : 0;
    nHeight = pDoc != nullptr ? pDoc->m_nImageHeight : 0;
    return m_hImage;
}

void CCorvaneView::ColorArea(RECT& rcArea, std::vector<uint8_t>& mask)
{
    CCorvaneDoc* pDoc = GetDocument();
    const int w = pDoc != nullptr ? pDoc->m_nImageWidth : 0, h = pDoc != nullptr ? pDoc->m_nImageHeight : 0;
    mask.clear();
    SetRect(&rcArea, 0, 0, w, h);
    if (m_pGrid == nullptr)
        return;
    const GridBox& b = m_pGrid->m_rcBound;
    // The grid's box with its right and bottom edges, within the picture.
    SetRect(&rcArea, std::max<int>(b.left, 0), std::max<int>(b.top, 0), std::min<int>(b.right + 1, w),
            std::min<int>(b.bottom + 1, h));
    if (rcArea.right < rcArea.left)
        rcArea.right = rcArea.left;
    if (rcArea.bottom < rcArea.top)
        rcArea.bottom = rcArea.top;
    CRegionPixels inside;
    inside.Build((HRGN)m_pGrid->m_rgnOutline.GetSafeHandle(), rcArea);
    mask.assign((size_t)(rcArea.right - rcArea.left) * (rcArea.bottom - rcArea.top), 0);
    size_t n = 0;
    for (int y = rcArea.top; y < rcArea.bottom; y++)
        for (int x = rcArea.left; x < rcArea.right; x++)
            mask[n++] = inside.Has(x, y) ? 1 : 0;
    if (mask.empty())
        mask.push_back(0); // an empty area counts nothing
}

void CCorvaneView::BeforeColorChange() { SaveSnapshot(m_hImage); }

void CCorvaneView::AfterColorChange(const RECT& rcArea)
{
    InvalidateImageRect(rcArea);
    if (CCorvaneDoc* pDoc = GetDocument())
        pDoc->SetModifiedFlag();
}
