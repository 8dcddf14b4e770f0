// Moving a style to another installation and back: the work of the Export Data and Import Style
// dialogs apart from their questions. A refusal or failure comes back as the box to show, and
// leaves nothing half done: no half-written archive in the target's place, no new folder or
// index entry of a style that did not arrive whole.
#pragma once
#include "fw.h"

struct CTransferBox {
    CString strText;
    CString strCaption;
    UINT nType = MB_OK;
};

// Packs the style folder into <target>.Zip: the exchange folder is emptied, filled with a
// copy of the style folder and packed.
BOOL ExportStyleFolder(LPCTSTR lpszStyleFolder, LPCTSTR lpszTarget, CTransferBox& rBox);

// Brings the style of a folder or an archive (IsArchiveSource) into the style type under a
// name the caller has checked: a new numbered folder below the pattern folder with the
// folder's copy or the archive's entries, then "Sum" and the entry "<name>=<number>," of the
// style index. rFolder receives the new style folder.
BOOL ImportStyle(LPCTSTR lpszSource, LPCTSTR lpszType, LPCTSTR lpszName, CString& rFolder, CTransferBox& rBox);

// The first folder number from the index's "Sum" plus one up that is no folder or file below
// the pattern folder and that no entry of the index names.
int NextStyleFolderNumber();
