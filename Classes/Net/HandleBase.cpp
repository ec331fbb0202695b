#include "Net/HandleBase.h"

#include "Support/Log.h"

std::atomic<CHandleBase::ReplyTimer> CHandleBase::s_pReplyTimer(nullptr);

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
    if (Log* pLog = Log::Current())
        pLog->WriteDebugLog(strText);
}

bool CHandleBase::SReplyLog::Refuse(const char* szFunction, const std::string& strWhy) const
{
    DebugLog(std::string(szName) + "::" + szFunction + ": body refused, " + strWhy);
    return false;
}

bool CHandleBase::SReplyLog::RefuseShort(const char* szFunction, const _SDynamicNetPackage& pack) const
{
    return Refuse(szFunction, ShortBodyText(pack));
}

bool CHandleBase::SReplyLog::RefuseReply(unsigned short uId, const std::string& strWhy) const
{
    if (Log* pLog = Log::Current())
        pLog->WriteErrorLog("%s reply %u refused: %s", szName, static_cast<unsigned>(uId), strWhy.c_str());
    return false;
}

bool CHandleBase::SReplyLog::RefuseReply(unsigned short uId, const char* szWhy, long long nValue) const
{
    return RefuseReply(uId, std::string(szWhy) + " (" + std::to_string(nValue) + ")");
}

bool CHandleBase::SReplyLog::RefuseBody(unsigned short uId, const char* szWhy, unsigned short uLength) const
{
    return RefuseReply(uId, std::string(szWhy) + " (body of " + std::to_string(uLength) + " bytes)");
}

void CHandleBase::SReplyLog::EndTime(int nSlot, const char* szFunction, int nLine) const
{
    if (ReplyTimer pTimer = s_pReplyTimer.load())
        pTimer(nSlot, szSource, szFunction, nLine);
}
