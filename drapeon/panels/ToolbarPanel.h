// The toolbar along the bottom: file commands, undo and redo, move, capture point, zoom, pan
// and delete; hot keys Ctrl+N, O, S, P, Z, Y and Y, S, D, F. Its decoration strips follow the
// view and the page area; the frame places them.
#pragma once
#include "PanelButtons.h"
#include "SkinPanel.h"

class CToolbarPanel : public CSkinPanel {
public:
    explicit CToolbarPanel(CWnd* pParent = nullptr);
    ~CToolbarPanel() override;

    static CToolbarPanel* Get() { return s_pPanel; }

    enum { buttonCount = 17, hotKeyCount = 10 };
    static const CPanelButton s_buttons[buttonCount];
    static const CPanelHotKey s_hotKeys[hotKeyCount];
    CHoverButton m_buttons[buttonCount];
    CHoverButton* Button(UINT nID) { return FindPanelButton(m_buttons, s_buttons, buttonCount, nID); }

    enum { actionNew, actionOpen, actionSave, actionPrint, actionUndo, actionRedo };
    int m_nLastAction;
    int m_bCapture; // the capture-point switch as the panel shows it

    // Focuses the panel and shows every button from the view's and the frame's state.
    void UpdateButtons();
    void RegisterHotKeys() { RegisterPanelHotKeys(this, s_hotKeys, hotKeyCount); }
    void UnregisterHotKeys() { UnregisterPanelHotKeys(this, s_hotKeys, hotKeyCount); }
    void RunCommand(UINT nID);

    // The file browser's open command; null until the browser exists.
    typedef void (*OpenFileFn)(BOOL bGridFiles);
    static OpenFileFn s_pfnOpenFile;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnHotKey(UINT nID, UINT nModifiers, UINT nVirtKey);
    afx_msg void OnButton(UINT nID);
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
