/*
 * Runs the perfect-answer phase of an exchange: prepare effects, the show effects after them, the
 * attacks and the hand-over to the answer screen. AddAll clears the hand-over flags, stages the
 * heroes and arms the wait; AddMonsterAll stages the enemies without clearing the flags. The end
 * of a prepare effect comes back through OnPrepareEffectEnd, and CheckContinue decides from the
 * flags, the slot map and the fight flow whether to hand over. The functions for added buffs use
 * neither the map nor the flags.
 */
#include "battle/PerAnswerCardEffectMgr.h"

#include <algorithm>

#include "Support/Utility.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerUI.h"
#include "battle/BattleHelper.h"
#include "battle/BattleMgr.h"
#include "battle/CardBufEffMgr.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ETable.h"
#include "tables/PerAnswerEffect.h"
#include "tables/PerAnswerEffectEx.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"

namespace
{
// The only added function that does anything: a buff with a chance.
const int ADD_FUNC_BUFF = 3;
// Compared with nCamp; ProcPerAnswerAddBuff does nothing for another value.
const int ADD_FUNC_CAMP_HEROES = 2;

CBattleMgr* BattleMgr()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    return pLogic != nullptr ? pLogic->GetBattleMgr() : nullptr;
}

// The fight's own card of a slot, when it holds a card.
CCardData* FightCard(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CCardData* pCard = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nPos) : nullptr;
    // A card object without a positive item id counts as an empty slot.
    return pCard != nullptr && pCard->GetCardItemID() > 0 ? pCard : nullptr;
}

// The PerfectEffect record of the card's perfect-answer skill.
const CPerAnswerEffectEx* PerfectEffectOf(const CCardData* pCard)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pTables == nullptr || pCard == nullptr)
        return nullptr;
    // Goes from the card record to its skill record and on to the effect record; a gap on the way
    // gives null, and AddPerAnswerEffect then plays nothing.
    const CCardParam* pParam = pTables->GetData<CCardParam>(TABLE_CARD, pCard->GetCardItemID());
    const CSkillParam* pSkill =
        pParam != nullptr ? pTables->GetData<CSkillParam>(TABLE_SKILL, pParam->GetPerfectAnswer1()) : nullptr;
    return pSkill != nullptr
               ? pTables->GetData<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, pSkill->GetPerfectEffect())
               : nullptr;
}

bool HasStandUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr && pUI->FindUI<CStandUI>(EUIType_StandUI) != nullptr;
}
} // namespace

void CPerAnswerCardEffectMgr::AddHaveDizzinessCard(CCardData* pCard)
{
    // The pointers are kept without a reference and read again in IsDizzinessCard, so the cards
    // must outlive their stay in the list.
    if (pCard != nullptr)
        m_vDizzinessCards.push_back(pCard);
}

bool CPerAnswerCardEffectMgr::IsDizzinessCard(const CCardData* pCard) const
{
    if (pCard == nullptr)
        return false;
    const int nCardId = pCard->GetCardItemID();
    // Cards are matched by item id and not by pointer, so another card object with the same id
    // also counts as stunned.
    return std::any_of(m_vDizzinessCards.begin(), m_vDizzinessCards.end(),
                       [nCardId](const CCardData* pStunned) { return pStunned->GetCardItemID() == nCardId; });
}

bool CPerAnswerCardEffectMgr::AddCard(int nPos, float fDelay)
{
    AddPerAnswerEffect(nPos, fDelay);
    // The attack is started even when the card has no prepare effect to show.
    if (CBattleMgr* pBattle = BattleMgr())
        pBattle->StartPerfectAnswerBattle(nPos, fDelay);
    return true;
}

bool CPerAnswerCardEffectMgr::AddAll(int nQuestionClass, float fDelay)
{
    // The player's side is staged first for an answer.
    ResetContinue();
    CBattleMgr* pBattle = BattleMgr();
    int k = 0;
    for (int nPos = CBattleHelper::MIN_SLOT; nPos <= CBattleHelper::MAX_HERO_SLOT && pBattle != nullptr;
         ++nPos)
    {
        const CCardData* pCard = FightCard(nPos);
        if (!pBattle->IsPlayerLive(nPos) || pCard == nullptr || IsDizzinessCard(pCard) ||
            !CBattleMgr::PropContain(nQuestionClass, pCard->GetCardMainProperty()))
            continue;
        // k counts the cards taken and not the slots, so skipped slots leave no pause: with a
        // delay of 0.5, three cards start at 0.5, 0.9 and 1.3 seconds.
        AddCard(nPos, CARD_DELAY_STEP * static_cast<float>(k) + fDelay);
        ++k;
    }
    ArmContinue();
    return k > 0;
}

