/*
 * Keeps cards in a list searched by pointer; nulls are not added, and a card added twice stays
 * twice.
 */
#include "PerAnswerCardEffectMgr.h"

#include <algorithm>

void CPerAnswerCardEffectMgr::AddHaveDizzinessCard(CCardData* pCard)
{
    if (pCard != nullptr)
        m_vDizzinessCards.push_back(pCard);
}

bool CPerAnswerCardEffectMgr::IsDizzinessCard(const CCardData* pCard) const
{
    return std::find(m_vDizzinessCards.begin(), m_vDizzinessCards.end(), pCard) != m_vDizzinessCards.end();
}
