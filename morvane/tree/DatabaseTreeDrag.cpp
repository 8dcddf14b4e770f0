// Dragging a style onto another style type copies it there: a new numbered style folder with
// a copy of the style's folder, and the style under the same name in that type's section of
// the style index. The dragged style stays where it was.
#include "DatabaseTreeCtrl.h"

#include "DragImage.h"
#include "LeftView.h"
#include "NodeKinds.h"
#include "app/MorvaneState.h"
#include "core/StyleIndex.h"
#include "database/FolderCopy.h"
#include "database/StyleFiles.h"

namespace {

const UINT_PTR kDragTimer = 2;
const UINT kDragTimerPeriod = 40;  // ms
const DWORD kDragStartDelay = 60;  // ms after the last drop
const int kDropMargin = 20;        // pixels from the left edge; nearer, the control handles no move
const CPoint kDragHotSpot(8, 8);

} // namespace

// The image is drawn on the tree's window, so that it shows above the other windows also where
// the desktop's window lies below them (Wine's does); the image list wants window coordinates.
CPoint CDatabaseTreeCtrl::InWindow(CPoint ptClient) const
{
    CRect window;
    GetWindowRect(&window);
    ClientToScreen(&ptClient);
    ptClient -= window.TopLeft();
    return ptClient;
}

void CDatabaseTreeCtrl::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    NMTREEVIEW* pTree = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    m_hDragItem = pTree->itemNew.hItem;
    m_hDropTarget = nullptr;
    if (m_bDragging || m_hDragItem == nullptr || NodeKind(m_hDragItem) != kNodeStyle)
        return;
    if (GetTickCount() - m_dwDragStart < kDragStartDelay)
        return;
    HTREEITEM hType = GetParentItem(m_hDragItem);
    if (hType == nullptr)
        return;
    m_strDragStyle = StyleNameOfNode(GetItemText(m_hDragItem));
    m_strDragType = GetItemText(hType);
    m_strDragFolder = GetStyleFolder(m_strDragType, m_strDragStyle);
    MorvaneArchiver().m_strDragFolder = m_strDragFolder;

    m_pDragImage.reset(CreateItemDragImage(*this, m_hDragItem));
    if (!m_pDragImage)
        return;
    m_bDragging = TRUE;
    m_pDragImage->BeginDrag(0, kDragHotSpot);
    CImageList::DragEnter(this, InWindow(pTree->ptDrag));
    SetCapture();
    m_nTimer = SetTimer(kDragTimer, kDragTimerPeriod, nullptr);
}

void CDatabaseTreeCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CTreeCtrl::OnMouseMove(nFlags, point);
        return;
    }
    CImageList::DragMove(InWindow(point));
    CImageList::DragShowNolock(FALSE);
    if (HTREEITEM hHit = HitTest(point)) {
        SelectDropTarget(hHit);
        m_hDropTarget = hHit;
    }
    // The highlight is painted while the image is hidden; painted later, it would cover it.
    UpdateWindow();
    CImageList::DragShowNolock(TRUE);
    if (m_hDropTarget != nullptr && NodeKind(m_hDropTarget) == kNodeStyleType && point.x >= kDropMargin)
        CTreeCtrl::OnMouseMove(nFlags, point);
}

// The control runs timers of its own with small numbers on its window; the drag timer's ticks
// are not for it.
void CDatabaseTreeCtrl::OnTimer(UINT_PTR nIDEvent)
{
    if (m_bDragging && nIDEvent == m_nTimer)
        return;
    CTreeCtrl::OnTimer(nIDEvent);
}

void CDatabaseTreeCtrl::EndDrag()
{
    m_bDragging = FALSE;
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    if (::GetCapture() == m_hWnd)
        ReleaseCapture();
    m_pDragImage.reset();
    SelectDropTarget(nullptr);
    // Wine's control keeps the highlight when asked to highlight nothing.
    if (m_hDropTarget != nullptr)
        SetItemState(m_hDropTarget, 0, TVIS_DROPHILITED);
    KillTimer(m_nTimer);
}

