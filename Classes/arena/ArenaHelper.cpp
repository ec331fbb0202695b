/*
 * Keeps the client state of an arena match: the participants, the round's answers, who has passed,
 * and the rank rows. CreateArenaAnswerEffect opens a round: it clears the panel, collects the
 * others' answers into slots, sorts them by time and shows them, queueing new passes on the way.
 * CreatePassEffect and ShowPassedInfo then take that queue down one entry at a time. Separately,
 * EnterAreanCheck picks an arena from the points and tests whether the player may enter.
 */
#include "arena/ArenaHelper.h"

#include <algorithm>

#include "UI/arena/ArenaParticipantAnswerUI.h"
#include "UI/arena/FinalUI.h"
#include "UI/framework/PromptHelper.h"
#include "UI/framework/UIManager.h"
#include "UI/shop/ThewNoEnoughUI.h"
#include "arena/AnswerParam.h"
#include "arena/ArenaSend.h"
#include "battle/BattleHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/DynamicData.h"
#include "tables/ArenaData.h"
#include "tables/ConfigMgr.h"
#include "tables/FubenBase.h"

namespace
{
// Null while there is no screen manager or the panel isn't found, so each caller checks before
// using it.
CArenaParticipantAnswerUI* AnswerPanel()
{
    return Screens() != nullptr
               ? Screens()->FindUI<CArenaParticipantAnswerUI>(EUIType_ArenaParticipantAnswerUI)
               : nullptr;
}

// Falls back to 0 without a player or battle helper, which callers can't tell from a real round 0.
int CurRoundIndex()
{
    CPlayer* pPlayer = ThePlayer();
    return pPlayer != nullptr && pPlayer->GetBattleHelper() != nullptr
               ? pPlayer->GetBattleHelper()->GetRoundIndex()
               : 0;
}

void Prompt(EPrompt eId)
{
    if (Logic() != nullptr && Logic()->GetPromptHelper() != nullptr)
        Logic()->GetPromptHelper()->PromptInfo(eId);
}

} // namespace

CArenaHelper::CArenaHelper()
{
    Reset();
}

void CArenaHelper::Reset()
{
    // The participants are allocated once and reused by later resets, so pointers handed out
    // earlier stay valid, though the data behind them is wiped.
    if (m_vecArenaPlayer.empty())
    {
        for (int i = 0; i < PARTICIPANT_COUNT; ++i)
            m_vecArenaPlayer.push_back(std::make_unique<CArenaPlayer>());
    }
    for (auto& pPlayer : m_vecArenaPlayer)
        pPlayer->Reset();
    m_vecAnswerInfo.assign(ANSWER_SLOT_COUNT, ArenaAnswerInfo());
    ResetRoundData();
    // Written directly rather than through SetIsAnswered, so the constructor doesn't look for a
    // panel.
    m_bAnswered = false;
    m_nArenaId = 0;
    m_nArenaPoint = 0;
    m_vecRankData.clear();
    m_nOldArenaId = m_nNewArenaId = m_nTopArenaId = m_nTopRank = m_nOldRank = m_nNewRank = 0;
    m_nPointChange = m_nRacePlace = m_nCouponChange = m_nReward = 0;
    m_vecPromoteRankData.clear();
    m_bExtraRow = 0;
    m_nRankRise = 0;
}

void CArenaHelper::ResetRoundData()
{
    m_setPassedMark.clear();
    // -1 differs from the fallback round 0, so the next CreateArenaAnswerEffect sees a change of
    // round even there.
    m_nPassedRound = -1;
    m_setNewPassedMark.clear();
    m_vecRankData.clear();
    m_vecPromoteRankData.clear();
}

void CArenaHelper::ResetDayData()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr)
        return;
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_ARENA_ENTRIES, 0);
    pPlayer->GetDynamicData()->SetSlot(CDynamicData::SLOT_FINAL_ENTRIES, 0);
    // The stored counts are zeroed first, so an open tournament screen redraws its entry number
    // from the new values.
    if (CFinalUI* pFinal = CUIManager::FindScreen<CFinalUI>(EUIType_FinalUI))
        pFinal->ShowEnterNum();
}

