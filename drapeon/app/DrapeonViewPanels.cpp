// The panels the view's handlers refresh after an edit; nothing while a panel is missing.
#include "DrapeonView.h"

#include "Layer.h"
#include "SideBars.h"
#include "ToolPanel.h"
#include "ToolbarPanel.h"

void CDrapeonView::UpdateToolPanel()
{
    if (CToolPanel* p = CToolPanel::Get())
        p->UpdateToolButtons();
}

void CDrapeonView::UpdateToolbar()
{
    if (CToolbarPanel* p = CToolbarPanel::Get())
        p->UpdateButtons();
}

void CDrapeonView::UpdateToolbarCapture()
{
    if (CToolbarPanel* p = CToolbarPanel::Get()) {
        p->m_bCapture = m_bCapturePoint;
        p->UpdateButtons();
    }
}

void CDrapeonView::UpdateLightButtons()
{
    if (CToolPanel* p = CToolPanel::Get())
        p->UpdateLightButtons();
}

void CDrapeonView::RedrawLayerPopup()
{
    if (CPopupBarPanel* p = CPopupBarPanel::Get())
        p->RedrawPopup();
}

void CDrapeonView::UpdateThumbnailAndPopup()
{
    if (m_pSelLayer != nullptr)
        m_pSelLayer->UpdateThumbnail();
    RedrawLayerPopup();
}
