/*
 * Holds the quiz state of a fight as plain lists and counters: the question ids, the difficulty
 * and the answer talents with their uses. Cards that bring the same talent are merged into one
 * entry whose use count and card list grow in PushCardTalent and shrink in DecCardTalentNums. A
 * used-up entry stays listed, so the "valid" lookups filter on the uses left.
 */
#include "UI/quiz/AnswerInfo.h"

#include "game/Roots.h"
#include "tables/AnswerTalent.h"

int CAnswerInfo::GetQuestion(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetQuestionCount())
        return 0;
    return m_vQuestionIds[static_cast<size_t>(nIndex)];
}

void CAnswerInfo::DecDynamicDiff()
{
    --m_nDynamicDiff;
    if (m_nDynamicDiff <= 0)
        m_nDynamicDiff = 1;
}

void CAnswerInfo::PushCardTalent(int nTalentId, int nCardId)
{
    if (nTalentId == 0)
        return;
    if (SCardAnswerTalent* pTalent = GetCardTalent(nTalentId))
    {
        ++pTalent->m_nUses;
        pTalent->m_vCardIds.push_back(nCardId);
        return;
    }
    SCardAnswerTalent talent;
    const CAnswerTalent* pRecord = FindRecord<CAnswerTalent>(TABLE_ANSWER_TALENT, nTalentId);
    talent.m_nPhase = pRecord != nullptr ? pRecord->GetType() : 0;
    talent.m_nTalentId = nTalentId;
    talent.m_nUses = 1;
    talent.m_vCardIds.push_back(nCardId);
    m_vCardTalents.push_back(talent);
}

// The pointer leads into the vector, so adding a new talent or clearing the list can make it
// invalid; use it at once and do not keep it.
SCardAnswerTalent* CAnswerInfo::GetCardTalent(int nTalentId)
{
    for (SCardAnswerTalent& talent : m_vCardTalents)
        if (talent.m_nTalentId == nTalentId)
            return &talent;
    return nullptr;
}

int CAnswerInfo::GetCardTalentNums(int nTalentId)
{
    const SCardAnswerTalent* pTalent = GetCardTalent(nTalentId);
    // Keeps "not listed" (-1) apart from "listed but used up" (0).
    return pTalent != nullptr ? pTalent->m_nUses : -1;
}

void CAnswerInfo::DecCardTalentNums(int nTalentId)
{
    SCardAnswerTalent* pTalent = GetCardTalent(nTalentId);
    if (pTalent == nullptr)
        return;
    if (!pTalent->m_vCardIds.empty())
        pTalent->m_vCardIds.erase(pTalent->m_vCardIds.begin());
    if (pTalent->m_nUses > 0)
        --pTalent->m_nUses;
}

int CAnswerInfo::GetValidTalentNums(int nPhase) const
{
    int nCount = 0;
    for (const SCardAnswerTalent& talent : m_vCardTalents)
        if (talent.m_nPhase == nPhase && talent.m_nUses > 0)
            ++nCount;
    return nCount;
}

SCardAnswerTalent* CAnswerInfo::GetValidCardTalent(int nPhase, int nIndex)
{
    int nSeen = 0;
    for (SCardAnswerTalent& talent : m_vCardTalents)
    {
        // Skipped entries do not advance the index. With uses 0, 2, 1 in one phase, index 0 is the
        // second entry and index 1 the third.
        if (talent.m_nPhase != nPhase || talent.m_nUses <= 0)
            continue;
        if (nSeen == nIndex)
            return &talent;
        ++nSeen;
    }
    return nullptr;
}

SCardAnswerTalent* CAnswerInfo::GetCardTalentByIndex(unsigned uIndex)
{
    return uIndex < m_vCardTalents.size() ? &m_vCardTalents[uIndex] : nullptr;
}
