// Tool 25, "Fill two colors": every click in the selection (or anywhere without one) asks
// the Fill Colors dialog for stops, mode and direction and fills the selection's box with
// them, clipped to the selection. Selections are in image coordinates, so the fill lands
// where the user sees it at every zoom.
#include "CorvaneDoc.h"
#include "CorvaneView.h"
#include "FillColorsDlg.h"
#include "MainFrm.h"
#include "resource.h"

void CCorvaneView::MultiFillDown(CPoint ptCanvas)
{
    CCorvaneDoc* pDoc = GetDocument();
    if (pDoc == nullptr || m_hImage == nullptr)
        return;
    CRect rcFill(0, 0, pDoc->m_nImageWidth, pDoc->m_nImageHeight);
    const BOOL bSelection = m_rgnSelect.GetSafeHandle() != nullptr;
    if (bSelection) {
        if (!m_rgnSelect.PtInRegion(CanvasToImage(ptCanvas)))
            return;
        m_rgnSelect.GetRgnBox(&rcFill);
    }
    CFillColorsDlg dlg(this);
    if (dlg.DoModal() != IDOK || dlg.m_arrStops.GetSize() < 2)
        return;
    SaveSnapshot(m_hImage);
    {
        CClientDC dcView(this);
        CDC dc;
        if (!dc.CreateCompatibleDC(&dcView))
            return;
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, m_hImage);
        if (bSelection)
            dc.SelectClipRgn(&m_rgnSelect);
        PaintMultiColourFill(&dc, rcFill, dlg.m_arrStops.GetData(), (int)dlg.m_arrStops.GetSize(), dlg.m_bSmooth,
                             dlg.m_dAngle);
        dc.SelectClipRgn(nullptr);
        ::SelectObject(dc.m_hDC, hOld);
    }
    if (bSelection)
        InvalidateImageRect(rcFill);
    else
        Invalidate(TRUE);
    pDoc->SetModifiedFlag();
}

void CCorvaneView::OnMultiFillTool(UINT nID) { RunToolCommand(nID); }

void CCorvaneView::OnUpdateMultiFillTool(CCmdUI* pCmdUI) { UpdateToolCheck(pCmdUI); }
