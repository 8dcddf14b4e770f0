// What the nodes of the database tree are: the kind kept in each item's data, and the index
// of its picture in the tree's image list.
#pragma once
#include "fw.h"

enum NodeKind {
    kNodeRoot = 0,
    kNodeStyleType = 1,
    kNodeStyle = 2,        // also the placeholder under a collapsed style type
    kNodeFolder = 3,       // "Configuration files", a program; also the placeholder under a collapsed style
    kNodeSize = 4,
    kNodePiece = 5,
    kNodeConfigFile = 90,
    kNodeMarker = 100,
    kNodeMarkerSheet = 101,
};

enum NodeImage {
    kImageRoot,
    kImageStyleType,
    kImageStyle,       // and the placeholder under a type
    kImageMarker,      // and the placeholder under a style
    kImageMarkerSheet,
    kImageProgram,
    kImageConfigFile,
    kImageSize,
    kImagePiece,
    kImageConfigFolder,
    kImageCurrent,     // the current style type and the current style
    kImageDamaged,     // a style without ban.nam
};

// A style node reads the style name and "(CM)" or "(IN)": the name is the text less its last
// four characters.
inline CString StyleNameOfNode(const CString& strText)
{
    return strText.GetLength() > 4 ? strText.Left(strText.GetLength() - 4) : CString();
}

extern const char kRootText[];
extern const char kPlaceholderText[];
extern const char kConfigFolderText[];
