// "PICKUP COLOUR" (dialog 151): one colour edited as red, green, blue, hue, saturation,
// value and cyan, magenta, yellow, with a colour field and a colour bar whose component the
// radio buttons choose. COSTUME switches to the colour book.
#pragma once
#include "ColorBar.h"
#include "ColorSwatch.h"
#include "ColourPicking.h"
#include "HsvField.h"

class CPickColorDlg : public CColourDialog {
public:
    explicit CPickColorDlg(CWnd* pParent = nullptr);

    COLORREF m_crInitial; // set by the opener
    COLORREF m_crNew;     // the result
    int m_nRed, m_nGreen, m_nBlue;
    int m_nHue, m_nSaturation, m_nValue;
    int m_nCyan, m_nMagenta, m_nYellow;
    CColorBar m_wndBar;
    CHsvField m_wndField;
    CColorSwatch m_wndOld;
    CColorSwatch m_wndNew;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg LRESULT OnBarValueChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarReleased(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnRadio(UINT nID);
    afx_msg void OnRgbEdited(UINT nID);
    afx_msg void OnHsvEdited(UINT nID);
    afx_msg void OnCmyEdited(UINT nID);
    afx_msg void OnCostume();
    DECLARE_MESSAGE_MAP()

private:
    // The bar's six values into the members (those of pKeep left as typed), cyan, magenta
    // and yellow derived unless bKeepCmy, the new colour and its swatch, the controls.
    void TakeBar(const int* pKeep, BOOL bKeepCmy);
    void BarToField();
    void DeriveCmy();
};
