#ifndef CLIENT_DATA_PACKET_H
#define CLIENT_DATA_PACKET_H

#include "Support/DataBuffer.h"

// One message between the client and a game or world server.
//
// On the wire a message is one frame (header integers big-endian):
//   u32 total length (body length + 24), u32 message id, u32 word0, u32 word B,
//   u32 word A, the body, then four 0xFF bytes.
// Requests carry word B and word A as 0; replies pass all three words to their
// reply function. The body's own encoding is that of _SDynamicNetPackage.
class DataPacket
{
public:
    // Header (20 bytes) plus trailer (4 bytes): the frame length of an empty body.
    static const unsigned FRAME_OVERHEAD = 24;
    static const unsigned HEADER_SIZE = 20;
    static const unsigned char TAIL_BYTE = 0xFF;

    DataPacket();

    // A new buffer holding the whole frame; the caller deletes it. The body's
    // read position is reset to 0 afterwards.
    DataBuffer* build();
    // The same frame appended to out, which is cleared first; lets a caller
    // reuse one buffer.
    void buildInto(DataBuffer& out);

    // Fills the packet from the frame at the start of buf and removes the
    // frame's bytes from buf. Returns false, leaving the packet empty (message
    // id 0) and buf untouched, when the length is below 24 or the trailer is
    // not four 0xFF bytes. When buf holds fewer bytes than the frame's length
    // it returns true without filling anything and sets buf's position to 0:
    // the rest of the frame has not arrived yet. Reads only inside the frame.
    bool parse(DataBuffer& buf);

    // Back to the state of a new packet.
    void reset();

    unsigned int m_nWord0;
    unsigned int m_nMsgId;
    unsigned int m_nWordA;
    DataBuffer m_Body;
    unsigned int m_nWordB;
};

#endif
