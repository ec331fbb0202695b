#ifndef CLIENT_DYNAMIC_NET_PACKAGE_H
#define CLIENT_DYNAMIC_NET_PACKAGE_H

#include <type_traits>

// The message-body codec: a cursor that writes request bodies into the one
// shared send buffer and reads reply bodies in place, without allocating.
//
// A body is a plain sequence of little-endian values, no tags, no padding:
//   byte            1 byte
//   u16             2 bytes
//   int / u32       4 bytes, two's complement for int
//   u64             8 bytes
//   counted bytes   u16 byte count n, then n bytes; a text is sent with its
//                   terminating zero, so its count is strlen + 1
//   counted array   u16 count in bytes (4 per element), then the int32 values
//
// Writing (a writer over g_NetPack, made with a null pointer):
//   - A fixed-size value is appended when it ends at or before byte 32,751;
//     PushDynamic when count and bytes end at or before byte 32,752.
//   - A value that does not fit is skipped whole (never a count without its
//     bytes) and the writer is marked overflowed; later values that still fit
//     are written. IsOverflowed() tells the sender, and IsNetPackOverflowed()
//     tells whoever is handed g_NetPack: a body that lost a value must not be
//     sent as if it were whole.
//   - Only one request is built at a time, on the main thread: constructing a
//     writer (or Reset) starts a new body and clears the overflow mark.
//
// Reading (a reader over a received body and its length). Nothing ever reads
// past the body's length. On failure:
//   - operator>> with too few bytes left leaves the target unchanged, does not
//     move and marks the body short.
//   - Pop<T>() with too few bytes left returns 0, does not move and marks the
//     body short.
//   - PopDynamic(dst, capacity), capacity in bytes of dst, returns false and
//     copies nothing into dst when:
//       * fewer than 2 bytes are left for the count: short, no move;
//       * the count exceeds the capacity: bad, position just after the count;
//       * fewer bytes than the count are left: short, position after the count;
//       * text (char): the count equals the capacity and the last byte is not
//         0, so the copy could not end in a zero: bad, position after the count;
//       * int array: the count is not a multiple of 4: bad, position after the
//         count.
//     On success a text copy always ends in a zero (one is added after the
//     bytes when the count is below the capacity); an int array fills
//     count / 4 values.
//   - The marks stay set for the reader's life. A reply function reads its
//     fields, then checks IsOk() (neither short nor bad) before it changes
//     anything; values read after a failure are not trustworthy.
//   - A count read from a body (elements of a list) is bounded by GetRemain():
//     never let it drive a loop past the bytes that remain, e.g.
//     if (n > pack.GetRemain() / nRecordBytes) refuse the body.
struct _SDynamicNetPackage
{
    // Size of the shared send buffer.
    static const unsigned short NET_PACK_SIZE = 32752;
    // Fixed-size values end at or before this byte.
    static const unsigned short VALUE_LIMIT = 32751;

    // The one buffer every request body is built in; handed with its length to
    // the network logic, which copies it.
    static unsigned char g_NetPack[NET_PACK_SIZE];

    // Non-null bytes: a reader over a received body of that length. Null: a
    // writer over g_NetPack, length 0.
    explicit _SDynamicNetPackage(void* pBytes = nullptr, unsigned short nLength = 0);

    // Makes this a writer over g_NetPack with length 0 and clears every mark.
    void Reset();

    // Writing.
    _SDynamicNetPackage& operator<<(unsigned char byValue);
    // Two bytes; appended while the body holds at most 32,749 bytes.
    _SDynamicNetPackage& operator<<(unsigned short uValue);
    _SDynamicNetPackage& operator<<(int nValue);
    _SDynamicNetPackage& operator<<(unsigned int nValue);
    _SDynamicNetPackage& operator<<(long long nValue);
    _SDynamicNetPackage& operator<<(unsigned long long nValue);
    // Counted bytes (T a char type) or a counted int array (T a 32-bit int
    // type); nCount is in bytes either way. A null pointer writes count 0.
    template <typename T>
    void PushDynamic(T* pBytes, unsigned short nCount);