bool CPerAnswerCardEffectMgr::AddMonsterAll(int nQuestionClass, float fDelay)
{
    (void)nQuestionClass;
    CBattleMgr* pBattle = BattleMgr();
    int k = 0;
    for (int nPos = CBattleHelper::MAX_HERO_SLOT + 1; nPos <= CBattleHelper::MAX_SLOT && pBattle != nullptr;
         ++nPos)
    {
        if (!pBattle->IsMobLive(nPos) || FightCard(nPos) == nullptr)
            continue;
        AddCard(nPos, CARD_DELAY_STEP * static_cast<float>(k) + fDelay);
        ++k;
    }
    // ResetContinue is not called on this side, so an answer the heroes' side has already handed
    // back is not handed back again.
    ArmContinue();
    return k > 0;
}

void CPerAnswerCardEffectMgr::ArmContinue()
{
    // Whatever was taken may have ended already or never started: the check decides.
    m_bWaitContinue = true;
    CheckContinue();
}

bool CPerAnswerCardEffectMgr::AddPerAnswerEffect(int nPos, float fDelay)
{
    // The map has one entry per slot; overwriting it without this stop would lose the ids of
    // effects still running.
    StopPerAnswerEffect(nPos);
    const CCardData* pCard = FightCard(nPos);
    if (!HasStandUI() || pCard == nullptr)
        return false;
    const CPerAnswerEffectEx* pRecord = PerfectEffectOf(pCard);
    if (pRecord == nullptr || pRecord->GetEffectPrepare() <= 0)
        return false;
    CEffectCombinFollowEvent* pEffect = CCardBufEffMgr::CreateCardEffect(nPos, pRecord->GetEffectPrepare(),
                                                                         pRecord->GetPreparePoint(), fDelay);
    if (pEffect == nullptr)
        return false;
    // Registered before the effect is played, so that its end cannot be missed.
    pEffect->RegisterCallBack(this, &CPerAnswerCardEffectMgr::OnPrepareEffectEnd);
    SPerAnswerEffectInfo info;
    info.nPos = nPos;
    info.nPrepareEffectId = CCardBufEffMgr::PlayCardEffect(pEffect);
    info.nPerfectEffectId = pRecord->GetId();
    // Stored even when the effect did not start: id 0 counts as ended in AllPrepareEffectEnd, so
    // the slot does not hold up the hand-over.
    m_mapInfo[nPos] = info;
    return info.nPrepareEffectId != 0;
}

void CPerAnswerCardEffectMgr::StopPerAnswerEffect(int nPos)
{
    auto it = m_mapInfo.find(nPos);
    if (it == m_mapInfo.end())
        return;
    // Copied because the erase destroys the entry, which goes first so that a callback during the
    // stops no longer finds it.
    const SPerAnswerEffectInfo info = it->second;
    m_mapInfo.erase(it);
    CCardBufEffMgr::StopCardEffect(info.nPrepareEffectId, this);
    CCardBufEffMgr::StopCardEffect(info.nShowEffectId, this);
}

void CPerAnswerCardEffectMgr::StopAll()
{
    // Cleared before the stops, so a CheckContinue reached from them returns without handing over.
    m_bWaitContinue = false;
    std::map<int, SPerAnswerEffectInfo> mapOld;
    mapOld.swap(m_mapInfo);
    for (const auto& entry : mapOld)
    {
        CCardBufEffMgr::StopCardEffect(entry.second.nPrepareEffectId, this);
        CCardBufEffMgr::StopCardEffect(entry.second.nShowEffectId, this);
    }
    m_vDizzinessCards.clear();
}

bool CPerAnswerCardEffectMgr::AllPrepareEffectEnd() const
{
    return std::none_of(m_mapInfo.begin(), m_mapInfo.end(),
                        [](const std::pair<const int, SPerAnswerEffectInfo>& entry)
                        { return entry.second.nPrepareEffectId > 0; });
}

void CPerAnswerCardEffectMgr::OnPrepareEffectEnd(int nEventId)
{
    auto it = std::find_if(m_mapInfo.begin(), m_mapInfo.end(),
                           [nEventId](const std::pair<const int, SPerAnswerEffectInfo>& entry)
                           { return entry.second.nPrepareEffectId == nEventId; });
    if (it != m_mapInfo.end())
    {
        SPerAnswerEffectInfo& info = it->second;
        // Marks this slot as ended before CheckContinue tests them all. The show effect below gets
        // no callback, so the hand-over does not wait for it.
        info.nPrepareEffectId = 0;
        CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
        const CPerAnswerEffectEx* pRecord =
            pTables != nullptr
                ? pTables->GetData<CPerAnswerEffectEx>(TABLE_PER_ANSWER_EFFECT_EX, info.nPerfectEffectId)
                : nullptr;
        if (pRecord != nullptr && pRecord->GetEffect() > 0)
        {
            info.nShowEffectId = CCardBufEffMgr::PlayCardEffect(CCardBufEffMgr::CreateCardEffect(
                info.nPos, pRecord->GetEffect(), pRecord->GetEffectPoint(), 0.0f));
            CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
            if (pLogic != nullptr && pLogic->GetSoundHelper() != nullptr)
                pLogic->GetSoundHelper()->PlaySoundEffect(PERFECT_SOUND);
        }
    }
    // Also runs when no slot matched the event, as the check does not depend on which effect
    // ended.
    CheckContinue();
}

