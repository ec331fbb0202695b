/*
 * Writes and reads message bodies made of little-endian integers and counted blocks, each block a
 * two-byte count of bytes followed by the bytes. A package built without bytes writes into the
 * static g_NetPack, which all such packages share, so one body has to be used up before the next
 * package is started. A package built over given bytes works on them in place and refuses appends.
 * Failed appends set the overflow marks; failed pops and skips set m_bShort or m_bBad.
 */
#include "Support/DynamicNetPackage.h"

#include <cstring>

unsigned char _SDynamicNetPackage::g_NetPack[_SDynamicNetPackage::NET_PACK_SIZE];
bool _SDynamicNetPackage::s_bNetPackOverflowed = false;

_SDynamicNetPackage::_SDynamicNetPackage(void* pBytes, unsigned short nLength)
    : m_nLength(0)
    , m_nPos(0)
    , m_pBytes(nullptr)
    , m_bShared(false)
    , m_bShort(false)
    , m_bBad(false)
    , m_bOverflowed(false)
{
    if (pBytes)
    {
        m_pBytes = static_cast<unsigned char*>(pBytes);
        m_nLength = nLength;
        return;
    }
    Reset();
}

// Switches to the shared array even when the package was built over given bytes, and clears the
// static overflow mark for every user of that array.
void _SDynamicNetPackage::Reset()
{
    m_pBytes = g_NetPack;
    m_nLength = 0;
    m_nPos = 0;
    m_bShared = true;
    m_bShort = false;
    m_bBad = false;
    m_bOverflowed = false;
    s_bNetPackOverflowed = false;
}

// The static mark outlives the package object, so an overflow can still be seen until the next
// Reset.
void _SDynamicNetPackage::MarkOverflowed()
{
    m_bOverflowed = true;
    if (m_bShared)
        s_bNetPackOverflowed = true;
}

// A refused value writes nothing, but a smaller one after it may still fit, so only the overflow
// mark shows that the body has a gap.
bool _SDynamicNetPackage::CanAppend(unsigned nBytes, unsigned nLimit)
{
    if (m_bShared && m_nLength + nBytes <= nLimit)
        return true;
    MarkOverflowed();
    return false;
}

void _SDynamicNetPackage::AppendLittleEndian(unsigned long long nValue, unsigned nBytes)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    // The host order is the wire order: the low bytes of the value are the bytes to send.
    std::memcpy(m_pBytes + m_nLength, &nValue, nBytes);
#else
    for (unsigned i = 0; i < nBytes; ++i)
        m_pBytes[m_nLength + i] = static_cast<unsigned char>(nValue >> (8 * i));
#endif
    m_nLength = static_cast<unsigned short>(m_nLength + nBytes);
}

_SDynamicNetPackage& _SDynamicNetPackage::operator<<(unsigned char byValue)
{
    if (CanAppend(1, VALUE_LIMIT))
        AppendLittleEndian(byValue, 1);
    return *this;
}

_SDynamicNetPackage& _SDynamicNetPackage::operator<<(unsigned short uValue)
{
    if (CanAppend(2, VALUE_LIMIT))
        AppendLittleEndian(uValue, 2);
    return *this;
}

_SDynamicNetPackage& _SDynamicNetPackage::operator<<(int nValue)
{
    // The cast keeps the bit pattern: -2 goes out as FE FF FF FF (hex).
    return *this << static_cast<unsigned int>(nValue);
}

_SDynamicNetPackage& _SDynamicNetPackage::operator<<(unsigned int nValue)
{
    if (CanAppend(4, VALUE_LIMIT))
        AppendLittleEndian(nValue, 4);
    return *this;
}

_SDynamicNetPackage& _SDynamicNetPackage::operator<<(long long nValue)
{
    return *this << static_cast<unsigned long long>(nValue);
}

_SDynamicNetPackage& _SDynamicNetPackage::operator<<(unsigned long long nValue)
{
    if (CanAppend(8, VALUE_LIMIT))
        AppendLittleEndian(nValue, 8);
    return *this;
}

