// The two-dimensional colour field: one component of RGB or HSV stays fixed (the mode) and
// the other two run along x and y. A press or drag of the left button picks the point,
// derives the other model's components and tells the parent. Each program gives the field
// its own cursor resource and notification message.
#pragma once
#include "fw.h"

class CHsvField : public CWnd {
public:
    CHsvField(UINT nCursorId, UINT nNotifyMessage);
    ~CHsvField() override;

    // A visible child with a static edge over the rectangle; the scales come from its
    // client size, taken now.
    BOOL Create(const RECT& rect, CWnd* pParentWnd, UINT nID);
    void SetAll(int r, int g, int b, int h, int s, int v);
    void SetMode(int nMode);
    void GetAll(int* r, int* g, int* b, int* h, int* s, int* v) const;

    // The colour of field coordinates a, b (0..255) in the current mode.
    COLORREF ColorAt(int a, int b) const;

    BOOL m_bFresh;
    POINT m_ptCur;
    POINT m_ptPrev;
    HCURSOR m_hCursor;
    double m_dSatStep;
    double m_dHueStep;
    int m_nMode;
    int m_nVal, m_nSat, m_nHue, m_nBlue, m_nGreen, m_nRed;
    float m_fScaleX, m_fScaleY;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    void SetFromPoint(int x, int y);
    void DrawMarker();
    void MovePoint(CPoint point);

    UINT m_nCursorId;
    UINT m_nNotifyMessage;
};
