#include "LayerTree.h"

#include "DrapeonDoc.h"
#include "DrapeonView.h"
#include "Layer.h"
#include "LayerIds.h"
#include "MainFrm.h"

namespace {
const COLORREF kPanelColour = 0xE9D4C5;
const COLORREF kMarkColour = 0xFF0000;
const int kMaxLayerData = 1000;

CMainFrame* Frame() { return g_pView != nullptr ? g_pView->GetMainFrame() : nullptr; }

void RepaintView()
{
    if (g_pView != nullptr && g_pView->m_hWnd != nullptr)
        g_pView->Invalidate(FALSE);
}
} // namespace

BEGIN_MESSAGE_MAP(CLayerTree, CTreeCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONDOWN()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_NOTIFY_REFLECT(TVN_BEGINDRAG, OnBeginDrag)
    ON_NOTIFY_REFLECT(TVN_BEGINLABELEDIT, OnBeginLabelEdit)
    ON_NOTIFY_REFLECT(TVN_ENDLABELEDIT, OnEndLabelEdit)
    ON_NOTIFY_REFLECT(TVN_SELCHANGED, OnSelChanged)
    ON_COMMAND(ID_SHOW_ALL_LAYERS, OnShowAllLayers)
    ON_COMMAND(ID_HIDE_ALL_LAYERS, OnHideAllLayers)
END_MESSAGE_MAP()

CLayerTree::CLayerTree()
    : m_bEditing(FALSE), m_bDragging(FALSE), m_pDragImage(nullptr), m_hDragItem(nullptr), m_hDropTarget(nullptr),
      m_nRecordedImage(imageVisible), m_nRecordedSelImage(imageHidden), m_dwLastDragEnd(0), m_bFilling(FALSE)
{
    m_menu.LoadMenu(IDR_LAYER_MENU);
}

CLayerTree::~CLayerTree() { delete m_pDragImage; }

void CLayerTree::UpdateLayerIcons()
{
    CMainFrame* pFrame = Frame();
    if (pFrame == nullptr || GetRootItem() == nullptr)
        return;
    const int nSelected = g_pView->m_pSelLayer != nullptr ? pFrame->FindLayerIndex(g_pView->m_pSelLayer) : -1;
    for (HTREEITEM h = GetNextSiblingItem(GetRootItem()); h != nullptr; h = GetNextSiblingItem(h)) {
        const int d = ItemData(h);
        const CLayer* pLayer = d >= 1 ? pFrame->GetLayer(d - 1) : nullptr;
        if (pLayer == nullptr)
            continue;
        const bool bSelected = nSelected == d - 1;
        if (pLayer->IsVisible())
            SetItemImage(h, bSelected ? imageHidden : imageVisible, bSelected ? imageVisible : imageHidden);
        else
            SetItemImage(h, bSelected ? imageVisible : imageHidden, bSelected ? imageHidden : imageVisible);
    }
}

HTREEITEM CLayerTree::CopyItem(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter)
{
    int nImage = 0, nSelImage = 0;
    GetItemImage(hItem, nImage, nSelImage);
    HTREEITEM hNew = InsertItem(GetItemText(hItem), nImage, nSelImage, hParent, hAfter);
    if (hNew == nullptr)
        return nullptr;
    SetItemData(hNew, GetItemData(hItem));
    SetItemState(hNew, GetItemState(hItem, TVIS_STATEIMAGEMASK), TVIS_STATEIMAGEMASK);
    return hNew;
}

HTREEITEM CLayerTree::CopyBranch(HTREEITEM hItem, HTREEITEM hParent, HTREEITEM hAfter)
{
    HTREEITEM hNew = CopyItem(hItem, hParent, hAfter);
    if (hNew == nullptr)
        return nullptr;
    for (HTREEITEM hChild = GetChildItem(hItem); hChild != nullptr; hChild = GetNextSiblingItem(hChild))
        CopyBranch(hChild, hNew, TVI_LAST);
    return hNew;
}

HTREEITEM CLayerTree::FindItemByData(HTREEITEM hFirst, LPARAM d) const
{
    for (HTREEITEM h = hFirst != nullptr ? GetNextSiblingItem(hFirst) : nullptr; h != nullptr; h = GetNextSiblingItem(h))
        if ((LPARAM)GetItemData(h) == d)
            return h;
    return nullptr;
}

BOOL CLayerTree::PreTranslateMessage(MSG* pMsg)
{
    CEdit* pEdit = GetEditControl();
    if (pEdit != nullptr && pMsg->message == WM_KEYDOWN &&
        (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_DELETE ||
         (::GetKeyState(VK_CONTROL) & 0x8000) != 0)) {
        // The edit box gets them itself: the dialog keys and accelerators would take them.
        ::TranslateMessage(pMsg);
        ::DispatchMessageW(pMsg);
        return TRUE;
    }
    return CTreeCtrl::PreTranslateMessage(pMsg);
}

void CLayerTree::OnLButtonDown(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonDown(nFlags, point);
    HTREEITEM hItem = GetSelectedItem();
    if (hItem == nullptr || m_bDragging || HitTest(point) != hItem)
        return;
    const int d = ItemData(hItem);
    if (d == dataHeading)
        return;
    if (d >= 1 && g_pView != nullptr)
        g_pView->SelectLayer(d - 1);
    int nImage = 0, nSelImage = 0;
    GetItemImage(hItem, nImage, nSelImage);
    SetFocus();
    CWnd* pParent = GetParent();
    // A pair is always (0, 1) or (1, 0): exactly one of the two runs.
    if (nImage == imageHidden) {
        SetItemImage(hItem, imageVisible, imageHidden);
        if (pParent != nullptr)
            pParent->SendMessage(WM_LAYERVISIBLE, (WPARAM)(d - 1), 0);
    } else if (nSelImage == imageHidden) {
        SetItemImage(hItem, imageHidden, imageVisible);
        if (pParent != nullptr)
            pParent->SendMessage(WM_LAYERVISIBLE, (WPARAM)(d - 1), 1);
    }
    GetItemImage(hItem, m_nRecordedImage, m_nRecordedSelImage);
}

void CLayerTree::OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bDragging || m_bFilling)
        return;
    // The item that lost the selection shows its other image from now on: its pair swaps, so
    // that the icon shown stays the one of its visibility.
    HTREEITEM hOld = reinterpret_cast<NMTREEVIEW*>(pNMHDR)->itemOld.hItem;
    if (hOld == nullptr)
        return;
    int nImage = 0, nSelImage = 0;
    if (GetItemImage(hOld, nImage, nSelImage))
        SetItemImage(hOld, nSelImage, nImage);
}

