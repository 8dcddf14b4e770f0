// Where the main frame puts its panels, the page area and the view, from its client
// rectangle; and where the strips inside the panels go.
#pragma once
#include "fw.h"

struct CFrameLayout {
    CRect rcTitle;     // title bar panel
    CRect rcToolbar;   // toolbar panel, the bottom rows
    CRect rcTool;      // tool panel, left
    CRect rcPopup;     // popup bar, right edge
    CRect rcSelection; // selection panel, above the page area
    CRect rcTab;       // page area
    CRect rcSide;      // side bar, right of the view
    CRect rcView;

    static CFrameLayout FromClient(const CRect& rcClient);
    BOOL ViewVisible() const { return rcView.Width() > 0 && rcView.Height() > 0; }
    BOOL TabVisible() const { return rcTab.Width() > 0 && rcTab.Height() > 0; }

    // Inside the panels, in the panel's client coordinates.
    CRect SideBarButton() const { return CRect(0, 2, 5, rcView.Height()); }
    CRect PopupBarButton() const { return CRect(0, rcTitle.top + 74, 5, rcTitle.top + 74 + rcTab.Height() + 56); }
    // The two strips that follow a rectangle (the view or the page area) along the toolbar.
    CRect ToolbarStrip(const CRect& rcAbove) const
    {
        return CRect(rcAbove.left - rcToolbar.left + 2, 0, rcAbove.left - rcToolbar.left + rcAbove.Width(), 5);
    }
    CRect ToolbarStripEnd(const CRect& rcAbove) const
    {
        return CRect(rcAbove.right - rcToolbar.left, 0, rcAbove.right - rcToolbar.left + 5, 5);
    }
    CRect ToolbarCorner() const
    {
        const int x = rcToolbar.right - 267 - rcToolbar.left;
        return CRect(x, rcToolbar.Height() - 52, x + 253, rcToolbar.Height());
    }
};