    // Reading, for integer types of 1, 2, 4 or 8 bytes.
    template <typename T>
    _SDynamicNetPackage& operator>>(T& value);
    template <typename T>
    T Pop();
    // T is char (a text) or int (an int array); see the rules above.
    template <typename T>
    bool PopDynamic(T* pDst, unsigned short nCapacity);
    // The count of the counted value at the cursor, without moving; false (and no mark)
    // when fewer than 2 bytes are left.
    bool PeekDynamicCount(unsigned short& nCount) const;
    // Steps over one counted value whatever its count, so that a value too long for its
    // buffer does not leave the cursor inside it. Marks the body short, without moving past
    // its end, when the count or its bytes are missing; never marks it bad.
    bool SkipDynamic();

    unsigned short GetLength() const { return m_nLength; }
    unsigned short GetPos() const { return m_nPos; }
    unsigned short GetRemain() const { return static_cast<unsigned short>(m_nLength - m_nPos); }
    const unsigned char* GetBytes() const { return m_pBytes; }
    bool IsWriter() const { return m_bShared; }

    bool IsShort() const { return m_bShort; }
    bool IsBad() const { return m_bBad; }
    bool IsOverflowed() const { return m_bOverflowed; }
    bool IsOk() const { return !m_bShort && !m_bBad && !m_bOverflowed; }

    // True when the body now in g_NetPack had a value skipped.
    static bool IsNetPackOverflowed() { return s_bNetPackOverflowed; }

private:
    enum ECounted
    {
        COUNTED_BYTES,
        COUNTED_TEXT,
        COUNTED_INTS,
    };

    void MarkOverflowed();
    bool CanAppend(unsigned nBytes, unsigned nLimit);
    void AppendLittleEndian(unsigned long long nValue, unsigned nBytes);
    // Inline so that a read of a fixed size compiles to one load.
    unsigned long long ReadLittleEndian(unsigned nBytes) const
    {
        unsigned long long nValue = 0;
        for (unsigned i = 0; i < nBytes; ++i)
            nValue |= static_cast<unsigned long long>(m_pBytes[m_nPos + i]) << (8 * i);
        return nValue;
    }
    void PushCounted(const unsigned char* pBytes, unsigned short nCount, ECounted eKind);
    bool PopCounted(unsigned char* pDst, unsigned short nCapacity, ECounted eKind);

    unsigned short m_nLength;
    unsigned short m_nPos;
    unsigned char* m_pBytes;
    bool m_bShared;
    bool m_bShort;
    bool m_bBad;
    bool m_bOverflowed;

    static bool s_bNetPackOverflowed;
};

template <typename T>
void _SDynamicNetPackage::PushDynamic(T* pBytes, unsigned short nCount)
{
    using U = typename std::remove_cv<T>::type;
    static_assert(sizeof(U) == 1 || (std::is_integral<U>::value && sizeof(U) == 4),
                  "counted bytes or a counted array of 32-bit ints");
    PushCounted(reinterpret_cast<const unsigned char*>(pBytes), nCount,
                sizeof(U) == 1 ? COUNTED_BYTES : COUNTED_INTS);
}

template <typename T>
_SDynamicNetPackage& _SDynamicNetPackage::operator>>(T& value)
{
    static_assert(std::is_integral<T>::value &&
                      (sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4 || sizeof(T) == 8),
                  "integer of 1, 2, 4 or 8 bytes");
    if (GetRemain() < sizeof(T))
    {
        m_bShort = true;
        return *this;
    }
    value = static_cast<T>(ReadLittleEndian(sizeof(T)));
    m_nPos = static_cast<unsigned short>(m_nPos + sizeof(T));
    return *this;
}

template <typename T>
T _SDynamicNetPackage::Pop()
{
    T value = 0;
    *this >> value;
    return value;
}

template <typename T>
bool _SDynamicNetPackage::PopDynamic(T* pDst, unsigned short nCapacity)
{
    static_assert(std::is_same<T, char>::value || std::is_same<T, int>::value, "a text or an int array");
    return PopCounted(reinterpret_cast<unsigned char*>(pDst), nCapacity,
                      std::is_same<T, char>::value ? COUNTED_TEXT : COUNTED_INTS);
}

#endif
