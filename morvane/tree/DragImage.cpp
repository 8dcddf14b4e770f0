#include "DragImage.h"

namespace {

// Never a colour of the icons or the text: it is the image's transparent colour.
const COLORREF kDragMask = RGB(255, 0, 255);
const int kIconSize = 16;
const int kGap = 3;

} // namespace

CImageList* CreateItemDragImage(CTreeCtrl& tree, HTREEITEM hItem)
{
    if (CImageList* pMade = tree.CreateDragImage(hItem)) {
        if (pMade->GetImageCount() > 0)
            return pMade;
        delete pMade;
    }
    CString text = tree.GetItemText(hItem);
    int nImage = 0, nSelected = 0;
    tree.GetItemImage(hItem, nImage, nSelected);
    CImageList* pIcons = tree.GetImageList(TVSIL_NORMAL);

    CClientDC screen(&tree);
    CDC dc;
    if (!dc.CreateCompatibleDC(&screen))
        return nullptr;
    CFont* pFont = tree.GetFont();
    CFont* pOldFont = pFont != nullptr && pFont->m_hObject != nullptr ? dc.SelectObject(pFont) : nullptr;
    CSize extent = dc.GetTextExtent(text);
    int cx = kIconSize + kGap + extent.cx;
    int cy = extent.cy > kIconSize ? extent.cy : kIconSize;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(&screen, cx, cy)) {
        if (pOldFont != nullptr)
            dc.SelectObject(pOldFont);
        return nullptr;
    }
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, cx, cy, kDragMask);
    if (pIcons != nullptr)
        pIcons->Draw(&dc, nImage, CPoint(0, (cy - kIconSize) / 2), ILD_TRANSPARENT);
    // The label on its own background, as the control shows it: smoothed text on the
    // transparent colour would carry that colour along its edges.
    dc.FillSolidRect(kIconSize + kGap, 0, extent.cx, cy, GetSysColor(COLOR_WINDOW));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.TextOut(kIconSize + kGap, (cy - extent.cy) / 2, text);
    dc.SelectObject(pOldBitmap);
    if (pOldFont != nullptr)
        dc.SelectObject(pOldFont);

    CImageList* pList = new CImageList;
    // No alpha: the text drawn into the bitmap leaves its alpha bytes at zero, which would hide it.
    if (!pList->Create(cx, cy, ILC_COLOR24 | ILC_MASK, 1, 0) || pList->Add(&bitmap, kDragMask) < 0) {
        delete pList;
        return nullptr;
    }
    return pList;
}
