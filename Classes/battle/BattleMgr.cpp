/*
 * Plays out a fight that has already been resolved: it turns the skill-use records into attack
 * events, hands them to the event manager and reacts to their end. The records become events in
 * groups, and each event's end deletes its record, until the last one closes the exchange.
 * CurFightFinish then either returns to the quiz or plays a cached death, which leads through the
 * drops to the next round or to the victory effect. A lost or broken-off fight goes through the
 * failure effect, a direct result or an offer to continue. Records must outlive the events that
 * read them, and an event not yet handed to the event manager has to be released here.
 */
#include "battle/BattleMgr.h"
#include "game/Roots.h"

#include <algorithm>

#include <string>

#include "engine/MessageBox.h"

#include "Support/Log.h"
#include "Support/Utility.h"
#include "UI/battle/DialogueUI.h"
#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "UI/quiz/AnswerRandMgr.h"
#include "UI/quiz/AnswerUI.h"
#include "arena/ArenaHelper.h"
#include "arena/ArenaSend.h"
#include "arena/CrusadeSend.h"
#include "arena/FinalMgr.h"
#include "arena/PvpSend.h"
#include "battle/AttackEvent.h"
#include "battle/BattleData.h"
#include "battle/BattleHelper.h"
#include "battle/BattleSend.h"
#include "battle/CardActionMgr.h"
#include "battle/CardAngerEffMgr.h"
#include "battle/CardBufEffMgr.h"
#include "battle/CardTalentEffMgr.h"
#include "battle/DropEffMgr.h"
#include "battle/EventGroup.h"
#include "battle/LeisureActionMgr.h"
#include "battle/MobAtkReviseEffectMgr.h"
#include "battle/MobPriorSelEffMgr.h"
#include "battle/PerAnswerCardEffectMgr.h"
#include "battle/PerfectAnwserAttackEvent.h"
#include "battle/SceneMgr.h"
#include "core/MsgCenterMgr.h"
#include "core/SoundHelper.h"
#include "dungeon/ActivitySend.h"
#include "game/ClientStateMgr.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "player/BattleQueue.h"
#include "player/CardData.h"
#include "player/DynamicData.h"
#include "quiz/BossAnswerTalentLogic.h"
#include "social/FriendHelper.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"
#include "tables/FubenBase.h"
#include "tables/SkillEffect.h"
#include "tables/SkillParam.h"
#include "tables/TableDataMgr.h"
#include "tutorial/NewbieData.h"
#include "tutorial/NewbieInterface.h"

namespace
{
// Effect combinations of the failure effect: normally, at the stage's exchange limit and in
// a timed activity stage.
const int FAILED_COMBIN_ID = 122;
const int FAILED_COMBIN_LIMIT_ID = 152;
const int FAILED_COMBIN_ACTIVITY_ID = 137;

// The result can be null, at least while there is no UI manager, so callers test it each time
// instead of keeping the pointer.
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

CDialogueUI* FindDialogueUI()
{
    CUIManager* pUI = CUIManager::m_pInstance;
    return pUI != nullptr ? pUI->FindUI<CDialogueUI>(EUIType_DialogueUI) : nullptr;
}

void HidePanel(EUIType eType)
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->HidePanelDirect(eType);
}

void ShowPanel(EUIType eType)
{
    if (CUIManager::m_pInstance != nullptr)
        CUIManager::m_pInstance->ShowPanelDirect(eType);
}

// Without the game logic or its log the text is dropped silently, so logging is possible at any
// point of start-up or shutdown.
void DebugLog(const std::string& strText)
{
    if (Log* pLog = Logic() != nullptr ? Logic()->GetLog() : nullptr)
        pLog->WriteDebugLog(strText);
}

// Reads EClientState_None without a state manager. That is neither the fight nor the plot fight,
// so ForceExitFight then does nothing.
EClientState CurClientState()
{
    CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr;
    return pStates != nullptr ? pStates->GetCurState() : EClientState_None;
}

void EnterMainState()
{
    if (CClientStateMgr* pStates = Logic() != nullptr ? Logic()->GetClientStateMgr() : nullptr)
        pStates->EnterState(EClientState_Main);
}

// Looks the record up anew from the player's current stage id at each call. Null without a player
// or tables; callers also have to expect null for an id that has no record.
const CFubenBase* CurStage()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr)
        return nullptr;
    return pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, pPlayer->GetDynamicData()->GetCurFubenId());
}

int CurStageKind()
{
    return CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetCurFubenType() : 0;
}

// A stage of kind 4 whose record gives an activity type above 0.
bool IsTimedActivity()
{
    const CFubenBase* pStage = CurStage();
    return pStage != nullptr && pStage->GetSceneType() == CPlayer::FUBEN_TYPE_ACTIVITY &&
           pStage->GetActivityType() > 0;
}

// True once the player has used up the stage's exchanges; false without a player. It decides the
// failure effect and whether an ordinary exchange ends the fight, and it makes a crusade fight
// count as won.
bool IsRoundLimit()
{
    return CPlayer::m_pInstance != nullptr && CPlayer::m_pInstance->IsRoundNumsMax();
}

CBattleHelper* FightState()
{
    return CPlayer::m_pInstance != nullptr ? CPlayer::m_pInstance->GetBattleHelper() : nullptr;
}

void ClearAllAnger()
{
    if (CBattleHelper* pHelper = FightState())
    {
        pHelper->ClearAllHeroCardAnger();
        pHelper->ClearAllEnemoyPlayerAnger();
    }
}

void ClearAngerEffects()
{
    if (CCardAngerEffMgr* pAnger = Logic() != nullptr ? Logic()->GetCardAngerEffMgr() : nullptr)
        pAnger->ClearAngerEffect();
}

CCardBufEffMgr* BufEffMgr()
{
    return Logic() != nullptr ? Logic()->GetCardBufEffMgr() : nullptr;
}

// Searches the events waiting for removal too, because an end callback can concern an event that
// has already left the active ones. Ids of 0 or less mean no event, which is what the end handlers
// receive when they are called directly for lack of an effect.
CBaseEvent* FindAnyEvent(int nId)
{
    CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    if (pEventMgr == nullptr || nId <= 0)
        return nullptr;
    CBaseEvent* pEvent = pEventMgr->FindEvent(nId);
    return pEvent != nullptr ? pEvent : pEventMgr->FindEventInRemove(nId);
}
} // namespace

// Releases just the events that were never handed over; the others belong to the event manager.
// ClearExchange does the same for m_vUnsent.
CBattleMgr::~CBattleMgr()
{
    for (CFightEventBase* pEvent : m_vPerfectUnsent)
        pEvent->release();
    ClearExchange();
    ClearBattleData();
    ClearDelBufferInfo();
}

// The record belongs to m_vBattleData; the caller fills it through the returned pointer, which is
// valid until the record is removed or the exchange is cleared. The order of creation matters,
// since ConvertFightEvent makes the events in this order.
CBattleData* CBattleMgr::CreateBattleData(int nSkillId)
{
    CBattleData* pData = new CBattleData(nSkillId);
    m_vBattleData.push_back(pData);
    return pData;
}

// Gives the oldest match. A caster may hold two uses of the same skill, so this cannot tell them
// apart; code that ends one certain use must go by its pointer.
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