void CLayerTree::OnRButtonDown(UINT nFlags, CPoint point)
{
    CPoint pt = point;
    ClientToScreen(&pt);
    CMenu* pPopup = m_menu.GetSubMenu(0);
    CMainFrame* pFrame = Frame();
    if (pPopup != nullptr) {
        const BOOL bShowAll = pFrame == nullptr || pFrame->m_bShowAllLayers;
        pPopup->CheckMenuItem(ID_SHOW_ALL_LAYERS, MF_BYCOMMAND | (bShowAll ? MF_CHECKED : MF_UNCHECKED));
        pPopup->CheckMenuItem(ID_HIDE_ALL_LAYERS, MF_BYCOMMAND | (bShowAll ? MF_UNCHECKED : MF_CHECKED));
        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, pt.x, pt.y, this);
    }
    CTreeCtrl::OnRButtonDown(nFlags, point);
}

void CLayerTree::SetAllLayersVisible(int bVisible)
{
    CMainFrame* pFrame = Frame();
    if (pFrame == nullptr)
        return;
    pFrame->m_bShowAllLayers = bVisible;
    for (int i = 0; i < pFrame->GetLayerCount(); i++)
        if (CLayer* pLayer = pFrame->GetLayer(i))
            pLayer->SetVisible(bVisible);
    HTREEITEM hSel = GetSelectedItem();
    for (HTREEITEM h = GetNextSiblingItem(GetRootItem()); h != nullptr; h = GetNextSiblingItem(h)) {
        if (ItemData(h) < 1)
            continue;
        // Shown: the visible image for every item; the selected one shows its second index.
        const bool bSelected = h == hSel;
        if (bVisible)
            SetItemImage(h, bSelected ? imageHidden : imageVisible, bSelected ? imageVisible : imageHidden);
        else
            SetItemImage(h, bSelected ? imageVisible : imageHidden, bSelected ? imageHidden : imageVisible);
    }
    RepaintView();
}

