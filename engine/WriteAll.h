#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace engine
{
namespace detail
{

// Writes every byte to the descriptor, going on after short writes and interrupted calls;
// false on any other error.
inline bool writeAll(int fd, const void* pBytes, std::size_t nSize)
{
    const char* pNext = static_cast<const char*>(pBytes);
    while (nSize > 0)
    {
        ssize_t n = write(fd, pNext, nSize);
        if (n < 0)
        {
            if (errno == EINTR)
            {
                continue;
            }
            return false;
        }
        pNext += n;
        nSize -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace detail
} // namespace engine
