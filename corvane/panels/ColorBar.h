// The gradient colour bar: one component of RGB or HSV (the mode) from low to high, with a
// marker under (or beside) it that the left button drags. The parent hears every move
// (WM_BARVALUECHANGED) and the release (WM_BARRELEASED).
#pragma once
#include "fw.h"

class CColorBar : public CWnd {
public:
    CColorBar();
    ~CColorBar() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, BOOL bHorizontal);
    BOOL SetRgb(int r, int g, int b);
    void SetMode(int nMode);
    void SetHsv(int h, int s, int v);
    void SetAll(int r, int g, int b, int h, int s, int v);
    void GetAll(int* r, int* g, int* b, int* h, int* s, int* v) const;
    int GetValue() const { return m_nValue; }

    // The colour of gradient step i (0..m_nLength).
    COLORREF StepColor(int i) const;

    int m_nMode;
    int m_nBlue, m_nGreen, m_nRed;
    RECT m_rcGradient;
    int m_nPos;
    double m_dStep255;
    BOOL m_bHorizontal;
    int m_nBitmapWidth, m_nBitmapHeight;
    int m_nLength;
    double m_dStep100;
    double m_dStep360;
    int m_nSat, m_nVal, m_nHue;
    int m_nValue;

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void CalcLayout();
    void DrawMarker(CDC* pDC);
    void DrawGradient(CDC* pDC);
    void PosToValue();
    void ValueToPos();
    void UpdateHsvFromRgb();
    void UpdateRgbFromHsv();
    void TrackPoint(CPoint point);
    int Base() const { return m_nMode <= 3 ? 1000 : 2000; }
};
