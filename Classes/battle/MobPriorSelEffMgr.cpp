/*
 * Keeps a single marker on one chosen monster slot and toggles it by tap: with slot 8 marked,
 * another tap on 8 clears it, while a tap on 9 stops it and starts one there.
 */
#include "battle/MobPriorSelEffMgr.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "game/GameLogicMgr.h"
#include "game/Roots.h"

namespace
{
CEffectCombinFollowEvent* FindMarker(int nId)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    return nId != 0 && pEvents != nullptr ? dynamic_cast<CEffectCombinFollowEvent*>(pEvents->FindEvent(nId))
                                          : nullptr;
}
} // namespace

void CMobPriorSelEffMgr::Play(int nPos)
{
    if (nPos == m_nPos)
    {
        Stop();
        return;
    }
    // Must come before the new values are stored, since Stop resets both the slot and the id.
    Stop();
    CStandUI* pStand = CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
    if (pStand == nullptr)
        return;
    m_nEventId = pStand->PlayCardFollowEffect(nPos, MARK_COMBIN, MARK_BIND, pStand->GetSpecialEffects());
    m_nPos = nPos;
}

void CMobPriorSelEffMgr::Stop()
{
    // Slot and id are reset even when the event is already gone, so the next tap on that slot
    // starts a new marker.
    m_nPos = 0;
    if (CEffectCombinFollowEvent* pMarker = FindMarker(m_nEventId))
        pMarker->StopPlay();
    m_nEventId = 0;
}

void CMobPriorSelEffMgr::Stop(int nPos)
{
    if (nPos == m_nPos)
        Stop();
}

void CMobPriorSelEffMgr::SetEffectVisible(bool bVisible)
{
    if (CEffectCombinFollowEvent* pMarker = FindMarker(m_nEventId))
        pMarker->SetVisible(bVisible);
}
