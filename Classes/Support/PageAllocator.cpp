#include "Support/PageAllocator.h"

#include <cstdlib>
#include <new>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#define CLIENT_PAGE_BLOCKS 1
#endif

void* AllocatePageBlock(size_t nBytes)
{
#ifdef CLIENT_PAGE_BLOCKS
    if (nBytes >= PAGE_BLOCK_BYTES)
    {
        void* p =
            mmap(nullptr, nBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        // Out of memory: nothing in the game catches it, so it ends the process as a failed
        // operator new would, without a throw.
        if (p == MAP_FAILED)
            std::abort();
        return p;
    }
#endif
    return ::operator new(nBytes);
}

void FreePageBlock(void* p, size_t nBytes)
{
    if (p == nullptr)
        return;
#ifdef CLIENT_PAGE_BLOCKS
    if (nBytes >= PAGE_BLOCK_BYTES)
    {
        munmap(p, nBytes);
        return;
    }
#endif
    ::operator delete(p);
}
