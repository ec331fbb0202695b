#include "BattleMgr.h"

#include "BattleHelper.h"
#include "CardAngerEffMgr.h"
#include "CardData.h"
#include "ETable.h"
#include "FubenBase.h"
#include "GameLogicMgr.h"
#include "Player.h"
#include "StandUI.h"
#include "TableDataMgr.h"
#include "UIManager.h"
#include "Utility.h"

namespace
{
const EUIType UI_STAND = static_cast<EUIType>(5);
} // namespace

void CBattleMgr::EnterScene()
{
    m_bAngerSkillRunning = false;
}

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

bool CBattleMgr::IsCardLive(int nSlot) const
{
    return nSlot > 6 ? IsMobLive(nSlot) : IsPlayerLive(nSlot);
}

void CBattleMgr::FightProcess()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    if (pPlayer == nullptr || pTables == nullptr ||
        pTables->GetData<CFubenBase>(TABLE_FUBEN_BASE, pPlayer->GetDynamicData()->GetCurFubenId()) == nullptr)
        return;
    pPlayer->GetBattleHelper()->SetExchangeCount(0);
}

void CBattleMgr::ReliveAllHeroCard()
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CUIManager* pUI = CUIManager::m_pInstance;
    if (pPlayer == nullptr || pUI == nullptr || dynamic_cast<CStandUI*>(pUI->GetUI(UI_STAND)) == nullptr)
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
