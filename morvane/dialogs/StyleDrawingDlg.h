// Dialog 117 "Display Style Drawing": a modeless window that shows a style's drawing, a BMP
// file, at its own size in the top-left corner of the screen. It reads the file again at
// every paint and destroys itself when it is closed.
#pragma once
#include "fw.h"

class CStyleDrawingDlg : public CDialog {
public:
    CStyleDrawingDlg();

    // Opens the window over the parent; FALSE when it cannot be made.
    BOOL Show(CWnd* pParent, LPCTSTR lpszTitle, LPCTSTR lpszPath);
    BOOL IsShowing() const { return m_hWnd != nullptr && ::IsWindow(m_hWnd); }

    CString m_strTitle;
    CString m_strPath;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnPaint();
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    // FALSE only when the file cannot be opened; a file that is no drawing paints nothing.
    BOOL PaintDrawing(CDC& dc);
    // "Fail to open BMP file" has been shown for this drawing: each paint under the box
    // would bring another.
    BOOL m_bOpenReported;
};
