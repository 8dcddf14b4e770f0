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

// ---- the steps the style and the marker transfer share

void SetTransferBox(CTransferBox& rBox, const CString& strText, LPCTSTR lpszCaption, UINT nType);

// Empties the exchange folder; FALSE, with "Fail to clear the catalog c:\tavotemp!", when that
// cannot be done: packing or counting what is left would mix in another transfer's files.
BOOL ClearExchangeFolder(CTransferBox& rBox);

// Packs a copy of the folder, made in the emptied exchange folder, into <target>.Zip. A failure
// reads "Fail to export the <what> into <target>.Zip!" with its cause.
BOOL ExportFolderThroughExchange(LPCTSTR lpszFolder, LPCTSTR lpszTarget, LPCTSTR lpszWhat, CTransferBox& rBox);

// Whether the import source is an archive (IsArchiveSource) or a folder. FALSE, with
// "<source> Can't find!", when it is missing or of the other kind: an archive name that is a
// folder, a folder name that is a file.
BOOL CheckImportSource(LPCTSTR lpszSource, BOOL& rbArchive, CTransferBox& rBox);

// Unpacks the archive into the folder, or copies the source folder into it. Exceptions of the
// archive library and the files are caught: rDetail receives what they said.
BOOL FillFromSource(LPCTSTR lpszSource, BOOL bArchive, LPCTSTR lpszFolder, CString& rDetail);

// The failure text with the line of its cause under it, when there is one.
CString WithDetail(const CString& strText, const CString& strDetail);