// Ignores the caster: when slots 2 and 8 both used the skill, the record created first is
// returned.
CBattleData* CBattleMgr::GetBattleData(int nSkillId) const
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nSkillId == nSkillId)
            return pData;
    }
    return nullptr;
}

// Compares pointers and ignores one that is not in the list, null included. The pointer is dead
// after the call.
void CBattleMgr::removeBattleData(CBattleData* pData)
{
    // Only the ended strike's own record goes: a caster can hold two uses of one skill (two
    // exchanges' strikes in flight), and the other use's strike still reads its record.
    auto it = std::find(m_vBattleData.begin(), m_vBattleData.end(), pData);
    if (it == m_vBattleData.end())
        return;
    delete *it;
    m_vBattleData.erase(it);
}

void CBattleMgr::ClearBattleData()
{
    for (CBattleData* pData : m_vBattleData)
        delete pData;
    m_vBattleData.clear();
}

// The caller fills in the buff ids. The entry belongs to m_vDelBuffer, and a slot may have several
// entries, which is why EraseDelBufferInfo walks through the whole list.
SDelBufferInfo* CBattleMgr::CreateDelBufferInfo(int nPos)
{
    SDelBufferInfo* pInfo = new SDelBufferInfo();
    pInfo->uPos = static_cast<unsigned int>(nPos);
    m_vDelBuffer.push_back(pInfo);
    return pInfo;
}

// Takes the buff out of each entry of the slot, repeated ids included, so that ClearDelBufferList
// will leave its icon alone. An entry whose id list becomes empty stays in the list and has no
// effect.
void CBattleMgr::EraseDelBufferInfo(int nPos, int nBuffId)
{
    for (SDelBufferInfo* pInfo : m_vDelBuffer)
    {
        if (pInfo->uPos != static_cast<unsigned int>(nPos))
            continue;
        std::vector<int>& vIds = pInfo->vBuffIds;
        vIds.erase(std::remove(vIds.begin(), vIds.end(), nBuffId), vIds.end());
    }
}

// Deletes the buff icons noted during the exchange, then the notes. It has to run before
// ClearExchange, which drops the notes without touching the icons; in the other order the icons of
// expired buffs would stay on the cards.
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

// ForceExitFight refuses to run while m_bResultSent is set, so a value left from the last fight
// would make the new one impossible to break off. A box step of -1 means that no treasure box is
// pending, since 0 and 1 are real round indexes.
void CBattleMgr::EnterScene()
{
    m_bAngerSkillRunning = false;
    // A new fight: nothing of the last one's end is pending.
    m_bResultSent = false;
    m_bBattleFailed = false;
    m_bDropWait = false;
    m_nTreaBoxStep = -1;
    m_nFailedEffectCombinId = FAILED_COMBIN_ID;
}

// The map serves as a set: a slot is alive when its key is present, and the stored value is never
// read here. Adding a slot twice changes nothing. This is the live state of the staging, kept
// apart from the maps in CBattleHelper, so code that revives a card has to update both.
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

// Slots 7 to 11 are the enemies, so slot 8 (enemy place 2) is looked up among them. A slot of 0 or
// less goes to the hero map.
bool CBattleMgr::IsCardLive(int nSlot) const
{
    return nSlot > 6 ? IsMobLive(nSlot) : IsPlayerLive(nSlot);
}

// --- exchanges

int CBattleMgr::CasterOf(const CFightEventBase* pEvent)
{
    // 0 stands for an event without a record. It lies outside 1 to 6 and is not above 6, so such
    // an event counts for neither side in the tests that use this.
    const CBattleData* pData = pEvent != nullptr ? pEvent->GetBattleData() : nullptr;
    return pData != nullptr ? pData->m_nCasterPos : 0;
}

// Stages all the records of an exchange. The order is fixed: ConvertFightEvent fills the event
// list that the delays and the groups are built from, and it may set m_bHeroAttack, so that flag
// is reset before it. The death cache is emptied first, or the end of this exchange could play a
// death of an earlier one.
void CBattleMgr::StartBattle()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic != nullptr && pLogic->GetPerAnswerCardEffectMgr() != nullptr)
        pLogic->GetPerAnswerCardEffectMgr()->ClearDizzinessCard();
    if (FindStandUI() == nullptr)
        return;
    m_bAngerSkillRunning = false;
    m_bHeroAttack = false;
    ClearDieEffectCache();
    ConvertFightEvent();
    SetHeroAttackDelay();
    BuildFightGroup();
    StartFight();
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackgroundDark();
    // With no event in the list, no strike's end will bring this update, so it is made here.
    if (m_listAttackEvent.empty() && !IsPvpKind())
        if (CStandUI* pStand = FindStandUI())
            pStand->ShowMobActiveSkillRound();
}

// Without a player the kind reads 0 and the answer is false.
bool CBattleMgr::IsPvpKind()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    const int nKind = pPlayer != nullptr ? pPlayer->GetDynamicData()->GetSlot(FIGHT_KIND_SLOT) : 0;
    return nKind == 7 || nKind == 8;
}

// Does nothing while a question is open, so the end of a strike cannot put the scene back to the
// choosing state under a running question.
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

// Enters each new event in two lists: m_listAttackEvent holds the strikes that have not ended,
// m_vUnsent those the event manager has not received. The second list decides who has to release
// an event when the exchange is cut short.
void CBattleMgr::ConvertFightEvent()
{
    m_listAttackEvent.clear();
    for (CBattleData* pData : m_vBattleData)
    {
        CAttackEvent* pEvent = new CAttackEvent(pData);
        m_listAttackEvent.push_back(pEvent);
        m_vUnsent.push_back(pEvent);
        // One hero among the casters is enough. The flag makes OneAttackEventEnd watch for the
        // moment when the last hero strike is over.
        if (pData->m_nCasterPos <= 6)
            m_bHeroAttack = true;
    }
}

// Staggers three or more hero strikes so that the first in the list waits longest and the last not
// at all. With four heroes and a step of 0.2 the delays are 0.6, 0.4, 0.2 and 0. One or two heroes
// keep the delay their events already have.
void CBattleMgr::SetHeroAttackDelay()
{
    std::vector<CAttackEvent*> vHeroes;
    for (CFightEventBase* pEvent : m_listAttackEvent)
    {
        const int nPos = CasterOf(pEvent);
        // The downcast holds because the functions that fill this list, ConvertFightEvent and
        // AppendActiveEvent, put nothing but CAttackEvent objects into it.
        if (nPos >= 1 && nPos <= 6)
            vHeroes.push_back(static_cast<CAttackEvent*>(pEvent));
    }
    const int n = static_cast<int>(vHeroes.size());
    if (n <= 2)
        return;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Without the configuration the step is 0, so all the heroes strike without delay.
    const float fStep = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                            ? pLogic->GetConfigMgr()->GetFloat(EConfig_HeroAttackDelayStep)
                            : 0.0f;
    for (int k = 1; k <= n; ++k)
        vHeroes[static_cast<std::size_t>(k - 1)]->SetAttackDelay(fStep * static_cast<float>(n - k));
}

// Each event gets a group of its own, in list order. A group grows beyond one event when
// AppendActiveEvent adds an active skill to the group at the front.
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

