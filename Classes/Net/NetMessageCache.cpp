/*
 * Keeps one request so that it can be sent again behind a fresh link message. CopyDataPacket
 * stores it, SetResendFlag then arms it, and SendMessageCache rebuilds a packet from the stored
 * fields. The flag must be set after the copy, because it stays clear while nothing is held.
 */
#include "Net/NetMessageCache.h"

#include <cstring>

#include "Support/DataPacket.h"
#include "Support/Log.h"

namespace
{
// Kept requests with these ids go to the world server.
const unsigned int FIRST_WORLD_REQUEST = 5001;
const unsigned int LAST_WORLD_REQUEST = 8000;
}

CNetMessageCache::CNetMessageCache()
    : m_uMsgId(0)
    , m_uWord0(0)
    , m_uWordA(0)
    , m_szBody()
    , m_uBodyLength(0)
    , m_eConnectType(EConnectType_None)
    , m_bHasCopy(false)
    , m_bResend(false)
{
}

// The bytes in m_szBody stay; a length of 0 is what makes them stale. The network logic pointer is
// kept too, as it does not belong to the copy.
void CNetMessageCache::Clear()
{
    m_uMsgId = 0;
    m_uWord0 = 0;
    m_uWordA = 0;
    m_uBodyLength = 0;
    m_eConnectType = EConnectType_None;
    m_bHasCopy = false;
    m_bResend = false;
}

bool CNetMessageCache::CopyDataPacket(DataPacket* pPacket, EConnectType eType)
{
    if (pPacket == nullptr)
    {
        Clear();
        return false;
    }
    const unsigned nBody = pPacket->m_Body.getLength();
    if (nBody > BODY_CAPACITY)
    {
        // A part of the body is no copy of the request: keep nothing rather than resend
        // something else.
        if (Log* pLog = Log::Current())
            pLog->WriteDebugLog("CNetMessageCache: request %u not kept, a body of %u bytes exceeds %u",
                                pPacket->m_nMsgId, nBody, BODY_CAPACITY);
        Clear();
        return false;
    }
    m_uMsgId = pPacket->m_nMsgId;
    m_uWord0 = pPacket->m_nWord0;
    m_uWordA = pPacket->m_nWordA;
    // memcpy needs valid pointers even for zero bytes, so an empty body skips it.
    if (nBody > 0)
        std::memcpy(m_szBody, pPacket->m_Body.getData(), nBody);
    m_uBodyLength = nBody;
    m_eConnectType = eType;
    // m_bResend is left alone: a flag set for an older copy stays set until SetResendFlag changes
    // it.
    m_bHasCopy = true;
    return true;
}

bool CNetMessageCache::SendMessageCache()
{
    if (!m_bHasCopy || !m_bResend)
        return false;
    CNetLogic* pLogic = m_pNetLogic;
    if (pLogic == nullptr)
        return false;
    if (m_uMsgId >= FIRST_WORLD_REQUEST && m_uMsgId <= LAST_WORLD_REQUEST)
        pLogic->SendWorldLoginLinkCheck(EConnectType_New);
    else
        pLogic->SendLoginLinkCheck(EConnectType_New);
    DataPacket packet;
    packet.m_nMsgId = m_uMsgId;
    packet.m_nWord0 = m_uWord0;
    packet.m_nWordA = m_uWordA;
    packet.m_Body.write(m_szBody, m_uBodyLength);
    return pLogic->SendPacket(&packet, m_eConnectType);
}