void CPerAnswerCardEffectMgr::CheckContinue()
{
    if (!m_bWaitContinue || m_bContinued || !AllPrepareEffectEnd())
        return;
    CBattleMgr* pBattle = BattleMgr();
    // The wait flag stays set here, so a later call can still hand over once the attacks have
    // ended.
    if (pBattle != nullptr && !pBattle->AllPerfectAnswerEffectEnd())
        return;
    // Both flags change before the answer screen is called, so a nested call returns at the top.
    // The answer counts as handed back even when that screen is not open.
    m_bWaitContinue = false;
    m_bContinued = true;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (CAnswerUI* pAnswer = pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr)
        pAnswer->RWEndContinue();
}

void CPerAnswerCardEffectMgr::ResetContinue()
{
    m_bWaitContinue = false;
    m_bContinued = false;
}

const CPerAnswerEffect* CPerAnswerCardEffectMgr::GetPerAnswerEffect(int nPos)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    // Reads the line-up queue and not the fight's own cards that FightCard uses.
    const CCardData* pCard =
        pPlayer != nullptr ? pPlayer->GetBattleQueue()->GetBattleCardData(nPos) : nullptr;
    const CCardParam* pParam = pCard != nullptr && pTables != nullptr
                                   ? pTables->GetData<CCardParam>(TABLE_CARD, pCard->GetCardItemID())
                                   : nullptr;
    // pParam can only be set when pTables is, so this one test covers both.
    return pParam != nullptr
               ? pTables->GetData<CPerAnswerEffect>(TABLE_PER_ANSWER_EFFECT, pParam->GetPerfectSkillEffect())
               : nullptr;
}

void CPerAnswerCardEffectMgr::ProcPerAnswerAddFunc(const CPerAnswerEffect* pEffect)
{
    const SPerAnswerAddFunc* pFunc = pEffect != nullptr ? pEffect->GetPerAnswerAddFunc() : nullptr;
    if (pFunc != nullptr && pFunc->nFuncType == ADD_FUNC_BUFF)
        ProcPerAnswerAddBuff(pFunc);
}

void CPerAnswerCardEffectMgr::GetPerAnswerAddBuffTargetList(const SPerAnswerAddFunc* pFunc,
                                                            std::vector<int>& vSlots) const
{
    CBattleMgr* pBattle = BattleMgr();
    if (pFunc == nullptr || pBattle == nullptr)
        return;
    for (int nPos = CBattleHelper::MIN_SLOT; nPos <= CBattleHelper::MAX_HERO_SLOT; ++nPos)
    {
        const CCardData* pCard = FightCard(nPos);
        if (!pBattle->IsPlayerLive(nPos) || pCard == nullptr)
            continue;
        const int nElement = pCard->GetCardMainProperty();
        // A hero qualifies when its main property is listed in vTargets.
        if (std::find(pFunc->vTargets.begin(), pFunc->vTargets.end(), nElement) != pFunc->vTargets.end())
            vSlots.push_back(nPos);
    }
    // Keeps the lowest slots: three matches with nNum 2 leave the first two. A negative nNum sets
    // no limit and 0 leaves none. The caller should pass an empty list, since earlier entries
    // count too.
    if (pFunc->nNum >= 0 && vSlots.size() > static_cast<std::size_t>(pFunc->nNum))
        vSlots.resize(static_cast<std::size_t>(pFunc->nNum));
}

void CPerAnswerCardEffectMgr::ProcPerAnswerAddBuff(const SPerAnswerAddFunc* pFunc)
{
    // vData must hold exactly two values, the buff id and then the chance, which are read by index
    // below.
    if (pFunc == nullptr || pFunc->nCamp != ADD_FUNC_CAMP_HEROES || pFunc->vData.size() != 2)
        return;
    const int nBuffId = static_cast<int>(pFunc->vData[0]);
    const float fChance = pFunc->vData[1];
    std::vector<int> vSlots;
    GetPerAnswerAddBuffTargetList(pFunc, vSlots);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    for (int nPos : vSlots)
    {
        // Drawn separately for each hero, so one answer may reach only some of them: with a chance
        // of 0.3, a draw of 0.25 adds the buff and 0.7 skips it.
        if (Random(0.0f, 1.0f) > fChance)
            continue;
        if (CCardData* pCard = FightCard(nPos))
            pCard->AddCardBuffer(nBuffId);
        if (pLogic != nullptr && pLogic->GetCardBufEffMgr() != nullptr)
            pLogic->GetCardBufEffMgr()->AddBufEff(nPos, nBuffId, 0.0f);
    }
}

const SPerAnswerEffectInfo* CPerAnswerCardEffectMgr::FindInfo(int nPos) const
{
    auto it = m_mapInfo.find(nPos);
    // The pointer leads into the map and must not be used after the slot's entry is stopped.
    return it != m_mapInfo.end() ? &it->second : nullptr;
}
