// A child window that shows a picture stretched over it and picks the colours of the pixels
// clicked in it, the first and the second click in turn. The parent hears each press and
// release as WM_BARRELEASED. The picture is the caller's.
#pragma once
#include "fw.h"

typedef HGLOBAL HDIB;

class CImagePickWnd : public CWnd {
public:
    CImagePickWnd();
    ~CImagePickWnd() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID, int nValue);
    void SetPicture(HDIB hPicture) { m_hPicture = hPicture; }
    HDIB GetPicture() const { return m_hPicture; }
    void SetBackground(COLORREF cr) { m_crBackground = cr; }
    COLORREF FirstColour() const { return m_crFirst; }
    COLORREF SecondColour() const { return m_crSecond; }

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    HDIB m_hPicture;
    COLORREF m_crBackground;
    int m_nValue;
    COLORREF m_crFirst, m_crSecond;
    int m_nClicks;
    HCURSOR m_hCursor;
};
