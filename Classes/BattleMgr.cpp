#include "BattleMgr.h"

#include <algorithm>

#include "BattleData.h"
#include "BattleHelper.h"
#include "CardAngerEffMgr.h"
#include "CardData.h"
#include "ETable.h"
#include "FubenBase.h"
#include "GameLogicMgr.h"
#include "NewbieInterface.h"
#include "Player.h"
#include "StandUI.h"
#include "TableDataMgr.h"
#include "UIManager.h"
#include "Utility.h"

CBattleMgr::~CBattleMgr()
{
    ClearBattleData();
    ClearDelBufferInfo();
}

void CBattleMgr::OnPlotFightEnd()
{
    CNewbieInterface::GetInstance()->AllPlotEnd();
}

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
    for (SDelBufferInfo* pInfo : m_vDelBuffer)
    {
        if (pInfo->uPos != static_cast<unsigned int>(nPos))
            continue;
        std::vector<int>& vIds = pInfo->vBuffIds;
        vIds.erase(std::remove(vIds.begin(), vIds.end(), nBuffId), vIds.end());
    }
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
