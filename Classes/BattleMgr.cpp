/*
 * Stages the attacks of a fight exchange and cleans up after them. Skill uses are collected as
 * CBattleData; StartBattle wraps them in attack events with one group each, and the groups play
 * front to back, with FightEventEndCallBack sending the next event. OneAttackEventEnd drops each
 * finished attack and, after the last one, closes the exchange and returns the screen to choosing.
 * Perfect-answer attacks run beside this on lists of their own but draw on the same CBattleData.
 * The manager owns the uses and the events not yet handed over; a handed-over event belongs to the
 * event manager.
 */
#include "BattleMgr.h"

#include <algorithm>

#include "engine/MessageBox.h"

#include "AnswerUI.h"
#include "AttackEvent.h"
#include "BattleData.h"
#include "BattleHelper.h"
#include "CardAngerEffMgr.h"
#include "CardBufEffMgr.h"
#include "CardData.h"
#include "CardTalentEffMgr.h"
#include "ClientStateMgr.h"
#include "ConfigMgr.h"
#include "DialogueUI.h"
#include "DynamicData.h"
#include "ETable.h"
#include "EventGroup.h"
#include "EventMgr.h"
#include "FubenBase.h"
#include "GameLogicMgr.h"
#include "MsgCenterMgr.h"
#include "NewbieInterface.h"
#include "PerAnswerCardEffectMgr.h"
#include "PerfectAnwserAttackEvent.h"
#include "Player.h"
#include "SceneMgr.h"
#include "SoundHelper.h"
#include "StandUI.h"
#include "TableDataMgr.h"
#include "UIManager.h"
#include "Utility.h"

CBattleMgr::~CBattleMgr()
{
    // ClearExchange releases only the ordinary events in m_vUnsent, so perfect-answer events that
    // were not handed over are released here. Events already sent are left alone, because the
    // event manager holds them.
    for (CFightEventBase* pEvent : m_vPerfectUnsent)
        pEvent->release();
    ClearExchange();
    ClearBattleData();
    ClearDelBufferInfo();
}

void CBattleMgr::OnPlotFightEnd()
{
    CNewbieInterface::GetInstance()->AllPlotEnd();
}

// The use stays owned by m_vBattleData. Callers fill it in through the returned pointer, which
// dies with removeBattleData, RemoveBattleData or ClearBattleData.
CBattleData* CBattleMgr::CreateBattleData(int nSkillId)
{
    CBattleData* pData = new CBattleData(nSkillId);
    m_vBattleData.push_back(pData);
    return pData;
}

CBattleData* CBattleMgr::GetBattleDataByPosSkillID(int nPos, int nSkillId) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nCasterPos == nPos && pData->m_nSkillId == nSkillId)
            return pData;
    }
    return nullptr;
}

CBattleData* CBattleMgr::GetBattleDataByPos(int nPos) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nCasterPos == nPos)
            return pData;
    }
    return nullptr;
}

// Looks at the skill alone: if slots 2 and 8 both use skill 50, the use created first is returned.
// GetBattleDataByPosSkillID tells them apart.
CBattleData* CBattleMgr::GetBattleData(int nSkillId) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nSkillId == nSkillId)
            return pData;
    }
    return nullptr;
}

void CBattleMgr::removeBattleData(int nPos, int nSkillId)
{
    // Deleting within the predicate works because remove_if tests each element exactly once. The
    // stale pointers left behind the new end are then cut off by erase without being followed.
    auto it = std::remove_if(m_vBattleData.begin(), m_vBattleData.end(), [&](CBattleData* pData) {
        if (pData->m_nCasterPos != nPos || pData->m_nSkillId != nSkillId)
            return false;
        delete pData;
        return true;
    });
    m_vBattleData.erase(it, m_vBattleData.end());
}

void CBattleMgr::ClearBattleData()
{
    for (CBattleData* pData : m_vBattleData)
        delete pData;
    m_vBattleData.clear();
}

SDelBufferInfo* CBattleMgr::CreateDelBufferInfo(int nPos)
{
    SDelBufferInfo* pInfo = new SDelBufferInfo();
    pInfo->uPos = static_cast<unsigned int>(nPos);
    m_vDelBuffer.push_back(pInfo);
    return pInfo;
}

