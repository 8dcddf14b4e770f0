// Address space reserved in one piece and committed a range at a time, so a large table
// that is mostly unused costs neither memory nor commit charge until its parts are used.
#pragma once
#include <cstddef>

// Null when the space cannot be reserved. Reserved pages must not be touched until committed.
void* ReservePages(size_t nBytes);
// Commits the pages that hold [nOffset, nOffset + nBytes) of a reservation; they read as zero
// when first committed. False when the system has no memory for them.
bool CommitPages(void* pBase, size_t nOffset, size_t nBytes);
// Gives back a whole reservation of nBytes made by ReservePages.
void ReleasePages(void* pBase, size_t nBytes);
