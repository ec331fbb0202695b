/*
 * Writes the log lines for reply bodies that a handler refuses and closes the timing of those it
 * applies. Each refusing method returns false, so a handler can log and leave in a single return
 * statement. Refuse writes to the debug log, while the RefuseReply and RefuseBody variants end in
 * the one error-log write.
 */
#include "core/ReplyLog.h"

#include "Net/HandleBase.h"
#include "Support/Log.h"
#include "core/TimeLog.h"

bool SReplyLog::Refuse(const char* szFunction, const std::string& strWhy) const
{
    CHandleBase::DebugLog(std::string(szName) + "::" + szFunction + ": body refused, " + strWhy);
    return false;
}

bool SReplyLog::RefuseShort(const char* szFunction, const _SDynamicNetPackage& pack) const
{
    return Refuse(szFunction, CHandleBase::ShortBodyText(pack));
}

bool SReplyLog::RefuseReply(unsigned short uId, const std::string& strWhy) const
{
    // Without a current log the line is lost, but the refusal still returns false.
    if (Log* pLog = Log::Current())
        pLog->WriteErrorLog("%s reply %u refused: %s", szName, static_cast<unsigned>(uId), strWhy.c_str());
    return false;
}

bool SReplyLog::RefuseReply(unsigned short uId, const char* szWhy, long long nValue) const
{
    return RefuseReply(uId, std::string(szWhy) + " (" + std::to_string(nValue) + ")");
}

bool SReplyLog::RefuseBody(unsigned short uId, const char* szWhy, unsigned short uLength) const
{
    return RefuseReply(uId, std::string(szWhy) + " (body of " + std::to_string(uLength) + " bytes)");
}

void SReplyLog::EndTime(ETimeLogType eSlot, const char* szFunction, int nLine) const
{
    if (CTimeLog::m_pInstance != nullptr)
        CTimeLog::m_pInstance->EndTime(eSlot, szSource, szFunction, nLine);
}