void CBattleMgr::EraseDelBufferInfo(int nPos, int nBuffId)
{
    // The search goes on after a match, since CreateDelBufferInfo may have added several entries
    // for one slot. An entry whose id list becomes empty stays until the whole list is cleared.
    for (SDelBufferInfo* pInfo : m_vDelBuffer)
    {
        if (pInfo->uPos != static_cast<unsigned int>(nPos))
            continue;
        std::vector<int>& vIds = pInfo->vBuffIds;
        vIds.erase(std::remove(vIds.begin(), vIds.end(), nBuffId), vIds.end());
    }
}

// Takes the listed buff icons off the cards and then frees the list. ClearDelBufferInfo only frees
// it and leaves the icons alone; without an icon manager the two do the same.
void CBattleMgr::ClearDelBufferList()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (CCardBufEffMgr* pIcons = pLogic != nullptr ? pLogic->GetCardBufEffMgr() : nullptr)
        for (const SDelBufferInfo* pInfo : m_vDelBuffer)
            for (int nBuffId : pInfo->vBuffIds)
                pIcons->DelBufEff(static_cast<int>(pInfo->uPos), nBuffId);
    ClearDelBufferInfo();
}

void CBattleMgr::ClearDelBufferInfo()
{
    for (SDelBufferInfo* pInfo : m_vDelBuffer)
        delete pInfo;
    m_vDelBuffer.clear();
}

void CBattleMgr::EnterScene()
{
    m_bAngerSkillRunning = false;
}

// A slot is alive when its key is present; the checks below count keys and ignore the stored
// value. Adding a slot twice changes nothing.
void CBattleMgr::AddPlayerLiveState(int nSlot)
{
    m_mapLiveHeroes.emplace(nSlot, true);
}

void CBattleMgr::AddMobLiveState(int nSlot)
{
    m_mapLiveEnemies.emplace(nSlot, true);
}

void CBattleMgr::DeletePlayerLiveState(int nSlot)
{
    m_mapLiveHeroes.erase(nSlot);
}

void CBattleMgr::DeleteMobLiveState(int nSlot)
{
    m_mapLiveEnemies.erase(nSlot);
}

bool CBattleMgr::IsPlayerLive(int nSlot) const
{
    return m_mapLiveHeroes.count(nSlot) != 0;
}

bool CBattleMgr::IsMobLive(int nSlot) const
{
    return m_mapLiveEnemies.count(nSlot) != 0;
}

// Slot 6 is still looked up among the heroes and slot 7 already among the enemies. A number in
// neither map is simply not live.
bool CBattleMgr::IsCardLive(int nSlot) const
{
    return nSlot > 6 ? IsMobLive(nSlot) : IsPlayerLive(nSlot);
}

// --- exchanges

namespace
{
CStandUI* FindStandUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CStandUI>(EUIType_StandUI) : nullptr;
}

CAnswerUI* FindAnswerUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CAnswerUI>(EUIType_AnswerUI) : nullptr;
}
}  // namespace

// 0 stands for a missing event or missing data. It is no battle slot, so the range checks of the
// callers count it as neither hero nor enemy.
int CBattleMgr::CasterOf(const CFightEventBase* pEvent)
{
    const CBattleData* pData = pEvent != nullptr ? pEvent->GetBattleData() : nullptr;
    return pData != nullptr ? pData->m_nCasterPos : 0;
}

// Turns the collected uses into a running exchange. The order matters: delays and groups are made
// from the events of ConvertFightEvent, and the groups are built before StartFight. Without the
// stand screen nothing is staged and the uses stay in m_vBattleData.
void CBattleMgr::StartBattle()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetPerAnswerCardEffectMgr() != nullptr)
        pLogic->GetPerAnswerCardEffectMgr()->ClearDizzinessCard();
    if (FindStandUI() == nullptr)
        return;
    m_bAngerSkillRunning = false;
    // Cleared before ConvertFightEvent, which sets it again as soon as a caster position is 6 or
    // lower.
    m_bHeroAttack = false;
    ClearDieEffectCache();
    ConvertFightEvent();
    SetHeroAttackDelay();
    BuildFightGroup();
    StartFight();
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackgroundDark();
}

// An open question keeps the screen as it is, so an exchange that ends while the player is
// answering does not disturb it.
void CBattleMgr::BackToChoosing()
{
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr || pAnswer->IsQuestionOpen())
        return;
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackGroundState(1, true);
    if (CStandUI* pStand = FindStandUI())
        pStand->SetMobStandInfo(1);
}

