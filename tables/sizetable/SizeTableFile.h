// size.d on disk: reading and writing blocks of either form, and the texts that tell the
// user what went wrong.
#pragma once
#include "SizeTable.h"
#include "fw.h"

// The form a caller reads the file as, from its first 4 bytes. FALSE when it does not open.
BOOL ReadSizeTableFileForm(LPCTSTR lpszPath, SizeTableForm& form);
// Reads the file as a table of the given form. Unless the result is kSizeTableOk the block
// is left as it was; the file is only read.
SizeTableStatus ReadSizeTableFile(LPCTSTR lpszPath, SizeTableForm form, CSizeTableBlock& block);
// Writes the block in its form, creating the file or replacing it whole. FALSE when it
// could not be written; an existing file is then left as it was.
BOOL WriteSizeTableFile(LPCTSTR lpszPath, const CSizeTableBlock& block);

// "<path> is not a size table ..." for a damaged file; empty for the other results, which
// the callers report in their own way.
CString SizeTableReadErrorText(SizeTableStatus status, LPCTSTR lpszPath);
// "<path> could not be written ..." for a save that failed.
CString SizeTableWriteErrorText(LPCTSTR lpszPath);
// What a save left out, for a table that did not fit its form; empty when all of it fitted.
CString SizeTableFitText(const SizeTableFit& fit, SizeTableForm form);
