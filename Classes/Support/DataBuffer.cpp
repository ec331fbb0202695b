/*
 * Keeps bytes in one owned array: writes append at m_nLength and grow the array when needed, while
 * reads advance m_nPos. Each operation keeps m_nPos <= m_nLength <= m_nCapacity, and the
 * subtraction in getRemain relies on it. Growth, remove, clear and assignment replace the array,
 * so a pointer from getData is good only until the next of these.
 */
#include "Support/DataBuffer.h"

#include <climits>
#include <cstring>

namespace
{
const unsigned kMinCapacity = 8;

// Doubles from 8, so a need of 20 gives 32. Beyond half of UINT_MAX another doubling would wrap to
// 0 and the loop would not end, so the exact need is returned.
unsigned CapacityFor(unsigned nNeed)
{
    unsigned nCapacity = kMinCapacity;
    while (nCapacity < nNeed)
    {
        if (nCapacity > UINT_MAX / 2)
            return nNeed;
        nCapacity *= 2;
    }
    return nCapacity;
}
} // namespace

DataBuffer::DataBuffer(unsigned nCapacity)
    : m_pData(nullptr)
    , m_nCapacity(nCapacity ? nCapacity : kMinCapacity)
    , m_nPos(0)
    , m_nLength(0)
{
    m_pData = new unsigned char[m_nCapacity];
}

DataBuffer::~DataBuffer()
{
    delete[] m_pData;
}

DataBuffer::DataBuffer(const DataBuffer& other)
    : m_pData(new unsigned char[other.m_nCapacity])
    , m_nCapacity(other.m_nCapacity)
    , m_nPos(other.m_nPos)
    , m_nLength(other.m_nLength)
{
    if (m_nLength)
        std::memcpy(m_pData, other.m_pData, m_nLength);
}

DataBuffer& DataBuffer::operator=(const DataBuffer& other)
{
    if (this != &other)
    {
        // The new array is made before the old one is freed, so an allocation that throws leaves
        // this buffer unchanged.
        unsigned char* pData = new unsigned char[other.m_nCapacity];
        if (other.m_nLength)
            std::memcpy(pData, other.m_pData, other.m_nLength);
        delete[] m_pData;
        m_pData = pData;
        m_nCapacity = other.m_nCapacity;
        m_nPos = other.m_nPos;
        m_nLength = other.m_nLength;
    }
    return *this;
}

void DataBuffer::expand(unsigned nNeed)
{
    if (nNeed <= m_nCapacity)
        return;
    // Doubling starts from the current capacity, which need not be a power of two: 24 with a need
    // of 50 becomes 96.
    unsigned nCapacity = m_nCapacity;
    while (nCapacity < nNeed)
    {
        if (nCapacity > UINT_MAX / 2)
        {
            nCapacity = nNeed;
            break;
        }
        nCapacity *= 2;
    }
    unsigned char* pData = new unsigned char[nCapacity];
    if (m_nLength)
        std::memcpy(pData, m_pData, m_nLength);
    delete[] m_pData;
    m_pData = pData;
    m_nCapacity = nCapacity;
}

void DataBuffer::write(const unsigned char* pBytes, unsigned n)
{
    // The last test stops m_nLength + n from wrapping; expand would then see a small need and the
    // copy would run past the array.
    if (!pBytes || n == 0 || n > UINT_MAX - m_nLength)
        return;
    expand(m_nLength + n);
    std::memcpy(m_pData + m_nLength, pBytes, n);
    m_nLength += n;
}

void DataBuffer::write(unsigned int nValue)
{
    // Shifts give the same bytes on any host: 272 is stored as 00 00 01 10 (hex).
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(nValue >> 24), static_cast<unsigned char>(nValue >> 16),
        static_cast<unsigned char>(nValue >> 8), static_cast<unsigned char>(nValue)};
    write(bytes, 4);
}

void DataBuffer::write(int nValue)
{
    write(static_cast<unsigned int>(nValue));
}

void DataBuffer::write(unsigned char byValue)
{
    write(&byValue, 1);
}

void DataBuffer::write(DataBuffer& other)
{
    if (&other == this)
    {
        // Appending to itself would read from an array that the growth frees.
        DataBuffer copy(other);
        // The copy has the same read position, so only the unread bytes are appended. The position
        // then moves to the end, as it does for any other source.
        write(copy);
        m_nPos = m_nLength;
        return;
    }
    const unsigned n = other.getRemain();
    write(other.m_pData + other.m_nPos, n);
    other.m_nPos += n;
}

unsigned int DataBuffer::readUInt()
{
    if (getRemain() < 4)
        return 0;
    const unsigned char* p = m_pData + m_nPos;
    m_nPos += 4;
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | static_cast<unsigned int>(p[3]);
}

int DataBuffer::readInt()
{
    return static_cast<int>(readUInt());
}

unsigned char DataBuffer::readByte()
{
    if (getRemain() < 1)
        return 0;
    return m_pData[m_nPos++];
}

unsigned DataBuffer::readBytes(unsigned char* pDst, unsigned n)
{
    if (!pDst)
        return 0;
    if (n > getRemain())
        n = getRemain();
    if (n)
        std::memcpy(pDst, m_pData + m_nPos, n);
    m_nPos += n;
    return n;
}

void DataBuffer::setPos(unsigned nPos)
{
    if (nPos >= m_nLength)
        nPos = m_nLength ? m_nLength - 1 : 0;
    m_nPos = nPos;
}

void DataBuffer::remove(unsigned n)
{
    if (n > m_nLength)
        n = m_nLength;
    const unsigned nRest = m_nLength - n;
    const unsigned nCapacity = CapacityFor(nRest);
    unsigned char* pData = new unsigned char[nCapacity];
    if (nRest)
        std::memcpy(pData, m_pData + n, nRest);
    delete[] m_pData;
    m_pData = pData;
    m_nCapacity = nCapacity;
    m_nLength = nRest;
    // For 100 bytes at position 30, remove(40) leaves 60 bytes in a capacity of 64 at position 0;
    // from position 50 it would be 10.
    m_nPos = m_nPos < n ? 0 : m_nPos - n;
}

void DataBuffer::clear()
{
    delete[] m_pData;
    m_pData = new unsigned char[kMinCapacity];
    m_nCapacity = kMinCapacity;
    m_nLength = 0;
    m_nPos = 0;
}