void CBattleMgr::ConvertFightEvent()
{
    // This drops the pointers without releasing the events. Ownership of unsent events rests with
    // m_vUnsent, which is why each new event joins both containers.
    m_listAttackEvent.clear();
    for (CBattleData* pData : m_vBattleData)
    {
        CAttackEvent* pEvent = new CAttackEvent(pData);
        m_listAttackEvent.push_back(pEvent);
        m_vUnsent.push_back(pEvent);
        if (pData->m_nCasterPos <= 6)
            m_bHeroAttack = true;
    }
}

// Staggers the heroes when three or more attack, with the first in the list waiting longest. With
// a step of 0.2 and three heroes the delays are 0.4, 0.2 and 0; one or two heroes get no delay
// set.
void CBattleMgr::SetHeroAttackDelay()
{
    std::vector<CAttackEvent*> vHeroes;
    for (CFightEventBase* pEvent : m_listAttackEvent)
    {
        const int nPos = CasterOf(pEvent);
        // ConvertFightEvent has just refilled the list with CAttackEvent objects, which is what
        // the static_cast relies on.
        if (nPos >= 1 && nPos <= 6)
            vHeroes.push_back(static_cast<CAttackEvent*>(pEvent));
    }
    const int n = static_cast<int>(vHeroes.size());
    if (n <= 2)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const float fStep = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                            ? pLogic->GetConfigMgr()->GetFloat(EConfig_HeroAttackDelayStep)
                            : 0.0f;
    for (int k = 1; k <= n; ++k)
        vHeroes[static_cast<std::size_t>(k - 1)]->SetAttackDelay(fStep * static_cast<float>(n - k));
}

// Each event gets a group of its own, so three attacks give three groups. AppendActiveEvent can
// lengthen the front group later.
void CBattleMgr::BuildFightGroup()
{
    ClearGroups();
    for (CFightEventBase* pEvent : m_listAttackEvent)
        m_listGroup.push_back(new CEventGroup(pEvent));
}

void CBattleMgr::ClearGroups()
{
    for (CEventGroup* pGroup : m_listGroup)
        pGroup->release();
    m_listGroup.clear();
}

// Two or more groups mean there is more to play even if the front one is finished, because
// FindPlayEvent has yet to drop it. A single group decides by its own state, and no groups count
// as finished.
bool CBattleMgr::IsFightEnd() const
{
    if (m_listGroup.size() >= 2)
        return false;
    return m_listGroup.empty() || m_listGroup.front()->IsGroupEnd();
}

// Drops at most one finished group per call and then takes the next event from the new front. The
// null of an empty list is passed on to SendFightEvent, which ignores it.
CFightEventBase* CBattleMgr::FindPlayEvent()
{
    if (m_listGroup.empty())
        return nullptr;
    if (m_listGroup.front()->IsGroupEnd())
    {
        m_listGroup.front()->release();
        m_listGroup.pop_front();
    }
    return m_listGroup.empty() ? nullptr : m_listGroup.front()->PopEvent();
}

// Sends the next event, or closes the exchange once the groups are finished and m_listAttackEvent
// is empty. If the groups are finished but an attack is still listed, nothing is sent and the
// closing is left to OneAttackEventEnd.
void CBattleMgr::FightEventEndCallBack(int nId)
{
    (void)nId;
    if (!IsFightEnd() || !m_listAttackEvent.empty())
    {
        SendFightEvent(FindPlayEvent());
        return;
    }
    m_bCanUseActiveSkill = false;
    CurFightFinish(false);
    BackToChoosing();
}

// Decides whether this event may start the next one by itself. The last hero attack before
// enemy-only attacks may not: OneAttackEventEnd restores the stand screen at that point, or calls
// FightEventEndCallBack itself when there is none. With casters 2, 4, 8 and 9 the events of 2, 8
// and 9 chain on, while that of 4 does not.
bool CBattleMgr::NeedRegisterNextCallBack(CFightEventBase* pEvent) const
{
    if (dynamic_cast<CAttackEvent*>(pEvent) == nullptr)
        return false;
    auto it = std::find(m_listAttackEvent.begin(), m_listAttackEvent.end(), pEvent);
    if (it == m_listAttackEvent.end())
        return false;
    bool bHeroAfter = false;
    bool bEnemyAfter = false;
    for (auto next = std::next(it); next != m_listAttackEvent.end(); ++next)
    {
        const int nPos = CasterOf(*next);
        if (nPos >= 1 && nPos <= 6)
            bHeroAfter = true;
        else if (nPos > 6)
            bEnemyAfter = true;
    }
    if (!bHeroAfter && bEnemyAfter)
    {
        const int nOwn = CasterOf(pEvent);
        return !(nOwn >= 1 && nOwn <= 6);
    }
    return true;
}

