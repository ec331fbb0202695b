/*
 * Tracks one fight event from staging to its end. DoEvent runs the hooks, effects that are started
 * or joined are recorded by id in m_setRunning, and each effect's end call takes its id out again.
 * Once the set is empty, EndIfIdle ends the event and the end callbacks run; ForceExit gets there
 * early by stopping what still runs. Both paths share m_bEnded, so they report the end once. The
 * next callbacks are a separate table that OnCallNext runs, not OnFightEventEnd as written here.
 */
#include "battle/FightEventBase.h"

#include <algorithm>
#include <utility>

#include "UI/framework/EffectBaseEvent.h"
#include "UI/framework/EffectMgr.h"
#include "UI/framework/EventMgr.h"
#include "battle/BattleData.h"
#include "core/SoundHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"
#include "tables/ConfigMgr.h"

CFightEventBase::CFightEventBase(EEventType eType, CBattleData* pData)
    : CBaseEvent(eType)
    , m_pBattleData(pData)
{
}

CFightEventBase::~CFightEventBase()
{
    m_mapNextCallBack.clear();
}

int CFightEventBase::GetBattlePos() const
{
    return m_pBattleData != nullptr ? m_pBattleData->m_nCasterPos : 0;
}

int CFightEventBase::GetSkillID() const
{
    return m_pBattleData != nullptr ? m_pBattleData->m_nSkillId : 0;
}

int CFightEventBase::GetHitNums() const
{
    // The count drives the staging, so it is clamped: 35 becomes 20, and 0 or less becomes 1.
    // Without battle data one hit is assumed.
    const int n = m_pBattleData != nullptr ? m_pBattleData->m_nHitNums : 1;
    return std::max(1, std::min(MAX_HIT_COUNT, n));
}

CBaseEvent* CFightEventBase::FindAnyEvent(int nId)
{
    CEventMgr* pEventMgr = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    if (pEventMgr == nullptr || nId == 0)
        return nullptr;
    CBaseEvent* pEvent = pEventMgr->FindEvent(nId);
    // An event that has just ended may already be among those being removed; PlayWaitSound relies
    // on this second search to read the tag of a wait that is over.
    return pEvent != nullptr ? pEvent : pEventMgr->FindEventInRemove(nId);
}

void CFightEventBase::PlayWaitSound(int nWaitId)
{
    const CBaseEvent* pWait = FindAnyEvent(nWaitId);
    CSoundHelper* pSound = Logic() != nullptr ? Logic()->GetSoundHelper() : nullptr;
    if (pWait != nullptr && pSound != nullptr)
        pSound->PlaySoundEffect(static_cast<int>(pWait->GetUserTag1().GetInt()));
}

float CFightEventBase::ConfigFloat(int nId)
{
    return Logic() != nullptr && Logic()->GetConfigMgr() != nullptr ? Logic()->GetConfigMgr()->GetFloat(nId)
                                                                    : 0.0f;
}

bool CFightEventBase::DoEvent()
{
    InitEvent();
    PlayEvent();
    return true;
}

void CFightEventBase::OnFightEventEnd()
{
    DoCallBack();
}

void CFightEventBase::OnCallNext()
{
    // A receiver may start the next event from inside its call; run a copy so the table
    // can change meanwhile.
    std::multimap<engine::Ref*, std::function<void(int)>> mapCalls = m_mapNextCallBack;
    const int nId = GetEventID();
    for (auto& entry : mapCalls)
        entry.second(nId);
}

int CFightEventBase::PlayEvent(CEffectBaseEvent* pEffect)
{
    if (pEffect == nullptr)
        return 0;
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEffectMgr* pEffectMgr = pLogic != nullptr ? pLogic->GetEffectMgr() : nullptr;
    if (pEffectMgr == nullptr)
    {
        // The caller hands over its reference, so an effect that cannot be played is released
        // here.
        pEffect->release();
        return 0;
    }
    pEffect->RegisterCallBack(this, &CFightEventBase::OnSingleEventEnd);
    const int nId = pEffectMgr->PlayEffect(pEffect);
    if (nId != 0)
        m_setRunning.insert(nId);
    return nId;
}

void CFightEventBase::InsertEvent(CEffectBaseEvent* pEffect)
{
    if (pEffect == nullptr || pEffect->GetEventID() == 0)
        return;
    pEffect->RegisterCallBack(this, &CFightEventBase::OnSingleEventEnd);
    m_setRunning.insert(pEffect->GetEventID());
}

void CFightEventBase::OnSingleEventEnd(int nId)
{
    // With 7 and 9 running, the end of 7 leaves {9} and the event goes on; the end of 9 ends it.
    // An id that is not in the set is ignored.
    if (m_setRunning.erase(nId) == 0)
        return;
    EndIfIdle();
}

void CFightEventBase::EndIfIdle()
{
    if (!m_setRunning.empty() || m_bEnded)
        return;
    // Set before the callbacks run, so a receiver that calls back into this event cannot end it a
    // second time.
    m_bEnded = true;
    OnFightEventEnd();
}

void CFightEventBase::ForceExit()
{
    std::set<int> setRunning;
    // The ids move to a local set, so the loop is unaffected by changes to the member, and an end
    // call for one of them no longer finds its id in OnSingleEventEnd.
    setRunning.swap(m_setRunning);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEventMgr = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    for (int nId : setRunning)
    {
        CEffectBaseEvent* pEffect =
            pEventMgr != nullptr ? dynamic_cast<CEffectBaseEvent*>(pEventMgr->FindEvent(nId)) : nullptr;
        if (pEffect == nullptr)
            continue;
        pEffect->UnRegisterCallBack(this);
        pEffect->StopPlay();
    }
    if (!m_bEnded)
    {
        m_bEnded = true;
        OnFightEventEnd();
    }
}