// Allocates nothing: it wipes the participant already at that position and returns it, still owned
// by the vector. Null when the position is out of range.
CArenaPlayer* CArenaHelper::CreateArenaPlayer(int nPos)
{
    CArenaPlayer* pPlayer = GetArenaPlayerByPos(nPos);
    if (pPlayer != nullptr)
        pPlayer->Reset();
    return pPlayer;
}

// Goes by place in the vector, which SortArenaPlayer rearranges, so the same nPos can give another
// participant after a sort.
CArenaPlayer* CArenaHelper::GetArenaPlayerByPos(int nPos) const
{
    if (nPos < 0 || nPos >= static_cast<int>(m_vecArenaPlayer.size()))
        return nullptr;
    return m_vecArenaPlayer[nPos].get();
}

// Searches by m_nIndex, which stays with the participant through sorting. Use this rather than the
// position to find a certain one.
CArenaPlayer* CArenaHelper::GetArenaPlayer(int nIndex) const
{
    if (nIndex < 0 || nIndex >= PARTICIPANT_COUNT)
        return nullptr;
    for (const auto& pPlayer : m_vecArenaPlayer)
    {
        if (pPlayer->m_nIndex == nIndex)
            return pPlayer.get();
    }
    return nullptr;
}

void CArenaHelper::UpdateArenaAnswer(int nRound, int nAnswerNum, int nTime, int nRightNum)
{
    if (CArenaPlayer* pSelf = GetArenaPlayer(CArenaPlayer::PLAYER_INDEX))
        pSelf->PushArenaAnswer(nRound, nAnswerNum, nTime, nRightNum);
}

void CArenaHelper::CreateArenaAnswerEffect()
{
    CPlayer* pPlayer = ThePlayer();
    CArenaParticipantAnswerUI* pPanel = AnswerPanel();
    if (pPlayer == nullptr || pPlayer->GetBattleHelper() == nullptr || pPanel == nullptr)
        return;
    pPanel->ResetUIData();
    // A count of 0 lets the next SetIsAnswered(true) play the hide effect.
    pPanel->SetSlideCount(0);
    ResetPassedEffect();
    m_vecAnswerInfo.assign(ANSWER_SLOT_COUNT, ArenaAnswerInfo());
    SetIsAnswered(false);

    const int nRound = CurRoundIndex();
    // Marks last for the whole round, so running this again in the same round doesn't announce the
    // same pass twice.
    if (nRound != m_nPassedRound)
    {
        m_nPassedRound = nRound;
        m_setPassedMark.clear();
    }
    int nSlot = 0;
    for (const auto& pOther : m_vecArenaPlayer)
    {
        if (pOther->m_nIndex == CArenaPlayer::PLAYER_INDEX)
            continue;
        // One who has already passed is marked but takes no answer slot.
        if (pOther->GetIsPassedByRound(nRound))
        {
            AddPassedMarkId(pOther->m_nIndex);
            continue;
        }
        float fTime = 0.0f;
        bool bRight = false;
        pOther->GetAnswerInfoByRound(nRound, fTime, bRight);
        // A time of 0 means there is no answer to show. nSlot moves on only for real ones, so the
        // slots fill without gaps, and SetAnswerInfo ignores any beyond the last.
        if (fTime > 0.0f)
            SetAnswerInfo(nSlot++, pOther->GetCaptainCardId(), fTime, bRight);
        if (pOther->GetIsPassedByRound(nRound))
            AddPassedMarkId(pOther->m_nIndex);
    }
    SortArenaAnswer();
    int nPos = 0;
    for (const ArenaAnswerInfo& info : m_vecAnswerInfo)
    {
        // Unused slots are skipped without raising nPos, so the fastest answer lands at panel
        // position 0.
        if (info.m_fTime > 0.0f)
            pPanel->ShowAnswerInfoEffect(nPos++, info.m_nCardId, info.m_bRight, info.m_fTime);
    }
}