void CBattleMgr::SendFightEvent(CFightEventBase* pEvent)
{
    if (pEvent == nullptr)
        return;
    // Both callbacks are registered before the event manager gets the event, so that no end can be
    // missed once it runs.
    if (NeedRegisterNextCallBack(pEvent))
        pEvent->RegisterNextEvent(this, &CBattleMgr::FightEventEndCallBack);
    pEvent->RegisterCallBack(this, &CBattleMgr::OneAttackEventEnd);
    // Ownership passes on here. An event still in m_vUnsent after the hand-over would be released
    // a second time by ClearExchange.
    m_vUnsent.erase(std::remove(m_vUnsent.begin(), m_vUnsent.end(), pEvent), m_vUnsent.end());
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetEventMgr() == nullptr || pLogic->GetEventMgr()->RegisterEvent(pEvent) == 0)
    {
        // Refused events are destroyed by the manager; without one this one goes here.
        if (pLogic == nullptr || pLogic->GetEventMgr() == nullptr)
            pEvent->release();
        m_listAttackEvent.remove(pEvent);
    }
}

// Removes the use and the event of a finished attack. After the last attack it finishes the
// exchange; after the last hero attack, with enemies still to come, it restores the stand screen.
void CBattleMgr::OneAttackEventEnd(int nId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEventMgr = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    CBaseEvent* pFound = pEventMgr != nullptr ? pEventMgr->FindEvent(nId) : nullptr;
    // The second lookup covers an event that has already left the manager's active events when its
    // end is reported.
    if (pFound == nullptr && pEventMgr != nullptr)
        pFound = pEventMgr->FindEventInRemove(nId);
    CAttackEvent* pEvent = dynamic_cast<CAttackEvent*>(pFound);
    if (pEvent == nullptr)
        return;
    m_bAngerSkillRunning = false;
    const int nPos = pEvent->GetBattlePos();
    const int nSkill = pEvent->GetSkillID();
    bool bAngerSkill = false;
    // A position noted by PushActiveSkillUse marks this attack as an active skill. Erasing the
    // entry lets the slot push its next one, and bAngerSkill makes CurFightFinish skip
    // HeroPropRandChosed and the round limit.
    if (m_mapActiveSkillUse.count(nPos) != 0)
    {
        m_bAngerSkillRunning = true;
        bAngerSkill = true;
        m_mapActiveSkillUse.erase(nPos);
    }
    removeBattleData(nPos, nSkill);
    m_listAttackEvent.remove(pEvent);
    if (m_listAttackEvent.empty())
    {
        if (IsFightEnd())
        {
            m_bCanUseActiveSkill = false;
            // Has to run before ClearExchange: it takes the buff icons off by way of m_vDelBuffer,
            // which ClearExchange empties.
            CurFightFinish(bAngerSkill);
        }
        ClearExchange();
        EndTalentEffects();
        BackToChoosing();
        return;
    }
    // The flag is cleared as soon as no hero attack is left, so the ends of later enemy attacks
    // skip this block.
    if (m_bHeroAttack)
    {
        bool bHeroLeft = false;
        for (CFightEventBase* pLeft : m_listAttackEvent)
        {
            const int nLeft = CasterOf(pLeft);
            bHeroLeft = bHeroLeft || (nLeft >= 1 && nLeft <= 6);
        }
        if (!bHeroLeft)
        {
            m_bHeroAttack = false;
            // The last hero attack was sent without a next-event callback, so when there is no
            // stand screen the enemy attacks have to be started from here.
            if (CStandUI* pStand = FindStandUI())
                pStand->RestoreAfterPlayerAttack(true);
            else
                FightEventEndCallBack(0);
            EndTalentEffects();
        }
    }
}

// Frees what the exchange still owns. Unsent events are taken out of m_listAttackEvent before
// their release so that no dead pointer remains there; events already handed to the event manager
// stay listed.
void CBattleMgr::ClearExchange()
{
    ClearBattleData();
    ClearDelBufferInfo();
    ClearGroups();
    for (CFightEventBase* pEvent : m_vUnsent)
    {
        m_listAttackEvent.remove(pEvent);
        pEvent->release();
    }
    m_vUnsent.clear();
}