// nCount is in bytes for every kind: three ints pass 12 and take 14 with the count. A null pBytes
// writes a count of 0, though room for nCount bytes is still required.
void _SDynamicNetPackage::PushCounted(const unsigned char* pBytes, unsigned short nCount, ECounted eKind)
{
    if (eKind == COUNTED_INTS && pBytes && nCount % 4 != 0)
    {
        // Not a whole number of values: a body with half an int is never sent.
        MarkOverflowed();
        return;
    }
    // Count and data are checked together, so a count is not written without its bytes.
    if (!CanAppend(2u + nCount, NET_PACK_SIZE))
        return;
    AppendLittleEndian(pBytes ? nCount : 0, 2);
    if (!pBytes)
        return;
    if (eKind != COUNTED_INTS)
    {
        std::memcpy(m_pBytes + m_nLength, pBytes, nCount);
        m_nLength = static_cast<unsigned short>(m_nLength + nCount);
        return;
    }
    for (unsigned i = 0; i < nCount; i += 4)
    {
        unsigned int nValue;
        // memcpy is used because pBytes need not be aligned for an int.
        std::memcpy(&nValue, pBytes + i, 4);
        AppendLittleEndian(nValue, 4);
    }
}

bool _SDynamicNetPackage::PopCounted(unsigned char* pDst, unsigned short nCapacity, ECounted eKind)
{
    if (GetRemain() < 2)
    {
        m_bShort = true;
        return false;
    }
    const unsigned short nCount = static_cast<unsigned short>(ReadLittleEndian(2));
    // The position moves past the count before the checks below, so after one of them fails a
    // second call would not start at the count again.
    m_nPos = static_cast<unsigned short>(m_nPos + 2);
    if (!pDst)
        nCapacity = 0;
    // Tested before the remaining length, so a count too large for the destination is marked bad
    // even when its data is cut short as well. A null destination takes only an empty block.
    if (nCount > nCapacity || (eKind == COUNTED_INTS && nCount % 4 != 0))
    {
        m_bBad = true;
        return false;
    }
    if (GetRemain() < nCount)
    {
        m_bShort = true;
        return false;
    }
    const unsigned char* pSrc = m_pBytes + m_nPos;
    if (eKind == COUNTED_TEXT && nCount > 0 && nCount == nCapacity && pSrc[nCount - 1] != 0)
    {
        // No room left for the terminating zero.
        m_bBad = true;
        return false;
    }
    if (eKind == COUNTED_INTS)
    {
        for (unsigned i = 0; i < nCount; i += 4)
        {
            const unsigned int nValue = static_cast<unsigned int>(pSrc[i]) |
                                        (static_cast<unsigned int>(pSrc[i + 1]) << 8) |
                                        (static_cast<unsigned int>(pSrc[i + 2]) << 16) |
                                        (static_cast<unsigned int>(pSrc[i + 3]) << 24);
            std::memcpy(pDst + i, &nValue, 4);
        }
    }
    else if (nCount)
    {
        std::memcpy(pDst, pSrc, nCount);
    }
    // Text of 5 bytes in a capacity of 8 gets its zero at pDst[5]; text that fills all 8 has to
    // bring its own.
    if (eKind == COUNTED_TEXT && nCount < nCapacity)
        pDst[nCount] = 0;
    m_nPos = static_cast<unsigned short>(m_nPos + nCount);
    return true;
}

bool _SDynamicNetPackage::PeekDynamicCount(unsigned short& nCount) const
{
    if (GetRemain() < 2)
        return false;
    nCount = static_cast<unsigned short>(ReadLittleEndian(2));
    return true;
}

bool _SDynamicNetPackage::SkipDynamic()
{
    unsigned short nCount = 0;
    // The peek has shown that two bytes remain, so GetRemain() - 2 does not go below zero. On
    // failure the position stays before the count, unlike in PopCounted.
    if (!PeekDynamicCount(nCount) || GetRemain() - 2 < nCount)
    {
        m_bShort = true;
        return false;
    }
    m_nPos = static_cast<unsigned short>(m_nPos + 2 + nCount);
    return true;
}
