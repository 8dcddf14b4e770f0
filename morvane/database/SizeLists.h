// The user's lists of size names, size.set in the pattern folder, and the one list record in
// memory that the Set Sizes dialog and the style creation dialog share.
#pragma once
#include "core/SizeList.h"
#include "fw.h"

CSizeListRecord& SizeListBuffer();

// size.set of the start-up record's pattern folder.
CString SizeSetPath();

// Reads record nIndex into the record, which is cleared first: a file too short for it
// gives empty names. FALSE when the file does not open.
BOOL ReadSizeList(LPCTSTR lpszPath, int nIndex, CSizeListRecord& record);

// A new size.set of 254 empty lists. A file that cannot be written raises a CFileException.
void CreateSizeSet(LPCTSTR lpszPath);

// Writes the record at its place; a missing file is created, bytes before the record being
// zero, and an existing one is never truncated. Failures raise a CFileException.
void WriteSizeList(LPCTSTR lpszPath, int nIndex, const CSizeListRecord& record);
