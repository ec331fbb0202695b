/*
 * Builds and holds the fight cards. The two public loaders check the range and turn an enemy place
 * into a slot; LoadSlot then sets up the card, works out its starting health and anger and enters
 * it in the live map of its side. The resets empty the cards in place, so pointers from
 * GetCardData stay valid until the helper is destroyed. The lists of dead enemies are kept apart
 * from the live maps and have to be updated separately.
 */
#include "BattleHelper.h"

#include <algorithm>

#include "CardData.h"
#include "CardParam.h"
#include "DynamicData.h"
#include "ETable.h"
#include "FubenBase.h"
#include "GameLogicMgr.h"
#include "Log.h"
#include "Player.h"
#include "TableDataMgr.h"
#include "TrialCom.h"
#include "Utility.h"

namespace
{

// Fights of this kind take the starting health and anger from the saved records of CTrialCom.
const int FIGHT_KIND_CRUSADE = 8;

template <class T>
T* FindRecord(ETable eTable, int nId)
{
    CTableDataMgr* pTables = CTableDataMgr::m_pInstance;
    return pTables != nullptr ? pTables->GetData<T>(eTable, nId) : nullptr;
}

} // namespace

CBattleHelper::CBattleHelper()
{
    // Index 0 stays null so that slot numbers index the array directly.
    m_pCards[0] = nullptr;
    for (int nSlot = MIN_SLOT; nSlot <= MAX_SLOT; ++nSlot)
        m_pCards[nSlot] = new CCardData();
}

CBattleHelper::~CBattleHelper()
{
    for (CCardData*& pCard : m_pCards)
    {
        delete pCard;
        pCard = nullptr;
    }
}

void CBattleHelper::ResetSlots(int nFirst, int nLast, const char* szFormat)
{
    Log* pLog = CGameLogicMgr::m_pInstance != nullptr ? CGameLogicMgr::m_pInstance->GetLog() : nullptr;
    for (int nSlot = nFirst; nSlot <= nLast; ++nSlot)
    {
        CCardData* pCard = m_pCards[nSlot];
        if (pCard == nullptr)
            continue;
        // The flag is read before ResetCardData, so the log shows the state the fight left behind.
        if (pLog != nullptr)
            pLog->WriteDebugLog(szFormat, nSlot, pCard->GetBattleParam().m_bChosenTarget ? 1 : 0);
        pCard->ResetCardData();
    }
}

void CBattleHelper::ResetBattleParam()
{
    ResetSlots(MIN_SLOT, MAX_HERO_SLOT, "ResetBattleParam:%d, value:%d");
}

void CBattleHelper::ResetAIBattleParam()
{
    ResetSlots(MAX_HERO_SLOT + 1, MAX_SLOT, "ResetAIBattleParam:%d, value:%d");
}

bool CBattleHelper::LoadSlot(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                             const std::vector<int>& vEquip, bool bEnemy)
{
    CPlayer* pPlayer = CPlayer::m_pInstance;
    CCardData* pCard = GetCardData(nSlot);
    const CCardParam* pParam = FindRecord<CCardParam>(TABLE_CARD, nCardId);
    if (pPlayer == nullptr || nCardId <= 0 || pParam == nullptr || pCard == nullptr)
        return false;

    pCard->SetCardItemID(nCardId);
    // An enemy that is a player's card gets its real level, stars and equipment, just like a hero.
    if (!bEnemy || eType == MobParam::MOB_PLAYER)
    {
        pCard->SetLevel(nLevel);
        pCard->SetStars(nStars);
        for (int nEquipSlot : vEquip)
            pCard->AddEquip(nEquipSlot, 0);
    }
    else
    {
        // Monsters have no level column: they fight at level 1.
        pCard->SetLevel(1);
    }
    // Must follow level, stars and equipment, because the health read below comes from the
    // refreshed properties.
    pCard->RefreshProperty();
    CardBattleParam& battle = pCard->GetBattleParam();
    battle.m_nBattlePos = nSlot;
    if (bEnemy)
    {
        battle.m_nSkillRound = pParam->GetSkillRound();
        battle.m_nActiveSkillRound = pParam->GetSkillRound2();
    }

    int nHp = TruncToInt(pCard->GetPropertyValue(CCardData::PROP_HP));
    CDynamicData* pNumbers = pPlayer->GetDynamicData();
    if (pNumbers->GetFightKind() == FIGHT_KIND_CRUSADE)
    {
        CTrialCom* pTrial = pPlayer->GetTrialCom();
        const STrialCardInfo* pSaved =
            bEnemy ? pTrial->GetCheckPointCardInfoByCardItemId(nCardId) : pTrial->GetMyCardInfoByCardId(nCardId);
        // A saved record replaces the full health, so a card saved with 0 health is loaded but
        // stays out of the live map.
        if (pSaved != nullptr)
        {
            nHp = pSaved->nHp;
            pCard->SetCurAngerNums(pSaved->nAnger);
        }
    }
    if (const CFubenBase* pStage = FindRecord<CFubenBase>(TABLE_FUBEN_BASE, pNumbers->GetCurFubenId()))
    {
        const int nBonus = bEnemy ? pStage->GetAnger2() : pStage->GetAnger1();
        // Runs after the saved record, so a positive stage bonus replaces the saved anger instead
        // of adding to it: saved 30 and bonus 50 start at 50.
        if (nBonus > 0)
            pCard->SetCurAngerNums(nBonus);
    }

    battle.m_nHp = nHp;
    if (nHp <= 0)
        return false;
    if (bEnemy)
        AddAILiveParam(nSlot);
    else
        AddHeroLiveParam(nSlot);
    return true;
}

bool CBattleHelper::SetConfigtBattle(int nSlot, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                                     const std::vector<int>& vEquip)
{
    if (nSlot < MIN_SLOT || nSlot > MAX_HERO_SLOT)
        return false;
    return LoadSlot(nSlot, nCardId, eType, nStars, nLevel, vEquip, false);
}

bool CBattleHelper::SetAIConfigBattle(int nPlace, int nCardId, MobParam::EMobType eType, int nStars, int nLevel,
                                      const std::vector<int>& vEquip)
{
    if (nPlace < 1 || nPlace > MAX_ENEMY_PLACE)
        return false;
    // Place 1 becomes slot 7 and place 5 becomes slot 11, the last one.
    return LoadSlot(nPlace + ENEMY_SLOT_OFFSET, nCardId, eType, nStars, nLevel, vEquip, true);
}

CCardData* CBattleHelper::GetCardData(int nSlot) const
{
    if (nSlot < MIN_SLOT || nSlot > MAX_SLOT)
        return nullptr;
    return m_pCards[nSlot];
}

int CBattleHelper::GetMonsterDiePos(int i) const
{
    // 0 is free to mean none, since enemy slots start at 7.
    if (i < 0 || static_cast<size_t>(i) >= m_vMonsterDie.size())
        return 0;
    return m_vMonsterDie[static_cast<size_t>(i)];
}

void CBattleHelper::PushCurRoundMonsterDie(int nSlot)
{
    if (!IsCurRoundMonsterDie(nSlot))
        m_vCurRoundDie.push_back(nSlot);
}

bool CBattleHelper::IsCurRoundMonsterDie(int nSlot) const
{
    return std::find(m_vCurRoundDie.begin(), m_vCurRoundDie.end(), nSlot) != m_vCurRoundDie.end();
}
