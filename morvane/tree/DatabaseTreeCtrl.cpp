#include "DatabaseTreeCtrl.h"

#include "LeftView.h"
#include "NodeKinds.h"
#include "app/MorvaneState.h"
#include "database/OutsidePrograms.h"
#include "database/StyleFiles.h"
#include "frame/MainFrm.h"
#include "frame/MorvaneView.h"
#include "res/resource.h"

IMPLEMENT_DYNAMIC(CDatabaseTreeCtrl, CTreeCtrl)

namespace {
const int kLabelLimit = 16; // characters of an edited label
} // namespace

BEGIN_MESSAGE_MAP(CDatabaseTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT(TVN_ITEMEXPANDING, OnItemExpanding)
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_TIMER()
    ON_WM_CAPTURECHANGED()
END_MESSAGE_MAP()

CDatabaseTreeCtrl::CDatabaseTreeCtrl(CLeftView* pView)
    : m_pView(pView), m_bEditing(FALSE), m_bDragging(FALSE), m_hDragItem(nullptr), m_hDropTarget(nullptr), m_nTimer(0),
      m_dwDragStart(0)
{
}

CDatabaseTreeCtrl::~CDatabaseTreeCtrl() {}

CMorvaneView* CDatabaseTreeCtrl::ListView() const
{
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, m_pView->GetParentFrame());
    return pFrame != nullptr ? pFrame->GetListView() : nullptr;
}

HTREEITEM CDatabaseTreeCtrl::InsertNode(HTREEITEM hParent, int nKind, LPCTSTR lpszText, int nImage, int nSelectedImage,
                                        HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, lpszText, nImage, nSelectedImage, 0, 0,
                      (LPARAM)nKind, hParent, hInsertAfter);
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

// The control's own handling comes first: an item it finds selected already when the button
// goes down is one the user clicks again, and the control begins editing its label.
void CDatabaseTreeCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    HTREEITEM hItem = HitTest(point);
    if (hItem == nullptr)
        return;
    CTreeCtrl::OnLButtonDown(nFlags, point);
    SelectItem(hItem);
    if (CMorvaneView* pList = ListView())
        pList->FillList();
}

void CDatabaseTreeCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnRButtonDown(nFlags, point);
    CMainFrame* pFrame = DYNAMIC_DOWNCAST(CMainFrame, m_pView->GetParentFrame());
    CMorvaneView* pList = ListView();
    if (pFrame != nullptr && pList != nullptr)
        pFrame->SetActiveView(pList);
    CPoint ptScreen;
    GetCursorPos(&ptScreen);
    HTREEITEM hHit = HitTest(point);
    if (hHit != nullptr)
        SelectItem(hHit);
    HTREEITEM hItem = GetSelectedItem();
    if (hItem == nullptr)
        return;
    if (pList != nullptr)
        pList->FillList();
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

void CDatabaseTreeCtrl::DeleteSelectedType()
{
    HTREEITEM hType = GetSelectedItem();
    if (hType == nullptr || NodeKind(hType) != kNodeStyleType)
        return;
    CString type = GetItemText(hType);
    CString index = PatternFile("style.set");
    if (!ReadSectionLines(index, type).empty()) {
        AfxShowMessageBox(m_hWnd, "Can't delete this type!\nPLS delete all styles in this type first!", "Warning",
                          MB_OK | MB_ICONWARNING);
        return;
    }
    if (AfxShowMessageBox(m_hWnd, "Really want to delete this type? ", "Prompt ", MB_OKCANCEL) != IDOK)
        return;
    if (!WritePrivateProfileString(type, nullptr, nullptr, index) ||
        !WritePrivateProfileString("styles", type, nullptr, PatternFile("styles.set"))) {
        AfxShowMessageBox(m_hWnd, "Fail to delete the type!", "Error", MB_OK | MB_ICONERROR);
        return;
    }
    DeleteItem(hType);
    AfxShowMessageBox(m_hWnd, "Succeed to delete the types!", "Prompt", MB_OK);
}

// ---------------------------------------------------------------- label edits

// No edit renames a file, and the commands find their files by the node texts: every node
// keeps its text, whatever the user answers.
void CDatabaseTreeCtrl::OnBeginLabelEdit(NMHDR*, LRESULT* pResult)
{
    if (CEdit* pEdit = GetEditControl())
        pEdit->LimitText(kLabelLimit);
    m_bEditing = TRUE;
    *pResult = 0;
}

void CDatabaseTreeCtrl::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Wine's control reports the end of one edit twice, the second time while the edit box goes.
    if (!m_bEditing)
        return;
    m_bEditing = FALSE;
    NMTVDISPINFO* pInfo = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    if (pInfo->item.pszText == nullptr)
        return; // cancelled
    CString text = pInfo->item.pszText;
    if (text.IsEmpty()) {
        AfxMessageBox("Data item name can't be empty, pls re-input!", MB_OK);
        return;
    }
    for (HTREEITEM h = pInfo->item.hItem; h != nullptr; h = GetNextSiblingItem(h)) {
        if (GetItemText(h) == text) {
            AfxMessageBox("This data is already exist, pls re-input!", MB_OK);
            return;
        }
    }
    CString question;
    question.Format("New added data item name %s , sure?", (LPCTSTR)text);
    AfxShowMessageBox(m_hWnd, question, "Prompt", MB_OKCANCEL);
}
