// The tool panel left of the view: the editing tools, the light colours and the four
// corner-light switches; hot keys H, W, X and K.
#pragma once
#include "CommandPanel.h"

class CToolPanel : public CCommandPanel {
public:
    explicit CToolPanel(CWnd* pParent = nullptr);
    ~CToolPanel() override;

    // The panel that has a window, or null.
    static CToolPanel* Get() { return s_pPanel; }

    enum { buttonCount = 17, hotKeyCount = 4 };
    static const CPanelButton s_buttons[buttonCount];
    static const CPanelHotKey s_hotKeys[hotKeyCount];
    CHoverButton m_buttons[buttonCount];

    // Focuses the panel and shows the tool buttons from the view's tool.
    void UpdateToolButtons();
    // The four light switches from the frame's, selected while a light is on.
    void UpdateLightButtons();
    void ResetColourButtons();
    void RunCommand(UINT nID) override;
    // While the view has the cursor clipped for a drag, tools are not changed.
    static BOOL IsCursorConfined();
    // A clip narrower than the screen both across and down confines the cursor.
    static BOOL IsClipConfining(const RECT& rcClip, int cxScreen, int cyScreen);
    // Where the clip rectangle is read; tests answer it (the Wine under test keeps no clip).
    static BOOL(WINAPI* s_pfnGetClipCursor)(LPRECT lpRect);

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
    afx_msg void OnDestroy();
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