void CLayerTree::OnShowAllLayers() { SetAllLayersVisible(1); }

void CLayerTree::OnHideAllLayers() { SetAllLayersVisible(0); }

// ---- dragging one layer onto another exchanges the two

void CLayerTree::OnBeginDrag(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_bDragging)
        return;
    const NMTREEVIEW* pInfo = reinterpret_cast<NMTREEVIEW*>(pNMHDR);
    if (m_dwLastDragEnd != 0 && ::GetTickCount() - m_dwLastDragEnd < (DWORD)kDragPause)
        return;
    m_hDragItem = pInfo->itemNew.hItem;
    m_hDropTarget = nullptr;
    delete m_pDragImage;
    // The class library draws one from the item's icon and text where the control gives none.
    m_pDragImage = CreateDragImage(m_hDragItem);
    if (m_pDragImage == nullptr)
        return;
    m_bDragging = TRUE;
    m_pDragImage->BeginDrag(0, CPoint(8, 8));
    CPoint pt = pInfo->ptDrag;
    ClientToScreen(&pt);
    ::ImageList_DragEnter(nullptr, pt.x, pt.y);
    SetCapture();
}

void CLayerTree::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging && ItemData(m_hDragItem) < 1)
        CancelDrag();
    if (m_bDragging) {
        CPoint pt = point;
        ClientToScreen(&pt);
        CImageList::DragMove(pt);
        CImageList::DragShowNolock(FALSE);
        HTREEITEM hTarget = HitTest(point);
        SelectDropTarget(hTarget);
        m_hDropTarget = hTarget;
        CImageList::DragShowNolock(TRUE);
        if (point.x < 20)
            return;
    }
    CTreeCtrl::OnMouseMove(nFlags, point);
}

void CLayerTree::OnLButtonUp(UINT nFlags, CPoint point)
{
    CTreeCtrl::OnLButtonUp(nFlags, point);
    if (!m_bDragging)
        return;
    if (m_hDropTarget == nullptr || ItemData(m_hDragItem) < 1 || ItemData(m_hDropTarget) < 1) {
        CancelDrag();
        return;
    }
    EndDragImage();
    if (m_hDropTarget != m_hDragItem)
        ExchangeItems();
    m_bDragging = FALSE;
    m_hDragItem = m_hDropTarget = nullptr;
}

void CLayerTree::ExchangeItems()
{
    HTREEITEM hDrag = m_hDragItem, hTarget = m_hDropTarget;
    const LPARAM a = ItemData(hDrag), b = ItemData(hTarget);
    SetItemData(hDrag, (DWORD_PTR)b);
    SetItemData(hTarget, (DWORD_PTR)a);
    HTREEITEM hParent = GetParentItem(hDrag);
    if (hParent != GetParentItem(hTarget))
        return;
    if (hParent == nullptr)
        hParent = TVI_ROOT;
    HTREEITEM hNewDrag = CopyBranch(hDrag, hParent, hTarget);
    HTREEITEM hNewTarget = CopyBranch(hTarget, hParent, hDrag);
    if (hNewDrag != nullptr)
        SetItemImage(hNewDrag, imageVisible, imageHidden);
    if (hNewTarget != nullptr)
        SelectItem(hNewTarget);
    DeleteItem(hDrag);
    DeleteItem(hTarget);
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_LAYERSWAP, (WPARAM)a, b);
}

void CLayerTree::EndDragImage()
{
    ::ImageList_DragLeave(nullptr);
    CImageList::EndDrag();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    delete m_pDragImage;
    m_pDragImage = nullptr;
    SelectDropTarget(nullptr);
    m_dwLastDragEnd = ::GetTickCount();
    if (m_dwLastDragEnd == 0)
        m_dwLastDragEnd = 1;
}

