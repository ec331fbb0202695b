/*
 * Tracks the floating words and card actions of one battle position as two lists of event ids.
 * Adding an event stores its id and registers the Del method as its callback, so that the event
 * can take itself off the list. Events are looked up by id at each use instead of being kept as
 * pointers, so one that has gone simply comes back as null. New words go to the back of their
 * list, which makes the front the oldest and the first to be stopped.
 */
#include "battle/CardInfo.h"

#include <algorithm>

#include "engine/LoadingBar.h"
#include "engine/Widget.h"

#include "UI/framework/EventMgr.h"
#include "battle/BoneAction.h"
#include "battle/FlyWordEffect.h"
#include "game/GameLogicMgr.h"
#include "tables/ConfigMgr.h"

namespace
{
const int TAG_PANEL_BLOOD = 2;

// Id 0 stands for no event. A missing manager gives null as well, so callers need only one test.
CBaseEvent* FindLiveEvent(int nId)
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    CEventMgr* pEvents = pLogic != nullptr ? pLogic->GetEventMgr() : nullptr;
    return pEvents != nullptr && nId != 0 ? pEvents->FindEvent(nId) : nullptr;
}

// Takes out at most one entry and ignores an unknown id, so an id may be erased by a stop path and
// again by the callback that follows.
void EraseFirst(std::vector<int>& vec, int nId)
{
    auto it = std::find(vec.begin(), vec.end(), nId);
    if (it != vec.end())
        vec.erase(it);
}
} // namespace

void CCardInfo::AddFlyWord(CEffectBaseEvent* pWord)
{
    if (pWord == nullptr)
        return;
    m_vecWord.push_back(pWord->GetEventID());
    pWord->RegisterCallBack(this, &CCardInfo::DelWord);
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    const float fStep = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                            ? pLogic->GetConfigMgr()->GetFloat(EConfig_FlyWordStep)
                            : 0.0f;
    std::size_t k = 0;
    // With three words that are all found, k runs 1, 2, 3: the first two move by fStep and the
    // newest, where k equals the list size, gets 0.
    for (int nId : m_vecWord)
    {
        CFlyWordEffect* pShown = dynamic_cast<CFlyWordEffect*>(FindLiveEvent(nId));
        if (pShown == nullptr)
            continue;
        ++k;
        pShown->OffsetYPos(k == m_vecWord.size() ? 0.0f : fStep);
    }
    CheckWord();
}

void CCardInfo::DelWord(int nId)
{
    EraseFirst(m_vecWord, nId);
}

void CCardInfo::CheckWord()
{
    CGameLogicMgr* pLogic = CGameLogicMgr::m_pInstance;
    // Without a configuration the limit is 0, which means no limit.
    const int nMax = pLogic != nullptr && pLogic->GetConfigMgr() != nullptr
                         ? pLogic->GetConfigMgr()->GetInt(EConfig_FlyWordMax)
                         : 0;
    // Each pass stops the oldest; a word that cannot be found is forgotten instead, so
    // the loop always shrinks the queue.
    while (nMax > 0 && m_vecWord.size() > static_cast<std::size_t>(nMax))
    {
        const int nOldest = m_vecWord.front();
        CEffectBaseEvent* pWord = dynamic_cast<CEffectBaseEvent*>(FindLiveEvent(nOldest));
        if (pWord != nullptr)
            pWord->StopPlay();
        // StopPlay may already have led to DelWord, which removes this id. Comparing the front
        // with the saved id keeps the next word from being dropped in its place.
        if (!m_vecWord.empty() && m_vecWord.front() == nOldest)
            m_vecWord.erase(m_vecWord.begin());
    }
}

void CCardInfo::AddAction(CBaseAction* pAction)
{
    if (pAction == nullptr)
        return;
    m_vecAction.push_back(pAction->GetEventID());
    pAction->RegisterCallBack(this, &CCardInfo::DelAction);
    pAction->RegisterStartCallBack(this, &CCardInfo::OnActionStart);
}

void CCardInfo::DelAction(int nId)
{
    EraseFirst(m_vecAction, nId);
}

void CCardInfo::OnActionStart(int nId)
{
    CBaseAction* pStarted = dynamic_cast<CBaseAction*>(FindLiveEvent(nId));
    if (pStarted == nullptr)
        return;
    // A copy, because the loop erases from m_vecAction and stopping an action can call DelAction.
    const std::vector<int> vecRunning = m_vecAction;
    for (int nOther : vecRunning)
    {
        if (nOther == nId)
            continue;
        CBaseAction* pOther = dynamic_cast<CBaseAction*>(FindLiveEvent(nOther));
        // Two runs count as the same action when they share the same data record. An older one
        // that is not running yet is left alone.
        if (pOther == nullptr || pOther->GetActionData() != pStarted->GetActionData() || !pOther->IsRunning())
            continue;
        EraseFirst(m_vecAction, nOther);
        pOther->StopPlay();
        if (pOther->GetNode() != nullptr)
            pOther->GetNode()->setVisible(false);
    }
}

// The bars are borrowed from the panel copies, not owned by the list. Actions that are gone, are
// no bone action or have no copy are passed over.
std::vector<engine::LoadingBar*> CCardInfo::GetLoadingBar() const
{
    std::vector<engine::LoadingBar*> vecBars;
    for (int nId : m_vecAction)
    {
        const CBoneAction* pAction = dynamic_cast<CBoneAction*>(FindLiveEvent(nId));
        if (pAction == nullptr || pAction->GetCopy() == nullptr)
            continue;
        if (auto* pBar =
                dynamic_cast<engine::LoadingBar*>(pAction->GetCopy()->getWidgetChildByTag(TAG_PANEL_BLOOD)))
            vecBars.push_back(pBar);
    }
    return vecBars;
}
