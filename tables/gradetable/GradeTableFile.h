// grade.d on disk: reading and writing blocks, and the texts that tell the user what went
// wrong.
#pragma once
#include "GradeTable.h"
#include "fw.h"

// Reads the file; unless the result is kGradeTableOk the block is left as it was. The file
// is only read.
GradeTableStatus ReadGradeTableFile(LPCTSTR lpszPath, CGradeTableBlock& block, GradeTableForm* pForm = nullptr);
// Writes the block in the current form through a temporary file beside it. FALSE when it
// could not be written; an existing file is then left as it was.
BOOL WriteGradeTableFile(LPCTSTR lpszPath, const CGradeTableBlock& block);

// "<path> is not a grading table ..." for a file of another magic or length; empty for the
// other results.
CString GradeTableReadErrorText(GradeTableStatus status, LPCTSTR lpszPath);
CString GradeTableWriteErrorText(LPCTSTR lpszPath);
// For a save that cut nCut texts to what a cell holds; empty for none.
CString GradeTableCutText(int nCut);
