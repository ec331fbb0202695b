/*
 * Turns the packet's words and body into one frame and back. buildInto writes the header, body and
 * trailer, and parse expects the same layout and takes one frame from the front of the buffer per
 * call. Both have to keep the wire order of id, word0, word B, word A, which is not the order of
 * the members.
 */
#include "Support/DataPacket.h"

namespace
{
unsigned int ReadBigEndian(const unsigned char* p)
{
    return (static_cast<unsigned int>(p[0]) << 24) | (static_cast<unsigned int>(p[1]) << 16) |
           (static_cast<unsigned int>(p[2]) << 8) | static_cast<unsigned int>(p[3]);
}
} // namespace

DataPacket::DataPacket()
    : m_nWord0(0)
    , m_nMsgId(0)
    , m_nWordA(0)
    , m_Body()
    , m_nWordB(0)
{
}

void DataPacket::reset()
{
    m_nWord0 = 0;
    m_nMsgId = 0;
    m_nWordA = 0;
    m_nWordB = 0;
    m_Body.clear();
}

DataBuffer* DataPacket::build()
{
    DataBuffer* pFrame = new DataBuffer(m_Body.getLength() + FRAME_OVERHEAD);
    buildInto(*pFrame);
    return pFrame;
}

void DataPacket::buildInto(DataBuffer& out)
{
    const unsigned nBody = m_Body.getLength();
    if (out.getLength())
        out.clear();
    out.expand(nBody + FRAME_OVERHEAD);
    out.write(nBody + FRAME_OVERHEAD);
    out.write(m_nMsgId);
    out.write(m_nWord0);
    out.write(m_nWordB);
    out.write(m_nWordA);
    // The whole body, whatever its read position: the length field counts all of it.
    out.write(m_Body.getData(), nBody);
    const unsigned char tail[4] = {TAIL_BYTE, TAIL_BYTE, TAIL_BYTE, TAIL_BYTE};
    out.write(tail, 4);
    m_Body.setPos(0);
}

bool DataPacket::parse(DataBuffer& buf)
{
    const unsigned nHeld = buf.getLength();
    const unsigned char* p = buf.getData();
    const unsigned nLength = nHeld >= 4 ? ReadBigEndian(p) : 0;
    if (nHeld >= 4 && nHeld < nLength)
    {
        buf.setPos(0);
        return true;
    }
    if (nLength < FRAME_OVERHEAD)
    {
        reset();
        return false;
    }
    // Here nLength is at least 24 and at most nHeld, so the trailer test and the header reads
    // below stay inside the held bytes.
    for (unsigned i = nLength - 4; i < nLength; ++i)
    {
        if (p[i] != TAIL_BYTE)
        {
            reset();
            return false;
        }
    }
    m_nMsgId = ReadBigEndian(p + 4);
    m_nWord0 = ReadBigEndian(p + 8);
    m_nWordB = ReadBigEndian(p + 12);
    m_nWordA = ReadBigEndian(p + 16);
    m_Body.clear();
    m_Body.write(p + HEADER_SIZE, nLength - FRAME_OVERHEAD);
    // Comes last because remove frees the array that p points into.
    buf.remove(nLength);
    return true;
}