// An ended group stays at the front until FindPlayEvent removes it, so a single group has to be
// asked whether it is done. With two or more, the ones behind the front have not been played yet
// and the fight cannot be over.
bool CBattleMgr::IsFightEnd() const
{
    if (m_listGroup.size() >= 2)
        return false;
    return m_listGroup.empty() || m_listGroup.front()->IsGroupEnd();
}

// Drops the front group if it has ended, then takes the next event from whichever group is in
// front now. Null means there is nothing left to play, which SendFightEvent accepts.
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

// Moves on to the next strike, or closes the exchange when the groups are played out and no strike
// is still running. The event id is not needed, which lets OneAttackEventEnd call this with 0.
void CBattleMgr::FightEventEndCallBack(int nId)
{
    (void)nId;
    // Both tests are needed: the groups can be used up while the last events handed over are still
    // running, and finishing then would end the exchange under them.
    if (!IsFightEnd() || !m_listAttackEvent.empty())
    {
        SendFightEvent(FindPlayEvent());
        return;
    }
    m_bCanUseActiveSkill = false;
    CurFightFinish(false);
    BackToChoosing();
}

// Decides whether the end of this strike may start the next one by itself. The last hero strike
// before enemy strikes may not, because OneAttackEventEnd first restores the stage between the two
// sides. With casters 1, 3 and 8, strike 1 has a hero after it and gets the callback, strike 3 has
// only an enemy after it and does not, and strike 8 has nothing after it and does.
bool CBattleMgr::NeedRegisterNextCallBack(CFightEventBase* pEvent) const
{
    if (dynamic_cast<CAttackEvent*>(pEvent) == nullptr)
        return false;
    auto it = std::find(m_listAttackEvent.begin(), m_listAttackEvent.end(), pEvent);
    if (it == m_listAttackEvent.end())
        return false;
    bool bHeroAfter = false;
    bool bEnemyAfter = false;
    // Looks only at the strikes behind this one. Ended strikes have already left the list, so it
    // shows what is still to come.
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

// Hands one event to the event manager; null is ignored. The callbacks are registered before the
// event goes over, because a refused event no longer exists after RegisterEvent.
void CBattleMgr::SendFightEvent(CFightEventBase* pEvent)
{
    if (pEvent == nullptr)
        return;
    if (NeedRegisterNextCallBack(pEvent))
        pEvent->RegisterNextEvent(this, &CBattleMgr::FightEventEndCallBack);
    pEvent->RegisterCallBack(this, &CBattleMgr::OneAttackEventEnd);
    if (CasterOf(pEvent) > 6 && !IsPvpKind())
        if (CStandUI* pStand = FindStandUI())
            pStand->ShowMobActiveSkillRound();
    // From here on the event manager is responsible for the event. If it stayed in m_vUnsent,
    // ClearExchange would release it a second time.
    m_vUnsent.erase(std::remove(m_vUnsent.begin(), m_vUnsent.end(), pEvent), m_vUnsent.end());
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (pLogic == nullptr || pLogic->GetEventMgr() == nullptr ||
        pLogic->GetEventMgr()->RegisterEvent(pEvent) == 0)
    {
        // Refused events are destroyed by the manager; without one this one goes here.
        if (pLogic == nullptr || pLogic->GetEventMgr() == nullptr)
            pEvent->release();
        // The event is gone at this point. The list has to forget it, or it would never become
        // empty and the exchange would never end.
        m_listAttackEvent.remove(pEvent);
    }
}

// The bookkeeping for one ended strike: its record and its list entry go. The last strike closes
// the exchange, and the last hero strike with enemy strikes still to come passes the turn to the
// enemy side. An id that leads to no attack event is ignored.
void CBattleMgr::OneAttackEventEnd(int nId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEventMgr = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    CBaseEvent* pFound = pEventMgr != nullptr ? pEventMgr->FindEvent(nId) : nullptr;
    if (pFound == nullptr && pEventMgr != nullptr)
        pFound = pEventMgr->FindEventInRemove(nId);
    CAttackEvent* pEvent = dynamic_cast<CAttackEvent*>(pFound);
    if (pEvent == nullptr)
        return;
    m_bAngerSkillRunning = false;
    const int nPos = pEvent->GetBattlePos();
    bool bAngerSkill = false;
    // A slot entered by PushActiveSkillUse marks this strike as an active skill. The entry is used
    // up here, so the slot can register again, and the flag reaches CurFightFinish, where it holds
    // back the steps of an ordinary exchange.
    if (m_mapActiveSkillUse.count(nPos) != 0)
    {
        m_bAngerSkillRunning = true;
        bAngerSkill = true;
        m_mapActiveSkillUse.erase(nPos);
    }
    // The slot was read from the event above; from here on nothing may go through the event to its
    // record, which is deleted now.
    removeBattleData(pEvent->GetBattleData());
    m_listAttackEvent.remove(pEvent);
    if (m_listAttackEvent.empty())
    {
        if (!bAngerSkill && !IsPvpKind())
            if (CStandUI* pStand = FindStandUI())
                pStand->ShowMobActiveSkillRound();
        if (CurClientState() == EClientState_PlotFight && pLogic->GetNewbieData() != nullptr)
        {
            // Counted only in the plot fight, once for each time the strike list runs empty.
            // Active skills count too, as the flag is not looked at and only passed over.
            const int nExchanges = pLogic->GetNewbieData()->AddExchangeCount();
            // The first scripted fight ends after its fourth exchange, whatever is left alive.
            if (nExchanges == 4 && pLogic->GetNewbieData()->GetFightCount() == 1)
            {
                CurFightFinish(true);
                return;
            }
            if (nExchanges == 2 && pLogic->GetCardAngerEffMgr() != nullptr)
                pLogic->GetCardAngerEffMgr()->ShowCardAngerEffect();
        }
        // The list can be empty while a group still has an event to play; then the exchange is not
        // counted as finished, though its leftovers are cleared all the same below.
        if (IsFightEnd())
        {
            m_bCanUseActiveSkill = false;
            CurFightFinish(bAngerSkill);
        }
        // The icons are removed before ClearExchange throws away the notes that name them.
        // CurFightFinish has already done this on its own path, and the second call then finds an
        // empty list.
        ClearDelBufferList();
        ClearExchange();
        EndTalentEffects();
        BackToChoosing();
        return;
    }
    // Runs while strikes are left. Once none of them belongs to a hero, the enemy side follows,
    // and clearing the flag makes sure the change of sides happens only once.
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
            // The last hero strike got no next-event callback, so the flow has to be carried on
            // from here: through the panel, or directly when there is none.
            if (CStandUI* pStand = FindStandUI())
                pStand->RestoreAfterPlayerAttack(true);
            else
                FightEventEndCallBack(0);
            EndTalentEffects();
        }
    }
}

// Drops everything the exchange still holds here. Events the manager has already received are not
// released, and they lose their records, so running strikes must be stopped first, as
// DropAttackEvents does.
void CBattleMgr::ClearExchange()
{
    ClearBattleData();
    ClearDelBufferInfo();
    ClearGroups();
    for (CFightEventBase* pEvent : m_vUnsent)
    {
        // Taken out of the strike list before the release, which would otherwise leave a dangling
        // pointer there.
        m_listAttackEvent.remove(pEvent);
        pEvent->release();
    }
    m_vUnsent.clear();
}

