// A style view driven as the drawing tools are driven: a new white style, the brush and the
// Adjust Parameters values set directly, mouse and key messages sent to the view and the
// picture's pixels read back.
#pragma once
#include "StyleFixture.h"

#include "AdjustParamBar.h"
#include "PaletteDlg.h"

#include <initializer_list>

class CToolFixture : public CStyleFixture {
protected:
    CCorvaneView* Open(int nWidth = 120, int nHeight = 90)
    {
        CMainFrame* pFrame = m_pFrame != nullptr ? m_pFrame : Start();
        if (pFrame == nullptr)
            return nullptr;
        CCorvaneDoc* pDoc = NewStyle(0, nWidth, nHeight);
        CCorvaneView* pView = pDoc != nullptr ? pDoc->GetStyleView() : nullptr;
        pFrame->m_pActiveView = pView;
        return pView;
    }
    void Brush(int nSize, int nRigidity, int nClearance = 0)
    {
        CBrushPanelDlg& panel = m_pFrame->m_pPalette->m_wndBrushPanel;
        BrushEntry e = {0, CString(), nSize, nRigidity, nClearance, 0, 100};
        panel.m_aBrushes.SetAtGrow(0, e);
        panel.m_nCurBrush = 0;
    }
    void Params(int nBrightness, int nDiaphaneity)
    {
        m_pFrame->m_pParamBar->m_nBrightnessValue = nBrightness;
        m_pFrame->m_pParamBar->m_nDiaphaneityValue = nDiaphaneity;
    }
    static COLORREF At(CCorvaneView* pView, int x, int y)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
        COLORREF cr = dc.GetPixel(x, y);
        ::SelectObject(dc.m_hDC, hOld);
        return cr;
    }
    static void Fill(CCorvaneView* pView, const CRect& rc, COLORREF cr)
    {
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        HGDIOBJ hOld = ::SelectObject(dc.m_hDC, pView->m_hImage);
        CBrush brush(cr);
        dc.FillRect(&rc, &brush);
        ::SelectObject(dc.m_hDC, hOld);
    }
    static void Down(CCorvaneView* pView, CPoint pt, UINT nFlags = 0)
    {
        pView->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON | nFlags, MAKELPARAM(pt.x, pt.y));
    }
    static void Move(CCorvaneView* pView, CPoint pt, UINT nFlags = MK_LBUTTON)
    {
        pView->SendMessage(WM_MOUSEMOVE, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    static void Up(CCorvaneView* pView, CPoint pt, UINT nFlags = 0)
    {
        pView->SendMessage(WM_LBUTTONUP, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    static void Click(CCorvaneView* pView, CPoint pt, UINT nFlags = 0)
    {
        Down(pView, pt, nFlags);
        Up(pView, pt, nFlags);
    }
    static void RightClick(CCorvaneView* pView, CPoint pt, UINT nFlags = 0)
    {
        pView->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON | nFlags, MAKELPARAM(pt.x, pt.y));
        pView->SendMessage(WM_RBUTTONUP, nFlags, MAKELPARAM(pt.x, pt.y));
    }
    static void Drag(CCorvaneView* pView, std::initializer_list<CPoint> pts, UINT nFlags = 0)
    {
        const CPoint* p = pts.begin();
        Down(pView, *p, nFlags);
        for (++p; p != pts.end(); ++p)
            Move(pView, *p, MK_LBUTTON | nFlags);
        Up(pView, *(pts.end() - 1), nFlags);
    }
    static void Key(CCorvaneView* pView, UINT nKey) { pView->SendMessage(WM_KEYDOWN, nKey, 0); }
    static void Char(CCorvaneView* pView, char c) { pView->SendMessage(WM_CHAR, (WPARAM)(unsigned char)c, 0); }
};
