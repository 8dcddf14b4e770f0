// What the style check reads from a style's files and what it writes back: the pattern types
// it checks, when a piece-name table is complete, the size whose pieces it lists, the size
// names it rebuilds from the piece files, and one piece added to a piece-name table.
//
// Portable: no Windows headers.
#pragma once
#include "PieceNameTable.h"
#include "SizeTable.h"

#include <cstddef>
#include <string>
#include <vector>

// The check writes every piece-name table as 200 records.
constexpr size_t kRuleTableBytes = (size_t)kPieceTableRecords * kPieceRecordBytes;

// The pattern types of ban.nam the check processes, k from 0: the entries before the first
// "*", each completed by a line end.
std::vector<std::string> CheckedPatternTypes(const void* pData, size_t nSize);

// At least one whole record, and the status "1" in every whole record; a partial record at
// the end does not count.
bool IsPieceTableComplete(const void* pData, size_t nSize);

// The size whose piece files the check lists: the name in row 0 that the base-size byte
// points at. A byte outside the 40 names, or one pointing at an empty cell, gives the first
// name of row 0; empty only when row 0 names no size at all.
std::string CheckedBaseSize(const CSizeTableBlock& table);

// Row 0 made again from the names of the files of P0: cell 0 zero, then each different
// extension in the order found (letter case ignored), as many as row 0 holds; a name without
// extension, or one too long for a cell, gives none. The rows below stay as they are.
void RebuildSizeRow(CSizeTableBlock& table, const std::vector<std::string>& fileNames);

// Adds a piece to a piece-name table's bytes (at most the first 6,000 are taken): upper-cased
// and cut to 11 bytes, into the first empty record; true with the 6,000 bytes to write back.
// False, with the bytes as they were, when the name is empty, already listed or the table is
// full.
bool AddPieceToRuleTable(std::string& rTable, const std::string& strName);
