#pragma once

#include <cstddef>
#include <string>

namespace engine
{

// A file open for appending, from FileUtils::openForAppend. Every write reaches the file
// before it returns (no buffer of its own), so the file can be copied between writes.
// Closed when it goes away; movable, not copyable.
class AppendFile
{
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(AppendFile&& other) noexcept;
    AppendFile& operator=(AppendFile&& other) noexcept;
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    // Appends every byte; false when closed or on a write error.
    bool write(const void* pBytes, std::size_t nSize);
    bool write(const std::string& text) { return write(text.data(), text.size()); }
    void close();

private:
    friend class FileUtils;
    explicit AppendFile(int fd)
        : m_fd(fd)
    {
    }

    int m_fd = -1;
};

} // namespace engine
