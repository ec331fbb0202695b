/*
 * Owns one file descriptor, with -1 meaning closed, so close() may be called repeatedly and a
 * moved-from object closes nothing.
 */
#include "engine/AppendFile.h"

#include <unistd.h>

#include "engine/WriteAll.h"

namespace engine
{

AppendFile::~AppendFile()
{
    close();
}

AppendFile::AppendFile(AppendFile&& other) noexcept
    : m_fd(other.m_fd)
{
    other.m_fd = -1;
}

AppendFile& AppendFile::operator=(AppendFile&& other) noexcept
{
    // Without this check a self-move would close the descriptor it is meant to keep.
    if (this != &other)
    {
        close();
        m_fd = other.m_fd;
        other.m_fd = -1;
    }
    return *this;
}

bool AppendFile::write(const void* pBytes, std::size_t nSize)
{
    return m_fd >= 0 && detail::writeAll(m_fd, pBytes, nSize);
}

void AppendFile::close()
{
    if (m_fd >= 0)
    {
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace engine
