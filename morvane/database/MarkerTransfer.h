// Moving a marker to another installation and back: the work of the Export Marker and Import
// Marker dialogs apart from their questions. As with styles, a refusal or failure comes back as
// the box to show and leaves nothing half done.
#pragma once
#include "database/StyleTransfer.h"

// The folder of the marker's sheets: the marker root, a backslash and the folder number of its
// marker.set entry. Empty when there is no marker root, no entry, or an entry without a plain
// number, so that no export packs the marker root with marker.set and every other marker.
CString MarkerFolderOf(LPCTSTR lpszType, LPCTSTR lpszName);

// Packs the marker folder into <target>.Zip through the exchange folder.
BOOL ExportMarkerFolder(LPCTSTR lpszMarkerFolder, LPCTSTR lpszTarget, CTransferBox& rBox);

// The sheets of an import source: an archive is unpacked into the emptied exchange folder and
// counted there, a folder is counted where it is. rnSheets receives the number of its plain
// "*.dat" files. FALSE, with the box, when the source is missing or of the wrong kind, lies in
// the exchange folder (which is emptied first), or cannot be unpacked.
BOOL CountSourceSheets(LPCTSTR lpszSource, int& rnSheets, CTransferBox& rBox);

// The number of the new marker folder: "Sum" of marker.set plus one (one for a damaged count),
// and up past every number an entry of marker.set names, whose folder belongs to that marker.
int NextMarkerFolderNumber();

// FALSE, with the box, when the source is the new marker folder, holds it or lies in it: the
// copy would never end, or replacing the folder would take the source along.
BOOL CheckSourceApart(LPCTSTR lpszSource, LPCTSTR lpszFolder, CTransferBox& rBox);

// Brings the sheets of the source into the new marker folder <marker root>\<number>, which must
// not exist yet, then writes "Sum" = number and the entry "<name>=<number>,<sheets>" in the
// type's section of marker.set. The entry is written only once the folder is whole; on a failure
// the folder goes again.
BOOL ImportMarker(LPCTSTR lpszSource, LPCTSTR lpszType, LPCTSTR lpszName, int nNumber, int nSheets,
                  CTransferBox& rBox);

// "Fail to found new marker catalog!", the box of a folder that cannot be made.
void SetMarkerFolderFailure(CTransferBox& rBox);
