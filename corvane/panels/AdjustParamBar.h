// The Adjust Parameters bar (dialog 134, "parameters"): Diaphaneity, Brightness and Reference
// Value, each 0..100, which the views and tools read. Moving Brightness shows the foreground
// colour scaled by it in the colour boxes; the frame's colour itself stays. Closing hides it.
#pragma once
#include "ColorSwatch.h"
#include "NotifySlider.h"

class CMainFrame;

class CAdjustParamBar : public CDialog {
public:
    CAdjustParamBar();

    // The modeless window, owned by the frame whose colours Brightness scales.
    BOOL Create(CMainFrame* pFrame);

    int m_nReferenceValue;
    int m_nDiaphaneityValue;
    int m_nBrightnessValue;
    CColorSwatch m_wndBrightness;
    CNotifySlider m_sldReference;
    CNotifySlider m_sldBrightness;
    CNotifySlider m_sldDiaphaneity;
    CString m_strReference;
    CString m_strBrightness;
    CString m_strDiaphaneity;

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override {}
    void OnCancel() override { ShowWindow(SW_HIDE); }

protected:
    afx_msg LRESULT OnBarValueChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnClose();
    DECLARE_MESSAGE_MAP()

private:
    CMainFrame* m_pFrame;
};
