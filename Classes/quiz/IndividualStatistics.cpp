/*
 * Counts right and total answers per question class and turns them into a percentage. Stored
 * counts are set with InitStatisticalParam(), and each answered question then adds to the class
 * named by its record.
 */
#include "quiz/IndividualStatistics.h"

#include <cmath>

#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"
#include "tables/Question.h"

namespace
{
} // namespace

void CIndividualStatistics::ClearStatisticalData()
{
    for (int nClass = CLASS_FIRST; nClass <= CLASS_LAST; ++nClass)
        m_arrCount[nClass] = SCount();
}

void CIndividualStatistics::InitStatisticalParam(int nClass, int nRight, int nTotal)
{
    if (!IsClass(nClass))
        return;
    m_arrCount[nClass].nRight = nRight;
    m_arrCount[nClass].nTotal = nTotal;
}

bool CIndividualStatistics::UpdateStatisticalParam(int nQuestionId, bool bRight)
{
    const CQuestion* pQuestion = FindRecord<CQuestion>(TABLE_QUESTION, nQuestionId);
    // The class indexes the array directly, so a record with an unknown class has to be turned
    // away here.
    if (pQuestion == nullptr || !IsClass(pQuestion->GetClass()))
        return false;
    SCount& count = m_arrCount[pQuestion->GetClass()];
    if (bRight)
        ++count.nRight;
    ++count.nTotal;
    return true;
}

int CIndividualStatistics::GetStatisticalCorrectRateByType(int nClass) const
{
    if (!IsClass(nClass))
        return 0;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const int nBase = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                          ? pLogic->GetConfigMgr()->GetInt(EConfig_AnswerRateBase)
                          : 0;
    // Every class starts as if 100 answers had been given, with the configured base as the right
    // ones. With a base of 60, no answers give 60, and 20 right of 25 give (20 + 60) * 100 / 125 =
    // 64.
    const float fDivisor = static_cast<float>(m_arrCount[nClass].nTotal) + 100.0f;
    if (!(fDivisor > 0.0f))
        return 0;
    const float fRate = std::ceil(
        (static_cast<float>(m_arrCount[nClass].nRight) + static_cast<float>(nBase)) * 100.0f / fDivisor);
    return fRate >= 100.0f ? 100 : static_cast<int>(fRate);
}
