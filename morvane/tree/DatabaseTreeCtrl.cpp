#include "DatabaseTreeCtrl.h"

#include "LeftView.h"
#include "NodeKinds.h"
#include "app/MorvaneState.h"
#include "database/OutsidePrograms.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CDatabaseTreeCtrl, CTreeCtrl)

BEGIN_MESSAGE_MAP(CDatabaseTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CDatabaseTreeCtrl::CDatabaseTreeCtrl(CLeftView* pView) : m_pView(pView) {}

HTREEITEM CDatabaseTreeCtrl::InsertNode(HTREEITEM hParent, int nKind, LPCTSTR lpszText, int nImage, int nSelectedImage)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, lpszText, nImage, nSelectedImage, 0, 0,
                      (LPARAM)nKind, hParent, TVI_LAST);
}

void CDatabaseTreeCtrl::DeleteChildren(HTREEITEM hItem)
{
    // Last to first, as the children were built.
    HTREEITEM hChild = GetChildItem(hItem);
    HTREEITEM hLast = nullptr;
    for (; hChild != nullptr; hChild = GetNextSiblingItem(hChild))
        hLast = hChild;
    while (hLast != nullptr) {
        HTREEITEM hPrev = GetPrevSiblingItem(hLast);
        DeleteItem(hLast);
        hLast = hPrev;
    }
}

void CDatabaseTreeCtrl::OnItemExpanding(NMHDR* pNMHDR, LRESULT* pResult)
{
    NMTREEVIEW* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    HTREEITEM hItem = pTree->itemNew.hItem;
    int nKind = NodeKind(hItem);
    *pResult = 0;
    if (nKind != kNodeStyleType && nKind != kNodeStyle)
        return;
    CWaitCursor wait;
    if (pTree->action & TVE_EXPAND) {
        // A null item would stand for the whole tree.
        if (HTREEITEM hPlaceholder = GetChildItem(hItem))
            DeleteItem(hPlaceholder);
        if (nKind == kNodeStyleType)
            m_pView->RefreshTypeNode(hItem, FALSE);
        else
            m_pView->BuildStyleChildren(hItem);
    } else if (pTree->action & TVE_COLLAPSE) {
        DeleteChildren(hItem);
        if (nKind == kNodeStyleType)
            InsertNode(hItem, kNodeStyle, kPlaceholderText, kImageStyle, kImageStyle);
        else
            InsertNode(hItem, kNodeFolder, kPlaceholderText, kImageMarker, kImageMarker);
    }
}

void CDatabaseTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    HTREEITEM hItem = HitTest(point);
    if (hItem == nullptr)
        return;
    SelectItem(hItem);
    CTreeCtrl::OnLButtonDown(nFlags, point);
}

void CDatabaseTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnRButtonDown(nFlags, point);
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, AfxGetMainWnd());
    if (pFrame != nullptr && pFrame->GetListView() != nullptr)
        pFrame->SetActiveView(pFrame->GetListView());
    CPoint ptScreen;
    GetCursorPos(&ptScreen);
    HTREEITEM hHit = HitTest(point);
    if (hHit != nullptr)
        SelectItem(hHit);
    HTREEITEM hItem = GetSelectedItem();
    if (hItem == nullptr)
        return;
    UINT nMenu = ContextMenuOf(hItem);
    CMenu menu;
    if (nMenu == 0 || !menu.LoadMenu(nMenu))
        return;
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, ptScreen.x, ptScreen.y, AfxGetMainWnd());
}

UINT CDatabaseTreeCtrl::ContextMenuOf(HTREEITEM hItem)
{
    switch (NodeKind(hItem)) {
    case kNodeRoot:
        return GetItemText(hItem) == kRootText ? IDR_TYPES_MENU : 0;
    case kNodeStyleType:
        MorvaneArchiver().m_nTypeChoice = 0;
        return IDR_STYLE_TYPE_MENU;
    case kNodeStyle:
        return IDR_STYLE_MENU;
    case kNodeSize:
        return IDR_PIECES_MENU;
    case kNodePiece:
        return IDR_PIECE_MENU;
    case kNodeConfigFile: {
        HTREEITEM hStyle = GetParentItem(GetParentItem(hItem));
        m_strSizeTableType = GetItemText(GetParentItem(hStyle));
        m_strSizeTableStyle = StyleNameOfNode(GetItemText(hStyle));
        return GetItemText(hItem).CompareNoCase("size.d") == 0 ? IDR_SPEC_TABLE_MENU : 0;
    }
    case kNodeMarker:
        return IDR_MARKER_MENU;
    default:
        return 0;
    }
}

void CDatabaseTreeCtrl::SortSelectedChildren()
{
    HTREEITEM hItem = GetSelectedItem();
    if (hItem == nullptr)
        return;
    SortChildren(hItem);
    Expand(hItem, TVE_EXPAND);
}

void CDatabaseTreeCtrl::LaunchSizeProgram() { StartSizeProgram(this, m_strSizeTableType, m_strSizeTableStyle); }
