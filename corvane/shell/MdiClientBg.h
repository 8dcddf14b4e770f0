// The MDI client area of the main frame, subclassed to tile a background picture.
#pragma once
#include "DibImage.h"

class CMdiClientBg : public CWnd {
public:
    // Takes a bitmap resource of the program as the picture; FALSE when it is not there.
    BOOL LoadPicture(UINT nIDBitmap);

    CDibImage m_image;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()
};
