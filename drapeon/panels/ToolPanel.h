// The tool panel left of the view: the editing tools, the light colours and the four
// corner-light switches; hot keys H, W, X and K.
#pragma once
#include "PanelButtons.h"
#include "SkinPanel.h"

class CToolPanel : public CSkinPanel {
public:
    explicit CToolPanel(CWnd* pParent = nullptr);
    ~CToolPanel() override;

    // The panel that has a window, or null.
    static CToolPanel* Get() { return s_pPanel; }

    enum { buttonCount = 17, hotKeyCount = 4 };
    static const CPanelButton s_buttons[buttonCount];
    static const CPanelHotKey s_hotKeys[hotKeyCount];
    CHoverButton m_buttons[buttonCount];
    CHoverButton* Button(UINT nID) { return FindPanelButton(m_buttons, s_buttons, buttonCount, nID); }

    // Focuses the panel and shows the tool buttons from the view's tool.
    void UpdateToolButtons();
    // The four light switches from the frame's, selected while a light is on.
    void UpdateLightButtons();
    void ResetColourButtons();
    void RegisterHotKeys() { RegisterPanelHotKeys(this, s_hotKeys, hotKeyCount); }
    void UnregisterHotKeys() { UnregisterPanelHotKeys(this, s_hotKeys, hotKeyCount); }
    // Runs a button's command, as a click or its hot key does.
    void RunCommand(UINT nID);
    // While the view has the cursor clipped for a drag, tools are not changed.
    static BOOL IsCursorConfined();

    // The colour dialog of the light colours: the picker of the current mode, opened with a
    // colour; TRUE and the new colour on OK. Null until the pickers exist.
    typedef BOOL (*PickColourFn)(CWnd* pParent, COLORREF crInitial, COLORREF* pcrChosen);
    static PickColourFn s_pfnPickColour;

    // The panel's copies of the frame's switches, kept in step with them.
    int m_bLeftUp, m_bRightUp, m_bLeftDown, m_bRightDown;
    int m_nColourKind; // 1 ambient, 2 diffuse, 3 arrow line

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnDestroy();
    afx_msg void OnButton(UINT nID);
    afx_msg void OnHotKey(UINT nID, UINT nModifiers, UINT nVirtKey);
    afx_msg LRESULT OnPickColour(WPARAM wParam, LPARAM lParam);
    afx_msg void OnUpdateLayerTool(CCmdUI* pCmdUI);
    afx_msg void OnUpdateSelect(CCmdUI* pCmdUI);
    afx_msg void OnUpdateGridTool(CCmdUI* pCmdUI);
    afx_msg void OnUpdateTopstitch(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    static CToolPanel* s_pPanel;
    // Sets the view's tool and shows it on both panels.
    void ApplyTool(UINT nID, int nTool);
    void ChooseLightColour(int nKind, COLORREF crInitial);
    void SwitchLight(UINT nID);
};
