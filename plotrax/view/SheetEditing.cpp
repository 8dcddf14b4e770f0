// The sheet view's side of the layout editor: its mouse and keys go to the sheet, and the
// sheet reads the output bar, the unit scaler and the page through the view.
#include "PlotraxView.h"

#include "OutputBar.h"
#include "SheetLayout.h"
#include "TextScaleDlg.h"

#include <cstdlib>

double CPlotraxView::EditorPrintScale() const { return PrintScale(); }

bool CPlotraxView::EditorScaleIsOne() const
{
    COutputBar* pBar = OutputBar();
    return pBar != nullptr && pBar->m_strScale == "1";
}

double CPlotraxView::EditorMarkerSpaceMm() const
{
    COutputBar* pBar = OutputBar();
    return pBar != nullptr ? std::atof((LPCTSTR)pBar->m_strMarkerSpace) : 0.0;
}

SheetPoint CPlotraxView::EditorToSheet(SheetPoint ptWindow) const { return m_scaler.FromClient(ptWindow.x, ptWindow.y); }

SheetPoint CPlotraxView::EditorToWindow(SheetPoint ptSheet) const { return m_scaler.ToClient(ptSheet.x, ptSheet.y); }

void CPlotraxView::EditorCountPlaced(int nSlot)
{
    if (COutputBar* pBar = OutputBar())
        pBar->CountPlacedCopy(nSlot);
}

void CPlotraxView::EditorCountRemoved(int nSlot)
{
    if (COutputBar* pBar = OutputBar())
        pBar->CountRemovedCopy(nSlot);
}

void CPlotraxView::EditorShowStatus(const char* pszText)
{
    if (CFrameWnd* pFrame = GetParentFrame())
        pFrame->SetMessageText(pszText);
}

void CPlotraxView::EditorAskTextScale()
{
    CTextScaleDlg dlg(this);
    dlg.DoModal();
}

void CPlotraxView::OnMouseMove(UINT, CPoint point)
{
    g_sheetLayout.MouseMove(SheetPoint{point.x, point.y});
    Default();
}

// A click on the sheet gives the view the keys, which the editor's arrows and turns need.
void CPlotraxView::TakeKeyboard()
{
    if (::GetFocus() != m_hWnd)
        ::SetFocus(m_hWnd);
}

void CPlotraxView::OnLButtonDown(UINT, CPoint point)
{
    TakeKeyboard();
    g_sheetLayout.MouseDown(SheetPoint{point.x, point.y});
    Default();
}

void CPlotraxView::OnLButtonUp(UINT, CPoint point)
{
    g_sheetLayout.MouseUp(SheetPoint{point.x, point.y});
    Default();
}

void CPlotraxView::OnRButtonDown(UINT, CPoint point)
{
    TakeKeyboard();
    CSheetLayout& sheet = g_sheetLayout;
    const int i = sheet.m_nCurPiece;
    if (!sheet.m_bTextMode && i >= 0 && i < sheet.m_nPieceCount && i < kSheetPieces &&
        (sheet.Piece(i).m_wState & kPieceUnderMouse) && sheet.m_nNewPiece != 1)
        sheet.EnterTextMode();
    else
        sheet.RightButtonDown(SheetPoint{point.x, point.y});
    Default();
}

void CPlotraxView::OnKeyDown(UINT nChar, UINT, UINT nFlags)
{
    g_sheetLayout.KeyDown(nChar, nFlags);
    Default();
}
