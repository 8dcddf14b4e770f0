// The edit control of the text tool's box. It paints its text itself, in the tool's font and
// colour, laid out as the commit into the picture lays it out, and tells its view when typed
// text would pass its bottom.
#pragma once
#include "fw.h"

#include <string>

class CTextEdit : public CEdit {
public:
    CTextEdit();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) override;
    void SetFontAndColor(const LOGFONT& lf, COLORREF cr);
    // The lines as the control lays them out, with a line feed between two lines, read as
    // UTF-16.
    std::wstring LaidOutText() const;

    COLORREF m_crTextColor;
    LOGFONT m_lfFont;

protected:
    afx_msg void OnPaint();
    afx_msg void OnMaxText();
    afx_msg void OnChange();
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDblClk(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    CFont m_font; // the window's font while it uses it
    BOOL m_bFull; // the control refused the key being typed
};