// The end of an exchange. A cached death is played and leads to the end of the round; without one
// the quiz panel comes back for the next question. After an active skill (bAngerSkill) no new
// question classes are drawn and the exchange limit is not checked, because the player's ordinary
// exchange is still to come.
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
        // Only with a hero still alive does the quiz go on; with none left, the panel is restored
        // without these steps.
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
        {
            pAnswer->HeroPropRandChosed();
            if (CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance)
                if (pLogic->GetAnswerRandMgr() != nullptr)
                    pLogic->GetAnswerRandMgr()->RandChosedQuestionClass();
        }
        if (!pAnswer->IsQuestionOpen() && pStand != nullptr)
            pStand->RestoreHeroCardAfterFight(true);
        // At the limit an ordinary exchange that killed no last enemy ends the fight. When a death
        // is cached, DieEffectCacheEnd makes the same check after the death effect.
        if (!bAngerSkill && CPlayer::m_pInstance != nullptr && CPlayer::m_pInstance->IsRoundNumsMax())
            ForceExitFight();
    }
    ClearDelBufferList();
}

// Allows one pending active skill for each slot. A second one is refused with a message and the
// first skill id stays; the slot is free again when its strike ends or the fight is broken off.
void CBattleMgr::PushActiveSkillUse(int nPos, int nSkillId)
{
    if (m_mapActiveSkillUse.count(nPos) != 0)
    {
        engine::MessageBox("\xd1\xb9\xc8\xeb\xc1\xcb\xd6\xd8\xb8\xb4\xb5\xc4\xd6\xf7\xb6\xaf\xbc\xbc\xc4\xdc"
                           "\xce\xbb\xd6\xc3",
                           "\xb4\xed\xce\xf3");
        return;
    }
    m_mapActiveSkillUse[nPos] = nSkillId;
}

// Adds the slot's active skill to an exchange that may already be running. Its event joins the
// group in front, or opens a group when there is none. With several records for the slot, each
// event after the first has the one before it as its predecessor.
void CBattleMgr::AppendActiveEvent(int nPos)
{
    for (CBattleData* pData : m_vBattleData)
    {
        if (pData->m_nCasterPos != nPos)
            continue;
        if (nPos <= 6)
            m_bHeroAttack = true;
        // Has to be read before the new event is appended, otherwise back() would give the new
        // event itself.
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

// Looks for a dead hero other than the one in nPos. An empty slot has card id 0 and does not count
// as dead, so a line-up of three living cards gives false.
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

// Tells whether a question class covers an element: classes 1 to 3 stand for one element, 4 to 6
// for a pair and 7 for all three. Class 5 covers elements 1 and 3, so element 2 gives false. The
// range check comes first because class 7 would otherwise accept any number.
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

// Holds a single death, and a later call overwrites it. The death is not played here:
// CurFightFinish does that once the exchange is over, so the running strikes are not interrupted.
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

// Prepares a fight: counters, client state, panels, scene and music. The stage record is checked
// before anything is changed, so a missing record leaves the current screen as it was.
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
    // A stage record was found, so the player is known to exist from here on; the panels and the
    // other managers are still tested one by one.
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
        if (pLogic != nullptr && pLogic->GetAnswerRandMgr() != nullptr)
            pLogic->GetAnswerRandMgr()->RandQuestionClass();
    }

    // The anger left on both sides from an earlier fight is cleared before the player really
    // enters the stage.
    pFight->ClearAllHeroCardAnger();
    pFight->ClearAllEnemoyPlayerAnger();
    pPlayer->RealEnterFuBen();

    const int nKind = pPlayer->GetCurFubenType();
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
    if (pLogic != nullptr && pLogic->GetCardBufEffMgr() != nullptr)
        pLogic->GetCardBufEffMgr()->DelAllBufEff();
    if (pLogic != nullptr && pLogic->GetSoundHelper() != nullptr)
        pLogic->GetSoundHelper()->PlayBackGroundSound(FIGHT_MUSIC);

    if (nKind == CPlayer::FUBEN_TYPE_ARENA && pUI != nullptr)
        pUI->ShowPanelDirect(EUIType_ArenaParticipantAnswerUI);
    if (nKind == 1 && pLogic != nullptr && pLogic->GetMsgCenterMgr() != nullptr)
        pLogic->GetMsgCenterMgr()->DispatchMsg("Exe_LuaFunction", "Fight_Start");
}

// Brings each hero of the line-up back to full health and then closes the exchange, which leads
// back to the quiz. Living heroes are refilled as well.
void CBattleMgr::ReliveAllHeroCard()
{
    CBattleHelper* pBattle = FightState();
    CStandUI* pStand = FindStandUI();
    if (pBattle == nullptr || pStand == nullptr)
        return;
    CCardAngerEffMgr* pAngerEff = Logic() != nullptr ? Logic()->GetCardAngerEffMgr() : nullptr;
    for (int nSlot = CBattleHelper::MIN_SLOT; nSlot <= CBattleHelper::MAX_HERO_SLOT; ++nSlot)
    {
        // A slot without a card of the line-up has an empty fight card: it stays out.
        CCardData* pCard = pBattle->GetCardData(nSlot);
        if (pCard == nullptr || pCard->GetCardItemID() <= 0)
            continue;
        // Health is a whole number: a property value of 1250.7 gives 1250.
        pCard->GetBattleParam().m_nHp = TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP));
        pStand->SetBlood(100, nSlot, false);
        pStand->SetCardPictureGray(nSlot, false);
        // Two records of the living heroes are kept, one for the staging and one in the fight
        // helper. Both need the slot, or the two would disagree about whether a hero is left; the
        // helper's is updated below.
        AddPlayerLiveState(nSlot);
        if (pAngerEff != nullptr)
            pAngerEff->ShowCardAngerEffect();
        pBattle->AddHeroLiveParam(nSlot);
    }
    CurFightFinish(false);
}

// --- the end of a round and of the fight

void CBattleMgr::OnPlotFightEnd()
{
    CNewbieInterface::GetInstance()->AllPlotEnd();
}

void CBattleMgr::FirstPlotEnd()
{
    if (CAnswerUI* pAnswer = FindAnswerUI())
    {
        pAnswer->RestoreMainPanel();
        pAnswer->RestoreOtherPanel();
    }
    // Leftover records and unsent events are dropped before the tutorial takes over.
    ClearExchange();
    DebugLog("CNewbieInterface::GetInstance()->FirstPlotEnd()");
    CNewbieInterface::GetInstance()->FirstPlotEnd();
}

// --- perfect-answer attacks

int CBattleMgr::StartPerfectAnswerBattle(int nPos, float fDelay)
{
    // Nothing is started when no new event was made, for example when the slot's uses are staged
    // already. The result is 0 either way and says nothing about it.
    if (ConvertPerfectFightEvent(nPos, fDelay))
        StartPerfectBattle();
    return 0;
}

