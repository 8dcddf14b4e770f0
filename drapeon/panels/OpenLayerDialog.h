// Asks where an opened layer file goes: above the selected layer, below it, or nowhere. The
// caller reads the choice, not the dialog's result.
#pragma once
#include "fw.h"

class COpenLayerDialog : public CDialog {
public:
    enum { choiceNone = 0, choiceAbove = 1, choiceBelow = 2, choiceCancel = 3 };

    explicit COpenLayerDialog(CWnd* pParent = nullptr);

    // Where the dialog's top left corner goes on the screen.
    void SetPosition(int x, int y)
    {
        m_x = x;
        m_y = y;
    }

    int m_nChoice;
    int m_x;
    int m_y;

protected:
    BOOL OnInitDialog() override;
    // YES.
    void OnOK() override;
    // NO, Esc and the close box.
    void OnCancel() override;
    afx_msg void OnCancelOpen();
    DECLARE_MESSAGE_MAP()
};
