// The size names a style's size table (D\size.d) lists in its row 0, as Plotrax shows them:
// the current form ("TAVO", 40 cells of 20 bytes) or the old one (14 cells of 10 bytes).
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The non-empty names of cells 1 and up, in cell order; an empty cell is skipped, not an end.
// A file that ends inside row 0 gives the names of its whole cells only.
std::vector<std::string> SizeNamesOfTable(const void* pBytes, size_t nBytes);
