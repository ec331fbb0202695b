#ifndef CLIENT_DATA_BUFFER_H
#define CLIENT_DATA_BUFFER_H

// A growable byte buffer with a read position. Integers are written and read
// big-endian: this is the byte order of the frame header on the wire.
//
// Reads never go past the bytes that were written: every read is checked
// against the bytes left between the read position and the length.
class DataBuffer
{
public:
    explicit DataBuffer(unsigned nCapacity = 8);
    ~DataBuffer();
    DataBuffer(const DataBuffer& other);
    DataBuffer& operator=(const DataBuffer& other);

    // Appends n bytes at the length, growing first when needed.
    void write(const unsigned char* pBytes, unsigned n);
    // Four bytes, most significant first.
    void write(int nValue);
    void write(unsigned int nValue);
    void write(unsigned char byValue);
    // Appends the bytes of other between its read position and its length and
    // moves other's read position to its end.
    void write(DataBuffer& other);

    // The four bytes at the read position, most significant first, advancing
    // by 4; 0 and no move when fewer than 4 bytes are left.
    int readInt();
    unsigned int readUInt();
    // The byte at the read position, advancing by 1; 0 when none is left.
    unsigned char readByte();
    // Copies at most n of the bytes left and advances by the number copied,
    // which is returned.
    unsigned readBytes(unsigned char* pDst, unsigned n);

    // A position at or beyond the length becomes length - 1 (0 when empty).
    void setPos(unsigned nPos);
    // Drops the first n bytes (all of them when n exceeds the length); the
    // capacity shrinks to the smallest power of two, at least 8, that holds the
    // rest and the read position moves back by n (to 0 when it was smaller).
    void remove(unsigned n);
    // A fresh 8-byte array, length 0, position 0.
    void clear();
    // Doubles the capacity until it holds at least nNeed bytes, keeping the
    // bytes written so far.
    void expand(unsigned nNeed);

    const unsigned char* getData() const { return m_pData; }
    unsigned char* getData() { return m_pData; }
    unsigned getCapacity() const { return m_nCapacity; }
    unsigned getPos() const { return m_nPos; }
    unsigned getLength() const { return m_nLength; }
    // Bytes between the read position and the length.
    unsigned getRemain() const { return m_nLength - m_nPos; }

private:
    unsigned char* m_pData;
    unsigned m_nCapacity;
    unsigned m_nPos;
    unsigned m_nLength;
};

#endif
