// The base of the programs' main control bars: a dialog bar that sets up its controls right
// after they exist, as a dialog does in OnInitDialog. A subclass overrides InitBarControls
// (fills lists, sets fonts), normally ending with the base version, which transfers its
// members into the controls.
#pragma once
#include "fw.h"

class CInitDialogBar : public CDialogBar {
    DECLARE_DYNAMIC(CInitDialogBar)
public:
    CInitDialogBar();
    ~CInitDialogBar() override;

    // TRUE only when the bar was made and InitBarControls returned TRUE; a bar whose set-up
    // failed keeps its window.
    BOOL Create(CWnd* pParentWnd, LPCTSTR lpszTemplateName, UINT nStyle, UINT nID) override;
    BOOL CreateById(CWnd* pParentWnd, UINT nIDTemplate, UINT nStyle, UINT nID);

protected:
    // Default: the members into the controls (data exchange towards the controls); TRUE.
    virtual BOOL InitBarControls();
    // Commands of the bar's controls reach its own message map before the owner frame's.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    DECLARE_MESSAGE_MAP()
};
