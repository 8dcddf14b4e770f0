// Pick up Color (dialog 151): one colour edited in RGB, HSV and CMY, with a colour field and
// a colour bar whose fixed component the radio buttons choose. "Color Card" closes it and
// asks its owner to open the colour card instead.
#pragma once
#include "ColorBar.h"
#include "ColorPicker.h"
#include "ColorSwatch.h"
#include "HsvField.h"

class CPickColorDlg : public CPickerDialog {
public:
    explicit CPickColorDlg(CWnd* pParent = nullptr);

    COLORREF m_crInitial;
    COLORREF m_crCurrent; // the result
    CColorSwatch m_wndOldColor;
    CColorSwatch m_wndNewColor;
    int m_nBlue;
    int m_nGreen;
    int m_nHue;
    int m_nRed;
    int m_nSaturation;
    int m_nValue;
    int m_nCyan;
    int m_nMagenta;
    int m_nYellow;
    CColorBar m_wndBar;
    CHsvField m_wndField;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    afx_msg void OnModeRadio(UINT nID);
    afx_msg LRESULT OnBarValueChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnBarReleased(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFieldChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnChangeRed();
    afx_msg void OnChangeGreen();
    afx_msg void OnChangeBlue();
    afx_msg void OnChangeHsv();
    afx_msg void OnChangeCmy();
    afx_msg void OnColorCard();
    DECLARE_MESSAGE_MAP()

private:
    void ChangeRgb(int* pChanged);
    // The bar's colour into the members (its hue, saturation and value unless they were
    // typed, its CMY unless typed), the field when asked, then the swatch and the edits.
    void TakeBar(BOOL bField, BOOL bTypedHsv, BOOL bTypedCmy);
    void CmyFromRgb();
    void ShowCurrent();
};