// Makes a perfect-answer strike for each use of the slot that has effects and is not staged yet.
// True when at least one was made.
bool CBattleMgr::ConvertPerfectFightEvent(int nPos, float fDelay)
{
    bool bMade = false;
    // Works on a copy, because RemoveBattleData erases from the list itself and would break a loop
    // over it.
    std::vector<CBattleData*> vUses = m_vBattleData;
    for (CBattleData* pData : vUses)
    {
        if (pData->m_nCasterPos != nPos)
            continue;
        // A use that hit nothing has nothing to show; its record is deleted at once, since no
        // strike will ever end and remove it.
        if (pData->GetEffectCount() == 0)
        {
            RemoveBattleData(pData);
            continue;
        }
        // A use that is staged already is not staged twice.
        const bool bStaged =
            std::any_of(m_listPerfectEvent.begin(), m_listPerfectEvent.end(),
                        [pData](const CFightEventBase* pEvent) { return pEvent->GetBattleData() == pData; });
        if (bStaged)
            continue;
        if (nPos <= 6)
            m_bHeroAttack = true;
        CPerfectAnwserAttackEvent* pEvent = new CPerfectAnwserAttackEvent(pData);
        pEvent->SetStartDelay(fDelay);
        m_listPerfectEvent.push_back(pEvent);
        // Stays here until StartPerfectBattle hands the event over; until then ClearPerfectEvent
        // or the destructor has to release it.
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
    // Emptied before the events are handed over, so that an event is never listed as unsent once
    // the manager may have it.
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
        // Reached only for an event that no longer exists; the list compares the pointer without
        // using the object.
        m_listPerfectEvent.remove(pEvent);
    }
}

// Ends one perfect-answer strike and lets the quiz check whether it can go on. The event must
// still be in m_listPerfectEvent; one that ClearPerfectEvent has already dropped is ignored.
void CBattleMgr::PerfectAnwerFightEnd(int nId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEventMgr = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    CBaseEvent* pFound = pEventMgr != nullptr ? pEventMgr->FindEvent(nId) : nullptr;
    if (pFound == nullptr && pEventMgr != nullptr)
        pFound = pEventMgr->FindEventInRemove(nId);
    auto* pEvent = dynamic_cast<CPerfectAnwserAttackEvent*>(pFound);
    if (pEvent == nullptr ||
        std::find(m_listPerfectEvent.begin(), m_listPerfectEvent.end(), pEvent) == m_listPerfectEvent.end())
        return;
    RemoveBattleData(pEvent->GetBattleData());
    m_listPerfectEvent.remove(pEvent);
    // Comes after the last use of the event, which the manager may destroy here. CheckContinue
    // follows last, when the ended strike is no longer in the list.
    pEventMgr->UnRegisterEvent(nId);
    if (CPerAnswerCardEffectMgr* pPerAnswer = pLogic->GetPerAnswerCardEffectMgr())
        pPerAnswer->CheckContinue();
}

// Drops all perfect-answer strikes: the unsent ones are released, the running ones are made to
// exit. Their records are left alone; DropAttackEvents clears them afterwards with the exchange.
void CBattleMgr::ClearPerfectEvent()
{
    std::list<CFightEventBase*> listEvents;
    // Both lists are emptied first, so that anything called from an exiting event finds no strike
    // left.
    listEvents.swap(m_listPerfectEvent);
    std::vector<CFightEventBase*> vUnsent;
    vUnsent.swap(m_vPerfectUnsent);
    for (CFightEventBase* pEvent : listEvents)
    {
        // Unhooked before the exit, so that the forced end does not come back as a normal one and
        // let the quiz continue.
        pEvent->UnRegisterCallBack(this);
        if (std::find(vUnsent.begin(), vUnsent.end(), pEvent) != vUnsent.end())
            pEvent->release();
        else if (auto* pPerfect = dynamic_cast<CPerfectAnwserAttackEvent*>(pEvent))
            pPerfect->ForceExit();
    }
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    if (CPerAnswerCardEffectMgr* pPerAnswer =
            pLogic != nullptr ? pLogic->GetPerAnswerCardEffectMgr() : nullptr)
        pPerAnswer->ResetContinue();
}

// Can run twice in one exchange: after the last hero strike when enemy strikes follow, and again
// when the exchange closes.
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

// Does the same as removeBattleData for a const pointer: the record is deleted through the list's
// own pointer, and one that is not listed is ignored.
void CBattleMgr::RemoveBattleData(const CBattleData* pData)
{
    auto it = std::find(m_vBattleData.begin(), m_vBattleData.end(), pData);
    if (it == m_vBattleData.end())
        return;
    delete *it;
    m_vBattleData.erase(it);
}

// Plays the cached death of the round's last enemy, with the effect, sound and action of the skill
// that killed it. Each way out leads to DieEffectCacheEnd: through the effect's callback, or
// directly when the skill record, the fight helper or the effect is missing.
void CBattleMgr::PlayDieEffectCache(bool bAngerSkill)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    const CSkillParam* pSkill =
        pTables != nullptr ? pTables->GetData<CSkillParam>(TABLE_SKILL, m_nDieSkillId) : nullptr;
    CBattleHelper* pHelper = FightState();
    if (pSkill == nullptr || pHelper == nullptr)
    {
        DieEffectCacheEnd(bAngerSkill);
        return;
    }
    const int nPos = m_nDiePos;
    pHelper->SetMonsterDiePos(nPos);
    const CSkillEffect* pShow = pSkill->GetSkillEffect();
    CStandUI* pStand = FindStandUI();
    CEffectCombinEvent* pDie = pStand != nullptr && pShow != nullptr
                                   ? pStand->PlayDieEffect(nPos, pShow->GetDeathEffect(), 0.0f)
                                   : nullptr;
    if (pShow != nullptr && Logic() != nullptr && Logic()->GetSoundHelper() != nullptr &&
        pShow->GetDeathSound() > 0)
        Logic()->GetSoundHelper()->PlaySoundEffect(pShow->GetDeathSound());
    if (pDie != nullptr)
    {
        pDie->RegisterCallBack(this, &CBattleMgr::PlayDieEffectCacheCallBack);
        // The callback receives only an event id, so the active-skill flag travels in the effect's
        // user tag and is read back in PlayDieEffectCacheCallBack.
        pDie->GetUserTag1().SetInt(bAngerSkill ? 1 : 0);
        m_nDieEffectId = pDie->GetEventID();
    }
    // An enemy drops its box once a round, so a slot whose death has already been shown gets no
    // second one.
    if (!pHelper->IsCurRoundMonsterDie(nPos))
    {
        if (CDropEffMgr* pDrops = Logic() != nullptr ? Logic()->GetDropEffMgr() : nullptr)
            pDrops->PlayDropBoxEffect(nPos, 0.0f);
        pHelper->PushCurRoundMonsterDie(nPos);
    }
    if (CMobAtkReviseEffectMgr* pRevise = Logic() != nullptr ? Logic()->GetMobAtkReviseEffectMgr() : nullptr)
        pRevise->SetVisible(nPos, false);
    if (CCardActionMgr* pActions = Logic() != nullptr ? Logic()->GetCardActionMgr() : nullptr)
    {
        if (pShow != nullptr && pShow->GetDeathAction() > 0)
            pActions->AddAction(nPos, pShow->GetDeathAction(), 0.0f, true);
    }
    // Without a death effect nothing would ever end the round.
    if (pDie == nullptr)
        DieEffectCacheEnd(bAngerSkill);
}

// If the effect can no longer be found, the flag reads false and the death counts as part of an
// ordinary exchange.
void CBattleMgr::PlayDieEffectCacheCallBack(int nId)
{
    CBaseEvent* pEvent = FindAnyEvent(nId);
    const bool bAngerSkill =
        dynamic_cast<CEffectBaseEvent*>(pEvent) != nullptr && pEvent->GetUserTag1().GetInt() == 1;
    DieEffectCacheEnd(bAngerSkill);
}

