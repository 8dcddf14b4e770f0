// Texts in fixed-size slots of the program's record files (piece-name tables, size lists,
// order records): NUL-terminated GBK, the bytes after the NUL zero.
//
// Portable: no Windows headers.
#pragma once
#include <cstddef>
#include <string>

// The text cut to at most nMaxBytes on a character boundary, so that no half character ends it.
std::string CutOnCharBoundary(const std::string& strText, size_t nMaxBytes);

// The slot's text: its bytes up to the first NUL; a slot without one (a damaged file) gives
// all its bytes, cut on a character boundary.
std::string SlotText(const unsigned char* pSlot, size_t nSlot);

// The text, cut to leave room for its NUL, then zeros to the end of the slot.
void PutSlotText(unsigned char* pSlot, size_t nSlot, const std::string& strText);