void CArenaHelper::SetIsAnswered(bool bAnswered)
{
    m_bAnswered = bAnswered;
    CArenaParticipantAnswerUI* pPanel = AnswerPanel();
    // Only a change to answered can hide the infos, and not once the slide count has reached 1.
    if (bAnswered && pPanel != nullptr && pPanel->GetSlideCount() < 1)
        pPanel->PlayAnswerInfoHideEffect();
}

void CArenaHelper::HideArenaAnswerInfo()
{
    if (CArenaParticipantAnswerUI* pPanel = AnswerPanel())
        pPanel->PlayAnswerInfoHideEffect();
}

void CArenaHelper::CreatePassEffect()
{
    // ShowPassedInfo would remove the running effect on an empty queue, so that case leaves early
    // here.
    if (m_setNewPassedMark.empty())
        return;
    ShowPassedInfo();
    if (CArenaParticipantAnswerUI* pPanel = AnswerPanel())
        pPanel->ShowPassedBackGroundEffect();
}

// Shows one queued pass per call. With marks 2 and 5 waiting, two calls show one each and the
// third finds the queue empty and removes the effect.
void CArenaHelper::ShowPassedInfo()
{
    CArenaParticipantAnswerUI* pPanel = AnswerPanel();
    if (pPanel == nullptr)
        return;
    if (m_setNewPassedMark.empty())
    {
        ResetPassedEffect();
        return;
    }
    const int nIndex = *m_setNewPassedMark.begin();
    // Removed before the lookup, so an index without a participant is dropped instead of blocking
    // the queue.
    m_setNewPassedMark.erase(m_setNewPassedMark.begin());
    if (const CArenaPlayer* pPassed = GetArenaPlayer(nIndex))
        pPanel->ShowPassedEffect(pPassed->m_strName, pPassed->GetCaptainCardId());
}

void CArenaHelper::ResetPassedEffect()
{
    m_setNewPassedMark.clear();
    if (CArenaParticipantAnswerUI* pPanel = AnswerPanel())
        pPanel->RemovePassedEffect();
}

void CArenaHelper::AddPassedMarkId(int nIndex)
{
    // insert reports true only for an index not yet marked this round, so each pass is queued
    // once.
    if (m_setPassedMark.insert(nIndex).second)
        m_setNewPassedMark.insert(nIndex);
}

void CArenaHelper::SetAnswerInfo(int nSlot, int nCardId, float fTime, bool bRight)
{
    if (nSlot < 0 || nSlot >= ANSWER_SLOT_COUNT || fTime <= 0.0f)
        return;
    m_vecAnswerInfo[nSlot].m_nCardId = nCardId;
    m_vecAnswerInfo[nSlot].m_fTime = fTime;
    m_vecAnswerInfo[nSlot].m_bRight = bRight;
}

void CArenaHelper::SortArenaAnswer()
{
    std::stable_sort(m_vecAnswerInfo.begin(), m_vecAnswerInfo.end(),
                     [](const ArenaAnswerInfo& a, const ArenaAnswerInfo& b)
                     { return a.m_fTime < b.m_fTime; });
}

// Fewer answers rank first and time only breaks a tie: 3 answers in time 40 beat 4 answers in time
// 10.
bool CArenaHelper::SortArena(const CArenaPlayer* pA, const CArenaPlayer* pB, int nRound)
{
    const AnswerParam* pRecordA = pA != nullptr ? pA->GetAnswerParamByRoundNum(nRound) : nullptr;
    const AnswerParam* pRecordB = pB != nullptr ? pB->GetAnswerParamByRoundNum(nRound) : nullptr;
    // A record of the round ranks before none; two without one are equal.
    if (pRecordA == nullptr || pRecordB == nullptr)
        return pRecordA != nullptr && pRecordB == nullptr;
    if (pRecordA->m_nAnswerNum != pRecordB->m_nAnswerNum)
        return pRecordA->m_nAnswerNum < pRecordB->m_nAnswerNum;
    return pRecordA->m_nTime < pRecordB->m_nTime;
}

