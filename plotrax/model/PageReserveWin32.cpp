#include "PageReserve.h"

#include <windows.h>

void* ReservePages(size_t nBytes) { return VirtualAlloc(nullptr, nBytes, MEM_RESERVE, PAGE_NOACCESS); }

bool CommitPages(void* pBase, size_t nOffset, size_t nBytes)
{
    return VirtualAlloc((char*)pBase + nOffset, nBytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

void ReleasePages(void* pBase, size_t nBytes)
{
    if (pBase != nullptr)
        VirtualFree(pBase, 0, MEM_RELEASE);
}
