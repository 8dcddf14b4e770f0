// The view's stitch property and fabric colour commands, through their dialogs.
#include "DrapeonView.h"

#include "FabricGrid.h"
#include "FabricTexture.h"
#include "LinePropertyDialog.h"
#include "OutlinePart.h"
#include "ReplaceColourDialog.h"
#include "TopstitchLine.h"

void CDrapeonView::EditStitchProperties()
{
    CTopstitchLine* pLine = m_pSelTopstitch;
    if (pLine == nullptr)
        return;
    ::StitchPair pairs[kMaxStitchPairs];
    int nCount = 0;
    float fWidth = 1.0f;
    pLine->GetPattern(pairs, &nCount, &fWidth);
    CLinePropertyDialog dlg(this);
    dlg.SetPattern(pairs, nCount, fWidth);
    if (dlg.DoModal() != IDOK)
        return;
    dlg.GetPattern(pairs, &nCount, &fWidth);
    TakeUndoSnapshot();
    pLine->SetPattern(pairs, nCount, fWidth);
    MarkModified();
    Repaint();
}

void CDrapeonView::ReplaceFabricColour()
{
    if (!SelectedLayerVisible() || (m_pSelOutline == nullptr && m_pSelGrid == nullptr))
        return;
    CFabricTexture* pFabric = m_pSelOutline != nullptr ? m_pSelOutline->GetFabric() : m_pSelGrid->GetCurrentFabric();
    if (pFabric == nullptr || pFabric->GetPicture() == nullptr)
        return;
    CReplaceColourDialog dlg(this);
    dlg.SetSourceImage(pFabric->GetPicture());
    if (dlg.DoModal() != IDOK || dlg.Result() == nullptr)
        return;
    TakeUndoSnapshot();
    if (COutlinePart* o = m_pSelOutline) {
        // An empty path first: a new path frees the kept picture.
        o->SetFabricPath("");
        pFabric->SetPicture(dlg.GetResultImage());
        o->ApplyFabric("");
        o->SetListsDirty(1);
        o->BuildFillList();
    } else {
        CFabricGrid* g = m_pSelGrid;
        g->m_strFabricPath.Empty();
        pFabric->SetPicture(dlg.GetResultImage());
        // Rebuilt now, so that the new colour shows at once.
        g->ApplyFabric();
        g->BuildDisplayList();
    }
    MarkModified();
    Repaint();
}
