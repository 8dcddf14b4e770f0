// The spectrum strip on the palette's "Color" page: hues from red round to blue and back
// towards cyan in five sections, each column white at the top, the pure colour at row 8 and
// fading to black at the bottom. A click or a drag picks the colour under the mouse and tells
// the palette (WM_SPECTRUMPICKED); the palette reads m_nRed, m_nGreen, m_nBlue.
#pragma once
#include "fw.h"

class CSpectrumDlg : public CDialog {
public:
    CSpectrumDlg();

    BOOL Create(CWnd* pParent);
    // The colour at (x, y) of a strip of client right nWidth and bottom nHeight; FALSE for
    // the columns beyond the five sections, which have none.
    static BOOL SpectrumColor(int x, int y, int nWidth, int nHeight, COLORREF* pcr);

    int m_nRed, m_nGreen, m_nBlue;
    BOOL m_bDragging;
    int m_nWidth, m_nHeight;
    int m_nFadeRate;
    int m_nSection;
    int m_nFadeRow;
    HCURSOR m_hCursor;

    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void TakeSize();
    void Pick(CPoint point);
};