// The exchange is counted even without an answer screen, but then only the background and the buff
// icons are put back. A cached enemy death takes the first branch, which leaves the answer panels
// alone.
void CBattleMgr::CurFightFinish(bool bAngerSkill)
{
    ++m_nFinishedExchanges;
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackgroundNormal();
    CAnswerUI* pAnswer = FindAnswerUI();
    if (pAnswer == nullptr)
    {
        ClearDelBufferList();
        return;
    }
    CStandUI* pStand = FindStandUI();
    if (HasDieEffectCache())
    {
        // The round's last enemy died in this exchange: its death is staged now.
        if (m_mapLiveEnemies.empty() && pStand != nullptr)
            pStand->RestoreAfterPlayerAttackEx();
        PlayDieEffectCache(bAngerSkill);
    }
    else
    {
        // With no hero alive the answer screen is not moved on, though its panels are still
        // restored below.
        if (!m_mapLiveHeroes.empty())
        {
            if (pAnswer->IsQuestionOpen())
                pAnswer->AnswerStateUseAsEnd();
            else
                pAnswer->HeroMoveCallBack();
        }
        pAnswer->RestoreMainPanel();
        pAnswer->RestoreOtherPanel();
        if (!bAngerSkill)
            pAnswer->HeroPropRandChosed();
        if (!pAnswer->IsQuestionOpen() && pStand != nullptr)
            pStand->RestoreHeroCardAfterFight(true);
        // The round limit is tested only after ordinary attacks; an exchange that ends with an
        // active skill does not stop the fight here.
        if (!bAngerSkill && CPlayer::m_pInstance != nullptr && CPlayer::m_pInstance->IsRoundNumsMax())
            ForceExitFight();
    }
    ClearDelBufferList();
}

void CBattleMgr::PushActiveSkillUse(int nPos, int nSkillId)
{
    // Only one active skill may wait per slot. A second one is reported and dropped, so the first
    // skill id stays until OneAttackEventEnd or ForceExitFight frees the slot.
    if (m_mapActiveSkillUse.count(nPos) != 0)
    {
        engine::MessageBox("\xd1\xb9\xc8\xeb\xc1\xcb\xd6\xd8\xb8\xb4\xb5\xc4\xd6\xf7\xb6\xaf\xbc\xbc\xc4\xdc\xce\xbb\xd6\xc3",
                           "\xb4\xed\xce\xf3");
        return;
    }
    m_mapActiveSkillUse[nPos] = nSkillId;
}

// Adds the uses of one slot to an exchange that may be running already. They join the front group
// and so come before the groups behind it; when no group is left, a new one is made.
void CBattleMgr::AppendActiveEvent(int nPos)
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nCasterPos != nPos)
            continue;
        if (nPos <= 6)
            m_bHeroAttack = true;
        // Taken before the push, as back() would otherwise be the new event itself. The previous
        // attack is told to go on only after the new event is in its group.
        CAttackEvent* pPrevious =
            m_listAttackEvent.empty() ? nullptr : dynamic_cast<CAttackEvent*>(m_listAttackEvent.back());
        CAttackEvent* pEvent = new CAttackEvent(pData);
        m_listAttackEvent.push_back(pEvent);
        m_vUnsent.push_back(pEvent);
        if (!m_listGroup.empty())
            m_listGroup.front()->PushEvent(pEvent);
        else
            m_listGroup.push_back(new CEventGroup(pEvent));
        if (pPrevious != nullptr)
            pPrevious->PlayNextActiveSkill();
    }
}

// Slots without a card do not count as dead, nor does the asking slot itself. If only slot 2 is
// dead, slot 2 gets false and slot 3 gets true.
bool CBattleMgr::IsTeammateDie(int nPos) const
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return false;
    // The fight's own cards carry the health of this fight, not the owned cards.
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    for (int nSlot = 1; nSlot <= 6; ++nSlot)
    {
        if (nSlot == nPos)
            continue;
        const CCardData* pCard = pHelper->GetCardData(nSlot);
        if (pCard != nullptr && pCard->GetCardItemID() > 0 && pCard->IsDead())
            return true;
    }
    return false;
}