// Chooses how the round goes on after the death effect. At the exchange limit the fight is broken
// off; otherwise the round ends at once, or waits for the drops when they are still in motion.
void CBattleMgr::DieEffectCacheEnd(bool bAngerSkill)
{
    m_nDieEffectId = 0;
    // Copied because the end of the round below can start the next one, while the clean-up further
    // down still means the enemy that died.
    const int nPos = m_nDiePos;
    // Decided once: the round end below may start the next round, which changes the count.
    const bool bLimit = !bAngerSkill && IsRoundLimit();
    CDropEffMgr* pDrops = Logic() != nullptr ? Logic()->GetDropEffMgr() : nullptr;
    if (pDrops == nullptr || pDrops->IsEffectEnd())
    {
        m_bDropWait = false;
        if (!bLimit)
            FinishCurRoundFight();
    }
    else
    {
        m_bDropWait = true;
    }
    if (CCardBufEffMgr* pBufEff = BufEffMgr())
        pBufEff->DelBufEff(nPos);
    if (Logic() != nullptr)
    {
        if (CLeisureActionMgr* pLeisure = Logic()->GetLeisureActionMgr())
            pLeisure->StopMobLeisure(nPos);
        if (CMobPriorSelEffMgr* pPrior = Logic()->GetMobPriorSelEffMgr())
            pPrior->Stop(nPos);
    }
    if (bLimit)
        ForceExitFight();
}

// Drop effects also end while the round is still being fought, so the call counts only when
// DieEffectCacheEnd is waiting. The flag is cleared first, so the round cannot be finished twice.
void CBattleMgr::OnCurFightDropEffectEnd(int nId)
{
    (void)nId;
    if (!m_bDropWait)
        return;
    m_bDropWait = false;
    FinishCurRoundFight();
}

// Ends a won round: on to the next one, or to the victory when it was the last. Afterwards the
// fight panels are closed in both cases.
void CBattleMgr::FinishCurRoundFight()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pPlayer == nullptr)
        return;
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    const int nKind = pPlayer->GetCurFubenType();
    const int nRound = pHelper->GetRoundIndex();
    if (nKind == CPlayer::FUBEN_TYPE_ARENA)
    {
        if (CAnswerUI* pAnswer = FindAnswerUI())
            pPlayer->GetArenaHelper()->UpdateArenaAnswer(nRound, pHelper->GetAnswerCount(),
                                                         TruncToInt(pAnswer->GetAnswerTime() * 100.0f),
                                                         pHelper->GetRightAnswerCount());
    }
    // Round indexes start at 0. With three rounds, 0 and 1 lead on, and 2 is the last.
    if (nRound < pHelper->GetRoundCount() - 1)
    {
        // Every arena round ends with the round ranking, which the victory effect leads to.
        if (nKind == CPlayer::FUBEN_TYPE_ARENA)
            PlayVictoryEffect();
        else
            NextRound();
    }
    else
    {
        if (nKind == CPlayer::FUBEN_TYPE_FINAL)
        {
            // The final sends its total hurt at once, without a victory effect. The flag keeps
            // ForceExitFight from sending a second result.
            m_bResultSent = true;
            CArenaSend::SendFinalVictory(pHelper->GetTotalHurt());
        }
        else
        {
            PlayVictoryEffect();
        }
        ClearBattleQueueHelpPlayer();
        ClearAllAnger();
        if (CStandUI* pStand = FindStandUI())
            pStand->ShowAnger(0);
        ClearAngerEffects();
    }
    if (CStandUI* pStand = FindStandUI())
    {
        pStand->CloseStandUI();
        pStand->SetSee(false);
    }
    if (CAnswerUI* pAnswer = FindAnswerUI())
    {
        pAnswer->RestoreMainPanel();
        pAnswer->RestoreOtherPanel();
        pAnswer->SetAnswerMainPanelVisible(false);
    }
    if (CStandUI* pStand = FindStandUI())
        pStand->SetMobStandInfo(1);
    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackGroundState(1, true);
}

// Clears what belongs to the old round, then starts the next one or shows a treasure box first.
// Without the dialogue panel nothing is started.
void CBattleMgr::NextRound()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CDialogueUI* pOverlay = FindDialogueUI();
    if (pPlayer == nullptr || pOverlay == nullptr)
        return;
    if (CAnswerUI* pAnswer = FindAnswerUI())
    {
        pAnswer->HideAllTalentBtn();
        pAnswer->GetAnswerTalentItemUI()->SetVisible(false);
        pAnswer->StopBossIncDiffEffect();
    }
    if (Logic() != nullptr)
    {
        if (CMobPriorSelEffMgr* pPrior = Logic()->GetMobPriorSelEffMgr())
            pPrior->Stop();
        if (CBossAnswerTalentLogic* pBoss = Logic()->GetBossAnswerTalentLogic())
            pBoss->Reset();
    }
    ClearAngerEffects();
    m_nTreaBoxStep = -1;
    const int nRound = pPlayer->GetBattleHelper()->GetRoundIndex();
    const CDynamicData* pData = pPlayer->GetDynamicData();
    // A box can follow only the first two rounds, each with its own slot in the dynamic data.
    // After round 0 with SLOT_BOX1_FOLLOWS at 1, TreaBoxFlow(0) runs and m_nTreaBoxStep is 0; with
    // the slot at 0, round 1 starts at once.
    const bool bBox = (nRound == 0 && pData->GetSlot(CDynamicData::SLOT_BOX1_FOLLOWS) == 1) ||
                      (nRound == 1 && pData->GetSlot(CDynamicData::SLOT_BOX2_FOLLOWS) == 1);
    if (CCardBufEffMgr* pBufEff = BufEffMgr())
        pBufEff->SetAllVisible(false);
    if (bBox)
    {
        // The quiz panel starts the next round when the box's drop has ended.
        m_nTreaBoxStep = nRound;
        pOverlay->TreaBoxFlow(nRound);
        return;
    }
    pPlayer->StartRound(nRound + 1);
    pOverlay->AswerFlow();
}

// In the arena the quiz panels stay open, since the round ranking follows and the fight state goes
// on.
void CBattleMgr::PlayVictoryEffect()
{
    if (CCardBufEffMgr* pBufEff = BufEffMgr())
        pBufEff->DelAllBufEff();
    if (CurStageKind() != CPlayer::FUBEN_TYPE_ARENA)
    {
        HidePanel(EUIType_AnswerUI);
        HidePanel(EUIType_ArenaParticipantAnswerUI);
    }
    CStandUI* pStand = FindStandUI();
    CEffectCombinEvent* pEffect = pStand != nullptr ? pStand->PlayBattleVictoryEffect() : nullptr;
    if (pEffect == nullptr)
    {
        // The result must still go out.
        OnVictoryEffectEnd(0);
        return;
    }
    // The id is kept so that ExitClearBattleEffect can stop the effect if the fight is broken off
    // while it plays.
    pEffect->RegisterCallBack(this, &CBattleMgr::OnVictoryEffectEnd);
    m_nVictoryEffectId = pEffect->GetEventID();
}

