// Copying and removing folder trees of the style database (style and marker folders, the
// exchange folder). Neither follows a link: an entry with the reparse-point attribute is
// neither descended into nor copied, and removing one removes at most the link itself.
#pragma once
#include "fw.h"

// Copies every file and folder of the source into the destination, which is created when it
// is missing; files already there are overwritten and every copy is made writable. Non-zero
// when everything was copied; 0 when the destination cannot be made, the source is no
// folder, the destination lies inside the source, or any entry failed (links included).
int CopyFolder(LPCTSTR lpszSource, LPCTSTR lpszDestination);

// Removes the folder with everything in it; what cannot be removed stays, silently.
void DeleteFolder(LPCTSTR lpszFolder);

// Whether the folder lies inside the other one or is that folder (letter case ignored): a copy
// of a folder into its own tree would never end.
BOOL IsInsideFolder(LPCTSTR lpszInner, LPCTSTR lpszOuter);
