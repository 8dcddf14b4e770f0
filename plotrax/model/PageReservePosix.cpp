#include "PageReserve.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

void* ReservePages(size_t nBytes)
{
    void* p = mmap(nullptr, nBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return p == MAP_FAILED ? nullptr : p;
}

bool CommitPages(void* pBase, size_t nOffset, size_t nBytes)
{
    const uintptr_t nPage = (uintptr_t)sysconf(_SC_PAGESIZE);
    const uintptr_t nFirst = ((uintptr_t)pBase + nOffset) & ~(nPage - 1);
    const uintptr_t nEnd = ((uintptr_t)pBase + nOffset + nBytes + nPage - 1) & ~(nPage - 1);
    return mprotect((void*)nFirst, nEnd - nFirst, PROT_READ | PROT_WRITE) == 0;
}

void ReleasePages(void* pBase, size_t nBytes)
{
    if (pBase != nullptr)
        munmap(pBase, nBytes);
}
