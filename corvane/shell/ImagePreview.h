// The picture preview of the Select Style dialog, and the fitting rule it shares with the
// thumbnail browser.
#pragma once
#include "fw.h"

// The rectangle a picture of nWidth x nHeight takes when scaled to fit rcCell (the smaller
// of the two ratios) and centred, each size and offset rounded half away from zero.
CRect FitPictureRect(const CRect& rcCell, int nWidth, int nHeight);

class CImagePreview : public CStatic {
public:
    // Stores the path and repaints; an empty path shows nothing.
    void SetFile(LPCTSTR lpszPath);

    CString m_strFile;

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