// The effect combination must be chosen beforehand; BattleFailedProc and ForceExitFight both set
// m_nFailedEffectCombinId before they come here. Without an effect the end handler runs at once,
// so the result still goes out.
void CBattleMgr::PlayFailedEffect()
{
    HidePanel(EUIType_AnswerUI);
    HidePanel(EUIType_ArenaParticipantAnswerUI);
    CStandUI* pStand = FindStandUI();
    CEffectCombinEvent* pEffect =
        pStand != nullptr ? pStand->PlayBattleFailEffect(m_nFailedEffectCombinId) : nullptr;
    if (pEffect == nullptr)
    {
        OnFailedEffectEnd(0);
        return;
    }
    pEffect->RegisterCallBack(this, &CBattleMgr::OnFailedEffectEnd);
    m_nFailedEffectId = pEffect->GetEventID();
}

// Runs when the victory effect is over, or directly with id 0 when there was none. The plot fight
// goes back to the tutorial and sends no result; the arena shows its ranking; the other kinds send
// the victory.
void CBattleMgr::OnVictoryEffectEnd(int nId)
{
    m_nVictoryEffectId = 0;
    StopLeftExchange(nId);
    const int nKind = CurStageKind();
    if (nKind != CPlayer::FUBEN_TYPE_ARENA)
        HidePanel(EUIType_StandUI);
    DebugLog("Game_Net->GetBattleSend()->SendBattleVictory()");
    if (CBattleHelper* pHelper = FightState())
        pHelper->ClearBuffer();
    if (CurClientState() != EClientState_Fight)
    {
        OnPlotFightEnd();
        return;
    }
    if (nKind == CPlayer::FUBEN_TYPE_ARENA)
    {
        // The round ranking's continue button leads on; the fight state stays.
        ShowPanel(EUIType_ArenaRoundRankUI);
        return;
    }
    SendVictoryResult();
}

// The stage kind and the activity are read before the change to the main state, so that the change
// cannot affect which result is sent. The timed activity is tested first and takes precedence over
// the kind.
void CBattleMgr::SendVictoryResult()
{
    const int nKind = CurStageKind();
    const bool bActivity = IsTimedActivity();
    m_bResultSent = true;
    EnterMainState();
    if (bActivity)
        CActivitySend::SendFinishActivity(1);
    else if (nKind == CPlayer::FUBEN_TYPE_FINAL)
        CArenaSend::SendFinalInit();
    else if (nKind == CPlayer::FUBEN_TYPE_PVP)
        CPvpSend::SendPvpChallengeWin();
    else if (nKind == CPlayer::FUBEN_TYPE_CRUSADE)
        CCrusadeSend::SendCrusadeChallengeWin();
    else
        CBattleSend::SendBattleVictory();
}

// The counterpart of OnVictoryEffectEnd. The arena gets no special treatment here: a failure
// leaves the fight there too.
void CBattleMgr::OnFailedEffectEnd(int nId)
{
    if (CBattleHelper* pHelper = FightState())
        pHelper->ClearBuffer();
    m_nFailedEffectId = 0;
    StopLeftExchange(nId);
    HidePanel(EUIType_StandUI);
    if (CurClientState() != EClientState_Fight)
    {
        OnPlotFightEnd();
        return;
    }
    SendFailureResult();
}

// As with a victory, the kind is read and the flag is set before the main state is entered. A
// timed activity reports 0 for the failure, where the victory reports 1.
void CBattleMgr::SendFailureResult()
{
    const int nKind = CurStageKind();
    m_bResultSent = true;
    if (IsTimedActivity())
    {
        CStandUI* pStand = FindStandUI();
        if (pStand != nullptr)
            pStand->SetActivityFight(0);
        EnterMainState();
        if (pStand != nullptr)
            CActivitySend::SendFinishActivity(0);
        return;
    }
    EnterMainState();
    if (nKind == CPlayer::FUBEN_TYPE_ARENA)
        CArenaSend::SendArenaFail();
    else if (nKind == CPlayer::FUBEN_TYPE_FINAL)
        CArenaSend::SendFinalInit();
    else if (nKind == CPlayer::FUBEN_TYPE_PVP)
        CPvpSend::SendPvpChallengeFail();
    else if (nKind == CPlayer::FUBEN_TYPE_CRUSADE)
        CCrusadeSend::SendCrusadeChallengeFail();
    else
        CBattleSend::SendBattleFailure();
}

// Handles the defeat of the heroes. Most stages play the failure effect; the final either offers
// to continue or, with no continues left, sends its result at once. Anger, buffs and the friend's
// card are cleared in each of these cases.
void CBattleMgr::BattleFailedProc()
{
    m_bBattleFailed = true;
    CStandUI* pStand = FindStandUI();
    CPlayer* pPlayer = CPlayer::m_pInstance;
    if (pStand == nullptr || pPlayer == nullptr)
        return;
    const CFubenBase* pStage = CurStage();
    if (pStage == nullptr)
    {
        DebugLog("BattleFailedProc nullptr == pFubenBase id : " +
                 std::to_string(pPlayer->GetDynamicData()->GetCurFubenId()));
        return;
    }
    CBattleHelper* pHelper = pPlayer->GetBattleHelper();
    // The default for most stages; a timed activity replaces it below, even at the exchange limit.
    m_nFailedEffectCombinId = IsRoundLimit() ? FAILED_COMBIN_LIMIT_ID : FAILED_COMBIN_ID;
    const int nKind = pStage->GetSceneType();
    if (nKind == CPlayer::FUBEN_TYPE_ACTIVITY && pStage->GetActivityType() > 0)
    {
        m_nFailedEffectCombinId = FAILED_COMBIN_ACTIVITY_ID;
        PlayFailedEffect();
    }
    else if (nKind == CPlayer::FUBEN_TYPE_FINAL)
    {
        CFinalMgr* pFinal = pPlayer->GetFinalMgr();
        DebugLog("BattleFailedProc pPlayer->GetFinalMgr()->GetContinueNum() : " +
                 std::to_string(pFinal->GetContinueNum()));
        if (pFinal->GetContinueNum() <= 0)
        {
            DebugLog("BattleFailedProc Game_Net->GetArenaSend()->SendFinalFail");
            m_bResultSent = true;
            CArenaSend::SendFinalFail(pHelper->GetTotalHurt());
            pStand->CloseStandUI();
        }
        else
        {
            // The fight's total runs on across continues: add only what was dealt since the
            // last fall.
            const int nTotal = pHelper->GetTotalHurt();
            // Starting from 0, a first fall at a total of 500 adds 500. If the next fall comes at
            // 800, only 300 is added, giving 800. Adding the whole total each time would count the
            // first 500 twice.
            pFinal->m_nTotalHurt += nTotal - pFinal->m_nCurHurt;
            pFinal->m_nCurHurt = nTotal;
            DebugLog("BattleFailedProc ShowPanelDirect EUIType_FinalContinueUI");
            ShowPanel(EUIType_FinalContinueUI);
        }
    }
    else
    {
        PlayFailedEffect();
        pStand->CloseStandUI();
    }
    pStand->ShowAnger(0);
    ClearAllAnger();
    pHelper->ClearBuffer();
    ClearAngerEffects();
    if (CCardBufEffMgr* pBufEff = BufEffMgr())
        pBufEff->DelAllBufEff();
    ClearBattleQueueHelpPlayer();
}

