// The sample-text dialog: edits the library's current text format with a sample text, font
// choice, alignment, style, sizes, angle, scale and position, and previews it.
#pragma once
#include "ExpandingDialog.h"
#include "SampleTextFormatDefine.h"
#include "Vertex.h"

class CSampleTextDlg : public CExpandingDialog {
public:
    CSampleTextDlg();

    BOOL OnInitDialog() override;

    CComboBox fontCombo;
    int bold;
    int italic;
    int verticalIndex;   // Up, Center, Down
    int horizontalIndex; // Left, Center, Right
    double angle;
    double height;
    double width;
    CString sampleText;
    int underline;
    double space;
    double scale;
    double posX;
    double posY;
    CString fontName;
    _FontDispPurpoAdjParam block;
    CString bigFontName;
    CString folderName;
    Vertex previewFirst;
    Vertex previewSecond;
    int alignFlags;
    int comboIndex;
    CDC previewDC;
    CPen pen;
    CRect previewRect;
    CExpandingDialog* expander;
    CWnd previewWnd;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;

    afx_msg void OnAlignment(UINT nID);
    afx_msg void OnStyle();
    afx_msg void OnApply();
    afx_msg void OnMoreInput();
    afx_msg void OnMoreDisplay();
    afx_msg void OnFontChange();
    afx_msg void OnBrowse();
    afx_msg BOOL OnQueryEndSession();
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The block from the controls, with a pen for the preview; false when a control holds
    // what its member cannot take (the user was told).
    bool Collect();
    void FillFontCombo();
    void Toggle(int markerId, int buttonId, int mode);

    // What Apply may have left in the library's formats, put back unless the dialog ends with OK.
    _FontDispPurpoAdjParam m_fmtCurrentAtStart;
    _FontDispPurpoAdjParam m_fmtReferenceAtStart;
    HGDIOBJ m_hOriginalPen;
};

// The fonts folder the dialog lists, kept between its invocations; empty until the first.
extern CString g_strSampleFontsFolder;
