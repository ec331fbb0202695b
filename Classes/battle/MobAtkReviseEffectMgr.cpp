/*
 * Puts a marker on a monster whose card has a high enough attack revision, and remembers its event
 * id by slot. Play chooses the marker from the card table and two configured limits. SetVisible
 * and StopEffect later reach the running markers through the stored ids.
 */
#include "battle/MobAtkReviseEffectMgr.h"

#include "UI/battle/StandUI.h"
#include "UI/framework/EffectCombinFollowEvent.h"
#include "UI/framework/EventMgr.h"
#include "UI/framework/UIManager.h"
#include "battle/BattleHelper.h"
#include "game/GameLogicMgr.h"
#include "game/Player.h"
#include "game/Roots.h"
#include "player/CardData.h"
#include "tables/CardParam.h"
#include "tables/ConfigMgr.h"
#include "tables/ETable.h"

namespace
{
CStandUI* FindStandUI()
{
    return CUIManager::FindScreen<CStandUI>(EUIType_StandUI);
}
} // namespace

void CMobAtkReviseEffectMgr::Play(int nPos)
{
    CStandUI* pStand = FindStandUI();
    CPlayer* pPlayer = ThePlayer();
    CConfigMgr* pConfig = Logic() != nullptr ? Logic()->GetConfigMgr() : nullptr;
    CCardData* pCard = pPlayer != nullptr ? pPlayer->GetBattleHelper()->GetCardData(nPos) : nullptr;
    const CCardParam* pRecord =
        pCard != nullptr ? FindRecord<CCardParam>(TABLE_CARD, pCard->GetCardItemID()) : nullptr;
    // A null record also covers a missing player or card, as the lookups above pass null along.
    if (pStand == nullptr || pRecord == nullptr || pConfig == nullptr)
        return;
    const float fRevise = pRecord->GetAtkRevise();
    if (fRevise < pConfig->GetFloat(EConfig_AtkReviseLow))
        return;
    // Both limits belong to the stronger side: with limits of 1.2 and 1.5, a revision of 1.1 gets
    // no marker, 1.2 gets the strong one and 1.5 the very strong one.
    const int nCombin =
        fRevise < pConfig->GetFloat(EConfig_AtkReviseHigh) ? STRONG_COMBIN : VERY_STRONG_COMBIN;
    const int nId = pStand->PlayCardFollowEffect(nPos, nCombin, MARK_BIND, pStand->GetMonsterContainer());
    // Id 0 means nothing was started and is not stored, so GetEventId can use 0 for a slot without
    // a marker.
    if (nId != 0)
        m_mapEvent.emplace(nPos, nId);
}

void CMobAtkReviseEffectMgr::SetVisible(int nPos, bool bVisible)
{
    CEventMgr* pEvents = Logic() != nullptr ? Logic()->GetEventMgr() : nullptr;
    const int nId = GetEventId(nPos);
    if (pEvents == nullptr || nId == 0)
        return;
    // The stored id can outlive its event, so the marker is looked up again on every call instead
    // of keeping a pointer.
    if (auto* pMarker = dynamic_cast<CEffectCombinFollowEvent*>(pEvents->FindEvent(nId)))
        pMarker->SetVisible(bVisible);
}

void CMobAtkReviseEffectMgr::StopEffect()
{
    CStandUI* pStand = FindStandUI();
    if (pStand == nullptr)
        return;
    for (const auto& entry : m_mapEvent)
        pStand->StopEffectEvent(entry.second);
    m_mapEvent.clear();
}

int CMobAtkReviseEffectMgr::GetEventId(int nPos) const
{
    auto it = m_mapEvent.find(nPos);
    return it != m_mapEvent.end() ? it->second : 0;
}
