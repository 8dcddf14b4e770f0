// The New Style dialog (158): the size of a new picture in pixels, centimetres or inches.
// The view's resize command shows it too, with its own caption (m_bResize).
#pragma once
#include "fw.h"

class CNewStyleDlg : public CDialog {
public:
    explicit CNewStyleDlg(CWnd* pParent = nullptr);

    BOOL m_bResize;
    int m_nUnit; // 0 pixel, 1 centimetre, 2 inch
    CString m_strUnused;
    int m_nHeight;
    int m_nWidth;

    // The entered size in pixels at the screen resolution given (dots per inch).
    static CSize PixelSize(int nUnit, int nWidth, int nHeight, int nDpiX, int nDpiY);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnUnit(UINT nID);
    DECLARE_MESSAGE_MAP()
};
