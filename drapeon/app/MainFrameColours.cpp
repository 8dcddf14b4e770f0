// The light colours as the tool panel's colour buttons choose them.
#include "MainFrm.h"

#include "ColourPicking.h"
#include "DrapeonView.h"

COLORREF CMainFrame::GetLightColour(int nKind) const
{
    switch (nKind) {
    case colourAmbient: return m_crAmbient;
    case colourDiffuse: return m_crDiffuse;
    case colourSpecular: return m_crSpecular;
    default: return 0;
    }
}

BOOL CMainFrame::PickLightColour(int nKind, CWnd* pOwner, COLORREF crStart)
{
    if (nKind < colourAmbient || nKind > colourSpecular)
        return FALSE;
    COLORREF cr = crStart;
    if (!RunColourPicker(pOwner != nullptr ? pOwner : this, crStart, &cr))
        return FALSE;
    SetLightColour(nKind, cr);
    if (g_pView != nullptr && g_pView->m_hWnd != nullptr)
        g_pView->Invalidate(FALSE);
    return TRUE;
}