void CLayerTree::CancelDrag()
{
    m_bDragging = FALSE;
    EndDragImage();
    m_hDragItem = m_hDropTarget = nullptr;
}

// ---- renaming

void CLayerTree::OnBeginLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const NMTVDISPINFO* pInfo = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    const int d = ItemData(pInfo->item.hItem);
    if (d < 1 || d > kMaxLayerData)
        return;
    m_bEditing = TRUE;
}

void CLayerTree::OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Wine's control reports the end of one edit twice, the second time while the box goes.
    if (!m_bEditing)
        return;
    m_bEditing = FALSE;
    const NMTVDISPINFO* pInfo = reinterpret_cast<NMTVDISPINFO*>(pNMHDR);
    if (pInfo->item.pszText == nullptr)
        return;
    const int d = ItemData(pInfo->item.hItem);
    CString text = pInfo->item.pszText;
    CMainFrame* pFrame = Frame();
    if (d < 1 || d > kMaxLayerData || text.GetLength() < 2 || pFrame == nullptr)
        return;
    CLayer* pLayer = pFrame->GetLayer(d - 1);
    if (pLayer == nullptr)
        return;
    SetItemText(pInfo->item.hItem, text);
    // The edit runs on the selected entry; should it run on another, that layer is renamed.
    if (pLayer == g_pView->m_pSelLayer) {
        g_pView->RenameSelectedLayer(text);
    } else {
        pLayer->SetName(text);
        if (g_pDoc != nullptr)
            g_pDoc->SetModifiedFlag();
    }
}

// ---- painting: the selected and the drop target entries marked with a dotted frame

void CLayerTree::OnPaint()
{
    CPaintDC dc(this);
    CRect rcUpdate = dc.m_ps.rcPaint, rcClient;
    GetClientRect(&rcClient);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, rcClient.Width(), rcClient.Height());
    CBitmap* pOldBitmap = mem.SelectObject(&bitmap);
    mem.IntersectClipRect(&rcUpdate);
    // Given a DC the control paints its items but not its background.
    mem.FillSolidRect(&rcClient, kPanelColour);
    DefWindowProc(WM_PAINT, (WPARAM)mem.m_hDC, 0);
    if (!m_bEditing) {
        CFont* pFont = GetFont();
        CFont* pOldFont = pFont != nullptr ? mem.SelectObject(pFont) : nullptr;
        CPen pen(PS_DOT, 0, kMarkColour);
        CPen* pOldPen = mem.SelectObject(&pen);
        CBrush* pOldBrush = (CBrush*)mem.SelectStockObject(HOLLOW_BRUSH);
        mem.SetTextColor(kMarkColour);
        mem.SetBkColor(kPanelColour);
        const UINT nMax = GetVisibleCount() + 1;
        UINT n = 0;
        for (HTREEITEM h = GetFirstVisibleItem(); h != nullptr && n < nMax; h = GetNextVisibleItem(h), n++) {
            if ((GetItemState(h, TVIS_SELECTED | TVIS_DROPHILITED) & (TVIS_SELECTED | TVIS_DROPHILITED)) == 0)
                continue;
            CRect rc;
            if (!GetItemRect(h, &rc, TRUE))
                continue;
            rc.right += 10;
            rc.bottom -= 1;
            mem.FillSolidRect(&rc, kPanelColour);
            mem.Rectangle(&rc);
            mem.SetTextColor(kMarkColour);
            mem.SetBkColor(kPanelColour);
            mem.TextOut(rc.left + 2, rc.top + 10, GetItemText(h));
        }
        mem.SelectObject(pOldBrush);
        mem.SelectObject(pOldPen);
        if (pOldFont != nullptr)
            mem.SelectObject(pOldFont);
    }
    dc.BitBlt(rcUpdate.left, rcUpdate.top, rcUpdate.Width(), rcUpdate.Height(), &mem, rcUpdate.left, rcUpdate.top,
              SRCCOPY);
    mem.SelectObject(pOldBitmap);
}

BOOL CLayerTree::OnEraseBkgnd(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, kPanelColour);
    return TRUE;
}
