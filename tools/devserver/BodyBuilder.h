#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace testsupport
{

// A reply or request body in the codec's little-endian layout, built field by field.
class Body
{
public:
    using Bytes = std::vector<unsigned char>;

    Body& I(int nValue) { return Put(static_cast<uint32_t>(nValue), 4); }
    Body& Ints(std::initializer_list<int> values)
    {
        for (int nValue : values)
            I(nValue);
        return *this;
    }
    Body& U16(uint16_t uValue) { return Put(uValue, 2); }
    Body& U64(uint64_t uValue) { return Put(uValue, 8); }
    Body& Byte(unsigned char byValue) { return Put(byValue, 1); }
    // A counted text with its terminating zero.
    Body& Text(const std::string& strText)
    {
        U16(static_cast<uint16_t>(strText.size() + 1));
        m_bytes.insert(m_bytes.end(), strText.begin(), strText.end());
        m_bytes.push_back(0);
        return *this;
    }
    // A counted int array: a u16 count of bytes, then the values.
    Body& Array(const std::vector<int>& vValues)
    {
        U16(static_cast<uint16_t>(vValues.size() * 4));
        for (int nValue : vValues)
            I(nValue);
        return *this;
    }
    Body& Add(const Bytes& bytes)
    {
        m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    // The body without its last n bytes.
    Bytes Cut(size_t n) const { return Bytes(m_bytes.begin(), m_bytes.end() - static_cast<long>(n)); }
    size_t Size() const { return m_bytes.size(); }
    operator Bytes() const { return m_bytes; }

private:
    Body& Put(uint64_t uValue, int nBytes)
    {
        for (int i = 0; i < nBytes; ++i)
            m_bytes.push_back(static_cast<unsigned char>(uValue >> (8 * i)));
        return *this;
    }

    Bytes m_bytes;
};

} // namespace testsupport
