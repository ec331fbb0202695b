/*
 * Forwards registrations to the table handed over beforehand, answering false while there is none,
 * and words the reasons for which a reply body is refused.
 */
#include "Net/HandleBase.h"

#include "Support/Log.h"

bool CHandleBase::RegistHandle(unsigned short uId, HandleFun pFun)
{
    return m_pTable != nullptr && m_pTable->RegistSystemHandle(uId, pFun);
}

bool CHandleBase::DeclarePushReply(unsigned short uId)
{
    return m_pTable != nullptr && m_pTable->DeclarePushReply(uId);
}

std::string CHandleBase::ShortBodyText(const _SDynamicNetPackage& pack)
{
    return "the " + std::to_string(pack.GetLength()) + "-byte body ends early";
}

std::string CHandleBase::LongCountText(const _SDynamicNetPackage& pack)
{
    return "a count exceeds the " + std::to_string(pack.GetLength()) + "-byte body";
}

void CHandleBase::DebugLog(const std::string& strText)
{
    // Looked up anew for each line, so lines written between two logs are simply dropped.
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(strText);
}