// A drag whose capture another window took (a message box, another program) ends without a
// drop: its button goes up elsewhere, and a later click in the tree is no drop.
void CDatabaseTreeCtrl::OnCaptureChanged(CWnd* pWnd)
{
    if (m_bDragging && pWnd != this)
        EndDrag();
    CTreeCtrl::OnCaptureChanged(pWnd);
}

void CDatabaseTreeCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (!m_bDragging) {
        CTreeCtrl::OnLButtonUp(nFlags, point);
        return;
    }
    EndDrag();
    DropOn(m_hDropTarget);
    // The next drag waits from the end of this drop, however long its copy took.
    m_dwDragStart = GetTickCount();
}

void CDatabaseTreeCtrl::DropOn(HTREEITEM hTarget)
{
    if (hTarget == nullptr || hTarget == m_hDragItem)
        return;
    // Rebuilding the target type may delete the dragged node: what the drop needs of it first.
    int nDraggedKind = NodeKind(m_hDragItem);
    HTREEITEM hOwnType = GetParentItem(m_hDragItem);
    int nTargetKind = NodeKind(hTarget);
    if (nTargetKind == kNodeStyleType)
        m_pView->RefreshTypeNode(hTarget, TRUE);
    else
        Expand(hTarget, TVE_EXPAND);
    if (nTargetKind == nDraggedKind || nTargetKind != kNodeStyleType || hTarget == hOwnType ||
        GetItemText(hTarget).IsEmpty())
        return;
    DropStyleOn(hTarget);
}

void CDatabaseTreeCtrl::DropStyleOn(HTREEITEM hType)
{
    CString type = GetItemText(hType);
    m_strDropType = type;
    MorvaneArchiver().m_strDropType = type;
    MorvaneArchiver().m_hDropItem = hType;
    CString index = PatternFile("style.set");
    char value[kSectionBufferSize];
    GetPrivateProfileString(type, m_strDragStyle, "", value, sizeof value, index);
    if (value[0] != '\0') {
        AfxShowMessageBox(m_hWnd, "Same name with existent style name!", "Prompt", MB_OK);
        return;
    }
    // Only a folder the index names by its number is copied: a missing entry would name the
    // pattern folder itself, whose copy into one of its own folders never ends.
    if (m_strDragFolder.IsEmpty() || !AfxFolderExists(m_strDragFolder)) {
        CString shown = m_strDragFolder;
        if (shown.IsEmpty()) {
            GetPrivateProfileString(m_strDragType, m_strDragStyle, "", value, sizeof value, index);
            shown = PatternFile(CString(value).SpanExcluding(","));
        }
        AfxShowMessageBox(m_hWnd, shown + " Can't find!", "Warning", MB_OK | MB_ICONWARNING);
        return;
    }

    // A folder that the index names for a style is never covered: the number goes on.
    int nNumber = (int)GetPrivateProfileInt("Set", "Sum", 0, index) + 1;
    CString number;
    for (;; ++nNumber) {
        number.Format("%d", nNumber);
        if (!ProfileNamesFolder(index, number))
            break;
    }
    CString folder = PatternFile(number);
    if (AfxFileExists(folder)) {
        if (AfxShowMessageBox(m_hWnd, "Catalog" + folder + "Already exist, cover it?", "Warning",
                              MB_OKCANCEL | MB_ICONWARNING) != IDOK)
            return;
        DeleteFolder(folder);
    }
    // What could not be removed is not mixed with the copy.
    if (AfxFileExists(folder) || !AfxCreateFolder(folder)) {
        AfxShowMessageBox(m_hWnd, "Fail to found new style catalog!", "Error", MB_OKCANCEL | MB_ICONERROR);
        return;
    }
    if (!CopyFolder(m_strDragFolder, folder)) {
        DeleteFolder(folder);
        AfxShowMessageBox(m_hWnd, "Fail to copy " + m_strDragFolder + " into " + folder + "!", "Error",
                          MB_OK | MB_ICONERROR);
        return;
    }
    // The index changes last, so a failed copy leaves no style behind.
    WritePrivateProfileString("Set", "Sum", number, index);
    WritePrivateProfileString(type, m_strDragStyle, number + ",", index);
}
