// What the colour bars of the suite share: one component of RGB or HSV (the mode) along a
// gradient strip, with a marker beside it that the left button drags. The parent hears every
// move (nValueMessage: the value + 1000 for red, green and blue or + 2000 for hue, saturation
// and value; the bar's window) and the release (nReleaseMessage: 1000 or 2000; 0). Each
// program's bar paints its own frame and marker strip.
#pragma once
#include "BarScale.h"
#include "fw.h"

class CColorBarBase : public CWnd {
public:
    CColorBarBase(UINT nValueMessage, UINT nReleaseMessage);
    ~CColorBarBase() override;

    // The window without class name or title; the gradient laid out from its client area.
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
    // The marker strip at m_nPos, drawn again at once while the marker is dragged.
    virtual void DrawMarker(CDC* pDC) = 0;
    // The gradient, drawn off-screen and copied to m_rcGradient.
    void DrawGradient(CDC* pDC);
    // The strip below (or beside) the gradient cleared in crFace, reaching nReach pixels past
    // a horizontal gradient's ends (6 past a vertical one's), and the marker's triangle in it.
    void DrawMarkerStrip(CDC* pDC, COLORREF crFace, int nReach);

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    colourbar::Components Values() const;
    void CalcLayout();
    void PosToValue();
    void ValueToPos();
    void TrackPoint(CPoint point);
    int Base() const { return m_nMode <= 3 ? 1000 : 2000; }

    UINT m_nValueMessage;
    UINT m_nReleaseMessage;
};