// Classes 1 to 3 cover one element each, 4 to 6 the pairs 1+2, 1+3 and 2+3, and 7 all three. Class
// 5 thus accepts element 3 and refuses element 2.
bool CBattleMgr::PropContain(int nQuestionClass, int nElement)
{
    if (nElement < 1 || nElement > 3)
        return false;
    switch (nQuestionClass)
    {
    case 1:
    case 2:
    case 3:
        return nElement == nQuestionClass;
    case 4:
        return nElement == 1 || nElement == 2;
    case 5:
        return nElement == 1 || nElement == 3;
    case 6:
        return nElement == 2 || nElement == 3;
    case 7:
        return true;
    default:
        return false;
    }
}

// Holds one death at a time; a later one overwrites it. CurFightFinish uses it, and StartBattle
// and ForceExitFight clear it.
void CBattleMgr::PushDieEffectCache(int nSkillId, int nElement, int nPos)
{
    m_nDieSkillId = nSkillId;
    m_nDieElement = nElement;
    m_nDiePos = nPos;
}

void CBattleMgr::ClearDieEffectCache()
{
    m_nDieSkillId = 0;
    m_nDieElement = 0;
    m_nDiePos = 0;
}

void CBattleMgr::BattleFailedProc()
{
    m_bBattleFailed = true;
}

// Opens the fight for the current stage. Nothing is touched unless the stage row is found; after
// that, a screen or manager that does not exist is skipped and the rest is still set up.
void CBattleMgr::FightProcess()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CFubenBase* pStage =
        pPlayer != nullptr && pTables != nullptr
            ? pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, pPlayer->GetDynamicData()->GetCurFubenId())
            : nullptr;
    if (pStage == nullptr)
        return;
    CBattleHelper* pFight = pPlayer->GetBattleHelper();
    pFight->SetExchangeCount(0);
    pFight->SetDropGold(0);
    pFight->SetDropItemNum(0);

    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pUI != nullptr)
    {
        pUI->HidePanelDirect(EUIType_MainUI);
        pUI->HidePanelDirect(EUIType_NoticeUI);
        pUI->HidePanelDirect(pUI->GetCurPanel());
    }
    if (pLogic != nullptr && pLogic->GetClientStateMgr() != nullptr)
        pLogic->GetClientStateMgr()->EnterState(EClientState_Fight);

    CStandUI* pStand = FindStandUI();
    if (pStand != nullptr)
    {
        pStand->OnShowPanel();
        pStand->LoadPlayerStandPos();
    }
    if (CDialogueUI* pDialogue = pUI != nullptr ? pUI->CreateFubenDialogueUI() : nullptr)
    {
        pDialogue->SetShowProgress(0);
        pDialogue->SetDialogueVisible(true);
        pDialogue->ShowBattleProgress(0);
    }
    if (CAnswerUI* pAnswer = FindAnswerUI())
    {
        pAnswer->SetAnswerMainPanelVisible(false);
        pAnswer->HeroPropRand();
    }

    pFight->ClearAllHeroCardAnger();
    pFight->ClearAllEnemoyPlayerAnger();
    pPlayer->RealEnterFuBen();

    const int nKind = pPlayer->GetCurFubenType();
    // Both conditions are needed: an activity stage whose activity type is 0 runs as a normal
    // fight, with time 0 and the activity display off.
    const bool bTimedActivity = nKind == CPlayer::FUBEN_TYPE_ACTIVITY && pStage->GetActivityType() != 0;
    if (pStand != nullptr && bTimedActivity)
        pStand->SetActivityFight(1);

    if (CSceneMgr::m_pInstance != nullptr)
    {
        CSceneMgr::m_pInstance->CreateScene(pUI != nullptr ? pUI->GetBaseLayer() : nullptr, pStage->GetMap());
        CSceneMgr::m_pInstance->PlayCurSceneShake();
    }

    if (pStand != nullptr)
    {
        pStand->SetPanelVisible(true);
        pStand->CloseStandUI();
        pStand->ShowExitBtn(true);
        pStand->ShowAnger(0);
        pStand->ClearDropNum();
        pStand->SetRoundNum(0);
        pStand->SetActivityTime(bTimedActivity ? pStage->GetAnswerTime() : 0.0f);
        pStand->SetActivityShow(bTimedActivity);
    }

    if (pLogic != nullptr && pLogic->GetCardAngerEffMgr() != nullptr)
        pLogic->GetCardAngerEffMgr()->ClearAngerEffect();
    if (pLogic != nullptr && pLogic->GetSoundHelper() != nullptr)
        pLogic->GetSoundHelper()->PlayBackGroundSound(FIGHT_MUSIC);

    if (nKind == CPlayer::FUBEN_TYPE_ARENA && pUI != nullptr)
        pUI->ShowPanelDirect(EUIType_ArenaParticipantAnswerUI);
    if (nKind == 1 && pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->DispatchMsg("Exe_LuaFunction", "Fight_Start");
}