// Stops a running death or victory effect for a fight that is being broken off.
void CBattleMgr::ExitClearBattleEffect()
{
    CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    for (int* pId : {&m_nDieEffectId, &m_nVictoryEffectId})
    {
        if (*pId <= 0)
            continue;
        CEffectBaseEvent* pEffect =
            pEventMgr != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(*pId)) : nullptr;
        if (pEffect != nullptr)
        {
            // The callback is removed before the effect stops; otherwise the stop could be taken
            // for a normal end and finish the round or send a victory.
            pEffect->UnRegisterCallBack(this);
            pEffect->StopPlay();
        }
        *pId = 0;
    }
}

// Takes a helping friend's card out of the battle queue after the fight. The card is found by its
// pointer, and the search ends at the first match. Nothing happens unless a friend was helping and
// the card is marked as in the fight.
void CBattleMgr::ClearBattleQueueHelpPlayer()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CFriendHelper* pFriends = Logic() != nullptr ? Logic()->GetFriendHelper() : nullptr;
    if (pPlayer == nullptr || pFriends == nullptr || pFriends->GetHelpedFightFriend() == 0 ||
        !pFriends->GetInFightBattle())
        return;
    CCardData* pHelperCard = pFriends->GetFriendCard();
    CBattleQueue* pQueue = pPlayer->GetBattleQueue();
    for (int nPos = CBattleQueue::MIN_POS; pHelperCard != nullptr && nPos <= CBattleQueue::MAX_POS; ++nPos)
    {
        if (pQueue->GetBattleCardData(nPos) != pHelperCard)
            continue;
        pFriends->SetInFightBattle(false);
        pQueue->RemoveBattleCardParam(nPos);
        return;
    }
}

// Stops all strikes at once. Running events exit before ClearExchange deletes the records they
// read, and the buff icons go before their notes are dropped.
void CBattleMgr::DropAttackEvents()
{
    std::list<CFightEventBase*> listEvents;
    // With the member list empty, anything called during the exits finds no open strike.
    listEvents.swap(m_listAttackEvent);
    for (CFightEventBase* pEvent : listEvents)
    {
        // Events never handed to the event manager are released with the exchange.
        if (std::find(m_vUnsent.begin(), m_vUnsent.end(), pEvent) != m_vUnsent.end())
            continue;
        // Without this, the forced exit could reach OneAttackEventEnd and carry the exchange on.
        pEvent->UnRegisterCallBack(this);
        if (CAttackEvent* pAttack = dynamic_cast<CAttackEvent*>(pEvent))
            pAttack->ForceExit();
    }
    ClearPerfectEvent();
    ClearDelBufferList();
    ClearExchange();
    EndTalentEffects();
}

void CBattleMgr::StopLeftExchange(int nEffectId)
{
    // An end effect shorter than the exchange that lost the last hero: nothing of the fight
    // may outlive it (its screens go with the fight state). Called at once (no effect id),
    // the caller is still inside the exchange and ends it itself.
    if (nEffectId > 0 && !m_listAttackEvent.empty())
        DropAttackEvents();
}

// Breaks the fight off, on request or at the exchange limit, and leads to its result. It does
// nothing when an exit is not allowed, when a result has already been sent or outside a fight.
void CBattleMgr::ForceExitFight()
{
    const EClientState eState = CurClientState();
    if (!GetCanForceExit() || m_bResultSent ||
        (eState != EClientState_Fight && eState != EClientState_PlotFight))
        return;
    CPlayer* pPlayer = CPlayer::m_pInstance;
    // The kind and the limit are read before anything is torn down, because the choice of the
    // ending further down depends on them.
    const int nKind = CurStageKind();
    const bool bLimit = IsRoundLimit();
    if (nKind == CPlayer::FUBEN_TYPE_CRUSADE && pPlayer != nullptr)
        pPlayer->GetTrialCom()->UpdateBattleData(bLimit);
    if (Logic() != nullptr)
    {
        if (CMobAtkReviseEffectMgr* pRevise = Logic()->GetMobAtkReviseEffectMgr())
            pRevise->StopEffect();
        if (CBossAnswerTalentLogic* pBoss = Logic()->GetBossAnswerTalentLogic())
            pBoss->ForceExit();
    }
    m_bAngerSkillRunning = false;
    // Effects and strikes are stopped before the panels close, so none of their callbacks can
    // finish a round halfway through the exit.
    ExitClearBattleEffect();
    ClearDieEffectCache();
    m_bHeroAttack = false;
    m_bDropWait = false;
    DropAttackEvents();

    if (CSceneMgr::m_pInstance != nullptr)
        CSceneMgr::m_pInstance->SetBackGroundState(1, true);
    if (CStandUI* pStand = FindStandUI())
    {
        pStand->RestoreHeroCardAfterFight(true);
        pStand->SetMobStandInfo(1);
        pStand->ForceExit();
        pStand->ShowAnger(0);
        pStand->CloseStandUI();
    }
    if (CAnswerUI* pAnswer = FindAnswerUI())
        pAnswer->ForceExitFight();
    if (CDialogueUI* pOverlay = FindDialogueUI())
        pOverlay->ForceExit();
    ClearAllAnger();
    ClearAngerEffects();
    HidePanel(EUIType_AnswerUI);
    ShowPanel(EUIType_NoticeUI);
    HidePanel(EUIType_ArenaRoundRankUI);

    m_nFailedEffectCombinId = bLimit ? FAILED_COMBIN_LIMIT_ID : FAILED_COMBIN_ID;
    if (nKind == CPlayer::FUBEN_TYPE_ACTIVITY)
    {
        const CFubenBase* pStage = CurStage();
        // At the exchange limit the limit effect is used in activities too; the activity's own
        // effect is for an earlier exit.
        if (pStage != nullptr && pStage->GetActivityType() != 0)
            m_nFailedEffectCombinId = bLimit ? FAILED_COMBIN_LIMIT_ID : FAILED_COMBIN_ACTIVITY_ID;
        PlayFailedEffect();
    }
    else if (nKind == CPlayer::FUBEN_TYPE_FINAL && pPlayer != nullptr)
    {
        const int nHurt = pPlayer->GetBattleHelper()->GetTotalHurt();
        pPlayer->GetFinalMgr()->m_nCurHurt = nHurt;
        // The final sends its total hurt directly instead of playing an effect. Setting the flag
        // first makes a second call of this function return at its guard.
        m_bResultSent = true;
        CArenaSend::SendFinalFail(nHurt);
    }
    else if (nKind == CPlayer::FUBEN_TYPE_CRUSADE && bLimit)
    {
        // A crusade fight that lasts to the exchange limit counts as won.
        PlayVictoryEffect();
    }
    else
    {
        PlayFailedEffect();
    }

    if (CCardBufEffMgr* pBufEff = BufEffMgr())
        pBufEff->DelAllBufEff();
    if (CDropEffMgr* pDrops = Logic() != nullptr ? Logic()->GetDropEffMgr() : nullptr)
        pDrops->ForceExit();
    ClearBattleQueueHelpPlayer();
    // The strikes that would have used up these entries are gone. If the entries stayed,
    // PushActiveSkillUse would refuse those slots in the next fight.
    m_mapActiveSkillUse.clear();
}
