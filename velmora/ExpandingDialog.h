// A dialog that collapses to the area above and left of a marker control and expands again,
// with a toggle button whose caption follows the state. Controls that do not touch the marker
// are disabled while collapsed.
#pragma once
#include "fw.h"

#include <memory>

class CExpandingDialog : public CDialog {
public:
    // markerId: the control whose bottom-right corner is that of the collapsed dialog;
    // buttonId: the toggle button; keepButton 1 gives it expandedText while expanded, 0
    // disables it then.
    CExpandingDialog(UINT nIDTemplate, CWnd* pParentWnd, int markerId, int buttonId, LPCTSTR shrunkText,
                     LPCTSTR expandedText, int keepButton);
    ~CExpandingDialog() override;

    // Collapses (0) or expands (non-zero); true when the dialog is in that state afterwards.
    bool Expand(int expand);

    // Asked before a change with the current state; false keeps it.
    virtual bool OnDialogExpanding(int current);
    // Told after a change with the new state.
    virtual void OnDialogExpanded(int newState);

    BOOL OnInitDialog() override;

    CString shrunkText;
    CString expandedText;
    int markerId;
    int buttonId;
    int keepButton;
    std::unique_ptr<CSize> fullSize;
    int expanded;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ShowControls(int expand);
};

// The expanding dialog constructed last (null once it is gone), and the toggle mode: -1, or
// 1 and 2 while the sample-text dialog's More buttons run.
extern CExpandingDialog* g_pExpandingDialog;
extern int g_nToggleMode;