// Refills each occupied hero slot to full health and marks it alive in two places, the map of this
// manager and that of CBattleHelper. The two are separate, so updating just one would make them
// disagree.
void CBattleMgr::ReliveAllHeroCard()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pPlayer == nullptr || pUI == nullptr || pUI->FindUI<CStandUI>(EUIType_StandUI) == nullptr)
        return;
    CBattleHelper* pBattle = pPlayer->GetBattleHelper();
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CCardAngerEffMgr* pAngerEff = pLogic != nullptr ? pLogic->GetCardAngerEffMgr() : nullptr;
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        CCardData* pCard = pBattle->GetCardData(nSlot);
        if (pCard == nullptr || pCard->GetCardItemID() <= 0)
            continue;
        pCard->GetBattleParam().m_nHp = TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP));
        AddPlayerLiveState(nSlot);
        if (pAngerEff != nullptr)
            pAngerEff->ShowCardAngerEffect();
        pBattle->AddHeroLiveParam(nSlot);
    }
}

// --- perfect-answer attacks

int CBattleMgr::StartPerfectAnswerBattle(int nPos, float fDelay)
{
    // Starts only when at least one new event was made. The result is 0 in either case, so it does
    // not tell whether an attack runs.
    if (ConvertPerfectFightEvent(nPos, fDelay))
        StartPerfectBattle();
    return 0;
}

bool CBattleMgr::ConvertPerfectFightEvent(int nPos, float fDelay)
{
    bool bMade = false;
    // A copy is walked because RemoveBattleData erases from m_vBattleData inside the loop, which
    // would invalidate the iterators.
    std::vector<CBattleData*> vUses = m_vBattleData;
    for (CBattleData* pData : vUses)
    {
        if (pData->m_nCasterPos != nPos)
            continue;
        // A use without effects has nothing to show, so it is deleted instead of staged.
        if (pData->GetEffectCount() == 0)
        {
            RemoveBattleData(pData);
            continue;
        }
        // A use that is staged already is not staged twice.
        const bool bStaged = std::any_of(m_listPerfectEvent.begin(), m_listPerfectEvent.end(),
                                         [pData](const CFightEventBase* pEvent) { return pEvent->GetBattleData() == pData; });
        if (bStaged)
            continue;
        if (nPos <= 6)
            m_bHeroAttack = true;
        CPerfectAnwserAttackEvent* pEvent = new CPerfectAnwserAttackEvent(pData);
        pEvent->SetStartDelay(fDelay);
        m_listPerfectEvent.push_back(pEvent);
        m_vPerfectUnsent.push_back(pEvent);
        bMade = true;
    }
    return bMade;
}

void CBattleMgr::StartPerfectBattle()
{
    // Every event made is handed over, not only the newest: one left behind would keep the
    // quiz waiting for ever.
    std::vector<CFightEventBase*> vUnsent;
    // Swapping empties the member first, so an event made while the loop runs waits for the next
    // call and none is handed over twice.
    vUnsent.swap(m_vPerfectUnsent);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEventMgr = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    for (CFightEventBase* pEvent : vUnsent)
    {
        pEvent->RegisterCallBack(this, &CBattleMgr::PerfectAnwerFightEnd);
        if (pEventMgr != nullptr && pEventMgr->RegisterEvent(pEvent) != 0)
            continue;
        // A refused event was destroyed by the manager; without one it goes here.
        if (pEventMgr == nullptr)
            pEvent->release();
        // The event is gone at this point and remove() only compares its address. Left in the
        // list, it would make the staged check of ConvertPerfectFightEvent follow a dead pointer.
        m_listPerfectEvent.remove(pEvent);
    }
}

