// "REPLACE COLOUR" (dialog 182): two pixels clicked in a small copy of a fabric picture span
// the colour to replace; a click in the new-colour box chooses the new colour in the
// system's colour dialog and shows the recoloured picture beside the unchanged one.
#pragma once
#include "ColorSwatch.h"
#include "ImagePickWnd.h"

class CReplaceColourDialog : public CDialog {
public:
    explicit CReplaceColourDialog(CWnd* pParent = nullptr);
    ~CReplaceColourDialog() override;

    // The picture to recolour; the opener's, never changed here.
    void SetSourceImage(HDIB hSource) { m_hSource = hSource; }
    // After IDOK: the result, which then belongs to the caller, or the source when none was made.
    HDIB GetResultImage();
    HDIB Result() const { return m_hResult; }

    COLORREF m_crNew;
    CColorSwatch m_wndOld;
    CImagePickWnd m_wndSource; // 117
    CImagePickWnd m_wndResult; // 118

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnCancel() override;

    // The recolouring with the new colour and the source window's two picks; FALSE when the
    // source cannot be copied.
    BOOL Replace(COLORREF crNew);

protected:
    afx_msg LRESULT OnPicked(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    void FreeResult();
    HDIB m_hSource;
    HDIB m_hResult;
};
