#include "Net/HandleBase.h"

bool CHandleBase::RegistHandle(unsigned short uId, HandleFun pFun)
{
    return m_pTable != nullptr && m_pTable->RegistSystemHandle(uId, pFun);
}

bool CHandleBase::DeclarePushReply(unsigned short uId)
{
    return m_pTable != nullptr && m_pTable->DeclarePushReply(uId);
}
