/*
 * Keeps one race participant's cards and answer records, and replays those records as single
 * answers with a right or wrong outcome. PushArenaAnswer fills a map of pooled records whose
 * figures run on from round to round, and GetAnswerTimeByRound subtracts neighbouring records to
 * isolate one round. GetAnswerInfoByRound counts what it has shown in m_nShowRightNum and
 * m_nShowWrongNum, and GetIsPassedByRound compares the same two counters with the record. Reset
 * hands the records back before it clears the map, because the map holds the pointers to them.
 */
#include "arena/ArenaPlayer.h"

#include "Support/Utility.h"
#include "arena/AnswerParam.h"
#include "core/ObjectPoolMgr.h"

namespace
{
bool IsRound(int nRound)
{
    return nRound >= 0 && nRound < CArenaPlayer::ROUND_COUNT;
}
} // namespace

CArenaPlayer::CArenaPlayer()
{
    Reset();
}

void CArenaPlayer::Reset()
{
    // The pool owns the records: without it (the end of the run) they are only forgotten.
    if (CObjectPoolMgr* pPools = CObjectPoolMgr::m_pInstance)
    {
        for (auto& entry : m_mapAnswerParam)
            pPools->FreeAnswerParam(entry.second);
    }
    m_mapAnswerParam.clear();
    m_nIndex = -1;
    m_strName.clear();
    m_nLevel = 0;
    for (ArenaCardParam& card : m_arrCard)
        card = ArenaCardParam();
    m_bCardKnown = false;
    m_nLastRank = -1;
    m_nShowRightNum = 0;
    m_nShowWrongNum = 0;
}

void CArenaPlayer::SetArenaCard(int nSlot, int nCardId, int nLevel, int nStar)
{
    if (nSlot < 0 || nSlot >= CARD_COUNT)
        return;
    m_arrCard[nSlot].m_nCardId = nCardId;
    m_arrCard[nSlot].m_nLevel = nLevel;
    m_arrCard[nSlot].m_nStar = nStar;
}

const ArenaCardParam* CArenaPlayer::GetArenaCard(int nSlot) const
{
    return nSlot >= 0 && nSlot < CARD_COUNT ? &m_arrCard[nSlot] : nullptr;
}

bool CArenaPlayer::PushArenaAnswer(int nRound, int nAnswerNum, int nTime, int nRightNum)
{
    if (!IsRound(nRound))
        return false;
    // Operator [] inserts a null entry for a new round; the failure path below erases it again, so
    // that GetAnswerRoundCount counts stored records alone.
    AnswerParam*& pParam = m_mapAnswerParam[nRound];
    if (pParam == nullptr)
    {
        pParam = CObjectPoolMgr::m_pInstance != nullptr ? CObjectPoolMgr::m_pInstance->MallocAnswerParam()
                                                        : nullptr;
        if (pParam == nullptr)
        {
            m_mapAnswerParam.erase(nRound);
            return false;
        }
    }
    pParam->m_nAnswerNum = nAnswerNum;
    pParam->m_nTime = nTime;
    pParam->m_nRightNum = nRightNum;
    return true;
}

const AnswerParam* CArenaPlayer::GetAnswerParamByRoundNum(int nRound) const
{
    if (!IsRound(nRound))
        return nullptr;
    auto it = m_mapAnswerParam.find(nRound);
    return it != m_mapAnswerParam.end() ? it->second : nullptr;
}

void CArenaPlayer::GetAnswerTimeByRound(int nRound, float& fTime, int& nAnswerNum) const
{
    const AnswerParam* pParam = GetAnswerParamByRoundNum(nRound);
    if (pParam == nullptr)
        return;
    if (nRound == 0)
    {
        fTime = pParam->m_nTime / 100.0f;
        nAnswerNum = pParam->m_nAnswerNum;
        return;
    }
    const AnswerParam* pPrev = GetAnswerParamByRoundNum(nRound - 1);
    if (pPrev == nullptr)
        return;
    // Records hold running totals in hundredths of a second: times 1500 and 2300 with 4 and 7
    // answers give 8.0 seconds and 3 answers for the later round.
    fTime = ClampToInt(static_cast<long long>(pParam->m_nTime) - pPrev->m_nTime) / 100.0f;
    nAnswerNum = ClampToInt(static_cast<long long>(pParam->m_nAnswerNum) - pPrev->m_nAnswerNum);
}

void CArenaPlayer::GetAnswerInfoByRound(int nRound, float& fTime, bool& bRight)
{
    const AnswerParam* pParam = GetAnswerParamByRoundNum(nRound);
    if (pParam == nullptr)
        return;
    const long long nRemaining =
        static_cast<long long>(pParam->m_nAnswerNum) - m_nShowRightNum - m_nShowWrongNum;
    if (nRemaining <= 0)
        return;
    int nRoundAnswers = 0;
    GetAnswerTimeByRound(nRound, fTime, nRoundAnswers);
    if (fTime <= 0.0f || nRoundAnswers < 1)
        return;
    // The chance follows what is left: with 7 answers of which 5 are right, and 2 right and 1
    // wrong shown, 3 of the remaining 4 are right, so a draw below 75 counts as right. When all
    // that remain are right the limit is 100, which no draw up to 99 reaches.
    const long long nRightLeft = static_cast<long long>(pParam->m_nRightNum) - m_nShowRightNum;
    // No draw once every recorded right answer has been replayed.
    if (nRightLeft > 0 && Random(0, 99) < (100 * nRightLeft) / nRemaining)
    {
        bRight = true;
        ++m_nShowRightNum;
    }
    else
    {
        bRight = false;
        ++m_nShowWrongNum;
    }
}

bool CArenaPlayer::GetIsPassedByRound(int nRound) const
{
    const AnswerParam* pParam = GetAnswerParamByRoundNum(nRound);
    if (pParam == nullptr)
        return true;
    return static_cast<long long>(pParam->m_nAnswerNum) - m_nShowRightNum - m_nShowWrongNum <= 0;
}
