#pragma once

#include <cstddef>
#include <new>
#include <utility>

// Blocks of at least PAGE_BLOCK_BYTES are taken straight from the system and handed back
// to it when freed; smaller ones come from the heap. For buffers that live a short while
// beside records that stay (a data file being cut at start-up): from the heap they would
// leave holes that keep the process's resident memory high after they are gone.
void* AllocatePageBlock(size_t nBytes);
void FreePageBlock(void* p, size_t nBytes);

const size_t PAGE_BLOCK_BYTES = 64 * 1024;

// The standard allocator interface over those blocks, for containers.
template <typename T>
class CPageAllocator
{
public:
    using value_type = T;

    CPageAllocator() = default;
    template <typename U>
    CPageAllocator(const CPageAllocator<U>&)
    {
    }

    T* allocate(size_t n) { return static_cast<T*>(AllocatePageBlock(n * sizeof(T))); }
    void deallocate(T* p, size_t n) { FreePageBlock(p, n * sizeof(T)); }
    // Growing by resize leaves plain values unset, for buffers filled right after.
    template <typename U>
    void construct(U* p)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... TArgs>
    void construct(U* p, TArgs&&... args)
    {
        ::new (static_cast<void*>(p)) U(std::forward<TArgs>(args)...);
    }

    template <typename U>
    bool operator==(const CPageAllocator<U>&) const
    {
        return true;
    }
    template <typename U>
    bool operator!=(const CPageAllocator<U>&) const
    {
        return false;
    }
};
