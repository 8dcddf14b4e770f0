// The toolbar along the bottom: file commands, undo and redo, move, capture point, zoom, pan
// and delete; hot keys Ctrl+N, O, S, P, Z, Y and Y, S, D, F. Its decoration strips follow the
// view and the page area; the frame places them.
#pragma once
#include "CommandPanel.h"

class CToolbarPanel : public CCommandPanel {
public:
    explicit CToolbarPanel(CWnd* pParent = nullptr);
    ~CToolbarPanel() override;

    static CToolbarPanel* Get() { return s_pPanel; }

    enum { buttonCount = 17, hotKeyCount = 10 };
    static const CPanelButton s_buttons[buttonCount];
    static const CPanelHotKey s_hotKeys[hotKeyCount];
    CHoverButton m_buttons[buttonCount];

    enum { actionNew, actionOpen, actionSave, actionPrint, actionUndo, actionRedo };
    int m_nLastAction;
    int m_bCapture; // the capture-point switch as the panel shows it

    // Focuses the panel and shows every button from the view's and the frame's state.
    void UpdateButtons();
    void RunCommand(UINT nID) override;

    // The file browser's open command; null until the browser exists.
    typedef void (*OpenFileFn)(BOOL bGridFiles);
    static OpenFileFn s_pfnOpenFile;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg void OnUpdateUndo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateRedo(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSelectionCommand(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSaveAs(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    static CToolbarPanel* s_pPanel;
    // Sets a view tool from the bar and shows it on the tool panel.
    void ApplyTool(UINT nID, int nTool);
    // Focuses the bar and shows its buttons anew.
    void Refresh();
    // An undo or redo button: enabled and normal after its own action while steps remain.
    void ShowStepButton(UINT nID, int nAction, BOOL bSteps);
};
