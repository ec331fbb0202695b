/*
 * Keeps reply functions and push marks in two parallel tables indexed by id minus the first id.
 * Registration and declaration fill the slots, and the two const lookups read them behind the same
 * range checks. A function and a push mark are independent: an id may have either, both or
 * neither.
 */
#include "Support/MsgHandleDataMgr.h"

CMsgHandleDataMgr::CMsgHandleDataMgr(unsigned short uFirstId, unsigned short uLastId)
    : m_uFirstId(uFirstId)
    , m_uLastId(uLastId)
    ,
    // The slot count is computed in 16-bit arithmetic, as the ids are.
    m_vecHandle(static_cast<unsigned short>(uLastId - uFirstId + 1), nullptr)
    , m_vecPush(m_vecHandle.size(), false)
{
}

HandleFun CMsgHandleDataMgr::GetSystemHandle(unsigned short uId) const
{
    if (uId < m_uFirstId || uId > m_uLastId)
        return nullptr;
    // With ids 100 to 109, id 103 maps to slot 3. The size test covers a range whose 16-bit count
    // wraps: 0 to 65535 gives 0 slots.
    const unsigned nSlot = static_cast<unsigned>(uId - m_uFirstId);
    return nSlot < m_vecHandle.size() ? m_vecHandle[nSlot] : nullptr;
}

bool CMsgHandleDataMgr::RegistSystemHandle(unsigned short uId, HandleFun pFun)
{
    if (pFun == nullptr || uId < m_uFirstId || uId > m_uLastId)
        return false;
    const unsigned nSlot = static_cast<unsigned>(uId - m_uFirstId);
    if (nSlot >= m_vecHandle.size() || m_vecHandle[nSlot] != nullptr)
        return false;
    m_vecHandle[nSlot] = pFun;
    return true;
}

bool CMsgHandleDataMgr::DeclarePushReply(unsigned short uId)
{
    if (uId < m_uFirstId || uId > m_uLastId)
        return false;
    const unsigned nSlot = static_cast<unsigned>(uId - m_uFirstId);
    if (nSlot >= m_vecPush.size())
        return false;
    m_vecPush[nSlot] = true;
    return true;
}

bool CMsgHandleDataMgr::IsPushReply(unsigned short uId) const
{
    if (uId < m_uFirstId || uId > m_uLastId)
        return false;
    const unsigned nSlot = static_cast<unsigned>(uId - m_uFirstId);
    return nSlot < m_vecPush.size() && m_vecPush[nSlot];
}