void CBattleMgr::PerfectAnwerFightEnd(int nId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEventMgr = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    CBaseEvent* pFound = pEventMgr != nullptr ? pEventMgr->FindEvent(nId) : nullptr;
    if (pFound == nullptr && pEventMgr != nullptr)
        pFound = pEventMgr->FindEventInRemove(nId);
    auto* pEvent = dynamic_cast<CPerfectAnwserAttackEvent*>(pFound);
    // An event that is no longer listed, such as one dropped by ClearPerfectEvent, changes nothing
    // when its end arrives late.
    if (pEvent == nullptr ||
        std::find(m_listPerfectEvent.begin(), m_listPerfectEvent.end(), pEvent) == m_listPerfectEvent.end())
        return;
    // The use goes first, while the event can still name it; the event is not touched after
    // UnRegisterEvent. CheckContinue comes last and so finds this attack already gone from both
    // lists.
    RemoveBattleData(pEvent->GetBattleData());
    m_listPerfectEvent.remove(pEvent);
    pEventMgr->UnRegisterEvent(nId);
    if (CPerAnswerCardEffectMgr* pPerAnswer = pLogic->GetPerAnswerCardEffectMgr())
        pPerAnswer->CheckContinue();
}

// Both lists are emptied before any event is stopped, so an end reported meanwhile finds nothing
// to remove. Unsent events are owned here and released; sent ones belong to the event manager and
// are told to exit instead.
void CBattleMgr::ClearPerfectEvent()
{
    std::list<CFightEventBase*> listEvents;
    listEvents.swap(m_listPerfectEvent);
    std::vector<CFightEventBase*> vUnsent;
    vUnsent.swap(m_vPerfectUnsent);
    for (CFightEventBase* pEvent : listEvents)
    {
        pEvent->UnRegisterCallBack(this);
        if (std::find(vUnsent.begin(), vUnsent.end(), pEvent) != vUnsent.end())
            pEvent->release();
        else if (auto* pPerfect = dynamic_cast<CPerfectAnwserAttackEvent*>(pEvent))
            pPerfect->ForceExit();
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (CPerAnswerCardEffectMgr* pPerAnswer = pLogic != nullptr ? pLogic->GetPerAnswerCardEffectMgr() : nullptr)
        pPerAnswer->ResetContinue();
}

// The talent manager is called twice, before and after the perfect-answer effects are stopped.
// Either manager may be missing without holding up the other.
void CBattleMgr::EndTalentEffects()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr)
        return;
    if (CCardTalentEffMgr* pTalents = pLogic->GetCardTalentEffMgr())
        pTalents->DeleteTalentSkill();
    if (CPerAnswerCardEffectMgr* pPerAnswer = pLogic->GetPerAnswerCardEffectMgr())
        pPerAnswer->StopAll();
    if (CCardTalentEffMgr* pTalents = pLogic->GetCardTalentEffMgr())
        pTalents->DelTalentSkillProp();
}

// Unlike removeBattleData this goes by address and removes a single entry, so another use with the
// same slot and skill survives. A null or unlisted pointer is ignored.
void CBattleMgr::RemoveBattleData(const CBattleData* pData)
{
    auto it = std::find(m_vBattleData.begin(), m_vBattleData.end(), pData);
    if (it == m_vBattleData.end())
        return;
    delete *it;
    m_vBattleData.erase(it);
}

// Adds the cached slot to the fight's list of dead enemies. Position 0 means nothing is cached and
// adds nothing.
void CBattleMgr::PlayDieEffectCache(bool bAngerSkill)
{
    (void)bAngerSkill;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer != nullptr && m_nDiePos != 0)
        pPlayer->GetBattleHelper()->SetMonsterDiePos(m_nDiePos);
}

// Breaks off the exchange without the usual end handling. Sent events lose their callback before
// they are stopped, so OneAttackEventEnd does not run for them; unsent ones are left to
// ClearExchange, which releases them.
void CBattleMgr::ForceExitFight()
{
    m_bAngerSkillRunning = false;
    ClearDieEffectCache();
    m_bHeroAttack = false;
    std::list<CFightEventBase*> listEvents;
    // Swapped out first so that nothing set off by ForceExit can change the list being walked.
    listEvents.swap(m_listAttackEvent);
    for (CFightEventBase* pEvent : listEvents)
    {
        pEvent->UnRegisterCallBack(this);
        if (CAttackEvent* pAttack = dynamic_cast<CAttackEvent*>(pEvent))
            if (std::find(m_vUnsent.begin(), m_vUnsent.end(), pEvent) == m_vUnsent.end())
                pAttack->ForceExit();
    }
    ClearExchange();
    // A use left here would make PushActiveSkillUse refuse the next active skill of that slot.
    m_mapActiveSkillUse.clear();
}
