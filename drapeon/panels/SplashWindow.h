// The start picture, shown while the main frame builds its panels; a key or a click hides
// it, and is eaten.
#pragma once
#include "fw.h"

class CSplashWindow : public CWnd {
public:
    static void EnableSplash(BOOL bEnable);
    static void ShowSplash(CWnd* pParent);
    static void HideSplash();
    static BOOL FilterAppMessage(MSG* pMsg);
    static CSplashWindow* Current() { return s_pSplash; }

    CBitmap m_bitmap;

protected:
    CSplashWindow();
    ~CSplashWindow() override;
    BOOL Create(CWnd* pParent);
    void PostNcDestroy() override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    static BOOL s_bEnabled;
    static CSplashWindow* s_pSplash;
};
