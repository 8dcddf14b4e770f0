// The floating window that shows the composed fabric repeat at its own size; dragged by the
// left button anywhere on it.
#pragma once
#include "DibImage.h"
#include "fw.h"

class CEffectPreviewDlg : public CDialog {
public:
    CEffectPreviewDlg();
    BOOL Create(CWnd* pParent);
    // Shows a copy of the picture; a picture of another size than the last one moves the
    // window to the screen origin.
    void SetImage(HDIB hDib);

    HCURSOR m_hCursor;
    CPoint m_ptDragOffset;
    HDIB m_hDib;
    CDibImage m_image;

protected:
    void OnOK() override {}
    void OnCancel() override { ShowWindow(SW_HIDE); }
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()
};
