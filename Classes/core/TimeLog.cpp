/*
 * Keeps one start and one end per request type in a fixed array of slots that the constructor
 * fills. StartTime and EndTime stamp a slot with the game clock's tick and a label of the caller's
 * place, and EndTime then passes the slot to the base class's log line. The log switch stops only
 * the writing; slots are stamped either way.
 */
#include "core/TimeLog.h"

#include "core/TimeLogData.h"
#include "core/TimeMgr.h"
#include "game/GameLogicMgr.h"

CTimeLog::CTimeLog()
{
    for (int nType = ETimeLogType_Min; nType <= ETimeLogType_Max; ++nType)
        RegistTimeLog(static_cast<ETimeLogType>(nType));
}

CTimeLog::~CTimeLog() = default;

bool CTimeLog::RegistTimeLog(ETimeLogType eType)
{
    if (!IsValidType(eType))
        return false;
    // Frees the old slot, so a pointer got earlier from GetTimeLogData dangles after this.
    m_arrData[eType].reset(new CTimeLogData());
    m_arrData[eType]->m_nType = eType;
    return true;
}

CTimeLogData* CTimeLog::GetTimeLogData(ETimeLogType eType) const
{
    return IsValidType(eType) ? m_arrData[eType].get() : nullptr;
}

bool CTimeLog::StartTime(ETimeLogType eType, const std::string& strFile, const std::string& strFunction,
                         int nLine)
{
    CTimeLogData* pData = GetTimeLogData(eType);
    if (pData == nullptr)
        return false;
    pData->m_uStartTime = Now();
    pData->m_strStartLabel = MakeLabel(strFile, strFunction, nLine);
    return true;
}

bool CTimeLog::EndTime(ETimeLogType eType, const std::string& strFile, const std::string& strFunction,
                       int nLine)
{
    CTimeLogData* pData = GetTimeLogData(eType);
    if (pData == nullptr)
        return false;
    // The end is stored before logging because the line prints it. Start 1000 and end 1250 give
    // 250 elapsed.
    pData->m_uEndTime = Now();
    pData->m_strEndLabel = MakeLabel(strFile, strFunction, nLine);
    LogTimeLog(eType);
    return true;
}

void CTimeLog::LogTimeLog(ETimeLogType eType)
{
    CTimeLogData* pData = GetTimeLogData(eType);
    if (m_bLogSwitch && pData != nullptr)
        LogTimeLogData(pData);
}

std::string CTimeLog::MakeLabel(const std::string& strFile, const std::string& strFunction, int nLine)
{
    return strFunction + " " + strFile + " " + std::to_string(nLine) + " ";
}

unsigned int CTimeLog::Now()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Without a clock the tick is 0, and the slot is still stamped.
    if (pLogic == nullptr || pLogic->GetTimeMgr() == nullptr)
        return 0;
    return pLogic->GetTimeMgr()->GetCurTime();
}
