#include "tutorial/NewbieData.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{

// The record of the round; null when none.
template <class T>
const T* FindRoundRecord(const std::vector<T>& vRecords, int nRound)
{
    for (const T& record : vRecords)
        if (record.m_nRound == nRound)
            return &record;
    return nullptr;
}

// The record of the round, made at the end when missing.
template <class T>
T& RoundRecord(std::vector<T>& vRecords, int nRound)
{
    for (T& record : vRecords)
        if (record.m_nRound == nRound)
            return record;
    vRecords.emplace_back();
    vRecords.back().m_nRound = nRound;
    return vRecords.back();
}

} // namespace

void CNewbieData::Clear()
{
    m_nExchangeCount = 0;
    m_vQuestions.clear();
    m_vBeadColors.clear();
}

void CNewbieData::PushQuestion(int nClass, int nRound, int nQuestionId, int nRightIndex)
{
    if (static_cast<unsigned>(nRightIndex) > 3u)
    {
        CGameLogicMgr* pLogic = Logic();
        if (Log* pLog = pLogic != nullptr ? pLogic->GetLog() : nullptr)
            pLog->WriteErrorLog("CNewbieData::PushQuestion right index %d of question %d is not 0 to 3",
                                nRightIndex, nQuestionId);
    }
    SNewbieQuesOption option;
    option.m_nQuestionId = nQuestionId;
    option.m_nRightIndex = nRightIndex;
    option.m_nClass = nClass;
    RoundRecord(m_vQuestions, nRound).m_vOptions.push_back(option);
}

void CNewbieData::PushBeadColor(int nRound, int nColor)
{
    RoundRecord(m_vBeadColors, nRound).m_vColors.push_back(nColor);
}

const SNewbieQuestion* CNewbieData::FindRound(int nRound) const
{
    return FindRoundRecord(m_vQuestions, nRound);
}

const SNewbieQuesOption* CNewbieData::FindOption(int nRound, int nIndex) const
{
    const SNewbieQuestion* pRound = FindRound(nRound);
    if (pRound == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pRound->m_vOptions.size()))
        return nullptr;
    return &pRound->m_vOptions[static_cast<size_t>(nIndex)];
}

std::vector<int> CNewbieData::RoundField(int nRound, int SNewbieQuesOption::*pField) const
{
    std::vector<int> vValues;
    if (m_nFightCount != FIRST_FIGHT && m_nFightCount != SECOND_FIGHT)
        return vValues;
    const SNewbieQuestion* pRound = FindRound(nRound);
    if (pRound == nullptr || pRound->m_vOptions.size() < static_cast<size_t>(ROUND_QUESTIONS))
        return vValues;
    for (int i = 0; i < ROUND_QUESTIONS; ++i)
        vValues.push_back(pRound->m_vOptions[static_cast<size_t>(i)].*pField);
    return vValues;
}

std::vector<int> CNewbieData::GetRoundQuestionID(int nRound) const
{
    return RoundField(nRound, &SNewbieQuesOption::m_nQuestionId);
}

std::vector<int> CNewbieData::GetRoundQuestionClass(int nRound) const
{
    return RoundField(nRound, &SNewbieQuesOption::m_nClass);
}

int CNewbieData::GetRoundIndexQuestID(int nRound, int nIndex) const
{
    const SNewbieQuesOption* pOption = FindOption(nRound, nIndex);
    return pOption != nullptr ? pOption->m_nQuestionId : 0;
}

int CNewbieData::GetRoundIndexQuestClass(int nRound, int nIndex) const
{
    const SNewbieQuesOption* pOption = FindOption(nRound, nIndex);
    return pOption != nullptr ? pOption->m_nClass : 0;
}

int CNewbieData::GetRightIndex(int /*nClass*/, int nQuestionId) const
{
    for (const SNewbieQuestion& round : m_vQuestions)
        for (const SNewbieQuesOption& option : round.m_vOptions)
            if (option.m_nQuestionId == nQuestionId)
                return option.m_nRightIndex;
    return -1;
}

const SRoundBeadColor* CNewbieData::GetBeadColor(int nRound) const
{
    return FindRoundRecord(m_vBeadColors, nRound);
}

int CNewbieData::GetRandomQuestion(int /*nClass*/, int nRound) const
{
    const SNewbieQuestion* pRound = FindRound(nRound);
    if (pRound == nullptr || pRound->m_vOptions.empty())
        return 0;
    const int nPick = Random(0, static_cast<int>(pRound->m_vOptions.size()) - 1);
    return pRound->m_vOptions[static_cast<size_t>(nPick)].m_nQuestionId;
}

int CNewbieData::CurPlotFight()
{
    CGameLogicMgr* pLogic = Logic();
    if (pLogic == nullptr || pLogic->GetClientStateMgr() == nullptr || pLogic->GetNewbieData() == nullptr)
        return 0;
    if (pLogic->GetClientStateMgr()->GetCurState() != EClientState_PlotFight)
        return 0;
    return pLogic->GetNewbieData()->GetFightCount();
}
