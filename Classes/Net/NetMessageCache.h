#pragma once

#include "Net/NetLogic.h"

class DataPacket;

// The kept copy of the last request sent with the keep-for-resend flag, resent when the
// player confirms the load-fail panel. Main thread only.
//
// The resend flag says whether the kept copy is the last request sent: every request sets
// it to its own keep flag, so a later request that is not kept (a link message too) clears
// it. The flag is never set while no copy is held.
class CNetMessageCache
{
public:
    // The largest body the cache holds.
    static constexpr unsigned BODY_CAPACITY = 10240;

    CNetMessageCache();

    // Keeps a copy of the request's message id, word0, word A and body, and the connect
    // type. A null packet or a body above BODY_CAPACITY is refused: the older copy is
    // dropped as well and the resend flag cleared, so that no different request can be
    // resent in its place. True when the copy is kept.
    bool CopyDataPacket(DataPacket* pPacket, EConnectType eType);
    // Resends the kept copy when the resend flag is set: first the link message with
    // connect type 1 (the world link for ids 5001 to 8000, the game link otherwise), which
    // clears the flag, then the copy with its own connect type. False when nothing may be
    // resent or the copy could not be queued.
    bool SendMessageCache();

    bool HasCopy() const { return m_bHasCopy; }
    bool GetResendFlag() const { return m_bResend; }
    // Ignored (the flag stays clear) while no copy is held.
    void SetResendFlag(bool bResend) { m_bResend = bResend && m_bHasCopy; }
    // The network logic that resends the copy; the network root sets it, and clears it when
    // that logic goes. Nothing is resent while it is null.
    void SetNetLogic(CNetLogic* pNetLogic) { m_pNetLogic = pNetLogic; }
    CNetLogic* GetNetLogic() const { return m_pNetLogic; }

    // Drops the copy and clears the flag.
    void Clear();

    unsigned int GetMsgId() const { return m_uMsgId; }
    unsigned int GetWord0() const { return m_uWord0; }
    unsigned int GetWordA() const { return m_uWordA; }
    const unsigned char* GetBody() const { return m_szBody; }
    unsigned GetBodyLength() const { return m_uBodyLength; }
    EConnectType GetConnectType() const { return m_eConnectType; }

private:
    unsigned int m_uMsgId;
    unsigned int m_uWord0;
    unsigned int m_uWordA;
    unsigned char m_szBody[BODY_CAPACITY];
    unsigned m_uBodyLength;
    EConnectType m_eConnectType;
    bool m_bHasCopy;
    bool m_bResend;
    CNetLogic* m_pNetLogic = nullptr;
};
