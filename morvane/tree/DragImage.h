// The picture that follows the cursor while a tree item is dragged. The tree control makes it
// where it can; where it gives none, or an empty one (Wine's), the item's icon and text are
// drawn here.
#pragma once
#include "fw.h"

// A new image list of one image, owned by the caller; null when none can be made.
CImageList* CreateItemDragImage(CTreeCtrl& tree, HTREEITEM hItem);
