/*
 * Wraps a byte vector as a movable, copyable buffer that owns its content. Empty and null are the
 * same state here: an empty buffer reports a null pointer and size 0.
 */
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine
{

// An owned byte buffer: the whole content of a file, or bytes to write to one.
class Data
{
public:
    Data() = default;
    explicit Data(std::vector<unsigned char> bytes)
        : m_vecBytes(std::move(bytes))
    {
    }
    Data(const unsigned char* bytes, std::size_t size) { copy(bytes, size); }

    // The pointer lasts only until the content is next changed, moved out or destroyed.
    const unsigned char* getBytes() const { return m_vecBytes.empty() ? nullptr : m_vecBytes.data(); }
    unsigned char* getBytes() { return m_vecBytes.empty() ? nullptr : m_vecBytes.data(); }
    std::size_t getSize() const { return m_vecBytes.size(); }
    bool isNull() const { return m_vecBytes.empty(); }

    void copy(const unsigned char* bytes, std::size_t size)
    {
        // A null source empties the buffer whatever the size says, so the old content never
        // survives a copy.
        if (bytes == nullptr || size == 0)
        {
            m_vecBytes.clear();
            return;
        }
        m_vecBytes.assign(bytes, bytes + size);
    }
    void setBytes(std::vector<unsigned char> bytes) { m_vecBytes = std::move(bytes); }
    void clear() { m_vecBytes.clear(); }

    const std::vector<unsigned char>& getVector() const { return m_vecBytes; }
    // Moves the bytes out, leaving the buffer empty.
    std::vector<unsigned char> takeVector()
    {
        std::vector<unsigned char> bytes;
        // Swapping with a fresh vector guarantees that the member is left empty.
        bytes.swap(m_vecBytes);
        return bytes;
    }
    // Keeps zero bytes, since the length comes from the range and not from a terminator.
    std::string toString() const { return std::string(m_vecBytes.begin(), m_vecBytes.end()); }

private:
    std::vector<unsigned char> m_vecBytes;
};

} // namespace engine
