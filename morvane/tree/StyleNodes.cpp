#include "StyleNodes.h"

#include "DatabaseTreeCtrl.h"
#include "NodeKinds.h"

HTREEITEM FindTypeNode(const CDatabaseTreeCtrl& tree, LPCTSTR lpszType)
{
    HTREEITEM hRoot = tree.GetRootItem();
    for (HTREEITEM h = hRoot != nullptr ? tree.GetChildItem(hRoot) : nullptr; h != nullptr; h = tree.GetNextSiblingItem(h))
        if (tree.NodeKind(h) == kNodeStyleType && tree.GetItemText(h) == lpszType)
            return h;
    return nullptr;
}

HTREEITEM FindStyleNode(const CDatabaseTreeCtrl& tree, HTREEITEM hType, LPCTSTR lpszStyle)
{
    if (hType == nullptr || *lpszStyle == '\0')
        return nullptr;
    for (HTREEITEM h = tree.GetChildItem(hType); h != nullptr; h = tree.GetNextSiblingItem(h))
        if (tree.NodeKind(h) == kNodeStyle && StyleNameOfNode(tree.GetItemText(h)) == lpszStyle)
            return h;
    return nullptr;
}
