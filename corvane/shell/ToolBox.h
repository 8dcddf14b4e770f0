// The floating toolbox: a tool bar of drawing tools laid out in columns. Which tools it
// shows, in which order and in how many columns the Customize Tools dialog decides; the
// choice lasts until the program ends.
#pragma once
#include "ToolBoxTools.h"

#include <vector>

class CToolBox : public CToolBar {
public:
    CToolBox();

    // Creates the bar (id AFX_IDW_TOOLBAR) with one button per command, images from the
    // bitmap, in m_nColumns columns. FALSE when the bar, the bitmap or the buttons fail.
    BOOL Create(CFrameWnd* pParentWnd, LPCTSTR lpszCaption, const UINT* lpIDArray, int nIDCount, UINT nIDBitmap,
                BOOL bCheckStyle, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP);
    // Wraps a row after every nColumns buttons; 0 hides the bar.
    void SetColumns(int nColumns);
    // Shows the first m_nShown tools of m_pOrder in m_nColumns columns; none hides the bar.
    void Rebuild();

    int m_nBitmap;
    int m_nButtons;
    LPCTSTR m_pszCaption;
    std::vector<int> m_pOrder;       // tool indices of the buttons shown, in button order
    BOOL m_bDefault;                 // all tools in their natural order
    int m_nShown;
    int m_nColumns;
    std::vector<ToolBoxTool> m_pTools; // names are filled when Customize Tools opens
    BOOL m_bCheckStyle;

private:
    void ShowFloating(BOOL bShow);
};
