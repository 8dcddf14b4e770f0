// Finding the nodes of a style type and of a style by their texts, for the dialogs that
// change them.
#pragma once
#include "fw.h"

class CDatabaseTreeCtrl;

// The style type node of that text among the root's children; null for none.
HTREEITEM FindTypeNode(const CDatabaseTreeCtrl& tree, LPCTSTR lpszType);
// The node of the style among the type node's children (its text is the name and the unit
// mark); null for none, also while the type is collapsed.
HTREEITEM FindStyleNode(const CDatabaseTreeCtrl& tree, HTREEITEM hType, LPCTSTR lpszStyle);
