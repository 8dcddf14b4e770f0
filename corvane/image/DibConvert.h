// Turns the packed bitmaps other programs put on the clipboard into the one form every
// pixel address here assumes: an info header over bottom-up 24-bit rows. Portable.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Takes info headers and their longer successors, rows top-down or bottom-up, 1 to 32 bits
// with a colour table, plain or with colour masks. False, with out untouched, for run-length
// data, a damaged block or a picture beyond the limits.
bool DibToBottomUp24(const void* pBlock, size_t nBytes, std::vector<uint8_t>& out);
