/*
 * Walks the listed handlers once so that they fill the table, then turns a packet into one call of
 * a reply function. The lookup is virtual: with the base version every packet ends as unhandled,
 * so a derived class has to supply the real one.
 */
#include "Net/HandleBaseMgr.h"

#include <cstdio>

#include "Net/HandleBase.h"
#include "Support/DataPacket.h"
#include "engine/Console.h"

CHandleBaseMgr::~CHandleBaseMgr()
{
    // Only the pointers go; whoever created the handlers deletes them.
    m_vecHandle.clear();
}

void CHandleBaseMgr::RegistAllSysTemHandle()
{
    for (CHandleBase* pHandle : m_vecHandle)
    {
        // The table has to be set first, because the handler's RegistHandle calls return false
        // without it.
        pHandle->SetHandleTable(m_pTable);
        pHandle->RegistAllSysTemHandle();
    }
}

HandleFun CHandleBaseMgr::GetSystemHandle(unsigned short uId)
{
    (void)uId;
    return nullptr;
}

bool CHandleBaseMgr::ProcessMessage(DataPacket* pPacket)
{
    if (pPacket == nullptr)
        return false;
    const unsigned short uId = static_cast<unsigned short>(pPacket->m_nMsgId);
    HandleFun pFun = GetSystemHandle(uId);
    if (pFun == nullptr)
    {
        engine::consolePrintf(" unimplement handle message_id = <%d>\n", static_cast<int>(pPacket->m_nMsgId));
        return false;
    }
    // The result of the reply function is not used: a rejected body still counts as handled.
    pFun(uId, pPacket->m_nWord0, pPacket->m_nWordA, pPacket->m_nWordB, pPacket->m_Body.getData(),
         static_cast<unsigned short>(pPacket->m_Body.getLength()));
    return true;
}

void CHandleBaseMgr::OnProcessMessageDone(unsigned short uId, unsigned int uWord0)
{
    (void)uId;
    (void)uWord0;
}

bool CHandleBaseMgr::RegistHandleBase(CHandleBase* pHandle)
{
    if (pHandle == nullptr)
        return false;
    m_vecHandle.push_back(pHandle);
    return true;
}
