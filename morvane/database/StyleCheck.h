// The files the style check rewrites: one piece added to a piece-name table D\rule<k>.d, and
// the size names of a size table made again from the piece files of P0.
#pragma once
#include "fw.h"

// Adds the piece name to the table at that full path, creating the file when it is missing.
// Nothing is reported: a table that cannot be written stays as it was.
void AddRuleRecord(LPCTSTR lpszName, LPCTSTR lpszTablePath);

// Row 0 of the shared size table buffer made again from the files of the style's P0, then
// <folder>\D\size.d written as the magic and the buffer. The part rows are those of the table
// last read into the buffer. Nothing is reported.
void RebuildSizeNames(LPCTSTR lpszStyleFolder);
