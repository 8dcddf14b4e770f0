// The view's settings dialogs: the background and a point's height.
#include "DrapeonView.h"

#include "FabricGrid.h"
#include "MainFrm.h"
#include "SettingsDialogs.h"

#include <climits>

void CDrapeonView::EditBackground()
{
    CBackgroundDialog dlg(this);
    dlg.m_bZoom = m_bZoomBackground;
    dlg.m_nMode = m_bColourBackground;
    dlg.m_nScreen = m_nScreenTolerance;
    if (dlg.DoModal() != IDOK)
        return;
    const bool bToleranceChanged = dlg.m_nScreen != m_nScreenTolerance;
    m_bZoomBackground = dlg.m_bZoom;
    m_bColourBackground = dlg.m_nMode;
    m_nScreenTolerance = dlg.m_nScreen;
    if (bToleranceChanged && m_pModelTexture != nullptr) {
        if (m_hGLRC != nullptr)
            ::wglMakeCurrent(GLDC(), m_hGLRC);
        m_pModelTexture->LoadPicture(m_strModelPath, true, m_nScreenTolerance);
    }
    GetMainFrame()->Invalidate();
    Repaint(FALSE);
}

void CDrapeonView::EditPointHeight(CControlPoint* q)
{
    CLumpDialog dlg(this);
    // Truncated like a cast, but a height beyond int's range must not be undefined.
    const double z = q->m_fZ;
    dlg.m_nLump = z >= (double)INT_MAX ? INT_MAX : z <= (double)INT_MIN ? INT_MIN : (int)z;
    if (dlg.DoModal() != IDOK)
        return;
    TakeUndoSnapshot();
    q->m_fZ = (float)dlg.m_nLump;
    MarkModified();
    if (m_pSelGrid != nullptr) {
        if (m_hGLRC != nullptr)
            ::wglMakeCurrent(GLDC(), m_hGLRC);
        m_pSelGrid->SetTexCoordsDirty(1);
        m_pSelGrid->RebuildAllPatches();
        SetFabricPreview(1);
    }
    Repaint();
}
