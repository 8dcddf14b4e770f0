// An owner-drawn push button that shows a colour: the stitch slots of the line property
// dialog. The owner repaints it after SetValue.
#pragma once
#include "fw.h"

class CSwatchButton : public CButton {
public:
    CSwatchButton() = default;

    // bHasColour 0: the face is left as it is, only the frame is drawn.
    void SetValue(int bHasColour, COLORREF cr)
    {
        m_bHasColour = bHasColour;
        m_crValue = cr;
    }
    COLORREF GetValue() const { return m_crValue; }
    int HasColour() const { return m_bHasColour; }

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;

private:
    int m_bHasColour = 0;
    COLORREF m_crValue = 0;
};