void CArenaHelper::SortArenaPlayer()
{
    const int nRound = CurRoundIndex();
    // Only the owning pointers move, so participant addresses stay valid; equal ones keep their
    // order.
    std::stable_sort(m_vecArenaPlayer.begin(), m_vecArenaPlayer.end(),
                     [nRound](const std::unique_ptr<CArenaPlayer>& a, const std::unique_ptr<CArenaPlayer>& b)
                     { return SortArena(a.get(), b.get(), nRound); });
}

int CArenaHelper::GetEnterArenaId() const
{
    const int nCount = Tables() != nullptr ? Tables()->GetDataCount(TABLE_ARENA) : 0;
    for (int nId = 0; nId < nCount; ++nId)
    {
        const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nId);
        // Both limits are inclusive and an upper limit of 0 or less means no ceiling. With limits
        // 100 and 199, 199 points still match. If ranges overlap, the lowest id wins.
        if (pArena != nullptr && pArena->GetLowerLimit() <= m_nArenaPoint &&
            (pArena->GetUpperLimit() <= 0 || m_nArenaPoint <= pArena->GetUpperLimit()))
            return nId;
    }
    return 0;
}

bool CArenaHelper::EnterAreanCheck()
{
    CPlayer* pPlayer = ThePlayer();
    if (pPlayer == nullptr || pPlayer->GetDynamicData() == nullptr || pPlayer->GetFubenMgr() == nullptr)
        return false;
    const int nId = GetEnterArenaId();
    // 0 stands for no match, so a match on row 0 is refused as well.
    if (nId <= 0)
        return false;
    // Stored before the remaining checks, so a refused entry still leaves the new arena id behind.
    m_nArenaId = nId;
    const CArenaData* pArena = FindRecord<CArenaData>(TABLE_ARENA, nId);
    if (pArena == nullptr)
        return true;
    const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pArena->GetStageId());
    if (pStage == nullptr)
        return false;
    const CDynamicData* pData = pPlayer->GetDynamicData();
    // The checks run in the order entries, thew, level, and the first to fail is the only one
    // reported.
    if (pData->GetSlot(CDynamicData::SLOT_ARENA_ENTRIES) >= ConfigInt(EConfig_ArenaEntriesDay))
    {
        Prompt(EPrompt_ArenaEntriesUsed);
        return false;
    }
    if (pStage->GetThew() > 0 && pData->GetCurThew() < pStage->GetThew())
    {
        if (Screens() != nullptr)
        {
            Screens()->SetDialogPromptType(EDialogPromptType_BuyThew);
            Screens()->ShowPanelDirect(EUIType_ThewNoEnoughUI);
        }
        return false;
    }
    if (pStage->GetNeedLevel() > pData->GetCurLevel())
    {
        Prompt(EPrompt_EntryCheck);
        return false;
    }
    return true;
}

// Returns the result of the send call, not a rank.
bool CArenaHelper::GetArenaRank() const
{
    return CArenaSend::SendGetArenaRankData(0, 0);
}

// Appends without looking for duplicates, so filling the list again needs a clear first, as
// ResetRoundData does.
void CArenaHelper::AddArenaRankData(uint64_t nPlayerId, int nArenaPoint, const std::string& strName,
                                    int nRank)
{
    ArenaRankBaseData row;
    row.m_nPlayerId = nPlayerId;
    row.m_nArenaPoint = nArenaPoint;
    row.m_strName = strName;
    row.m_nRank = nRank;
    m_vecRankData.push_back(row);
}

// Despite its name it adds a row on each call and replaces none. Rank and points come in the
// opposite order to AddArenaRankData, and both are int, so the compiler won't catch a swap.
void CArenaHelper::SetPromoteRankData(uint64_t nPlayerId, int nRank, const std::string& strName,
                                      int nArenaPoint)
{
    ArenaPromoteRankBaseData row;
    row.m_nPlayerId = nPlayerId;
    row.m_nRank = nRank;
    row.m_strName = strName;
    row.m_nArenaPoint = nArenaPoint;
    m_vecPromoteRankData.push_back(row);
}
