/*
 * Builds message bytes for tests through chained calls, since each appending method returns the
 * body itself. No method adds a length or a count, so a test writes such fields explicitly. The
 * result is taken as a copy, whole or cut short.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace testsupport
{

// A message body in the codec's little-endian layout, built field by field.
class Body
{
public:
    using Bytes = std::vector<unsigned char>;

    Body& I(int nValue)
    {
        // Going through uint32_t makes the shifts well defined for negative values: 258 gives 02
        // 01 00 00 and -1 gives four FF bytes.
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<unsigned char>(static_cast<uint32_t>(nValue) >> (8 * i)));
        return *this;
    }
    Body& Ints(std::initializer_list<int> values)
    {
        for (int nValue : values)
            I(nValue);
        return *this;
    }
    Body& U64(uint64_t uValue)
    {
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<unsigned char>(uValue >> (8 * i)));
        return *this;
    }
    Body& Byte(unsigned char byValue)
    {
        m_bytes.push_back(byValue);
        return *this;
    }
    Body& Add(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The body without its last n bytes.
    Bytes Cut(size_t n) const { return Bytes(m_bytes.begin(), m_bytes.end() - static_cast<long>(n)); }
    operator Bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
};

} // namespace testsupport
